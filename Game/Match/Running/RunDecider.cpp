// The play-phase runner control's situation queries and steal withdrawal.
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"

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
}  // namespace Game

NUVEX_SCRIPT_FIELD(Game::RunDecider, m_Controller);
