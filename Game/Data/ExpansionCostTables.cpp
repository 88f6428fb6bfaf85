#include "Game/Data/ExpansionCostTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
bool ExpansionCostRow::CanExpand(int32_t currentSize)
{
    return static_cast<int64_t>(m_MaxSize) >= static_cast<int64_t>(currentSize) + m_Step;
}

// ExpansionCostTable

void ExpansionCostTable::Construct()
{
    Singleton<ExpansionCostTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr ExpansionCostTable::Describe()
{
    return DataTables::TypeName(this);
}

bool ExpansionCostTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void ExpansionCostTable::Unload()
{
    m_Map->Clear();
}

bool ExpansionCostTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        ExpansionCostRow* cost = ScriptNew<ExpansionCostRow>();
        cost->m_Id = DataColumns::Int32(row, 0);
        cost->m_Kind = DataColumns::Int32(row, 1);
        cost->m_Value2 = DataColumns::Int32(row, 2);
        cost->m_Value3 = DataColumns::Int32(row, 3);
        cost->m_Step = DataColumns::Int32(row, 4);
        cost->m_MaxSize = DataColumns::Int32(row, 5);
        cost->m_Currency = DataColumns::Int32(row, 6);
        cost->m_Price = DataColumns::Int64(row, 7);
        m_Map->Add(cost->m_Kind, cost);
    });
}

ExpansionCostRow* ExpansionCostTable::Get(int32_t kind)
{
    if (kind <= 0)
        return nullptr;
    ExpansionCostTable* table = get_Instance();
    return DataTables::FindKeyedAs<ExpansionCostRow>(table->m_Map, kind, table);
}

// QuadValueTable

void QuadValueTable::Construct()
{
    Singleton<QuadValueTable>::Construct();
    m_Rows = ScriptListNew<QuadValueRow*>(0);
}

ScriptingStringPtr QuadValueTable::Describe()
{
    return DataTables::TypeName(this);
}

bool QuadValueTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void QuadValueTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool QuadValueTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        QuadValueRow* quad = ScriptNew<QuadValueRow>();
        quad->m_Id = DataColumns::Int32(row, 0);
        quad->m_Value1 = DataColumns::Int32(row, 1);
        quad->m_Value2 = DataColumns::Int32(row, 2);
        quad->m_Value3 = DataColumns::Int32(row, 3);
        ScriptListAdd(m_Rows, quad);
    });
}

QuadValueRow* QuadValueTable::Find(int32_t id)
{
    return DataTables::FindFirst(get_Instance()->m_Rows, id, [](QuadValueRow* row) { return row->m_Id; });
}

// ValuePairTable

void ValuePairTable::Construct()
{
    Singleton<ValuePairTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr ValuePairTable::Describe()
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(m_Map->get_Count());
    return ScriptStringFormat("ValuePairTable ({0} rows)", args);
}

bool ValuePairTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void ValuePairTable::Unload()
{
    m_Map->Clear();
}

bool ValuePairTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        ValuePairRow* pairs = ScriptNew<ValuePairRow>();
        pairs->m_Id = DataColumns::Int32(row, 0);
        pairs->m_Values = ScriptNewArray<int32_t>(ValuePairRow::kValueCount);
        for (int32_t i = 0; i < ValuePairRow::kValueCount; ++i)
            pairs->m_Values->Begin()[i] = DataColumns::Int32(row, 1 + i);
        pairs->m_Pairs = ScriptNewArray<ValuePair>(ValuePairRow::kPairCount);
        for (int32_t j = 0; j < ValuePairRow::kPairCount; ++j)
        {
            pairs->m_Pairs->Begin()[j].m_First = DataColumns::Int32(row, 6 + 2 * j);
            pairs->m_Pairs->Begin()[j].m_Second = DataColumns::Int32(row, 7 + 2 * j);
        }
        m_Map->Add(pairs->m_Id, pairs);
    });
}

ValuePairRow* ValuePairTable::Get(int32_t id)
{
    ValuePairTable* table = get_Instance();
    return DataTables::FindKeyedAs<ValuePairRow>(table->m_Map, id, table);
}
}  // namespace Game

// A table class: Singleton<T>, then T implementing IDataTable.
#define NUVEX_GAME_EXPANSION_COST_TABLE(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(T, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed); \
    NUVEX_SCRIPT_IMPLEMENTS(T, Game::IDataTable); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Unload); \
    NUVEX_SCRIPT_METHOD(T, LoadFile)

NUVEX_SCRIPT_CLASS(Game::ExpansionCostRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ExpansionCostRow");
NUVEX_SCRIPT_FIELD(Game::ExpansionCostRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::ExpansionCostRow, m_Kind);
NUVEX_SCRIPT_FIELD(Game::ExpansionCostRow, m_Value2);
NUVEX_SCRIPT_FIELD(Game::ExpansionCostRow, m_Value3);
NUVEX_SCRIPT_FIELD(Game::ExpansionCostRow, m_Step);
NUVEX_SCRIPT_FIELD(Game::ExpansionCostRow, m_MaxSize);
NUVEX_SCRIPT_FIELD(Game::ExpansionCostRow, m_Currency);
NUVEX_SCRIPT_FIELD(Game::ExpansionCostRow, m_Price);
NUVEX_SCRIPT_METHOD(Game::ExpansionCostRow, CanExpand);
NUVEX_GAME_EXPANSION_COST_TABLE(Game::ExpansionCostTable, "ExpansionCostTable");
NUVEX_SCRIPT_FIELD(Game::ExpansionCostTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ExpansionCostTable, Get);

NUVEX_SCRIPT_CLASS(Game::QuadValueRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "QuadValueRow");
NUVEX_SCRIPT_FIELD(Game::QuadValueRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::QuadValueRow, m_Value1);
NUVEX_SCRIPT_FIELD(Game::QuadValueRow, m_Value2);
NUVEX_SCRIPT_FIELD(Game::QuadValueRow, m_Value3);
NUVEX_SCRIPT_LIST(Game::QuadValueRow*);
NUVEX_GAME_EXPANSION_COST_TABLE(Game::QuadValueTable, "QuadValueTable");
NUVEX_SCRIPT_FIELD(Game::QuadValueTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::QuadValueTable, Find);

NUVEX_SCRIPT_STRUCT(Game::ValuePair, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ValuePair");
NUVEX_SCRIPT_FIELD(Game::ValuePair, m_First);
NUVEX_SCRIPT_FIELD(Game::ValuePair, m_Second);
NUVEX_SCRIPT_CLASS(Game::ValuePairRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ValuePairRow");
NUVEX_SCRIPT_FIELD(Game::ValuePairRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::ValuePairRow, m_Values);
NUVEX_SCRIPT_FIELD(Game::ValuePairRow, m_Pairs);
NUVEX_GAME_EXPANSION_COST_TABLE(Game::ValuePairTable, "ValuePairTable");
NUVEX_SCRIPT_FIELD(Game::ValuePairTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ValuePairTable, Get);

#undef NUVEX_GAME_EXPANSION_COST_TABLE
