#include "Game/Data/ConstantListTables.h"
#include "Game/Core/GameLog.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
// One GameLog.ErrorFormat entry: the table's Describe text and a number.
void ConstantListLog(Game::IDataTable* table, const char* format, int32_t value)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = table->Describe();
    args->Begin()[1] = ScriptBox(value);
    Game::GameLog::ErrorFormat(ScriptingStringNew(format), args);
}

ScriptingStringPtr ConstantListDescribe(const char* format, int32_t a, int32_t b = 0)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(2);
    args->Begin()[0] = ScriptBox(a);
    args->Begin()[1] = ScriptBox(b);
    return ScriptStringFormat(format, args);
}

// `count` int32 columns from `first` on, as a new array.
ScriptingArrayOf<int32_t>* ConstantListInts(Game::TableRow* row, int32_t first, int32_t count)
{
    ScriptingArrayOf<int32_t>* values = ScriptNewArray<int32_t>(count);
    for (int32_t i = 0; i < count; ++i)
        values->Begin()[i] = Game::DataColumns::Int32(row, first + i);
    return values;
}

template<class R>
ScriptingListOf<R*>* ConstantListFindAll(ScriptingListOf<R*>* rows, int32_t key, Game::IDataTable* table)
{
    ScriptingListOf<R*>* found = ScriptListNew<R*>(rows->m_Size);
    for (int32_t i = 0; i < rows->m_Size; ++i)
        if (R* row = rows->m_Items->Begin()[i]; row->m_Key == key)
            ScriptListAdd(found, row);
    if (found->m_Size > 0)
        return found;
    ConstantListLog(table, "{0}: no rows with key {1}", key);
    return nullptr;
}
}  // namespace

namespace Game
{
// PairConstantTable

ScriptingStringPtr PairConstantTable::Describe()
{
    return ScriptingStringNew("PairConstantTable (two constants)");
}

bool PairConstantTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

bool PairConstantTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    TextTableReader* reader = ScriptNew<TextTableReader>();
    if (!reader->Open(label, assetName))
        return false;
    TableRowLease rowLease;
    TableRow* row = rowLease.get();
    if (reader->ReadRowInto(*row))
    {
        s_First = DataColumns::Int32(row, 0);
        if (row->Count() > 1)
            s_Second = DataColumns::Int32(row, 1);
    }
    reader->Close();
    return true;
}

// TripleValueTable

void TripleValueTable::Construct()
{
    Singleton<TripleValueTable>::Construct();
    m_Values = ScriptListNew<int32_t>(0);
}

ScriptingStringPtr TripleValueTable::Describe()
{
    return ConstantListDescribe("TripleValueTable ({0} values)", m_Values->m_Size);
}

bool TripleValueTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void TripleValueTable::Unload()
{
    ScriptListClear(m_Values);
}

bool TripleValueTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    if (!DataTables::LoadRows(label, assetName, [this](TableRow* row) { ScriptListAdd(m_Values, DataColumns::Int32(row, 0)); }))
        return false;
    if (m_Values->m_Size == kValueCount)
        return true;
    ScriptListClear(m_Values);
    return false;
}

int32_t TripleValueTable::Get(int32_t index)
{
    TripleValueTable* table = get_Instance();
    if (index < table->m_Values->m_Size)
        return ScriptListGet(table->m_Values, index);
    ConstantListLog(table, "{0}: no value at index {1}", index);
    return 0;
}

// ConstantArrayTable

void ConstantArrayTable::Construct()
{
    Singleton<ConstantArrayTable>::Construct();
    m_Values = ScriptNewArray<int32_t>(kSize);
}

ScriptingStringPtr ConstantArrayTable::Describe()
{
    return ConstantListDescribe("ConstantArrayTable ({0} values)", m_Values->Length());
}

bool ConstantArrayTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

bool ConstantArrayTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    TextTableReader* reader = ScriptNew<TextTableReader>();
    if (!reader->Open(label, assetName))
        return false;
    TableRowLease rowLease;
    TableRow* row = rowLease.get();
    if (reader->ReadRowInto(*row))
    {
        for (int32_t i = 0; i < row->Count(); ++i)
            if (!Set(i, DataColumns::Int32(row, i)))
                ConstantListLog(this, "{0}: no slot {1}", i);
    }
    reader->Close();
    return true;
}

bool ConstantArrayTable::Set(int32_t index, int32_t value)
{
    if (index < 0 || index >= kSize)
        return false;
    m_Values->Begin()[index] = value;
    return true;
}

int32_t ConstantArrayTable::Get(int32_t index)
{
    ConstantArrayTable* table = get_Instance();
    if (index < kSize)
        return (*table->m_Values)[index];
    ConstantListLog(table, "{0}: no value at index {1}", index);
    return 0;
}

// OrderedQuadTable

int32_t OrderedQuadRow::Compare(OrderedQuadRow* a, OrderedQuadRow* b)
{
    if (a->m_Value0 != b->m_Value0)
        return a->m_Value0 < b->m_Value0 ? -1 : 1;
    if (a->m_Value1 != b->m_Value1)
        return a->m_Value1 < b->m_Value1 ? -1 : 1;
    return 0;
}

void OrderedQuadTable::Construct()
{
    Singleton<OrderedQuadTable>::Construct();
    m_Rows = ScriptListNew<OrderedQuadRow*>(0);
}

ScriptingStringPtr OrderedQuadTable::Describe()
{
    return ConstantListDescribe("OrderedQuadTable ({0} rows)", m_Rows->m_Size);
}

bool OrderedQuadTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void OrderedQuadTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool OrderedQuadTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    const bool loaded = DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        OrderedQuadRow* quad = ScriptNew<OrderedQuadRow>();
        quad->m_Value0 = DataColumns::Int32(row, 0);
        quad->m_Value1 = DataColumns::Int32(row, 1);
        quad->m_Value2 = DataColumns::Int32(row, 2);
        quad->m_Value3 = DataColumns::Int32(row, 3);
        ScriptListAdd(m_Rows, quad);
    });
    if (loaded)
        ScriptListSort(m_Rows, &OrderedQuadRow::Compare);
    return loaded;
}

ScriptingListOf<OrderedQuadRow*>* OrderedQuadTable::GetRows()
{
    return get_Instance()->m_Rows;
}

// IdTripleTable

void IdTripleTable::Construct()
{
    Singleton<IdTripleTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr IdTripleTable::Describe()
{
    return ConstantListDescribe("IdTripleTable ({0} rows)", m_Map->get_Count());
}

bool IdTripleTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void IdTripleTable::Unload()
{
    m_Map->Clear();
}

bool IdTripleTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        IdTripleRow* triple = ScriptNew<IdTripleRow>();
        triple->m_Id = DataColumns::Int32(row, 0);
        triple->m_Second = DataColumns::Int32(row, 1);
        triple->m_Values = ConstantListInts(row, 2, 3);
        m_Map->Add(triple->m_Id, triple);
    });
}

IdTripleRow* IdTripleTable::GetRow(int32_t id)
{
    IdTripleTable* table = get_Instance();
    return DataTables::FindKeyedAs<IdTripleRow>(table->m_Map, id, table);
}

int32_t IdTripleTable::GetSecond(int32_t id)
{
    IdTripleRow* row = GetRow(id);
    return row != nullptr ? row->m_Second : 0;
}

// DualListTable

void DualListTable::Construct()
{
    Singleton<DualListTable>::Construct();
    m_RowsA = ScriptListNew<DualListRowA*>(0);
    m_RowsB = ScriptListNew<DualListRowB*>(0);
}

ScriptingStringPtr DualListTable::Describe()
{
    return ConstantListDescribe("DualListTable ({0}, {1} rows)", m_RowsA->m_Size, m_RowsB->m_Size);
}

bool DualListTable::Load()
{
    const bool loadedA = LoadFileA(DataTables::Label(), ScriptingStringNew(kAssetNameA));
    const bool loadedB = LoadFileB(DataTables::Label(), ScriptingStringNew(kAssetNameB));
    return loadedA && loadedB;
}

void DualListTable::Unload()
{
    ScriptListClear(m_RowsA);
    ScriptListClear(m_RowsB);
}

bool DualListTable::LoadFileA(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        DualListRowA* a = ScriptNew<DualListRowA>();
        a->m_Key = DataColumns::Int32(row, 1);
        a->m_Values = ConstantListInts(row, 2, DualListRowA::kValueCount);
        a->m_Text = DataColumns::Text(row, 11);
        ScriptListAdd(m_RowsA, a);
    });
}

bool DualListTable::LoadFileB(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        DualListRowB* b = ScriptNew<DualListRowB>();
        b->m_Key = DataColumns::Int32(row, 0);
        b->m_Values = ConstantListInts(row, 1, DualListRowB::kValueCount);
        ScriptListAdd(m_RowsB, b);
    });
}

ScriptingListOf<DualListRowA*>* DualListTable::FindAllA(int32_t key)
{
    DualListTable* table = get_Instance();
    return ConstantListFindAll(table->m_RowsA, key, table);
}

ScriptingListOf<DualListRowB*>* DualListTable::FindAllB(int32_t key)
{
    DualListTable* table = get_Instance();
    return ConstantListFindAll(table->m_RowsB, key, table);
}
}  // namespace Game

// A table class: Singleton<T>, then T implementing IDataTable with its
// three operations.
#define NUVEX_GAME_CONSTANT_LIST_TABLE(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(T, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed); \
    NUVEX_SCRIPT_IMPLEMENTS(T, Game::IDataTable); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Unload)

NUVEX_GAME_CONSTANT_LIST_TABLE(Game::PairConstantTable, "PairConstantTable");
NUVEX_SCRIPT_STATIC_FIELD(Game::PairConstantTable, s_First, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::PairConstantTable, s_Second, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::PairConstantTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::PairConstantTable, get_First);
NUVEX_SCRIPT_METHOD(Game::PairConstantTable, get_Second);

NUVEX_GAME_CONSTANT_LIST_TABLE(Game::TripleValueTable, "TripleValueTable");
NUVEX_SCRIPT_FIELD(Game::TripleValueTable, m_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::TripleValueTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::TripleValueTable, Get);

NUVEX_GAME_CONSTANT_LIST_TABLE(Game::ConstantArrayTable, "ConstantArrayTable");
NUVEX_SCRIPT_FIELD(Game::ConstantArrayTable, m_Values, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::ConstantArrayTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::ConstantArrayTable, Set);
NUVEX_SCRIPT_METHOD(Game::ConstantArrayTable, Get);

NUVEX_SCRIPT_CLASS(Game::OrderedQuadRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "OrderedQuadRow");
NUVEX_SCRIPT_FIELD(Game::OrderedQuadRow, m_Value0);
NUVEX_SCRIPT_FIELD(Game::OrderedQuadRow, m_Value1);
NUVEX_SCRIPT_FIELD(Game::OrderedQuadRow, m_Value2);
NUVEX_SCRIPT_FIELD(Game::OrderedQuadRow, m_Value3);
NUVEX_SCRIPT_METHOD(Game::OrderedQuadRow, Compare);
NUVEX_SCRIPT_LIST(Game::OrderedQuadRow*);
NUVEX_GAME_CONSTANT_LIST_TABLE(Game::OrderedQuadTable, "OrderedQuadTable");
NUVEX_SCRIPT_FIELD(Game::OrderedQuadTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::OrderedQuadTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::OrderedQuadTable, GetRows);

NUVEX_SCRIPT_CLASS(Game::IdTripleRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "IdTripleRow");
NUVEX_SCRIPT_FIELD(Game::IdTripleRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::IdTripleRow, m_Second);
NUVEX_SCRIPT_FIELD(Game::IdTripleRow, m_Values);
NUVEX_GAME_CONSTANT_LIST_TABLE(Game::IdTripleTable, "IdTripleTable");
NUVEX_SCRIPT_FIELD(Game::IdTripleTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::IdTripleTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::IdTripleTable, GetRow);
NUVEX_SCRIPT_METHOD(Game::IdTripleTable, GetSecond);

NUVEX_SCRIPT_CLASS(Game::DualListRowA, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DualListRowA");
NUVEX_SCRIPT_FIELD(Game::DualListRowA, m_Key);
NUVEX_SCRIPT_FIELD(Game::DualListRowA, m_Values);
NUVEX_SCRIPT_FIELD(Game::DualListRowA, m_Text);
NUVEX_SCRIPT_LIST(Game::DualListRowA*);
NUVEX_SCRIPT_CLASS(Game::DualListRowB, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DualListRowB");
NUVEX_SCRIPT_FIELD(Game::DualListRowB, m_Key);
NUVEX_SCRIPT_FIELD(Game::DualListRowB, m_Values);
NUVEX_SCRIPT_LIST(Game::DualListRowB*);
NUVEX_GAME_CONSTANT_LIST_TABLE(Game::DualListTable, "DualListTable");
NUVEX_SCRIPT_FIELD(Game::DualListTable, m_RowsA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::DualListTable, m_RowsB, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::DualListTable, LoadFileA);
NUVEX_SCRIPT_METHOD(Game::DualListTable, LoadFileB);
NUVEX_SCRIPT_METHOD(Game::DualListTable, FindAllA);
NUVEX_SCRIPT_METHOD(Game::DualListTable, FindAllB);

#undef NUVEX_GAME_CONSTANT_LIST_TABLE
