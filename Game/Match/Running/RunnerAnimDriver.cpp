#include "Game/Match/Running/RunnerAnimDriver.h"

NUVEX_SCRIPT_CLASS(Game::RunnerAnimDriver, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunnerAnimDriver");
