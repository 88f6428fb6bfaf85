// The fielder group from the pitch to the catch: the play states' entry
// points in the order of a pitch, and a batted ball in two passes. The
// first pass (OnBallInPlay) plans the catching fielder's run and schedules
// only the catch-time step, which puts the ball in his glove; the play
// states then relaunch the stored flight and call RestartPlay (2), which
// stands every fielder where he stood at contact and schedules the full
// catch steps: the catch report, the decision when ready and the coverage
// once the catch motion is complete. Declared in MatchActors.h.
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Fielding/ThrowReception.h"
#include "Game/Match/Fielding/BallCarryExecution.h"
#include "Game/Match/Fielding/BallPickupExecution.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Fielding/DefenceFormationTable.h"
#include "Game/Match/Fielding/DelayedCallScheduler.h"
#include "Game/Match/Fielding/FielderMotionPlanner.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Match/Fielding/FieldingParts.h"
#include "Game/Match/Fielding/MotionCues.h"
#include "Game/Match/Fielding/ThrowPlanner.h"
#include "Game/Match/Fielding/UserThrowRequest.h"
#include "Game/Match/Model/MatchState.h"
#include "Runtime/Scripting/ScriptDelegate.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "ScriptApi/Core/Transform.h"

namespace Game
{
namespace
{
constexpr int32_t kPitchToCatchSlots = 9;
// The split between short and long plays (metres).
constexpr int32_t kPitchToCatchSplitIndex = 61;
constexpr int32_t kPitchToCatchMoundIndex = 7;
// The pose key of the fielders' places at contact.
constexpr int32_t kPitchToCatchContactPose = 2;

bool PitchToCatchIsLive(FielderMotion* unit)
{
    return unit != nullptr && unit->IsObjectLive();
}

// A unit that can hold the ball: live, with a player who has an actor.
PlayerActor* PitchToCatchActorOf(FielderMotion* unit)
{
    if (!PitchToCatchIsLive(unit) || unit->get_Player() == nullptr)
        return nullptr;
    return unit->get_Player()->get_Actor();
}

ScriptingStringPtr PitchToCatchName(const char* text)
{
    return ScriptingStringNew(text);
}

bool PitchToCatchEndsBallInPlay(int32_t code)
{
    return code == 13 || code == 7 || code == 12;
}
}  // namespace

void FielderGroup::ReportFieldingEvent(int32_t kind, MatchPlayer* player, int32_t base)
{
    if (m_Controller != nullptr)
        m_Controller->OnFieldingEvent(kind, player, base);
}

void FielderGroup::ScheduleStep(const char* key, const char* method, float time)
{
    ScriptingMethodPtr handler = ScriptingFindMethod(ScriptingClassOf<FielderGroup>(), method, 0);
    ScriptingSystemAction* action =
        static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(ScriptingClassOf<ScriptingSystemAction>(), this, handler));
    DelayedCallScheduler::Schedule(PitchToCatchName(key), action, time - m_PlayClock);
}

// Schedules the group's handler `method` under `key` to fire when the play
// clock reaches `time`.
static void PitchToCatchSchedule(FielderGroup* group, const char* key, const char* method, float time)
{
    group->ScheduleStep(key, method, time);
}

// The formation set of the match rules' variant; the rules carry no
// variant yet, so every match reads set 0.
constexpr int32_t kPitchToCatchFormationSet = 0;

bool FielderGroup::ApplyFormation(int32_t formationId, bool flag)
{
    DefenceFormationRow* row = DefenceFormationTable::Find(kPitchToCatchFormationSet, formationId);
    if (row == nullptr)
        return false;
    m_FormationId = formationId;
    DefenseGroup* defense = m_Controller != nullptr ? m_Controller->get_DefenseGroup() : nullptr;
    MatchPlayer* onFirst = defense != nullptr ? defense->GetPlayerAtPosition(11) : nullptr;
    MatchPlayer* onThird = defense != nullptr ? defense->GetPlayerAtPosition(13) : nullptr;
    if (m_Coverage != nullptr)
        m_Coverage->Clear(false);
    return PlaceFieldersAtStart(row, flag, onFirst, onThird);
}

void FielderGroup::ApplyAlignment(int32_t id, bool flag)
{
    ApplyFormation(id, flag);
}

void FielderGroup::OnPitcherSet()
{
    m_ClockRunning = false;
    SetupBaseCoverage(1);
    m_BallHolderPosition = 1;
}

void FielderGroup::HoldRunnerOnFirst()
{
    DefenseGroup* defense = m_Controller != nullptr ? m_Controller->get_DefenseGroup() : nullptr;
    if (defense != nullptr && defense->GetPlayerAtPosition(11) != nullptr)
    {
        FielderMotion* first = GetFielderAt(2);
        if (PlayerActor* actor = PitchToCatchActorOf(first))
        {
            actor->FaceTowards(0.0f, FieldingConstants::Get(kPitchToCatchMoundIndex));
            first->SetReadyPose(false, 100, 0.0f, 0.0f);
        }
    }
    if (FielderMotion* catcher = GetFielderAt(1))
        catcher->SetAnimTrigger(PitchToCatchName(MotionCues::CatcherSignCue));
}

void FielderGroup::CatcherSetTrigger()
{
    if (FielderMotion* catcher = GetFielderAt(1))
        catcher->SetAnimTrigger(PitchToCatchName(MotionCues::CatcherSignCue));
}

void FielderGroup::OnPitchStarted()
{
    for (int32_t slot = 0; slot < kPitchToCatchSlots; ++slot)
    {
        FielderMotion* unit = GetFielderAt(slot);
        if (unit == nullptr)
            continue;
        const int32_t position = unit->get_FieldPosition();
        if (position == 1 || position == 2)
            continue;
        unit->ResetAnimTrigger(PitchToCatchName(MotionCues::ReadyResetTrigger));
        unit->SetReadyPose(true, -1, 0.0f, 0.0f);
    }
    m_BallHolderPosition = 0;
    m_PlayClock = 0.0f;
    m_ClockRunning = true;
    SetupBaseCoverage(3);
    BaseRunningLogic* running = m_Controller != nullptr ? m_Controller->get_BaseRunning() : nullptr;
    if (running != nullptr && running->get_StealOn())
        SetupBaseCoverage(4);
}

void FielderGroup::OnPitchReachedCatcher()
{
    m_PlayFromHold = true;
    RebaseOrders(m_PlayClock);
    for (int32_t slot = 0; slot < kPitchToCatchSlots; ++slot)
    {
        if (FielderMotion* unit = GetFielderAt(slot))
            unit->ShiftActionTimes(m_PlayClock);
    }
    SetupBaseCoverage(5);
    m_BallHolderPosition = 2;
    m_PlayClock = 0.0f;
    FielderMotion* catcher = GetFielderAt(1);
    if (PitchToCatchIsLive(catcher))
    {
        catcher->m_TaskStartTime = m_PlayClock;
        catcher->m_Task = 2;
        if (m_MotionPlanner != nullptr)
            m_MotionPlanner->PlanCatchEnd(catcher);
        DecideNextAction(0, 0);
    }
    set_ClockRunning(true);
}

void FielderGroup::OnPitchGotAway()
{
    m_PlayFromHold = true;
    m_BallHolderPosition = 0;
    MatchBall* ball = m_Controller != nullptr ? m_Controller->m_Ball : nullptr;
    MatchState* state = m_Controller != nullptr ? m_Controller->get_MatchState() : nullptr;
    if (ball != nullptr && state != nullptr)
    {
        // The pitch rolls on from where it ended.
        const NuvexEngine::Vector3 end = state->get_BallPoint();
        ball->PlaceFlying(end.x, end.y, end.z);
        ball->Launch(false, end, state->get_PitchFloat2(), state->get_PitchFloat3(), state->get_PitchFloat1(), 0.0f, 0.0f);
    }
    FielderMotion* catcher = GetFielderAt(1);
    BaseRunningLogic* running = m_Controller != nullptr ? m_Controller->get_BaseRunning() : nullptr;
    if (running != nullptr && running->CountRunners(0) > 0)
    {
        StartLoosePitchPickup();
        m_PlanCode = 13;
        SetupBaseCoverage(6);
        PlanThrowActions(catcher);
        return;
    }
    if (catcher != nullptr)
        catcher->SetAnimBool(PitchToCatchName(MotionCues::CatcherChaseParam), true);
}

void FielderGroup::StartLoosePitchPickup()
{
    // The catcher goes after the pitch that got away, planned as a catch
    // of the loose ball, and picks it up at the pick-up time.
    BallPickupExecution* pickup = m_BallPickup;
    FielderMotion* catcher = GetFielderAt(1);
    TrajectoryBuilder* body = GetBallBody();
    if (pickup == nullptr)
        return;
    pickup->Start(catcher, body);
    if (!pickup->get_Active())
        return;
    if (m_MotionPlanner != nullptr)
        m_MotionPlanner->PlanCatch(catcher, body, pickup->get_Choice(), m_PlayClock);
    catcher->m_Task = 4;
    PitchToCatchSchedule(this, kPickupStepKey, "CompletePickup", pickup->get_PickupTime());
}

void FielderGroup::CompletePickup()
{
    m_BallArrived = false;
    BallPickupExecution* pickup = m_BallPickup;
    FielderMotion* fielder = pickup != nullptr ? pickup->get_Fielder() : nullptr;
    PlayerActor* actor = PitchToCatchActorOf(fielder);
    if (actor == nullptr)
        return;
    fielder->StopWatchWindows();
    m_BallHolderPosition = fielder->get_FieldPosition();
    AttachBall(actor->get_CatchHand(), fielder->GetBodyTransform());
    if (m_MotionPlanner != nullptr)
        m_MotionPlanner->PlanCatchEnd(fielder);
    pickup->set_Done(true);
    DecideNextAction(0, 0);
    BaseRunningLogic* running = m_Controller != nullptr ? m_Controller->get_BaseRunning() : nullptr;
    if (running != nullptr)
        running->OnBallHeld(1, m_PlanCode);
}

void FielderGroup::OnThirdOutCoverage()
{
    MatchState* state = m_Controller != nullptr ? m_Controller->get_MatchState() : nullptr;
    if (state != nullptr && state->get_Outs() >= 3)
        SetupBaseCoverage(22);
}

void FielderGroup::OnBallInPlay()
{
    m_BallArrived = false;
    m_PlayFromHold = false;
    m_BallHolderPosition = 0;
    RebaseOrders(m_PlayClock);
    MatchState* state = ScriptNotNull(ScriptNotNull(m_Controller)->get_MatchState());
    const float hitAngle = state->get_LaunchB();
    const float launchAngle = state->get_LaunchA();
    if (FielderMotion* pitcher = GetFielderAt(0))
    {
        pitcher->SetReadyPose(false, -1, hitAngle, launchAngle);
        pitcher->SetPosition(pitcher->GetPosition());
    }
    if (FielderMotion* catcher = GetFielderAt(1))
        catcher->SetReadyPose(false, -1, hitAngle, launchAngle);
    // Where everybody stood at contact: the second pass starts from there.
    for (int32_t slot = 0; slot < kPitchToCatchSlots; ++slot)
    {
        if (FielderMotion* unit = GetFielderAt(slot))
        {
            unit->ShiftActionTimes(m_PlayClock);
            unit->SavePose(kPitchToCatchContactPose);
        }
    }
    m_PlayClock = 0.0f;

    const int32_t code = state->get_SituationCode();
    if (PitchToCatchEndsBallInPlay(code))
    {
        m_PlanCode = code == 12 ? 12 : 0;
        SetupBaseCoverage(7);
        return;
    }
    if (m_Controller->IsOnlineKind())
    {
        MatchTeam* batting = m_Controller->GetBattingTeam();
        // A computer-run batting side is fielded by its peer.
        if (batting == nullptr || !batting->IsUserControlled())
            return;
    }
    CatchPlan* plan = ScriptNotNull(m_CatchPlan);
    TrajectoryBuilder* body = GetBallBody();
    // Without a ball in flight there is nothing to field.
    if (body != nullptr)
        plan->Build(body);
    else
        plan->Reset();
    m_PlanCode = ComputePlayCode();
    FielderMotion* catcher = plan->GetCatcher();
    if (!plan->get_Active() || catcher == nullptr)
    {
        SetupBaseCoverage(7);
        return;
    }
    if (code == 11)
    {
        if (!MatchRandom::IsInsideFieldFromProbe(plan->GetCatchPoint()))
        {
            plan->Reset();
            SetupBaseCoverage(7);
            return;
        }
        state->set_SituationCode(10);
    }
    catcher->set_Extra(plan->get_CatchTime());
    ScheduleCatchSteps(false);
    SetupBaseCoverage(7);
    PlanThrowActions(catcher);
}

int32_t FielderGroup::ComputePlayCode()
{
    CatchPlan* plan = m_CatchPlan;
    if (plan == nullptr || !plan->get_Active() || plan->GetCatcher() == nullptr)
        return 12;
    const bool infield = MatchRandom::IsInfieldPosition(plan->GetCatcher()->get_FieldPosition());
    const float split = FieldingConstants::Get(kPitchToCatchSplitIndex);
    const NuvexEngine::Vector3 point = plan->GetCatchPoint();
    const int32_t kind = plan->GetBallClass();
    if (kind >= 1 && kind <= 4)
    {
        if (infield)
            return 1;
        return NuvexEngine::Vector3::Distance(NuvexEngine::Vector3(0.0f, 0.0f, 0.0f), point) <= split ? 4 : 5;
    }
    if (kind >= 5 && kind <= 8)
    {
        if (infield)
            return 7;
        return NuvexEngine::Vector3::Distance(MatchRandom::GetBasePosition(2), point) <= split ? 10 : 11;
    }
    return 0;
}

void FielderGroup::ScheduleCatchSteps(bool restart)
{
    m_PlayClock = 0.0f;
    CatchPlan* plan = ScriptNotNull(m_CatchPlan);
    FielderMotion* catcher = plan->GetCatcher();
    if (catcher == nullptr || m_MotionPlanner == nullptr)
        return;
    plan->m_CompletionTime = m_MotionPlanner->PlanCatch(catcher, GetBallBody(), plan->get_Choice(), m_PlayClock);
    catcher->m_Task = 3;
    if (!restart)
    {
        PitchToCatchSchedule(this, kCatchTimeStepKey, "BallToGlove", plan->get_CatchTime());
        return;
    }
    PitchToCatchSchedule(this, kCatchStepKey, "CompleteCatch", plan->get_CatchTime());
    PitchToCatchSchedule(this, kReadyStepKey, "DecideWhenReady", catcher->m_TaskStartTime);
    PitchToCatchSchedule(this, kCatchDoneStepKey, "CoverageStep10", plan->m_CompletionTime);
}

void FielderGroup::RestartPlay(int32_t mode)
{
    if (mode != 2)
        return;
    m_PlayClock = 0.0f;
    if (m_ThrowFlight != nullptr)
        m_ThrowFlight->Reset();
    if (m_ThrowReception != nullptr)
        m_ThrowReception->Reset();
    if (m_BallCarry != nullptr)
        m_BallCarry->Reset();
    if (m_ThrowPlanner != nullptr)
        m_ThrowPlanner->Reset();
    if (m_UserThrowRequest != nullptr)
        m_UserThrowRequest->Reset();
    if (m_Coverage != nullptr)
        m_Coverage->Clear(false);
    if (m_BallPickup != nullptr)
        m_BallPickup->Reset();
    if (m_CatchPlan != nullptr)
        m_CatchPlan->set_Done(false);
    DelayedCallScheduler::Clear();

    MatchState* state = ScriptNotNull(ScriptNotNull(m_Controller)->get_MatchState());
    for (int32_t slot = 0; slot < kPitchToCatchSlots; ++slot)
    {
        FielderMotion* unit = GetFielderAt(slot);
        if (unit == nullptr)
            continue;
        unit->SetReadyPose(true, -1, state->get_LaunchB(), state->get_LaunchA());
        unit->SetPosition(unit->GetSavedPosition(kPitchToCatchContactPose));
        unit->SetRotation(unit->GetSavedRotation(kPitchToCatchContactPose));
    }
    SetupBaseCoverage(7);
    PitchToCatchSchedule(this, kRestartStepKey, "CoverageStep8", m_PlayClock + 1.0f);
    const int32_t code = state->get_SituationCode();
    if (PitchToCatchEndsBallInPlay(code) || code == 11)
        return;
    ScheduleCatchSteps(true);
    if (m_CatchPlan != nullptr)
        PlanThrowActions(m_CatchPlan->GetCatcher());
}

void FielderGroup::CompleteCatch()
{
    CatchPlan* plan = ScriptNotNull(m_CatchPlan);
    FielderMotion* fielder = plan->GetCatcher();
    PlayerActor* actor = PitchToCatchActorOf(fielder);
    if (actor == nullptr)
        return;
    fielder->StopWatchWindows();
    m_BallHolderPosition = fielder->get_FieldPosition();
    AttachBall(actor->get_CatchHand(), fielder->GetBodyTransform());
    const int32_t kind = plan->GetBallClass();
    if (kind >= 1 && kind <= 4)
        ReportFieldingEvent(1, fielder->get_Player(), 0);
    fielder->SetAnimInteger(PitchToCatchName(MotionCues::HoldBallParam), 0);
    MatchState* state = m_Controller != nullptr ? m_Controller->get_MatchState() : nullptr;
    const int32_t outs = state != nullptr ? state->get_Outs() : 0;
    if (!plan->GetEndsPlay() && outs <= 2 && m_MotionPlanner != nullptr)
        m_MotionPlanner->PlanCatchEnd(fielder);
    BaseRunningLogic* running = m_Controller != nullptr ? m_Controller->get_BaseRunning() : nullptr;
    if (running != nullptr)
        running->OnBallHeld(1, m_PlanCode);
    SetupBaseCoverage(outs >= 3 ? 22 : 9);
    AfterCatchAction();
}

void FielderGroup::AfterCatchAction()
{
    PlanThrowActions(GetFielder(m_BallHolderPosition));
    if (m_Controller != nullptr && m_Controller->IsOnlineKind() && !IsUserFielding())
        return;
    MatchState* state = m_Controller != nullptr ? m_Controller->get_MatchState() : nullptr;
    if (state != nullptr && state->get_Outs() >= 3)
        return;
    ThrowAfterCatch();
}

void FielderGroup::DecideWhenReady()
{
    ScriptNotNull(m_CatchPlan)->set_Done(true);
    if (m_ThrowFlight == nullptr || !m_ThrowFlight->IsActive())
        DecideNextAction(0, 0);
}

void FielderGroup::BallToGlove()
{
    CatchPlan* plan = ScriptNotNull(m_CatchPlan);
    FielderMotion* fielder = plan->GetCatcher();
    PlayerActor* actor = PitchToCatchActorOf(fielder);
    if (actor == nullptr)
        return;
    AttachBall(actor->get_CatchHand(), fielder->GetBodyTransform());
    fielder->SetAnimInteger(PitchToCatchName(MotionCues::HoldBallParam), 0);
    if (!plan->GetEndsPlay() && m_MotionPlanner != nullptr)
        m_MotionPlanner->PlanCatchEnd(fielder);
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::FielderGroup, CompleteCatch);
NUVEX_SCRIPT_METHOD(Game::FielderGroup, AfterCatchAction);
NUVEX_SCRIPT_METHOD(Game::FielderGroup, DecideWhenReady);
NUVEX_SCRIPT_METHOD(Game::FielderGroup, BallToGlove);
NUVEX_SCRIPT_METHOD(Game::FielderGroup, CompletePickup);
NUVEX_SCRIPT_METHOD(Game::FielderGroup, CoverageStep8);
NUVEX_SCRIPT_METHOD(Game::FielderGroup, CoverageStep10);
NUVEX_SCRIPT_METHOD(Game::FielderGroup, CoverageStep13);
NUVEX_SCRIPT_METHOD(Game::FielderGroup, EmptyStepA);
NUVEX_SCRIPT_METHOD(Game::FielderGroup, EmptyStepB);
NUVEX_SCRIPT_METHOD(Game::FielderGroup, OnBallInPlay);
NUVEX_SCRIPT_METHOD(Game::FielderGroup, RestartPlay);
