#include "Game/Data/ItemEntryList.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void ItemEntryList::Construct(int32_t capacity)
{
    m_Items = ScriptListNew<ItemEntry*>(capacity);
}

void ItemEntryList::Construct(ScriptingListOf<ItemEntry*>* entries)
{
    Construct(0);
    for (int32_t i = 0; entries != nullptr && i < entries->m_Size; ++i)
        Add(ScriptListGet(entries, i));
}

ItemEntryList* ItemEntryList::New()
{
    ItemEntryList* list = ScriptNew<ItemEntryList>();
    list->Construct(0);
    return list;
}

ItemEntry* ItemEntryList::Get(int32_t index)
{
    return index >= 0 && index < Count() ? ScriptListGet(m_Items, index) : nullptr;
}

void ItemEntryList::Add(ItemEntry* entry)
{
    if (entry == nullptr)
        return;
    if (m_Items == nullptr)
        m_Items = ScriptListNew<ItemEntry*>(0);
    ScriptListAdd(m_Items, entry);
}

bool ItemEntryList::RemoveById(int32_t itemId)
{
    for (int32_t i = 0; i < Count(); ++i)
        if (ScriptListGet(m_Items, i)->m_ItemId == itemId)
        {
            ScriptListRemoveAt(m_Items, i);
            return true;
        }
    return false;
}

bool ItemEntryList::Remove(ItemEntry* entry)
{
    for (int32_t i = 0; entry != nullptr && i < Count(); ++i)
        if (ScriptListGet(m_Items, i)->Equals(entry))
        {
            ScriptListRemoveAt(m_Items, i);
            return true;
        }
    return false;
}

void ItemEntryList::Clear()
{
    if (m_Items != nullptr)
        ScriptListClear(m_Items);
}

ItemEntryList* ItemEntryList::Clone()
{
    ItemEntryList* copy = ScriptNew<ItemEntryList>();
    copy->Construct(Count());
    for (int32_t i = 0; i < Count(); ++i)
        copy->Add(ScriptListGet(m_Items, i)->Clone());
    return copy;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ItemEntryList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ItemEntryList");
NUVEX_SCRIPT_FIELD(Game::ItemEntryList, m_Items);
NUVEX_SCRIPT_METHOD(Game::ItemEntryList, get_Items);
NUVEX_SCRIPT_METHOD(Game::ItemEntryList, set_Items);
NUVEX_SCRIPT_METHOD(Game::ItemEntryList, Count);
NUVEX_SCRIPT_METHOD(Game::ItemEntryList, HasAny);
NUVEX_SCRIPT_METHOD(Game::ItemEntryList, Get);
NUVEX_SCRIPT_METHOD(Game::ItemEntryList, GetAt);
NUVEX_SCRIPT_METHOD(Game::ItemEntryList, Add);
NUVEX_SCRIPT_METHOD(Game::ItemEntryList, RemoveById);
NUVEX_SCRIPT_METHOD(Game::ItemEntryList, Remove);
NUVEX_SCRIPT_METHOD(Game::ItemEntryList, Clear);
NUVEX_SCRIPT_METHOD(Game::ItemEntryList, Clone);
