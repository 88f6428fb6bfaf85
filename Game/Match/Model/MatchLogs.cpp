#include "Game/Match/Model/MatchLogs.h"

namespace Game
{
void PitchingDecisions::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
    s_Controller = controller;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PitchingDecisions, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchingDecisions");
NUVEX_SCRIPT_STATIC_FIELD(Game::PitchingDecisions, s_Controller, kScriptingFieldPrivate);
