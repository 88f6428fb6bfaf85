#pragma once
// The value block behind a player's abilities: 21 main values, ten group
// values (group g is the rounded mean of main values 2g and 2g + 1; main
// value 20 belongs to no group) and eight ability slots, each an id and two
// values. A player record keeps five of them, one per value source; the
// coach bonus table builds one per row; the match and the server replies
// set and add values.
//
// Index rules: an index at or past a count is ignored by the setters and
// answered with -1 (main values, groups, a slot's average) or 0 (a slot's
// value) by the getters; a negative index, and a value selector other than
// 0 or 1 on an active slot, raise IndexOutOfRangeException. Sums wrap in 32
// bits as the script code's unchecked arithmetic does.
//
// The change callback runs after main-value changes: once per Set, twice
// per Add (inside its Set and after it), once at the end of CopyFrom and
// Clear; never for Accumulate or the slot operations.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

class ScriptingSystemAction;

namespace Game
{
// One ability slot: an id (active when above 0) and two values. A pitcher's
// pitch slots are these too: the id is the pitch kind.
class AbilitySlot : public ScriptingObject
{
public:
    int32_t m_Id;
    ScriptingArrayOf<int32_t>* m_Values;

    void Construct();

    int32_t get_Id() { return m_Id; }
    void set_Id(int32_t id) { m_Id = id; }
    bool get_IsActive() { return m_Id > 0; }
    int32_t get_Value0() { return (*m_Values)[0]; }
    int32_t get_Value1() { return (*m_Values)[1]; }
    // Which 0 or 1; anything else raises IndexOutOfRangeException.
    int32_t GetValue(int32_t which) { return (*m_Values)[which]; }
    void SetValue(int32_t which, int32_t value) { (*m_Values)[which] = value; }
    // 0 for an inactive slot; otherwise the sum of the two values, halved
    // (truncated) only when that sum is above 0.
    int32_t GetAverage();
    // Both values 0; the id stays.
    void ResetValues();
    // A new slot with the same id and its own copy of the values.
    AbilitySlot* Clone();
};

class AbilitySet : public ScriptingObject
{
public:
    static constexpr int32_t kValueCount = 21;
    static constexpr int32_t kGroupCount = 10;
    static constexpr int32_t kSlotCount = 8;

    ScriptingArrayOf<int32_t>* m_Values;
    ScriptingArrayOf<int32_t>* m_Groups;
    ScriptingArrayOf<AbilitySlot*>* m_Slots;
    ScriptingSystemAction* m_Changed;

    // All values 0, eight slots with id 0, no callback.
    void Construct();

    // Factories.
    static AbilitySet* Create();
    // Null unless `ids` holds exactly eight ids; slot i gets ids[i].
    static AbilitySet* CreateWithSlotIds(ScriptingArrayOf<int32_t>* ids);
    // Null unless the player, player extra and player slot tables all hold
    // a row for the id; slot i gets the id of the slot row's slot i.
    static AbilitySet* CreateForPlayer(int32_t playerId);

    ScriptingArrayOf<int32_t>* get_Values() { return m_Values; }
    ScriptingArrayOf<int32_t>* get_Groups() { return m_Groups; }
    ScriptingArrayOf<AbilitySlot*>* get_Slots() { return m_Slots; }
    ScriptingSystemAction* get_Changed() { return m_Changed; }
    void set_Changed(ScriptingSystemAction* changed) { m_Changed = changed; }

    // Main values and groups.
    void Set(int32_t index, int32_t value);
    void Add(int32_t index, int32_t delta);
    void SetAll(int32_t value);
    void AddAll(int32_t delta);
    int32_t Get(int32_t index);
    int32_t GetGroup(int32_t index);
    static int32_t GroupOf(int32_t index);
    // The group of a main value 0 to 19 recomputed (its new value); -1 and
    // nothing changed for any other index.
    int32_t RefreshGroupOf(int32_t index);
    // Group g (0 to 9) = (a + b) summed in 32 bits, times 0.5 in single
    // precision, rounded half away from zero; answers it.
    int32_t RefreshGroup(int32_t group);

    // Slots.
    void SetSlot(int32_t index, int32_t value);
    void SetSlotValue(int32_t index, int32_t which, int32_t value);
    void SetFirstSlotValue(int32_t which, int32_t value);
    void AddSlot(int32_t index, int32_t delta);
    void AddSlotValue(int32_t index, int32_t which, int32_t delta);
    void AddAllSlotsValue(int32_t which, int32_t delta);
    int32_t GetSlotValue(int32_t index, int32_t which);
    int32_t GetSlotAverage(int32_t index);
    int32_t GetSlotsTotalAverage();

    // Whole-set operations.
    void CopyFrom(AbilitySet* other);
    // Adds the other set's groups and main values; copies its slots.
    void Accumulate(AbilitySet* other);
    // Main values, groups and slot values 0; slot ids stay.
    void Clear();
    void RaiseChanged();

private:
    // The slot at `index`, or null when it is at or past the count or the
    // slot is inactive; a negative index raises.
    AbilitySlot* ActiveSlot(int32_t index);
};
}  // namespace Game
