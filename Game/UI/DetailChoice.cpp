#include "Game/UI/DetailChoice.h"
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_SCRIPT_CLASS(Game::DetailChoice, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DetailChoice");
NUVEX_SCRIPT_METHOD(Game::DetailChoice, Invoke);
