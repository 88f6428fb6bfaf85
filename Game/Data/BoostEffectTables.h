#pragma once
// The tables of the club boosts that items and timed effects give.
//
// - ItemBoostTable: one line per (item, condition, effect) pair (3 columns):
//     0 item id, 1 slot condition id (SlotConditionTable), 2 effect id
//     (AbilityBonusTable). The lines of one item make that item's row, its
//     pairs in file order; the first pair whose condition a player matches
//     gives that player the effect.
// - TimedEffectTable: one row per effect (4 columns): 0 id, 1 the value the
//     players take while the effect runs (a float), 2 and 3 two numbers
//     the screens show.
//
// A line with too few columns or a column that is not a number fails the
// load with a log line naming the table.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class ItemBoostPair : public ScriptingObject
{
public:
    int32_t m_ConditionId;
    int32_t m_EffectId;
};

class ItemBoostRow : public ScriptingObject
{
public:
    int32_t m_ItemId;
    ScriptingListOf<ItemBoostPair*>* m_Pairs;

    void Construct();
};

class ItemBoostTable : public Singleton<ItemBoostTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ItemBoostTable";

    ScriptingListOf<ItemBoostRow*>* m_Rows;

    void Construct();

    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The row of the item, or null (logged) when the table has none.
    static ItemBoostRow* Get(int32_t itemId);
};

class TimedEffectRow : public ScriptingObject
{
public:
    int32_t m_Id;
    float m_Value;
    int32_t m_ColumnA;
    int32_t m_ColumnB;

    // The row's value; 0 for no row.
    static float GetValue(TimedEffectRow* row) { return row != nullptr ? row->m_Value : 0.0f; }
};

class TimedEffectTable : public Singleton<TimedEffectTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "TimedEffectTable";

    DataTableMap* m_Map;  // id to row

    void Construct();

    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The row, or null (logged) when the table has none.
    static TimedEffectRow* Get(int32_t id);
};
}  // namespace Game
