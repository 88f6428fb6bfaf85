// The play-phase runner control's situation queries and steal withdrawal.
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Actors/PlayerAnimator.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Running/RunnerJudge.h"
#include "Game/Data/MoverConstants.h"
#include <cmath>

namespace Game
{
void RunDecider::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

bool RunDecider::CancelSteal(FieldMover* runner, bool resend)
{
    if (runner == nullptr || !runner->get_Stealing())
        return true;
    BaseRunningLogic* running = m_Controller != nullptr ? m_Controller->get_BaseRunning() : nullptr;
    MatchPlayer* player = runner->get_Player();
    const int32_t position = player != nullptr ? player->get_Position() : 0;
    if (running != nullptr)
        running->SetBaseTarget(position, 0, true);
    MatchState* state = m_Controller != nullptr ? m_Controller->get_State() : nullptr;
    const int32_t slot = runner->get_RunnerIndex();
    if (state != nullptr && state->m_Steals != nullptr && slot >= 0 && slot < StealOrders::kSlots)
    {
        state->m_Steals->SetGo(slot, false);
        state->m_Steals->SetJump(slot, 0.0f);
    }
    if (resend && running != nullptr)
        running->SendRunnerToBase(runner, runner->get_ReachedBase(), 0);
    return false;
}

bool RunDecider::IsSendCode(FieldMover* runner, bool hold, bool flag, int32_t code)
{
    return !hold && (code == 5 || code == 6) && (flag || (runner != nullptr && runner->get_OnBase()));
}

bool RunDecider::IsGameDecided(bool countScoring)
{
    MatchState* state = m_Controller != nullptr ? m_Controller->get_State() : nullptr;
    if (state == nullptr || state->get_Inning() < 9 || state->get_HalfFlag() != 1)
        return false;
    int32_t home = state->get_HomeScore();
    if (countScoring)
        if (BaseRunningLogic* running = m_Controller->get_BaseRunning())
            home += running->CountRunners(3);
    return state->get_AwayScore() < home;
}
namespace
{
BaseRunningLogic* RunDeciderRunning(MatchController* controller)
{
    return controller != nullptr ? controller->get_BaseRunning() : nullptr;
}

void RunDeciderClearOrder(MatchController* controller, int32_t slot)
{
    MatchState* state = controller != nullptr ? controller->get_State() : nullptr;
    if (state == nullptr || state->m_Steals == nullptr)
        return;
    state->m_Steals->SetGo(slot, false);
    state->m_Steals->SetJump(slot, 0.0f);
}

bool RunDeciderHasOrder(MatchController* controller, int32_t slot)
{
    MatchState* state = controller != nullptr ? controller->get_State() : nullptr;
    return state != nullptr && state->m_Steals != nullptr && state->m_Steals->GetGo(slot);
}

int32_t RunDeciderPosition(FieldMover* runner)
{
    return runner != nullptr && runner->get_Player() != nullptr ? runner->get_Player()->get_Position() : 0;
}
}  // namespace

void RunDecider::ResetChoice()
{
    BaseRunningLogic* running = RunDeciderRunning(m_Controller);
    ApplyStealOrders(running != nullptr && running->get_Judge()->IsAutoDecision(false, false));
}

void RunDecider::ResetRunAnimations()
{
    BaseRunningLogic* running = RunDeciderRunning(m_Controller);
    if (running == nullptr)
        return;
    for (int32_t slot = 1; slot <= 3; ++slot)
        running->SetRunAnimation(running->GetRunnerSlot(slot), 0);
}

void RunDecider::AdvanceOnAward(bool pinUnforced)
{
    BaseRunningLogic* running = RunDeciderRunning(m_Controller);
    if (running == nullptr)
        return;
    for (int32_t slot = 3; slot >= 0; --slot)
    {
        FieldMover* runner = running->GetRunnerSlot(slot);
        if (runner == nullptr)
            continue;
        if (!runner->get_Forced())
        {
            bool filled = true;
            for (int32_t below = slot - 1; below >= 1; --below)
                if (running->GetRunnerSlot(below) == nullptr)
                    filled = false;
            if (!filled)
            {
                if (pinUnforced)
                {
                    runner->SetTargetBase(slot, true);
                    RunDeciderClearOrder(m_Controller, slot);
                }
                continue;
            }
            RunDeciderClearOrder(m_Controller, slot);
        }
        runner->SetScores(slot == 3);
        runner->SetOnBase(true);
        runner->set_Kind(slot + 9);
        runner->SetTargetBase(slot + 1, true);
    }
    SetRunAnimation(10, pinUnforced ? 3 : 2, 0, true);
}

void RunDecider::AdvanceAllTwoBases()
{
    BaseRunningLogic* running = RunDeciderRunning(m_Controller);
    if (running == nullptr)
        return;
    for (int32_t slot = 3; slot >= 0; --slot)
    {
        FieldMover* runner = running->GetRunnerSlot(slot);
        if (runner == nullptr)
            continue;
        const bool scores = slot + 2 > 3;
        runner->SetScores(scores);
        // Standing on slot + 2: kind 10 (second) for the batter-runner, 11
        // (third) for the runner from first, as their positions read.
        runner->set_Kind(scores ? 12 : slot + 10);
        runner->SetTargetBase(scores ? 4 : slot + 2, true);
    }
}

void RunDecider::HomeRun()
{
    BaseRunningLogic* running = RunDeciderRunning(m_Controller);
    if (running == nullptr)
        return;
    for (int32_t slot = 3; slot >= 0; --slot)
    {
        FieldMover* runner = running->GetRunnerSlot(slot);
        if (runner == nullptr)
            continue;
        if (slot > 0)
        {
            if (MatchPlayer* player = runner->get_Player())
                if (PlayerActor* actor = player->get_Actor())
                    actor->SetActive(false);
            runner->SetTargetBase(4, true);
        }
        else
        {
            // The rest state puts every base field back on the plate: the
            // home run's target is set once the batter-runner is at rest.
            runner->SetState(1, false);
            runner->SetTargetBase(4, true);
            SetRunAnimation(10, 4, 0, true);
        }
    }
    for (int32_t slot = 0; slot <= 3; ++slot)
    {
        if (FieldMover* runner = running->GetRunnerSlot(slot))
        {
            runner->SetScores(true);
            runner->set_Kind(12);
        }
    }
}

void RunDecider::EndPlay()
{
    BaseRunningLogic* running = RunDeciderRunning(m_Controller);
    if (running == nullptr)
        return;
    for (int32_t slot = 0; slot <= 3; ++slot)
    {
        FieldMover* runner = running->GetRunnerSlot(slot);
        if (runner == nullptr || runner->get_State() == 14)
            continue;
        runner->ResetMoves();
        runner->SetState(14, false);
    }
}

void RunDecider::SettleRunnersAfterPlay()
{
    BaseRunningLogic* running = RunDeciderRunning(m_Controller);
    if (running == nullptr)
        return;
    MatchState* state = m_Controller->get_State();
    const bool threeOut = state != nullptr && state->m_Outs == 3;
    for (int32_t slot = 3; slot >= 0; --slot)
    {
        FieldMover* runner = running->GetRunnerSlot(slot);
        if (runner == nullptr)
            continue;
        MatchPlayer* player = runner->get_Player();
        PlayerAbilities* abilities = player != nullptr ? player->get_Abilities() : nullptr;
        // A player without a record has nothing to refresh from.
        if (abilities != nullptr && abilities->get_Owner() != nullptr && abilities->get_Record() != nullptr)
            abilities->Refresh();
        if (threeOut)
            continue;
        const int32_t position = RunDeciderPosition(runner);
        if (runner->get_IsOut() || runner->get_TargetBase() == 4)
        {
            runner->SetState(1, true);
            if (player != nullptr)
                player->ShowModel(false);
            running->MoveRunnerSlot(position, 0);
        }
        else
            running->MoveRunnerSlot(position, runner->get_TargetBase() + 10);
    }
    running->Reset(true);
}

void RunDecider::StartRunnersOnPitch(int32_t namedIndex)
{
    BaseRunningLogic* running = RunDeciderRunning(m_Controller);
    if (running == nullptr)
        return;
    RunnerJudge* judge = running->get_Judge();
    judge->ValidateStealOrders();
    if (judge->IsAutoDecision(false, false) && !NotTwoOutFullCount())
    {
        // Forced runners run on the pitch anyway: their orders go.
        const int32_t code = running->GetOccupancyCode();
        const int32_t cleared = code == 7 ? 3 : (code == 4 ? 2 : (code == 1 ? 1 : 0));
        for (int32_t slot = 1; slot <= cleared; ++slot)
            RunDeciderClearOrder(m_Controller, slot);
    }
    for (int32_t slot = 1; slot <= 3; ++slot)
    {
        FieldMover* runner = running->GetRunnerSlot(slot);
        if (runner == nullptr)
            continue;
        if (RunDeciderHasOrder(m_Controller, slot))
            judge->ShouldStartSteal(runner, true);
        else
            runner->SetState(slot == namedIndex ? 5 : 4, false);
    }
}

void RunDecider::ApplyStealOrders(bool automatic)
{
    BaseRunningLogic* running = RunDeciderRunning(m_Controller);
    MatchState* state = m_Controller != nullptr ? m_Controller->get_State() : nullptr;
    if (running == nullptr || state == nullptr || state->m_Steals == nullptr)
        return;
    StealOrders* orders = state->m_Steals;
    for (int32_t slot = 1; slot <= 3; ++slot)
        if (running->GetRunnerSlot(slot) == nullptr)
            RunDeciderClearOrder(m_Controller, slot);
    auto startTime = [&](int32_t slot) { return automatic ? MoverConstants::Get(20) : orders->GetJump(slot); };
    if (orders->GetGo(3))
        StartSteal(3, true, startTime(3));
    if (orders->GetGo(2))
    {
        if (running->GetRunnerSlot(3) != nullptr && !orders->GetGo(3))
        {
            RunDeciderClearOrder(m_Controller, 1);
            RunDeciderClearOrder(m_Controller, 2);
            return;
        }
        StartSteal(2, true, startTime(2));
    }
    if (orders->GetGo(1))
    {
        if (running->GetRunnerSlot(2) != nullptr && !orders->GetGo(2))
        {
            RunDeciderClearOrder(m_Controller, 1);
            return;
        }
        StartSteal(1, true, startTime(1));
    }
}

void RunDecider::StartSteal(int32_t slotIndex, bool go, float startTime)
{
    BaseRunningLogic* running = RunDeciderRunning(m_Controller);
    FieldMover* runner = running != nullptr ? running->GetRunnerSlot(slotIndex) : nullptr;
    if (runner == nullptr || !go)
        return;
    running->set_StealStarted(true);
    runner->SetStealStartTime(startTime);
    runner->SetForced(false);
    runner->SetOnBase(false);
    running->SetBaseTarget(RunDeciderPosition(runner), slotIndex + 1, false);
    runner->SetState(3, false);
}

void RunDecider::StopAllRunners()
{
    BaseRunningLogic* running = RunDeciderRunning(m_Controller);
    if (running == nullptr)
        return;
    for (int32_t slot = 3; slot >= 1; --slot)
    {
        FieldMover* runner = running->GetRunnerSlot(slot);
        if (runner == nullptr)
            continue;
        if (runner->get_Stealing())
        {
            runner->SetTargetBase(slot, true);
            runner->SetState(12, false);
        }
        else
            runner->SetState(4, false);
    }
}

bool RunDecider::NotTwoOutFullCount()
{
    MatchState* state = m_Controller != nullptr ? m_Controller->get_State() : nullptr;
    return state == nullptr || !(state->m_Outs == 2 && state->m_Strikes == 2 && state->m_Balls == 3);
}

bool RunDecider::MoreThanOneForcedOut()
{
    BaseRunningLogic* running = RunDeciderRunning(m_Controller);
    int32_t count = 0;
    for (int32_t slot = 0; running != nullptr && slot <= 3; ++slot)
        if (FieldMover* runner = running->GetRunnerSlot(slot); runner != nullptr && runner->get_IsOut() && runner->get_Forced())
            ++count;
    return count > 1;
}

void RunDecider::CheckCloseCall(FieldMover* runner, float time)
{
    if (runner != nullptr && std::fabs(runner->GetRemainingTime() - time) <= MoverConstants::Get(16))
        runner->PlayCloseCall();
}
}  // namespace Game

NUVEX_SCRIPT_FIELD(Game::RunDecider, m_Controller);
