#pragma once
// IconSetTable: the names of the sprites that show one thing (a team, a
// card) in the different places of the interface, keyed by id. One row per
// line, 15 columns: 0 id, 1 a number, 2 to 14 thirteen sprite or asset
// names, stored as read. Callers pick a name by its column (2 for an atlas
// image, 4 as a plain text, 6 to 9 for the sprite loaders).
//
// Loaded in the first registration group, before TeamTable, whose loader
// takes each team's icon set from here.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class IconSetRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Value;
    ScriptingStringPtr m_Name2;
    ScriptingStringPtr m_Name3;
    ScriptingStringPtr m_Name4;
    ScriptingStringPtr m_Name5;
    ScriptingStringPtr m_Name6;
    ScriptingStringPtr m_Name7;
    ScriptingStringPtr m_Name8;
    ScriptingStringPtr m_Name9;
    ScriptingStringPtr m_Name10;
    ScriptingStringPtr m_Name11;
    ScriptingStringPtr m_Name12;
    ScriptingStringPtr m_Name13;
    ScriptingStringPtr m_Name14;
};

class IconSetTable : public Singleton<IconSetTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "IconSetTable";

    DataTableMap* m_Map;  // id to row

    void Construct();

    // "IconSetTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The row of the id; a miss (any id) logs once and gives null.
    static IconSetRow* Get(int32_t id);
    static int32_t get_Count();
};
}  // namespace Game
