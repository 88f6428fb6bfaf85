#pragma once
// CategoryCatalog: the entries of the category screen, one list per
// category key, as the server last sent them. A reply for a key empties the
// key's list (ClearKey) and adds its entries in order (Add), so two replies
// for one key never pile up. Main thread only.
//
// CatalogEntry: one entry of a category: its id and number, four byte
// values, three texts, up to three rewards, an amount and the codes the
// server attached. CatalogReward: one reward line of an entry, its slot
// (0 where the reply leaves it out), the reward id (always above 0), two
// values and the item amount it grants.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class ItemEntry;

class CatalogReward : public ScriptingObject
{
public:
    int32_t m_Slot;
    int32_t m_RewardId;
    int32_t m_ValueA;
    int32_t m_ValueB;
    ItemEntry* m_Item;

    static CatalogReward* New(int32_t slot, int32_t rewardId, int32_t valueA, int32_t valueB, int32_t itemId, int64_t amount);
};

class CatalogEntry : public ScriptingObject
{
public:
    int32_t m_Id;
    int32_t m_Number;
    int32_t m_FirstByte;
    int32_t m_SecondByte;
    int32_t m_ThirdByte;
    ScriptingStringPtr m_FirstText;
    ScriptingStringPtr m_SecondText;
    ScriptingListOf<CatalogReward*>* m_Rewards;
    int32_t m_Amount;
    ScriptingListOf<int32_t>* m_Codes;
    int32_t m_FourthByte;
    ScriptingStringPtr m_ThirdText;

    // Empty reward and code lists, everything else 0 or null.
    void Construct();
};

// The entries of one key, in the order they were added.
class CatalogCategory : public ScriptingObject
{
public:
    int32_t m_Key;
    ScriptingListOf<CatalogEntry*>* m_Entries;
};

class CategoryCatalog : public Singleton<CategoryCatalog>
{
public:
    ScriptingListOf<CatalogCategory*>* m_Categories;

    void Construct();

    // Empties the key's list when the key is present (the key stays).
    void ClearKey(int32_t key);
    // Appends the entry to the key's list, the list made on first use; a
    // null entry is ignored.
    void Add(int32_t key, CatalogEntry* entry);
    // The key's entries; null while the key was never added to.
    ScriptingListOf<CatalogEntry*>* Get(int32_t key);
    // The number of entries of the key (0 for an unknown key).
    int32_t Count(int32_t key);

private:
    CatalogCategory* Find(int32_t key);
};
}  // namespace Game
