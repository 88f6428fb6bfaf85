#include "Runtime/Utilities/HandlePool.h"
#include "Runtime/Logging/LogAssert.h"

// The reserved slot 0 holds all index bits set with generation 0: a handle
// of index 0 has its index bits clear, so none ever equals it.
static constexpr uint32_t kHandlePoolReservedSlotValue = HandlePool::kIndexMask;

HandlePool::HandlePool(MemLabelId label) : m_Slots(label), m_FreeHead(1)
{
    m_Slots.push_back(kHandlePoolReservedSlotValue);
}

HandlePool::~HandlePool()
{
    m_Slots.clear_dealloc();
    m_FreeHead = 0xFFFFFFFFu;
}

bool HandlePool::AppendSlot()
{
    const uint32_t i = static_cast<uint32_t>(m_Slots.size());
    // Index 2^24 would wrap to index 0 in the handle's 24 bits and give a
    // handle that looks valid for the reserved slot.
    if (i >= kMaxSlotCount)
    {
        ErrorString("HandlePool is full: all 16777215 handles are in use");
        return false;
    }
    m_Slots.push_back((i + 1) & kIndexMask);
    return true;
}

void HandlePool::FreeAll()
{
    const uint32_t slotCount = static_cast<uint32_t>(m_Slots.size());
    for (uint32_t i = 1; i < slotCount; ++i)
    {
        if ((m_Slots[i] & kIndexMask) == i)
            FreeIndex(i);
    }
}
