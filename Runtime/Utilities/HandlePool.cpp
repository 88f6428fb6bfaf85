#include "Runtime/Utilities/HandlePool.h"
#include "Runtime/Logging/LogAssert.h"

// The reserved slot 0 holds all index bits set with generation 0: no handle
// has that value (index 0x00FFFFFF would need that slot's own value).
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

uint32_t HandlePool::Allocate()
{
    const uint32_t slotCount = static_cast<uint32_t>(m_Slots.size());
    uint32_t i = m_FreeHead;
    if (i == slotCount)
    {
        // Index 2^24 would wrap to index 0 in the handle's 24 bits and give a
        // handle that looks valid for the reserved slot.
        if (slotCount >= kMaxSlotCount)
        {
            ErrorString("HandlePool is full: all 16777215 handles are in use");
            return 0;
        }
        // The successor of an appended slot is the next slot to be appended.
        m_Slots.push_back((i + 1) & kIndexMask);
    }
    const uint32_t value = m_Slots[i];
    // A link of 0 ends the chain: slot 0 is never free, and the successor of
    // the last possible slot (2^24) masks to 0, as does the exhausted-chain
    // head that Free stores once every slot exists.
    const uint32_t next = value & kIndexMask;
    m_FreeHead = next != 0 ? next : static_cast<uint32_t>(m_Slots.size());
    const uint32_t generation = ((value >> kIndexBits) + 1) & 0xFFu;
    const uint32_t handle = i | (generation << kIndexBits);
    m_Slots[i] = handle;
    return handle;
}

void HandlePool::Free(uint32_t handle)
{
    const uint32_t i = handle & kIndexMask;
    m_Slots[i] = (m_Slots[i] & ~kIndexMask) | (m_FreeHead & kIndexMask);
    m_FreeHead = i;
}

void HandlePool::FreeIndex(uint32_t index)
{
    m_Slots[index] = (m_Slots[index] & ~kIndexMask) | (m_FreeHead & kIndexMask);
    m_FreeHead = index;
}

void HandlePool::FreeAll()
{
    const uint32_t slotCount = static_cast<uint32_t>(m_Slots.size());
    for (uint32_t i = 1; i < slotCount; ++i)
    {
        if ((m_Slots[i] & kIndexMask) == i)
            Free(m_Slots[i]);
    }
}

bool HandlePool::IsValid(uint32_t handle) const
{
    const uint32_t i = handle & kIndexMask;
    return i < m_Slots.size() && m_Slots[i] == handle;
}
