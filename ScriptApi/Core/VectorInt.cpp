#include "ScriptApi/Core/VectorInt.h"
#include "ScriptApi/SharedInternals/NuvexString.h"

namespace NuvexEngine
{
bool Vector2Int::Equals(ScriptingObjectPtr other) const
{
    const Vector2Int* value = ScriptUnboxExact<Vector2Int>(other);
    return value != nullptr && Equals(*value);
}

ScriptingStringPtr Vector2Int::ToString() const
{
    return FormatBoxed("({0}, {1})", m_X, m_Y);
}

bool Vector3Int::Equals(ScriptingObjectPtr other) const
{
    const Vector3Int* value = ScriptUnboxExact<Vector3Int>(other);
    return value != nullptr && Equals(*value);
}

ScriptingStringPtr Vector3Int::ToString() const
{
    return FormatBoxed("({0}, {1}, {2})", m_X, m_Y, m_Z);
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_STRUCT(NuvexEngine::Vector2Int, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector2Int", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Vector2Int, m_X, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Vector2Int, m_Y, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Vector2Int, "Equals", static_cast<bool (NuvexEngine::Vector2Int::*)(ScriptingObjectPtr) const>(&NuvexEngine::Vector2Int::Equals));
NUVEX_SCRIPT_METHOD(NuvexEngine::Vector2Int, GetHashCode);
NUVEX_SCRIPT_METHOD(NuvexEngine::Vector2Int, ToString);

NUVEX_SCRIPT_STRUCT(NuvexEngine::Vector3Int, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector3Int", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Vector3Int, m_X, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Vector3Int, m_Y, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Vector3Int, m_Z, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Vector3Int, "Equals", static_cast<bool (NuvexEngine::Vector3Int::*)(ScriptingObjectPtr) const>(&NuvexEngine::Vector3Int::Equals));
NUVEX_SCRIPT_METHOD(NuvexEngine::Vector3Int, GetHashCode);
NUVEX_SCRIPT_METHOD(NuvexEngine::Vector3Int, ToString);
