#include "Game/Match/Actors/LineupEditEntry.h"
#include <utility>
#include "Game/Match/Actors/LineupSlot.h"
#include "Game/Match/Actors/MatchPlayer.h"

namespace Game
{
void LineupEditEntry::Construct(MatchPlayer* player)
{
    ScriptingObject::Construct();
    m_Slot = ScriptNew<LineupSlot>();
    m_Slot->Construct();
    Capture(player);
}

LineupEditEntry* LineupEditEntry::New(MatchPlayer* player)
{
    LineupEditEntry* entry = ScriptNew<LineupEditEntry>();
    entry->Construct(player);
    return entry;
}

void LineupEditEntry::Capture(MatchPlayer* player)
{
    if (player == nullptr)
        return;
    m_Player = player;
    if (m_Slot == nullptr)
    {
        m_Slot = ScriptNew<LineupSlot>();
        m_Slot->Construct();
    }
    ScriptNotNull(player->get_Lineup())->CopyTo(m_Slot);
}

int32_t LineupEditEntry::get_PlayerId()
{
    return m_Player != nullptr ? m_Player->get_PlayerId() : 0;
}

void LineupEditEntry::Clear()
{
    m_Player = nullptr;
    m_Slot = nullptr;
}

void LineupEditEntry::Reset()
{
    m_Player = nullptr;
    if (m_Slot == nullptr)
    {
        m_Slot = ScriptNew<LineupSlot>();
        m_Slot->Construct();
    }
    else
    {
        m_Slot->Reset();
    }
}

int32_t LineupEditEntry::get_Position()
{
    LineupSlot* slot = ScriptNotNull(m_Slot);
    return slot->HasPitcherRole() ? slot->m_PitcherRole : slot->m_FieldPosition;
}

int32_t LineupEditEntry::get_Order()
{
    LineupSlot* slot = ScriptNotNull(m_Slot);
    return slot->HasPitcherRole() ? slot->m_PitcherSlot : slot->m_OrderIndex;
}

bool LineupEditEntry::Differs(LineupEditEntry* entry, LineupSlot* saved)
{
    LineupSlot* slot = ScriptNotNull(ScriptNotNull(entry)->m_Slot);
    ScriptNotNull(saved);
    if (slot->m_PlayerId != saved->m_PlayerId || slot->m_OrderIndex != saved->m_OrderIndex || slot->m_FieldPosition != saved->m_FieldPosition ||
        slot->m_PitcherSlot != saved->m_PitcherSlot || slot->m_PitcherRole != saved->m_PitcherRole)
        return true;
    return ScriptNotNull(entry->m_Player)->get_PlayerId() != saved->m_PlayerId;
}

void LineupEditEntry::SwapKeepOrder(LineupEditEntry* a, LineupEditEntry* b)
{
    if (a == nullptr || b == nullptr)
        return;
    std::swap(a->m_Player, b->m_Player);
    std::swap(a->m_Slot, b->m_Slot);
    std::swap(ScriptNotNull(a->m_Slot)->m_OrderIndex, ScriptNotNull(b->m_Slot)->m_OrderIndex);
}

void LineupEditEntry::SwapKeepPosition(LineupEditEntry* a, LineupEditEntry* b)
{
    if (a == nullptr || b == nullptr)
        return;
    std::swap(a->m_Player, b->m_Player);
    std::swap(a->m_Slot, b->m_Slot);
    LineupSlot* sa = ScriptNotNull(a->m_Slot);
    LineupSlot* sb = ScriptNotNull(b->m_Slot);
    if (ScriptNotNull(b->m_Player)->IsPitcherRole())
    {
        std::swap(sa->m_PitcherRole, sb->m_PitcherRole);
        return;
    }
    std::swap(sa->m_FieldPosition, sb->m_FieldPosition);
    std::swap(sa->m_OrderIndex, sb->m_OrderIndex);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::LineupEditEntry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LineupEditEntry");
NUVEX_SCRIPT_FIELD(Game::LineupEditEntry, m_Player);
NUVEX_SCRIPT_FIELD(Game::LineupEditEntry, m_Slot);
NUVEX_SCRIPT_METHOD(Game::LineupEditEntry, Capture);
NUVEX_SCRIPT_METHOD(Game::LineupEditEntry, get_PlayerId);
NUVEX_SCRIPT_METHOD(Game::LineupEditEntry, Clear);
NUVEX_SCRIPT_METHOD(Game::LineupEditEntry, Reset);
NUVEX_SCRIPT_METHOD(Game::LineupEditEntry, get_Position);
NUVEX_SCRIPT_METHOD(Game::LineupEditEntry, get_Order);
NUVEX_SCRIPT_METHOD(Game::LineupEditEntry, Differs);
NUVEX_SCRIPT_METHOD(Game::LineupEditEntry, SwapKeepOrder);
NUVEX_SCRIPT_METHOD(Game::LineupEditEntry, SwapKeepPosition);
NUVEX_SCRIPT_LIST(Game::LineupEditEntry*);
