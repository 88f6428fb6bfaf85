#include "Game/Core/ListUtil.h"

NUVEX_SCRIPT_CLASS(Game::ListUtil, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ListUtil",
                   kScriptingClassAbstract | kScriptingClassSealed);
