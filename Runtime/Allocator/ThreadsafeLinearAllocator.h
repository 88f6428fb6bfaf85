#pragma once
// Frame-scoped linear allocator shared by all job threads (TempJobAlloc,
// TempBackgroundJobAlloc). Allocation bumps the current block's offset with
// one atomic add; a block is reused once every allocation in it is freed.
// Requests that do not fit a block, and all requests while every block is
// busy and the maximum is reached, come from the memory manager under
// TempOverflow. Allocations should not live longer than four frames.
#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Threads/Mutex.h"
#include <atomic>

class MemoryManager;

class ThreadsafeLinearAllocator : public BaseAllocator
{
public:
    ThreadsafeLinearAllocator(MemoryManager& manager, uint32_t blockSize, int maxBlocks, bool leakReports, const char* name);
    // Frees every block and the block array.
    ~ThreadsafeLinearAllocator() override;

    void* Allocate(size_t size, size_t align) override;
    void* Reallocate(void* ptr, size_t size, size_t align) override;
    // A pointer without the live mark is reported and not freed.
    void Deallocate(void* ptr) override;
    bool TryDeallocate(void* ptr) override;
    bool Contains(const void* ptr) override;
    size_t GetPtrSize(const void* ptr) override;
    // Advances the frame; reports allocations older than four frames, and at
    // shutdown (cleanup set) allocations still alive.
    void FrameMaintenance(bool cleanup) override;

    size_t GetAllocatedMemorySize() const override;
    size_t GetReservedMemorySize() const override;
    int32_t GetNumberOfAllocations() const override;

    int GetBlockCount() const { return m_BlockCount.load(); }
    int GetOverflowCount() const { return m_OverflowCount.load(); }

private:
    struct Block
    {
        char* memory;
        std::atomic<uint32_t> usedOffset;
        std::atomic<uint32_t> liveAllocations;
    };

    bool MakeAnotherBlockCurrent(int current);
    void* AllocateOverflow(size_t need);

    MemoryManager& m_Manager;
    Block* m_Blocks;
    std::atomic<int> m_CurrentBlock{-1};
    std::atomic<int> m_BlockCount{0};
    std::atomic<int> m_OverflowCount{0};
    uint32_t m_BlockSize;
    int m_MaxBlocks;
    mutable Mutex m_Mutex;
    std::atomic<uint32_t> m_FrameIndex{0};
    std::atomic<int32_t> m_FrameAllocations[4] = {};
    bool m_LeakReports;
};
