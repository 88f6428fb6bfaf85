#pragma once
// General allocator over the system heap: each block is a system block with
// the header of AllocationHeader.h, and every block pointer is entered in a
// pointer registry so ownership tests are exact and O(1).
#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Allocator/PointerRegistry.h"
#include "Runtime/Threads/Mutex.h"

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
    size_t GetBookKeepingMemorySize() const override;

private:
    // Statistics and the registry change under the lock; the system heap is
    // called outside it.
    Mutex m_Mutex;
    PointerRegistry m_Registry;
};

extern template class NuvexDefaultAllocator<LowLevelAllocator>;
