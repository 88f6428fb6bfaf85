#include "ScriptApi/Core/ValueTypeSupport.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace NuvexEngine::ValueTypeSupport
{
void RaiseIndexOutOfRange(const char* message)
{
    ScriptingRaiseException(ScriptingCreateIndexOutOfRangeException("%s", message));
}
}  // namespace NuvexEngine::ValueTypeSupport
