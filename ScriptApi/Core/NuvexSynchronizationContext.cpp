#include "ScriptApi/Core/NuvexSynchronizationContext.h"

namespace NuvexEngine
{
void WorkRequest::Invoke()
{
    ScriptNotNull(m_DelegateCallback)->Invoke(m_DelegateState);
    if (m_WaitHandle != nullptr)
        m_WaitHandle->Set();
}

void WorkRequestQueue::Construct(int32_t capacity)
{
    m_Items = ScriptNewArray<WorkRequest>(capacity > 0 ? capacity : 1);
    m_Head = 0;
    m_Count = 0;
}

void WorkRequestQueue::Enqueue(const WorkRequest& request)
{
    const int32_t capacity = m_Items->Length();
    if (m_Count == capacity)
    {
        ScriptingArrayOf<WorkRequest>* grown = ScriptNewArray<WorkRequest>(capacity * 2);
        for (int32_t i = 0; i < m_Count; ++i)
            (*grown)[i] = (*m_Items)[(m_Head + i) % capacity];
        m_Items = grown;
        m_Head = 0;
    }
    (*m_Items)[(m_Head + m_Count) % m_Items->Length()] = request;
    ++m_Count;
}

WorkRequest WorkRequestQueue::Dequeue()
{
    if (m_Count == 0)
        ScriptingRaiseException(ScriptingCreateInvalidOperationException("Queue empty."));
    WorkRequest request = (*m_Items)[m_Head];
    (*m_Items)[m_Head] = WorkRequest{};  // let the collector have it
    m_Head = (m_Head + 1) % m_Items->Length();
    --m_Count;
    return request;
}

void NuvexSynchronizationContext::Construct()
{
    ScriptingSynchronizationContext::Construct();
    WorkRequestQueue* queue = ScriptNew<WorkRequestQueue>();
    queue->Construct(kInitialQueueCapacity);
    m_AsyncWorkQueue = queue;
    m_MainThreadID = ScriptThreadGetManagedThreadId();
}

void NuvexSynchronizationContext::Exec()
{
    ScriptMonitorLock lock(m_AsyncWorkQueue);
    const int32_t count = m_AsyncWorkQueue->get_Count();
    for (int32_t i = 0; i < count; ++i)
    {
        WorkRequest request = m_AsyncWorkQueue->Dequeue();
        request.Invoke();
    }
}

void NuvexSynchronizationContext::InitializeSynchronizationContext()
{
    if (ScriptingSynchronizationContext::get_Current() == nullptr)
        ScriptingSynchronizationContext::SetSynchronizationContext(ScriptNew<NuvexSynchronizationContext>());
}

void NuvexSynchronizationContext::ExecuteTasks()
{
    ScriptingSynchronizationContext* current = ScriptingSynchronizationContext::get_Current();
    // Exactly this class: a subclass installed by someone else is not ours
    // to drain.
    if (current != nullptr && ScriptingObjectGetClass(current) == ScriptingClassOf<NuvexSynchronizationContext>())
        static_cast<NuvexSynchronizationContext*>(current)->Exec();
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_STRUCT(NuvexEngine::WorkRequest, "NuvexEngine.CoreModule.dll", "NuvexEngine", "NuvexSynchronizationContext/WorkRequest");
NUVEX_SCRIPT_FIELD(NuvexEngine::WorkRequest, m_DelegateCallback, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::WorkRequest, m_DelegateState, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::WorkRequest, m_WaitHandle, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::WorkRequest, Invoke);
NUVEX_SCRIPT_CLASS(NuvexEngine::WorkRequestQueue, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "NuvexSynchronizationContext/WorkRequestQueue",
                   kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(NuvexEngine::WorkRequestQueue, m_Items, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::WorkRequestQueue, m_Head, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::WorkRequestQueue, m_Count, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::WorkRequestQueue, get_Count);
NUVEX_SCRIPT_METHOD(NuvexEngine::WorkRequestQueue, Enqueue);
NUVEX_SCRIPT_METHOD(NuvexEngine::WorkRequestQueue, Dequeue);
NUVEX_SCRIPT_CLASS(NuvexEngine::NuvexSynchronizationContext, ScriptingSynchronizationContext, "NuvexEngine.CoreModule.dll", "NuvexEngine",
                   "NuvexSynchronizationContext", kScriptingClassSealed);
NUVEX_SCRIPT_FIELD(NuvexEngine::NuvexSynchronizationContext, m_AsyncWorkQueue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::NuvexSynchronizationContext, m_MainThreadID, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::NuvexSynchronizationContext, Exec);
NUVEX_SCRIPT_METHOD(NuvexEngine::NuvexSynchronizationContext, InitializeSynchronizationContext);
NUVEX_SCRIPT_METHOD(NuvexEngine::NuvexSynchronizationContext, ExecuteTasks);
