#include "Game/Core/IntSlots21.h"

NUVEX_SCRIPT_CLASS(Game::IntSlots21, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "IntSlots21");
NUVEX_SCRIPT_FIELD(Game::IntSlots21, values);
