#include "Game/Data/KeyedRewardTables.h"
#include "Game/Data/ItemAmount.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
// Shifts and ORs in unsigned arithmetic: the data decides the bits, the
// packing never overflows.
int32_t KeyedRewardPack(uint32_t low, uint32_t shifted, int shift)
{
    return static_cast<int32_t>(low | (shifted << shift));
}

ScriptingStringPtr KeyedRewardDescribe(const char* format, DataTableMap* map)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(map->get_Count());
    return ScriptStringFormat(format, args);
}

ItemAmount* KeyedRewardColumns(TableRow* row, int32_t idColumn)
{
    const int32_t itemId = DataColumns::Int32(row, idColumn);
    const int32_t amount = DataColumns::Int32(row, idColumn + 1);
    return ItemAmount::New(itemId, amount);
}

template<class R>
R* KeyedRewardFind(DataTableMap* map, int32_t key)
{
    ScriptingObject* row = nullptr;
    return map->TryGetValue(key, row) ? static_cast<R*>(row) : nullptr;
}
}  // namespace

// RewardByPairTable

int32_t RewardByPairTable::PackKey(int32_t firstKey, int32_t secondKey)
{
    return KeyedRewardPack(static_cast<uint32_t>(secondKey), static_cast<uint32_t>(firstKey), 16);
}

void RewardByPairTable::Construct()
{
    Singleton<RewardByPairTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr RewardByPairTable::Describe()
{
    return KeyedRewardDescribe("RewardByPairTable ({0} rows)", m_Map);
}

bool RewardByPairTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void RewardByPairTable::Unload()
{
    m_Map->Clear();
}

bool RewardByPairTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        RewardPairRow* reward = ScriptNew<RewardPairRow>();
        reward->m_FirstKey = DataColumns::Int32(row, 0);
        reward->m_SecondKey = DataColumns::Int32(row, 1);
        reward->m_Reward = KeyedRewardColumns(row, 2);
        m_Map->Add(PackKey(reward->m_FirstKey, reward->m_SecondKey), reward);
    });
}

RewardPairRow* RewardByPairTable::GetRow(int32_t firstKey, int32_t secondKey)
{
    RewardByPairTable* table = get_Instance();
    if (RewardPairRow* row = KeyedRewardFind<RewardPairRow>(table->m_Map, PackKey(firstKey, secondKey)))
        return row;
    DataTables::LogMissing(table, firstKey, secondKey);
    return nullptr;
}

// BonusRewardByPairTable

int32_t BonusRewardByPairTable::PackKey(int32_t firstKey, int32_t secondKey)
{
    return RewardByPairTable::PackKey(firstKey, secondKey);
}

void BonusRewardByPairTable::Construct()
{
    Singleton<BonusRewardByPairTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr BonusRewardByPairTable::Describe()
{
    return KeyedRewardDescribe("BonusRewardByPairTable ({0} rows)", m_Map);
}

bool BonusRewardByPairTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void BonusRewardByPairTable::Unload()
{
    m_Map->Clear();
}

bool BonusRewardByPairTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        RewardPairRow* reward = ScriptNew<RewardPairRow>();
        reward->m_SecondKey = DataColumns::Int32(row, 0);
        reward->m_FirstKey = DataColumns::Int32(row, 1);
        reward->m_Reward = KeyedRewardColumns(row, 2);
        m_Map->Add(PackKey(reward->m_FirstKey, reward->m_SecondKey), reward);
    });
}

RewardPairRow* BonusRewardByPairTable::GetRow(int32_t firstKey, int32_t secondKey)
{
    BonusRewardByPairTable* table = get_Instance();
    if (RewardPairRow* row = KeyedRewardFind<RewardPairRow>(table->m_Map, PackKey(firstKey, secondKey)))
        return row;
    DataTables::LogMissing(table, firstKey, secondKey);
    return nullptr;
}

// RewardByTripleTable

int32_t RewardByTripleTable::PackKey(int32_t firstKey, int32_t kind, int32_t thirdKey)
{
    return static_cast<int32_t>(static_cast<uint32_t>(firstKey) | (static_cast<uint32_t>(kind) << 16) |
                                (static_cast<uint32_t>(thirdKey) << 8));
}

void RewardByTripleTable::Construct()
{
    Singleton<RewardByTripleTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr RewardByTripleTable::Describe()
{
    return KeyedRewardDescribe("RewardByTripleTable ({0} rows)", m_Map);
}

bool RewardByTripleTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void RewardByTripleTable::Unload()
{
    m_Map->Clear();
}

bool RewardByTripleTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        RewardByTripleRow* reward = ScriptNew<RewardByTripleRow>();
        reward->m_FirstKey = DataColumns::Int32(row, 0);
        reward->m_Kind = DataColumns::Int32(row, 1);
        reward->m_ThirdKey = DataColumns::Int32(row, 2);
        reward->m_Reward = KeyedRewardColumns(row, 3);
        m_Map->Add(PackKey(reward->m_FirstKey, reward->m_Kind, reward->m_ThirdKey), reward);
    });
}

RewardByTripleRow* RewardByTripleTable::GetRow(int32_t firstKey, int32_t kind, int32_t thirdKey)
{
    RewardByTripleTable* table = get_Instance();
    if (RewardByTripleRow* row = KeyedRewardFind<RewardByTripleRow>(table->m_Map, PackKey(firstKey, kind, thirdKey)))
        return row;
    DataTables::LogMissing(table, firstKey, kind, thirdKey);
    return nullptr;
}

// RewardSetTable

int32_t RewardSetTable::PackKey(int32_t firstKey, int32_t secondKey)
{
    return KeyedRewardPack(static_cast<uint32_t>(firstKey), static_cast<uint32_t>(secondKey), 16);
}

void RewardSetTable::Construct()
{
    Singleton<RewardSetTable>::Construct();
    m_Map = DataTables::NewMap();
}

ScriptingStringPtr RewardSetTable::Describe()
{
    return KeyedRewardDescribe("RewardSetTable ({0} rows)", m_Map);
}

bool RewardSetTable::Load()
{
    return LoadFile(DataTables::Label(), ScriptingStringNew(kAssetName));
}

void RewardSetTable::Unload()
{
    m_Map->Clear();
}

bool RewardSetTable::LoadFile(ScriptingStringPtr label, ScriptingStringPtr assetName)
{
    return DataTables::LoadRows(label, assetName, [this](TableRow* row) {
        RewardSetRow* set = ScriptNew<RewardSetRow>();
        set->m_FirstKey = DataColumns::Int32(row, 0);
        set->m_SecondKey = DataColumns::Int32(row, 1);
        set->m_Rewards = ScriptNewArray<ItemAmount*>(RewardSetRow::kRewardCount);
        for (int32_t i = 0; i < RewardSetRow::kRewardCount; ++i)
            set->m_Rewards->Begin()[i] = KeyedRewardColumns(row, 2 + 2 * i);
        m_Map->Add(PackKey(set->m_FirstKey, set->m_SecondKey), set);
    });
}

RewardSetRow* RewardSetTable::GetRow(int32_t firstKey, int32_t secondKey)
{
    RewardSetTable* table = get_Instance();
    if (RewardSetRow* row = KeyedRewardFind<RewardSetRow>(table->m_Map, PackKey(firstKey, secondKey)))
        return row;
    DataTables::LogMissing(table, firstKey, secondKey);
    return nullptr;
}
}  // namespace Game

// A table class: Singleton<T>, then T implementing IDataTable.
#define NUVEX_GAME_KEYED_REWARD_TABLE(T, name) \
    NUVEX_GAME_SINGLETON(T); \
    NUVEX_SCRIPT_CLASS(T, Game::Singleton<T>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, name, kScriptingClassSealed); \
    NUVEX_SCRIPT_IMPLEMENTS(T, Game::IDataTable); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Describe); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Load); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(T, Unload); \
    NUVEX_SCRIPT_METHOD(T, LoadFile); \
    NUVEX_SCRIPT_FIELD(T, m_Map, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_METHOD(T, PackKey); \
    NUVEX_SCRIPT_METHOD(T, GetRow)

NUVEX_SCRIPT_CLASS(Game::RewardPairRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RewardPairRow");
NUVEX_SCRIPT_FIELD(Game::RewardPairRow, m_FirstKey);
NUVEX_SCRIPT_FIELD(Game::RewardPairRow, m_SecondKey);
NUVEX_SCRIPT_FIELD(Game::RewardPairRow, m_Reward);
NUVEX_GAME_KEYED_REWARD_TABLE(Game::RewardByPairTable, "RewardByPairTable");
NUVEX_GAME_KEYED_REWARD_TABLE(Game::BonusRewardByPairTable, "BonusRewardByPairTable");

NUVEX_SCRIPT_CLASS(Game::RewardByTripleRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RewardByTripleRow");
NUVEX_SCRIPT_FIELD(Game::RewardByTripleRow, m_FirstKey);
NUVEX_SCRIPT_FIELD(Game::RewardByTripleRow, m_Kind);
NUVEX_SCRIPT_FIELD(Game::RewardByTripleRow, m_ThirdKey);
NUVEX_SCRIPT_FIELD(Game::RewardByTripleRow, m_Reward);
NUVEX_GAME_KEYED_REWARD_TABLE(Game::RewardByTripleTable, "RewardByTripleTable");

NUVEX_SCRIPT_CLASS(Game::RewardSetRow, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RewardSetRow");
NUVEX_SCRIPT_FIELD(Game::RewardSetRow, m_FirstKey);
NUVEX_SCRIPT_FIELD(Game::RewardSetRow, m_SecondKey);
NUVEX_SCRIPT_FIELD(Game::RewardSetRow, m_Rewards);
NUVEX_GAME_KEYED_REWARD_TABLE(Game::RewardSetTable, "RewardSetTable");

#undef NUVEX_GAME_KEYED_REWARD_TABLE
