// The fielder group from the held ball on: once a fielder holds the ball
// (or is about to), the throw planner's choice is carried out through the
// play phases: a throw or relay (released and timed to its arrival), a
// touch of a base (made in time or abandoned), a carry to a base, or
// waiting with the runner watch armed. Each arrival hands the ball to a new
// holder and decides again with the base just played, until three outs or
// the defence's play-over test. Also the pitcher's pick-off throw and the
// user's throw request. In the online kinds only the side that fields for
// the user decides, and it tells the peer what it starts. Declared in
// MatchActors.h.
#include <cmath>
#include "Game/Match/Actors/DefenseGroup.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerActor.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/BallCarryExecution.h"
#include "Game/Match/Fielding/BallPickupExecution.h"
#include "Game/Match/Fielding/BaseStepExecution.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Fielding/DelayedCallScheduler.h"
#include "Game/Match/Fielding/FielderMotionPlanner.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Match/Fielding/FieldingCoverage.h"
#include "Game/Match/Fielding/FieldingRecords.h"
#include "Game/Match/Fielding/MotionCues.h"
#include "Game/Match/Fielding/PlayAction.h"
#include "Game/Match/Fielding/RunnerWatch.h"
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Fielding/ThrowMotionTables.h"
#include "Game/Match/Fielding/ThrowPlanner.h"
#include "Game/Match/Fielding/ThrowReception.h"
#include "Game/Match/Fielding/UserThrowRequest.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Online/MatchNetRelay.h"
#include "ScriptApi/Core/GameObject.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Transform.h"

namespace Game
{
namespace
{
using NuvexEngine::Vector3;

// The throw falls this far short of its target point unless it is a toss.
constexpr int32_t kHeldBallShortIndex = 4;
// The ball's momentum per unit of launch speed.
constexpr float kHeldBallMomentum = 0.145f;
// Kinds of the planner's actions.
constexpr int32_t kHeldBallThrow = 6;
constexpr int32_t kHeldBallRelay = 7;
constexpr int32_t kHeldBallCarry = 10;
constexpr int32_t kHeldBallTouch = 11;
// The cut-off man's slot.
constexpr int32_t kHeldBallCutOff = 5;
// Fielding events: a ball played at a base, a runner put out at one.
constexpr int32_t kHeldBallAtBaseEvent = 2;
constexpr int32_t kHeldBallOutEvent = 5;
// Base touches told to the peer: started, made, abandoned.
constexpr int32_t kHeldBallTouchStarted = 1;
constexpr int32_t kHeldBallTouchMade = 2;
constexpr int32_t kHeldBallTouchAbandoned = 3;
// The holder waits with the ball.
constexpr int32_t kHeldBallWaitTask = 16;
// The pitcher of a pick-off: his task and ground snap.
constexpr int32_t kHeldBallPickoffTask = 1;
constexpr float kHeldBallPickoffSnap = 5.0f;
// A caught throw with a row that keeps the ball in hand holds it this long.
constexpr float kHeldBallKeepTime = 2.0f;

bool HeldBallIsLive(FielderMotion* unit)
{
    return unit != nullptr && unit->IsObjectLive();
}

bool HeldBallIsBase(int32_t base)
{
    return base >= 1 && base <= 4;
}

template<class Part>
bool HeldBallIsOpen(Part* part)
{
    return part != nullptr && part->IsActive() && !part->IsDone();
}

ScriptingStringPtr HeldBallName(const char* text)
{
    return ScriptingStringNew(text);
}

MatchPlayer* HeldBallPlayerOf(FielderMotion* unit)
{
    return unit != nullptr ? unit->get_Player() : nullptr;
}

int32_t HeldBallPositionOf(FielderMotion* unit)
{
    return unit != nullptr ? unit->get_FieldPosition() : 0;
}

// A play handler of kind 4 or 5; a controller without its mode slot yet
// plays offline.
bool HeldBallIsOnline(MatchController* controller)
{
    return controller != nullptr && controller->get_ModeSlot() != nullptr && controller->IsOnlineKind();
}
}  // namespace

bool FielderGroup::IsPeerFielding()
{
    return HeldBallIsOnline(m_Controller) && !IsUserFielding();
}

bool FielderGroup::SendsToPeer()
{
    return HeldBallIsOnline(m_Controller) && IsUserFielding();
}

void FielderGroup::PlanThrowActions(FielderMotion* holder)
{
    if (m_ThrowPlanner != nullptr)
        m_ThrowPlanner->PlanActions(holder);
}

void FielderGroup::ThrowAfterCatch()
{
    if (m_ThrowPlanner == nullptr)
        return;
    const bool user = IsUserFielding();
    PlayAction* action = m_ThrowPlanner->ChooseAction(user, 0);
    MatchTeam* team = m_Controller != nullptr ? m_Controller->GetFieldingTeam() : nullptr;
    if (user && team != nullptr && !team->IsAutoThrow())
    {
        const int32_t base = m_UserThrowRequest != nullptr ? m_UserThrowRequest->get_Target() : 0;
        if (base == 0)
            return;
        action = m_ThrowPlanner->GetSlot(base);
    }
    // Only a throw on the move goes at once; any other waits for the
    // ready step or for the user.
    if (action == nullptr || action->m_Kind != kHeldBallThrow || !action->m_OnTheMove)
        return;
    if (m_UserThrowRequest != nullptr)
        m_UserThrowRequest->Reset();
    if (m_CatchPlan != nullptr)
        m_CatchPlan->set_Done(true);
    DelayedCallScheduler::Cancel(HeldBallName(kReadyStepKey));
    ExecuteThrow(action);
}

void FielderGroup::DecideNextAction(int32_t chosenTarget, int32_t forcedBase)
{
    FielderMotion* holder = GetFielder(m_BallHolderPosition);
    PlanThrowActions(holder);
    if (IsPeerFielding())
        return;
    DefenseGroup* defense = m_Controller != nullptr ? m_Controller->get_DefenseGroup() : nullptr;
    if (m_BallArrived && defense != nullptr && defense->IsPlaySettled())
        return;
    MatchState* state = m_Controller != nullptr ? m_Controller->get_MatchState() : nullptr;
    if (state != nullptr && state->get_Outs() >= 3)
        return;
    if (HeldBallIsOpen(m_ThrowFlight) || HeldBallIsOpen(m_BallCarry))
        return;
    if (m_ThrowPlanner == nullptr)
        return;
    const bool user = IsUserFielding();
    PlayAction* action = m_ThrowPlanner->ChooseAction(user, forcedBase);
    if (action != nullptr && action->m_Kind == kHeldBallTouch)
    {
        if (StepOnBase(action))
            return;
        action = nullptr;
    }
    int32_t target = chosenTarget;
    MatchTeam* team = m_Controller != nullptr ? m_Controller->GetFieldingTeam() : nullptr;
    if (user && team != nullptr && !team->IsAutoThrow() && chosenTarget == 0)
    {
        // The user throws by hand: only the base he asked for.
        target = m_UserThrowRequest != nullptr ? m_UserThrowRequest->get_Target() : 0;
        if (m_UserThrowRequest != nullptr)
            m_UserThrowRequest->Reset();
        if (target == 0)
        {
            if (HeldBallIsLive(holder))
                holder->m_Task = kHeldBallWaitTask;
            return;
        }
    }
    if (target != 0)
    {
        // An infielder never throws to the cut-off man.
        if (target == kHeldBallCutOff && MatchRandom::IsInfieldPosition(m_BallHolderPosition))
            return;
        action = m_ThrowPlanner->GetSlot(target);
        if (HeldBallIsOpen(m_BaseStep))
        {
            if (m_BaseStep->get_Base() == target)
                return;
            AbandonBaseStep(true);
        }
    }
    if (action != nullptr)
    {
        switch (action->m_Kind)
        {
            case kHeldBallThrow:
            case kHeldBallRelay: ExecuteThrow(action); break;
            case kHeldBallCarry:
            {
                BallCarryExecution* carry = m_BallCarry;
                if (carry == nullptr)
                    break;
                carry->Start(action, m_PlayClock);
                // A carry that could not start (no live holder) schedules
                // no arrival: nobody would arrive.
                if (!carry->get_Active())
                    break;
                if (m_MotionPlanner != nullptr)
                    m_MotionPlanner->PlanCarry(carry);
                ScheduleStep(kCarryArrivalStepKey, "OnCarryArrived", action->GetEndTime(m_PlayClock));
                SetupBaseCoverage(16);
                if (SendsToPeer())
                    SendCarryToPeer();
                break;
            }
            default: break;
        }
        return;
    }
    // Nothing to do yet: he waits with the ball and watches the runners.
    if (HeldBallIsLive(holder))
        holder->m_Task = kHeldBallWaitTask;
    if (m_RunnerWatch != nullptr)
        m_RunnerWatch->Start(holder);
}

bool FielderGroup::StepOnBase(PlayAction* action)
{
    BaseStepExecution* step = m_BaseStep;
    if (step == nullptr || !step->Start(action, m_PlayClock))
        return false;
    if (HeldBallIsOnline(m_Controller))
    {
        if (!IsUserFielding())
            return false;
        SendBaseTouchToPeer(kHeldBallTouchStarted, step->m_Data->m_StartTime, step->m_Data->m_EndTime);
    }
    if (m_MotionPlanner != nullptr)
        m_MotionPlanner->PlanBaseStep(step);
    AdvanceRunnerMover(step->get_Base());
    return true;
}

bool FielderGroup::BeginThrow(PlayAction* action, bool atBase, bool wide)
{
    ThrowFlight* flight = m_ThrowFlight;
    if (flight == nullptr || action == nullptr)
        return false;
    flight->Begin(action, atBase);
    if (!flight->get_Active())
        return false;
    ThrowInfo* info = flight->get_Info();
    action->set_Duration(info->m_FlightTime);
    action->MoveReleaseTime(info->m_ReleaseTime);
    if (m_MotionPlanner != nullptr)
        m_MotionPlanner->PlanThrow(flight);
    m_ReleaseTime = info->m_ReleaseTime;
    ScheduleStep(kReleaseStepKey, "ReleaseThrow", m_ReleaseTime);
    if (m_ThrowReception != nullptr)
        m_ThrowReception->Begin(action, atBase, wide, m_PlayClock);
    SetupBaseCoverage(11);
    if (SendsToPeer())
        SendThrowToPeer();
    return true;
}

void FielderGroup::ExecuteThrow(PlayAction* action)
{
    if (action == nullptr)
        return;
    BeginThrow(action, action->m_Target < kHeldBallCutOff, action->m_WideThrow);
}

void FielderGroup::ReleaseThrow()
{
    MatchBall* ball = m_Controller != nullptr ? m_Controller->m_Ball : nullptr;
    ThrowFlight* flight = m_ThrowFlight;
    ThrowReception* reception = m_ThrowReception;
    if (ball == nullptr || flight == nullptr || !flight->get_Active() || reception == nullptr)
        return;
    ThrowInfo* info = flight->get_Info();
    ReceptionInfo* catchInfo = reception->get_Info();
    FielderMotion* thrower = info->m_Thrower;
    if (!HeldBallIsLive(thrower))
        return;
    // A late release (or a peer's timing) can leave no time until the
    // planned catch: the flight then falls back to the thrower's own
    // straight-line time, so the ball always gets a finite launch.
    const float time = catchInfo->m_PlannedCatchTime - m_PlayClock;
    const Vector3 p = thrower->GetAnchorPosition();
    const bool decelerated = !(info->m_Toss || info->m_CatchOnTheRun);
    if (decelerated)
        flight->ComputeLaunch(time, p);
    else
        flight->ComputeLaunchPlain(time, p.x, p.z, info->m_TargetPoint);
    const Vector3 d(info->m_TargetPoint.x - p.x, 0.0f, info->m_TargetPoint.z - p.z);
    const Vector3 direction = Vector3::Normalize(d);
    ball->Throw(decelerated, p, direction, info->m_LaunchAngle, info->m_LaunchSpeed * kHeldBallMomentum);

    float length = d.get_magnitude();
    if (!info->m_Toss)
        length -= FieldingConstants::Get(kHeldBallShortIndex);
    TrajectoryBuilder* body = ball->get_Trajectory();
    float flightTime = body != nullptr ? body->TimeAtPathDistance(length) : 0.0f;
    // A path that stops short of the catch point answers 0: the ball
    // arrives where it stops instead of at once.
    if (length > 0.0f && !(flightTime > 0.0f) && body != nullptr)
        flightTime = body->get_TotalTime();
    if (!std::isfinite(flightTime) || flightTime < 0.0f)
        flightTime = 0.0f;
    ScheduleStep(kThrowArrivalKey, "OnThrowArrived", m_PlayClock + flightTime);
    const Vector3 b = body != nullptr ? body->PositionAt(flightTime) : info->m_TargetPoint;

    catchInfo->m_WideThrow = info->m_WideThrow;
    if (catchInfo->m_WideThrow)
        catchInfo->m_AtBase = false;
    if (catchInfo->m_Flag)
    {
        // The receiver drops it.
        catchInfo->m_AtBase = false;
        DelayedCallScheduler::Cancel(HeldBallName(kThrowArrivalKey));
        ScheduleStep(kLooseThrowStepKey, "OnLooseThrow", m_PlayClock + flightTime);
    }
    catchInfo->m_CatchHeight = b.y * 100.0f;
    reception->ChooseCatchMotion();
    reception->ApplyCatchMotion();
    reception->set_CatchTime(m_PlayClock + flightTime);
    if (reception->get_Active() && m_MotionPlanner != nullptr)
        m_MotionPlanner->PlanReception(reception, b.x, b.z);

    flight->set_Done(true);
    m_BallHolderPosition = 0;
    AdvanceRunnerMover(catchInfo->m_Target);
    SetupBaseCoverage(12);
    ScheduleStep(kAfterReleaseStepKey, "CoverageStep13", m_PlayClock + 1.0f);
    if (MatchCameraDirector* camera = m_Controller->get_CameraDirector())
    {
        camera->ZoomOutIfNarrow(flightTime);
        camera->FollowTarget(ball->get_BallObject(), false);
    }
}

void FielderGroup::OnThrowArrived()
{
    m_BallArrived = true;
    ThrowReception* reception = m_ThrowReception;
    if (reception == nullptr)
        return;
    ReceptionInfo* info = reception->get_Info();
    FielderMotion* receiver = info->m_Receiver;
    if (!HeldBallIsLive(receiver))
    {
        reception->set_Done(true);
        return;
    }
    m_BallHolderPosition = receiver->get_FieldPosition();
    MatchPlayer* player = receiver->get_Player();
    if (PlayerActor* actor = player != nullptr ? player->get_Actor() : nullptr)
        AttachBall(actor->get_CatchHand(), receiver->GetBodyTransform());
    if (info->m_AtBase && HeldBallIsBase(info->m_Target))
        ReportFieldingEvent(kHeldBallAtBaseEvent, player, info->m_Target);
    BaseRunningLogic* running = m_Controller != nullptr ? m_Controller->get_BaseRunning() : nullptr;
    const int32_t runners = running != nullptr ? running->CountRunners(1) : 0;
    reception->set_Done(true);
    receiver->SetAnimInteger(HeldBallName(MotionCues::HoldBallParam), 0);
    MatchState* state = m_Controller != nullptr ? m_Controller->get_MatchState() : nullptr;
    bool ends = true;
    if (state != nullptr && state->get_Outs() >= 3)
    {
        SetupBaseCoverage(22);
    }
    else if (runners > 0)
    {
        if (ReceiveMotionRow* motion = info->m_Motion)
        {
            if (motion->m_Flag4)
            {
                receiver->m_TaskTime = m_PlayClock + kHeldBallKeepTime;
                receiver->SetAnimInteger(HeldBallName(MotionCues::HoldBallParam), 1);
            }
            if (m_MotionPlanner != nullptr)
                m_MotionPlanner->PlanCatchEnd(receiver);
        }
        ends = false;
    }
    receiver->SetAnimBool(HeldBallName(MotionCues::ThrowCatchEndParam), ends);
    DecideNextAction(0, info->m_Target);
}

void FielderGroup::OnLooseThrow()
{
    m_BallHolderPosition = 0;
    FielderMotion* receiver = nullptr;
    if (m_ThrowReception != nullptr)
    {
        m_ThrowReception->set_Done(true);
        receiver = m_ThrowReception->get_Receiver();
    }
    if (m_BallPickup != nullptr)
        m_BallPickup->Start(receiver, GetBallBody());
    SetupBaseCoverage(15);
}

void FielderGroup::OnCarryArrived()
{
    m_BallArrived = true;
    BallCarryExecution* carry = m_BallCarry;
    if (carry == nullptr)
        return;
    FielderMotion* carrier = carry->get_Unit();
    const int32_t base = carry->get_Base();
    if (HeldBallIsBase(base))
        ReportFieldingEvent(kHeldBallAtBaseEvent, HeldBallPlayerOf(carrier), base);
    if (HeldBallIsLive(carrier))
        carrier->m_Task = kHeldBallWaitTask;
    carry->set_Done(true);
    DecideNextAction(0, base);
    MatchState* state = m_Controller != nullptr ? m_Controller->get_MatchState() : nullptr;
    if (state != nullptr && state->get_Outs() >= 3)
        SetupBaseCoverage(22);
}

void FielderGroup::SetupCoverage(int32_t base)
{
    OnRunnerTargetsBase(base);
}

void FielderGroup::OnRunnerTargetsBase(int32_t base)
{
    if (base == 1)
    {
        // First base matters only for a runner going back to it.
        FieldMover* runner = FindRunnerMover(1, false);
        if (runner == nullptr || runner->get_Kind() != 5)
            return;
    }
    if (m_Coverage != nullptr)
        m_Coverage->set_PendingBase(base);
    SetupBaseCoverage(18);
}

void FielderGroup::OnRunnerArrival(int32_t base, bool flagA, bool flagB)
{
    if (flagA || flagB)
        return;
    BaseStepExecution* step = m_BaseStep;
    if (HeldBallIsOpen(step) && step->get_Base() == base)
    {
        if (step->m_Data->m_EndTime > m_PlayClock)
        {
            ScheduleStep(kBaseTouchStepKey, "ResolveBaseStep", step->m_Data->m_EndTime);
        }
        else
        {
            step->m_Data->m_EndTime = m_PlayClock;
            ResolveBaseStep();
        }
    }
    if (m_Coverage != nullptr)
        m_Coverage->set_PendingBase(base);
    SetupBaseCoverage(17);
}

void FielderGroup::ResolveBaseStep()
{
    BaseStepExecution* step = m_BaseStep;
    if (step == nullptr)
        return;
    if (HeldBallIsOnline(m_Controller))
    {
        if (!IsUserFielding())
            return;
        SendBaseTouchToPeer(kHeldBallTouchMade, 0.0f, 0.0f);
    }
    if (m_MotionPlanner != nullptr)
        m_MotionPlanner->PlanBaseStepResolved(step);
    if (HeldBallIsBase(step->get_Base()))
        ReportFieldingEvent(kHeldBallOutEvent, step->get_Runner(), step->get_Base());
    step->set_Done(true);
    FielderMotion* holder = GetFielder(m_BallHolderPosition);
    if (HeldBallIsLive(holder))
        holder->m_Task = kHeldBallWaitTask;
    DecideNextAction(0, 0);
    MatchState* state = m_Controller != nullptr ? m_Controller->get_MatchState() : nullptr;
    if (state != nullptr && state->get_Outs() >= 3)
        SetupBaseCoverage(22);
}

void FielderGroup::AbandonBaseStep(bool skipDecide)
{
    DelayedCallScheduler::Cancel(HeldBallName(kBaseTouchStepKey));
    BaseStepExecution* step = m_BaseStep;
    if (step == nullptr)
        return;
    if (HeldBallIsOnline(m_Controller))
    {
        if (!IsUserFielding())
            return;
        if (step->get_Unit() != nullptr)
            SendBaseTouchToPeer(kHeldBallTouchAbandoned, step->m_Data->m_StartTime, step->m_Data->m_EndTime);
    }
    step->set_Done(true);
    FielderMotion* holder = GetFielder(m_BallHolderPosition);
    if (HeldBallIsLive(holder) && holder == step->get_Unit())
    {
        holder->m_Task = kHeldBallWaitTask;
        holder->m_TaskStartTime = m_PlayClock;
        holder->SetAnimInteger(HeldBallName(MotionCues::HoldBallParam), 3);
        if (m_MotionPlanner != nullptr)
            m_MotionPlanner->PlanCatchEnd(holder);
    }
    if (!skipDecide)
        DecideNextAction(0, 0);
}

void FielderGroup::ThrowToTarget(int32_t target)
{
    RequestUserThrow(target);
}

void FielderGroup::RequestUserThrow(int32_t base)
{
    if (m_UserThrowRequest != nullptr && m_UserThrowRequest->Accept(base))
        DecideNextAction(base, 0);
}

void FielderGroup::Pickoff(int32_t base)
{
    PickoffThrow(base);
}

void FielderGroup::PickoffThrow(int32_t target)
{
    if (m_PlayFromHold)
        return;
    m_PlayFromHold = true;
    m_BallHolderPosition = 1;
    m_PlayClock = 0.0f;
    FielderMotion* pitcher = GetFielder(1);
    if (HeldBallIsLive(pitcher))
    {
        pitcher->m_Task = kHeldBallPickoffTask;
        pitcher->StartGroundSnap(kHeldBallPickoffSnap);
    }
    SetupBaseCoverage(2);
    if (!IsPeerFielding())
    {
        PlanThrowActions(pitcher);
        PlayAction* action = m_ThrowPlanner != nullptr ? m_ThrowPlanner->GetSlot(target) : nullptr;
        BeginThrow(action, true, false);
    }
    set_ClockRunning(true);
    BaseRunningLogic* running = m_Controller != nullptr ? m_Controller->get_BaseRunning() : nullptr;
    if (RunDecider* decider = running != nullptr ? running->get_Decider() : nullptr)
        decider->OnPickoffThrow(target);
}

// --- To the peer ------------------------------------------------------------
// The peer's messages carry the group's phases in the relay's records: the
// throw (10055) with its reception, the carry (10057) and a base touch
// (10082: the base as the action, the touch's kind, its fielder and two
// times).

void FielderGroup::SendThrowToPeer()
{
    MatchNetRelay* relay = MatchController::get_Relay();
    if (relay == nullptr || m_ThrowFlight == nullptr || m_ThrowReception == nullptr)
        return;
    ThrowInfo* info = m_ThrowFlight->get_Info();
    ReceptionInfo* reception = m_ThrowReception->get_Info();
    ThrowRecord* record = ScriptNew<ThrowRecord>();
    record->m_Ball = FindBall(m_CurrentBallId);
    record->m_Base = info->m_Target;
    record->m_Target = info->m_TargetPoint;
    record->m_StartTime = info->m_StartTime;
    record->m_Value2 = info->m_ReleaseTime;
    record->m_FlightTime = info->m_FlightTime;
    record->m_Value4 = info->m_SetPause;
    record->m_Value5 = info->m_LaunchAngle;
    record->m_Value6 = info->m_LaunchSpeed;
    record->m_Flag1 = info->m_WideThrow;
    record->m_Flag2 = info->m_BounceThrow;
    record->m_Flag3 = info->m_AtBase;
    record->m_FielderKey = HeldBallPositionOf(info->m_Thrower);
    ThrowContext* context = ScriptNew<ThrowContext>();
    context->m_Flag = reception->m_TimedToCover;
    context->m_ReceiverKey = HeldBallPositionOf(reception->m_Receiver);
    relay->SendThrow(record, context);
}

void FielderGroup::SendCarryToPeer()
{
    MatchNetRelay* relay = MatchController::get_Relay();
    if (relay == nullptr || m_BallCarry == nullptr)
        return;
    BallCarryData* data = m_BallCarry->m_Data;
    CatchRecord* record = ScriptNew<CatchRecord>();
    record->m_Ball = FindBall(m_CurrentBallId);
    record->m_Mode = data->m_RunToBase;
    record->m_StartTime = data->m_StartTime;
    record->m_CatchTime = data->m_EndTime;
    record->m_From = data->m_StartPoint;
    record->m_To = data->m_TargetPoint;
    record->m_Code = data->m_Base;
    relay->SendCatch(record);
}

void FielderGroup::SendBaseTouchToPeer(int32_t kind, float first, float second)
{
    MatchNetRelay* relay = MatchController::get_Relay();
    if (relay == nullptr || m_BaseStep == nullptr)
        return;
    relay->SendBallHandled(FindBall(m_CurrentBallId), m_BaseStep->get_Base(), kind, HeldBallPlayerOf(m_BaseStep->get_Unit()), first, second);
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::FielderGroup, ReleaseThrow);
NUVEX_SCRIPT_METHOD(Game::FielderGroup, OnLooseThrow);
NUVEX_SCRIPT_METHOD(Game::FielderGroup, OnCarryArrived);
NUVEX_SCRIPT_METHOD(Game::FielderGroup, ResolveBaseStep);
