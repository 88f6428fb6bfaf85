#include "Game/Missions/TableMission.h"
#include <algorithm>
#include <vector>
#include "Game/Data/BoardMissionTables.h"
#include "Game/Missions/MissionTrackerStores.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void TableMission::Construct(BoardMissionRow* row, TableMission* parent, RecordStore* book)
{
    ScriptingObject::Construct();
    if (row == nullptr)
        return;
    m_Parent = parent;
    m_Row = row;
    m_Step = row->m_Step;
    if (parent == nullptr)
    {
        m_Steps = ScriptListNew<TableMission*>(0);
        ScriptingListOf<BoardMissionRow*>* rows = BoardMissionTable::FindSteps(row->m_SubGroupId, row->m_ChainId, row->m_Step);
        for (int32_t i = 0; i < rows->m_Size; ++i)
            ScriptListAdd(m_Steps, New(ScriptListGet(rows, i), this, book));
    }
    InitFromRow();
    if (book != nullptr)
        book->AddMission(this);
}

TableMission* TableMission::New(BoardMissionRow* row, TableMission* parent, RecordStore* book)
{
    TableMission* mission = ScriptNew<TableMission>();
    mission->Construct(row, parent, book);
    return mission;
}

void TableMission::InitFromRow()
{
    ScriptingListOf<ProgressRecordItem*>* rewards = ScriptListNew<ProgressRecordItem*>(0);
    ScriptingListOf<MissionRewardItem*>* items = MissionRewardTable::Get(m_Row->m_RewardSetId)->m_Items;
    for (int32_t i = 0; i < items->m_Size; ++i)
    {
        MissionRewardItem* item = ScriptListGet(items, i);
        ScriptListAdd(rewards, ProgressRecordItem::New(item->m_ItemId, item->m_Amount));
    }
    Init(0, m_Row->m_Target, m_Row->m_TitleId, m_Row->m_DescriptionId, m_Row->m_ShortcutId, rewards, false);
}

void TableMission::SetRow(BoardMissionRow* row)
{
    if (row == nullptr)
        return;
    m_Row = row;
    m_Step = row->m_Step;
    InitFromRow();
}

ScriptingListOf<TableMission*>* TableMission::SortSteps()
{
    if (m_Steps == nullptr)
        return nullptr;
    // The list keeps every step referenced while the copy is sorted.
    std::vector<TableMission*> steps(m_Steps->m_Items != nullptr ? m_Steps->m_Items->Begin() : nullptr,
                                     m_Steps->m_Items != nullptr ? m_Steps->m_Items->Begin() + m_Steps->m_Size : nullptr);
    std::stable_sort(steps.begin(), steps.end(), [](TableMission* a, TableMission* b) {
        return ScriptNotNull(a)->m_Step < ScriptNotNull(b)->m_Step;
    });
    ScriptingListOf<TableMission*>* sorted = ScriptListNew<TableMission*>(static_cast<int32_t>(steps.size()));
    for (TableMission* step : steps)
        ScriptListAdd(sorted, step);
    m_Steps = sorted;
    return sorted;
}

bool TableMission::MatchesStep(int32_t chainId, int32_t step)
{
    return m_Row != nullptr && m_Row->m_ChainId == chainId && m_Row->m_Step == step;
}

int32_t TableMission::PreviousStep()
{
    return m_Row != nullptr ? m_Row->m_Step - 1 : -1;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TableMission, Game::ProgressRecord, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TableMission");
NUVEX_SCRIPT_FIELD(Game::TableMission, m_Row, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TableMission, m_Step, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TableMission, m_Steps, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TableMission, m_Parent, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::TableMission, New);
NUVEX_SCRIPT_METHOD(Game::TableMission, get_Row);
NUVEX_SCRIPT_METHOD(Game::TableMission, get_Step);
NUVEX_SCRIPT_METHOD(Game::TableMission, get_Steps);
NUVEX_SCRIPT_METHOD(Game::TableMission, get_Parent);
NUVEX_SCRIPT_METHOD(Game::TableMission, SetRow);
NUVEX_SCRIPT_METHOD(Game::TableMission, SortSteps);
NUVEX_SCRIPT_METHOD(Game::TableMission, MatchesStep);
NUVEX_SCRIPT_METHOD(Game::TableMission, PreviousStep);
NUVEX_SCRIPT_METHOD(Game::TableMission, IsReached);
NUVEX_SCRIPT_METHOD(Game::TableMission, SetCurrent);
NUVEX_SCRIPT_LIST(Game::TableMission*);
