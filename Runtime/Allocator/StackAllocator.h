#pragma once
// Per-thread bump stack behind the label TempAlloc. Blocks are carved off
// the top of one system heap buffer; freeing the top block also reclaims
// blocks below it that were freed earlier. Requests that do not fit go to
// the overflow label's allocator. Used only by its own thread.
#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Allocator/MemoryLabels.h"

class MemoryManager;

class StackAllocator : public BaseAllocator
{
public:
    // `manager` serves the overflow label.
    StackAllocator(MemoryManager& manager, size_t capacity, MemLabelId overflowLabel, const char* name);
    ~StackAllocator() override;

    void* Allocate(size_t size, size_t align) override;
    void* Reallocate(void* ptr, size_t size, size_t align) override;
    // Always frees: blocks outside the buffer go to the overflow allocator.
    void Deallocate(void* ptr) override;
    bool TryDeallocate(void* ptr) override;
    bool Contains(const void* ptr) override;
    size_t GetPtrSize(const void* ptr) override;
    void FrameMaintenance(bool cleanup) override;

    bool IsEmpty() const { return m_Top == nullptr; }
    size_t GetCapacity() const { return m_Capacity; }
    MemLabelId GetOverflowLabel() const { return m_OverflowLabel; }
    bool IsInBuffer(const void* ptr) const
    {
        const char* p = static_cast<const char*>(ptr);
        return p >= m_Buffer && p < m_Buffer + m_Capacity;
    }

private:
    BaseAllocator* OverflowAllocator() const;
    void Free(char* block);

    MemoryManager& m_Manager;
    char* m_Buffer;
    size_t m_Capacity;
    size_t m_RequestedCapacity;
    MemLabelId m_OverflowLabel;
    char* m_Top = nullptr;
};
