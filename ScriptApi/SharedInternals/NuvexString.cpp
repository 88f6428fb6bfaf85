#include "ScriptApi/SharedInternals/NuvexString.h"

namespace NuvexEngine
{
ScriptingStringPtr NuvexString::Format(ScriptingStringPtr format, ScriptingObjectArray* args)
{
    return ScriptStringFormat(format, args);
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::NuvexString, ScriptingObject, "NuvexEngine.SharedInternalsModule.dll", "NuvexEngine", "NuvexString",
                   kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::NuvexString, Format);
