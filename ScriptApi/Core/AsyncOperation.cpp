#include "ScriptApi/Core/AsyncOperation.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"
#include "ScriptApi/SharedInternals/NativeHandleFinalizer.h"

namespace NuvexEngine
{
void AsyncOperation::InternalDestroy(void* ptr)
{
    static constinit BindingWrapper<void(void*)> s_Native{"NuvexEngine.AsyncOperation::InternalDestroy(System.IntPtr)"};
    s_Native(ptr);
}

bool AsyncOperation::get_isDone()
{
    static constinit BindingWrapper<bool(ScriptingObjectPtr)> s_Native{"NuvexEngine.AsyncOperation::get_isDone()"};
    return s_Native(this);
}

float AsyncOperation::get_progress()
{
    static constinit BindingWrapper<float(ScriptingObjectPtr)> s_Native{"NuvexEngine.AsyncOperation::get_progress()"};
    return s_Native(this);
}

void AsyncOperation::Finalize()
{
    FinalizeNativeHandle([this] { InternalDestroy(m_Ptr); }, [this] { YieldInstruction::Finalize(); });
}

void AsyncOperation::InvokeCompletionEvent()
{
    if (m_completeCallback == nullptr)
        return;
    m_completeCallback->Invoke(this);
    m_completeCallback = nullptr;
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::AsyncOperation, NuvexEngine::YieldInstruction, "NuvexEngine.CoreModule.dll", "NuvexEngine", "AsyncOperation",
    kScriptingClassPublic);
NUVEX_SCRIPT_FIELD(NuvexEngine::AsyncOperation, m_Ptr, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::AsyncOperation, m_completeCallback, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::AsyncOperation, InternalDestroy);
NUVEX_SCRIPT_METHOD(NuvexEngine::AsyncOperation, get_isDone);
NUVEX_SCRIPT_METHOD(NuvexEngine::AsyncOperation, get_progress);
NUVEX_SCRIPT_FINALIZER(NuvexEngine::AsyncOperation);
NUVEX_SCRIPT_METHOD(NuvexEngine::AsyncOperation, InvokeCompletionEvent);
