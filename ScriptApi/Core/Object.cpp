#include "ScriptApi/Core/Object.h"

NUVEX_SCRIPT_CLASS(NuvexEngine::Object, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Object", kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Object, m_CachedPtr, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, op_Equality);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, op_Inequality);
NUVEX_SCRIPT_METHOD(NuvexEngine::Object, op_Implicit);
