#include "Game/Data/CategoryCatalog.h"
#include "Game/Data/ItemEntry.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
CatalogReward* CatalogReward::New(int32_t slot, int32_t rewardId, int32_t valueA, int32_t valueB, int32_t itemId, int64_t amount)
{
    CatalogReward* reward = ScriptNew<CatalogReward>();
    reward->m_Slot = slot;
    reward->m_RewardId = rewardId;
    reward->m_ValueA = valueA;
    reward->m_ValueB = valueB;
    reward->m_Item = ItemEntry::New(itemId, amount);
    return reward;
}

void CatalogEntry::Construct()
{
    m_Rewards = ScriptListNew<CatalogReward*>(0);
    m_Codes = ScriptListNew<int32_t>(0);
}

void CategoryCatalog::Construct()
{
    Singleton<CategoryCatalog>::Construct();
    m_Categories = ScriptListNew<CatalogCategory*>(0);
}

CatalogCategory* CategoryCatalog::Find(int32_t key)
{
    for (int32_t i = 0; i < m_Categories->m_Size; ++i)
        if (CatalogCategory* category = ScriptListGet(m_Categories, i); category->m_Key == key)
            return category;
    return nullptr;
}

void CategoryCatalog::ClearKey(int32_t key)
{
    if (CatalogCategory* category = Find(key))
        ScriptListClear(category->m_Entries);
}

void CategoryCatalog::Add(int32_t key, CatalogEntry* entry)
{
    if (entry == nullptr)
        return;
    CatalogCategory* category = Find(key);
    if (category == nullptr)
    {
        category = ScriptNew<CatalogCategory>();
        category->m_Key = key;
        category->m_Entries = ScriptListNew<CatalogEntry*>(0);
        ScriptListAdd(m_Categories, category);
    }
    ScriptListAdd(category->m_Entries, entry);
}

ScriptingListOf<CatalogEntry*>* CategoryCatalog::Get(int32_t key)
{
    CatalogCategory* category = Find(key);
    return category != nullptr ? category->m_Entries : nullptr;
}

int32_t CategoryCatalog::Count(int32_t key)
{
    ScriptingListOf<CatalogEntry*>* entries = Get(key);
    return entries != nullptr ? entries->m_Size : 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::CatalogReward, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CatalogReward");
NUVEX_SCRIPT_FIELD(Game::CatalogReward, m_Slot);
NUVEX_SCRIPT_FIELD(Game::CatalogReward, m_RewardId);
NUVEX_SCRIPT_FIELD(Game::CatalogReward, m_ValueA);
NUVEX_SCRIPT_FIELD(Game::CatalogReward, m_ValueB);
NUVEX_SCRIPT_FIELD(Game::CatalogReward, m_Item);
NUVEX_SCRIPT_LIST(Game::CatalogReward*);
NUVEX_SCRIPT_CLASS(Game::CatalogEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CatalogEntry");
NUVEX_SCRIPT_FIELD(Game::CatalogEntry, m_Id);
NUVEX_SCRIPT_FIELD(Game::CatalogEntry, m_Number);
NUVEX_SCRIPT_FIELD(Game::CatalogEntry, m_FirstByte);
NUVEX_SCRIPT_FIELD(Game::CatalogEntry, m_SecondByte);
NUVEX_SCRIPT_FIELD(Game::CatalogEntry, m_ThirdByte);
NUVEX_SCRIPT_FIELD(Game::CatalogEntry, m_FirstText);
NUVEX_SCRIPT_FIELD(Game::CatalogEntry, m_SecondText);
NUVEX_SCRIPT_FIELD(Game::CatalogEntry, m_Rewards);
NUVEX_SCRIPT_FIELD(Game::CatalogEntry, m_Amount);
NUVEX_SCRIPT_FIELD(Game::CatalogEntry, m_Codes);
NUVEX_SCRIPT_FIELD(Game::CatalogEntry, m_FourthByte);
NUVEX_SCRIPT_FIELD(Game::CatalogEntry, m_ThirdText);
NUVEX_SCRIPT_LIST(Game::CatalogEntry*);
NUVEX_SCRIPT_CLASS(Game::CatalogCategory, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CatalogCategory");
NUVEX_SCRIPT_FIELD(Game::CatalogCategory, m_Key);
NUVEX_SCRIPT_FIELD(Game::CatalogCategory, m_Entries);
NUVEX_SCRIPT_LIST(Game::CatalogCategory*);
NUVEX_GAME_SINGLETON(Game::CategoryCatalog);
NUVEX_SCRIPT_CLASS(Game::CategoryCatalog, Game::Singleton<Game::CategoryCatalog>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "CategoryCatalog");
NUVEX_SCRIPT_FIELD(Game::CategoryCatalog, m_Categories, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::CategoryCatalog, ClearKey);
NUVEX_SCRIPT_METHOD(Game::CategoryCatalog, Add);
NUVEX_SCRIPT_METHOD(Game::CategoryCatalog, Get);
NUVEX_SCRIPT_METHOD(Game::CategoryCatalog, Count);
