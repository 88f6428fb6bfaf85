#pragma once
// AtomicQueue: an intrusive first-in-first-out list with any number of
// producers and one consumer. Each node carries three payload words
// (AtomicNode::m_Data). The queue always holds one dummy node: a dequeue hands
// back the old dummy carrying the dequeued payload, and the dequeued node
// becomes the new dummy. So nodes change owners on the way through: enqueued
// nodes must be allocated under the queue's label with alignment 16 (the last
// one is freed by DestroyAtomicQueue), and every node a dequeue answers
// belongs to the caller.
#include "Runtime/Allocator/MemoryLabels.h"

struct AtomicNode;

class alignas(64) AtomicQueue
{
public:
    // Any thread. The node's payload words must be set before the call.
    void Enqueue(AtomicNode* node);
    // Any thread: enqueues a chain first..last linked through their next
    // pointers, in chain order.
    void EnqueueAll(AtomicNode* first, AtomicNode* last);
    // One consumer thread at a time: a node carrying the oldest payload, or
    // null when the queue is empty.
    AtomicNode* Dequeue();
    bool IsEmpty() const;

private:
    friend AtomicQueue* CreateAtomicQueue(MemLabelId label);
    friend void DestroyAtomicQueue(AtomicQueue* queue, MemLabelId label);
    AtomicQueue() = default;

    AtomicNode* m_Head = nullptr; // the dummy; its next is the oldest entry
    MemLabelId m_Label;
    // The producers' end on a line of its own: the consumer moves the head on
    // every dequeue and producers swap the tail on every enqueue, and on one
    // line each would take it from the other every time.
    alignas(64) AtomicNode* m_Tail = nullptr; // the newest node (the dummy when empty)
};

// A queue in its own 128-byte block under `label`, with its dummy node; null
// when memory runs out.
AtomicQueue* CreateAtomicQueue(MemLabelId label);
// Frees the block and the current dummy. Nodes still queued are the caller's.
void DestroyAtomicQueue(AtomicQueue* queue, MemLabelId label);
