#include "Runtime/Threads/AtomicQueue.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Threads/AtomicNode.h"
#include <new>

static_assert(sizeof(AtomicQueue) == 128, "a queue fills two cache lines: the consumer's and the producers'");

void AtomicQueue::Enqueue(AtomicNode* node)
{
    EnqueueAll(node, node);
}

void AtomicQueue::EnqueueAll(AtomicNode* first, AtomicNode* last)
{
    last->SetNext(nullptr);
    // Claim the tail slot, then link the chain behind the previous tail. The
    // release store of the link publishes the payload words to the consumer;
    // between the two steps the consumer simply sees the queue end early.
    AtomicNode* previous = __atomic_exchange_n(&m_Tail, last, __ATOMIC_ACQ_REL);
    __atomic_store_n(&previous->m_Next, first, __ATOMIC_RELEASE);
}

AtomicNode* AtomicQueue::Dequeue()
{
    AtomicNode* dummy = __atomic_load_n(&m_Head, __ATOMIC_RELAXED);
    AtomicNode* next = __atomic_load_n(&dummy->m_Next, __ATOMIC_ACQUIRE);
    if (next == nullptr)
        return nullptr;
    void* payload0 = next->m_Data[0];
    void* payload1 = next->m_Data[1];
    void* payload2 = next->m_Data[2];
    __atomic_store_n(&m_Head, next, __ATOMIC_RELEASE);
    dummy->m_Data[0] = payload0;
    dummy->m_Data[1] = payload1;
    dummy->m_Data[2] = payload2;
    return dummy;
}

bool AtomicQueue::IsEmpty() const
{
    AtomicNode* dummy = __atomic_load_n(&m_Head, __ATOMIC_ACQUIRE);
    return __atomic_load_n(&dummy->m_Next, __ATOMIC_ACQUIRE) == nullptr;
}

AtomicQueue* CreateAtomicQueue(MemLabelId label)
{
    void* block = NUVEX_MALLOC_ALIGNED(label, sizeof(AtomicQueue), alignof(AtomicQueue));
    if (block == nullptr)
        return nullptr;
    AtomicNode* dummy = static_cast<AtomicNode*>(NUVEX_MALLOC_ALIGNED(label, sizeof(AtomicNode), 16));
    if (dummy == nullptr)
    {
        NUVEX_FREE(label, block);
        return nullptr;
    }
    dummy->m_Next = nullptr;
    dummy->m_Data[0] = dummy->m_Data[1] = dummy->m_Data[2] = nullptr;
    AtomicQueue* queue = new (block) AtomicQueue();
    queue->m_Head = dummy;
    queue->m_Tail = dummy;
    queue->m_Label = label;
    return queue;
}

void DestroyAtomicQueue(AtomicQueue* queue, MemLabelId label)
{
    if (queue == nullptr)
        return;
    NUVEX_FREE(label, queue->m_Head);
    queue->~AtomicQueue();
    NUVEX_FREE(label, queue);
}
