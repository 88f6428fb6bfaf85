#pragma once
// Small integer handles that are cheap to test for staleness. A handle is 32
// bits: the low 24 bits are a slot index, the high 8 bits the slot's
// generation when the handle was handed out. A slot in use holds exactly its
// handle; a free slot holds the index of the next free slot in its low 24
// bits and keeps its generation in the high 8 bits, so allocation and release
// are constant time and never search.
//
// The generation advances at every allocation of a slot (modulo 256): a
// handle kept after its release is not valid while its slot is free, and
// stops being valid for good when the slot is handed out again (until the
// generation comes round after 256 reuses).
//
// Slot 0 is reserved (it holds 0x00FFFFFF, which matches no handle), so 0 is
// never a valid handle; at most 2^24 - 1 slots can be in use. Not
// synchronised: the owner serialises calls.
#include <cstdint>
#include "Runtime/Utilities/DynamicArray.h"

class HandlePool
{
public:
    static constexpr uint32_t kIndexBits = 24;
    static constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;
    static constexpr uint32_t kMaxSlotCount = 1u << kIndexBits;

    explicit HandlePool(MemLabelId label);
    ~HandlePool();
    HandlePool(const HandlePool&) = delete;
    HandlePool& operator=(const HandlePool&) = delete;

    // A new handle, never 0. When all 2^24 slots exist and none is free the
    // pool reports an error and answers 0, which is never valid.
    uint32_t Allocate()
    {
        uint32_t i = m_FreeHead;
        if (i == m_Slots.size() && !AppendSlot())
            return 0;
        const uint32_t value = m_Slots[i];
        // A link of 0 ends the chain: slot 0 is never free, and both the
        // successor of the last possible slot (2^24) and the exhausted-chain
        // head that Free stores once every slot exists mask to 0.
        const uint32_t next = value & kIndexMask;
        m_FreeHead = next != 0 ? next : static_cast<uint32_t>(m_Slots.size());
        const uint32_t handle = i | (((value >> kIndexBits) + 1) << kIndexBits);
        m_Slots[i] = handle;
        return handle;
    }
    // Allocate without the generation bits: the 24-bit index (0 when full).
    uint32_t AllocateIndex() { return Allocate() & kIndexMask; }
    // Puts the handle's slot at the head of the free chain. Only handles this
    // pool handed out, each freed once.
    void Free(uint32_t handle) { FreeIndex(handle & kIndexMask); }
    // The same for a plain index.
    void FreeIndex(uint32_t index)
    {
        m_Slots[index] = (m_Slots[index] & ~kIndexMask) | (m_FreeHead & kIndexMask);
        m_FreeHead = index;
    }
    // Frees every slot in use; they end in descending index order at the
    // head of the chain, before the slots that were already free. The slot
    // count does not change.
    void FreeAll();
    // True exactly when the handle's slot exists and holds the handle itself.
    bool IsValid(uint32_t handle) const
    {
        const uint32_t i = handle & kIndexMask;
        return i < m_Slots.size() && m_Slots[i] == handle;
    }

    static uint32_t IndexOf(uint32_t handle) { return handle & kIndexMask; }
    static uint32_t GenerationOf(uint32_t handle) { return handle >> kIndexBits; }

    // The slots (slot 0 included) and the head of the free chain (equal to
    // the slot count when the chain is exhausted).
    uint32_t GetSlotCount() const { return static_cast<uint32_t>(m_Slots.size()); }
    uint32_t GetFreeHead() const { return m_FreeHead; }

private:
    // Appends a slot whose successor is the next slot to be appended;
    // reports and answers false when 2^24 slots exist already.
    bool AppendSlot();

    dynamic_array<uint32_t> m_Slots;
    uint32_t m_FreeHead;
};
