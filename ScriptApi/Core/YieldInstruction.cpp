#include "ScriptApi/Core/YieldInstruction.h"

NUVEX_SCRIPT_CLASS(NuvexEngine::YieldInstruction, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "YieldInstruction", kScriptingClassPublic);
