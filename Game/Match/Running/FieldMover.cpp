// The field mover: the batter-runner's and each base runner's bookkeeping
// of bases, its timer, its two timed moves over the field (the straight
// move and the run-path move fed by the runner's own RunPathSet) and its
// animation driver. The base-running logic decides and drives it
// (ChangeState, SetTarget, SetFlag, one FixedStep per fixed step); the
// states' own work is in RunnerStates.cpp.
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerActor.h"
#include "Game/Match/Actors/PlayerAnimator.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Running/PathMove.h"
#include "Game/Match/Running/RunPathSet.h"
#include "Game/Match/Running/RunnerAnimDriver.h"
#include "Game/Match/Running/RunnerJudge.h"
#include "Game/Match/Running/StraightMove.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
#include "Game/Data/MoverConstants.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Time.h"
#include "ScriptApi/Core/Transform.h"
#include <cmath>

namespace Game
{
namespace
{
// The camera views in which a runner's lead is not followed.
constexpr int32_t kFieldMoverNoLeadViewA = 57;
constexpr int32_t kFieldMoverNoLeadViewB = 58;
// The controller's timing indexes of the lead times (home, first) and the
// argument of the lead to first.
constexpr int32_t kFieldMoverLeadTimeHome = 70;
constexpr int32_t kFieldMoverLeadTimeFirst = 69;
constexpr int32_t kFieldMoverLeadTimeFirstArgument = 21;
// The fixed animator state PlayFixedState plays.
constexpr const char* kFieldMoverFixedState = "RunnerIdle";

float FieldMoverDistance(NuvexEngine::Vector3 a, NuvexEngine::Vector3 b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The mover's controller: the one bound by Init, else its player's.
MatchController* FieldMoverController(FieldMover* mover)
{
    if (mover->m_Controller != nullptr)
        return mover->m_Controller;
    return mover->m_Player != nullptr ? mover->m_Player->get_Controller() : nullptr;
}

MatchState* FieldMoverState(MatchController* controller)
{
    return controller != nullptr ? controller->get_State() : nullptr;
}

PositionSink* FieldMoverSink(FieldMover* mover)
{
    return static_cast<PositionSink*>(ScriptingDelegateCreate(ScriptingClassOf<PositionSink>(), mover,
                                                              ScriptingFindMethodByName(ScriptingClassOf<FieldMover>(), "PlaceFromMove")));
}
}  // namespace

int32_t FieldMover::get_RunnerIndex()
{
    return m_Player != nullptr ? m_Player->get_Position() - 10 : -1;
}

int32_t FieldMover::get_StartBase()
{
    return m_Player != nullptr ? m_Player->get_Position() - 10 : 0;
}

NuvexEngine::Vector3 FieldMover::GetActorPosition()
{
    PlayerActor* actor = m_Player != nullptr ? m_Player->get_Actor() : nullptr;
    return actor != nullptr ? actor->GetWorldPosition() : m_FieldPoint;
}

MatchController* FieldMover::get_MatchController()
{
    return FieldMoverController(this);
}

float FieldMover::RunSpeed()
{
    return RunnerJudge::GetRunSpeed(this);
}

void FieldMover::Init(MatchPlayer* player)
{
    m_Controller = MatchContext::get_Controller();
    if (m_Controller == nullptr && player != nullptr)
        m_Controller = player->get_Controller();
    m_Player = player;
    if (m_Timer == nullptr)
        m_Timer = ScriptNew<PlayTimer>();
    if (player == nullptr || player->get_Actor() == nullptr)
        return;
    EnsureMoves();
    if (m_AnimDriver == nullptr)
        m_AnimDriver = MatchNew<RunnerAnimDriver>(m_Controller, this);
    PlayerAbilities* abilities = player->get_Abilities();
    const float ratioA = abilities != nullptr ? abilities->GetDerived(12) : 0.0f;
    m_Paths->Build(ratioA, MoverConstants::Get(MoverConstants::kRatioBIndex), RunSpeed());
}

void FieldMover::EnsureMoves()
{
    if (m_Timer == nullptr)
        m_Timer = ScriptNew<PlayTimer>();
    PlayerActor* actor = m_Player != nullptr ? m_Player->get_Actor() : nullptr;
    NuvexEngine::GameObject* target = actor != nullptr ? actor->get_GameObject() : nullptr;
    if (m_Straight == nullptr)
        m_Straight = MatchNew<StraightMove>(target, FieldMoverSink(this));
    if (m_Path == nullptr)
        m_Path = MatchNew<PathMove>(target, m_Player, FieldMoverSink(this));
    if (m_Paths == nullptr)
        m_Paths = ScriptNew<RunPathSet>();
}

void FieldMover::SetState(int32_t state, bool force)
{
    ChangeState(state, force);
}

void FieldMover::ChangeState(int32_t state, bool force)
{
    const int32_t position = m_Player != nullptr ? m_Player->get_Position() : 0;
    if (position < 10 || position > 13)
        return;
    if ((state == m_State && !force) || m_AnimDriver == nullptr)
        return;
    EnsureMoves();
    ExitState(m_State);
    m_State = state;
    m_StateEntered = true;
    EnterState(state);
}

void FieldMover::FixedStep()
{
    Step(NuvexEngine::Time::get_deltaTime());
}

void FieldMover::Step(float seconds)
{
    UpdateState();
    if (m_Timer != nullptr && m_Timer->get_Running())
        m_Timer->set_Elapsed(m_Timer->get_Elapsed() + seconds);
}

void FieldMover::StepMove()
{
    if (m_CurrentMove != nullptr)
        m_CurrentMove->Step(m_Timer != nullptr ? m_Timer->get_Elapsed() : 0.0f);
}

bool FieldMover::IsWithin(float distance, int32_t base)
{
    // Squared, on every fixed step of a run: no square root.
    if (distance < 0.0f)
        return false;
    const NuvexEngine::Vector3 a = GetActorPosition();
    const NuvexEngine::Vector3 b = MatchRandom::GetBasePosition(base);
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz <= distance * distance;
}

void FieldMover::StartRun(int32_t mode, bool face, NuvexEngine::Vector3 from, NuvexEngine::Vector3 to)
{
    EnsureMoves();
    int32_t kind = 0;
    bool straight = true;
    if (mode == 1)
    {
        kind = 2;
        straight = false;
    }
    else if (mode != 0)
        straight = ChoosePath(kind);
    // Every row rebuilt for the runner's speed as it is now.
    m_Paths->SetSpeed(RunSpeed());
    const float speed = m_Paths->get_Speed();
    if (!straight)
    {
        m_Path->set_Rows(m_Paths->GetRows(kind, get_StartBase()));
        RunPathRow* row = m_Paths->FindRow(kind, get_StartBase(), m_Base);
        if (row != nullptr)
        {
            m_Path->SetRow(row, true);
            m_Straight->set_IsPath(false);
            m_Path->set_IsPath(true);
            m_CurrentMove = m_Path;
        }
        // Without a row a move under way goes on unchanged; without one the
        // runner runs straight.
        straight = row == nullptr && m_CurrentMove == nullptr;
    }
    if (straight)
    {
        m_Straight->Start(true, face, from, to, FieldMoverDistance(from, to) / speed);
        m_Straight->set_IsPath(false);
        m_Path->set_IsPath(false);
        m_CurrentMove = m_Straight;
    }
    m_Timer->Start(true);
}

bool FieldMover::ChoosePath(int32_t& kind)
{
    kind = 3;
    if (get_StartBase() == 3)
    {
        kind = 0;
        return true;
    }
    BaseRunningLogic* running = get_BaseRunning();
    const int32_t code = running != nullptr ? running->get_PlayCode() : 0;
    switch (code)
    {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 7:
        case 8:
        case 13:
            kind = 0;
            return true;
        case 9:
            kind = 1;
            return true;
        case 12:
            kind = 2;
            return false;
        case 6:
        case 10:
        case 11:
            break;
        default:
            return false;
    }
    kind = 2;
    if (CurrentMoveIsPath())
        return false;
    RunnerJudge* judge = running != nullptr ? running->get_Judge() : nullptr;
    if (judge == nullptr)
        return false;
    const int32_t next = m_TargetBase;
    const float ball = judge->ThrowTimeToNextBase(next == 4 ? next : next + 1);
    const NuvexEngine::Vector3 nextPoint = MatchRandom::GetBasePosition(next);
    const float t1 = judge->GetRunTime(this, false, GetActorPosition(), nextPoint);
    const float t2 = judge->GetRunTime(this, false, nextPoint, MatchRandom::GetBasePosition(next + 1));
    if (ball < t1 + t2 * 0.5f)
    {
        kind = 0;
        return true;
    }
    return false;
}

void FieldMover::StartStraight(bool face, NuvexEngine::Vector3 from, NuvexEngine::Vector3 to, float duration)
{
    EnsureMoves();
    m_Straight->Start(false, face, from, to, duration);
    m_CurrentMove = m_Straight;
    m_Timer->Start(true);
}

void FieldMover::SetTargetBase(int32_t base, bool force)
{
    if (!force)
    {
        if (m_Base < m_TargetBase)
        {
            if (m_Advancing)
            {
                m_AssignedBase = base;
                return;
            }
        }
        else if (base < get_StartBase())
            base = get_StartBase();
    }
    m_TargetBase = base;
    m_AssignedBase = base;
}

void FieldMover::ResetOnBase()
{
    m_Base = m_TargetBase = m_AssignedBase = get_StartBase();
    if (m_AnimDriver != nullptr)
        m_AnimDriver->Reset();
    const int32_t position = m_Player != nullptr ? m_Player->get_Position() : 0;
    if (position >= 11 && position <= 13)
        m_Kind = position - 2;
    m_Advancing = true;
    m_Stealing = false;
    m_Flag = false;
    m_OnBase = true;
    m_Committed = false;
    m_Scored = false;
    m_Awarded = false;
    m_MayRun = true;
    m_StateEntered = true;
    m_StealStartTime = 0.0f;
    StopMoves();
}

void FieldMover::SetFlag(bool value)
{
    m_Flag = value;
    if (PlayerAnimator* animator = m_Player != nullptr ? m_Player->get_PlayerAnimator() : nullptr)
        animator->SetBool(ScriptingStringNew(RunnerAnimDriver::kGoBool), value);
    BaseRunningLogic* running = get_BaseRunning();
    RunnerJudge* judge = running != nullptr ? running->get_Judge() : nullptr;
    const int32_t position = m_Player != nullptr ? m_Player->get_Position() : 0;
    MatchState* state = FieldMoverState(FieldMoverController(this));
    if (m_Flag)
    {
        const bool twoOuts = state != nullptr && state->get_Outs() == 2;
        if (twoOuts && m_Forced && judge != nullptr)
            judge->ClearScoresOnForceOut(position, true);
        m_Awarded = false;
        bool start = true;
        if (m_Forced && running != nullptr)
        {
            const int32_t forced = running->CountForcedRunners();
            if (forced == 2)
            {
                start = false;
                running->ClearOrders(-1);
            }
            else if (forced < 2)
            {
                if (running->GetRunner(position - 1) != nullptr)
                    start = false;
                else if (twoOuts)
                    start = !running->get_Decider()->MoreThanOneForcedOut();
            }
        }
        if (start && running != nullptr)
            running->StartForcedRunners();
        const int32_t situation = state != nullptr ? state->get_SituationCode() : 0;
        const bool quiet = situation == 5 || situation == 7 || (situation == 6 && state->m_PitchFlagC);
        if (position == 10 && !quiet && m_Base == 0 && (DistanceToBase(1) >= MoverConstants::Get(22) || m_OnBase))
        {
            m_StateEntered = false;
            if (m_Straight != nullptr)
                m_Straight->Stop();
            if (m_AnimDriver != nullptr)
            {
                m_AnimDriver->SetMotionParam(4, false);
                m_AnimDriver->m_TriggerDistance = 0.0f;
                m_AnimDriver->m_Arrived = false;
                m_AnimDriver->ApplyMotion(3, true);
            }
        }
    }
    if (judge != nullptr)
        judge->UpdateForcedAfterOut(position, m_Flag);
}

void FieldMover::PlaceOnBaseLine(float distance)
{
    m_LineOffset = distance;
    const int32_t start = get_StartBase();
    const NuvexEngine::Vector3 p0 = MatchRandom::GetBasePosition(start);
    const NuvexEngine::Vector3 p1 = MatchRandom::GetBasePosition(start + 1);
    const float length = FieldMoverDistance(p0, p1);
    const float t = length > 0.0f ? distance / length : 0.0f;
    const NuvexEngine::Vector3 position(p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t, p0.z + (p1.z - p0.z) * t);
    m_FieldPoint = position;
    if (PlayerActor* actor = m_Player != nullptr ? m_Player->get_Actor() : nullptr)
    {
        actor->SetWorldPosition(position, true);
        // The body itself stands on the line as computed, unsnapped.
        NuvexEngine::GameObject* body = actor->get_GameObject();
        if (NuvexEngine::Object::op_Implicit(body))
            ScriptNotNull(body->get_transform())->set_position(position);
    }
    if (m_Paths != nullptr)
        m_Paths->MoveRowStart(start, start, position);
    if (PlayerAnimator* animator = m_Player != nullptr ? m_Player->get_PlayerAnimator() : nullptr)
        animator->SetBool(ScriptingStringNew(RunnerAnimDriver::kLeadBool), true);
}

float FieldMover::DistanceToBase(int32_t base)
{
    if (m_Player == nullptr || m_Player->get_Actor() == nullptr)
        return 0.0f;
    return FieldMoverDistance(m_Player->get_Actor()->GetWorldPosition(), MatchRandom::GetBasePosition(base));
}

float FieldMover::RemainingMoveTime()
{
    if (m_Timer == nullptr)
        return -1.0f;
    return m_CurrentMove != nullptr ? m_CurrentMove->GetRemaining(m_Timer->get_Elapsed()) : 0.0f;
}

bool FieldMover::CurrentMoveIsPath()
{
    return m_CurrentMove != nullptr && m_CurrentMove->get_IsPath();
}

void FieldMover::StopMoves()
{
    if (m_Straight != nullptr)
        m_Straight->Stop();
    if (m_Path != nullptr)
        m_Path->Stop();
}

void FieldMover::SetTimerElapsed(float t)
{
    if (m_Timer != nullptr)
        m_Timer->set_Elapsed(t);
}

float FieldMover::TimeForDistance(float d)
{
    return m_Paths != nullptr ? d / m_Paths->get_Speed() : 0.0f;
}

BaseRunningLogic* FieldMover::get_BaseRunning()
{
    MatchController* controller = FieldMoverController(this);
    return controller != nullptr ? controller->get_BaseRunning() : nullptr;
}

bool FieldMover::BattingTeamTest()
{
    MatchController* controller = FieldMoverController(this);
    MatchTeam* team = controller != nullptr ? controller->GetBattingTeam() : nullptr;
    return team != nullptr && (team->IsAutoInRelay() || team->IsUserControlled());
}

bool FieldMover::CanTagUp()
{
    if (!BattingTeamTest())
        return false;
    BaseRunningLogic* running = get_BaseRunning();
    return running == nullptr || !running->get_RunnersFrozen();
}

bool FieldMover::ShouldHold()
{
    BaseRunningLogic* running = get_BaseRunning();
    if (running == nullptr)
        return false;
    RunnerJudge* judge = running->get_Judge();
    if (running->IsHoldTest() && judge != nullptr && !judge->CanAdvance(1, this, false, false))
        return true;
    const int32_t goal = m_AssignedBase;
    FieldMover* occupant = goal >= 1 && goal <= 3 ? running->GetRunner(running->GetBaseOccupant(goal)) : nullptr;
    return occupant != nullptr && occupant != this && !occupant->get_Advancing();
}

bool FieldMover::CanSettle()
{
    MatchState* state = FieldMoverState(FieldMoverController(this));
    const int32_t situation = state != nullptr ? state->get_SituationCode() : 0;
    if (situation == 3 || situation == 11)
        return false;
    if (situation == 4 && m_Forced)
    {
        if (m_AnimDriver != nullptr)
            m_AnimDriver->SetStance(5, 0);
        return false;
    }
    MatchController* controller = FieldMoverController(this);
    FielderGroup* fielders = controller != nullptr ? controller->get_Fielders() : nullptr;
    CatchPlan* plan = fielders != nullptr ? fielders->get_CatchPlan() : nullptr;
    if (plan != nullptr && plan->IsCaught())
        return false;
    return !m_Flag;
}

void FieldMover::NotifyArrival()
{
    BaseRunningLogic* running = get_BaseRunning();
    MatchState* state = FieldMoverState(FieldMoverController(this));
    const bool wasSettled = m_Stealing;
    bool newClaim = false;
    if (m_Advancing && running != nullptr && running->IsClaimOpen() && m_TargetBase == get_StartBase() + 1)
    {
        const bool claimed = state != nullptr && state->GetBaseClaimed(m_TargetBase);
        if (state != nullptr)
            state->SetBaseClaimed(m_TargetBase, true);
        m_Forced = false;
        m_Stealing = true;
        newClaim = !claimed;
    }
    if (wasSettled && !newClaim)
        return;
    if (running != nullptr)
        running->ReportRunnerBase(m_Player != nullptr ? m_Player->get_Position() : 0, m_Advancing, m_TargetBase, 0);
}

void FieldMover::LeadOffSignal()
{
    MatchController* controller = FieldMoverController(this);
    MatchCameraDirector* director = controller != nullptr ? controller->get_CameraDirector() : nullptr;
    if (director != nullptr && (director->get_ViewId() == kFieldMoverNoLeadViewA || director->get_ViewId() == kFieldMoverNoLeadViewB))
        return;
    float time = MoverConstants::Get(16);
    if (m_TargetBase == 4)
        time = s_LeadTime != nullptr ? s_LeadTime(controller, kFieldMoverLeadTimeHome, m_Player != nullptr ? m_Player->get_Position() : 0) : 0.0f;
    else if (m_TargetBase == 1)
    {
        if (m_AnimDriver != nullptr)
            m_AnimDriver->SetMotion(MatchRandom::Chance(50.0f) ? 2 : 3, 0, false);
        time = s_LeadTime != nullptr ? s_LeadTime(controller, kFieldMoverLeadTimeFirst, kFieldMoverLeadTimeFirstArgument) : 0.0f;
    }
    if (s_FollowBase != nullptr)
        s_FollowBase(controller, m_TargetBase, time);
}

void FieldMover::PlayFixedState()
{
    if (PlayerAnimator* animator = m_Player != nullptr ? m_Player->get_PlayerAnimator() : nullptr)
        animator->CrossFade(ScriptingStringNew(kFieldMoverFixedState), 0, 0.0f, 0.0f);
}

void FieldMover::SetClock(float seconds)
{
    if (m_Timer == nullptr)
        m_Timer = ScriptNew<PlayTimer>();
    m_Timer->Start(true);
    m_Timer->set_Elapsed(seconds);
}

float FieldMover::get_Clock()
{
    return m_Timer != nullptr ? m_Timer->get_Elapsed() : 0.0f;
}

bool FieldMover::IsMoving()
{
    return m_CurrentMove != nullptr && !m_CurrentMove->get_Done() && m_Timer != nullptr && m_Timer->get_Running();
}

float FieldMover::GetRemainingTime()
{
    return IsMoving() ? std::fmax(0.0f, RemainingMoveTime()) : 0.0f;
}

void FieldMover::PlaceFromMove(NuvexEngine::Vector3 point, bool groundCast)
{
    m_FieldPoint = point;
    if (m_Player != nullptr && m_Player->get_Actor() != nullptr)
        m_Player->get_Actor()->SetWorldPosition(point, groundCast);
}

void FieldMover::set_FieldPoint(NuvexEngine::Vector3 point)
{
    m_FieldPoint = point;
    if (m_Player != nullptr && m_Player->get_Actor() != nullptr)
        m_Player->get_Actor()->SetWorldPosition(point, false);
}

void FieldMover::MoveTo(NuvexEngine::Vector3 point, float duration)
{
    const NuvexEngine::Vector3 from = GetActorPosition();
    if (duration <= 0.0f)
    {
        const float speed = RunSpeed();
        duration = speed > 0.0f ? FieldMoverDistance(from, point) / speed : 0.0f;
    }
    StartStraight(false, from, point, duration);
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::FieldMover, PlaceFromMove);
