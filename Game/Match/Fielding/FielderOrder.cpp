#include "Game/Match/Fielding/FielderOrder.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Match/Fielding/FieldingMath.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
// Constant entries: the default start, the jog, walk and stroll speeds,
// the step to the bag.
constexpr int32_t kFielderOrderDefaultStartIndex = 2;
constexpr int32_t kFielderOrderJogIndex = 11;
constexpr int32_t kFielderOrderWalkIndex = 12;
constexpr int32_t kFielderOrderStrollIndex = 43;
constexpr int32_t kFielderOrderBagStepIndex = 81;
// A fielder this close to the point of a type-4 order stays where he is;
// farther off he stops this far short of it.
constexpr float kFielderOrderNearBag = 1.0f;
constexpr float kFielderOrderCutInDelay = 1.0f;

float FielderOrderDefaultStart(float start)
{
    return start <= 0.0f ? FieldingConstants::Get(kFielderOrderDefaultStartIndex) : start;
}

NuvexEngine::Vector3 FielderOrderGround(const NuvexEngine::Vector3& point)
{
    return NuvexEngine::Vector3(point.x, 0.0f, point.z);
}
}  // namespace

FielderOrder* FielderOrder::New()
{
    FielderOrder* order = ScriptNew<FielderOrder>();
    order->m_EndTime = kNoEnd;
    order->m_Fresh = true;
    return order;
}

FielderOrder* FielderOrder::New(FielderMotion* unit, int32_t type, float x, float z, float start)
{
    FielderOrder* order = New();
    order->Init(unit, type, x, z, start);
    return order;
}

void FielderOrder::Init(FielderMotion* unit, int32_t type, float x, float z, float start)
{
    m_EndTime = kNoEnd;
    m_Fresh = true;
    m_Unit = unit;
    m_Type = type;
    m_StartTime = start;
    const NuvexEngine::Vector3 point(x, 0.0f, z);
    switch (type)
    {
        case 1:
            m_StartTime = FielderOrderDefaultStart(start);
            break;
        case 2:
        case 7:
        case 13:
            m_StartTime = FielderOrderDefaultStart(start);
            m_Target = point;
            m_ArrivalTime = m_StartTime + FieldingMath::RunTime(unit, ScriptNotNull(unit)->GetPosition(), m_Target);
            break;
        case 3:
        case 22:
            m_Target = point;
            break;
        case 4:
        {
            m_StartTime = FielderOrderDefaultStart(start);
            const NuvexEngine::Vector3 from = FielderOrderGround(ScriptNotNull(unit)->GetPosition());
            if (NuvexEngine::Vector3::Distance(from, point) <= kFielderOrderNearBag)
            {
                m_Target = unit->GetPosition();
                m_ArrivalTime = m_StartTime;
            }
            else
            {
                m_Target = MatchRandom::ExtendPastXZ(from, point, -kFielderOrderNearBag);
                m_ArrivalTime = m_StartTime + FieldingMath::RunTime(unit, unit->GetPosition(), m_Target);
            }
            break;
        }
        case 5:
            m_Target = point;
            m_ArrivalTime = start + NuvexEngine::Vector3::Distance(ScriptNotNull(unit)->GetPosition(), m_Target) / FieldingConstants::Get(kFielderOrderJogIndex);
            break;
        case 6:
            m_Target = point;
            m_ArrivalTime = start + FieldingConstants::Get(kFielderOrderBagStepIndex);
            break;
        case 8:
        case 15:
            m_Target = point;
            m_ArrivalTime = start + NuvexEngine::Vector3::Distance(ScriptNotNull(unit)->GetPosition(), m_Target) / FieldingConstants::Get(kFielderOrderWalkIndex);
            break;
        case 9:
            m_Target = point;
            m_ArrivalTime = start + NuvexEngine::Vector3::Distance(ScriptNotNull(unit)->GetPosition(), m_Target) / FieldingConstants::Get(kFielderOrderStrollIndex);
            break;
        case 17:
            m_StartTime = start <= 0.0f ? 0.0f : start;
            m_Target = point;
            m_ArrivalTime = m_StartTime + FieldingMath::RunTime(unit, ScriptNotNull(unit)->GetPosition(), m_Target);
            break;
        case 18:
            m_Target = point;
            m_ArrivalTime = start + kFielderOrderCutInDelay;
            break;
        default:
            break;
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::FielderOrder, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FielderOrder");
NUVEX_SCRIPT_FIELD(Game::FielderOrder, m_Unit);
