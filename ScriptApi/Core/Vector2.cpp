#include "ScriptApi/Core/Vector2.h"
#include "ScriptApi/SharedInternals/NuvexString.h"

namespace NuvexEngine
{
bool Vector2::Equals(ScriptingObjectPtr other) const
{
    const Vector2* value = ScriptUnboxExact<Vector2>(other);
    return value != nullptr && Equals(*value);
}

ScriptingStringPtr Vector2::ToString() const
{
    return FormatBoxed("({0:F1}, {1:F1})", x, y);
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_STRUCT(NuvexEngine::Vector2, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector2", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Vector2, x);
NUVEX_SCRIPT_FIELD(NuvexEngine::Vector2, y);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Vector2, "Equals", static_cast<bool (NuvexEngine::Vector2::*)(ScriptingObjectPtr) const>(&NuvexEngine::Vector2::Equals));
NUVEX_SCRIPT_METHOD(NuvexEngine::Vector2, GetHashCode);
NUVEX_SCRIPT_METHOD(NuvexEngine::Vector2, ToString);
