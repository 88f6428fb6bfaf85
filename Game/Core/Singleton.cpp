#include "Game/Core/Singleton.h"

NUVEX_SCRIPT_CLASS(Game::SingletonDefinition, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Singleton`1",
                   kScriptingClassAbstract | kScriptingClassGenericDefinition);
