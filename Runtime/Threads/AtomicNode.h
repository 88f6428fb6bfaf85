#pragma once
// The intrusive node of the lock-free lists (AtomicStack, AtomicQueue and the
// tagged list heads). Any node type starts with this layout: the first word is
// the link to the next node; AtomicQueue carries three payload words after it.
//
// A node that has been in a lock-free list may still be read by a thread that
// lost a race for it, so nodes are recycled through free stacks rather than
// returned to the heap while any thread may still be popping from that list.

struct AtomicNode
{
    AtomicNode* m_Next;
    void* m_Data[3];

    // The next pointer, read atomically (relaxed: the lists order their own
    // publication).
    AtomicNode* Next() const { return __atomic_load_n(&m_Next, __ATOMIC_RELAXED); }

    // Stores the next pointer and answers the old one. Meant for chains that no
    // other thread sees yet; it is a plain store, made atomic only so that a
    // stale reader of a recycled node never races with it.
    // A node that already links to `next` is left unwritten, so that
    // relinking a recycled chain the same way keeps its lines shared with
    // the threads that read them.
    AtomicNode* SetNext(AtomicNode* next)
    {
        AtomicNode* old = Next();
        if (old != next)
            __atomic_store_n(&m_Next, next, __ATOMIC_RELAXED);
        return old;
    }
};
