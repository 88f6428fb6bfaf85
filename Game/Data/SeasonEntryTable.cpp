#include "Game/Data/SeasonEntryTable.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void SeasonEntryTable::Construct()
{
    Singleton<SeasonEntryTable>::Construct();
    m_Rows = ScriptListNew<SeasonEntryRow*>(0);
}

SeasonEntryRow* SeasonEntryTable::AddRow(int32_t stageId, int32_t requiredStageId, int32_t requirementKind, int32_t threshold)
{
    SeasonEntryRow* row = ScriptNew<SeasonEntryRow>();
    row->m_StageId = stageId;
    row->m_RequiredStageId = requiredStageId;
    row->m_RequirementKind = requirementKind;
    row->m_Threshold = threshold;
    ScriptListAdd(m_Rows, row);
    return row;
}

void SeasonEntryTable::Clear()
{
    ScriptListClear(m_Rows);
}

int32_t SeasonEntryTable::get_Count()
{
    return ScriptListCount(m_Rows);
}

SeasonEntryRow* SeasonEntryTable::GetRow(int32_t stageId)
{
    ScriptingListOf<SeasonEntryRow*>* rows = get_Instance()->m_Rows;
    for (int32_t i = 0; i < ScriptListCount(rows); ++i)
    {
        SeasonEntryRow* row = ScriptListGet(rows, i);
        if (row->m_StageId == stageId)
            return row;
    }
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(stageId);
    GameLog::WarningFormat(ScriptingStringNew("SeasonEntryTable: no row for stage {0}"), args);
    return nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SeasonEntryRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonEntryRow");
NUVEX_SCRIPT_FIELD(Game::SeasonEntryRow, m_StageId);
NUVEX_SCRIPT_FIELD(Game::SeasonEntryRow, m_RequiredStageId);
NUVEX_SCRIPT_FIELD(Game::SeasonEntryRow, m_RequirementKind);
NUVEX_SCRIPT_FIELD(Game::SeasonEntryRow, m_Threshold);
NUVEX_SCRIPT_LIST(Game::SeasonEntryRow*);

NUVEX_GAME_SINGLETON(Game::SeasonEntryTable);
NUVEX_SCRIPT_CLASS(Game::SeasonEntryTable, Game::Singleton<Game::SeasonEntryTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonEntryTable");
NUVEX_SCRIPT_FIELD(Game::SeasonEntryTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::SeasonEntryTable, AddRow);
NUVEX_SCRIPT_METHOD(Game::SeasonEntryTable, Clear);
NUVEX_SCRIPT_METHOD(Game::SeasonEntryTable, get_Count);
NUVEX_SCRIPT_METHOD(Game::SeasonEntryTable, GetRow);
