#pragma once
// The mission tables. Missions are chains of steps: a mission group (a row
// of MissionGroupTable) owns the missions of MissionTable that carry its
// group id, ordered by their step; each mission has a target count, a
// reward (a row of RewardTable) and the shortcut to where it is played.
// Every column is a decimal int32.
// - MissionGroupTable: the groups in file order (group id, a value, the
//   title text id, two values). MissionGroupTable::s_Count is 0 until the
//   first load and then the number of rows read; Unload keeps it (lookups
//   use the list's own length).
// - MissionTable: each group's missions in file order, by group id (id,
//   group, step, description text id with one argument, the target; three
//   values; target, reward id, shortcut id).
// - RewardTable: rewards by id (id, item id, amount, two values) with the
//   item amount built at load.
//
// A bad row (too few columns, a column that is not an int32, a repeated
// reward id) fails the load: Load answers false keeping the rows read
// before it. A missing asset fails it too, leaving the table as it was.
// Lookups of ids a table does not hold answer null, silently.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class ItemAmount;

class MissionGroupRow : public ScriptingObject
{
public:
    int32_t m_GroupId;
    int32_t m_Param1;
    int32_t m_TitleTextId;
    int32_t m_Param3;
    int32_t m_Param4;
};

class MissionGroupTable : public Singleton<MissionGroupTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "MissionGroupTable";
    static inline int32_t s_Count = 0;
    ScriptingListOf<MissionGroupRow*>* m_Rows;

    void Construct();
    // "MissionGroupTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    static int32_t get_Count() { return s_Count; }
    // The row at the index; null for a negative index or one at or past
    // the rows held.
    static MissionGroupRow* GetRowByIndex(int32_t index);
    // The table's own list.
    static ScriptingListOf<MissionGroupRow*>* GetRows();
    // The first row of the group, or null.
    static MissionGroupRow* FindRow(int32_t groupId);
};

class MissionRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_GroupId;
    int32_t m_Step;
    int32_t m_TextId;
    int32_t m_Param4;
    int32_t m_Param5;
    int32_t m_Param6;
    int32_t m_Target;
    int32_t m_RewardId;
    int32_t m_ShortcutId;
};

class MissionTable : public Singleton<MissionTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "MissionTable";
    // Group id -> ScriptingListOf<MissionRow*>, each list in file order.
    DataTableMap* m_Groups;

    void Construct();
    // "MissionTable (<groups> groups)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The group's list (the table's own, not a copy), or null.
    static ScriptingListOf<MissionRow*>* GetGroup(int32_t groupId);
    // The row of that group with the id, or null (also for a missing group).
    static MissionRow* FindMission(int32_t groupId, int32_t id);
};

class RewardRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_ItemId;
    int32_t m_Amount;
    int32_t m_Param3;
    int32_t m_Param4;
    // The item and amount as the reward views show them, built at load.
    ItemAmount* m_Item;
};

class RewardTable : public Singleton<RewardTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "RewardTable";
    DataTableMap* m_Rows;

    void Construct();
    // "RewardTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The row, or null.
    static RewardRow* GetRow(int32_t id);
};
}  // namespace Game
