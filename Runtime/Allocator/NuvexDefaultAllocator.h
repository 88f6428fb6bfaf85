#pragma once
// General allocator over the system heap: each block is a system block with
// the header of AllocationHeader.h, and every block pointer is entered in a
// pointer registry so ownership tests are exact and O(1).
//
// No lock: the registry takes concurrent additions, removals and lookups, and
// the statistics are counted per thread and folded when read (see
// AllocationCounters.h), so threads allocating at once share no cache line.
#include "Runtime/Allocator/AllocationCounters.h"
#include "Runtime/Allocator/AtomicPointerRegistry.h"
#include "Runtime/Allocator/BaseAllocator.h"

struct LowLevelAllocator;

template<class LLAllocator>
class NuvexDefaultAllocator : public BaseAllocator
{
public:
    explicit NuvexDefaultAllocator(const char* name);
    ~NuvexDefaultAllocator() override;

    void* Allocate(size_t size, size_t align) override;
    void* Reallocate(void* ptr, size_t size, size_t align) override;
    void Deallocate(void* ptr) override;
    bool TryDeallocate(void* ptr) override;
    bool Contains(const void* ptr) override;
    size_t GetPtrSize(const void* ptr) override;
    size_t GetAllocatedMemorySize() const override;
    size_t GetReservedMemorySize() const override;
    size_t GetPeakAllocatedMemorySize() const override;
    size_t GetBookKeepingMemorySize() const override;
    int32_t GetNumberOfAllocations() const override;

private:
    AtomicPointerRegistry m_Registry;
    AllocationCounters m_Counters;
};

extern template class NuvexDefaultAllocator<LowLevelAllocator>;
