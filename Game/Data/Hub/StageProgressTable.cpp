#include "Game/Data/Hub/StageProgressTable.h"
#include "Game/Data/SeasonEntryTable.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void StageProgressTable::Construct()
{
    ScriptingObject::Construct();
    m_Records = ScriptListNew<StageProgress*>(0);
}

void StageProgressTable::Clear()
{
    ScriptListClear(m_Records);
}

int32_t StageProgressTable::get_Count()
{
    return ScriptListCount(m_Records);
}

StageProgress* StageProgressTable::TryGet(int32_t stageId)
{
    for (int32_t i = 0; i < ScriptListCount(m_Records); ++i)
        if (ScriptListGet(m_Records, i)->m_StageId == stageId)
            return ScriptListGet(m_Records, i);
    return nullptr;
}

bool StageProgressTable::AddIfMissing(int32_t stageId, int32_t progressA, int32_t progressB)
{
    if (TryGet(stageId) != nullptr)
        return false;
    StageProgress* record = ScriptNew<StageProgress>();
    record->m_StageId = stageId;
    record->m_Row = SeasonEntryTable::GetRow(stageId);
    record->m_ProgressA = progressA;
    record->m_ProgressB = progressB;
    ScriptListAdd(m_Records, record);
    return true;
}

bool StageProgressTable::IsUnlocked(int32_t stageId)
{
    if (stageId < 2)
        return true;
    SeasonEntryRow* row = SeasonEntryTable::GetRow(stageId);
    if (row == nullptr)
        return false;
    if (row->m_RequirementKind <= 0)
        return true;
    StageProgress* required = TryGet(row->m_RequiredStageId);
    if (required == nullptr || required->m_Row == nullptr)
        return false;
    if (row->m_RequirementKind == 2)
        return required->m_ProgressA >= row->m_Threshold;
    if (row->m_RequirementKind == 1)
        return required->m_ProgressB >= row->m_Threshold;
    return false;
}

int32_t StageProgressTable::GetProgressA(int32_t stageId)
{
    StageProgress* record = TryGet(stageId);
    return record != nullptr ? record->m_ProgressA : 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::StageProgress, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StageProgress");
NUVEX_SCRIPT_FIELD(Game::StageProgress, m_StageId);
NUVEX_SCRIPT_FIELD(Game::StageProgress, m_Row);
NUVEX_SCRIPT_FIELD(Game::StageProgress, m_ProgressA);
NUVEX_SCRIPT_FIELD(Game::StageProgress, m_ProgressB);
NUVEX_SCRIPT_LIST(Game::StageProgress*);
NUVEX_SCRIPT_CLASS(Game::StageProgressTable, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StageProgressTable");
NUVEX_SCRIPT_FIELD(Game::StageProgressTable, m_Records);
NUVEX_SCRIPT_METHOD(Game::StageProgressTable, Clear);
NUVEX_SCRIPT_METHOD(Game::StageProgressTable, get_Count);
NUVEX_SCRIPT_METHOD(Game::StageProgressTable, TryGet);
NUVEX_SCRIPT_METHOD(Game::StageProgressTable, AddIfMissing);
NUVEX_SCRIPT_METHOD(Game::StageProgressTable, IsUnlocked);
NUVEX_SCRIPT_METHOD(Game::StageProgressTable, GetProgressA);
