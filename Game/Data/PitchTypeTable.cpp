#include "Game/Data/PitchTypeTable.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void PitchTypeTable::Construct()
{
    Singleton<PitchTypeTable>::Construct();
    m_Rows = ScriptListNew<PitchTypeRow*>(0);
}

PitchTypeRow* PitchTypeTable::AddRow(int32_t id, uint8_t breakDirection, ScriptingArrayOf<uint8_t>* thresholds)
{
    PitchTypeRow* row = ScriptNew<PitchTypeRow>();
    row->m_Id = id;
    row->m_BreakDirection = breakDirection;
    row->m_LevelThresholds = ScriptNewArray<uint8_t>(PitchTypeRow::kThresholdCount);
    const int32_t given = thresholds != nullptr ? thresholds->Length() : 0;
    for (int32_t i = 0; i < PitchTypeRow::kThresholdCount && i < given; ++i)
        (*row->m_LevelThresholds)[i] = (*thresholds)[i];
    ScriptListAdd(m_Rows, row);
    return row;
}

void PitchTypeTable::Clear()
{
    ScriptListClear(m_Rows);
}

PitchTypeRow* PitchTypeTable::GetRow(int32_t pitchTypeId)
{
    if (pitchTypeId <= 0)
        return nullptr;
    ScriptingListOf<PitchTypeRow*>* rows = get_Instance()->m_Rows;
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        PitchTypeRow* row = rows->m_Items->Begin()[i];
        if (row->m_Id == pitchTypeId)
            return row;
    }
    return nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PitchTypeRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchTypeRow");
NUVEX_SCRIPT_FIELD(Game::PitchTypeRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::PitchTypeRow, m_BreakDirection);
NUVEX_SCRIPT_FIELD(Game::PitchTypeRow, m_LevelThresholds);
NUVEX_SCRIPT_LIST(Game::PitchTypeRow*);
NUVEX_GAME_SINGLETON(Game::PitchTypeTable);
NUVEX_SCRIPT_CLASS(Game::PitchTypeTable, Game::Singleton<Game::PitchTypeTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchTypeTable");
NUVEX_SCRIPT_FIELD(Game::PitchTypeTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PitchTypeTable, AddRow);
NUVEX_SCRIPT_METHOD(Game::PitchTypeTable, Clear);
NUVEX_SCRIPT_METHOD(Game::PitchTypeTable, get_Count);
NUVEX_SCRIPT_METHOD(Game::PitchTypeTable, GetRow);
