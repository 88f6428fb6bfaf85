#include "Game/Missions/MissionGroup.h"
#include <algorithm>
#include <vector>
#include "Game/Data/BoardMissionTables.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Missions/TableMission.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void MissionSubGroup::Construct(BoardGroupRow* row, RecordStore* book)
{
    ScriptingObject::Construct();
    m_Missions = ScriptListNew<TableMission*>(0);
    if (row == nullptr)
        return;
    m_Name = LocalizedText::Get(row->m_NameId);
    ScriptingListOf<BoardMissionRow*>* rows = BoardMissionTable::GetRows();
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (BoardMissionRow* mission = ScriptListGet(rows, i); mission->IsStepOfSubGroup(row->m_Id, 1))
            ScriptListAdd(m_Missions, TableMission::New(mission, nullptr, book));
}

MissionSubGroup* MissionSubGroup::New(BoardGroupRow* row, RecordStore* book)
{
    MissionSubGroup* subGroup = ScriptNew<MissionSubGroup>();
    subGroup->Construct(row, book);
    return subGroup;
}

bool MissionSubGroup::HasState(int32_t state)
{
    for (int32_t i = 0; i < m_Missions->m_Size; ++i)
        if (TableMission* mission = ScriptListGet(m_Missions, i); mission != nullptr && static_cast<int32_t>(mission->GetState()) == state)
            return true;
    return false;
}

void MissionGroup::Construct(BoardGroupRow* row, RecordStore* book)
{
    ScriptingObject::Construct();
    m_SubGroups = ScriptListNew<MissionSubGroup*>(0);
    if (row == nullptr)
        return;
    m_Name = LocalizedText::Get(row->m_NameId);
    // The sub-group rows stay referenced by the table while they are sorted.
    std::vector<BoardGroupRow*> rows;
    ScriptingListOf<BoardGroupRow*>* all = BoardGroupTable::GetRows();
    for (int32_t i = 0; i < all->m_Size; ++i)
        if (BoardGroupRow* subGroup = ScriptListGet(all, i); subGroup->m_ParentId == row->m_Id)
            rows.push_back(subGroup);
    std::stable_sort(rows.begin(), rows.end(), [](BoardGroupRow* a, BoardGroupRow* b) { return a->m_Order < b->m_Order; });
    for (BoardGroupRow* subGroup : rows)
        ScriptListAdd(m_SubGroups, MissionSubGroup::New(subGroup, book));
}

MissionGroup* MissionGroup::New(BoardGroupRow* row, RecordStore* book)
{
    MissionGroup* group = ScriptNew<MissionGroup>();
    group->Construct(row, book);
    return group;
}

ScriptingListOf<int32_t>* MissionGroup::SubGroupsWithState(int32_t state)
{
    ScriptingListOf<int32_t>* indices = ScriptListNew<int32_t>(0);
    for (int32_t i = 0; i < m_SubGroups->m_Size; ++i)
        if (ScriptNotNull(ScriptListGet(m_SubGroups, i))->HasState(state))
            ScriptListAdd(indices, i);
    return indices;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MissionSubGroup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionSubGroup");
NUVEX_SCRIPT_FIELD(Game::MissionSubGroup, m_Name, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MissionSubGroup, m_Missions);
NUVEX_SCRIPT_METHOD(Game::MissionSubGroup, New);
NUVEX_SCRIPT_METHOD(Game::MissionSubGroup, get_Name);
NUVEX_SCRIPT_METHOD(Game::MissionSubGroup, HasState);
NUVEX_SCRIPT_LIST(Game::MissionSubGroup*);
NUVEX_SCRIPT_CLASS(Game::MissionGroup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MissionGroup");
NUVEX_SCRIPT_FIELD(Game::MissionGroup, m_Name, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MissionGroup, m_SubGroups);
NUVEX_SCRIPT_METHOD(Game::MissionGroup, New);
NUVEX_SCRIPT_METHOD(Game::MissionGroup, get_Name);
NUVEX_SCRIPT_METHOD(Game::MissionGroup, SubGroupsWithState);
NUVEX_SCRIPT_LIST(Game::MissionGroup*);
