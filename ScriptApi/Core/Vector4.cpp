#include "ScriptApi/Core/Vector4.h"
#include "ScriptApi/SharedInternals/NuvexString.h"

namespace NuvexEngine
{
bool Vector4::Equals(ScriptingObjectPtr other) const
{
    const Vector4* value = ScriptUnboxExact<Vector4>(other);
    return value != nullptr && Equals(*value);
}

ScriptingStringPtr Vector4::ToString() const
{
    return FormatBoxed("({0:F1}, {1:F1}, {2:F1}, {3:F1})", x, y, z, w);
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_STRUCT(NuvexEngine::Vector4, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector4", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Vector4, x);
NUVEX_SCRIPT_FIELD(NuvexEngine::Vector4, y);
NUVEX_SCRIPT_FIELD(NuvexEngine::Vector4, z);
NUVEX_SCRIPT_FIELD(NuvexEngine::Vector4, w);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Vector4, "Equals", static_cast<bool (NuvexEngine::Vector4::*)(ScriptingObjectPtr) const>(&NuvexEngine::Vector4::Equals));
NUVEX_SCRIPT_METHOD(NuvexEngine::Vector4, GetHashCode);
NUVEX_SCRIPT_METHOD(NuvexEngine::Vector4, ToString);
