#include "Game/Match/Actors/MatchSessionState.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void MatchSessionState::Construct()
{
    Singleton<MatchSessionState>::Construct();
    m_Current = ScriptNew<MatchSessionRecord>();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchSessionRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchSessionRecord");
NUVEX_SCRIPT_FIELD(Game::MatchSessionRecord, m_FlagValue);
NUVEX_SCRIPT_FIELD(Game::MatchSessionRecord, m_ModeValue);
NUVEX_GAME_SINGLETON(Game::MatchSessionState);
NUVEX_SCRIPT_CLASS(Game::MatchSessionState, Game::Singleton<Game::MatchSessionState>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchSessionState");
NUVEX_SCRIPT_FIELD(Game::MatchSessionState, m_Current);
