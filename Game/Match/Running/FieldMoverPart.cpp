#include "Game/Match/Running/FieldMoverPart.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Control/MatchController.h"

namespace Game
{
void FieldMoverPart::Construct(MatchController* controller, FieldMover* mover)
{
    ScriptingObject::Construct();
    m_Controller = controller;
    m_BaseRunning = controller != nullptr ? controller->get_BaseRunning() : nullptr;
    m_Mover = mover;
}

MatchPlayer* FieldMoverPart::get_Player()
{
    return m_Mover != nullptr ? m_Mover->get_Player() : nullptr;
}

PlayerAnimator* FieldMoverPart::get_Animator()
{
    MatchPlayer* player = get_Player();
    return player != nullptr ? player->get_PlayerAnimator() : nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::FieldMoverPart, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldMoverPart");
NUVEX_SCRIPT_FIELD(Game::FieldMoverPart, m_Controller);
NUVEX_SCRIPT_FIELD(Game::FieldMoverPart, m_BaseRunning);
NUVEX_SCRIPT_FIELD(Game::FieldMoverPart, m_Mover);
