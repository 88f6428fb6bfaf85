#include "Game/Data/Players/PlayerSideTables.h"
#include <string>
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
ScriptingStringPtr PlayerSideTablesDescribe(const char* name, int32_t count)
{
    return ScriptingStringNew((std::string(name) + " (" + std::to_string(count) + " rows)").c_str());
}
}  // namespace

namespace Game
{
PlayerTextRow* PlayerTextRow::New(int32_t id, ScriptingStringPtr text)
{
    PlayerTextRow* row = ScriptNew<PlayerTextRow>();
    row->m_Id = id;
    row->m_Text = text;
    return row;
}

void PlayerTextTable::Construct()
{
    Singleton<PlayerTextTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr PlayerTextTable::Describe()
{
    return PlayerSideTablesDescribe("PlayerTextTable", m_Rows->get_Count());
}

void PlayerTextTable::Unload()
{
    m_Rows->Clear();
}

void PlayerTextTable::AddRow(PlayerTextRow* row)
{
    m_Rows->Set(ScriptNotNull(row)->m_Id, row);
}

PlayerTextRow* PlayerTextTable::GetRow(int32_t id)
{
    PlayerTextTable* table = get_Instance();
    return static_cast<PlayerTextRow*>(DataTables::FindKeyedLogged(table->m_Rows, id, table));
}

void PlayerLookRow::Construct()
{
    ScriptingObject::Construct();
    m_Values = ScriptNewArray<float>(kValueCount);
}

PlayerLookRow* PlayerLookRow::New(int32_t id)
{
    PlayerLookRow* row = ScriptNew<PlayerLookRow>();
    row->m_Id = id;
    return row;
}

void PlayerLookTable::Construct()
{
    Singleton<PlayerLookTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr PlayerLookTable::Describe()
{
    return PlayerSideTablesDescribe("PlayerLookTable", m_Rows->get_Count());
}

void PlayerLookTable::Unload()
{
    m_Rows->Clear();
}

void PlayerLookTable::AddRow(PlayerLookRow* row)
{
    m_Rows->Set(ScriptNotNull(row)->m_Id, row);
}

PlayerLookRow* PlayerLookTable::GetRow(int32_t id)
{
    PlayerLookTable* table = get_Instance();
    return static_cast<PlayerLookRow*>(DataTables::FindKeyedLogged(table->m_Rows, id, table));
}

PlayerPartRow* PlayerPartRow::New(int32_t id)
{
    PlayerPartRow* row = ScriptNew<PlayerPartRow>();
    row->m_Id = id;
    return row;
}

void PlayerPartTable::Construct()
{
    Singleton<PlayerPartTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr PlayerPartTable::Describe()
{
    return PlayerSideTablesDescribe("PlayerPartTable", m_Rows->get_Count());
}

void PlayerPartTable::Unload()
{
    m_Rows->Clear();
}

void PlayerPartTable::AddRow(PlayerPartRow* row)
{
    m_Rows->Set(ScriptNotNull(row)->m_Id, row);
}

PlayerPartRow* PlayerPartTable::GetRow(int32_t id)
{
    PlayerPartTable* table = get_Instance();
    return static_cast<PlayerPartRow*>(DataTables::FindKeyed(table->m_Rows, id, table));
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayerTextRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerTextRow");
NUVEX_SCRIPT_FIELD(Game::PlayerTextRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::PlayerTextRow, m_Text);
NUVEX_SCRIPT_CLASS(Game::PlayerLookRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerLookRow");
NUVEX_SCRIPT_FIELD(Game::PlayerLookRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::PlayerLookRow, m_Values);
NUVEX_SCRIPT_CLASS(Game::PlayerPartRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayerPartRow");
NUVEX_SCRIPT_FIELD(Game::PlayerPartRow, m_Id);

#define NUVEX_PLAYER_SIDE_TABLE(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(T, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed); \
    NUVEX_SCRIPT_IMPLEMENTS(T, Game::IDataTable); \
    NUVEX_SCRIPT_FIELD(T, m_Rows, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Unload); \
    NUVEX_SCRIPT_METHOD(T, AddRow); \
    NUVEX_SCRIPT_METHOD(T, GetRow)

NUVEX_PLAYER_SIDE_TABLE(Game::PlayerTextTable, "PlayerTextTable");
NUVEX_PLAYER_SIDE_TABLE(Game::PlayerLookTable, "PlayerLookTable");
NUVEX_PLAYER_SIDE_TABLE(Game::PlayerPartTable, "PlayerPartTable");

#undef NUVEX_PLAYER_SIDE_TABLE
