#include "Game/Data/TeamLookTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
Game::TeamLookRow* TeamLookTableReadRow(Game::TableRow* columns)
{
    using namespace Game::DataColumns;
    Game::TeamLookRow* row = ScriptNew<Game::TeamLookRow>();
    row->m_Id = Int32(columns, 0);
    row->m_Value1 = Int32(columns, 1);
    row->m_Value2 = Int32(columns, 2);
    row->m_Value3 = Int32(columns, 3);
    row->m_Value4 = Int32(columns, 4);
    row->m_Name = Text(columns, 5);
    // Exactly 1, not any positive number: the column is a switch.
    row->m_Flag = Int32(columns, 6) == 1;
    return row;
}
}  // namespace

namespace Game
{
void TeamLookTable::Construct()
{
    Singleton<TeamLookTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr TeamLookTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Map->get_Count());
    return ScriptStringFormat("TeamLookTable ({0} rows)", args);
}

bool TeamLookTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void TeamLookTable::Unload()
{
    m_Map->Clear();
}

bool TeamLookTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        TeamLookRow* row = TeamLookTableReadRow(columns);
        m_Map->Add(row->m_Id, row);
    });
}

TeamLookRow* TeamLookTable::Get(int32_t lookId)
{
    TeamLookTable* table = get_Instance();
    return static_cast<TeamLookRow*>(DataTables::FindKeyedLogged(table->m_Map, lookId, table));
}

TeamLookRow* TeamLookTable::FindByCode(int32_t code)
{
    TeamLookRow* found = nullptr;
    get_Instance()->m_Map->ForEach([&](int32_t, ScriptingObject* value) {
        TeamLookRow* row = static_cast<TeamLookRow*>(value);
        if (found == nullptr && row != nullptr && (row->m_Value4 == code || row->m_Value3 == code))
            found = row;
    });
    return found;
}

int32_t TeamLookTable::get_Count()
{
    return get_Instance()->m_Map->get_Count();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TeamLookRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamLookRow");
NUVEX_SCRIPT_FIELD(Game::TeamLookRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::TeamLookRow, m_Value1);
NUVEX_SCRIPT_FIELD(Game::TeamLookRow, m_Value2);
NUVEX_SCRIPT_FIELD(Game::TeamLookRow, m_Value3);
NUVEX_SCRIPT_FIELD(Game::TeamLookRow, m_Value4);
NUVEX_SCRIPT_FIELD(Game::TeamLookRow, m_Name);
NUVEX_SCRIPT_FIELD(Game::TeamLookRow, m_Flag);
NUVEX_GAME_SINGLETON(Game::TeamLookTable);
NUVEX_SCRIPT_CLASS(Game::TeamLookTable, Game::Singleton<Game::TeamLookTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamLookTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::TeamLookTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::TeamLookTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TeamLookTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TeamLookTable, Load);
NUVEX_SCRIPT_METHOD(Game::TeamLookTable, FindByCode);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TeamLookTable, Unload);
NUVEX_SCRIPT_METHOD(Game::TeamLookTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::TeamLookTable, Get);
NUVEX_SCRIPT_METHOD(Game::TeamLookTable, get_Count);
