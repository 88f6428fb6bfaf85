#pragma once
// The TempAlloc allocator: forwards every request to the calling thread's
// StackAllocator, reached through a thread-local key. Threads without a stack
// get null (Allocate, Reallocate) or false (TryDeallocate, Contains). Slots
// of up to 128 threads' stacks are kept for statistics and teardown.
#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Threads/Mutex.h"
#include <pthread.h>

class MemoryManager;
class StackAllocator;

class TLSAllocator : public BaseAllocator
{
public:
    static constexpr int kMaxThreadStacks = 128;

    TLSAllocator(MemoryManager& manager, const char* name);
    // Destroys the stacks of threads that never cleaned up.
    ~TLSAllocator() override;

    void* Allocate(size_t size, size_t align) override;
    void* Reallocate(void* ptr, size_t size, size_t align) override;
    void Deallocate(void* ptr) override;
    bool TryDeallocate(void* ptr) override;
    bool Contains(const void* ptr) override;
    size_t GetPtrSize(const void* ptr) override;
    // Whether the calling thread has a stack.
    bool IsAvailable() override;

    size_t GetAllocatedMemorySize() const override;
    size_t GetReservedMemorySize() const override;
    size_t GetPeakAllocatedMemorySize() const override;
    size_t GetBookKeepingMemorySize() const override;
    int32_t GetNumberOfAllocations() const override;

    // Makes `allocator` (a StackAllocator made under the label Manager) the
    // calling thread's stack.
    void ThreadInitialize(BaseAllocator* allocator) override;
    // Destroys the calling thread's stack and frees it under the label Manager.
    void ThreadCleanup() override;
    void FrameMaintenance(bool cleanup) override;

    StackAllocator* GetCurrentThreadAllocator() const;

private:
    template<class F>
    size_t SumOverSlots(F f) const;

    MemoryManager& m_Manager;
    pthread_key_t m_Key;
    bool m_KeyCreated;
    mutable Mutex m_SlotMutex;
    StackAllocator* m_Slots[kMaxThreadStacks] = {};
};
