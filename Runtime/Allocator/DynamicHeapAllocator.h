#pragma once
// General allocator of pools carved with TLSF, plus separately tracked large
// blocks for requests too big for a pool. The memory manager's fallback heap
// (used before the allocators exist and after they are gone) is one of these.
#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Threads/Mutex.h"

struct LowLevelAllocator;
struct TlsfControl;

template<class LLAllocator>
class DynamicHeapAllocator : public BaseAllocator
{
public:
    // Requests whose rounded size is below `splitSize` use the small-pool
    // list, the others the large-pool list. With `useLocking` every call
    // takes the allocator's lock. The small-block front end is not part of
    // this engine and must be null.
    DynamicHeapAllocator(size_t poolSize, size_t splitSize, bool useLocking, void* smallBlockAllocator, const char* name);
    // Frees every pool. Large blocks still alive are not freed.
    ~DynamicHeapAllocator() override;

    void* Allocate(size_t size, size_t align) override;
    void* Reallocate(void* ptr, size_t size, size_t align) override;
    void Deallocate(void* ptr) override;
    bool TryDeallocate(void* ptr) override;
    bool Contains(const void* ptr) override;
    size_t GetPtrSize(const void* ptr) override;
    bool CheckIntegrity() override;

    // Pools currently held, over both lists.
    int GetPoolCount();

private:
    struct PoolElement
    {
        PoolElement* next;
        PoolElement* prev;
        TlsfControl* tlsf;
        char* memory;
        uint32_t size;
        uint32_t liveBlocks;
    };
    struct LargeAllocation
    {
        LargeAllocation* next;
        void* raw;
        void* user;
        size_t rawSize;
        size_t requestedSize;
    };
    // Circular, sentinel-headed, most recently used first.
    struct PoolList
    {
        PoolElement head;
    };

    void Lock(bool force = false);
    void Unlock(bool force = false);
    PoolElement* FindPoolContaining(const void* ptr);
    LargeAllocation* FindLargeAllocation(const void* ptr, LargeAllocation** previous);
    void* AllocateFromPool(PoolElement* pool, size_t size, size_t align);
    PoolElement* CreatePool(PoolList& list, size_t request);
    void ReleasePool(PoolElement* pool);
    void* AllocateLarge(size_t size, size_t align);
    static void MoveToFront(PoolList& list, PoolElement* pool);
    static void Unlink(PoolElement* pool);

    size_t m_SplitSize;
    PoolList m_SmallPools;
    PoolList m_LargePools;
    Mutex m_Mutex;
    bool m_UseLocking;
    size_t m_PoolSize;
    LargeAllocation* m_LargeAllocations = nullptr;
};

extern template class DynamicHeapAllocator<LowLevelAllocator>;
