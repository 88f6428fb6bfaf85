#pragma once
// Inventory: the client's copy of the items the user holds, one slot per
// server uid (uids are unique: AddOrUpdate merges a line of a known uid
// into its slot). A slot keeps the item id, the count, the kind, the
// duration in seconds and the extra value as the server sent them.
//
// Seam: whether the item table has a row for an item id. A new slot is made
// only for an item the table knows; the item table installs the lookup,
// and until it does every item id above 0 counts as known. Main thread
// only.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class InventorySlot : public ScriptingObject
{
public:
    int32_t m_Uid;
    int32_t m_ItemId;
    int32_t m_Count;
    int32_t m_Kind;
    int32_t m_Duration;
    int32_t m_Extra;

    int32_t get_Uid() { return m_Uid; }
    int32_t get_ItemId() { return m_ItemId; }
    int32_t get_Count() { return m_Count; }
    // Adds in 32-bit arithmetic, wrapping (the server's counts are 32-bit).
    void AddCount(int32_t n);
};

class Inventory : public Singleton<Inventory>
{
public:
    using ItemRowLookup = bool (*)(int32_t itemId);
    static inline ItemRowLookup s_HasItemRow = nullptr;

    ScriptingListOf<InventorySlot*>* m_Slots;

    void Construct();

    // A known uid gets the count added (its other values kept); a new uid
    // becomes a new slot when the item table knows the item id, else the
    // line is ignored (null).
    InventorySlot* AddOrUpdate(int32_t uid, int32_t itemId, int32_t count, int32_t kind, int32_t duration, int32_t extra);
    InventorySlot* GetSlot(int32_t uid);
    int32_t get_Count() { return m_Slots->m_Size; }
    void Reset();
    static bool HasItemRow(int32_t itemId);
};
}  // namespace Game
