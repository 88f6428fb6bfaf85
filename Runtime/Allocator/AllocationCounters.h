#pragma once
// The block count and allocated bytes of one allocator, kept exact without
// a shared write on every allocation: each thread counts in cells of its
// own, and reading folds every thread's cells together. The peak is kept
// against the bytes the calling thread sees (the shared total plus its own
// unpublished change), so it is exact for one thread; with several threads
// allocating at once it may miss or overshoot the true peak by the others'
// unpublished changes, less than kPublishBytes each.
//
// Reads take a lock and walk the threads: they are meant for reports and
// statistics, not for hot paths. A thread's cells are folded into the shared
// totals when it ends.
#include <atomic>
#include <cstddef>
#include <cstdint>

class AllocationCounters
{
public:
    // A thread publishes its change of allocated bytes to the shared total
    // once it passes this size either way.
    static constexpr int64_t kPublishBytes = 16384;
    // Counters with a cell in every thread; further ones count in shared
    // atomics.
    static constexpr int kMaxSlots = 64;

    AllocationCounters();
    ~AllocationCounters();
    AllocationCounters(const AllocationCounters&) = delete;
    AllocationCounters& operator=(const AllocationCounters&) = delete;

    // One block of `bytes` more, one less, or one block resized.
    void AddBlock(int64_t bytes) { Change(1, bytes); }
    void RemoveBlock(int64_t bytes) { Change(-1, -bytes); }
    void ResizeBlock(int64_t oldBytes, int64_t newBytes) { Change(0, newBytes - oldBytes); }

    int64_t GetCount() const;
    int64_t GetBytes() const;
    int64_t GetPeakBytes() const;

    struct Cell
    {
        std::atomic<int64_t> count;
        std::atomic<int64_t> bytes; // not yet published to the shared total
    };

private:
    void Change(int64_t count, int64_t bytes);
    void ChangeShared(int64_t count, int64_t bytes);
    void RaisePeak(int64_t bytes);
    void Fold(int64_t& count, int64_t& bytes) const;

    int m_Slot = -1;
    alignas(64) std::atomic<int64_t> m_SharedCount{0};
    std::atomic<int64_t> m_SharedBytes{0};
    alignas(64) std::atomic<int64_t> m_PeakBytes{0};

    friend struct AllocationCountersAccess;
};

// The calling thread's cells, or null before its first count (and after its
// end). Inline access keeps the counting path free of calls.
extern thread_local AllocationCounters::Cell* t_AllocationCounterCells __attribute__((tls_model("initial-exec")));
AllocationCounters::Cell* AllocationCountersMakeThreadCells();

inline void AllocationCounters::Change(int64_t count, int64_t bytes)
{
    AllocationCounters::Cell* cells = t_AllocationCounterCells;
    if (__builtin_expect(cells == nullptr, 0))
        cells = AllocationCountersMakeThreadCells();
    if (__builtin_expect(cells == nullptr || m_Slot < 0, 0))
    {
        ChangeShared(count, bytes);
        return;
    }
    // Only this thread writes its cells; others read them, so plain loads
    // and stores of atomics are enough.
    Cell& cell = cells[m_Slot];
    cell.count.store(cell.count.load(std::memory_order_relaxed) + count, std::memory_order_relaxed);
    int64_t pending = cell.bytes.load(std::memory_order_relaxed) + bytes;
    if (pending > kPublishBytes || pending < -kPublishBytes)
    {
        m_SharedBytes.fetch_add(pending, std::memory_order_relaxed);
        pending = 0;
    }
    cell.bytes.store(pending, std::memory_order_relaxed);
    if (bytes > 0)
    {
        const int64_t seen = m_SharedBytes.load(std::memory_order_relaxed) + pending;
        if (seen > m_PeakBytes.load(std::memory_order_relaxed))
            RaisePeak(seen);
    }
}
