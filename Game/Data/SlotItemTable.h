#pragma once
// The slot-item table, in its least form: the rows of the items a player's
// three slots hold (an id, a bonus value, a text id and the effects: a stat
// index and an amount each). Its text table comes with the item screens;
// until then it holds the rows its owners add, and none at first.
// InstallSlotItemBonuses makes it the source of the slot bonuses
// (PlayerSlotList::SumBonuses); start-up installs it with the table load.
#include <cstdint>
#include "Game/Core/Singleton.h"

namespace Game
{
class AbilitySet;

class SlotItemEffect : public ScriptingObject
{
public:
    int32_t m_StatIndex;
    int32_t m_Amount;
};

class SlotItemRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_BonusValue;
    int32_t m_TextId;
    ScriptingListOf<SlotItemEffect*>* m_Effects;
    // What the item costs; 0 or less: a free item.
    int32_t m_Cost;

    void Construct();
    void AddEffect(int32_t statIndex, int32_t amount);
    // Adds each effect whose stat index and amount are both 0 or more to
    // the block.
    void AddEffectsTo(AbilitySet* into);
};

class SlotItemTable : public Singleton<SlotItemTable>
{
public:
    ScriptingListOf<SlotItemRow*>* m_Rows;

    void Construct();
    SlotItemRow* AddRow(int32_t id, int32_t bonusValue, int32_t textId);
    void Clear();
    int32_t get_Count() { return m_Rows->m_Size; }
    // The row of the id, or null.
    static SlotItemRow* Get(int32_t id);
};

// Slot bonuses from the table: each effect with a stat index and an amount
// of 0 or more adds its amount to that stat.
void InstallSlotItemBonuses();
}  // namespace Game
