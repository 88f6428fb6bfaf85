#include "ScriptApi/Core/Vector3.h"
#include "ScriptApi/SharedInternals/NuvexString.h"

namespace NuvexEngine
{
bool Vector3::Equals(ScriptingObjectPtr other) const
{
    const Vector3* value = ScriptUnboxExact<Vector3>(other);
    return value != nullptr && Equals(*value);
}

ScriptingStringPtr Vector3::ToString() const
{
    return FormatBoxed("({0:F1}, {1:F1}, {2:F1})", x, y, z);
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_STRUCT(NuvexEngine::Vector3, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector3", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Vector3, x);
NUVEX_SCRIPT_FIELD(NuvexEngine::Vector3, y);
NUVEX_SCRIPT_FIELD(NuvexEngine::Vector3, z);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Vector3, "Equals", static_cast<bool (NuvexEngine::Vector3::*)(ScriptingObjectPtr) const>(&NuvexEngine::Vector3::Equals));
NUVEX_SCRIPT_METHOD(NuvexEngine::Vector3, GetHashCode);
NUVEX_SCRIPT_METHOD(NuvexEngine::Vector3, ToString);
