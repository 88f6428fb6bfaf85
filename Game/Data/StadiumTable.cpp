#include "Game/Data/StadiumTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
constexpr int32_t kStadiumFlagTrue = 1;

Game::StadiumRow* StadiumTableReadRow(Game::TableRow* columns)
{
    using namespace Game::DataColumns;
    Game::StadiumRow* row = ScriptNew<Game::StadiumRow>();
    Game::StadiumInfo* info = row->m_Info;
    row->m_Id = Int32(columns, 0);
    info->m_Label1 = Text(columns, 1);
    info->m_Label2 = Text(columns, 2);
    row->m_NameTextId = Int32(columns, 3);
    row->m_ModelName = Text(columns, 4);
    row->m_ImageName = Text(columns, 5);
    info->m_InfoCount = Int32(columns, 6);
    info->m_InfoValue1 = Single(columns, 7);
    info->m_InfoValue2 = Single(columns, 8);
    info->m_Value3 = Single(columns, 9);
    info->m_Value4 = Single(columns, 10);
    info->m_Mirrored = Int32(columns, 11);
    info->m_DecorationCode = Text(columns, 12);
    row->m_Selectable = Int32(columns, 13) == kStadiumFlagTrue;
    info->m_HideMarked = Int32(columns, 14) == kStadiumFlagTrue;
    row->m_Texts->m_Text1 = Text(columns, 15);
    row->m_Texts->m_Text2 = Text(columns, 16);
    row->m_Texts->m_Text3 = Text(columns, 17);
    row->m_Texts->m_Text4 = Text(columns, 18);
    row->m_Pair->m_Text1 = Text(columns, 19);
    row->m_Pair->m_Text2 = Text(columns, 20);
    row->m_Pair->m_Value = Int32(columns, 21);
    return row;
}
}  // namespace

namespace Game
{
void StadiumRow::Construct()
{
    ScriptingObject::Construct();
    m_Info = ScriptNew<StadiumInfo>();
    m_Texts = ScriptNew<StadiumTextGroup>();
    m_Pair = ScriptNew<StadiumTextPair>();
    m_Reserved = ScriptNew<StadiumReserved>();
}

void StadiumTable::Construct()
{
    Singleton<StadiumTable>::Construct();
    m_Map = DataTables::NewMap();
    m_Rows = ScriptListNew<StadiumRow*>(0);
}

ScriptingStringPtr StadiumTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Map->get_Count());
    return ScriptStringFormat("StadiumTable ({0} rows)", args);
}

bool StadiumTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void StadiumTable::Unload()
{
    m_Map->Clear();
    ScriptListClear(m_Rows);
}

bool StadiumTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        StadiumRow* row = StadiumTableReadRow(columns);
        m_Map->Add(row->m_Id, row);
        ScriptListAdd(m_Rows, row);
    });
}

StadiumRow* StadiumTable::GetRow(int32_t id)
{
    StadiumTable* table = get_Instance();
    return static_cast<StadiumRow*>(DataTables::FindKeyedLogged(table->m_Map, id, table));
}

ScriptingListOf<int32_t>* StadiumTable::GetSelectableIds()
{
    DataTableMap* map = get_Instance()->m_Map;
    ScriptingListOf<int32_t>* ids = ScriptListNew<int32_t>(map->get_Count());
    map->ForEach([ids](int32_t id, ScriptingObject* row) {
        if (static_cast<StadiumRow*>(row)->m_Selectable)
            ScriptListAdd(ids, id);
    });
    return ids;
}

StadiumRow* StadiumTable::GetFirstSelectable()
{
    ScriptingListOf<StadiumRow*>* rows = get_Instance()->m_Rows;
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (StadiumRow* row = rows->m_Items->Begin()[i]; row->m_Selectable)
            return row;
    return nullptr;
}

DataTableMap* StadiumTable::GetMap()
{
    return get_Instance()->m_Map;
}

ScriptingListOf<StadiumRow*>* StadiumTable::GetList()
{
    return get_Instance()->m_Rows;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::StadiumInfo, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StadiumInfo");
NUVEX_SCRIPT_FIELD(Game::StadiumInfo, m_Label1);
NUVEX_SCRIPT_FIELD(Game::StadiumInfo, m_Label2);
NUVEX_SCRIPT_FIELD(Game::StadiumInfo, m_InfoCount);
NUVEX_SCRIPT_FIELD(Game::StadiumInfo, m_InfoValue1);
NUVEX_SCRIPT_FIELD(Game::StadiumInfo, m_InfoValue2);
NUVEX_SCRIPT_FIELD(Game::StadiumInfo, m_Value3);
NUVEX_SCRIPT_FIELD(Game::StadiumInfo, m_Value4);
NUVEX_SCRIPT_FIELD(Game::StadiumInfo, m_Mirrored);
NUVEX_SCRIPT_FIELD(Game::StadiumInfo, m_DecorationCode);
NUVEX_SCRIPT_FIELD(Game::StadiumInfo, m_HideMarked);
NUVEX_SCRIPT_CLASS(Game::StadiumTextGroup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StadiumTextGroup");
NUVEX_SCRIPT_FIELD(Game::StadiumTextGroup, m_Text1);
NUVEX_SCRIPT_FIELD(Game::StadiumTextGroup, m_Text2);
NUVEX_SCRIPT_FIELD(Game::StadiumTextGroup, m_Text3);
NUVEX_SCRIPT_FIELD(Game::StadiumTextGroup, m_Text4);
NUVEX_SCRIPT_CLASS(Game::StadiumTextPair, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StadiumTextPair");
NUVEX_SCRIPT_FIELD(Game::StadiumTextPair, m_Text1);
NUVEX_SCRIPT_FIELD(Game::StadiumTextPair, m_Text2);
NUVEX_SCRIPT_FIELD(Game::StadiumTextPair, m_Value);
NUVEX_SCRIPT_CLASS(Game::StadiumReserved, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StadiumReserved");
NUVEX_SCRIPT_CLASS(Game::StadiumRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StadiumRow");
NUVEX_SCRIPT_FIELD(Game::StadiumRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::StadiumRow, m_NameTextId);
NUVEX_SCRIPT_FIELD(Game::StadiumRow, m_ModelName);
NUVEX_SCRIPT_FIELD(Game::StadiumRow, m_ImageName);
NUVEX_SCRIPT_FIELD(Game::StadiumRow, m_Selectable);
NUVEX_SCRIPT_FIELD(Game::StadiumRow, m_Info);
NUVEX_SCRIPT_FIELD(Game::StadiumRow, m_Texts);
NUVEX_SCRIPT_FIELD(Game::StadiumRow, m_Pair);
NUVEX_SCRIPT_FIELD(Game::StadiumRow, m_Reserved);
NUVEX_SCRIPT_LIST(Game::StadiumRow*);
NUVEX_GAME_SINGLETON(Game::StadiumTable);
NUVEX_SCRIPT_CLASS(Game::StadiumTable, Game::Singleton<Game::StadiumTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StadiumTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::StadiumTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::StadiumTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::StadiumTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::StadiumTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::StadiumTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::StadiumTable, Unload);
NUVEX_SCRIPT_METHOD(Game::StadiumTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::StadiumTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::StadiumTable, GetSelectableIds);
NUVEX_SCRIPT_METHOD(Game::StadiumTable, GetFirstSelectable);
NUVEX_SCRIPT_METHOD(Game::StadiumTable, GetMap);
NUVEX_SCRIPT_METHOD(Game::StadiumTable, GetList);
