#pragma once
// ItemEntryList: the entries of a reward or cost list. It never holds a
// null: adding one is ignored.
#include <cstdint>
#include "Game/Data/ItemEntry.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class ItemEntryList : public ScriptingObject
{
public:
    ScriptingListOf<ItemEntry*>* m_Items;

    void Construct() { Construct(0); }
    void Construct(int32_t capacity);
    // The same entries (not copies), nulls skipped; none given: empty.
    void Construct(ScriptingListOf<ItemEntry*>* entries);
    static ItemEntryList* New();

    ScriptingListOf<ItemEntry*>* get_Items() { return m_Items; }
    void set_Items(ScriptingListOf<ItemEntry*>* items) { m_Items = items; }
    int32_t Count() { return m_Items != nullptr ? m_Items->m_Size : 0; }
    bool HasAny() { return Count() > 0; }
    // The entry at the index; null outside 0..Count-1.
    ItemEntry* Get(int32_t index);
    ItemEntry* GetAt(int32_t index) { return Get(index); }
    void Add(ItemEntry* entry);
    // The first entry of the id; false when none.
    bool RemoveById(int32_t itemId);
    // The first entry of the same id and amount; false when none.
    bool Remove(ItemEntry* entry);
    void Clear();
    // Clones of every entry, in order.
    ItemEntryList* Clone();
};
}  // namespace Game
