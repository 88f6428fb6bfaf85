// The field mover's fourteen runner states: what a batter-runner or base
// runner does on his own between the decisions of the base-running logic
// (take a lead, go back, scramble or dive back, run to the next base, round
// or stop at a base, hesitate, leave the field). Each state has an entry
// run at the change, an update run on every fixed step and an exit;
// FieldMover::ChangeState and FixedStep dispatch here.
//
//  1 reset on the start base    8 lead off
//  2 idle                       9 return from the lead
//  3 delayed start             10 reach a base
//  4 scramble back             11 hesitate
//  5 walk back                 12 stand at the start base
//  6 hold                      13 dive back
//  7 run to the next base      14 leave the field
//
// The base-running logic's registry takes the runner's calls under its own
// names: a recorded base is its base occupant (SetBaseOccupant), the
// runner's base its base target (SetBaseTarget), an order a command
// (SendRunnerToBaseAt), a noted direction the runner's reported base
// (ReportRunnerBase); the planner (RunnerJudge) evaluates an arrival
// (OnRunnerArrived) and hears the go flag (UpdateForcedAfterOut).
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerActor.h"
#include "Game/Match/Actors/PlayerAnimator.h"
#include "Game/Match/Actors/LookAtTarget.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Running/MoveBase.h"
#include "Game/Match/Running/RunnerAnimDriver.h"
#include "Game/Match/Running/RunnerJudge.h"
#include "Game/Match/Running/StraightMove.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "Game/Data/MoverConstants.h"
#include "Game/Data/TuningTables.h"
#include <cmath>

namespace Game
{
namespace
{
// The dive back: stop this far short of the base, after at most a second.
constexpr float kRunnerStatesDiveDistance = 2.0f;
constexpr float kRunnerStatesDiveDuration = 1.0f;

float RunnerStatesDistance(NuvexEngine::Vector3 a, NuvexEngine::Vector3 b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
}  // namespace

void FieldMover::SetRunLegByBase()
{
    if (m_Base >= 1 && m_Base <= 3)
        m_Kind = m_Base + 8;
}

void FieldMover::EnterState(int32_t state)
{
    BaseRunningLogic* running = get_BaseRunning();
    RunnerJudge* judge = running != nullptr ? running->get_Judge() : nullptr;
    RunnerAnimDriver* driver = m_AnimDriver;
    const int32_t position = m_Player != nullptr ? m_Player->get_Position() : 0;
    const int32_t start = get_StartBase();
    switch (state)
    {
        case 1:
            ResetOnBase();
            m_HoldMark = false;
            // What base running keeps on the runner beside: not out, not
            // held, standing on his base.
            m_Out = false;
            m_Held = false;
            set_FieldPoint(MatchRandom::GetBasePosition(start));
            break;
        case 3:
        {
            m_Timer->Start(false);
            RunDecider* decider = running != nullptr ? running->get_Decider() : nullptr;
            m_Stealing = decider == nullptr || decider->NotTwoOutFullCount();
            m_Timer->Start(true);
            break;
        }
        case 4:
            m_Advancing = false;
            m_OnBase = true;
            m_TargetBase = m_Base;
            if (running != nullptr)
                running->SetBaseTarget(position, m_Base, false);
            SetTarget(m_Base, false);
            SetRunLegByBase();
            StartStraight(false, GetActorPosition(), MatchRandom::GetBasePosition(start), MoverConstants::Get(27));
            driver->SetStance(4, 0);
            break;
        case 5:
            m_Forced = m_OnBase = m_Advancing = false;
            SetTarget(start, false);
            if (m_LineOffset < MoverConstants::Get(1))
            {
                // The lead was short: he stands back on his base at once.
                SetRunLegByBase();
                m_OnBase = true;
                driver->SetStance(2, 0);
                m_StateEntered = false;
                m_CurrentMove = nullptr;
                break;
            }
            StartRun(0, true, GetActorPosition(), MatchRandom::GetBasePosition(start));
            driver->ApplyMotion(2, true);
            break;
        case 7:
        {
            m_OnBase = false;
            if (judge != nullptr)
                judge->UpdateForcedAfterOut(position, false);
            if (running != nullptr)
            {
                running->SetBaseOccupant(start >= 4 ? 0 : start, position, m_Awarded, false);
                running->SetBaseTarget(position, m_TargetBase, false);
            }
            if (m_Kind == 8)
                m_Kind = 1;
            else if (m_Kind >= 9 && m_Kind <= 11)
                m_Kind = m_Advancing ? m_Kind - 7 : m_Kind - 4;
            NotifyArrival();
            if (PlayerAnimator* animator = m_Player != nullptr ? m_Player->get_PlayerAnimator() : nullptr)
                animator->SetBool(ScriptingStringNew(RunnerAnimDriver::kLeadBool), false);
            StartRun(m_Advancing ? 2 : 0, true, GetActorPosition(), MatchRandom::GetBasePosition(m_TargetBase));
            driver->m_Arrived = false;
            driver->PickArrivalMotion(true);
            driver->ApplyMotion(2, true);
            break;
        }
        case 8:
        {
            m_OnBase = false;
            driver->m_Arrived = false;
            if (m_Kind >= 9 && m_Kind <= 11)
                m_Kind -= 7;
            SetTarget(m_Base + 1, false);
            if (running != nullptr)
                running->SetBaseTarget(position, m_TargetBase, false);
            const NuvexEngine::Vector3 lead = judge != nullptr ? judge->GetLeadOffPoint(this) : GetActorPosition();
            const NuvexEngine::Vector3 base = MatchRandom::GetBasePosition(m_Base);
            if (m_Stealing && RunnerStatesDistance(base, GetActorPosition()) >= RunnerStatesDistance(lead, base))
            {
                // Already at or beyond his lead: he takes his stance there.
                driver->SetStance(6, 0);
                break;
            }
            StartRun(0, true, GetActorPosition(), lead);
            driver->ApplyMotion(2, true);
            break;
        }
        case 9:
            m_Advancing = false;
            m_AssignedBase = m_Base;
            SetTarget(m_Base, false);
            if (running != nullptr)
                running->SetBaseTarget(position, m_TargetBase, false);
            StartRun(0, true, GetActorPosition(), MatchRandom::GetBasePosition(m_TargetBase));
            driver->SetMotion(driver->ArrivalMotion(), 0, false);
            driver->ApplyMotion(2, true);
            break;
        case 10:
            EnterReachBase(running, judge, position);
            break;
        case 11:
            if (m_Straight != nullptr)
                m_Straight->Stop();
            driver->m_TriggerDistance = 0.0f;
            m_OnBase = false;
            if (m_Base >= 1 && m_Base <= 3)
                m_Kind = m_Advancing ? m_Base + 1 : m_Base + 4;
            driver->SetStance(1, 0);
            m_Timer->Start(true);
            break;
        case 12:
            m_Base = m_TargetBase = start;
            driver->SetStance(5, 0);
            break;
        case 13:
            m_Advancing = false;
            m_OnBase = true;
            if (running != nullptr)
                running->SetBaseTarget(position, m_Base, false);
            SetTarget(m_Base, false);
            SetRunLegByBase();
            driver->m_TriggerDistance = kRunnerStatesDiveDistance;
            StartStraight(true, GetActorPosition(), MatchRandom::GetBasePosition(start), kRunnerStatesDiveDuration);
            driver->ApplyMotion(2, true);
            break;
        case 14:
            EnterLeaveField(running);
            break;
        default:
            break;
    }
}

void FieldMover::EnterReachBase(BaseRunningLogic* running, RunnerJudge* judge, int32_t position)
{
    RunnerAnimDriver* driver = m_AnimDriver;
    MatchController* controller = get_MatchController();
    if (FielderGroup* fielders = controller != nullptr ? controller->get_Fielders() : nullptr)
        fielders->OnRunnerArrival(m_Base + (m_Advancing ? 1 : 0), m_Flag, m_Scored);
    if (!CanSettle())
        return;
    driver->StandMotion();
    driver->m_Arrived = false;
    driver->m_TriggerDistance = 0.0f;
    m_OnBase = true;
    m_Stealing = false;
    m_MayRun = true;
    m_Base = m_TargetBase;
    if (running != nullptr)
        running->SetBaseOccupant(m_Base >= 4 ? 0 : m_Base, position, m_Awarded, true);
    if (judge != nullptr)
        judge->OnRunnerArrived(this);
    // The evaluation may already have sent him on or back.
    if (m_State != 10)
        return;
    if (m_TargetBase < m_AssignedBase)
    {
        if (!ShouldHold())
        {
            driver->SetMotion(0, 0, false);
            SetTarget(m_AssignedBase, false);
            m_Kind = MatchRandom::NextLeg(m_Kind, false);
            if (!m_Awarded)
                m_Forced = false;
            if (running != nullptr)
                running->ReportRunnerBase(position, true, m_TargetBase, 0);
            ChangeState(7, false);
            return;
        }
        m_TargetBase = m_AssignedBase = m_Base;
        if (m_CurrentMove != nullptr)
            m_CurrentMove->set_IsPath(false);
        driver->SetMotionParam(101, false);
        driver->m_TriggerDistance = 0.0f;
        driver->m_Arrived = false;
        driver->ApplyMotion(3, true);
    }
    m_TargetBase = m_AssignedBase = m_Base;
    m_Kind = m_Base + 8;
    if (m_CurrentMove != nullptr)
        m_CurrentMove->set_IsPath(false);
    if (m_Base <= 3 && running != nullptr)
        running->PushRunners(position, m_Base);
}

void FieldMover::EnterLeaveField(BaseRunningLogic* running)
{
    const bool side = m_Player != nullptr && m_Player->get_Side() != 0;
    NuvexEngine::Vector3 target = MatchRandom::GetDugoutPoint(side);
    bool alone = true;
    for (int32_t position = 10; running != nullptr && position <= 13; ++position)
    {
        FieldMover* other = running->GetRunner(position);
        if (other != nullptr && other != this)
            alone = false;
    }
    MatchController* controller = get_MatchController();
    MatchState* state = controller != nullptr ? controller->get_State() : nullptr;
    const int32_t outs = state != nullptr ? state->get_Outs() : 0;
    if (outs <= 2)
    {
        // While play goes on he keeps off the base paths the others run.
        const int32_t next = m_TargetBase;
        const bool farSide = (next == 1 && target.x < 0.0f) || (next == 3 && target.x > 0.0f) || next == 2;
        if (!alone && farSide)
        {
            if (next == 1)
                target = NuvexEngine::Vector3(MatchRandom::GetBasePosition(1).x, target.y, 0.0f);
            else if (next == 3)
                target = NuvexEngine::Vector3(MatchRandom::GetBasePosition(3).x, target.y, 0.0f);
        }
    }
    const NuvexEngine::Vector3 from = GetActorPosition();
    // Walking at half his running speed.
    const float speed = RunSpeed();
    const float duration = speed > 0.0f ? 2.0f * RunnerStatesDistance(from, target) / speed : 0.0f;
    StartStraight(true, from, target, duration);
    m_AnimDriver->ApplyMotion(2, true);
    m_AnimDriver->SetBlend(MoverConstants::Get(44), MoverConstants::Get(45));
    m_Timer->Start(true);
}

void FieldMover::UpdateState()
{
    RunnerAnimDriver* driver = m_AnimDriver;
    if (driver == nullptr || m_Timer == nullptr)
        return;
    const int32_t start = get_StartBase();
    MoveBase* move = m_CurrentMove;
    switch (m_State)
    {
        case 3:
        {
            if (!m_Timer->get_Running() || m_Timer->get_Elapsed() <= m_StealStartTime)
                break;
            m_Timer->Start(false);
            if (BaseRunningLogic* running = get_BaseRunning())
                running->SendRunnerToBaseAt(get_RunnerIndex(), start + 1, 0);
            driver->SetMotion(start + 1 > 3 ? 202 : 102, 0, false);
            break;
        }
        case 4:
            if (move == nullptr)
                break;
            if (move->get_Done())
            {
                ChangeState(10, false);
                break;
            }
            StepMove();
            if (!driver->m_Arrived && IsWithin(driver->m_TriggerDistance, m_TargetBase))
            {
                driver->m_Arrived = true;
                driver->ApplyMotion(3, true);
            }
            break;
        case 5:
            if (move == nullptr)
                break;
            if (move->get_Done())
            {
                ChangeState(10, false);
                break;
            }
            StepMove();
            if (move == m_Straight && !driver->m_Arrived && m_Straight->m_Duration - m_Timer->get_Elapsed() <= MoverConstants::Get(36))
            {
                driver->m_Arrived = true;
                driver->SetStance(2, 1);
            }
            break;
        case 7:
            if (move == nullptr)
                break;
            if (move->get_Done())
            {
                ChangeState(10, false);
                break;
            }
            StepMove();
            if (m_StateEntered && m_Timer->get_Elapsed() > RunningTuning::Get(5))
            {
                // Past the tag-up delay he may still decide to go on.
                m_StateEntered = false;
                BaseRunningLogic* running = get_BaseRunning();
                RunnerJudge* judge = running != nullptr ? running->get_Judge() : nullptr;
                if (m_Advancing && CanTagUp() && judge != nullptr && judge->CanAdvance(0, this, false, false))
                {
                    m_AssignedBase = m_TargetBase + 1;
                    driver->SetMotion(0, 0, false);
                    driver->m_TriggerDistance = MoverConstants::Get(15);
                }
            }
            if (!driver->m_Arrived && m_TargetBase >= m_AssignedBase && IsWithin(driver->m_TriggerDistance, m_TargetBase))
            {
                driver->m_Arrived = true;
                driver->ApplyMotion(3, true);
            }
            break;
        case 8:
            if (move == nullptr)
                break;
            if (move->get_Done())
            {
                if (!driver->m_Arrived)
                {
                    driver->m_Arrived = true;
                    PlayerActor* actor = m_Player != nullptr ? m_Player->get_Actor() : nullptr;
                    if (LookAtTarget* point = actor != nullptr ? actor->get_WatchComponentA() : nullptr)
                        point->set_enabled(true);
                    driver->SetStance(6, 0);
                }
                break;
            }
            StepMove();
            break;
        case 9:
            if (move == nullptr)
                break;
            if (move->get_Done())
            {
                driver->m_Arrived = true;
                driver->ApplyMotion(3, true);
                ChangeState(10, false);
                break;
            }
            StepMove();
            if (driver->m_TriggerDistance > 0.0f && IsWithin(driver->m_TriggerDistance, m_TargetBase))
            {
                driver->m_Arrived = true;
                driver->ApplyMotion(3, true);
            }
            break;
        case 11:
            if (m_Timer->get_Elapsed() > MoverConstants::Get(35))
                ChangeState(7, false);
            break;
        case 13:
            if (move == nullptr || move->get_Done())
                break;
            StepMove();
            if (!driver->m_Arrived && IsWithin(driver->m_TriggerDistance, m_TargetBase))
            {
                // He stops where he is and dives.
                move->m_Done = true;
                driver->m_Arrived = true;
                driver->SetStance(3, m_Base == 3 ? 10 : 0);
            }
            break;
        case 14:
            if (move != nullptr && !move->get_Done())
                StepMove();
            break;
        default:
            break;
    }
}

void FieldMover::ExitState(int32_t state)
{
    if ((state == 7 || state == 11 || state == 14) && m_Timer != nullptr)
        m_Timer->Start(false);
}
}  // namespace Game
