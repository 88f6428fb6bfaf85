#pragma once
// MatchPlayerCard: one player of a team for one match as the game server
// lists him when a match starts, resumes or ends: instance and player ids,
// a value, eight byte values, the trained growth values and the three gear
// slots. The card only stores what it is given; the match code reads it.
//
// Byte values are numbered 1 to 8 as the server numbers them (stored at
// index number - 1). A new card has byte values 1 and 5 to 8 at -1 (the
// server's or the set-up's to fill), the others 0, no growth and no gear.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
// A gear item of a card slot (0 to 2).
class MatchGearEntry : public ScriptingObject
{
public:
    int32_t m_Slot;
    int32_t m_ItemId;

    using ScriptingObject::Construct;
    void Construct(int32_t slot, int32_t itemId);
};

class MatchPlayerCard : public ScriptingObject
{
public:
    static constexpr int32_t kByteValueCount = 8;
    static constexpr int32_t kGrowthCount = 21;
    static constexpr int32_t kGearSlots = 3;

    int32_t m_InstanceId;
    int32_t m_PlayerId;
    int32_t m_Value;
    ScriptingArrayOf<int32_t>* m_ByteValues;
    ScriptingArrayOf<int32_t>* m_Growth;
    ScriptingArrayOf<int32_t>* m_Gear;
    // The season's bonus values (value set 4) and the player's class
    // values (value set 3), 21 each, null until set; the class value.
    ScriptingArrayOf<int32_t>* m_ValueSet3;
    ScriptingArrayOf<int32_t>* m_ValueSet4;
    int32_t m_ClassValue;

    void Construct();

    // Byte value n (1 to 8); 0 for another n when read, ignored when set.
    int32_t GetByteValue(int32_t n);
    void SetByteValue(int32_t n, int32_t value);
    // Growth value of an index 0 to 20; another index is ignored (0 when read).
    void SetGrowthValue(int32_t index, int32_t value);
    int32_t GetGrowthValue(int32_t index);
    // Each entry's item goes to its slot (0 to 2); entries of other slots
    // and null entries are skipped.
    void ApplyGear(ScriptingListOf<MatchGearEntry*>* gear);
    // The item id of a gear slot; 0 for an empty or unknown slot.
    int32_t GetGearItem(int32_t slot);
    // Values 0 to 20 of value set 3 or 4 (missing values 0) and the class
    // value; another set is ignored.
    void SetValueSet(int32_t set, const int32_t* values, int32_t count, int32_t classValue);
    // Value index of set 3 or 4; 0 for an unset set or another index.
    int32_t GetSetValue(int32_t set, int32_t index);
};
}  // namespace Game
