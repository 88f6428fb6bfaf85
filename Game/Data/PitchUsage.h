#pragma once
// PitchUsage: how often each of a pitcher's pitch slots has been thrown in a
// match. One entry per registered slot index (insertion order): the slot
// index, the pitch kind it was registered with (kept for the displays, not
// used by the tally) and a count from 0. A slot index is registered once;
// counting an index that was never registered changes nothing.
//
// A match player's tally is set up from its pitch slots (the ability slots
// of its abilities): every used slot (kind above 0), in slot order.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class AbilitySlot;

class PitchUsageEntry : public ScriptingObject
{
public:
    int32_t m_SlotIndex;
    int32_t m_Kind;
    int32_t m_Count;
};

class PitchUsage : public ScriptingObject
{
public:
    static constexpr int32_t kSlotCount = 8;

    ScriptingListOf<PitchUsageEntry*>* m_Entries;

    // An empty entry list.
    void Construct();

    // Slots 0 to 7 of `slots` (missing or null ones skipped): an entry for
    // each one whose kind is above 0. Null slots give an empty tally.
    static PitchUsage* CreateForSlots(ScriptingArrayOf<AbilitySlot*>* slots);

    // Appends (slotIndex, kind, 0) unless the slot index has an entry.
    void AddSlot(int32_t slotIndex, int32_t kind);
    // One more for the slot index's entry; nothing for an unregistered one.
    void Increment(int32_t slotIndex);
    // The slot index's count; 0 when it has no entry.
    int32_t GetCount(int32_t slotIndex);
    // The sum of every count.
    int32_t GetTotal();
    // The slot index's count as a share of the total, in percent; 0 when its
    // count is 0 (whatever the total).
    float GetPercent(int32_t slotIndex);

    ScriptingListOf<PitchUsageEntry*>* get_Entries() { return m_Entries; }

private:
    PitchUsageEntry* Find(int32_t slotIndex);
};
}  // namespace Game
