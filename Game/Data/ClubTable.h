#pragma once
// ClubTable: the clubs, with the names and colours that every edition of a
// club shares (TeamTable holds the editions). One row per line, 7 integer
// columns: id, name text id, second name text id, three colour ids (keys
// of the colour table), group id (key of ClubGroupTable).
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class ClubRow : public ScriptingObject
{
public:
    int32_t m_Id;
    // The club's name; it becomes a team's display name in matches.
    int32_t m_NameTextId;
    // The second name, taken by label operations that ask for it.
    int32_t m_AltNameTextId;
    int32_t m_ColorId1;
    int32_t m_ColorId2;
    int32_t m_ColorId3;
    int32_t m_GroupId;
};

class ClubTable : public Singleton<ClubTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "ClubTable";

    DataTableMap* m_Map;                 // id to row
    ScriptingListOf<ClubRow*>* m_Rows;   // the same rows in file order
    ScriptingListOf<int32_t>* m_Ids;     // filled by no operation; emptied by Unload

    void Construct();

    // "ClubTable (<rows in the map> rows, <entries of the id list> ids)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    // Empties the map, the row list and the id list.
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // Adds the row to the map under its id (a repeated id raises), then to
    // the list.
    void AddRow(ClubRow* row);

    // Null at once, without a log, for 0 or below; a miss otherwise logs once.
    static ClubRow* GetRow(int32_t clubId);
    static DataTableMap* get_RowMap();
    static ScriptingListOf<ClubRow*>* get_RowList();
    static ScriptingListOf<int32_t>* get_IdList();
    // A club id drawn uniformly over the ids in file order with the engine's
    // integer random range; 0, without drawing, for an empty table.
    static int32_t PickRandomId();
};
}  // namespace Game
