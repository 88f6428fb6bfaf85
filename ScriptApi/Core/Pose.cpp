#include "ScriptApi/Core/Pose.h"
#include "ScriptApi/SharedInternals/NuvexString.h"

namespace NuvexEngine
{
ScriptingStringPtr Pose::ToString() const
{
    return FormatBoxed("({0}, {1})", position.ToString(), rotation.ToString());
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_STRUCT(NuvexEngine::Pose, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Pose", kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Pose, position);
NUVEX_SCRIPT_FIELD(NuvexEngine::Pose, rotation);
NUVEX_SCRIPT_METHOD(NuvexEngine::Pose, ToString);
