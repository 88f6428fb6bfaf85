#pragma once
// TeamLookTable: the looks a team can take on the field (uniform and colour
// sets), keyed by look id. A team row names its default look; a match side
// may take another. One row per line, 7 columns:
//
//   0 look id, 1-4 four numbers, 5 a name, 6 a flag (1 = set)
//
// A match side shows columns 4 and 3 as its two look values (the side's
// values as the visiting and as the home team).
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class TeamLookRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Value1;
    int32_t m_Value2;
    int32_t m_Value3;  // a side's look value B
    int32_t m_Value4;  // a side's look value A
    ScriptingStringPtr m_Name;
    bool m_Flag;  // column 6 is 1
};

class TeamLookTable : public Singleton<TeamLookTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "TeamLookTable";

    DataTableMap* m_Map;  // look id to row

    void Construct();

    // "TeamLookTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The row of the look id; every miss (0 included) logs and gives null.
    static TeamLookRow* Get(int32_t lookId);
    // The first row, in load order, whose look value A or B (columns 4 and
    // 3) is the code; null without a log when none is.
    static TeamLookRow* FindByCode(int32_t code);
    static int32_t get_Count();
};
}  // namespace Game
