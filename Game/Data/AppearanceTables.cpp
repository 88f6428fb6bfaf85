#include "Game/Data/AppearanceTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
ScriptingStringPtr AppearanceTablesDescribe(const char* format, int32_t first, int32_t second = 0)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptBox(first);
    args->Begin()[1] = ScriptBox(second);
    return ScriptStringFormat(format, args);
}
}  // namespace

namespace Game
{
// AppearanceItemTable

void AppearanceItemTable::Construct()
{
    Singleton<AppearanceItemTable>::Construct();
    m_Rows = DataTables::NewMap();
}

ScriptingStringPtr AppearanceItemTable::Describe()
{
    return AppearanceTablesDescribe("AppearanceItemTable ({0} rows)", m_Rows->get_Count());
}

bool AppearanceItemTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void AppearanceItemTable::Unload()
{
    m_Rows->Clear();
}

bool AppearanceItemTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        AppearanceItemRow* row = ScriptNew<AppearanceItemRow>();
        row->m_Id = Int32(columns, 0);
        row->m_Name = Text(columns, 1);
        row->m_Kind = Int32(columns, 2);
        row->m_KeyA = Int32(columns, 3);
        row->m_KeyB = Int32(columns, 4);
        row->m_AssetName = Text(columns, 5);
        m_Rows->Add(row->m_Id, row);
    });
}

AppearanceItemRow* AppearanceItemTable::GetRow(int32_t id)
{
    AppearanceItemTable* table = get_Instance();
    return static_cast<AppearanceItemRow*>(DataTables::FindKeyedLogged(table->m_Rows, id, table));
}

DataTableMap* AppearanceItemTable::get_Rows()
{
    return get_Instance()->m_Rows;
}

// AppearanceModelTable

void AppearanceModelRow::Construct()
{
    ScriptingObject::Construct();
    m_Names = ScriptNewArray<ScriptingStringPtr>(kNameCount);
    m_Values = ScriptNewArray<int32_t>(kValueCount);
    m_Parameters = ScriptNewArray<float>(kParameterCount);
}

void AppearanceModelTable::Construct()
{
    Singleton<AppearanceModelTable>::Construct();
    m_Rows = DataTables::NewMap();
    m_RowCount = 0;
}

ScriptingStringPtr AppearanceModelTable::Describe()
{
    return AppearanceTablesDescribe("AppearanceModelTable ({0} ids, {1} rows)", m_Rows->get_Count(), m_RowCount);
}

bool AppearanceModelTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void AppearanceModelTable::Unload()
{
    m_Rows->Clear();
    m_RowCount = 0;
}

bool AppearanceModelTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        AppearanceModelRow* row = ScriptNew<AppearanceModelRow>();
        row->m_Id = Int32(columns, 0);
        row->m_Name = Text(columns, 1);
        row->m_Number = Int32(columns, 2);
        row->m_PrefabName = Text(columns, 3);
        row->m_Slot = Int32(columns, 4);
        row->m_TextA = Text(columns, 5);
        row->m_TextB = Text(columns, 6);
        int32_t column = 7;
        for (int32_t i = 0; i < AppearanceModelRow::kNameCount; ++i)
            (*row->m_Names)[i] = Text(columns, column++);
        for (int32_t i = 0; i < AppearanceModelRow::kValueCount; ++i)
            (*row->m_Values)[i] = Int32(columns, column++);
        for (int32_t i = 0; i < AppearanceModelRow::kParameterCount; ++i)
            (*row->m_Parameters)[i] = Single(columns, column++);
        ScriptingObject* found = nullptr;
        ScriptingListOf<AppearanceModelRow*>* rows = nullptr;
        if (m_Rows->TryGetValue(row->m_Id, found))
            rows = static_cast<ScriptingListOf<AppearanceModelRow*>*>(found);
        else
        {
            rows = ScriptListNew<AppearanceModelRow*>(0);
            m_Rows->Add(row->m_Id, rows);
        }
        ScriptListAdd(rows, row);
        ++m_RowCount;
    });
}

bool AppearanceModelTable::TryGetRows(int32_t id, ScriptingListOf<AppearanceModelRow*>*& rows)
{
    AppearanceModelTable* table = get_Instance();
    ScriptingObject* found = nullptr;
    if (table->m_Rows->TryGetValue(id, found))
    {
        rows = static_cast<ScriptingListOf<AppearanceModelRow*>*>(found);
        return true;
    }
    DataTables::LogMissing(table, id);
    rows = nullptr;
    return false;
}

DataTableMap* AppearanceModelTable::get_Rows()
{
    return get_Instance()->m_Rows;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::AppearanceItemRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AppearanceItemRow");
NUVEX_SCRIPT_FIELD(Game::AppearanceItemRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::AppearanceItemRow, m_Name);
NUVEX_SCRIPT_FIELD(Game::AppearanceItemRow, m_Kind);
NUVEX_SCRIPT_FIELD(Game::AppearanceItemRow, m_KeyA);
NUVEX_SCRIPT_FIELD(Game::AppearanceItemRow, m_KeyB);
NUVEX_SCRIPT_FIELD(Game::AppearanceItemRow, m_AssetName);
NUVEX_GAME_SINGLETON(Game::AppearanceItemTable);
NUVEX_SCRIPT_CLASS(Game::AppearanceItemTable, Game::Singleton<Game::AppearanceItemTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                   "AppearanceItemTable", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::AppearanceItemTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::AppearanceItemTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::AppearanceItemTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::AppearanceItemTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::AppearanceItemTable, Unload);
NUVEX_SCRIPT_METHOD(Game::AppearanceItemTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::AppearanceItemTable, Clear);
NUVEX_SCRIPT_METHOD(Game::AppearanceItemTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::AppearanceItemTable, get_Rows);

NUVEX_SCRIPT_CLASS(Game::AppearanceModelRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AppearanceModelRow");
NUVEX_SCRIPT_FIELD(Game::AppearanceModelRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::AppearanceModelRow, m_Name);
NUVEX_SCRIPT_FIELD(Game::AppearanceModelRow, m_Number);
NUVEX_SCRIPT_FIELD(Game::AppearanceModelRow, m_PrefabName);
NUVEX_SCRIPT_FIELD(Game::AppearanceModelRow, m_Slot);
NUVEX_SCRIPT_FIELD(Game::AppearanceModelRow, m_TextA);
NUVEX_SCRIPT_FIELD(Game::AppearanceModelRow, m_TextB);
NUVEX_SCRIPT_FIELD(Game::AppearanceModelRow, m_Names);
NUVEX_SCRIPT_FIELD(Game::AppearanceModelRow, m_Values);
NUVEX_SCRIPT_FIELD(Game::AppearanceModelRow, m_Parameters);
NUVEX_SCRIPT_LIST(Game::AppearanceModelRow*);
NUVEX_GAME_SINGLETON(Game::AppearanceModelTable);
NUVEX_SCRIPT_CLASS(Game::AppearanceModelTable, Game::Singleton<Game::AppearanceModelTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE,
                   "AppearanceModelTable", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::AppearanceModelTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::AppearanceModelTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::AppearanceModelTable, m_RowCount, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::AppearanceModelTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::AppearanceModelTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::AppearanceModelTable, Unload);
NUVEX_SCRIPT_METHOD(Game::AppearanceModelTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::AppearanceModelTable, Clear);
NUVEX_SCRIPT_METHOD(Game::AppearanceModelTable, get_Rows);
NUVEX_SCRIPT_METHOD(Game::AppearanceModelTable, TryGetRows);
