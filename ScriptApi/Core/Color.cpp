#include "ScriptApi/Core/Color.h"

#include "Runtime/Scripting/ScriptClass.h"

NUVEX_SCRIPT_STRUCT(NuvexEngine::Color, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Color", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Color, r);
NUVEX_SCRIPT_FIELD(NuvexEngine::Color, g);
NUVEX_SCRIPT_FIELD(NuvexEngine::Color, b);
NUVEX_SCRIPT_FIELD(NuvexEngine::Color, a);

NUVEX_SCRIPT_STRUCT(NuvexEngine::Color32, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Color32", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Color32, r);
NUVEX_SCRIPT_FIELD(NuvexEngine::Color32, g);
NUVEX_SCRIPT_FIELD(NuvexEngine::Color32, b);
NUVEX_SCRIPT_FIELD(NuvexEngine::Color32, a);
