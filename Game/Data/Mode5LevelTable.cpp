#include "Game/Data/Mode5LevelTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void Mode5LevelTable::Construct()
{
    Singleton<Mode5LevelTable>::Construct();
    m_Rows = ScriptListNew<Mode5LevelRow*>(0);
}

void Mode5LevelTable::AddRow(int32_t level, int32_t kind, int32_t value)
{
    Mode5LevelRow* row = ScriptNew<Mode5LevelRow>();
    row->m_Level = level;
    row->m_Kind = kind;
    row->m_Value = value;
    ScriptListAdd(m_Rows, row);
}

void Mode5LevelTable::Clear()
{
    ScriptListClear(m_Rows);
}

int32_t Mode5LevelTable::FirstValue(int32_t level, int32_t kind)
{
    ScriptingListOf<Mode5LevelRow*>* rows = get_Instance()->m_Rows;
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (Mode5LevelRow* row = ScriptListGet(rows, i); row->m_Level == level && row->m_Kind == kind)
            return row->m_Value;
    return 0;
}

int32_t Mode5LevelTable::LastValue(int32_t level, int32_t kind)
{
    ScriptingListOf<Mode5LevelRow*>* rows = get_Instance()->m_Rows;
    for (int32_t i = rows->m_Size - 1; i >= 0; --i)
        if (Mode5LevelRow* row = ScriptListGet(rows, i); row->m_Level == level && row->m_Kind == kind)
            return row->m_Value;
    return 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::Mode5LevelRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode5LevelRow");
NUVEX_SCRIPT_FIELD(Game::Mode5LevelRow, m_Level);
NUVEX_SCRIPT_FIELD(Game::Mode5LevelRow, m_Kind);
NUVEX_SCRIPT_FIELD(Game::Mode5LevelRow, m_Value);
NUVEX_SCRIPT_LIST(Game::Mode5LevelRow*);
NUVEX_GAME_SINGLETON(Game::Mode5LevelTable);
NUVEX_SCRIPT_CLASS(Game::Mode5LevelTable, Game::Singleton<Game::Mode5LevelTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode5LevelTable");
NUVEX_SCRIPT_FIELD(Game::Mode5LevelTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::Mode5LevelTable, AddRow);
NUVEX_SCRIPT_METHOD(Game::Mode5LevelTable, Clear);
NUVEX_SCRIPT_METHOD(Game::Mode5LevelTable, FirstValue);
NUVEX_SCRIPT_METHOD(Game::Mode5LevelTable, LastValue);
