#include "Runtime/Jobs/BackgroundWorker.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Jobs/JobQueue.h"
#include "Runtime/Jobs/JobSystem.h"
#include "Runtime/Threads/AtomicNode.h"
#include "Runtime/Threads/AtomicQueue.h"
#include "Runtime/Threads/AtomicStack.h"
#include "Runtime/Threads/Thread.h"

namespace
{
// What a callback node carries (payload word 0): the record is allocated
// with its node and travels with it through the queue and the free stack.
struct CallbackRecord
{
    JobFunc function;
    void* userData;
};

BackgroundWorker* s_BackgroundWorker = nullptr;
}

BackgroundWorker::BackgroundWorker(int workerCount)
    : m_NodeLabel(kMemThread)
{
    m_Queue = NUVEX_NEW(JobQueue, kMemJobScheduler)("BackgroundWorker", "BackgroundWorker", workerCount,
                                                    kThreadPriorityBackground, kWorkerTempAllocatorSize);
    m_MainThreadCallbacks = CreateAtomicQueue(m_NodeLabel);
    m_FreeNodes = CreateAtomicStack();
}

BackgroundWorker::~BackgroundWorker()
{
    Stop();
    NUVEX_DELETE(m_Queue, kMemJobScheduler);
    m_Queue = nullptr;
    // Callbacks nobody processed are dropped, not run.
    while (AtomicNode* node = m_MainThreadCallbacks->Dequeue())
        m_FreeNodes->Push(node);
    for (AtomicNode* node = m_FreeNodes->PopAll(); node != nullptr;)
    {
        AtomicNode* next = node->Next();
        NUVEX_FREE(m_NodeLabel, node->m_Data[0]);
        NUVEX_FREE(m_NodeLabel, node);
        node = next;
    }
    DestroyAtomicQueue(m_MainThreadCallbacks, m_NodeLabel);
    DestroyAtomicStack(m_FreeNodes);
}

void BackgroundWorker::Stop()
{
    m_Queue->Stop(JobQueue::kStopWhenIdle);
}

JobCompletionFence BackgroundWorker::ScheduleJob(JobFunc function, void* userData, const JobCompletionFence& dependency,
                                                 int flags)
{
    if (m_Queue->IsStopped())
    {
        // Nothing takes work any more: do it here.
        SyncFenceNoClear(dependency);
        function(userData);
        return JobCompletionFence();
    }
    return m_Queue->ScheduleJob(function, userData, dependency, flags);
}

void BackgroundWorker::QueueMainThreadCallback(JobFunc function, void* userData)
{
    AtomicNode* node = m_FreeNodes->Pop();
    if (node == nullptr)
    {
        node = static_cast<AtomicNode*>(NUVEX_MALLOC_ALIGNED(m_NodeLabel, sizeof(AtomicNode), 16));
        void* record = NUVEX_MALLOC_ALIGNED(m_NodeLabel, sizeof(CallbackRecord), 16);
        if (node == nullptr || record == nullptr)
        {
            NUVEX_FREE(m_NodeLabel, node);
            NUVEX_FREE(m_NodeLabel, record);
            return;
        }
        node->m_Data[0] = record;
        node->m_Data[1] = nullptr;
        node->m_Data[2] = nullptr;
    }
    CallbackRecord* record = static_cast<CallbackRecord*>(node->m_Data[0]);
    record->function = function;
    record->userData = userData;
    m_MainThreadCallbacks->Enqueue(node);
}

void BackgroundWorker::ProcessMainThreadCallbacks()
{
    while (AtomicNode* node = m_MainThreadCallbacks->Dequeue())
    {
        const CallbackRecord record = *static_cast<CallbackRecord*>(node->m_Data[0]);
        m_FreeNodes->Push(node);
        record.function(record.userData);
    }
}

void CreateBackgroundWorker(int workerCount)
{
    if (s_BackgroundWorker == nullptr)
        s_BackgroundWorker = NUVEX_NEW(BackgroundWorker, kMemThread)(workerCount);
}

void DestroyBackgroundWorker()
{
    NUVEX_DELETE(s_BackgroundWorker, kMemThread);
    s_BackgroundWorker = nullptr;
}

BackgroundWorker* GetBackgroundWorker()
{
    return s_BackgroundWorker;
}

void BackgroundWorkerCallbacksCallback()
{
    if (s_BackgroundWorker != nullptr)
        s_BackgroundWorker->ProcessMainThreadCallbacks();
}
