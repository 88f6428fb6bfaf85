#include "Runtime/Allocator/TLSAllocator.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Allocator/StackAllocator.h"

namespace
{
// The calling thread's stack of the allocator it was last looked up for,
// keyed by the allocator's identifier (never reused), so the usual case skips
// the thread-key lookup and a stale entry can never match a new allocator.
thread_local uint32_t t_CachedAllocatorIdentifier = 0;
thread_local StackAllocator* t_CachedStack = nullptr;
}

TLSAllocator::TLSAllocator(MemoryManager& manager, const char* name)
    : BaseAllocator(name)
    , m_Manager(manager)
{
    // Each instance has its own key, so a second manager (tests) keeps its
    // stacks apart from the process's.
    m_KeyCreated = pthread_key_create(&m_Key, nullptr) == 0;
}

TLSAllocator::~TLSAllocator()
{
    BaseAllocator* owner = m_Manager.GetAllocator(kMemManager);
    Mutex::AutoLock lock(m_SlotMutex);
    for (StackAllocator*& stack : m_Slots)
    {
        if (stack == nullptr)
            continue;
        stack->~StackAllocator();
        if (owner != nullptr)
            owner->Deallocate(stack);
        stack = nullptr;
    }
    if (m_KeyCreated)
        pthread_key_delete(m_Key);
}

StackAllocator* TLSAllocator::GetCurrentThreadAllocator() const
{
    if (t_CachedAllocatorIdentifier == m_AllocatorIdentifier)
        return t_CachedStack;
    StackAllocator* stack = m_KeyCreated ? static_cast<StackAllocator*>(pthread_getspecific(m_Key)) : nullptr;
    t_CachedAllocatorIdentifier = m_AllocatorIdentifier;
    t_CachedStack = stack;
    return stack;
}

void* TLSAllocator::Allocate(size_t size, size_t align)
{
    StackAllocator* stack = GetCurrentThreadAllocator();
    return stack ? stack->Allocate(size, align) : nullptr;
}

void* TLSAllocator::Reallocate(void* ptr, size_t size, size_t align)
{
    StackAllocator* stack = GetCurrentThreadAllocator();
    return stack ? stack->Reallocate(ptr, size, align) : nullptr;
}

bool TLSAllocator::TryDeallocate(void* ptr)
{
    StackAllocator* stack = GetCurrentThreadAllocator();
    return stack ? stack->TryDeallocate(ptr) : false;
}

void TLSAllocator::Deallocate(void* ptr)
{
    if (ptr != nullptr && !TryDeallocate(ptr))
        ReportPointerNotOwned(m_Name, ptr);
}

bool TLSAllocator::Contains(const void* ptr)
{
    StackAllocator* stack = GetCurrentThreadAllocator();
    return stack ? stack->Contains(ptr) : false;
}

size_t TLSAllocator::GetPtrSize(const void* ptr)
{
    StackAllocator* stack = GetCurrentThreadAllocator();
    return stack ? stack->GetPtrSize(ptr) : 0;
}

bool TLSAllocator::IsAvailable()
{
    return GetCurrentThreadAllocator() != nullptr;
}

template<class F>
size_t TLSAllocator::SumOverSlots(F f) const
{
    Mutex::AutoLock lock(m_SlotMutex);
    size_t sum = 0;
    for (StackAllocator* stack : m_Slots)
    {
        if (stack != nullptr)
            sum += f(*stack);
    }
    return sum;
}

size_t TLSAllocator::GetAllocatedMemorySize() const
{
    return SumOverSlots([](StackAllocator& s) { return s.GetAllocatedMemorySize(); });
}

size_t TLSAllocator::GetReservedMemorySize() const
{
    return SumOverSlots([](StackAllocator& s) { return s.GetReservedMemorySize(); });
}

size_t TLSAllocator::GetPeakAllocatedMemorySize() const
{
    return SumOverSlots([](StackAllocator& s) { return s.GetPeakAllocatedMemorySize(); });
}

size_t TLSAllocator::GetBookKeepingMemorySize() const
{
    return SumOverSlots([](StackAllocator& s) { return s.GetBookKeepingMemorySize(); });
}

int32_t TLSAllocator::GetNumberOfAllocations() const
{
    return static_cast<int32_t>(SumOverSlots([](StackAllocator& s) { return static_cast<size_t>(s.GetNumberOfAllocations()); }));
}

void TLSAllocator::ThreadInitialize(BaseAllocator* allocator)
{
    if (!m_KeyCreated || allocator == nullptr)
        return;
    StackAllocator* stack = static_cast<StackAllocator*>(allocator);
    pthread_setspecific(m_Key, stack);
    t_CachedAllocatorIdentifier = m_AllocatorIdentifier;
    t_CachedStack = stack;
    // A thread beyond the slots still gets its stack; it is only missing
    // from the statistics.
    Mutex::AutoLock lock(m_SlotMutex);
    for (StackAllocator*& slot : m_Slots)
    {
        if (slot == nullptr)
        {
            slot = stack;
            break;
        }
    }
}

void TLSAllocator::ThreadCleanup()
{
    StackAllocator* stack = GetCurrentThreadAllocator();
    if (stack == nullptr)
        return;
    pthread_setspecific(m_Key, nullptr);
    t_CachedAllocatorIdentifier = m_AllocatorIdentifier;
    t_CachedStack = nullptr;
    {
        Mutex::AutoLock lock(m_SlotMutex);
        for (StackAllocator*& slot : m_Slots)
        {
            if (slot == stack)
            {
                slot = nullptr;
                break;
            }
        }
    }
    stack->~StackAllocator();
    m_Manager.Deallocate(stack, kMemManager);
}

void TLSAllocator::FrameMaintenance(bool cleanup)
{
    if (StackAllocator* stack = GetCurrentThreadAllocator())
        stack->FrameMaintenance(cleanup);
}
