#pragma once
// PlayerRecord: the owned player. Only what a match description reads and
// writes of it so far: its identity and table row, its stamina, condition
// and form code, its lineup positions and orders, the pitcher slot that picks
// a side's starting pitcher, and its value groups by key.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PlayerRow;
class AbilitySet;

class PlayerRecord : public ScriptingObject
{
public:
    static constexpr int32_t kNoPosition = 13;
    // Value groups are kept by key 0 to kGroupKeys - 1.
    static constexpr int32_t kGroupKeys = 5;

    PlayerRow* m_Row;
    int32_t m_InstanceId;
    int32_t m_Condition;
    int32_t m_Stamina;
    int32_t m_BatterPosition;
    int32_t m_PitcherPosition;
    int32_t m_BattingOrder;
    // The assigned pitching slot (the pitching order).
    int32_t m_PitcherSlot;
    int32_t m_FormCode;
    ScriptingArrayOf<AbilitySet*>* m_ValueGroups;

    void Construct();
    // A record bound to the player's row; null when the player table has
    // no row for the id.
    static PlayerRecord* Create(int32_t instanceId, int32_t playerId);

    // The row's player id; 0 without a row.
    int32_t get_Id();
    int32_t get_InstanceId() { return m_InstanceId; }
    void set_InstanceId(int32_t value) { m_InstanceId = value; }
    int32_t get_PitcherSlot() { return m_PitcherSlot; }
    void set_PitcherSlot(int32_t value) { m_PitcherSlot = value; }
    // The group of the key, or null when the record has none.
    AbilitySet* FindValueGroup(int32_t key);
    // The group of the key, created empty when missing; null for a key
    // outside 0 to kGroupKeys - 1.
    AbilitySet* EnsureValueGroup(int32_t key);
};
}  // namespace Game
