#pragma once
// MatchSettingTable: the settings a match can be played under, drawn by
// weight. A match's rules carry the id of their setting; the stadium
// environment picks its presets by a row's environment index, and screens
// show a row's name text and sprite.
//
// One row per line, at least seven columns: id, weight, two values, a flag
// (1 set), the sprite name, the name text id. The environment index
// follows from the id: 0 for id 1, 1 for id 2, 2 for id 3, 3 for any
// other. A short row, a bad number or a repeated id fails the load (the
// rows before it stay). The row list is made once by the constructor and
// only filled and emptied afterwards, so a list handed out before a
// reload holds the reloaded rows. Main thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class MatchSettingRow : public ScriptingObject
{
public:
    static constexpr int32_t kColumnCount = 7;

    int32_t m_Id;
    int32_t m_EnvironmentIndex;
    int32_t m_NameTextId;
    int32_t m_Weight;
    int32_t m_ValueA;
    int32_t m_ValueB;
    bool m_Flag;
    ScriptingStringPtr m_SpriteName;

    // 0 for id 1, 1 for id 2, 2 for id 3, 3 otherwise.
    static int32_t EnvironmentIndexOf(int32_t id);
};

class MatchSettingTable : public Singleton<MatchSettingTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "MatchSettingTable";

    DataTableMap* m_Rows;
    ScriptingListOf<MatchSettingRow*>* m_List;
    int32_t m_TotalWeight;

    // The empty map and list, total weight 0.
    void Construct();
    // "MatchSettingTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override { Clear(); }
    // The total weight starts again at 0; every row is filed by id,
    // appended and weighed.
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // Empties the map and the list; the total weight stays until the next
    // load.
    void Clear();

    // The table's own row list (the table made on first use): empty before
    // a load, the rows in file order after one.
    static ScriptingListOf<MatchSettingRow*>* GetRowList();
    // The row of an id; null (logged) when absent.
    static MatchSettingRow* GetRow(int32_t id);
    // r drawn in [0, total weight); the first row whose weight is above r,
    // r less each passed row's weight; null when the list ends.
    static MatchSettingRow* DrawRandom();
};
}  // namespace Game
