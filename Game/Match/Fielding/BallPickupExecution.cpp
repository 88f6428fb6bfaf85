#include "Game/Match/Fielding/BallPickupExecution.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Fielding/CatchChoice.h"
#include "Game/Match/Fielding/CatchMotionTables.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
// The fielder's reaction before he sets off and his approach pace (m/s).
constexpr int32_t kBallPickupReactionIndex = 0;
constexpr int32_t kBallPickupPaceIndex = 12;
}  // namespace

void BallPickupExecution::Construct()
{
    FieldingPhase::Construct(nullptr);
    m_Choice = ScriptNew<CatchChoice>();
    Reset();
}

BallPickupExecution* BallPickupExecution::New(FielderGroup* group)
{
    BallPickupExecution* pickup = ScriptNew<BallPickupExecution>();
    pickup->m_Owner = group;
    return pickup;
}

void BallPickupExecution::Reset()
{
    FieldingPhase::Reset();
    if (m_Choice != nullptr)
        m_Choice->Reset();
}

void BallPickupExecution::Start(FielderMotion* unit, TrajectoryBuilder* ball)
{
    // Nobody to send, or no path to follow: there is no pick-up to wait on.
    if (unit == nullptr || !unit->IsObjectLive() || ball == nullptr)
    {
        Reset();
        return;
    }
    m_Active = true;
    CatchChoice* choice = m_Choice;
    choice->m_Fielder = unit;
    choice->m_Motion = CatchMotionTable::GetRow(kPickupMotionId);
    choice->m_CatchTime = kOutOfReachTime;

    // Walking back from the latest time, the last tenth that passes is the
    // earliest at which he gets there first.
    const NuvexEngine::Vector3 position = unit->GetPosition();
    const float reaction = FieldingConstants::Get(kBallPickupReactionIndex);
    const float pace = FieldingConstants::Get(kBallPickupPaceIndex);
    for (int32_t tenth = kLatestTenth; tenth >= kEarliestTenth; --tenth)
    {
        const float t = static_cast<float>(tenth) / 10.0f;
        const float distance = NuvexEngine::Vector3::Distance(position, ball->PositionAt(t));
        if (reaction + distance / pace < t)
            choice->m_CatchTime = t;
    }
    NuvexEngine::Vector3 point = ball->PositionAt(choice->m_CatchTime);
    point.y = 0.0f;
    choice->m_CatchPoint = point;
    choice->m_CatchTime += m_Owner != nullptr ? m_Owner->get_PlayClock() : 0.0f;
}

FielderMotion* BallPickupExecution::get_Fielder()
{
    return m_Choice != nullptr ? m_Choice->m_Fielder : nullptr;
}

float BallPickupExecution::get_PickupTime()
{
    return m_Choice != nullptr ? m_Choice->m_CatchTime : 0.0f;
}

NuvexEngine::Vector3 BallPickupExecution::get_PickupPoint()
{
    return m_Choice != nullptr ? m_Choice->m_CatchPoint : NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
}

CatchMotionRow* BallPickupExecution::get_Motion()
{
    return m_Choice != nullptr ? m_Choice->m_Motion : nullptr;
}

int32_t BallPickupExecution::get_MotionKind()
{
    return m_Choice != nullptr ? m_Choice->m_MotionKind : 1;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BallPickupExecution, Game::FieldingPhase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BallPickupExecution");
NUVEX_SCRIPT_FIELD(Game::BallPickupExecution, m_Choice);
