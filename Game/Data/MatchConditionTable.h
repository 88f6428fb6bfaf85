#pragma once
// MatchConditionTable: the in-match conditions (match missions) a match can
// draw. A row names the sub mode of the matches it is for, its draw group,
// the side it is drawn for (1 or 2) and its exclusive key (no two rows of
// one key are drawn for a side; also the order of a side's conditions),
// then the description text, the condition that counts its progress and
// the target. Rows are kept by id and in file order.
//
// The match set-up draws a match's missions from it (rows by group, then
// each by id); the mission screens show a row's text and its reward (a row
// of RewardTable). Ten decimal int32 columns: id, sub mode, group, side,
// exclusive key, text id, condition id, target, a value kept for other
// readers, reward id. A bad row (too few columns, a column that is not an
// int32, a repeated id) fails the load: Load answers false keeping the
// rows read before it.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Game/Data/DataTable.h"

namespace Game
{
class MatchConditionRow : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_SubMode;
    int32_t m_Group;
    int32_t m_Side;
    int32_t m_ExclusiveKey;
    int32_t m_TextId;
    int32_t m_ConditionId;
    int32_t m_Target;
    int32_t m_Param8;
    int32_t m_RewardId;

    static MatchConditionRow* New(int32_t id, int32_t subMode, int32_t group, int32_t side, int32_t exclusiveKey);
};

class MatchConditionTable : public Singleton<MatchConditionTable>, public IDataTable
{
public:
    static constexpr const char* kAssetName = "MatchConditionTable";

    DataTableMap* m_Rows;
    ScriptingListOf<MatchConditionRow*>* m_List;

    void Construct();

    // "MatchConditionTable (<rows> rows)".
    ScriptingStringPtr Describe() override;
    bool Load() override;
    void Unload() override;
    bool LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName);
    // Adds a row to both containers (a repeated id raises, as in a load).
    void AddRow(MatchConditionRow* row);

    // The row of an id, or null (silently: a condition may outlive its row).
    static MatchConditionRow* GetRow(int32_t id);
    // A new list of the rows of a group, in file order (empty for a group
    // without rows).
    static ScriptingListOf<MatchConditionRow*>* FindByGroup(int32_t group);
    // The table's own map (id to row) and list (file order).
    static DataTableMap* GetMap();
    static ScriptingListOf<MatchConditionRow*>* GetRows();
    static int32_t get_Count();
};
}  // namespace Game
