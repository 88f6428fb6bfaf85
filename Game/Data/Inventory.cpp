#include "Game/Data/Inventory.h"
#include <algorithm>
#include "Game/Data/ItemEntry.h"
#include "Game/Data/ItemTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
int32_t InventoryLow32(int64_t amount)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(amount)));
}

int32_t InventoryWrapAdd(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t InventoryWrapSubtract(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

template<class Keep>
ScriptingListOf<InventorySlot*>* InventoryFilter(ScriptingListOf<InventorySlot*>* slots, Keep keep)
{
    ScriptingListOf<InventorySlot*>* kept = ScriptListNew<InventorySlot*>(0);
    for (int32_t i = 0; i < slots->m_Size; ++i)
    {
        InventorySlot* slot = ScriptListGet(slots, i);
        ItemRow* row = slot->get_Row();
        if (row != nullptr && keep(row))
            ScriptListAdd(kept, slot);
    }
    return kept->m_Size > 0 ? kept : nullptr;
}
}  // namespace

void InventorySlot::Construct(int32_t uid, int32_t itemId, int32_t count, int32_t kind, int32_t duration, int32_t extra)
{
    Construct(uid, ItemEntry::New(itemId, kind, duration, static_cast<int64_t>(count), extra));
}

void InventorySlot::Construct(int32_t uid, ItemEntry* item)
{
    m_Uid = uid;
    m_Item = item;
}

InventorySlot* InventorySlot::Create(int32_t uid, int32_t itemId, int32_t count, int32_t kind, int32_t duration, int32_t extra)
{
    if (!Inventory::HasItemRow(itemId))
        return nullptr;
    InventorySlot* slot = ScriptNew<InventorySlot>();
    slot->Construct(uid, itemId, count, kind, duration, extra);
    return slot;
}

int32_t InventorySlot::get_ItemId()
{
    return m_Item != nullptr ? m_Item->m_ItemId : 0;
}

int32_t InventorySlot::get_Count()
{
    return m_Item != nullptr ? InventoryLow32(m_Item->m_Amount) : 0;
}

int32_t InventorySlot::get_Duration()
{
    return m_Item != nullptr ? m_Item->m_Duration : 0;
}

ItemRow* InventorySlot::get_Row()
{
    return m_Item != nullptr ? m_Item->get_Row() : nullptr;
}

void InventorySlot::set_Count(int32_t count)
{
    if (m_Item != nullptr)
        m_Item->m_Amount = count;
}

void InventorySlot::AddCount(int32_t n)
{
    if (m_Item != nullptr)
        m_Item->m_Amount = InventoryWrapAdd(InventoryLow32(m_Item->m_Amount), n);
}

void InventorySlot::SubtractCount(int32_t n)
{
    if (m_Item != nullptr)
        m_Item->m_Amount = InventoryWrapSubtract(InventoryLow32(m_Item->m_Amount), n);
}

bool InventorySlot::IsValid()
{
    return m_Item != nullptr && m_Uid >= 1 && m_Item->IsAvailable();
}

void Inventory::Construct()
{
    Singleton<Inventory>::Construct();
    Init();
}

void Inventory::Init()
{
    m_Slots = ScriptListNew<InventorySlot*>(0);
    ResetQuery();
}

void Inventory::Reset()
{
    if (m_Slots != nullptr)
        ScriptListClear(m_Slots);
    ResetQuery();
}

void Inventory::ResetQuery()
{
    m_KeyA = -1;
    m_KeyB = 0;
    m_Tag = 0;
    m_KeyC = -1;
}

bool Inventory::HasItemRow(int32_t itemId)
{
    return s_HasItemRow != nullptr ? s_HasItemRow(itemId) : itemId > 0;
}

void Inventory::Purge()
{
    for (int32_t i = get_Count() - 1; i >= 0; --i)
    {
        if (i >= get_Count())
            continue;
        InventorySlot* slot = ScriptListGet(m_Slots, i);
        if (slot == nullptr || !slot->IsValid())
        {
            if (slot != nullptr)
                Remove(slot->m_Uid);
            else
                ScriptListRemoveAt(m_Slots, i);
        }
    }
}

InventorySlot* Inventory::GetSlot(int32_t uid)
{
    Purge();
    for (int32_t i = 0; i < get_Count(); ++i)
        if (ScriptListGet(m_Slots, i)->m_Uid == uid)
            return ScriptListGet(m_Slots, i);
    return nullptr;
}

InventorySlot* Inventory::FindByItemId(int32_t itemId)
{
    Purge();
    for (int32_t i = 0; i < get_Count(); ++i)
        if (ScriptListGet(m_Slots, i)->get_ItemId() == itemId)
            return ScriptListGet(m_Slots, i);
    return nullptr;
}

InventorySlot* Inventory::FindByCategory(int32_t category)
{
    Purge();
    for (int32_t i = 0; i < get_Count(); ++i)
        if (ItemRow* row = ScriptListGet(m_Slots, i)->get_Row(); row != nullptr && row->Category == category)
            return ScriptListGet(m_Slots, i);
    return nullptr;
}

InventorySlot* Inventory::AddOrUpdate(int32_t uid, int32_t itemId, int32_t count, int32_t kind, int32_t duration, int32_t extra)
{
    if (InventorySlot* slot = GetSlot(uid))
    {
        slot->AddCount(count);
        return slot;
    }
    InventorySlot* slot = InventorySlot::Create(uid, itemId, count, kind, duration, extra);
    if (slot != nullptr)
        ScriptListAdd(m_Slots, slot);
    return slot;
}

void Inventory::AddCountByItemId(int32_t itemId, int32_t n)
{
    for (int32_t i = 0; i < get_Count(); ++i)
        if (InventorySlot* slot = ScriptListGet(m_Slots, i); slot->get_ItemId() == itemId)
        {
            slot->AddCount(n);
            return;
        }
}

InventorySlot* Inventory::Consume(int32_t uid, int32_t n)
{
    InventorySlot* slot = GetSlot(uid);
    if (slot == nullptr)
        return nullptr;
    if (slot->m_Item != nullptr)
    {
        slot->SubtractCount(n);
        if (slot->get_Count() > 0)
            return slot;
    }
    return Remove(uid);
}

InventorySlot* Inventory::Remove(int32_t uid)
{
    for (int32_t i = 0; i < get_Count(); ++i)
        if (InventorySlot* slot = ScriptListGet(m_Slots, i); slot != nullptr && slot->m_Uid == uid)
        {
            ScriptListRemoveAt(m_Slots, i);
            return slot;
        }
    return nullptr;
}

ScriptingListOf<InventorySlot*>* Inventory::Query(int32_t keyA, int32_t keyB, int32_t keyC, int32_t tag)
{
    Purge();
    m_KeyA = keyA;
    m_KeyB = keyB;
    m_Tag = tag;
    m_KeyC = keyC;
    ScriptingListOf<InventorySlot*>* result = m_Slots;
    if (keyA != -1)
        result = InventoryFilter(result, [keyA](ItemRow* row) { return row->TabGroup == keyA; });
    if (result != nullptr && keyC != -1)
        result = InventoryFilter(result, [keyC](ItemRow* row) { return row->TypeId == keyC; });
    if (result != nullptr && keyB != 0)
        result = InventoryFilter(result, [keyB](ItemRow* row) { return row->Category == keyB; });
    if (result == nullptr || result->m_Size == 0)
        return nullptr;
    InventorySlot** begin = result->m_Items->Begin();
    std::sort(begin, begin + result->m_Size, [](InventorySlot* x, InventorySlot* y) { return CompareSlots(x, y) < 0; });
    ++result->m_Version;
    return result;
}

int32_t Inventory::CompareSlots(InventorySlot* x, InventorySlot* y)
{
    if (x == nullptr || y == nullptr)
        return -1;
    return CompareByUid(x, y);
}

int32_t Inventory::CompareByUid(InventorySlot* x, InventorySlot* y)
{
    if (x->m_Uid < y->m_Uid)
        return 1;
    return x->m_Uid > y->m_Uid ? -1 : 0;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::InventorySlot, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "InventorySlot");
NUVEX_SCRIPT_FIELD(Game::InventorySlot, m_Uid, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::InventorySlot, m_Item, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::InventorySlot, Create);
NUVEX_SCRIPT_METHOD(Game::InventorySlot, get_Uid);
NUVEX_SCRIPT_METHOD(Game::InventorySlot, set_Uid);
NUVEX_SCRIPT_METHOD(Game::InventorySlot, get_Item);
NUVEX_SCRIPT_METHOD(Game::InventorySlot, set_Item);
NUVEX_SCRIPT_METHOD(Game::InventorySlot, get_ItemId);
NUVEX_SCRIPT_METHOD(Game::InventorySlot, get_Count);
NUVEX_SCRIPT_METHOD(Game::InventorySlot, get_Duration);
NUVEX_SCRIPT_METHOD(Game::InventorySlot, get_Row);
NUVEX_SCRIPT_METHOD(Game::InventorySlot, set_Count);
NUVEX_SCRIPT_METHOD(Game::InventorySlot, AddCount);
NUVEX_SCRIPT_METHOD(Game::InventorySlot, SubtractCount);
NUVEX_SCRIPT_METHOD(Game::InventorySlot, IsValid);
NUVEX_GAME_SINGLETON(Game::Inventory);
NUVEX_SCRIPT_CLASS(Game::Inventory, Game::Singleton<Game::Inventory>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Inventory");
NUVEX_SCRIPT_FIELD(Game::Inventory, m_Slots, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::Inventory, m_KeyA, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::Inventory, m_KeyB, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::Inventory, m_Tag, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::Inventory, m_KeyC, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::Inventory, Init);
NUVEX_SCRIPT_METHOD(Game::Inventory, Reset);
NUVEX_SCRIPT_METHOD(Game::Inventory, ResetQuery);
NUVEX_SCRIPT_METHOD(Game::Inventory, get_Count);
NUVEX_SCRIPT_METHOD(Game::Inventory, Count);
NUVEX_SCRIPT_METHOD(Game::Inventory, HasAny);
NUVEX_SCRIPT_METHOD(Game::Inventory, AddOrUpdate);
NUVEX_SCRIPT_METHOD(Game::Inventory, AddCountByItemId);
NUVEX_SCRIPT_METHOD(Game::Inventory, GetSlot);
NUVEX_SCRIPT_METHOD(Game::Inventory, FindByItemId);
NUVEX_SCRIPT_METHOD(Game::Inventory, FindByCategory);
NUVEX_SCRIPT_METHOD(Game::Inventory, Consume);
NUVEX_SCRIPT_METHOD(Game::Inventory, Remove);
NUVEX_SCRIPT_METHOD(Game::Inventory, Purge);
NUVEX_SCRIPT_METHOD(Game::Inventory, Query);
NUVEX_SCRIPT_METHOD(Game::Inventory, QueryByGroup);
NUVEX_SCRIPT_METHOD(Game::Inventory, QueryByCategory);
NUVEX_SCRIPT_METHOD(Game::Inventory, QueryByType);
NUVEX_SCRIPT_METHOD(Game::Inventory, QueryByGroupAndCategory);
NUVEX_SCRIPT_METHOD(Game::Inventory, QueryByGroupAndType);
NUVEX_SCRIPT_METHOD(Game::Inventory, QueryByCategoryAndType);
NUVEX_SCRIPT_METHOD(Game::Inventory, CompareSlots);
NUVEX_SCRIPT_METHOD(Game::Inventory, CompareByUid);
NUVEX_SCRIPT_METHOD(Game::Inventory, HasItemRow);
NUVEX_SCRIPT_LIST(Game::InventorySlot*);
