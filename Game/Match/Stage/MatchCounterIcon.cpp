#include "Game/Match/Stage/MatchCounterIcon.h"
#include <algorithm>
#include <string>
#include "Game/Core/GameOptions.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
bool MatchCounterIcon::IsCountedState(int32_t playState)
{
    return playState == kShownState || (playState == kOptionState && GameOptions::GetInt(kStateOption) == 1);
}

ScriptingStringPtr MatchCounterIcon::SpriteName(int32_t count)
{
    std::string name = kSpriteNameFormat;
    name.replace(name.find("{0}"), 3, std::to_string(count));
    return ScriptingStringNew(name.c_str());
}

void MatchCounterIcon::Show(int32_t playState)
{
    Refresh(playState);
    if (m_Active)
        UpdateCount();
}

void MatchCounterIcon::Refresh(int32_t playState)
{
    MatchController* controller = MatchContext::get_Controller();
    const bool shown = IsCountedState(playState) && controller != nullptr && controller->IsPlayHandlerKind4or5() &&
                       controller->IsHandlerKindShown();
    SetActive(shown);
}

void MatchCounterIcon::UpdateCount()
{
    MatchController* controller = MatchContext::get_Controller();
    if (controller == nullptr || !IsCountedState(controller->GetPlayState()))
        return;
    MatchState* state = ScriptNotNull(controller->get_State());
    // Toward zero, never below 0, then 1-based.
    const int32_t count = static_cast<int32_t>(std::max(0.0f, state->get_CounterValue())) + 1;
    ScriptNotNull(m_Image)->set_sprite(ScriptNotNull(m_Atlas)->GetSprite(SpriteName(count)));
    if (m_Active)
        SetActive(!state->get_HideFlag());
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchCounterIcon, Game::ScreenBase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchCounterIcon");
NUVEX_SCRIPT_FIELD(Game::MatchCounterIcon, m_Atlas);
NUVEX_SCRIPT_FIELD(Game::MatchCounterIcon, m_Image);
NUVEX_SCRIPT_METHOD(Game::MatchCounterIcon, Show);
NUVEX_SCRIPT_METHOD(Game::MatchCounterIcon, Refresh);
NUVEX_SCRIPT_METHOD(Game::MatchCounterIcon, UpdateCount);
