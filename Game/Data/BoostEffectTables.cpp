#include "Game/Data/BoostEffectTables.h"
#include "Game/Data/DataColumns.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
// ---------------------------------------------------------------------------
// ItemBoostTable

void ItemBoostRow::Construct()
{
    ScriptingObject::Construct();
    m_Pairs = ScriptListNew<ItemBoostPair*>(0);
}

void ItemBoostTable::Construct()
{
    Singleton<ItemBoostTable>::Construct();
    m_Rows = ScriptListNew<ItemBoostRow*>(0);
}

ScriptingStringPtr ItemBoostTable::Describe()
{
    return DataTables::TypeName(this);
}

bool ItemBoostTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void ItemBoostTable::Unload()
{
    ScriptListClear(m_Rows);
}

bool ItemBoostTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        const int32_t itemId = DataColumns::Int32(columns, 0);
        ItemBoostPair* pair = ScriptNew<ItemBoostPair>();
        pair->m_ConditionId = DataColumns::Int32(columns, 1);
        pair->m_EffectId = DataColumns::Int32(columns, 2);
        ItemBoostRow* row = DataTables::FindFirst(m_Rows, itemId, [](ItemBoostRow* r) { return r->m_ItemId; });
        if (row == nullptr)
        {
            row = ScriptNew<ItemBoostRow>();
            row->m_ItemId = itemId;
            ScriptListAdd(m_Rows, row);
        }
        ScriptListAdd(row->m_Pairs, pair);
    });
}

ItemBoostRow* ItemBoostTable::Get(int32_t itemId)
{
    ItemBoostTable* table = get_Instance();
    ItemBoostRow* row = DataTables::FindFirst(table->m_Rows, itemId, [](ItemBoostRow* r) { return r->m_ItemId; });
    if (row == nullptr)
        DataTables::LogMissing(table, itemId);
    return row;
}

// ---------------------------------------------------------------------------
// TimedEffectTable

void TimedEffectTable::Construct()
{
    Singleton<TimedEffectTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr TimedEffectTable::Describe()
{
    return DataTables::TypeName(this);
}

bool TimedEffectTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void TimedEffectTable::Unload()
{
    m_Map->Clear();
}

bool TimedEffectTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRowsOrFail(label, assetName, [this](TableRow* columns) {
        TimedEffectRow* row = ScriptNew<TimedEffectRow>();
        row->m_Id = DataColumns::Int32(columns, 0);
        row->m_Value = DataColumns::Single(columns, 1);
        row->m_ColumnA = DataColumns::Int32(columns, 2);
        row->m_ColumnB = DataColumns::Int32(columns, 3);
        m_Map->Add(row->m_Id, row);
    });
}

TimedEffectRow* TimedEffectTable::Get(int32_t id)
{
    TimedEffectTable* table = get_Instance();
    return static_cast<TimedEffectRow*>(DataTables::FindKeyedLogged(table->m_Map, id, table));
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ItemBoostPair, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ItemBoostPair");
NUVEX_SCRIPT_FIELD(Game::ItemBoostPair, m_ConditionId);
NUVEX_SCRIPT_FIELD(Game::ItemBoostPair, m_EffectId);
NUVEX_SCRIPT_LIST(Game::ItemBoostPair*);
NUVEX_SCRIPT_CLASS(Game::ItemBoostRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ItemBoostRow");
NUVEX_SCRIPT_FIELD(Game::ItemBoostRow, m_ItemId);
NUVEX_SCRIPT_FIELD(Game::ItemBoostRow, m_Pairs);
NUVEX_SCRIPT_LIST(Game::ItemBoostRow*);
NUVEX_GAME_SINGLETON(Game::ItemBoostTable);
NUVEX_SCRIPT_CLASS(Game::ItemBoostTable, Game::Singleton<Game::ItemBoostTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ItemBoostTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::ItemBoostTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::ItemBoostTable, m_Rows, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ItemBoostTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ItemBoostTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::ItemBoostTable, Unload);
NUVEX_SCRIPT_METHOD(Game::ItemBoostTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::ItemBoostTable, Get);

NUVEX_SCRIPT_CLASS(Game::TimedEffectRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TimedEffectRow");
NUVEX_SCRIPT_FIELD(Game::TimedEffectRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::TimedEffectRow, m_Value);
NUVEX_SCRIPT_FIELD(Game::TimedEffectRow, m_ColumnA);
NUVEX_SCRIPT_FIELD(Game::TimedEffectRow, m_ColumnB);
NUVEX_SCRIPT_METHOD(Game::TimedEffectRow, GetValue);
NUVEX_GAME_SINGLETON(Game::TimedEffectTable);
NUVEX_SCRIPT_CLASS(Game::TimedEffectTable, Game::Singleton<Game::TimedEffectTable>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TimedEffectTable");
NUVEX_SCRIPT_IMPLEMENTS(Game::TimedEffectTable, Game::IDataTable);
NUVEX_SCRIPT_FIELD(Game::TimedEffectTable, m_Map, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TimedEffectTable, Describe);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TimedEffectTable, Load);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TimedEffectTable, Unload);
NUVEX_SCRIPT_METHOD(Game::TimedEffectTable, LoadFile);
NUVEX_SCRIPT_METHOD(Game::TimedEffectTable, Get);
