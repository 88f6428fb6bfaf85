#include "Game/Match/Fielding/ThrowPlanner.h"
#include <cfloat>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/BallPickupExecution.h"
#include "Game/Match/Fielding/CatchChoice.h"
#include "Game/Match/Fielding/CatchMotionTables.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Match/Fielding/FieldingMath.h"
#include "Game/Match/Fielding/FieldingParts.h"
#include "Game/Match/Fielding/PlayAction.h"
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Fielding/ThrowMath.h"
#include "Game/Match/Fielding/ThrowReception.h"
#include "Game/Match/Model/MatchState.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Mathf.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
namespace
{
// The cut-off man's slot.
constexpr int32_t kThrowPlannerCutoff = 5;
// The double play's turn at the pivot base before the relay leg's release.
constexpr float kThrowPlannerTurn = 0.25f;

float ThrowPlannerConst(int32_t index)
{
    return FieldingConstants::Get(index);
}

bool ThrowPlannerIsLive(FielderMotion* unit)
{
    return unit != nullptr && unit->IsObjectLive();
}

// Forced or any exclusion flag set.
bool ThrowPlannerAnyFlag(FieldMover* runner)
{
    return runner->get_IsForced() || runner->get_Flag() || runner->get_Flag2() || runner->get_Flag3();
}

bool ThrowPlannerExcluded(FieldMover* runner)
{
    return runner->get_Flag() || runner->get_Flag2() || runner->get_Flag3();
}

// The second exclusion flag does not count for the batter at the plate
// (kind 8).
bool ThrowPlannerFlag2Passes(FieldMover* runner)
{
    return !runner->get_Flag2() || runner->get_Kind() == 8;
}

// The runner heading for first base may be played on.
bool ThrowPlannerPlayableAtFirst(FieldMover* runner)
{
    return runner != nullptr && !runner->get_Flag() && !runner->get_Flag3() && ThrowPlannerFlag2Passes(runner);
}

void ThrowPlannerCarry(PlayAction* action, FielderMotion* holder, float readyTime, float selfArrival)
{
    action->m_Receiver = holder;
    action->m_ReleaseTime = readyTime;
    action->m_Duration = selfArrival - readyTime;
    action->m_Kind = 10;
}

void ThrowPlannerTouch(PlayAction* action, FielderMotion* holder, int32_t target, float readyTime)
{
    action->m_Holder = holder;
    action->m_Target = target;
    action->m_StartTime = readyTime;
    action->m_ReleaseTime = readyTime;
    action->m_Duration = ThrowPlannerConst(25);
    action->m_Kind = 11;
}

// A throw or toss timed to the cover fielder's arrival.
void ThrowPlannerTimedToCover(PlayAction* action, FielderMotion* cover, float readyTime, float coverArrival)
{
    action->m_StartTime = readyTime;
    action->m_ReleaseTime = readyTime + ThrowPlannerConst(23);
    action->m_Duration = coverArrival - readyTime;
    action->m_Receiver = cover;
    action->m_Kind = 6;
    action->m_TimedToCover = true;
}
}  // namespace

void ThrowPlanner::Construct()
{
    ScriptingObject::Construct();
    m_Slots = ScriptNewArray<PlayAction*>(kSlotCount);
    for (int32_t slot = 1; slot < kSlotCount; ++slot)
        (*m_Slots)[slot] = ScriptNew<PlayAction>();
    m_ReadyTime = FLT_MAX;
}

ThrowPlanner* ThrowPlanner::New(FielderGroup* group)
{
    ThrowPlanner* planner = ScriptNew<ThrowPlanner>();
    planner->m_Owner = group;
    return planner;
}

void ThrowPlanner::Reset()
{
    for (int32_t slot = 1; slot < kSlotCount; ++slot)
        (*m_Slots)[slot]->Reset();
    m_Chosen = 0;
    m_ReadyTime = FLT_MAX;
    m_FollowUp = false;
}

PlayAction* ThrowPlanner::GetSlot(int32_t slot)
{
    return slot >= 0 && slot < kSlotCount ? (*m_Slots)[slot] : nullptr;
}

void ThrowPlanner::ReadCatch(ThrowPlannerCatch& out)
{
    out = ThrowPlannerCatch{};
    CatchPlan* plan = m_Owner != nullptr ? m_Owner->get_CatchPlan() : nullptr;
    if (plan == nullptr)
        return;
    out.open = plan->IsOpen();
    CatchChoice* choice = plan->get_Choice();
    if (choice == nullptr)
        return;
    out.hasChoice = true;
    out.startPoint = choice->m_StartPoint;
    out.catchPoint = choice->m_CatchPoint;
    out.catchTime = choice->m_CatchTime;
    out.runningCatch = choice->m_Motion != nullptr && choice->m_Motion->m_RunningCatch == 1;
    out.onTheFly = choice->m_OnTheFly;
    out.endsPlay = choice->m_EndsPlay;
}

bool ThrowPlanner::ReadPickup(NuvexEngine::Vector3& catchPoint, float& catchTime)
{
    // Only a started pick-up has a point and a time to go by.
    BallPickupExecution* pickup = m_Owner != nullptr ? m_Owner->get_BallPickup() : nullptr;
    if (pickup == nullptr || !pickup->get_Active())
        return false;
    catchPoint = pickup->get_PickupPoint();
    catchTime = pickup->get_PickupTime();
    return true;
}

void ThrowPlanner::PlanActions(FielderMotion* holder)
{
    if (!ThrowPlannerIsLive(holder))
        return;
    FielderGroup* group = ScriptNotNull(m_Owner);
    const float clock = group->get_PlayClock();
    m_ReadyTime = clock;
    NuvexEngine::Vector3 origin = holder->GetPosition();
    NuvexEngine::Vector3 runDirection(0.0f, 0.0f, 0.0f);
    bool quick = false;
    bool onTheRun = false;
    float t1 = m_ReadyTime;
    float t2 = m_ReadyTime;
    const int32_t task = holder->m_Task;
    switch (task)
    {
        case 1:
            t1 = t2 = m_ReadyTime + ThrowPlannerConst(29);
            quick = true;
            break;
        case 2:
        case 16:
            t1 = t2 = NuvexEngine::Mathf::Max(m_ReadyTime, holder->m_TaskStartTime);
            break;
        case 3:
        {
            t1 = holder->m_TaskStartTime;
            ThrowPlannerCatch caught;
            ReadCatch(caught);
            if (!caught.hasChoice)
            {
                t2 = FLT_MAX;
                break;
            }
            t2 = caught.catchTime;
            if (group->m_BallHolderPosition != holder->get_FieldPosition())
                origin = caught.catchPoint;
            if (caught.runningCatch)
            {
                onTheRun = caught.catchTime + ThrowPlannerConst(20) > clock;
                runDirection = NuvexEngine::Vector3::Normalize(caught.catchPoint - caught.startPoint);
            }
            break;
        }
        case 4:
        {
            t1 = holder->m_TaskStartTime;
            NuvexEngine::Vector3 point;
            float time = 0.0f;
            if (ReadPickup(point, time))
            {
                t2 = time;
                origin = point;
            }
            else
            {
                t2 = FLT_MAX;
            }
            break;
        }
        case 9:
        {
            ThrowReception* reception = group->get_ThrowReception();
            ThrowFlight* flight = group->get_ThrowFlight();
            t1 = t2 = (reception != nullptr ? reception->get_PlannedCatchTime() : m_ReadyTime) + ThrowPlannerConst(21);
            if (flight != nullptr)
                origin = flight->get_TargetPoint();
            break;
        }
        default:
            break;
    }

    FieldingCoverage* coverage = group->get_Coverage();
    for (int32_t i = kThrowPlannerCutoff; i >= 1; --i)
    {
        PlayAction* action = (*m_Slots)[i];
        action->Reset();
        action->m_CatchOnTheRun = onTheRun;
        action->m_QuickRelease = quick;
        FielderMotion* cover = coverage != nullptr ? coverage->GetBaseFielder(i, false) : nullptr;
        if (!ThrowPlannerIsLive(cover))
            continue;
        if (cover == holder)
        {
            if (task == 10)
                continue;
            if (task == 2)
            {
                ThrowPlannerTouch(action, holder, i, m_ReadyTime);
                continue;
            }
            if (task == 9)
            {
                ThrowReception* reception = group->get_ThrowReception();
                if (reception != nullptr && reception->get_Target() >= 1 && reception->get_Target() <= 4 && reception->m_Info->m_AtBase)
                {
                    ThrowPlannerTouch(action, holder, i, m_ReadyTime);
                    continue;
                }
            }
            else if (task == 16)
            {
                // The holder walks to a base a live runner heads for; at
                // the base already, or with nobody to play, he touches it.
                FieldMover* runner = RunnerFor(i);
                const NuvexEngine::Vector3 base = MatchRandom::GetBasePosition(i);
                if (runner != nullptr && !ThrowPlannerAnyFlag(runner) &&
                    NuvexEngine::Vector3::Distance(holder->GetPosition(), base) > ThrowPlannerConst(66))
                {
                    action->m_Holder = holder;
                    action->m_Target = i;
                    action->m_StartTime = m_ReadyTime;
                    action->m_ReleaseTime = m_ReadyTime;
                    action->m_Duration = FieldingMath::WalkTime(holder->GetPosition(), base);
                    action->m_Receiver = holder;
                    action->m_RunToBase = true;
                    action->m_Kind = 10;
                }
                else
                {
                    ThrowPlannerTouch(action, holder, i, m_ReadyTime);
                }
                continue;
            }
        }

        if (t1 > m_ReadyTime)
            m_ReadyTime = t1;
        if (t2 < clock)
            t2 = clock;
        const NuvexEngine::Vector3 target = i == kThrowPlannerCutoff ? cover->GetPosition() : MatchRandom::GetBasePosition(i);
        action->m_Holder = holder;
        action->m_Target = i;
        action->m_StartTime = m_ReadyTime;
        const float selfArrival = m_ReadyTime + FieldingMath::RunTime(holder, origin, target);
        const float coverArrival =
            i == kThrowPlannerCutoff ? clock : clock + FieldingMath::JogTime(cover->GetPosition(), target) + ThrowPlannerConst(2);
        const float d = NuvexEngine::Vector3::Distance(origin, target);

        if (d < ThrowPlannerConst(42) || cover == holder)
        {
            ThrowPlannerCarry(action, holder, m_ReadyTime, selfArrival);
            continue;
        }
        if (d < ThrowPlannerConst(37))
        {
            const float extra = NuvexEngine::Mathf::Lerp(ThrowPlannerConst(38), ThrowPlannerConst(39),
                                                         (d - ThrowPlannerConst(42)) / (ThrowPlannerConst(37) - ThrowPlannerConst(42)));
            const float start = t2 + ThrowPlannerConst(20);
            const float release = start + ThrowPlannerConst(23);
            const float end = release + extra;
            if (end > coverArrival + ThrowPlannerConst(22))
            {
                action->m_StartTime = start;
                action->m_ReleaseTime = release;
                action->m_Duration = end - start;
                action->m_Receiver = cover;
                action->m_Kind = 6;
                action->m_Toss = true;
                action->m_OnTheMove = true;
            }
            else if (selfArrival < coverArrival)
            {
                ThrowPlannerCarry(action, holder, m_ReadyTime, selfArrival);
            }
            else
            {
                ThrowPlannerTimedToCover(action, cover, m_ReadyTime, coverArrival);
                action->m_Toss = true;
                action->m_OnTheMove = true;
            }
            continue;
        }

        float flight = 0.0f;
        if (ThrowMath::ComputeThrow(holder, i, flight, false, origin, target))
        {
            if (action->m_CatchOnTheRun && ThrowMath::CanThrowOnTheMove(holder, runDirection, origin, target))
            {
                action->m_OnTheMove = true;
                action->m_RunDirection = runDirection;
            }
            const float early = t2 + ThrowPlannerConst(20);
            const float release0 = action->m_OnTheMove && early <= m_ReadyTime ? early : m_ReadyTime;
            const float release = release0 + ThrowPlannerConst(23);
            if (d > ThrowPlannerConst(57))
            {
                // Two draws, wide before bounce, each an integer 0-99 that
                // must be strictly below the percentage.
                if (static_cast<float>(NuvexEngine::Random::Range(0, 100)) < holder->m_WideThrowChance)
                    action->m_WideThrow = true;
                const float bounceChance = NuvexEngine::Mathf::Lerp(ThrowPlannerConst(64), ThrowPlannerConst(65),
                                                                    (d - ThrowPlannerConst(57)) / (ThrowPlannerConst(58) - ThrowPlannerConst(57)));
                if (static_cast<float>(NuvexEngine::Random::Range(0, 100)) < bounceChance)
                    action->m_BounceThrow = true;
            }
            const float arrival = release + flight;
            if (arrival > coverArrival + ThrowPlannerConst(22))
            {
                action->m_StartTime = release0;
                action->m_ReleaseTime = release;
                action->m_Duration = arrival - m_ReadyTime;
                action->m_Receiver = cover;
                action->m_Kind = 6;
            }
            else if (selfArrival < coverArrival)
            {
                ThrowPlannerCarry(action, holder, m_ReadyTime, selfArrival);
            }
            else
            {
                action->m_OnTheMove = false;
                action->m_CatchOnTheRun = false;
                ThrowPlannerTimedToCover(action, cover, m_ReadyTime, coverArrival);
            }
            continue;
        }

        // The throw cannot be made: an outfielder relays through the
        // cut-off man; an infielder, or a throw to the cut-off man himself,
        // carries.
        PlayAction* cutoffAction = (*m_Slots)[kThrowPlannerCutoff];
        FielderMotion* cut = cutoffAction->m_Receiver;
        if (i == kThrowPlannerCutoff || MatchRandom::IsInfieldPosition(holder->get_FieldPosition()) || !ThrowPlannerIsLive(cut))
        {
            ThrowPlannerCarry(action, holder, m_ReadyTime, selfArrival);
            continue;
        }
        action->m_Target = kThrowPlannerCutoff;
        action->m_Kind = 7;
        action->m_StartTime = cutoffAction->m_StartTime;
        action->m_ReleaseTime = cutoffAction->m_ReleaseTime;
        action->m_SetPause = cutoffAction->m_SetPause;
        action->m_Duration = cutoffAction->m_Duration;
        action->m_Receiver = cut;
        float relayFlight = 0.0f;
        if (ThrowMath::ComputeThrow(cut, i, relayFlight, false, cut->GetPosition(), target))
            action->m_RelayArrivalTime = action->m_StartTime + action->m_Duration + relayFlight + ThrowPlannerConst(23) + ThrowPlannerConst(21);
        else
            action->m_RelayArrivalTime = FLT_MAX;
    }
}

bool ThrowPlanner::Preconditions(int32_t& outs)
{
    FielderGroup* group = m_Owner;
    MatchController* controller = group != nullptr ? group->get_Controller() : nullptr;
    if (controller == nullptr || controller->get_BaseRunning() == nullptr)
        return false;
    MatchState* state = controller->get_MatchState();
    outs = state != nullptr ? state->get_Outs() : 0;
    return outs <= 2;
}

FieldMover* ThrowPlanner::RunnerFor(int32_t base)
{
    return m_Owner != nullptr ? m_Owner->FindRunnerMover(base, false) : nullptr;
}

float ThrowPlanner::Left(int32_t base, FieldMover* runner)
{
    const bool forced = runner != nullptr && runner->get_IsForced();
    return (*m_Slots)[base]->TimeLeft(forced, m_Owner->get_PlayClock());
}

bool ThrowPlanner::Wins(int32_t base, FieldMover* runner)
{
    return Left(base, runner) < m_Owner->GetRunnerTimeRatio(base);
}

bool ThrowPlanner::Close(int32_t base, FieldMover* runner)
{
    return Left(base, runner) - ThrowPlannerConst(34) < m_Owner->GetRunnerTimeRatio(base);
}

float ThrowPlanner::DoublePlayTotal(int32_t first, FieldMover* runner, const NuvexEngine::Vector3& from)
{
    FielderMotion* pivot = (*m_Slots)[first]->m_Receiver;
    float flight = FLT_MAX;
    if (!ThrowPlannerIsLive(pivot) || !ThrowMath::ComputeThrow(pivot, 1, flight, true, from, MatchRandom::GetBasePosition(1)))
        return FLT_MAX;
    return Left(first, runner) + kThrowPlannerTurn + ThrowPlannerConst(23) + flight;
}

PlayAction* ThrowPlanner::ChooseAction(bool userFielding, int32_t base)
{
    m_Chosen = 0;
    int32_t outs = 0;
    if (!Preconditions(outs))
        return nullptr;
    FielderGroup* group = m_Owner;

    // A tag play at the base the holder covers himself.
    if (base >= 1 && base <= 4 && userFielding)
    {
        FieldMover* runner = RunnerFor(base);
        PlayAction* action = (*m_Slots)[base];
        if (runner != nullptr && !ThrowPlannerAnyFlag(runner) && action->m_Kind == 11 && Close(base, runner))
            return action;
    }

    FieldMover* r4 = RunnerFor(4);
    FieldMover* r2 = RunnerFor(2);
    FieldMover* r1 = RunnerFor(1);
    if (group->get_PlayFromHold())
        return ChooseByRunners();

    PlayAction* first = (*m_Slots)[1];
    // The last out at first base.
    if (r1 != nullptr && !r1->get_Flag() && outs == 2 && first->m_Holder != nullptr &&
        MatchRandom::IsInfieldPosition(first->m_Holder->get_FieldPosition()) && !r1->get_Flag3() && ThrowPlannerFlag2Passes(r1))
    {
        if (Wins(1, r1))
            return first;
    }
    // The second throw of a double play.
    if (m_FollowUp)
    {
        m_FollowUp = false;
        if (r1 != nullptr && !r1->get_Flag3() && ThrowPlannerFlag2Passes(r1) && Wins(1, r1))
            return first;
    }

    const bool firstForced = ThrowPlannerPlayableAtFirst(r1) && r1->get_IsForced();
    const float runnerToFirst = group->GetRunnerTimeRatio(1);
    float total2 = FLT_MAX;
    float total4 = FLT_MAX;
    bool works2 = false;
    bool works4 = false;
    if (firstForced && r2 != nullptr && !ThrowPlannerExcluded(r2) && r2->get_IsForced() && Wins(2, r2))
    {
        total2 = DoublePlayTotal(2, r2, MatchRandom::GetBasePosition(2));
        works2 = total2 < runnerToFirst;
    }
    if (firstForced && r4 != nullptr && !ThrowPlannerExcluded(r4) && r4->get_IsForced() && Wins(4, r4))
    {
        total4 = DoublePlayTotal(4, r4, NuvexEngine::Vector3(0.0f, 0.0f, 0.0f));
        works4 = total4 < runnerToFirst;
    }
    if (!works2 && !works4)
        return ChooseByRunners();
    m_FollowUp = true;
    if (works2 && works4)
        return outs == 0 && total4 < total2 ? (*m_Slots)[4] : (*m_Slots)[2];
    return works2 ? (*m_Slots)[2] : (*m_Slots)[4];
}

PlayAction* ThrowPlanner::ChooseByRunners()
{
    m_Chosen = 0;
    int32_t outs = 0;
    if (!Preconditions(outs))
        return nullptr;
    FielderGroup* group = m_Owner;
    int32_t close = 0;

    FieldMover* r1 = RunnerFor(1);
    PlayAction* first = (*m_Slots)[1];
    if (ThrowPlannerPlayableAtFirst(r1) && first->m_Holder != nullptr && MatchRandom::IsInfieldPosition(first->m_Holder->get_FieldPosition()) &&
        !(r1->get_Kind() == 8 && group->get_PlayFromHold()))
    {
        if (Wins(1, r1))
            m_Chosen = 1;
        else if (Close(1, r1))
            close = 1;
    }
    // Later bases overwrite earlier ones: the most advanced base wins.
    for (int32_t base = 2; base <= 4; ++base)
    {
        FieldMover* runner = RunnerFor(base);
        if (runner == nullptr || ThrowPlannerExcluded(runner))
            continue;
        if (Wins(base, runner))
            m_Chosen = base;
        else if (Close(base, runner))
            close = base;
    }
    if (m_Chosen == 0)
    {
        if (MatchRandom::IsInfieldPosition(group->m_BallHolderPosition))
        {
            m_Chosen = close;
        }
        else
        {
            ThrowPlannerCatch caught;
            ReadCatch(caught);
            if (caught.hasChoice && caught.endsPlay)
                return nullptr;
            m_Chosen = kThrowPlannerCutoff;
        }
    }
    return m_Chosen != 0 ? (*m_Slots)[m_Chosen] : nullptr;
}

float ThrowPlanner::GetTimeLeft(int32_t slot, bool forced)
{
    if (slot < 1 || slot > 6)
        return FLT_MAX;
    PlayAction* action = (*m_Slots)[slot];
    ThrowPlannerCatch caught;
    ReadCatch(caught);
    if (caught.open && caught.hasChoice && caught.onTheFly)
        return action->m_Kind == 7 ? action->RelayTimeLeft(forced, caught.catchTime) : action->TimeLeft(forced, caught.catchTime);
    return action->TimeLeft(forced, ScriptNotNull(m_Owner)->get_PlayClock());
}

float ThrowPlanner::GetEndTime(int32_t slot)
{
    if (slot < 1 || slot > 6)
        return FLT_MAX;
    return (*m_Slots)[slot]->GetEndTime(ScriptNotNull(m_Owner)->get_PlayClock());
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ThrowPlanner, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ThrowPlanner");
NUVEX_SCRIPT_FIELD(Game::ThrowPlanner, m_Owner);
NUVEX_SCRIPT_FIELD(Game::ThrowPlanner, m_Slots);
NUVEX_SCRIPT_METHOD(Game::ThrowPlanner, PlanActions);
NUVEX_SCRIPT_METHOD(Game::ThrowPlanner, GetTimeLeft);
