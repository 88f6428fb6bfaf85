// The runner's mover as base running drives it: its states' entry steps
// and straight timed moves over the field. The mover never decides; the
// base-running rules set its target, kind and state and it runs.
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Running/RunnerAnimDriver.h"
#include "Game/Match/Running/RunnerJudge.h"
#include "Game/Match/Running/StraightMove.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "Game/Data/MoverConstants.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Time.h"
#include <cmath>

namespace Game
{
namespace
{
BaseRunningLogic* FieldMoverRunning(FieldMover* mover)
{
    MatchPlayer* player = mover->get_Player();
    MatchController* controller = player != nullptr ? player->get_Controller() : nullptr;
    return controller != nullptr ? controller->get_BaseRunning() : nullptr;
}

int32_t FieldMoverPosition(FieldMover* mover)
{
    MatchPlayer* player = mover->get_Player();
    return player != nullptr ? player->get_Position() : 0;
}

float FieldMoverDistance(NuvexEngine::Vector3 a, NuvexEngine::Vector3 b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
}  // namespace

int32_t FieldMover::get_RunnerIndex()
{
    return m_Player != nullptr ? m_Player->get_Position() - 10 : -1;
}

void FieldMover::SetState(int32_t state, bool force)
{
    if (m_AnimDriver == nullptr)
        return;
    if (state == m_State && !force)
        return;
    ExitState(m_State);
    m_State = state;
    EnterState(state);
}

void FieldMover::SetTargetBase(int32_t base, bool force)
{
    if (!force)
    {
        if (m_Base < m_TargetBase && m_Advancing)
        {
            m_AssignedBase = base;
            return;
        }
        const int32_t index = get_RunnerIndex();
        if (base < index)
            base = index;
    }
    m_TargetBase = base;
    m_AssignedBase = base;
}

void FieldMover::SetLeadOff(float distance)
{
    m_LeadDistance = distance;
    const int32_t index = get_RunnerIndex();
    const NuvexEngine::Vector3 from = MatchRandom::GetBasePosition(index);
    const NuvexEngine::Vector3 to = MatchRandom::GetBasePosition(index + 1);
    const float length = FieldMoverDistance(from, to);
    const float t = length > 0.0f ? distance / length : 0.0f;
    set_FieldPoint(NuvexEngine::Vector3(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t));
}

void FieldMover::SetClock(float seconds)
{
    m_Clock = seconds;
    m_ClockRunning = true;
}

void FieldMover::Tick()
{
    Step(NuvexEngine::Time::get_deltaTime());
}

void FieldMover::Step(float seconds)
{
    if (m_ClockRunning)
        m_Clock += seconds;
    if (!m_Moving || m_Straight == nullptr)
        return;
    PlayTimer* timer = m_Straight->get_Timer();
    const float t = timer->get_Elapsed() + seconds;
    timer->set_Elapsed(t);
    m_Straight->Step(t);
    // The rules count a runner arrived the moment its time is up: a step
    // that lands exactly on the duration (the move's own rule waits for the
    // next) ends the move too.
    if (!m_Straight->get_Done() && t >= m_Straight->m_Duration)
        m_Straight->Stop();
    if (m_Straight->get_Done())
    {
        m_Moving = false;
        OnMoveFinished();
    }
}

float FieldMover::GetRemainingTime()
{
    return m_Moving && m_Straight != nullptr ? std::fmax(0.0f, m_Straight->GetRemaining()) : 0.0f;
}

void FieldMover::ResetMoves()
{
    m_Moving = false;
    if (m_Straight != nullptr)
        m_Straight->Stop();
    m_WaitAtEnd = false;
}

void FieldMover::PlaceFromMove(NuvexEngine::Vector3 point, bool /*groundCast*/)
{
    set_FieldPoint(point);
}

void FieldMover::set_FieldPoint(NuvexEngine::Vector3 point)
{
    m_FieldPoint = point;
    if (m_Player != nullptr && m_Player->get_Actor() != nullptr)
        m_Player->get_Actor()->SetWorldPosition(point, false);
}

void FieldMover::MoveTo(NuvexEngine::Vector3 point, float duration)
{
    if (duration <= 0.0f)
    {
        const float speed = RunnerJudge::GetRunSpeed(this);
        duration = speed > 0.0f ? FieldMoverDistance(m_FieldPoint, point) / speed : 0.0f;
    }
    if (m_Straight == nullptr)
    {
        PositionSink* sink = static_cast<PositionSink*>(ScriptingDelegateCreate(
            ScriptingClassOf<PositionSink>(), this, ScriptingFindMethodByName(ScriptingClassOf<FieldMover>(), "PlaceFromMove")));
        m_Straight = MatchNew<StraightMove>(static_cast<NuvexEngine::GameObject*>(nullptr), sink);
    }
    m_Straight->Start(true, false, m_FieldPoint, point, duration);
    m_Moving = true;
    m_WaitAtEnd = false;
}

void FieldMover::ExitState(int32_t /*state*/)
{
    // Leaving a run, a turn or the end of play stops the move under way;
    // the next state starts its own.
}

void FieldMover::EnterState(int32_t state)
{
    BaseRunningLogic* running = FieldMoverRunning(this);
    RunnerJudge* judge = running != nullptr ? running->get_Judge() : nullptr;
    const int32_t position = FieldMoverPosition(this);
    const int32_t index = get_RunnerIndex();
    switch (state)
    {
        case 1:
            m_Base = m_TargetBase = m_AssignedBase = index;
            m_OnBase = m_Advancing = m_MayRun = true;
            m_Held = m_Committed = m_Stealing = m_HoldMark = m_Scored = m_Forced = m_Out = false;
            m_StealStartTime = 0.0f;
            m_Kind = index >= 1 && index <= 3 ? index + 8 : (index == 0 ? 8 : m_Kind);
            m_ClockRunning = false;
            m_Clock = 0.0f;
            ResetMoves();
            set_FieldPoint(MatchRandom::GetBasePosition(index));
            break;
        case 3:
        {
            m_Clock = 0.0f;
            m_ClockRunning = true;
            MatchState* matchState = m_Player != nullptr && m_Player->get_Controller() != nullptr ? m_Player->get_Controller()->get_State() : nullptr;
            const bool twoOutFullCount = matchState != nullptr && matchState->m_Outs == 2 && matchState->m_Balls == 3 && matchState->m_Strikes == 2;
            m_Stealing = !twoOutFullCount;
            m_Advancing = true;
            m_TargetBase = m_AssignedBase = index + 1;
            m_Kind = index + 1;
            MoveTo(MatchRandom::GetBasePosition(index + 1), 0.0f);
            break;
        }
        case 4:
            m_TargetBase = m_Base;
            m_OnBase = true;
            m_Advancing = false;
            m_Kind = m_Base + 8;
            MoveTo(MatchRandom::GetBasePosition(index), MoverConstants::Get(27));
            m_WaitAtEnd = true;
            break;
        case 5:
            m_Forced = m_OnBase = m_Advancing = false;
            m_TargetBase = index;
            if (m_LeadDistance < MoverConstants::Get(1))
            {
                ResetMoves();
                set_FieldPoint(MatchRandom::GetBasePosition(index));
                m_OnBase = true;
            }
            else
            {
                MoveTo(MatchRandom::GetBasePosition(index), 0.0f);
                m_WaitAtEnd = true;
            }
            break;
        case 7:
            m_OnBase = false;
            if (judge != nullptr)
                judge->UpdateForcedAfterOut(position, false);
            if (running != nullptr)
            {
                if (!m_Held)
                    running->SetBaseOccupant(0, position, false, false);
                running->SetBaseTarget(position, m_TargetBase, false);
            }
            if (m_Kind >= 9 && m_Kind <= 12)
                m_Kind = m_TargetBase >= 1 && m_TargetBase <= 4 ? m_TargetBase : m_Kind;
            else if (m_Kind == 8 || (m_Kind >= 1 && m_Kind <= 7))
                m_Kind = m_TargetBase >= 1 && m_TargetBase <= 4 ? m_TargetBase : m_Kind;
            MoveTo(MatchRandom::GetBasePosition(m_TargetBase), 0.0f);
            break;
        case 8:
        {
            m_OnBase = false;
            m_Kind = m_Base + 1;
            m_TargetBase = m_Base + 1;
            if (running != nullptr)
                running->SetBaseTarget(position, m_TargetBase, false);
            const NuvexEngine::Vector3 lead = judge != nullptr ? judge->GetLeadOffPoint(this) : m_FieldPoint;
            const NuvexEngine::Vector3 start = MatchRandom::GetBasePosition(index);
            if (m_Stealing && FieldMoverDistance(start, m_FieldPoint) >= FieldMoverDistance(start, lead))
                ResetMoves();
            else
                MoveTo(lead, 0.0f);
            m_WaitAtEnd = true;
            break;
        }
        case 9:
            m_Advancing = false;
            m_AssignedBase = m_TargetBase = m_Base;
            m_Kind = m_Base >= 1 && m_Base <= 3 ? m_Base + 4 : m_Kind;
            MoveTo(MatchRandom::GetBasePosition(m_Base), 0.0f);
            break;
        case 10:
        {
            ResetMoves();
            m_OnBase = true;
            m_Kind = m_Base >= 1 && m_Base <= 4 ? m_Base + 8 : m_Kind;
            if (running != nullptr)
                running->SetBaseOccupant(m_Base >= 4 ? 0 : m_Base, position, false, true);
            if (judge != nullptr)
                judge->OnRunnerArrived(this);
            if (running != nullptr && m_AssignedBase > m_Base && m_State == 10)
            {
                running->ReportRunnerBase(position, true, m_AssignedBase, 0);
                running->SendRunnerToBase(this, m_AssignedBase, 0);
            }
            break;
        }
        case 11:
            if (m_Advancing)
                m_Kind = m_Base + 1;
            else
                m_Kind = m_Base >= 1 && m_Base <= 3 ? m_Base + 4 : m_Kind;
            MoveTo(MatchRandom::GetBasePosition(m_TargetBase), 0.0f);
            break;
        case 12:
            m_Base = m_TargetBase = index;
            m_Stealing = false;
            m_Kind = index >= 1 && index <= 3 ? index + 4 : m_Kind;
            MoveTo(MatchRandom::GetBasePosition(index), 0.0f);
            break;
        case 13:
            m_Advancing = false;
            m_OnBase = true;
            m_TargetBase = m_Base;
            m_Kind = m_Base + 8;
            if (running != nullptr)
                running->SetBaseTarget(position, m_Base, false);
            MoveTo(MatchRandom::GetBasePosition(index), 0.0f);
            m_WaitAtEnd = true;
            break;
        case 14:
            ResetMoves();
            m_ClockRunning = false;
            break;
        default:
            break;
    }
}

void FieldMover::OnMoveFinished()
{
    if (m_WaitAtEnd)
        return;
    switch (m_State)
    {
        case 3:
            m_Base = get_RunnerIndex() + 1;
            SetState(10, true);
            break;
        case 7:
        case 11:
            m_Base = m_TargetBase;
            SetState(10, true);
            break;
        case 9:
        case 12:
            SetState(10, true);
            break;
        default:
            break;
    }
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::FieldMover, PlaceFromMove);
