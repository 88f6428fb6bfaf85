#include "Runtime/Utilities/EndOfFrameCallbacks.h"
#include <atomic>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Threads/AtomicNode.h"
#include "Runtime/Threads/AtomicQueue.h"
#include "Runtime/Utilities/RuntimeStatic.h"

namespace
{
class EndOfFrameQueues
{
public:
    EndOfFrameQueues()
    {
        m_Queues[0] = CreateAtomicQueue(kMemThread);
        m_Queues[1] = CreateAtomicQueue(kMemThread);
    }
    ~EndOfFrameQueues()
    {
        const int current = m_Current.load(std::memory_order_acquire);
        Drain(current);
        Drain(1 - current);
        DestroyAtomicQueue(m_Queues[0], kMemThread);
        DestroyAtomicQueue(m_Queues[1], kMemThread);
    }
    EndOfFrameQueues(const EndOfFrameQueues&) = delete;
    EndOfFrameQueues& operator=(const EndOfFrameQueues&) = delete;

    void Enqueue(EndOfFrameCallback* callback, bool nextFrame)
    {
        AtomicNode* node = static_cast<AtomicNode*>(NUVEX_MALLOC_ALIGNED(kMemThread, sizeof(AtomicNode), 16));
        if (node == nullptr)
            return;
        node->m_Next = nullptr;
        node->m_Data[0] = callback;
        node->m_Data[1] = nullptr;
        node->m_Data[2] = nullptr;
        const int current = m_Current.load(std::memory_order_acquire);
        AtomicQueue* queue = m_Queues[nextFrame ? 1 - current : current];
        if (queue != nullptr)
            queue->Enqueue(node);
        else
            NUVEX_FREE(kMemThread, node);
    }

    void RunFrame()
    {
        const int current = m_Current.load(std::memory_order_acquire);
        Drain(current);
        m_Current.store(1 - current, std::memory_order_release);
    }

private:
    void Drain(int index)
    {
        AtomicQueue* queue = m_Queues[index];
        if (queue == nullptr)
            return;
        while (AtomicNode* node = queue->Dequeue())
        {
            EndOfFrameCallback* callback = static_cast<EndOfFrameCallback*>(node->m_Data[0]);
            NUVEX_FREE(kMemThread, node);
            if (callback != nullptr)
                callback->Run();
        }
    }

    AtomicQueue* m_Queues[2] = {};
    std::atomic<int> m_Current{0};
};

RuntimeStatic<EndOfFrameQueues> s_EndOfFrameQueues("Managers", "EndOfFrameCallbacks", true, kMemThread);
} // namespace

void EnqueueEndOfFrameCallback(EndOfFrameCallback* callback, bool nextFrame)
{
    if (callback == nullptr)
        return;
    if (EndOfFrameQueues* queues = s_EndOfFrameQueues.Get())
        queues->Enqueue(callback, nextFrame);
}

void RunEndOfFrameCallbacks()
{
    if (EndOfFrameQueues* queues = s_EndOfFrameQueues.Get())
        queues->RunFrame();
}
