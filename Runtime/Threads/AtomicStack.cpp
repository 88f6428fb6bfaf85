#include "Runtime/Threads/AtomicStack.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Threads/AtomicNode.h"
#include "Runtime/Threads/DoubleWordAtomic.h"
#include <cstdint>
#include <new>

static_assert(sizeof(AtomicStack) == 64, "a stack fills exactly one cache line");

namespace
{
inline AtomicNode* TopOf(DoubleWord head) { return reinterpret_cast<AtomicNode*>(LowHalf(head)); }
inline uint64_t VersionOf(DoubleWord head) { return HighHalf(head); }
inline DoubleWord MakeHead(AtomicNode* top, uint64_t version)
{
    return MakeDoubleWord(reinterpret_cast<uintptr_t>(top), version);
}
}

AtomicStack::AtomicStack()
    : m_Head(0)
{
}

void AtomicStack::Push(AtomicNode* node)
{
    PushAll(node, node);
}

void AtomicStack::PushAll(AtomicNode* first, AtomicNode* last)
{
    DoubleWord seen = LoadDoubleWord(&m_Head);
    for (;;)
    {
        last->SetNext(TopOf(seen));
        DoubleWord before = CompareExchangeDoubleWord(&m_Head, seen, MakeHead(first, VersionOf(seen) + 1));
        if (before == seen)
            return;
        seen = before;
    }
}

AtomicNode* AtomicStack::Pop()
{
    DoubleWord seen = LoadDoubleWord(&m_Head);
    for (;;)
    {
        AtomicNode* top = TopOf(seen);
        if (top == nullptr)
            return nullptr;
        // `top` may be popped and pushed again by another thread right now; the
        // next pointer read here is then stale, but the version has moved on
        // and the exchange below fails.
        AtomicNode* next = top->Next();
        DoubleWord before = CompareExchangeDoubleWord(&m_Head, seen, MakeHead(next, VersionOf(seen) + 1));
        if (before == seen)
            return top;
        seen = before;
    }
}

AtomicNode* AtomicStack::PopAll()
{
    DoubleWord seen = LoadDoubleWord(&m_Head);
    for (;;)
    {
        AtomicNode* top = TopOf(seen);
        if (top == nullptr)
            return nullptr;
        DoubleWord before = CompareExchangeDoubleWord(&m_Head, seen, MakeHead(nullptr, VersionOf(seen) + 1));
        if (before == seen)
            return top;
        seen = before;
    }
}

bool AtomicStack::IsEmpty() const
{
    return TopOf(LoadDoubleWord(&m_Head)) == nullptr;
}

AtomicStack* CreateAtomicStack()
{
    void* block = NUVEX_MALLOC_ALIGNED(kMemThread, sizeof(AtomicStack), alignof(AtomicStack));
    if (block == nullptr)
        return nullptr;
    return new (block) AtomicStack();
}

void DestroyAtomicStack(AtomicStack* stack)
{
    if (stack == nullptr)
        return;
    stack->~AtomicStack();
    NUVEX_FREE(kMemThread, stack);
}
