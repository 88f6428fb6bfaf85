#pragma once
// The mission board's tables: the groups and sub-groups the board lists
// (BoardGroupTable), the reward sets of its missions (MissionRewardTable)
// and the mission steps (BoardMissionTable). The board's tree
// (MissionGroup, MissionSubGroup, TableMission) is built from them by the
// mission tracker's RecordStore.
// Every column is a decimal integer (int32; 64-bit where noted). A bad row
// (too few columns, a column that is not an integer, a repeated reward-set
// id) fails the load: Load answers false keeping the rows read before it.
// A missing asset fails it too, leaving the table as it was. The maxima
// are computed by each load and kept by Unload.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
// A group (parent 0) or a sub-group (parent: the id of its group).
class BoardGroupRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Value1;
    int32_t m_NameId;
    // Sort key of a sub-group inside its group.
    int32_t m_Order;
    int32_t m_ParentId;
};

class BoardGroupTable : public Singleton<BoardGroupTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "BoardGroupTable";
    ScriptingListOf<BoardGroupRow*>* m_Rows;
    // The most rows that share one non-zero parent (0 when none has one).
    int32_t m_MaxPerParent;

    void Construct();
    // "BoardGroupTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    static int32_t get_MaxPerParent() { return get_Instance()->m_MaxPerParent; }
    // The table's own list, in file order.
    static ScriptingListOf<BoardGroupRow*>* GetRows() { return get_Instance()->m_Rows; }
    // New lists, in file order: the rows with parent 0, and the others.
    static ScriptingListOf<BoardGroupRow*>* GetGroups();
    static ScriptingListOf<BoardGroupRow*>* GetSubGroupRows();
};

class BoardMissionRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_SubGroupId;
    int32_t m_ChainId;
    // 1 marks the row listed in its sub-group; later steps follow it.
    int32_t m_Step;
    int32_t m_TitleId;
    // A format text with one argument, the target.
    int32_t m_DescriptionId;
    int32_t m_Value6;
    int32_t m_Value7;
    int64_t m_Target;
    int32_t m_RewardSetId;
    int32_t m_ShortcutId;

    bool IsStepOfSubGroup(int32_t subGroupId, int32_t step) { return m_SubGroupId == subGroupId && m_Step == step; }
    bool IsStepOfChain(int32_t chainId, int32_t step) { return m_ChainId == chainId && m_Step == step; }
};

class BoardMissionTable : public Singleton<BoardMissionTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "BoardMissionTable";
    ScriptingListOf<BoardMissionRow*>* m_Rows;
    // The most step-1 rows that share one sub-group.
    int32_t m_MaxPerSubGroup;

    void Construct();
    // "BoardMissionTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    static int32_t get_MaxPerSubGroup() { return get_Instance()->m_MaxPerSubGroup; }
    static ScriptingListOf<BoardMissionRow*>* GetRows() { return get_Instance()->m_Rows; }
    // A new list of the rows of that sub-group and chain whose step is not
    // `excludedStep`, in file order.
    static ScriptingListOf<BoardMissionRow*>* FindSteps(int32_t subGroupId, int32_t chainId, int32_t excludedStep);
    // No row has the chain and step + 1.
    static bool IsLastStep(int32_t chainId, int32_t step);
    // The largest step of the chain; -1 when it has no row.
    static int32_t LastStep(int32_t chainId);
};

class MissionRewardItem : public ScriptingObject
{
public:
    int32_t m_ItemId;
    int64_t m_Amount;
};

class MissionRewardSet : public ScriptingObject
{
public:
    int32_t m_Id;
    ScriptingListOf<MissionRewardItem*>* m_Items;

    // Id 0 and an empty item list.
    void Construct();
};

class MissionRewardTable : public Singleton<MissionRewardTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "MissionRewardTable";
    // Reward-set id -> MissionRewardSet.
    DataTableMap* m_Sets;

    void Construct();
    // "MissionRewardTable (<sets> sets)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);

    // The set stored under the id; for an id the table does not hold, one
    // log entry (the table's name, the id) and a new empty set, never null.
    static MissionRewardSet* Get(int32_t id);
};
}  // namespace Game
