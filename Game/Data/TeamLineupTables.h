#pragma once
// The tables of the new user's team choice:
// - TeamLineupTable: each team's default lineup, a map from team id to the
//   team's rows in file order. Row: team id, a kept integer, player id,
//   assigned position (position codes 1 to 12; 1, 10, 11 and 12 pitch),
//   assigned order (batting order for a batter, pitcher slot for a
//   pitcher). A repeated order of 9 or less, or a repeated player id, within
//   a team is only reported to the game log: both rows stay.
// - TeamChoiceTable: the clubs offered for choice, in a map by id and a list
//   in file order filled together. Row: id, club id (its latest team is the
//   one shown), sort key, a kept integer, a kept 64-bit integer, shown flag,
//   default flag (flags: the integer is above 0). A repeated id stops the
//   load (the map's duplicate-key error).
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class TeamLineupRow : public ScriptingObject
{
public:
    int32_t m_TeamId;            // 0, the map key
    int32_t m_Column1;           // 1, kept
    int32_t m_PlayerId;          // 2
    int32_t m_AssignedPosition;  // 3
    int32_t m_AssignedOrder;     // 4

    // A new row with the same five values.
    TeamLineupRow* Clone();
};

using TeamLineupRows = ScriptingListOf<TeamLineupRow*>;

class TeamLineupTable : public Singleton<TeamLineupTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "TeamLineupTable";
    // Orders up to this one are expected once per team.
    static constexpr int32_t kLastCheckedOrder = 9;

    DataTableMap* m_Map;  // team id to TeamLineupRows

    void Construct();

    // "TeamLineupTable (<teams> teams)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // Appends the row to its team's list (made on the team's first row),
    // after reporting every earlier row of the team with the same order (9
    // or less) and every one with the same player id.
    void AddRow(TeamLineupRow* row);

    // The team's rows in file order, the same list each time; null after one
    // log entry (the description, the team id) when the team has no row.
    static TeamLineupRows* GetLineup(int32_t teamId);
};

class TeamChoiceRow : public ScriptingObject
{
public:
    int32_t m_Id;        // 0, the map key
    int32_t m_ClubId;    // 1
    int32_t m_SortKey;   // 2
    int32_t m_Column3;   // 3, kept
    int64_t m_Column4;   // 4, kept
    bool m_Shown;        // 5 > 0
    bool m_Default;      // 6 > 0
};

class TeamChoiceTable : public Singleton<TeamChoiceTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "TeamChoiceTable";

    DataTableMap* m_Map;  // made by the first row loaded
    ScriptingListOf<TeamChoiceRow*>* m_Rows;

    void Construct();

    // "TeamChoiceTable (<rows> clubs)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The rows in the map; 0 while the map does not exist.
    static int32_t get_Count();
    // Null at once for 0 or below; else the row, or null after one log
    // entry (the description, the id).
    static TeamChoiceRow* Get(int32_t id);
    // The rows in file order (the list itself: the team choice sorts it in
    // place).
    static ScriptingListOf<TeamChoiceRow*>* GetAll();
};
}  // namespace Game
