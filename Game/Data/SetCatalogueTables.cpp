#include "Game/Data/SetCatalogueTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
ScriptingStringPtr SetCatalogueDescribe(const char* format, int32_t count)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(count);
    return ScriptStringFormat(format, args);
}
}  // namespace

namespace Game
{
int32_t SeasonTypeRow::CompareById(SeasonTypeRow* a, SeasonTypeRow* b)
{
    if (a->m_Id == b->m_Id)
        return 0;
    return a->m_Id < b->m_Id ? -1 : 1;
}

void SeasonTypeTable::Construct()
{
    Singleton<SeasonTypeTable>::Construct();
    m_Rows = ScriptListNew<SeasonTypeRow*>(0);
}

ScriptingStringPtr SeasonTypeTable::Describe()
{
    return SetCatalogueDescribe("SeasonTypeTable ({0} rows)", m_Rows->m_Size);
}

bool SeasonTypeTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void SeasonTypeTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool SeasonTypeTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    const bool loaded = DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        SeasonTypeRow* row = ScriptNew<SeasonTypeRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        row->m_Name = DataColumns::Text(columns, 1);
        row->m_DayCount = DataColumns::Int32(columns, 2);
        row->m_GroupAsset = DataColumns::Text(columns, 5);
        row->m_VariantAsset = DataColumns::Text(columns, 7);
        ScriptListAdd(m_Rows, row);
    });
    if (loaded)
        ScriptListSort(m_Rows, &SeasonTypeRow::CompareById);
    return loaded;
}

SeasonTypeRow* SeasonTypeTable::GetRow(int32_t seasonTypeId)
{
    SeasonTypeTable* table = get_Instance();
    SeasonTypeRow* row = DataTables::FindFirst(table->m_Rows, seasonTypeId, [](SeasonTypeRow* r) { return r->m_Id; });
    if (row == nullptr)
        DataTables::LogMissing(table, seasonTypeId);
    return row;
}

void SetSourceTable::Construct()
{
    Singleton<SetSourceTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr SetSourceTable::Describe()
{
    return SetCatalogueDescribe("SetSourceTable ({0} rows)", m_Map->get_Count());
}

bool SetSourceTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void SetSourceTable::Unload()
{
    m_Map->Clear();
}

bool SetSourceTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        SetSourceRow* row = ScriptNew<SetSourceRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        row->m_SlotAsset = DataColumns::Text(columns, 2);
        m_Map->Add(row->m_Id, row);
    });
}

SetSourceRow* SetSourceTable::GetRow(int32_t setId)
{
    SetSourceTable* table = get_Instance();
    return static_cast<SetSourceRow*>(DataTables::FindKeyedLogged(table->m_Map, setId, table));
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::SeasonTypeRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonTypeRow");
NUVEX_SCRIPT_FIELD(Game::SeasonTypeRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::SeasonTypeRow, m_Name);
NUVEX_SCRIPT_FIELD(Game::SeasonTypeRow, m_DayCount);
NUVEX_SCRIPT_FIELD(Game::SeasonTypeRow, m_GroupAsset);
NUVEX_SCRIPT_FIELD(Game::SeasonTypeRow, m_VariantAsset);
NUVEX_SCRIPT_METHOD(Game::SeasonTypeRow, CompareById);
NUVEX_SCRIPT_LIST(Game::SeasonTypeRow*);
NUVEX_GAME_SINGLETON(Game::SeasonTypeTable);
NUVEX_SCRIPT_CLASS(Game::SeasonTypeTable, Game::Singleton<Game::SeasonTypeTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SeasonTypeTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::SeasonTypeTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SeasonTypeTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SeasonTypeTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SeasonTypeTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SeasonTypeTable, Unload);
NUVEX_SCRIPT_METHOD(Game::SeasonTypeTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::SeasonTypeTable, GetRow);

NUVEX_SCRIPT_CLASS(Game::SetSourceRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SetSourceRow");
NUVEX_SCRIPT_FIELD(Game::SetSourceRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::SetSourceRow, m_SlotAsset);
NUVEX_GAME_SINGLETON(Game::SetSourceTable);
NUVEX_SCRIPT_CLASS(Game::SetSourceTable, Game::Singleton<Game::SetSourceTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SetSourceTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::SetSourceTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::SetSourceTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SetSourceTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SetSourceTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::SetSourceTable, Unload);
NUVEX_SCRIPT_METHOD(Game::SetSourceTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::SetSourceTable, GetRow);
