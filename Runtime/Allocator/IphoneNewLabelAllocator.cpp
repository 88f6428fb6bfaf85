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

void* SystemAllocate(size_t size, size_t align)
{
    return align > kSystemHeapAlignment ? SystemHeapAlignedMalloc(size, align) : malloc(size);
}
}

IphoneNewLabelAllocator::IphoneNewLabelAllocator(const char* name)
    : BaseAllocator(name)
{
}

IphoneNewLabelAllocator::~IphoneNewLabelAllocator() = default;

bool IphoneNewLabelAllocator::Register(void* ptr)
{
    Mutex::AutoLock lock(m_Mutex);
    return m_Registry.Add(ptr);
}

void* IphoneNewLabelAllocator::Allocate(size_t size, size_t align)
{
    void* ptr = SystemAllocate(size, align);
    if (ptr != nullptr && !Register(ptr))
    {
        free(ptr);
        return nullptr;
    }
    return ptr;
}

bool IphoneNewLabelAllocator::TryDeallocate(void* ptr)
{
    if (ptr == nullptr)
        return false;
    {
        Mutex::AutoLock lock(m_Mutex);
        if (!m_Registry.Remove(ptr))
            return false;
    }
    free(ptr);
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
    void* moved = realloc(ptr, size);
    if (moved == nullptr || reinterpret_cast<uintptr_t>(moved) == oldAddress)
        return moved;
    bool registered;
    {
        Mutex::AutoLock lock(m_Mutex);
        m_Registry.RemoveAddress(oldAddress);
        registered = m_Registry.Add(moved);
    }
    if (!registered)
        ReportMemoryMessage(kMemoryErrorLogMode, "Overflow in memory allocator.");
    return moved;
}

bool IphoneNewLabelAllocator::Contains(const void* ptr)
{
    if (ptr == nullptr)
        return false;
    Mutex::AutoLock lock(m_Mutex);
    return m_Registry.Contains(ptr);
}

size_t IphoneNewLabelAllocator::GetPtrSize(const void* ptr)
{
    return SystemHeapBlockSize(ptr);
}
