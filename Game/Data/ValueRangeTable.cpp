#include "Game/Data/ValueRangeTable.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
int32_t ValueRangeRow::DrawValue()
{
    // Max + 1 wraps as the script code's unchecked addition does (a Max of
    // int.MaxValue turns the range around rather than overflowing).
    const int32_t upper = static_cast<int32_t>(static_cast<uint32_t>(m_Max) + 1u);
    return NuvexEngine::Random::Range(m_Min, upper);
}

void ValueRangeTable::Construct()
{
    Singleton<ValueRangeTable>::Construct();
    m_Rows = DataTables::NewMap();
    m_List = ScriptListNew<ValueRangeRow*>(0);
}

ScriptingStringPtr ValueRangeTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_List->m_Size);
    return ScriptStringFormat("ValueRangeTable ({0} rows)", args);
}

bool ValueRangeTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void ValueRangeTable::Unload()
{
    m_Rows->Clear();
    ScriptListClear(m_List);
}

bool ValueRangeTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* columns) {
        using namespace DataColumns;
        ValueRangeRow* row = ScriptNew<ValueRangeRow>();
        row->m_Id = Int32(columns, 0);
        row->m_Kind = FromCode(Int32(columns, 1));
        row->m_SetupA = Int32(columns, 2);
        row->m_SetupB = Int32(columns, 3);
        row->m_Min = Int32(columns, 4);
        row->m_Max = Int32(columns, 5);
        // The map first: a repeated id stops the load before the list
        // takes the row.
        m_Rows->Add(row->m_Id, row);
        ScriptListAdd(m_List, row);
    });
}

int32_t ValueRangeTable::FromCode(int32_t code)
{
    switch (code)
    {
        case 0: return 3;
        case 1: return 0;
        case 4: return 1;
        case 9: return 2;
        default: return MatchKind::kNone;
    }
}

int32_t ValueRangeTable::ToCode(int32_t kind)
{
    switch (kind)
    {
        case 0: return 1;
        case 1: return 4;
        case 2: return 9;
        default: return 0;
    }
}

ValueRangeRow* ValueRangeTable::GetById(int32_t id)
{
    ValueRangeTable* table = get_Instance();
    return static_cast<ValueRangeRow*>(DataTables::FindKeyedLogged(table->m_Rows, id, table));
}

ValueRangeRow* ValueRangeTable::Find(int32_t kind)
{
    ValueRangeTable* table = get_Instance();
    ValueRangeRow* row = DataTables::FindFirst(table->m_List, kind, [](ValueRangeRow* r) { return r->m_Kind; });
    if (row == nullptr)
        DataTables::LogMissing(table, kind);
    return row;
}

DataTableMap* ValueRangeTable::get_Rows()
{
    return get_Instance()->m_Rows;
}

ScriptingListOf<ValueRangeRow*>* ValueRangeTable::get_List()
{
    return get_Instance()->m_List;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ValueRangeRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ValueRangeRow");
NUVEX_SCRIPT_FIELD(Game::ValueRangeRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::ValueRangeRow, m_Kind);
NUVEX_SCRIPT_FIELD(Game::ValueRangeRow, m_SetupA);
NUVEX_SCRIPT_FIELD(Game::ValueRangeRow, m_SetupB);
NUVEX_SCRIPT_FIELD(Game::ValueRangeRow, m_Min);
NUVEX_SCRIPT_FIELD(Game::ValueRangeRow, m_Max);
NUVEX_SCRIPT_METHOD(Game::ValueRangeRow, DrawValue);
NUVEX_SCRIPT_LIST(Game::ValueRangeRow*);
NUVEX_GAME_SINGLETON(Game::ValueRangeTable);
NUVEX_SCRIPT_CLASS(Game::ValueRangeTable, Game::Singleton<Game::ValueRangeTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ValueRangeTable",
                   kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(Game::ValueRangeTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::ValueRangeTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::ValueRangeTable, m_List, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ValueRangeTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ValueRangeTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ValueRangeTable, Unload);
NUVEX_SCRIPT_METHOD(Game::ValueRangeTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::ValueRangeTable, FromCode);
NUVEX_SCRIPT_METHOD(Game::ValueRangeTable, GetById);
NUVEX_SCRIPT_METHOD(Game::ValueRangeTable, Find);
NUVEX_SCRIPT_METHOD(Game::ValueRangeTable, get_Rows);
NUVEX_SCRIPT_METHOD(Game::ValueRangeTable, get_List);
