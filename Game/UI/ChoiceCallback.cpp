#include "Game/UI/ChoiceCallback.h"
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_SCRIPT_CLASS(Game::ChoiceCallback, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ChoiceCallback");
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ChoiceCallback, Invoke);
