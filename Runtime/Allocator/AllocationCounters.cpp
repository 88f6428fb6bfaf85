#include "Runtime/Allocator/AllocationCounters.h"
#include "Runtime/Allocator/LowLevelAllocator.h"
#include <cstring>
#include <mutex>

thread_local AllocationCounters::Cell* t_AllocationCounterCells __attribute__((tls_model("initial-exec"))) = nullptr;

// The registry of threads' cells and of the counters that own each slot.
struct AllocationCountersAccess
{
    struct ThreadCells
    {
        AllocationCounters::Cell cells[AllocationCounters::kMaxSlots];
        ThreadCells* next;
        ThreadCells* previous;
    };

    // Plain static storage, constant-initialised: usable from the first
    // allocation of the process to the last.
    static std::mutex& Lock()
    {
        static std::mutex s_Lock;
        return s_Lock;
    }
    static inline ThreadCells* s_Threads = nullptr;
    static inline AllocationCounters* s_Owners[AllocationCounters::kMaxSlots] = {};

    static void Fold(const AllocationCounters& counters, int64_t& count, int64_t& bytes)
    {
        count = counters.m_SharedCount.load(std::memory_order_relaxed);
        bytes = counters.m_SharedBytes.load(std::memory_order_relaxed);
        if (counters.m_Slot < 0)
            return;
        for (ThreadCells* thread = s_Threads; thread != nullptr; thread = thread->next)
        {
            count += thread->cells[counters.m_Slot].count.load(std::memory_order_relaxed);
            bytes += thread->cells[counters.m_Slot].bytes.load(std::memory_order_relaxed);
        }
    }

    // Gives a leaving thread's counts to the shared totals.
    static void Retire(ThreadCells* thread)
    {
        std::lock_guard<std::mutex> lock(Lock());
        for (int slot = 0; slot < AllocationCounters::kMaxSlots; ++slot)
        {
            AllocationCounters* owner = s_Owners[slot];
            if (owner == nullptr)
                continue;
            owner->m_SharedCount.fetch_add(thread->cells[slot].count.load(std::memory_order_relaxed), std::memory_order_relaxed);
            owner->m_SharedBytes.fetch_add(thread->cells[slot].bytes.load(std::memory_order_relaxed), std::memory_order_relaxed);
        }
        if (thread->previous != nullptr)
            thread->previous->next = thread->next;
        else
            s_Threads = thread->next;
        if (thread->next != nullptr)
            thread->next->previous = thread->previous;
    }
};

namespace
{
typedef AllocationCountersAccess::ThreadCells AllocationCountersThreadCells;

// Ends with its thread: folds the cells away and frees them. Counting on the
// thread after that (later thread-local destructors may still free memory)
// goes to the shared totals.
// Set once the thread's owner below is gone; plain data, so it can still be
// read after the thread's destructors ran.
thread_local bool t_AllocationCountersEnded __attribute__((tls_model("initial-exec"))) = false;

struct AllocationCountersThreadOwner
{
    AllocationCountersThreadCells* cells = nullptr;
    ~AllocationCountersThreadOwner()
    {
        t_AllocationCountersEnded = true;
        t_AllocationCounterCells = nullptr;
        if (cells == nullptr)
            return;
        AllocationCountersAccess::Retire(cells);
        LowLevelAllocator::Free(cells, sizeof(*cells));
        cells = nullptr;
    }
};
thread_local AllocationCountersThreadOwner t_AllocationCountersOwner;
}

AllocationCounters::Cell* AllocationCountersMakeThreadCells()
{
    if (t_AllocationCountersEnded)
        return nullptr;
    AllocationCountersThreadOwner& owner = t_AllocationCountersOwner;
    if (owner.cells == nullptr)
    {
        AllocationCountersThreadCells* cells = static_cast<AllocationCountersThreadCells*>(LowLevelAllocator::Calloc(1, sizeof(AllocationCountersThreadCells)));
        if (cells == nullptr)
            return nullptr;
        std::lock_guard<std::mutex> lock(AllocationCountersAccess::Lock());
        cells->next = AllocationCountersAccess::s_Threads;
        if (cells->next != nullptr)
            cells->next->previous = cells;
        AllocationCountersAccess::s_Threads = cells;
        owner.cells = cells;
    }
    t_AllocationCounterCells = owner.cells->cells;
    return owner.cells->cells;
}

AllocationCounters::AllocationCounters()
{
    std::lock_guard<std::mutex> lock(AllocationCountersAccess::Lock());
    for (int slot = 0; slot < kMaxSlots; ++slot)
    {
        if (AllocationCountersAccess::s_Owners[slot] != nullptr)
            continue;
        // A slot's cells start from zero in every thread.
        for (AllocationCountersThreadCells* thread = AllocationCountersAccess::s_Threads; thread != nullptr; thread = thread->next)
        {
            thread->cells[slot].count.store(0, std::memory_order_relaxed);
            thread->cells[slot].bytes.store(0, std::memory_order_relaxed);
        }
        AllocationCountersAccess::s_Owners[slot] = this;
        m_Slot = slot;
        return;
    }
}

AllocationCounters::~AllocationCounters()
{
    if (m_Slot < 0)
        return;
    std::lock_guard<std::mutex> lock(AllocationCountersAccess::Lock());
    AllocationCountersAccess::s_Owners[m_Slot] = nullptr;
}

void AllocationCounters::ChangeShared(int64_t count, int64_t bytes)
{
    m_SharedCount.fetch_add(count, std::memory_order_relaxed);
    const int64_t now = m_SharedBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    if (bytes > 0 && now > m_PeakBytes.load(std::memory_order_relaxed))
        RaisePeak(now);
}

void AllocationCounters::RaisePeak(int64_t bytes)
{
    int64_t peak = m_PeakBytes.load(std::memory_order_relaxed);
    while (bytes > peak && !m_PeakBytes.compare_exchange_weak(peak, bytes, std::memory_order_relaxed))
    {
    }
}

void AllocationCounters::Fold(int64_t& count, int64_t& bytes) const
{
    std::lock_guard<std::mutex> lock(AllocationCountersAccess::Lock());
    AllocationCountersAccess::Fold(*this, count, bytes);
}

int64_t AllocationCounters::GetCount() const
{
    int64_t count, bytes;
    Fold(count, bytes);
    return count;
}

int64_t AllocationCounters::GetBytes() const
{
    int64_t count, bytes;
    Fold(count, bytes);
    return bytes;
}

int64_t AllocationCounters::GetPeakBytes() const
{
    const int64_t bytes = GetBytes();
    const int64_t peak = m_PeakBytes.load(std::memory_order_relaxed);
    return bytes > peak ? bytes : peak;
}
