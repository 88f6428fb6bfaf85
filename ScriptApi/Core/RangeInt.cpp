#include "ScriptApi/Core/RangeInt.h"
#include "Runtime/Scripting/ScriptClass.h"

NUVEX_SCRIPT_STRUCT(NuvexEngine::RangeInt, "NuvexEngine.CoreModule.dll", "NuvexEngine", "RangeInt", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(NuvexEngine::RangeInt, start);
NUVEX_SCRIPT_FIELD(NuvexEngine::RangeInt, length);
NUVEX_SCRIPT_METHOD(NuvexEngine::RangeInt, get_end);
