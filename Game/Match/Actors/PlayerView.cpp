#include "Game/Match/Actors/PlayerView.h"
#include "Game/Match/Actors/MatchActors.h"

namespace Game
{
void PlayerView::Construct(MatchPlayer* owner)
{
    ScriptingObject::Construct();
    m_Owner = owner;
}

void PlayerView::Init()
{
    if (m_Animator == nullptr)
        m_Animator = ScriptNew<PlayerAnimator>();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerView, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerView");
NUVEX_SCRIPT_FIELD(Game::PlayerView, m_Owner, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::PlayerView, m_Animator, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerView, Init);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayerView, RefreshAnimator);
