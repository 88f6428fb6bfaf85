#include "Game/Match/Model/MatchValueRows.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
void ValueRowsCopy(ScriptingArrayOf<int32_t>* target, ScriptingArrayOf<int32_t>* source)
{
    const int32_t count = source != nullptr ? static_cast<int32_t>(source->Length()) : 0;
    for (int32_t i = 0; i < MatchValueRow::kValueCount && i < count; ++i)
        target->Begin()[i] = source->Begin()[i];
}
}  // namespace

void MatchValueRow::Construct()
{
    ScriptingObject::Construct();
    m_Flag1 = false;
    m_Flag2 = false;
    m_FirstValues = ScriptNewArray<int32_t>(kValueCount);
    m_SecondValues = ScriptNewArray<int32_t>(kValueCount);
    m_Cells = ScriptNewArray<int32_t>(kCellCount);
}

void MatchValueRowHolder::Construct()
{
    ScriptingObject::Construct();
    m_Rows = ScriptListNew<MatchValueRow*>(4);
}

MatchValueRow* MatchValueRowHolder::AddRow(bool flag1, bool flag2, ScriptingArrayOf<int32_t>* firstValues, ScriptingArrayOf<int32_t>* secondValues)
{
    MatchValueRow* row = ScriptNew<MatchValueRow>();
    row->m_Flag1 = flag1;
    row->m_Flag2 = flag2;
    ValueRowsCopy(row->m_FirstValues, firstValues);
    ValueRowsCopy(row->m_SecondValues, secondValues);
    ScriptListAdd(m_Rows, row);
    return row;
}

int32_t MatchValueRowHolder::get_Count()
{
    return ScriptListCount(m_Rows);
}

MatchValueRow* MatchValueRowHolder::GetRow(int32_t index)
{
    return ScriptListGet(m_Rows, index);
}

void MatchValueRowHolder::SetCells(int32_t index, int32_t cell0, int32_t cell1, int32_t cell2)
{
    MatchValueRow* row = GetRow(index);
    row->m_Cells->Begin()[0] = cell0;
    row->m_Cells->Begin()[1] = cell1;
    row->m_Cells->Begin()[2] = cell2;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchValueRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchValueRow");
NUVEX_SCRIPT_FIELD(Game::MatchValueRow, m_Flag1);
NUVEX_SCRIPT_FIELD(Game::MatchValueRow, m_Flag2);
NUVEX_SCRIPT_FIELD(Game::MatchValueRow, m_FirstValues);
NUVEX_SCRIPT_FIELD(Game::MatchValueRow, m_SecondValues);
NUVEX_SCRIPT_FIELD(Game::MatchValueRow, m_Cells);
NUVEX_SCRIPT_LIST(Game::MatchValueRow*);
NUVEX_SCRIPT_CLASS(Game::MatchValueRowHolder, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchValueRowHolder");
NUVEX_SCRIPT_FIELD(Game::MatchValueRowHolder, m_Rows);
