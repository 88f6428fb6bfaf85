#include "Game/Match/Running/RunnerPlayApplier.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Running/RunnerJudge.h"

namespace Game
{
namespace
{
bool RunnerPlayApplierAirCode(int32_t code)
{
    return code == 1 || code == 2 || code == 4 || code == 5 || code == 6;
}
}  // namespace

void RunnerPlayApplier::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

BaseRunningLogic* RunnerPlayApplier::Running()
{
    return m_Controller != nullptr ? m_Controller->get_BaseRunning() : nullptr;
}

bool RunnerPlayApplier::TwoOutAtStart()
{
    BaseRunningLogic* running = Running();
    return running != nullptr && running->get_StartOuts() == 2;
}

void RunnerPlayApplier::SendEveryoneOneBase()
{
    BaseRunningLogic* running = Running();
    for (int32_t slot = 3; slot >= 1; --slot)
        running->SendRunnerToBaseAt(slot, slot + 1, 0);
}

void RunnerPlayApplier::SetBatterHeld(bool held)
{
    if (FieldMover* batter = Running()->GetRunnerSlot(0))
        batter->SetHeld(held);
}

bool RunnerPlayApplier::Apply(bool holdFlag, int32_t code)
{
    if (Running() == nullptr || !Precheck(holdFlag, code))
        return false;
    ClearStealStartTimes();
    if (code >= 1 && code <= 6)
        ApplyAirBall(code);
    else if (code == 7 || code == 8 || code == 13)
        ApplyGroundBall();
    else if (code >= 9 && code <= 11)
        ApplyForcedAdvance();
    MatchState* state = m_Controller->get_State();
    if (state != nullptr && state->m_Steals != nullptr)
        state->m_Steals->Clear();
    return true;
}

bool RunnerPlayApplier::Precheck(bool holdFlag, int32_t code)
{
    MatchState* state = m_Controller->get_State();
    if (state != nullptr && state->m_Contact)
    {
        if (!holdFlag)
            return true;
        HoldOnPlay(code);
        return false;
    }
    if (code == 13)
        return true;
    HoldRunnersInPlace();
    return false;
}

void RunnerPlayApplier::ClearStealStartTimes()
{
    for (int32_t slot = 1; slot <= 3; ++slot)
        if (FieldMover* runner = Running()->GetRunnerSlot(slot))
            runner->SetStealStartTime(0.0f);
}

void RunnerPlayApplier::ApplyAirBall(int32_t code)
{
    BaseRunningLogic* running = Running();
    if (TwoOutAtStart())
    {
        // Two out: everyone runs on contact, the batter-runner included
        // once the catch is decided.
        SendEveryoneOneBase();
        SetBatterHeld(true);
        return;
    }
    running->SetHoldMarks(true, 4);
    FreezeRunnersForCode(code);
    if (code <= 3)
        running->HoldAllRunners();
    else
        SetTagUps();
}

void RunnerPlayApplier::ApplyGroundBall()
{
    BaseRunningLogic* running = Running();
    if (running->GetRunnerSlot(0) == nullptr)
        return;
    SetBatterHeld(false);
    if (TwoOutAtStart())
    {
        SendEveryoneOneBase();
        return;
    }
    RunnerJudge* judge = running->get_Judge();
    for (int32_t slot = 3; slot >= 1; --slot)
    {
        FieldMover* runner = running->GetRunnerSlot(slot);
        if (runner == nullptr)
            continue;
        if (judge->CanAdvance(2, runner, false, true))
            running->SendRunnerToBaseAt(slot, slot + 1, 0);
        else
            runner->SetState(4, false);
    }
}

void RunnerPlayApplier::ApplyForcedAdvance()
{
    SendEveryoneOneBase();
    SetBatterHeld(false);
}

void RunnerPlayApplier::FreezeRunnersForCode(int32_t code)
{
    BaseRunningLogic* running = Running();
    running->set_RunnersFrozen(false);
    if (running->get_StartOuts() < 2 && RunnerPlayApplierAirCode(code))
    {
        running->set_RunnersFrozen(true);
        running->SetMayRun(false, 0);
    }
}

void RunnerPlayApplier::SetTagUps()
{
    BaseRunningLogic* running = Running();
    if (FieldMover* third = running->GetRunnerSlot(3))
        third->SetState(13, false);
    if (FieldMover* second = running->GetRunnerSlot(2))
    {
        if (running->get_Judge()->CanAdvance(3, second, false, true))
            second->SetState(13, false);
        else
        {
            running->get_Decider()->CancelSteal(second, false);
            second->SetState(8, false);
        }
    }
    if (FieldMover* first = running->GetRunnerSlot(1))
    {
        running->get_Decider()->CancelSteal(first, false);
        first->SetState(8, false);
    }
}

void RunnerPlayApplier::HoldRunnersInPlace()
{
    for (int32_t slot = 1; slot <= 3; ++slot)
        if (FieldMover* runner = Running()->GetRunnerSlot(slot))
            runner->SetState(4, false);
}

void RunnerPlayApplier::HoldOnPlay(int32_t code)
{
    if (code >= 1 && code <= 6)
        SetBatterHeld(true);
    Running()->get_Decider()->StopAllRunners();
}

void BattedBallRunStart::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

void BattedBallRunStart::Start(bool /*fielded*/, int32_t code)
{
    BaseRunningLogic* running = m_Controller != nullptr ? m_Controller->get_BaseRunning() : nullptr;
    if (running == nullptr)
        return;
    running->SetMayRun(true, 0);
    if (RunnerPlayApplierAirCode(code))
        AdvanceOnHandling();
}

void BattedBallRunStart::AdvanceOnHandling()
{
    BaseRunningLogic* running = m_Controller->get_BaseRunning();
    for (int32_t slot = 3; slot >= 1; --slot)
    {
        FieldMover* runner = running->GetRunnerSlot(slot);
        if (runner == nullptr)
            continue;
        runner->SetHoldMark(false);
        if (runner->get_State() == 8)
            runner->SetState(9, false);
        else if (running->get_Judge()->CanAdvance(3, runner, false, false))
            running->SendRunnerToBaseAt(slot, slot + 1, 0);
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::RunnerPlayApplier, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunnerPlayApplier");
NUVEX_SCRIPT_FIELD(Game::RunnerPlayApplier, m_Controller);
NUVEX_SCRIPT_CLASS(Game::BattedBallRunStart, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BattedBallRunStart");
NUVEX_SCRIPT_FIELD(Game::BattedBallRunStart, m_Controller);
