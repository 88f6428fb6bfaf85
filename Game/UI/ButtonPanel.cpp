#include "Game/UI/ButtonPanel.h"
#include "Game/Data/LocalizedText.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void ButtonPanel::Setup(int32_t textId, ScriptingSystemAction* listener, bool extraShown)
{
    Button* button = ScriptNotNull(m_Button);
    EffectGroupPlayer::PlayGroup(button, kButtonEffectGroup);
    button->m_Text = LocalizedText::Get(textId);
    button->AddClickListener(listener);
    ScriptNotNull(m_Extra)->SetActive(extraShown);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ButtonPanel, Game::ScreenBase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ButtonPanel");
NUVEX_SCRIPT_FIELD(Game::ButtonPanel, m_Button);
NUVEX_SCRIPT_FIELD(Game::ButtonPanel, m_Extra);
NUVEX_SCRIPT_METHOD(Game::ButtonPanel, Setup);
