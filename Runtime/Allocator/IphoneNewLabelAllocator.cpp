#include "Runtime/Allocator/IphoneNewLabelAllocator.h"
#include "Runtime/Allocator/LowLevelAllocator.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace
{
// Above this alignment blocks come from the aligned system call. The
// registry needs 16-byte aligned blocks, which that call gives for every
// alignment the memory manager passes (at least 16).
constexpr size_t kSystemHeapAlignment = 8;
// The system heap aligns blocks of this size and more to 16 bytes (a
// smaller one may sit on an 8-byte boundary, which the registry refuses).
constexpr size_t kSystemHeapAlignedSize = 16;

void* SystemAllocate(size_t size, size_t align)
{
    if (align > kSystemHeapAlignment)
        return SystemHeapAlignedMalloc(size, align);
    return LowLevelAllocator::Malloc(size < kSystemHeapAlignedSize ? kSystemHeapAlignedSize : size);
}
}

IphoneNewLabelAllocator::IphoneNewLabelAllocator(const char* name)
    : BaseAllocator(name)
{
}

IphoneNewLabelAllocator::~IphoneNewLabelAllocator() = default;

void* IphoneNewLabelAllocator::Allocate(size_t size, size_t align)
{
    void* ptr = SystemAllocate(size, align);
    if (ptr != nullptr && !m_Registry.Add(ptr))
    {
        LowLevelAllocator::Free(ptr, size);
        return nullptr;
    }
    return ptr;
}

bool IphoneNewLabelAllocator::TryDeallocate(void* ptr)
{
    if (ptr == nullptr)
        return false;
    if (!m_Registry.Remove(ptr))
        return false;
    LowLevelAllocator::Free(ptr, 0);
    return true;
}

void IphoneNewLabelAllocator::Deallocate(void* ptr)
{
    if (ptr != nullptr && !TryDeallocate(ptr))
        ReportPointerNotOwned(m_Name, ptr);
}

void* IphoneNewLabelAllocator::Reallocate(void* ptr, size_t size, size_t align)
{
    if (ptr == nullptr)
        return Allocate(size, align);
    if (!Contains(ptr))
    {
        ReportPointerNotOwned(m_Name, ptr);
        return nullptr;
    }
    if (size == 0)
    {
        Deallocate(ptr);
        return nullptr;
    }
    if (align > kSystemHeapAlignment)
    {
        void* fresh = Allocate(size, align);
        if (fresh == nullptr)
            return nullptr;
        const size_t oldSize = SystemHeapBlockSize(ptr);
        memcpy(fresh, ptr, size < oldSize ? size : oldSize);
        Deallocate(ptr);
        return fresh;
    }
    // Keep the old address as a number: after a move it only names the
    // registry entry to clear.
    const uintptr_t oldAddress = reinterpret_cast<uintptr_t>(ptr);
    void* moved = LowLevelAllocator::Realloc(ptr, size < kSystemHeapAlignedSize ? kSystemHeapAlignedSize : size, 0);
    if (moved == nullptr || reinterpret_cast<uintptr_t>(moved) == oldAddress)
        return moved;
    m_Registry.RemoveAddress(oldAddress);
    const bool registered = m_Registry.Add(moved);
    if (!registered)
        ReportMemoryMessage(kMemoryErrorLogMode, "Overflow in memory allocator.");
    return moved;
}

bool IphoneNewLabelAllocator::Contains(const void* ptr)
{
    return ptr != nullptr && m_Registry.Contains(ptr);
}

size_t IphoneNewLabelAllocator::GetPtrSize(const void* ptr)
{
    return SystemHeapBlockSize(ptr);
}
