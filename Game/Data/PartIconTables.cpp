#include "Game/Data/PartIconTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
ScriptingStringPtr PartIconTablesDescribe(const char* format, int32_t rows)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(rows);
    return ScriptStringFormat(format, args);
}
}  // namespace

namespace Game
{
// ---------------------------------------------------------------------------
// ModelPartTable

void ModelPartTable::Construct()
{
    Singleton<ModelPartTable>::Construct();
    m_Map = DataTables::NewMap();
    m_Rows = ScriptListNew<ModelPartRow*>(0);
}

ScriptingStringPtr ModelPartTable::Describe() { return PartIconTablesDescribe("ModelPartTable ({0} rows)", m_Map->get_Count()); }

bool ModelPartTable::Load() { return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName)); }

void ModelPartTable::Unload()
{
    m_Map->Clear();
    ScriptListClear(m_Rows);
}

bool ModelPartTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        ModelPartRow* row = ScriptNew<ModelPartRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        row->m_Name = DataColumns::Text(columns, 1);
        // The map refuses a repeated id before the list takes the row.
        m_Map->Add(row->m_Id, row);
        ScriptListAdd(m_Rows, row);
    });
}

ModelPartRow* ModelPartTable::Get(int32_t id)
{
    ModelPartTable* table = get_Instance();
    return static_cast<ModelPartRow*>(DataTables::FindKeyedLogged(table->m_Map, id, table));
}

ScriptingListOf<ModelPartRow*>* ModelPartTable::GetAll() { return get_Instance()->m_Rows; }

// ---------------------------------------------------------------------------
// PartIconTable

void PartIconTable::Construct()
{
    Singleton<PartIconTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr PartIconTable::Describe() { return PartIconTablesDescribe("PartIconTable ({0} rows)", m_Map->get_Count()); }

bool PartIconTable::Load() { return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName)); }

void PartIconTable::Unload() { m_Map->Clear(); }

bool PartIconTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        PartIconRow* row = ScriptNew<PartIconRow>();
        row->m_PartId = DataColumns::Int32(columns, 0);
        row->m_SpriteName = DataColumns::Text(columns, 1);
        row->m_SecondSpriteName = DataColumns::Text(columns, 2);
        m_Map->Add(row->m_PartId, row);
    });
}

PartIconRow* PartIconTable::Get(int32_t partId)
{
    PartIconTable* table = get_Instance();
    return static_cast<PartIconRow*>(DataTables::FindKeyedLogged(table->m_Map, partId, table));
}

// ---------------------------------------------------------------------------
// OptionIconTable

void OptionIconTable::Construct()
{
    Singleton<OptionIconTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr OptionIconTable::Describe() { return PartIconTablesDescribe("OptionIconTable ({0} rows)", m_Map->get_Count()); }

bool OptionIconTable::Load() { return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName)); }

void OptionIconTable::Unload() { m_Map->Clear(); }

bool OptionIconTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        OptionIconRow* row = ScriptNew<OptionIconRow>();
        row->m_Code = DataColumns::Int32(columns, 0);
        row->m_SpriteName = DataColumns::Text(columns, 1);
        m_Map->Add(row->m_Code, row);
    });
}

OptionIconRow* OptionIconTable::Get(int32_t code)
{
    OptionIconTable* table = get_Instance();
    return static_cast<OptionIconRow*>(DataTables::FindKeyedLogged(table->m_Map, code, table));
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ModelPartRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ModelPartRow");
NUVEX_SCRIPT_FIELD(Game::ModelPartRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::ModelPartRow, m_Name);
NUVEX_SCRIPT_LIST(Game::ModelPartRow*);
NUVEX_GAME_SINGLETON(Game::ModelPartTable);
NUVEX_SCRIPT_CLASS(Game::ModelPartTable, Game::Singleton<Game::ModelPartTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ModelPartTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::ModelPartTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::ModelPartTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ModelPartTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ModelPartTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ModelPartTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ModelPartTable, Unload);
NUVEX_SCRIPT_METHOD(Game::ModelPartTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::ModelPartTable, Get);
NUVEX_SCRIPT_METHOD(Game::ModelPartTable, GetAll);

NUVEX_SCRIPT_CLASS(Game::PartIconRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PartIconRow");
NUVEX_SCRIPT_FIELD(Game::PartIconRow, m_PartId);
NUVEX_SCRIPT_FIELD(Game::PartIconRow, m_SpriteName);
NUVEX_SCRIPT_FIELD(Game::PartIconRow, m_SecondSpriteName);
NUVEX_GAME_SINGLETON(Game::PartIconTable);
NUVEX_SCRIPT_CLASS(Game::PartIconTable, Game::Singleton<Game::PartIconTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PartIconTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::PartIconTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::PartIconTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PartIconTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PartIconTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PartIconTable, Unload);
NUVEX_SCRIPT_METHOD(Game::PartIconTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::PartIconTable, Get);

NUVEX_SCRIPT_CLASS(Game::OptionIconRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "OptionIconRow");
NUVEX_SCRIPT_FIELD(Game::OptionIconRow, m_Code);
NUVEX_SCRIPT_FIELD(Game::OptionIconRow, m_SpriteName);
NUVEX_GAME_SINGLETON(Game::OptionIconTable);
NUVEX_SCRIPT_CLASS(Game::OptionIconTable, Game::Singleton<Game::OptionIconTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "OptionIconTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::OptionIconTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::OptionIconTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::OptionIconTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::OptionIconTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::OptionIconTable, Unload);
NUVEX_SCRIPT_METHOD(Game::OptionIconTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::OptionIconTable, Get);
