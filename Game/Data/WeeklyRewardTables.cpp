#include "Game/Data/WeeklyRewardTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
ScriptingStringPtr WeeklyRewardDescribe(const char* format, DataTableMap* map)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(map->get_Count());
    return ScriptStringFormat(format, args);
}
}  // namespace

// WeeklyRewardTable

void WeeklyRewardTable::Construct()
{
    Singleton<WeeklyRewardTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr WeeklyRewardTable::Describe()
{
    return WeeklyRewardDescribe("WeeklyRewardTable ({0} weeks)", m_Map);
}

bool WeeklyRewardTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void WeeklyRewardTable::Unload()
{
    m_Map->Clear();
}

bool WeeklyRewardTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        WeeklyRewardRow* week = ScriptNew<WeeklyRewardRow>();
        week->m_StartDate = DataColumns::Int32(row, 0);
        week->m_EndDate = DataColumns::Int32(row, 1);
        week->m_Value1 = DataColumns::Int32(row, 2);
        week->m_Value2 = DataColumns::Int32(row, 3);
        week->m_Value3 = DataColumns::Int32(row, 4);
        week->m_RewardKindIds = ScriptNewArray<int32_t>(WeeklyRewardRow::kRewardKindCount);
        for (int32_t i = 0; i < WeeklyRewardRow::kRewardKindCount; ++i)
            week->m_RewardKindIds->Begin()[i] = DataColumns::Int32(row, 5 + i);
        m_Map->Add(week->m_StartDate, week);
    });
}

WeeklyRewardRow* WeeklyRewardTable::Get(int32_t startDate)
{
    WeeklyRewardTable* table = get_Instance();
    return static_cast<WeeklyRewardRow*>(DataTables::FindKeyedLogged(table->m_Map, startDate, table));
}

// RewardKindTable

void RewardKindTable::Construct()
{
    Singleton<RewardKindTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr RewardKindTable::Describe()
{
    return WeeklyRewardDescribe("RewardKindTable ({0} kinds)", m_Map);
}

bool RewardKindTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void RewardKindTable::Unload()
{
    m_Map->Clear();
}

bool RewardKindTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        RewardKindRow* kind = ScriptNew<RewardKindRow>();
        kind->m_Id = DataColumns::Int32(row, 0);
        kind->m_NameTextId = DataColumns::Int32(row, 1);
        kind->m_AmountTextId = DataColumns::Int32(row, 2);
        m_Map->Add(kind->m_Id, kind);
    });
}

RewardKindRow* RewardKindTable::Get(int32_t id)
{
    RewardKindTable* table = get_Instance();
    return static_cast<RewardKindRow*>(DataTables::FindKeyedLogged(table->m_Map, id, table));
}

int32_t RewardKindTable::Count()
{
    return get_Instance()->m_Map->get_Count();
}

// WeeklyRewardEntry

WeeklyRewardEntry* WeeklyRewardEntry::New(int32_t kindId, int32_t count, int64_t amount)
{
    WeeklyRewardEntry* entry = ScriptNew<WeeklyRewardEntry>();
    entry->Construct(kindId, count, amount);
    return entry;
}

void WeeklyRewardEntry::Construct(int32_t kindId, int32_t count, int64_t amount)
{
    RewardKindRow* kind = RewardKindTable::Get(kindId);
    m_KindId = kindId;
    m_NameTextId = kind != nullptr ? kind->m_NameTextId : 0;
    if (count != 0)
        m_AmountTextId = kind != nullptr ? kind->m_AmountTextId : 0;
    else
        m_AmountTextId = kOfferedAmountTextId;
    m_Count = count;
    m_Amount = amount;
    m_Value1 = 0;
    m_Value2 = 0;
    m_Value3 = 0;
}
}  // namespace Game

// A table class: Singleton<T>, then T implementing IDataTable.
#define NUVEX_GAME_WEEKLY_REWARD_TABLE(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(T, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed); \
    NUVEX_SCRIPT_IMPLEMENTS(T, Game::IDataTable); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Unload); \
    NUVEX_SCRIPT_METHOD(T, LoadFile); \
    NUVEX_SCRIPT_FIELD(T, m_Map, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_METHOD(T, Get)

NUVEX_SCRIPT_CLASS(Game::WeeklyRewardRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "WeeklyRewardRow");
NUVEX_SCRIPT_FIELD(Game::WeeklyRewardRow, m_StartDate);
NUVEX_SCRIPT_FIELD(Game::WeeklyRewardRow, m_EndDate);
NUVEX_SCRIPT_FIELD(Game::WeeklyRewardRow, m_Value1);
NUVEX_SCRIPT_FIELD(Game::WeeklyRewardRow, m_Value2);
NUVEX_SCRIPT_FIELD(Game::WeeklyRewardRow, m_Value3);
NUVEX_SCRIPT_FIELD(Game::WeeklyRewardRow, m_RewardKindIds);
NUVEX_GAME_WEEKLY_REWARD_TABLE(Game::WeeklyRewardTable, "WeeklyRewardTable");
NUVEX_SCRIPT_METHOD(Game::WeeklyRewardTable, get_Rows);

NUVEX_SCRIPT_CLASS(Game::RewardKindRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RewardKindRow");
NUVEX_SCRIPT_FIELD(Game::RewardKindRow, m_Id);
NUVEX_SCRIPT_FIELD(Game::RewardKindRow, m_NameTextId);
NUVEX_SCRIPT_FIELD(Game::RewardKindRow, m_AmountTextId);
NUVEX_GAME_WEEKLY_REWARD_TABLE(Game::RewardKindTable, "RewardKindTable");
NUVEX_SCRIPT_METHOD(Game::RewardKindTable, Count);

NUVEX_SCRIPT_CLASS(Game::WeeklyRewardEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "WeeklyRewardEntry");
NUVEX_SCRIPT_FIELD(Game::WeeklyRewardEntry, m_KindId);
NUVEX_SCRIPT_FIELD(Game::WeeklyRewardEntry, m_Count);
NUVEX_SCRIPT_FIELD(Game::WeeklyRewardEntry, m_NameTextId);
NUVEX_SCRIPT_FIELD(Game::WeeklyRewardEntry, m_AmountTextId);
NUVEX_SCRIPT_FIELD(Game::WeeklyRewardEntry, m_Value1);
NUVEX_SCRIPT_FIELD(Game::WeeklyRewardEntry, m_Value2);
NUVEX_SCRIPT_FIELD(Game::WeeklyRewardEntry, m_Value3);
NUVEX_SCRIPT_FIELD(Game::WeeklyRewardEntry, m_Amount);

#undef NUVEX_GAME_WEEKLY_REWARD_TABLE
