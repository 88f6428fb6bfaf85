#pragma once
// Allocator behind the label NewDelete (the global operator new): plain
// system heap blocks with no header and no statistics. The system heap here
// cannot tell whether an arbitrary pointer is one of its blocks, so the
// allocator keeps an exact registry of the blocks it handed out, which any
// number of threads use at once without a lock.
#include "Runtime/Allocator/AtomicPointerRegistry.h"
#include "Runtime/Allocator/BaseAllocator.h"

class IphoneNewLabelAllocator : public BaseAllocator
{
public:
    explicit IphoneNewLabelAllocator(const char* name);
    ~IphoneNewLabelAllocator() override;

    void* Allocate(size_t size, size_t align) override;
    void* Reallocate(void* ptr, size_t size, size_t align) override;
    void Deallocate(void* ptr) override;
    bool TryDeallocate(void* ptr) override;
    bool Contains(const void* ptr) override;
    // The system heap's size of the block (at least the requested size).
    size_t GetPtrSize(const void* ptr) override;

private:
    AtomicPointerRegistry m_Registry;
};
