#include "Runtime/Allocator/StackAllocator.h"
#include "Runtime/Allocator/MemoryManager.h"
#include <cstdlib>
#include <cstring>

namespace
{
// The 16 bytes below each block: the block below it on the stack, then
// (size << 1) | freed.
struct StackBlockHeader
{
    char* previous;
    uint32_t sizeAndFreed;
    uint32_t unused;
};
static_assert(sizeof(StackBlockHeader) == 16, "header layout");
constexpr size_t kStackHeaderSize = sizeof(StackBlockHeader);
constexpr size_t kStackMaxBlockSize = 0x7FFFFFFF;

inline StackBlockHeader* StackHeaderOf(const void* block)
{
    return reinterpret_cast<StackBlockHeader*>(const_cast<char*>(static_cast<const char*>(block)) - kStackHeaderSize);
}
inline size_t SizeOf(const void* block) { return StackHeaderOf(block)->sizeAndFreed >> 1; }
inline bool IsFreed(const void* block) { return (StackHeaderOf(block)->sizeAndFreed & 1) != 0; }

inline size_t StackRoundUp(size_t x, size_t align) { return (x + align - 1) & ~(align - 1); }
inline size_t OverflowAlignment(size_t align) { return ((align - 1) | 15) + 1; }
}

StackAllocator::StackAllocator(MemoryManager& manager, size_t capacity, MemLabelId overflowLabel, const char* name)
    : BaseAllocator(name)
    , m_Manager(manager)
    , m_Buffer(static_cast<char*>(malloc(capacity)))
    , m_Capacity(m_Buffer ? capacity : 0)
    , m_RequestedCapacity(capacity)
    , m_OverflowLabel(overflowLabel)
{
    m_TotalReservedBytes = m_Capacity;
}

StackAllocator::~StackAllocator()
{
    free(m_Buffer);
}

BaseAllocator* StackAllocator::OverflowAllocator() const
{
    return m_Manager.GetAllocator(m_OverflowLabel);
}

void* StackAllocator::Allocate(size_t size, size_t align)
{
    if (align == 0)
        align = 1;
    char* freeStart = m_Top ? m_Top + SizeOf(m_Top) : m_Buffer;
    char* const end = m_Buffer + m_Capacity;
    const size_t headerRoom = StackRoundUp(kStackHeaderSize, align);
    if (size <= kStackMaxBlockSize && m_Buffer != nullptr)
    {
        char* candidate = reinterpret_cast<char*>(StackRoundUp(reinterpret_cast<uintptr_t>(freeStart), align));
        const size_t needed = StackRoundUp(size + headerRoom, align);
        if (candidate >= m_Buffer && candidate <= end && static_cast<size_t>(end - candidate) >= needed)
        {
            char* block = candidate + headerRoom;
            StackBlockHeader* header = StackHeaderOf(block);
            header->previous = m_Top;
            header->sizeAndFreed = static_cast<uint32_t>(size << 1);
            m_Top = block;
            ++m_NumAllocations;
            m_TotalAllocatedBytes += size;
            m_BookKeepingMemoryUsage += kStackHeaderSize;
            UpdatePeak();
            return block;
        }
    }
    BaseAllocator* overflow = OverflowAllocator();
    return overflow ? overflow->Allocate(size, OverflowAlignment(align)) : nullptr;
}

void StackAllocator::Free(char* block)
{
    if (IsFreed(block))
        return;
    --m_NumAllocations;
    m_TotalAllocatedBytes -= SizeOf(block);
    m_BookKeepingMemoryUsage -= kStackHeaderSize;
    StackHeaderOf(block)->sizeAndFreed |= 1;
    // Freed blocks below the top are reclaimed once everything above them goes.
    while (m_Top != nullptr && IsFreed(m_Top))
        m_Top = StackHeaderOf(m_Top)->previous;
}

bool StackAllocator::TryDeallocate(void* ptr)
{
    if (ptr == nullptr)
        return true;
    if (IsInBuffer(ptr))
    {
        Free(static_cast<char*>(ptr));
        return true;
    }
    if (BaseAllocator* overflow = OverflowAllocator())
        overflow->Deallocate(ptr);
    return true;
}

void StackAllocator::Deallocate(void* ptr)
{
    TryDeallocate(ptr);
}

void* StackAllocator::Reallocate(void* ptr, size_t size, size_t align)
{
    if (ptr == nullptr)
        return Allocate(size, align);
    if (align == 0)
        align = 1;
    if (!IsInBuffer(ptr))
    {
        BaseAllocator* overflow = OverflowAllocator();
        return overflow ? overflow->Reallocate(ptr, size, OverflowAlignment(align)) : nullptr;
    }
    char* block = static_cast<char*>(ptr);
    const size_t oldSize = SizeOf(block);
    const bool isTop = block == m_Top;
    const bool aligned = (reinterpret_cast<uintptr_t>(block) & (align - 1)) == 0;
    // Free room after the top block, counted in whole alignment units so the
    // block never grows past the buffer.
    size_t room = 0;
    if (m_Top != nullptr)
    {
        const char* topEnd = m_Top + SizeOf(m_Top);
        const char* end = m_Buffer + m_Capacity;
        room = topEnd < end ? static_cast<size_t>(end - topEnd) & ~(align - 1) : 0;
    }
    if ((isTop || size <= oldSize) && aligned && size <= kStackMaxBlockSize && (!isTop || oldSize + room >= size))
    {
        StackHeaderOf(block)->sizeAndFreed = static_cast<uint32_t>(size << 1);
        m_TotalAllocatedBytes = m_TotalAllocatedBytes - oldSize + size;
        UpdatePeak();
        return block;
    }
    void* fresh = Allocate(size, align);
    if (fresh == nullptr)
        return nullptr;
    memcpy(fresh, block, oldSize < size ? oldSize : size);
    Free(block);
    return fresh;
}

bool StackAllocator::Contains(const void* ptr)
{
    if (ptr == nullptr)
        return false;
    if (ptr == m_Top || (m_Top != nullptr && IsInBuffer(ptr)))
        return true;
    if (IsInBuffer(ptr))
        return false;
    BaseAllocator* overflow = OverflowAllocator();
    return overflow != nullptr && overflow->Contains(ptr);
}

size_t StackAllocator::GetPtrSize(const void* ptr)
{
    if (IsInBuffer(ptr))
        return SizeOf(ptr);
    BaseAllocator* overflow = OverflowAllocator();
    return overflow ? overflow->GetPtrSize(ptr) : 0;
}

void StackAllocator::FrameMaintenance(bool)
{
    if (m_Top != nullptr || m_RequestedCapacity == m_Capacity)
        return;
    char* buffer = static_cast<char*>(realloc(m_Buffer, m_RequestedCapacity));
    if (buffer == nullptr)
        return;
    m_Buffer = buffer;
    m_Capacity = m_RequestedCapacity;
    m_TotalReservedBytes = m_Capacity;
}
