#include "Game/Match/Actors/LineupSlot.h"
#include <utility>
#include "Game/Data/Players/PlayerRecord.h"

namespace Game
{
void LineupSlot::Construct()
{
    ScriptingObject::Construct();
    Reset();
}

void LineupSlot::Construct(PlayerRecord* record)
{
    Construct();
    if (record == nullptr)
        return;
    m_PlayerId = record->get_Id();
    m_OrderIndex = record->m_BattingOrder;
    m_FieldPosition = record->m_BatterPosition;
    m_PitcherSlot = record->m_PitcherOrder;
    m_PitcherRole = record->m_PitcherPosition;
}

LineupSlot* LineupSlot::New(PlayerRecord* record)
{
    LineupSlot* slot = ScriptNew<LineupSlot>();
    slot->Construct(record);
    return slot;
}

void LineupSlot::CopyTo(LineupSlot* other)
{
    ScriptNotNull(other);
    other->m_PlayerId = m_PlayerId;
    other->m_OrderIndex = m_OrderIndex;
    other->m_FieldPosition = m_FieldPosition;
    other->m_PitcherSlot = m_PitcherSlot;
    other->m_PitcherRole = m_PitcherRole;
}

LineupSlot* LineupSlot::Clone()
{
    LineupSlot* copy = ScriptNew<LineupSlot>();
    CopyTo(copy);
    return copy;
}

void LineupSlot::Reset()
{
    m_PlayerId = 0;
    m_OrderIndex = kNoOrder;
    m_FieldPosition = kNoPosition;
    m_PitcherSlot = kNoOrder;
    m_PitcherRole = kNoPosition;
}

bool LineupSlot::HasPitcherRole()
{
    return m_PitcherRole == 1 || (m_PitcherRole >= 10 && m_PitcherRole <= 12);
}

bool LineupSlot::Equals(ScriptingObjectPtr other)
{
    if (other == nullptr)
        return false;
    LineupSlot* slot = ScriptNotNull(ScriptCast<LineupSlot>(other));
    return m_OrderIndex == slot->m_OrderIndex && m_FieldPosition == slot->m_FieldPosition && m_PitcherSlot == slot->m_PitcherSlot &&
           m_PitcherRole == slot->m_PitcherRole;
}

void LineupSlot::SwapAll(LineupSlot* a, LineupSlot* b)
{
    if (a == nullptr || b == nullptr)
        return;
    std::swap(a->m_OrderIndex, b->m_OrderIndex);
    std::swap(a->m_FieldPosition, b->m_FieldPosition);
    std::swap(a->m_PitcherSlot, b->m_PitcherSlot);
    std::swap(a->m_PitcherRole, b->m_PitcherRole);
}

void LineupSlot::SwapPlacement(LineupSlot* a, LineupSlot* b)
{
    ScriptNotNull(a);
    ScriptNotNull(b);
    std::swap(a->m_OrderIndex, b->m_OrderIndex);
    std::swap(a->m_FieldPosition, b->m_FieldPosition);
    std::swap(a->m_PitcherSlot, b->m_PitcherSlot);
}

void LineupSlot::SwapFieldPosition(LineupSlot* a, LineupSlot* b)
{
    if (a == nullptr || b == nullptr)
        return;
    std::swap(a->m_FieldPosition, b->m_FieldPosition);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::LineupSlot, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "LineupSlot");
NUVEX_SCRIPT_FIELD(Game::LineupSlot, m_PlayerId);
NUVEX_SCRIPT_FIELD(Game::LineupSlot, m_OrderIndex);
NUVEX_SCRIPT_FIELD(Game::LineupSlot, m_FieldPosition);
NUVEX_SCRIPT_FIELD(Game::LineupSlot, m_PitcherSlot);
NUVEX_SCRIPT_FIELD(Game::LineupSlot, m_PitcherRole);
NUVEX_SCRIPT_METHOD(Game::LineupSlot, HasPitcherRole);
NUVEX_SCRIPT_METHOD(Game::LineupSlot, IsReserve);
NUVEX_SCRIPT_METHOD(Game::LineupSlot, CopyTo);
NUVEX_SCRIPT_METHOD(Game::LineupSlot, Reset);
NUVEX_SCRIPT_METHOD(Game::LineupSlot, Clone);
