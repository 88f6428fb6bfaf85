#pragma once
// The match-session tables: the session's constants, its modes, the team
// rosters, the session teams, the session levels and the slot rows. Each is
// a registered data table (the defence group) read from its own asset,
// every column an integer:
// - SessionConstantTable: one value per line (first column); exactly
//   kCount values or the load fails and leaves the list empty. Index 0 is
//   the number of team slots of the session.
// - SessionModeTable: key (column 0 through MapKey), value A, level id,
//   values C and D; by key.
// - TeamRosterTable: team id, player id, batting order, position; each
//   team's rows in file order. A repeated position of 9 or less within a
//   team is only reported (with both player ids): both rows stay. The
//   second roster table (the first is TeamLineupTable).
// - SessionTeamTable: id, value A, sort key, flag (column 3 equals 1); rows
//   with a negative id are left out; by id and sorted by sort key.
// - SessionLevelTable: id, range code (column 1 through
//   ValueRangeTable::FromCode), value B, sort key; by id and sorted by sort
//   key.
// - SessionSlotTable: id, value A, three values; by id.
// A short row, a column that is not an integer or a repeated key raises out
// of Load (the rows read before it stay).
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class SessionConstantTable : public Singleton<SessionConstantTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "SessionConstantTable";
    static constexpr int32_t kCount = 20;

    ScriptingListOf<int32_t>* m_Values;

    void Construct();
    // "SessionConstantTable (<values> values)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The value at the index; 0 after one log entry (the description, the
    // index) outside the list.
    static int32_t Get(int32_t index);
    static int32_t get_Count();
};

class SessionModeRow : public ScriptingObject
{
public:
    int32_t m_Key;      // 0, through MapKey
    int32_t m_ValueA;   // 1
    int32_t m_LevelId;  // 2
    int32_t m_ValueC;   // 3
    int32_t m_ValueD;   // 4
};

class SessionModeTable : public Singleton<SessionModeTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "SessionModeTable";

    DataTableMap* m_Rows;

    void Construct();
    // "SessionModeTable (<rows> modes)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // 0, 1 and 2 stay; every other value is 3.
    static int32_t MapKey(int32_t value);
    // The row of the key; null after one log entry (the description, the key).
    static SessionModeRow* GetRow(int32_t key);
};

class TeamRosterRow : public ScriptingObject
{
public:
    int32_t m_TeamId;        // 0
    int32_t m_PlayerId;      // 1
    int32_t m_BattingOrder;  // 2
    int32_t m_Position;      // 3
};

using TeamRosterRows = ScriptingListOf<TeamRosterRow*>;

class TeamRosterTable : public Singleton<TeamRosterTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "TeamRosterTable";
    // Positions up to this one are expected once per team.
    static constexpr int32_t kLastCheckedPosition = 9;

    DataTableMap* m_Teams;  // team id to TeamRosterRows

    void Construct();
    // "TeamRosterTable (<teams> teams)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // Appends the row to its team's list (made on the team's first row),
    // after one warning (team, position, both player ids) for each earlier
    // row of the team with the same position of 9 or less.
    void AddRow(TeamRosterRow* row);

    // The team's rows in file order; null after one log entry (the
    // description, the team id).
    static TeamRosterRows* GetRows(int32_t teamId);
};

class SessionTeamRow : public ScriptingObject
{
public:
    int32_t m_Id;       // 0
    int32_t m_ValueA;   // 1
    int32_t m_SortKey;  // 2
    bool m_Flag;        // 3 equals 1
};

class SessionTeamTable : public Singleton<SessionTeamTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "SessionTeamTable";

    DataTableMap* m_Rows;
    ScriptingListOf<SessionTeamRow*>* m_Sorted;

    void Construct();
    // "SessionTeamTable (<rows> teams)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    // Sorts the list by sort key once the rows are read.
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The row of the id, null without one (no log).
    static SessionTeamRow* GetRow(int32_t id);
    static DataTableMap* All();
    // The rows by sort key, smallest first.
    static ScriptingListOf<SessionTeamRow*>* Sorted();
};

class SessionLevelRow : public ScriptingObject
{
public:
    int32_t m_Id;         // 0
    int32_t m_RangeCode;  // 1 through ValueRangeTable::FromCode
    int32_t m_ValueB;     // 2
    int32_t m_SortKey;    // 3
};

class SessionLevelTable : public Singleton<SessionLevelTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "SessionLevelTable";

    DataTableMap* m_Rows;
    ScriptingListOf<SessionLevelRow*>* m_Sorted;

    void Construct();
    // "SessionLevelTable (<rows> levels)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    static SessionLevelRow* GetRow(int32_t id);
    static DataTableMap* All();
    static ScriptingListOf<SessionLevelRow*>* Sorted();
};

class SessionSlotRow : public ScriptingObject
{
public:
    static constexpr int32_t kValueCount = 3;

    int32_t m_Id;                         // 0
    int32_t m_ValueA;                     // 1
    ScriptingArrayOf<int32_t>* m_Values;  // 2, 3, 4
};

class SessionSlotTable : public Singleton<SessionSlotTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "SessionSlotTable";

    DataTableMap* m_Rows;

    void Construct();
    // "SessionSlotTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    static SessionSlotRow* GetRow(int32_t id);
    // The row's value A; 0 when the id has no row. The roster loader keys it
    // by player id and applies it as the player's form id.
    static int32_t GetValueA(int32_t id);
};
}  // namespace Game
