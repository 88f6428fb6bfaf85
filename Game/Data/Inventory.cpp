#include "Game/Data/Inventory.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void InventorySlot::AddCount(int32_t n)
{
    m_Count = static_cast<int32_t>(static_cast<uint32_t>(m_Count) + static_cast<uint32_t>(n));
}

void Inventory::Construct()
{
    Singleton<Inventory>::Construct();
    m_Slots = ScriptListNew<InventorySlot*>(0);
}

bool Inventory::HasItemRow(int32_t itemId)
{
    return s_HasItemRow != nullptr ? s_HasItemRow(itemId) : itemId > 0;
}

InventorySlot* Inventory::GetSlot(int32_t uid)
{
    for (int32_t i = 0; i < m_Slots->m_Size; ++i)
        if (ScriptListGet(m_Slots, i)->m_Uid == uid)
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
    if (!HasItemRow(itemId))
        return nullptr;
    InventorySlot* slot = ScriptNew<InventorySlot>();
    slot->m_Uid = uid;
    slot->m_ItemId = itemId;
    slot->m_Count = count;
    slot->m_Kind = kind;
    slot->m_Duration = duration;
    slot->m_Extra = extra;
    ScriptListAdd(m_Slots, slot);
    return slot;
}

void Inventory::Reset()
{
    ScriptListClear(m_Slots);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::InventorySlot, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "InventorySlot");
NUVEX_SCRIPT_FIELD(Game::InventorySlot, m_Uid, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::InventorySlot, m_ItemId, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::InventorySlot, m_Count, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::InventorySlot, m_Kind, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::InventorySlot, m_Duration, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::InventorySlot, m_Extra, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::InventorySlot, get_Uid);
NUVEX_SCRIPT_METHOD(Game::InventorySlot, get_ItemId);
NUVEX_SCRIPT_METHOD(Game::InventorySlot, get_Count);
NUVEX_SCRIPT_METHOD(Game::InventorySlot, AddCount);
NUVEX_GAME_SINGLETON(Game::Inventory);
NUVEX_SCRIPT_CLASS(Game::Inventory, Game::Singleton<Game::Inventory>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Inventory");
NUVEX_SCRIPT_FIELD(Game::Inventory, m_Slots, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::Inventory, AddOrUpdate);
NUVEX_SCRIPT_METHOD(Game::Inventory, GetSlot);
NUVEX_SCRIPT_METHOD(Game::Inventory, get_Count);
NUVEX_SCRIPT_METHOD(Game::Inventory, Reset);
NUVEX_SCRIPT_METHOD(Game::Inventory, HasItemRow);
NUVEX_SCRIPT_LIST(Game::InventorySlot*);
