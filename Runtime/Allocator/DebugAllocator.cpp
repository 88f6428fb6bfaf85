#include "Runtime/Allocator/DebugAllocator.h"
#include <sys/mman.h>
#include <unistd.h>
#include <cstring>

namespace
{
constexpr uint32_t kDebugBlockMagic = 0x0D09F00D;

// The 16 bytes below the caller's pointer.
struct DebugBlockHeader
{
    uint64_t size;
    uint16_t offset; // from the mapping's start to the caller's pointer
    uint16_t slack;  // mapping length minus size
    uint32_t magic;
};
static_assert(sizeof(DebugBlockHeader) == 16, "header layout");

DebugBlockHeader* DebugHeaderOf(const void* ptr)
{
    return reinterpret_cast<DebugBlockHeader*>(const_cast<char*>(static_cast<const char*>(ptr)) - sizeof(DebugBlockHeader));
}

inline size_t DebugRoundUp(size_t x, size_t to) { return (x + to - 1) / to * to; }
}

DebugAllocator::DebugAllocator(const char* name, ProtectionMode protection)
    : BaseAllocator(name)
    , m_PageSize(static_cast<size_t>(sysconf(_SC_PAGESIZE)))
    , m_Granularity(m_PageSize)
    , m_ProtectionMode(protection)
{
    // Start handing out addresses just above a mapping the system chose.
    void* seed = mmap(nullptr, m_PageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (seed != MAP_FAILED)
    {
        m_NextAddressHint.store(reinterpret_cast<uintptr_t>(seed) + m_PageSize);
        munmap(seed, m_PageSize);
    }
}

DebugAllocator::~DebugAllocator() = default;

void* DebugAllocator::Allocate(size_t size, size_t align)
{
    if (align < 16)
        align = 16;
    const size_t page = m_PageSize;
    const size_t fixed = align + 2 * page + 15;
    if (size > static_cast<size_t>(-1) - fixed - page)
        return nullptr;
    const size_t length = DebugRoundUp(size + fixed, page);
    // The header keeps the offsets in 16 bits.
    if (length - size > 0xFFFF)
        return nullptr;

    char* mapping = nullptr;
    constexpr int kAttempts = 33;
    for (int attempt = 0; attempt < kAttempts && mapping == nullptr; ++attempt)
    {
        const size_t step = (length + (page << attempt) + m_Granularity - page - 1) / m_Granularity * m_Granularity;
        const uintptr_t wanted = m_NextAddressHint.fetch_add(step);
        void* result = mmap(reinterpret_cast<void*>(wanted), length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (result == MAP_FAILED)
            continue;
        if (reinterpret_cast<uintptr_t>(result) + m_Granularity >= wanted)
            mapping = static_cast<char*>(result);
        else
            munmap(result, length);
    }
    if (mapping == nullptr)
        return nullptr;

    char* guard = mapping + length - page;
    if (m_ProtectionMode == kProtectionNoAccess)
    {
        mprotect(guard, page, PROT_NONE);
        madvise(guard, page, MADV_DONTNEED);
    }
    else if (m_ProtectionMode == kProtectionReadOnly)
    {
        mprotect(guard, page, PROT_READ);
    }

    char* user = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(guard) - size) & ~static_cast<uintptr_t>(align - 1));
    DebugBlockHeader* header = DebugHeaderOf(user);
    header->size = size;
    header->offset = static_cast<uint16_t>(user - mapping);
    header->slack = static_cast<uint16_t>(length - size);
    header->magic = kDebugBlockMagic;

    Mutex::AutoLock lock(m_Mutex);
    if (!m_Registry.Add(user))
    {
        munmap(mapping, length);
        return nullptr;
    }
    ++m_NumAllocations;
    m_TotalAllocatedBytes += size;
    m_BookKeepingMemoryUsage += length - size;
    m_TotalReservedBytes += length;
    UpdatePeak();
    return user;
}

bool DebugAllocator::TryDeallocate(void* ptr)
{
    if (ptr == nullptr)
        return false;
    DebugBlockHeader* header = DebugHeaderOf(ptr);
    size_t length;
    char* mapping;
    {
        Mutex::AutoLock lock(m_Mutex);
        if (!m_Registry.Remove(ptr))
            return false;
        length = header->size + header->slack;
        mapping = static_cast<char*>(ptr) - header->offset;
        --m_NumAllocations;
        m_TotalAllocatedBytes -= header->size;
        m_BookKeepingMemoryUsage -= header->slack;
        m_TotalReservedBytes -= length;
    }
    munmap(mapping, length);
    return true;
}

void DebugAllocator::Deallocate(void* ptr)
{
    if (ptr != nullptr && !TryDeallocate(ptr))
        ReportPointerNotOwned(m_Name, ptr);
}

void* DebugAllocator::Reallocate(void* ptr, size_t size, size_t align)
{
    if (ptr == nullptr)
        return Allocate(size, align);
    if (!Contains(ptr))
    {
        ReportPointerNotOwned(m_Name, ptr);
        return nullptr;
    }
    void* fresh = Allocate(size, align);
    if (fresh == nullptr)
        return nullptr;
    const size_t oldSize = DebugHeaderOf(ptr)->size;
    memcpy(fresh, ptr, oldSize < size ? oldSize : size);
    Deallocate(ptr);
    return fresh;
}

bool DebugAllocator::Contains(const void* ptr)
{
    if (ptr == nullptr)
        return false;
    Mutex::AutoLock lock(m_Mutex);
    return m_Registry.Contains(ptr) && DebugHeaderOf(ptr)->magic == kDebugBlockMagic;
}

size_t DebugAllocator::GetPtrSize(const void* ptr)
{
    return DebugHeaderOf(ptr)->size;
}

size_t DebugAllocator::GetBookKeepingMemorySize() const
{
    return m_BookKeepingMemoryUsage + m_Registry.GetBookKeepingSize();
}
