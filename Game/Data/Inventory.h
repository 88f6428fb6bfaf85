#pragma once
// Inventory: the client's copy of the items the user holds, one slot per
// server uid (uids are unique: AddOrUpdate merges a line of a known uid
// into its slot). Each slot wraps one ItemEntry (item id, count, kind,
// duration, extra, row, timer).
//
// Slots that are no longer usable (no entry, a uid below 1, no table row,
// a count of 0 or less, or a timed entry whose timer ran out) are dropped
// lazily, by every lookup and query; Count and Remove drop nothing.
//
// Counts are 32-bit as the server sends them: every change reads the low 32
// bits of the entry's 64-bit amount, adds or subtracts wrapping, and stores
// the result widened with its sign.
//
// Seam: whether the item table has a row for an item id. A new slot is made
// only for an item the table knows; start-up installs the item table's
// lookup, and without one every item id above 0 counts as known. Main
// thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class ItemEntry;
class ItemRow;

class InventorySlot : public ScriptingObject
{
public:
    int32_t m_Uid;
    ItemEntry* m_Item;

    void Construct() { Construct(0, nullptr); }
    void Construct(int32_t uid, int32_t itemId, int32_t count, int32_t kind, int32_t duration, int32_t extra);
    void Construct(int32_t uid, ItemEntry* item);
    // Null when the item table knows no row of the item id.
    static InventorySlot* Create(int32_t uid, int32_t itemId, int32_t count, int32_t kind, int32_t duration, int32_t extra);

    int32_t get_Uid() { return m_Uid; }
    void set_Uid(int32_t uid) { m_Uid = uid; }
    ItemEntry* get_Item() { return m_Item; }
    void set_Item(ItemEntry* item) { m_Item = item; }
    // 0 or null without an entry.
    int32_t get_ItemId();
    int32_t get_Count();
    int32_t get_Duration();
    ItemRow* get_Row();
    void set_Count(int32_t count);
    // 32-bit arithmetic without bounds: a count may become 0 or negative.
    void AddCount(int32_t n);
    void SubtractCount(int32_t n);
    // An entry, a uid of 1 or more and an available entry.
    bool IsValid();
};

class Inventory : public Singleton<Inventory>
{
public:
    using ItemRowLookup = bool (*)(int32_t itemId);
    static inline ItemRowLookup s_HasItemRow = nullptr;

    ScriptingListOf<InventorySlot*>* m_Slots;
    // The last query's keys: tab group (-1 any), category (0 any), the
    // caller's tag, type (-1 any).
    int32_t m_KeyA;
    int32_t m_KeyB;
    int32_t m_Tag;
    int32_t m_KeyC;

    void Construct();
    // A new empty slot list, the query keys at rest.
    void Init();
    // Empties the slots; the query keys at rest.
    void Reset();
    void ResetQuery();

    int32_t get_Count() { return m_Slots != nullptr ? m_Slots->m_Size : 0; }
    int32_t Count() { return get_Count(); }
    bool HasAny() { return get_Count() > 0; }

    // A known uid gets the count added (its kind, duration and extra kept);
    // a new uid becomes a new slot when the item table knows the item id,
    // else the line is ignored (null).
    InventorySlot* AddOrUpdate(int32_t uid, int32_t itemId, int32_t count, int32_t kind, int32_t duration, int32_t extra);
    // Adds n to the first slot of the item id; drops nothing first.
    void AddCountByItemId(int32_t itemId, int32_t n);
    InventorySlot* GetSlot(int32_t uid);
    InventorySlot* FindByItemId(int32_t itemId);
    InventorySlot* FindByCategory(int32_t category);
    // The slot with n taken off: returned while its count stays above 0,
    // otherwise removed and returned; null when absent.
    InventorySlot* Consume(int32_t uid, int32_t n);
    // Removes the first slot of the uid and returns it; drops nothing first.
    InventorySlot* Remove(int32_t uid);
    // Drops every unusable slot, from the last index down.
    void Purge();

    // The usable slots matching tab group A (-1 any), then type C (-1 any),
    // then category B (0 any), larger uids first; null when none match.
    // With no key given the inventory's own list is sorted and returned.
    ScriptingListOf<InventorySlot*>* Query(int32_t keyA, int32_t keyB, int32_t keyC, int32_t tag);
    ScriptingListOf<InventorySlot*>* QueryByGroup(int32_t keyA, int32_t tag) { return Query(keyA, 0, -1, tag); }
    ScriptingListOf<InventorySlot*>* QueryByCategory(int32_t keyB, int32_t tag) { return Query(-1, keyB, -1, tag); }
    ScriptingListOf<InventorySlot*>* QueryByType(int32_t keyC, int32_t tag) { return Query(-1, 0, keyC, tag); }
    ScriptingListOf<InventorySlot*>* QueryByGroupAndCategory(int32_t keyA, int32_t keyB, int32_t tag) { return Query(keyA, keyB, -1, tag); }
    ScriptingListOf<InventorySlot*>* QueryByGroupAndType(int32_t keyA, int32_t keyC, int32_t tag) { return Query(keyA, 0, keyC, tag); }
    ScriptingListOf<InventorySlot*>* QueryByCategoryAndType(int32_t keyB, int32_t keyC, int32_t tag) { return Query(-1, keyB, keyC, tag); }

    // -1 when either slot is missing, else CompareByUid.
    static int32_t CompareSlots(InventorySlot* x, InventorySlot* y);
    // Larger uids first: 1 when x's uid is smaller, -1 when greater.
    static int32_t CompareByUid(InventorySlot* x, InventorySlot* y);
    static bool HasItemRow(int32_t itemId);
};
}  // namespace Game
