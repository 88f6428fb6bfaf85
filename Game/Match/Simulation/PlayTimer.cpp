#include "Game/Match/Simulation/PlayTimer.h"
#include "ScriptApi/Core/Time.h"

namespace Game
{
float PlayTimer::Advance()
{
    m_Elapsed += NuvexEngine::Time::get_deltaTime();
    return m_Elapsed;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayTimer, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayTimer");
NUVEX_SCRIPT_FIELD(Game::PlayTimer, m_Running);
NUVEX_SCRIPT_FIELD(Game::PlayTimer, m_Elapsed);
NUVEX_SCRIPT_METHOD(Game::PlayTimer, Start);
NUVEX_SCRIPT_METHOD(Game::PlayTimer, Advance);
