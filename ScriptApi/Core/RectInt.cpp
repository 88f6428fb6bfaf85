#include "ScriptApi/Core/RectInt.h"

#include "Runtime/Scripting/ScriptClass.h"

NUVEX_SCRIPT_STRUCT(NuvexEngine::RectInt, "NuvexEngine.CoreModule.dll", "NuvexEngine", "RectInt", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::RectInt, m_XMin, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::RectInt, m_YMin, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::RectInt, m_Width, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::RectInt, m_Height, kScriptingFieldPrivate);
