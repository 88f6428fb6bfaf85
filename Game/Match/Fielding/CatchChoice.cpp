#include "Game/Match/Fielding/CatchChoice.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Fielding/CatchEvaluation.h"
#include "Game/Match/Fielding/CatchMotionTables.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
// The reaction before a fielder starts towards the ball (seconds), and the
// battery's extra on top of it.
constexpr int32_t kCatchChoiceReactionIndex = 5;
constexpr int32_t kCatchChoiceBatteryExtraIndex = 0;
}  // namespace

CatchWindow::CatchWindow(float startTime, float endTime, const NuvexEngine::Vector3& startPoint, const NuvexEngine::Vector3& endPoint,
                         int32_t segment)
    : m_StartTime(startTime),
      m_EndTime(endTime),
      m_StartPoint(startPoint.x, 0.0f, startPoint.z),
      m_EndPoint(endPoint.x, 0.0f, endPoint.z),
      m_Segment(segment)
{
}

void CatchChoice::Construct()
{
    ScriptingObject::Construct();
    m_ReachMode = 0;
    m_StartPoint = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    Reset();
}

void CatchChoice::Reset()
{
    m_Fielder = nullptr;
    m_BallClass = 0;
    m_CatchPoint = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    m_CatchHeight = 0.0f;
    m_CatchTime = kNoCatchTime;
    m_OnTheFly = false;
    m_Reflex = false;
    m_AfterFence = false;
    m_EndsPlay = false;
    m_AtWall = false;
    m_ApproachSide = 0;
    m_ApproachAngle = 0.0f;
    m_BallSpeedKmh = 0.0f;
    m_NeededSpeed = 0.0f;
    m_SpareTime = 0.0f;
    m_Motion = nullptr;
    m_MotionKind = 0;
}

void CatchChoice::SetBallSpeed(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, float time)
{
    if (time <= 0.0f)
    {
        m_BallSpeedKmh = 0.0f;
        return;
    }
    const float distance = NuvexEngine::Vector3::Distance(NuvexEngine::Vector3(from.x, 0.0f, from.z), NuvexEngine::Vector3(to.x, 0.0f, to.z));
    m_BallSpeedKmh = distance / time * 3600.0f / 1000.0f;
}

void CatchChoice::Finish()
{
    FielderMotion* fielder = ScriptNotNull(m_Fielder);
    m_CatchPoint.y = 0.0f;
    const NuvexEngine::Vector3 position = fielder->GetPosition();
    m_StartPoint = position;
    m_BallClass = m_OnTheFly ? 1 : 5;

    const NuvexEngine::Vector3 towardHome = NuvexEngine::Vector3::Normalize(NuvexEngine::Vector3(0.0f, 0.0f, 0.0f) - position);
    float angle = 0.0f;
    m_ApproachSide = FielderMotion::PickupSide(fielder->get_Handedness(), angle, towardHome, m_CatchPoint - position);
    m_ApproachAngle = angle;

    if (m_CatchTime <= 0.0f)
        m_NeededSpeed = 0.0f;
    else
    {
        float reaction = FieldingConstants::Get(kCatchChoiceReactionIndex);
        if (fielder->IsBattery())
            reaction += FieldingConstants::Get(kCatchChoiceBatteryExtraIndex);
        const float distance = NuvexEngine::Vector3::Distance(position, m_CatchPoint);
        // A catch sooner than the reaction: he charges the whole way.
        m_NeededSpeed = reaction > m_CatchTime ? fielder->ChargeSpeed(distance) : distance / (m_CatchTime - reaction);
        m_SpareTime = m_CatchTime - FielderMotion::RunTime(fielder, false, false, true, position, m_CatchPoint);
    }

    if (m_Motion != nullptr)
        return;
    int32_t kind = 0;
    m_Motion = CatchEvaluation::SelectCatchMotion(this, kind);
    m_MotionKind = kind;
    if (m_Motion == nullptr)
    {
        m_MotionKind = 1;
        m_Motion = CatchMotionTable::GetRow(kFallbackMotionId);
    }
}
}  // namespace Game

NUVEX_SCRIPT_STRUCT(Game::CatchWindow, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CatchWindow");
NUVEX_SCRIPT_LIST(Game::CatchWindow);
NUVEX_SCRIPT_CLASS(Game::CatchChoice, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CatchChoice");
NUVEX_SCRIPT_FIELD(Game::CatchChoice, m_Fielder);
NUVEX_SCRIPT_FIELD(Game::CatchChoice, m_Motion);
NUVEX_SCRIPT_METHOD(Game::CatchChoice, Reset);
NUVEX_SCRIPT_METHOD(Game::CatchChoice, SetBallSpeed);
NUVEX_SCRIPT_METHOD(Game::CatchChoice, Finish);
NUVEX_SCRIPT_LIST(Game::CatchChoice*);
