#include "ScriptApi/Core/LayerMask.h"

#include "Runtime/Scripting/ScriptClass.h"

NUVEX_SCRIPT_STRUCT(NuvexEngine::LayerMask, "NuvexEngine.CoreModule.dll", "NuvexEngine", "LayerMask", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::LayerMask, m_Mask, kScriptingFieldPrivate);

NUVEX_SCRIPT_STRUCT(NuvexEngine::PropertyName, "NuvexEngine.CoreModule.dll", "NuvexEngine", "PropertyName", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::PropertyName, id, kScriptingFieldPrivate);
