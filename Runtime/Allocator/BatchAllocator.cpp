#include "Runtime/Allocator/BatchAllocator.h"
#include "Runtime/Allocator/MemoryMacros.h"

void BatchAllocator::Init()
{
    m_TotalSize = 0;
    m_EntryCount = 0;
    m_Alignment = 4;
    m_Failed = false;
}

int BatchAllocator::Add(void* slot, int owner, size_t elementSize, size_t count, size_t alignment)
{
    if (alignment == 0)
        alignment = 1;
    const bool badOwner = owner < -1 || owner >= m_EntryCount;
    const bool badAlignment = (alignment & (alignment - 1)) != 0;
    if (m_EntryCount >= kMaxEntries || badOwner || badAlignment)
    {
        m_Failed = true;
        return -1;
    }
    const size_t offset = (m_TotalSize + alignment - 1) & ~(alignment - 1);
    if (offset < m_TotalSize || (elementSize != 0 && count > (static_cast<size_t>(-1) - offset) / elementSize))
    {
        m_Failed = true;
        return -1;
    }
    m_Entries[m_EntryCount] = Entry{slot, owner, offset};
    m_TotalSize = offset + elementSize * count;
    m_Alignment = ((m_Alignment - 1) | (alignment - 1)) + 1;
    return m_EntryCount++;
}

void BatchAllocator::AlignTo64()
{
    m_TotalSize = (m_TotalSize + 63) & ~static_cast<size_t>(63);
    if (m_Alignment < 64)
        m_Alignment = 64;
}

void* BatchAllocator::Commit(MemLabelId label)
{
    char* block = m_Failed ? nullptr
                           : static_cast<char*>(MallocInternal(m_TotalSize, m_Alignment, label, kAllocateOptionNone, "", __LINE__));
    for (int i = 0; i < m_EntryCount; ++i)
    {
        const Entry& entry = m_Entries[i];
        if (entry.owner == -1)
        {
            *static_cast<void**>(entry.slot) = block != nullptr ? block + entry.offset : nullptr;
            continue;
        }
        if (block == nullptr)
            continue;
        // The slot is an offset into the owner's array inside this block.
        const size_t slotOffset = m_Entries[entry.owner].offset + reinterpret_cast<uintptr_t>(entry.slot);
        if (slotOffset < m_Entries[entry.owner].offset || slotOffset > m_TotalSize || m_TotalSize - slotOffset < sizeof(void*))
            continue;
        char* slot = block + slotOffset;
        *reinterpret_cast<void**>(slot) = block + entry.offset;
    }
    return block;
}
