#include "Game/Data/GradeTable.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void GradeTable::Construct()
{
    Singleton<GradeTable>::Construct();
    m_Rows = ScriptListNew<GradeRow*>(0);
}

GradeRow* GradeTable::AddRow(int32_t rank, int32_t minimum, int32_t maximum, ScriptingStringPtr label)
{
    GradeRow* row = ScriptNew<GradeRow>();
    row->m_Rank = rank;
    row->m_Minimum = minimum;
    row->m_Maximum = maximum;
    row->m_Label = label;
    ScriptListAdd(m_Rows, row);
    return row;
}

void GradeTable::Clear()
{
    ScriptListClear(m_Rows);
}

GradeRow* GradeTable::FindForValue(int32_t value)
{
    ScriptingListOf<GradeRow*>* rows = get_Instance()->m_Rows;
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        GradeRow* row = rows->m_Items->Begin()[i];
        if (row->m_Minimum <= value && value <= row->m_Maximum)
            return row;
    }
    return nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::GradeRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GradeRow");
NUVEX_SCRIPT_FIELD(Game::GradeRow, m_Rank);
NUVEX_SCRIPT_FIELD(Game::GradeRow, m_Minimum);
NUVEX_SCRIPT_FIELD(Game::GradeRow, m_Maximum);
NUVEX_SCRIPT_FIELD(Game::GradeRow, m_Label);
NUVEX_SCRIPT_LIST(Game::GradeRow*);
NUVEX_GAME_SINGLETON(Game::GradeTable);
NUVEX_SCRIPT_CLASS(Game::GradeTable, Game::Singleton<Game::GradeTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GradeTable");
NUVEX_SCRIPT_FIELD(Game::GradeTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::GradeTable, AddRow);
NUVEX_SCRIPT_METHOD(Game::GradeTable, Clear);
NUVEX_SCRIPT_METHOD(Game::GradeTable, get_Count);
NUVEX_SCRIPT_METHOD(Game::GradeTable, FindForValue);
