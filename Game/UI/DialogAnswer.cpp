#include "Game/UI/DialogAnswer.h"
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptReflection.h"

NUVEX_SCRIPT_CLASS(Game::DialogAnswer, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DialogAnswer");
NUVEX_SCRIPT_METHOD(Game::DialogAnswer, Invoke);
