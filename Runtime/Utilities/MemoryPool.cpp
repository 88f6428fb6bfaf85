#include "Runtime/Utilities/MemoryPool.h"

#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/RuntimeStatic.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
constexpr uint32_t kMemoryPoolMinBlockSize = 8;
constexpr uint32_t kMemoryPoolBubbleGranularity = 4096;

void* MemoryPoolDefaultBubbleAllocator(size_t size, size_t alignment, MemLabelId label)
{
    return MallocInternal(size, alignment, label, kAllocateOptionReturnNullIfOutOfMemory, "", __LINE__);
}

MemoryPoolBubbleAllocator s_MemoryPoolBubbleAllocator = &MemoryPoolDefaultBubbleAllocator;

struct MemoryPoolList
{
    dynamic_array<MemoryPool*> pools{kMemPoolAlloc};
};

RuntimeStatic<MemoryPoolList> s_MemoryPoolList("MemoryPool", "MemoryPoolList", true, kMemPoolAlloc);
} // namespace

MemoryPool::MemoryPool(MemLabelId label, bool, const char*, int blockSize, int bubbleSize, int alignment,
                       bool allowGrow)
    : m_Bubbles(label), m_AllowGrow(allowGrow), m_Alignment(alignment > 0 ? static_cast<size_t>(alignment) : 16),
      m_Label(label)
{
    m_BlockSize = blockSize < static_cast<int>(kMemoryPoolMinBlockSize) ? kMemoryPoolMinBlockSize
                                                                         : static_cast<uint32_t>(blockSize);
    const uint32_t requested = bubbleSize > 0 ? static_cast<uint32_t>(bubbleSize) : 0u;
    m_BubbleSize = (requested + kMemoryPoolBubbleGranularity - 1) / kMemoryPoolBubbleGranularity *
                   kMemoryPoolBubbleGranularity;
    // A bubble holds at least one block, whatever the sizes asked for.
    if (m_BubbleSize < m_BlockSize)
        m_BubbleSize = (m_BlockSize + kMemoryPoolBubbleGranularity - 1) / kMemoryPoolBubbleGranularity *
                       kMemoryPoolBubbleGranularity;
    m_BlocksPerBubble = m_BubbleSize / m_BlockSize;
}

MemoryPool::~MemoryPool()
{
    DeallocateAll();
}

void MemoryPool::DeallocateAll()
{
    for (void* bubble : m_Bubbles)
        FreeAllocInternal(bubble, m_Label);
    m_Bubbles.clear_dealloc();
    m_FreeList = nullptr;
}

void MemoryPool::AllocateBubble()
{
    if (!m_AllowGrow)
        return;
    char* bubble = static_cast<char*>(s_MemoryPoolBubbleAllocator(m_BubbleSize, m_Alignment, m_Label));
    if (bubble == nullptr)
    {
        ErrorString("out of memory!");
        return;
    }
    m_Bubbles.push_back(bubble);

    char* block = bubble;
    for (uint32_t i = 0; i + 1 < m_BlocksPerBubble; ++i, block += m_BlockSize)
    {
        char* next = block + m_BlockSize;
        memcpy(block, &next, sizeof(next));
    }
    memcpy(block, &m_FreeList, sizeof(m_FreeList));
    m_FreeList = bubble;
}

void MemoryPool::ReportRequestTooLarge(size_t size) const
{
    ErrorString(FormatString("requested larger amount than block size! requested: %d, blocksize: %d",
                             static_cast<int>(size), static_cast<int>(m_BlockSize))
                    .c_str());
}

void RegisterMemoryPool(MemoryPool* pool)
{
    if (MemoryPoolList* list = s_MemoryPoolList.Get())
        list->pools.push_back(pool);
}

size_t GetRegisteredMemoryPoolCount()
{
    return s_MemoryPoolList.IsCreated() ? s_MemoryPoolList.Get()->pools.size() : 0;
}

MemoryPool* GetRegisteredMemoryPool(size_t index)
{
    if (index >= GetRegisteredMemoryPoolCount())
        return nullptr;
    return s_MemoryPoolList.Get()->pools[index];
}

void SetMemoryPoolBubbleAllocator(MemoryPoolBubbleAllocator allocator)
{
    s_MemoryPoolBubbleAllocator = allocator != nullptr ? allocator : &MemoryPoolDefaultBubbleAllocator;
}
