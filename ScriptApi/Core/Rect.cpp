#include "ScriptApi/Core/Rect.h"
#include "ScriptApi/SharedInternals/NuvexString.h"

namespace NuvexEngine
{
bool Rect::Equals(ScriptingObjectPtr other) const
{
    const Rect* value = ScriptUnboxExact<Rect>(other);
    return value != nullptr && Equals(*value);
}

ScriptingStringPtr Rect::ToString() const
{
    return FormatBoxed("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", m_XMin, m_YMin, m_Width, m_Height);
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_STRUCT(NuvexEngine::Rect, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Rect", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Rect, m_XMin, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Rect, m_YMin, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Rect, m_Width, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Rect, m_Height, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Rect, "Equals", static_cast<bool (NuvexEngine::Rect::*)(ScriptingObjectPtr) const>(&NuvexEngine::Rect::Equals));
NUVEX_SCRIPT_METHOD(NuvexEngine::Rect, GetHashCode);
NUVEX_SCRIPT_METHOD(NuvexEngine::Rect, ToString);
