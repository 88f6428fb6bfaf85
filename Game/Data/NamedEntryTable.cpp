#include "Game/Data/NamedEntryTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void NamedEntryTable::Construct()
{
    Singleton<NamedEntryTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr NamedEntryTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Rows->get_Count());
    return ScriptStringFormat("NamedEntryTable ({0} rows)", args);
}

bool NamedEntryTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void NamedEntryTable::Unload()
{
    m_Rows->Clear();
}

bool NamedEntryTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        NamedEntryRow* row = ScriptNew<NamedEntryRow>();
        row->m_Id = Int32(columns, 0);
        row->m_Group = Int32(columns, 1);
        row->m_NameTextId = Int32(columns, 2);
        row->m_Name = Text(columns, 3);
        m_Rows->Add(row->m_Id, row);
    });
}

NamedEntryRow* NamedEntryTable::GetRow(int32_t id)
{
    NamedEntryTable* table = get_Instance();
    return static_cast<NamedEntryRow*>(DataTables::FindKeyedLogged(table->m_Rows, id, table));
}

DataTableMap* NamedEntryTable::get_Rows()
{
    return get_Instance()->m_Rows;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::NamedEntryRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "NamedEntryRow");
NUVEX_SCRIPT_FIELD(Game::NamedEntryRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::NamedEntryRow, m_Group);
NUVEX_SCRIPT_FIELD(Game::NamedEntryRow, m_NameTextId);
NUVEX_SCRIPT_FIELD(Game::NamedEntryRow, m_Name);
NUVEX_GAME_SINGLETON(Game::NamedEntryTable);
NUVEX_SCRIPT_CLASS(Game::NamedEntryTable, Game::Singleton<Game::NamedEntryTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "NamedEntryTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::NamedEntryTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::NamedEntryTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::NamedEntryTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::NamedEntryTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::NamedEntryTable, Unload);
NUVEX_SCRIPT_METHOD(Game::NamedEntryTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::NamedEntryTable, Clear);
NUVEX_SCRIPT_METHOD(Game::NamedEntryTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::NamedEntryTable, get_Rows);
