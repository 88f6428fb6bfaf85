#include "ScriptApi/Core/LayerMask.h"

#include "Runtime/Scripting/ScriptClass.h"

// LayerMask's registration, with its members, is in UtilityTypes.cpp.
NUVEX_SCRIPT_STRUCT(NuvexEngine::PropertyName, "NuvexEngine.CoreModule.dll", "NuvexEngine", "PropertyName", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::PropertyName, id, kScriptingFieldPrivate);
