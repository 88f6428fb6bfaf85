#include "Game/Data/IconSetTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
Game::IconSetRow* IconSetTableReadRow(Game::TableRow* columns)
{
    using namespace Game::DataColumns;
    Game::IconSetRow* row = ScriptNew<Game::IconSetRow>();
    row->m_Id = Int32(columns, 0);
    row->m_Value = Int32(columns, 1);
    ScriptingStringPtr* names[] = {&row->m_Name2,  &row->m_Name3,  &row->m_Name4,  &row->m_Name5,  &row->m_Name6,
                                   &row->m_Name7,  &row->m_Name8,  &row->m_Name9,  &row->m_Name10, &row->m_Name11,
                                   &row->m_Name12, &row->m_Name13, &row->m_Name14};
    int32_t column = 2;
    for (ScriptingStringPtr* name : names)
        *name = Text(columns, column++);
    return row;
}
}  // namespace

namespace Game
{
void IconSetTable::Construct()
{
    Singleton<IconSetTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr IconSetTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Map->get_Count());
    return ScriptStringFormat("IconSetTable ({0} rows)", args);
}

bool IconSetTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void IconSetTable::Unload()
{
    m_Map->Clear();
}

bool IconSetTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        IconSetRow* row = IconSetTableReadRow(columns);
        m_Map->Add(row->m_Id, row);
    });
}

IconSetRow* IconSetTable::Get(int32_t id)
{
    IconSetTable* table = get_Instance();
    return static_cast<IconSetRow*>(DataTables::FindKeyedLogged(table->m_Map, id, table));
}

int32_t IconSetTable::get_Count()
{
    return get_Instance()->m_Map->get_Count();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::IconSetRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "IconSetRow");
NUVEX_SCRIPT_FIELD(Game::IconSetRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::IconSetRow, m_Value);
NUVEX_SCRIPT_FIELD(Game::IconSetRow, m_Name2);
NUVEX_SCRIPT_FIELD(Game::IconSetRow, m_Name3);
NUVEX_SCRIPT_FIELD(Game::IconSetRow, m_Name4);
NUVEX_SCRIPT_FIELD(Game::IconSetRow, m_Name5);
NUVEX_SCRIPT_FIELD(Game::IconSetRow, m_Name6);
NUVEX_SCRIPT_FIELD(Game::IconSetRow, m_Name7);
NUVEX_SCRIPT_FIELD(Game::IconSetRow, m_Name8);
NUVEX_SCRIPT_FIELD(Game::IconSetRow, m_Name9);
NUVEX_SCRIPT_FIELD(Game::IconSetRow, m_Name10);
NUVEX_SCRIPT_FIELD(Game::IconSetRow, m_Name11);
NUVEX_SCRIPT_FIELD(Game::IconSetRow, m_Name12);
NUVEX_SCRIPT_FIELD(Game::IconSetRow, m_Name13);
NUVEX_SCRIPT_FIELD(Game::IconSetRow, m_Name14);
NUVEX_GAME_SINGLETON(Game::IconSetTable);
NUVEX_SCRIPT_CLASS(Game::IconSetTable, Game::Singleton<Game::IconSetTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "IconSetTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::IconSetTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::IconSetTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::IconSetTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::IconSetTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::IconSetTable, Unload);
NUVEX_SCRIPT_METHOD(Game::IconSetTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::IconSetTable, Get);
NUVEX_SCRIPT_METHOD(Game::IconSetTable, get_Count);
