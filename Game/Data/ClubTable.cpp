#include "Game/Data/ClubTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
// The room the containers are made with: the game's club count.
constexpr int32_t kClubTableInitialRows = 36;
constexpr int32_t kClubTableInitialIds = 2;
}  // namespace

namespace Game
{
void ClubTable::Construct()
{
    Singleton<ClubTable>::Construct();
    m_Map = ScriptNew<DataTableMap>();
    m_Map->Construct(kClubTableInitialRows, nullptr);
    m_Rows = ScriptListNew<ClubRow*>(kClubTableInitialRows);
    m_Ids = ScriptListNew<int32_t>(kClubTableInitialIds);
}

ScriptingStringPtr ClubTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptBox(m_Map->get_Count());
    args->Begin()[1] = ScriptBox(m_Ids->m_Size);
    return ScriptStringFormat("ClubTable ({0} rows, {1} ids)", args);
}

bool ClubTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void ClubTable::Unload()
{
    m_Map->Clear();
    ScriptListClear(m_Rows);
    ScriptListClear(m_Ids);
}

bool ClubTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        ClubRow* row = ScriptNew<ClubRow>();
        row->m_Id = Int32(columns, 0);
        row->m_NameTextId = Int32(columns, 1);
        row->m_AltNameTextId = Int32(columns, 2);
        row->m_ColorId1 = Int32(columns, 3);
        row->m_ColorId2 = Int32(columns, 4);
        row->m_ColorId3 = Int32(columns, 5);
        row->m_GroupId = Int32(columns, 6);
        AddRow(row);
    });
}

void ClubTable::AddRow(ClubRow* row)
{
    m_Map->Add(ScriptNotNull(row)->m_Id, row);
    ScriptListAdd(m_Rows, row);
}

ClubRow* ClubTable::GetRow(int32_t clubId)
{
    ClubTable* table = get_Instance();
    return static_cast<ClubRow*>(DataTables::FindPositiveKeyed(table->m_Map, clubId, table));
}

DataTableMap* ClubTable::get_RowMap()
{
    return get_Instance()->m_Map;
}

ScriptingListOf<ClubRow*>* ClubTable::get_RowList()
{
    return get_Instance()->m_Rows;
}

ScriptingListOf<int32_t>* ClubTable::get_IdList()
{
    return get_Instance()->m_Ids;
}

int32_t ClubTable::PickRandomId()
{
    ScriptingListOf<ClubRow*>* rows = get_Instance()->m_Rows;
    ScriptingListOf<int32_t>* ids = ScriptListNew<int32_t>(0);
    for (int32_t i = 0; i < rows->m_Size; ++i)
        ScriptListAdd(ids, rows->m_Items->Begin()[i]->m_Id);
    // Drawing over an empty range would answer an index outside the list.
    if (ids->m_Size == 0)
        return 0;
    return ScriptListGet(ids, DataTables::RandomIndex(ids->m_Size));
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ClubRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ClubRow");
NUVEX_SCRIPT_FIELD(Game::ClubRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::ClubRow, m_NameTextId);
NUVEX_SCRIPT_FIELD(Game::ClubRow, m_AltNameTextId);
NUVEX_SCRIPT_FIELD(Game::ClubRow, m_ColorId1);
NUVEX_SCRIPT_FIELD(Game::ClubRow, m_ColorId2);
NUVEX_SCRIPT_FIELD(Game::ClubRow, m_ColorId3);
NUVEX_SCRIPT_FIELD(Game::ClubRow, m_GroupId);
NUVEX_SCRIPT_LIST(Game::ClubRow*);
NUVEX_GAME_SINGLETON(Game::ClubTable);
NUVEX_SCRIPT_CLASS(Game::ClubTable, Game::Singleton<Game::ClubTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ClubTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::ClubTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::ClubTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ClubTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ClubTable, m_Ids, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ClubTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ClubTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ClubTable, Unload);
NUVEX_SCRIPT_METHOD(Game::ClubTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::ClubTable, AddRow);
NUVEX_SCRIPT_METHOD(Game::ClubTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::ClubTable, get_RowMap);
NUVEX_SCRIPT_METHOD(Game::ClubTable, get_RowList);
NUVEX_SCRIPT_METHOD(Game::ClubTable, get_IdList);
NUVEX_SCRIPT_METHOD(Game::ClubTable, PickRandomId);
