#include "Game/Data/MatchSettingTable.h"
#include "Game/Data/DataColumns.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
int32_t MatchSettingRow::EnvironmentIndexOf(int32_t id)
{
    switch (id)
    {
        case 1:
            return 0;
        case 2:
            return 1;
        case 3:
            return 2;
        default:
            return 3;
    }
}

void MatchSettingTable::Construct()
{
    Singleton<MatchSettingTable>::Construct();
    m_Rows = DataTables::NewMap();
    m_List = ScriptListNew<MatchSettingRow*>(0);
    m_TotalWeight = 0;
}

ScriptingStringPtr MatchSettingTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_List->m_Size);
    return ScriptStringFormat("MatchSettingTable ({0} rows)", args);
}

bool MatchSettingTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void MatchSettingTable::Clear()
{
    m_Rows->Clear();
    ScriptListClear(m_List);
}

bool MatchSettingTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    TextTableReader* reader = ScriptNew<TextTableReader>();
    if (!reader->Open(label, assetName))
        return false;
    m_TotalWeight = 0;
    return DataTables::ReadRowsOrFail(reader, label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        // Every column converts before the row is filed, so a bad row adds
        // nothing; a repeated id raises from the map before the list takes
        // the row.
        MatchSettingRow* row = ScriptNew<MatchSettingRow>();
        row->m_Id = Int32(columns, 0);
        row->m_EnvironmentIndex = MatchSettingRow::EnvironmentIndexOf(row->m_Id);
        row->m_Weight = Int32(columns, 1);
        row->m_ValueA = Int32(columns, 2);
        row->m_ValueB = Int32(columns, 3);
        row->m_Flag = Int32(columns, 4) == 1;
        row->m_SpriteName = Text(columns, 5);
        row->m_NameTextId = Int32(columns, 6);
        m_Rows->Add(row->m_Id, row);
        ScriptListAdd(m_List, row);
        m_TotalWeight += row->m_Weight;
    });
}

ScriptingListOf<MatchSettingRow*>* MatchSettingTable::GetRowList()
{
    return get_Instance()->m_List;
}

MatchSettingRow* MatchSettingTable::GetRow(int32_t id)
{
    MatchSettingTable* table = get_Instance();
    return DataTables::FindKeyedAs<MatchSettingRow>(table->m_Rows, id, table);
}

MatchSettingRow* MatchSettingTable::DrawRandom()
{
    MatchSettingTable* table = get_Instance();
    if (table->m_TotalWeight <= 0)
        return nullptr;
    int32_t r = NuvexEngine::Random::Range(0, table->m_TotalWeight);
    for (int32_t i = 0; i < table->m_List->m_Size; ++i)
    {
        MatchSettingRow* row = ScriptListGet(table->m_List, i);
        if (row->m_Weight > r)
            return row;
        r -= row->m_Weight;
    }
    return nullptr;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchSettingRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchSettingRow");
NUVEX_SCRIPT_FIELD(Game::MatchSettingRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::MatchSettingRow, m_EnvironmentIndex);
NUVEX_SCRIPT_FIELD(Game::MatchSettingRow, m_NameTextId);
NUVEX_SCRIPT_FIELD(Game::MatchSettingRow, m_Weight);
NUVEX_SCRIPT_FIELD(Game::MatchSettingRow, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::MatchSettingRow, m_ValueB);
NUVEX_SCRIPT_FIELD(Game::MatchSettingRow, m_Flag);
NUVEX_SCRIPT_FIELD(Game::MatchSettingRow, m_SpriteName);
NUVEX_SCRIPT_METHOD(Game::MatchSettingRow, EnvironmentIndexOf);
NUVEX_SCRIPT_LIST(Game::MatchSettingRow*);
NUVEX_GAME_SINGLETON(Game::MatchSettingTable);
NUVEX_SCRIPT_CLASS(Game::MatchSettingTable, Game::Singleton<Game::MatchSettingTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchSettingTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::MatchSettingTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::MatchSettingTable, m_Rows);
NUVEX_SCRIPT_FIELD(Game::MatchSettingTable, m_List);
NUVEX_SCRIPT_FIELD(Game::MatchSettingTable, m_TotalWeight);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchSettingTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchSettingTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchSettingTable, Unload);
NUVEX_SCRIPT_METHOD(Game::MatchSettingTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::MatchSettingTable, Clear);
NUVEX_SCRIPT_METHOD(Game::MatchSettingTable, GetRowList);
NUVEX_SCRIPT_METHOD(Game::MatchSettingTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::MatchSettingTable, DrawRandom);
