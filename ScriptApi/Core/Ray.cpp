#include "ScriptApi/Core/Ray.h"
#include "ScriptApi/SharedInternals/NuvexString.h"

namespace NuvexEngine
{
ScriptingStringPtr Ray::ToString() const
{
    return FormatBoxed("Origin: {0}, Dir: {1}", m_Origin, m_Direction);
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_STRUCT(NuvexEngine::Ray, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Ray", kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(NuvexEngine::Ray, m_Origin, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::Ray, m_Direction, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::Ray, ToString);
