#include "ScriptApi/Core/Bounds.h"

#include "Runtime/Scripting/ScriptClass.h"

NUVEX_SCRIPT_STRUCT(NuvexEngine::Bounds, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Bounds", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bounds, m_Center, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Bounds, m_Extents, kScriptingFieldPrivate);

NUVEX_SCRIPT_STRUCT(NuvexEngine::BoundsInt, "NuvexEngine.CoreModule.dll", "NuvexEngine", "BoundsInt", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::BoundsInt, m_Position, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::BoundsInt, m_Size, kScriptingFieldPrivate);
