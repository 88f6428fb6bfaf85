#include "Game/Data/LeagueTierTable.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void LeagueTierTable::Construct()
{
    Singleton<LeagueTierTable>::Construct();
    m_Rows = ScriptListNew<LeagueTierRow*>(0);
}

LeagueTierRow* LeagueTierTable::AddRow(int32_t kind, int32_t level, ScriptingStringPtr label, int32_t minimum, int32_t maximum)
{
    LeagueTierRow* row = ScriptNew<LeagueTierRow>();
    row->m_Kind = kind;
    row->m_Level = level;
    row->m_Label = label;
    row->m_Minimum = minimum;
    row->m_Maximum = maximum;
    row->m_Id = m_Rows->m_Size + 1;
    row->m_NameTextId = 0;
    row->m_SpriteName = nullptr;
    ScriptListAdd(m_Rows, row);
    return row;
}

void LeagueTierTable::Clear()
{
    ScriptListClear(m_Rows);
}

LeagueTierRow* LeagueTierTable::Find(int32_t kind, int32_t score)
{
    ScriptingListOf<LeagueTierRow*>* rows = get_Instance()->m_Rows;
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        LeagueTierRow* row = rows->m_Items->Begin()[i];
        if (row->m_Kind == kind && row->m_Minimum <= score && score <= row->m_Maximum)
            return row;
    }
    return nullptr;
}

LeagueTierRow* LeagueTierTable::Get(int32_t kind, int32_t level)
{
    ScriptingListOf<LeagueTierRow*>* rows = get_Instance()->m_Rows;
    for (int32_t i = 0; i < rows->m_Size; ++i)
    {
        LeagueTierRow* row = rows->m_Items->Begin()[i];
        if (row->m_Kind == kind && row->m_Level == level)
            return row;
    }
    return nullptr;
}

int32_t LeagueTierTable::FindId(int32_t kind, int32_t level)
{
    LeagueTierRow* row = Get(kind, level);
    return row != nullptr ? row->m_Id : -1;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::LeagueTierRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LeagueTierRow");
NUVEX_SCRIPT_FIELD(Game::LeagueTierRow, m_Kind);
NUVEX_SCRIPT_FIELD(Game::LeagueTierRow, m_Level);
NUVEX_SCRIPT_FIELD(Game::LeagueTierRow, m_Label);
NUVEX_SCRIPT_FIELD(Game::LeagueTierRow, m_Minimum);
NUVEX_SCRIPT_FIELD(Game::LeagueTierRow, m_Maximum);
NUVEX_SCRIPT_FIELD(Game::LeagueTierRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::LeagueTierRow, m_NameTextId);
NUVEX_SCRIPT_FIELD(Game::LeagueTierRow, m_SpriteName);
NUVEX_SCRIPT_LIST(Game::LeagueTierRow*);

NUVEX_GAME_SINGLETON(Game::LeagueTierTable);
NUVEX_SCRIPT_CLASS(Game::LeagueTierTable, Game::Singleton<Game::LeagueTierTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LeagueTierTable");
NUVEX_SCRIPT_FIELD(Game::LeagueTierTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::LeagueTierTable, AddRow);
NUVEX_SCRIPT_METHOD(Game::LeagueTierTable, Clear);
NUVEX_SCRIPT_METHOD(Game::LeagueTierTable, get_Count);
NUVEX_SCRIPT_METHOD(Game::LeagueTierTable, Find);
NUVEX_SCRIPT_METHOD(Game::LeagueTierTable, Get);
NUVEX_SCRIPT_METHOD(Game::LeagueTierTable, FindId);
