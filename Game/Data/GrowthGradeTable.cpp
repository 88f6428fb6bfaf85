#include "Game/Data/GrowthGradeTable.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void GrowthGradeTable::Construct()
{
    Singleton<GrowthGradeTable>::Construct();
    m_Rows = ScriptListNew<GrowthGradeRow*>(0);
}

GrowthGradeRow* GrowthGradeTable::AddRow(int32_t key, bool canAdvance)
{
    GrowthGradeRow* row = ScriptNew<GrowthGradeRow>();
    row->m_Key = key;
    row->m_CanAdvance = canAdvance;
    ScriptListAdd(m_Rows, row);
    return row;
}

void GrowthGradeTable::Clear()
{
    ScriptListClear(m_Rows);
}

GrowthGradeRow* GrowthGradeTable::Find(int32_t key)
{
    ScriptingListOf<GrowthGradeRow*>* rows = get_Instance()->m_Rows;
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (rows->m_Items->Begin()[i]->m_Key == key)
            return rows->m_Items->Begin()[i];
    return nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::GrowthGradeRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GrowthGradeRow");
NUVEX_SCRIPT_FIELD(Game::GrowthGradeRow, m_Key);
NUVEX_SCRIPT_FIELD(Game::GrowthGradeRow, m_CanAdvance);
NUVEX_SCRIPT_LIST(Game::GrowthGradeRow*);
NUVEX_GAME_SINGLETON(Game::GrowthGradeTable);
NUVEX_SCRIPT_CLASS(Game::GrowthGradeTable, Game::Singleton<Game::GrowthGradeTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GrowthGradeTable");
NUVEX_SCRIPT_FIELD(Game::GrowthGradeTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::GrowthGradeTable, AddRow);
NUVEX_SCRIPT_METHOD(Game::GrowthGradeTable, Clear);
