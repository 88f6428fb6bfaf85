#pragma once
// OwnedItemList<TItem>: the items a user owns of one kind (TItem derives
// from OwnedItem), in arrival order, with the one in use. Each profile
// collection is a class derived from one instance, overriding the virtual
// operations (most call the base within their own).
//
// Every by-id operation walks the items from the first and acts on the
// first item with the id. `selected` is a reference of its own: only
// SelectById (and Renew through it), Clear and RemoveExpired set it, so it
// may keep an item that RemoveById has taken out. Main thread only.
// Register an instance once with NUVEX_GAME_OWNED_ITEM_LIST(TItem).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Data/OwnedItem.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
// The key of the generic definition "OwnedItemList`1".
class OwnedItemListDefinition : public ScriptingObject
{
};

template<class TItem>
class OwnedItemList : public ScriptingObject
{
public:
    ScriptingListOf<TItem*>* items;
    TItem* selected;

    // No items, nothing selected.
    void Construct()
    {
        ScriptingObject::Construct();
        items = ScriptListNew<TItem*>(0);
        selected = nullptr;
    }

    ScriptingListOf<TItem*>* get_Items() { return items; }
    int32_t get_Count() { return items->m_Size; }
    TItem* get_Selected() { return selected; }

    // Clears through the virtual Clear, so a collection's own clearing runs.
    virtual void Init() { Clear(); }
    // No items, nothing selected; the items' marks stay.
    virtual void Clear()
    {
        ScriptListClear(items);
        selected = nullptr;
    }
    // Appends the item; null and an active time-limited item whose limit
    // is below 1 second (used up on arrival) are ignored. Repeated ids are
    // not looked for.
    virtual void Add(TItem* item)
    {
        if (item == nullptr)
            return;
        if (item->m_IsTimeLimited && item->m_IsActive && item->m_LimitSeconds < 1)
            return;
        ScriptListAdd(items, item);
    }
    // Unmarks and removes the first item with the id; `selected` stays.
    virtual bool RemoveById(int32_t id)
    {
        const int32_t index = IndexOf(id);
        if (index < 0)
            return false;
        ScriptListGet(items, index)->SetSelected(false);
        ScriptListRemoveAt(items, index);
        return true;
    }
    virtual TItem* GetCurrent() { return selected; }
    // The item with the id becomes active with the value and limit given
    // (time-limited as it was; its timer restarts only when time-limited)
    // and is selected. `flag` is for the collections; an unknown id does
    // nothing.
    virtual void Renew(int32_t id, bool flag, int32_t value, int32_t seconds)
    {
        (void)flag;
        TItem* item = GetById(id);
        if (item == nullptr)
            return;
        item->Setup(true, item->m_IsTimeLimited, value, seconds);
        SelectById(id);
    }
    // The ids the collection offers as filter choices; none here.
    virtual ScriptingListOf<int32_t>* GetFilterIds() { return nullptr; }

    // Moves the mark to the first item with the id; false, changing
    // nothing, when there is none.
    bool SelectById(int32_t id)
    {
        TItem* item = GetById(id);
        if (item == nullptr)
            return false;
        if (selected != nullptr)
            selected->SetSelected(false);
        selected = item;
        item->SetSelected(true);
        return true;
    }
    int32_t GetSelectedId() { return selected != nullptr ? selected->m_Id : 0; }
    bool ContainsId(int32_t id) { return IndexOf(id) >= 0; }
    TItem* GetById(int32_t id)
    {
        const int32_t index = IndexOf(id);
        return index >= 0 ? ScriptListGet(items, index) : nullptr;
    }
    // Removes every expired item (collected first, then removed); a
    // selection with the id of a removed item is dropped (its mark stays).
    void RemoveExpired()
    {
        ScriptingListOf<TItem*>* expired = ScriptListNew<TItem*>(0);
        for (int32_t i = 0; i < items->m_Size; ++i)
            if (TItem* item = ScriptListGet(items, i); item->m_IsTimeLimited && item->m_IsActive && item->m_Timer->IsExpired())
                ScriptListAdd(expired, item);
        for (int32_t i = 0; i < expired->m_Size; ++i)
        {
            TItem* item = ScriptListGet(expired, i);
            if (selected != nullptr && selected->m_Id == item->m_Id)
                selected = nullptr;
            ScriptListRemove(items, item);
        }
    }

private:
    int32_t IndexOf(int32_t id)
    {
        for (int32_t i = 0; i < items->m_Size; ++i)
            if (ScriptListGet(items, i)->m_Id == id)
                return i;
        return -1;
    }
};
}  // namespace Game

#define NUVEX_GAME_OWNED_ITEM_LIST(TItem) \
    NUVEX_SCRIPT_CLASS(Game::OwnedItemList<TItem>, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "OwnedItemList`1", \
        kScriptingClassGenericInstance); \
    NUVEX_SCRIPT_GENERIC_INSTANCE(Game::OwnedItemList<TItem>, Game::OwnedItemListDefinition, TItem*); \
    NUVEX_SCRIPT_FIELD(Game::OwnedItemList<TItem>, items, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_FIELD(Game::OwnedItemList<TItem>, selected, kScriptingFieldPrivate); \
    NUVEX_SCRIPT_METHOD(Game::OwnedItemList<TItem>, get_Items); \
    NUVEX_SCRIPT_METHOD(Game::OwnedItemList<TItem>, get_Count); \
    NUVEX_SCRIPT_METHOD(Game::OwnedItemList<TItem>, get_Selected); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::OwnedItemList<TItem>, Init); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::OwnedItemList<TItem>, Clear); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::OwnedItemList<TItem>, Add); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::OwnedItemList<TItem>, RemoveById); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::OwnedItemList<TItem>, GetCurrent); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::OwnedItemList<TItem>, Renew); \
    NUVEX_SCRIPT_VIRTUAL_METHOD(Game::OwnedItemList<TItem>, GetFilterIds); \
    NUVEX_SCRIPT_METHOD(Game::OwnedItemList<TItem>, SelectById); \
    NUVEX_SCRIPT_METHOD(Game::OwnedItemList<TItem>, GetSelectedId); \
    NUVEX_SCRIPT_METHOD(Game::OwnedItemList<TItem>, ContainsId); \
    NUVEX_SCRIPT_METHOD(Game::OwnedItemList<TItem>, GetById); \
    NUVEX_SCRIPT_METHOD(Game::OwnedItemList<TItem>, RemoveExpired)
