#include "Runtime/Threads/AtomicStack.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Threads/AtomicNode.h"
#include "Runtime/Threads/DoubleWordAtomic.h"
#include <cstdint>
#include <new>

static_assert(sizeof(AtomicStack) == 64, "a stack fills exactly one cache line");

namespace
{
// After a lost exchange: wait a little, longer after each loss, so that
// threads contending for the head do not keep taking its cache line from
// each other.
inline void BackOff(unsigned& rounds)
{
    for (unsigned i = 0; i < rounds; ++i)
    {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        __asm__ __volatile__("yield" ::: "memory");
#endif
    }
    if (rounds < 64)
        rounds *= 2;
}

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
    DoubleWord seen = LoadDoubleWordTorn(&m_Head);
    unsigned backOff = 1;
    for (;;)
    {
        last->SetNext(TopOf(seen));
        DoubleWord before = CompareExchangeDoubleWord(&m_Head, seen, MakeHead(first, VersionOf(seen) + 1));
        if (before == seen)
            return;
        BackOff(backOff);
        seen = LoadDoubleWordTorn(&m_Head);
    }
}

AtomicNode* AtomicStack::Pop()
{
    // An empty stack is answered by a plain read, so threads polling an empty
    // stack do not take its cache line from each other.
    if (LoadLowHalf(&m_Head) == 0)
        return nullptr;
    DoubleWord seen = LoadDoubleWordTorn(&m_Head);
    unsigned backOff = 1;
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
        BackOff(backOff);
        seen = LoadDoubleWordTorn(&m_Head);
    }
}

AtomicNode* AtomicStack::PopAll()
{
    if (LoadLowHalf(&m_Head) == 0)
        return nullptr;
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
    return LoadLowHalf(&m_Head) == 0;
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
