#include "ScriptApi/Core/YieldInstruction.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"
#include "ScriptApi/SharedInternals/NativeHandleFinalizer.h"

namespace NuvexEngine
{
void Coroutine::Finalize()
{
    static constinit BindingWrapper<void(void*)> s_Native{"NuvexEngine.Coroutine::ReleaseCoroutine(System.IntPtr)"};
    FinalizeNativeHandle([this] { s_Native(m_Ptr); }, [this] { YieldInstruction::Finalize(); });
}
}  // namespace NuvexEngine

#define YIELD_INSTRUCTION_CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_CLASS(NuvexEngine::YieldInstruction, ScriptingObject, YIELD_INSTRUCTION_CORE, "NuvexEngine", "YieldInstruction", kScriptingClassPublic);
NUVEX_SCRIPT_CLASS(NuvexEngine::WaitForSeconds, NuvexEngine::YieldInstruction, YIELD_INSTRUCTION_CORE, "NuvexEngine", "WaitForSeconds",
                   kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(NuvexEngine::WaitForSeconds, m_Seconds, kScriptingFieldPrivate);
NUVEX_SCRIPT_CONSTRUCTOR(NuvexEngine::WaitForSeconds,
                         static_cast<void (NuvexEngine::WaitForSeconds::*)(float)>(&NuvexEngine::WaitForSeconds::Construct));
NUVEX_SCRIPT_CLASS(NuvexEngine::WaitForFixedUpdate, NuvexEngine::YieldInstruction, YIELD_INSTRUCTION_CORE, "NuvexEngine",
                   "WaitForFixedUpdate", kScriptingClassSealed);
NUVEX_SCRIPT_CLASS(NuvexEngine::WaitForEndOfFrame, NuvexEngine::YieldInstruction, YIELD_INSTRUCTION_CORE, "NuvexEngine",
                   "WaitForEndOfFrame", kScriptingClassSealed);
NUVEX_SCRIPT_CLASS(NuvexEngine::Coroutine, NuvexEngine::YieldInstruction, YIELD_INSTRUCTION_CORE, "NuvexEngine", "Coroutine",
                   kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(NuvexEngine::Coroutine, m_Ptr, kScriptingFieldPrivate);
NUVEX_SCRIPT_FINALIZER(NuvexEngine::Coroutine);
NUVEX_SCRIPT_CLASS(NuvexEngine::KeepWaitingInstruction, ScriptingObject, YIELD_INSTRUCTION_CORE, "NuvexEngine", "KeepWaitingInstruction");
NUVEX_SCRIPT_IMPLEMENTS(NuvexEngine::KeepWaitingInstruction, ScriptingIEnumerator);
NUVEX_SCRIPT_VIRTUAL_METHOD(NuvexEngine::KeepWaitingInstruction, get_stillWaiting);
NUVEX_SCRIPT_VIRTUAL_METHOD(NuvexEngine::KeepWaitingInstruction, MoveNext);
NUVEX_SCRIPT_VIRTUAL_METHOD(NuvexEngine::KeepWaitingInstruction, get_Current);
NUVEX_SCRIPT_VIRTUAL_METHOD(NuvexEngine::KeepWaitingInstruction, Reset);
#undef YIELD_INSTRUCTION_CORE
