#include "Game/Data/LeagueModeState.h"
#include "Game/Core/GameOptions.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void LeagueModeState::SetMode(int32_t mode)
{
    m_Mode = mode;
    if (mode == 1 || mode == 2)
        GameOptions::SetInt(kLeagueOption, 1);
}
}  // namespace Game

NUVEX_GAME_SINGLETON(Game::LeagueModeState);
NUVEX_SCRIPT_CLASS(Game::LeagueModeState, Game::Singleton<Game::LeagueModeState>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LeagueModeState");
NUVEX_SCRIPT_FIELD(Game::LeagueModeState, m_Mode, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::LeagueModeState, SetMode);
NUVEX_SCRIPT_METHOD(Game::LeagueModeState, get_Mode);
