#pragma once
// LineupSlot: a match player's place in its side's lineup, copied from the
// player's record when the match player is made: player id, batting-order
// index (0 to 8 the lineup, 9 to 14 reserves, -1 none), batter field
// position (13 none), pitcher slot (0 to 4 active, 5 to 10 reserves, -1
// none) and pitcher role (1, 10, 11 or 12 a pitcher role, 13 none).
//
// Two slots are equal when their four lineup values are: the player id is
// not compared, so a substitute who takes a place holds an equal slot.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class PlayerRecord;

class LineupSlot : public ScriptingObject
{
public:
    static constexpr int32_t kNoOrder = -1;
    static constexpr int32_t kNoPosition = 13;

    int32_t m_PlayerId;
    int32_t m_OrderIndex;
    int32_t m_FieldPosition;
    int32_t m_PitcherSlot;
    int32_t m_PitcherRole;

    // The defaults: 0, -1, 13, -1, 13.
    void Construct();
    // The record's id and four lineup values (defaults for a null record).
    void Construct(PlayerRecord* record);
    static LineupSlot* New(PlayerRecord* record);

    int32_t get_PlayerId() { return m_PlayerId; }
    int32_t get_OrderIndex() { return m_OrderIndex; }
    void set_OrderIndex(int32_t value) { m_OrderIndex = value; }
    int32_t get_FieldPosition() { return m_FieldPosition; }
    void set_FieldPosition(int32_t value) { m_FieldPosition = value; }
    int32_t get_PitcherSlot() { return m_PitcherSlot; }
    void set_PitcherSlot(int32_t value) { m_PitcherSlot = value; }
    int32_t get_PitcherRole() { return m_PitcherRole; }
    void set_PitcherRole(int32_t value) { m_PitcherRole = value; }

    // All five values into `other` (null raises NullReferenceException).
    void CopyTo(LineupSlot* other);
    // A new slot with the same five values.
    LineupSlot* Clone();
    // Back to the defaults.
    void Reset();
    // The pitcher role is 1, 10, 11 or 12.
    bool HasPitcherRole();
    // A reserve: batting-order index 9 or more, or pitcher slot above 4.
    bool IsReserve() { return m_OrderIndex >= 9 || m_PitcherSlot > 4; }
    // False for null; another class raises InvalidCastException.
    bool Equals(ScriptingObjectPtr other);

    // Exchanges between two slots. SwapAll (the four lineup values) and
    // SwapFieldPosition (the batter position) do nothing when either is
    // null; SwapPlacement (batting order, batter position and pitcher slot)
    // raises NullReferenceException for a null slot.
    static void SwapAll(LineupSlot* a, LineupSlot* b);
    static void SwapPlacement(LineupSlot* a, LineupSlot* b);
    static void SwapFieldPosition(LineupSlot* a, LineupSlot* b);
};
}  // namespace Game
