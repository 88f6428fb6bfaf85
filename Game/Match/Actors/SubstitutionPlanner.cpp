#include "Game/Match/Actors/SubstitutionPlanner.h"

namespace Game
{
void SubstitutionPlanner::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SubstitutionPlanner, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SubstitutionPlanner");
NUVEX_SCRIPT_FIELD(Game::SubstitutionPlanner, m_Controller);
