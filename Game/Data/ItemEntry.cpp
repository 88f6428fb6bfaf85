#include "Game/Data/ItemEntry.h"
#include "Game/Data/ExpireTimer.h"
#include "Game/Data/ItemTable.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
void ItemEntry::Construct()
{
    m_ItemId = 0;
    m_Amount = 0;
    m_Row = nullptr;
    m_Duration = 0;
    m_Extra = 0;
    m_Kind = 0;
    m_Timer = ScriptNew<ExpireTimer>();
}

void ItemEntry::Construct(int32_t itemId, int64_t amount)
{
    Construct(itemId, 0, 0, amount, 0);
}

void ItemEntry::Construct(int32_t itemId, int32_t kind, int32_t duration, int64_t amount, int32_t extra)
{
    Construct();
    m_ItemId = itemId;
    m_Amount = amount;
    m_Kind = kind;
    m_Duration = duration;
    m_Extra = extra;
    BindRow();
    m_Timer->Start(duration);
}

ItemEntry* ItemEntry::New(int32_t itemId, int64_t amount)
{
    ItemEntry* entry = ScriptNew<ItemEntry>();
    entry->Construct(itemId, amount);
    return entry;
}

ItemEntry* ItemEntry::New(int32_t itemId, int32_t kind, int32_t duration, int64_t amount, int32_t extra)
{
    ItemEntry* entry = ScriptNew<ItemEntry>();
    entry->Construct(itemId, kind, duration, amount, extra);
    return entry;
}

void ItemEntry::BindRow()
{
    m_Row = m_ItemId > 0 ? ItemTable::Get(m_ItemId) : nullptr;
}

ItemRow* ItemEntry::get_Row()
{
    return static_cast<ItemRow*>(m_Row);
}

void ItemEntry::set_Row(ItemRow* row)
{
    m_Row = row;
}

void ItemEntry::SetTimed(int32_t kind, int32_t duration)
{
    m_Kind = kind;
    m_Duration = duration;
    m_Timer->Start(duration);
}

bool ItemEntry::IsAvailable()
{
    if (m_Row == nullptr || m_Amount <= 0)
        return false;
    return m_Kind != kTimedKind || !m_Timer->IsExpired();
}

bool ItemEntry::Equals(ItemEntry* other)
{
    return other != nullptr && other->m_ItemId == m_ItemId && other->m_Amount == m_Amount;
}

ItemEntry* ItemEntry::Clone()
{
    return New(m_ItemId, m_Kind, m_Duration, m_Amount, m_Extra);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ItemEntry, Game::ItemAmount, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ItemEntry");
NUVEX_SCRIPT_FIELD(Game::ItemEntry, m_Duration);
NUVEX_SCRIPT_FIELD(Game::ItemEntry, m_Extra);
NUVEX_SCRIPT_FIELD(Game::ItemEntry, m_Kind);
NUVEX_SCRIPT_FIELD(Game::ItemEntry, m_Timer);
NUVEX_SCRIPT_METHOD(Game::ItemEntry, get_Duration);
NUVEX_SCRIPT_METHOD(Game::ItemEntry, set_Duration);
NUVEX_SCRIPT_METHOD(Game::ItemEntry, get_Extra);
NUVEX_SCRIPT_METHOD(Game::ItemEntry, set_Extra);
NUVEX_SCRIPT_METHOD(Game::ItemEntry, get_Kind);
NUVEX_SCRIPT_METHOD(Game::ItemEntry, set_Kind);
NUVEX_SCRIPT_METHOD(Game::ItemEntry, get_Row);
NUVEX_SCRIPT_METHOD(Game::ItemEntry, set_Row);
NUVEX_SCRIPT_METHOD(Game::ItemEntry, get_Timer);
NUVEX_SCRIPT_METHOD(Game::ItemEntry, SetTimed);
NUVEX_SCRIPT_METHOD(Game::ItemEntry, IsAvailable);
NUVEX_SCRIPT_METHOD(Game::ItemEntry, Equals);
NUVEX_SCRIPT_METHOD(Game::ItemEntry, Clone);
NUVEX_SCRIPT_LIST(Game::ItemEntry*);
