#pragma once
// Allocator for hunting memory errors: every block gets its own mapping and
// ends right before a guard page, so writing past its end faults at once.
// Freed blocks are unmapped and their addresses are not handed out again
// soon, so late accesses fault too. Slow and wasteful by design.
#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Allocator/PointerRegistry.h"
#include "Runtime/Threads/Mutex.h"
#include <atomic>

class DebugAllocator : public BaseAllocator
{
public:
    enum ProtectionMode : int32_t
    {
        kProtectionNone = 0,     // guard page left accessible
        kProtectionReadOnly = 1, // guard page readable, writes fault
        kProtectionNoAccess = 2  // any access to the guard page faults
    };

    explicit DebugAllocator(const char* name, ProtectionMode protection = kProtectionNoAccess);
    ~DebugAllocator() override;

    void* Allocate(size_t size, size_t align) override;
    void* Reallocate(void* ptr, size_t size, size_t align) override;
    void Deallocate(void* ptr) override;
    bool TryDeallocate(void* ptr) override;
    bool Contains(const void* ptr) override;
    size_t GetPtrSize(const void* ptr) override;
    size_t GetBookKeepingMemorySize() const override;

    ProtectionMode GetProtectionMode() const { return m_ProtectionMode; }
    size_t GetPageSize() const { return m_PageSize; }

private:
    size_t m_PageSize;
    size_t m_Granularity;
    ProtectionMode m_ProtectionMode;
    Mutex m_Mutex;
    std::atomic<uintptr_t> m_NextAddressHint{0};
    // Exact ownership: the header magic alone could be read from memory
    // that is not a block of this allocator, or not mapped at all.
    PointerRegistry m_Registry;
};
