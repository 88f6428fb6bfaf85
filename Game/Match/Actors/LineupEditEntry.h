#pragma once
// LineupEditEntry: a match player with a working copy of his LineupSlot, so
// that a lineup editor can move players between batting-order places and
// field positions and compare the edit with the live lineup. Two exchanges
// define how a swap treats the places: the players move and the batting
// orders stay (SwapKeepOrder), or the players move and their positions (the
// pitching role, or the batter position with the batting order) stay
// (SwapKeepPosition).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchPlayer;
class LineupSlot;

class LineupEditEntry : public ScriptingObject
{
public:
    MatchPlayer* m_Player;
    LineupSlot* m_Slot;

    using ScriptingObject::Construct;
    // A fresh slot; with a player, Capture of him.
    void Construct(MatchPlayer* player);
    static LineupEditEntry* New(MatchPlayer* player);

    // Stores the player and copies his own LineupSlot into the entry's slot;
    // a null player leaves the entry as it was.
    void Capture(MatchPlayer* player);
    MatchPlayer* get_Player() { return m_Player; }
    LineupSlot* get_Slot() { return m_Slot; }
    bool HasPlayer() { return m_Player != nullptr; }
    // The player's id, 0 without a player.
    int32_t get_PlayerId();
    // No player and no slot.
    void Clear();
    // No player; the slot back to its fresh values (0, -1, 13, -1, 13).
    void Reset();
    // The pitcher role when the slot's role is a pitcher code (1, 10, 11 or
    // 12), else the batter field position.
    int32_t get_Position();
    // The pitcher slot when the slot's role is a pitcher code, else the
    // batting order.
    int32_t get_Order();

    // The entry's slot differs from the saved one in player id or any of its
    // four lineup values, or the entry's player is not the saved slot's
    // player. The entry must have a player and a slot.
    static bool Differs(LineupEditEntry* entry, LineupSlot* saved);
    // Players and slots exchanged, then the two slots' batting orders back.
    // Nothing when either entry is missing.
    static void SwapKeepOrder(LineupEditEntry* a, LineupEditEntry* b);
    // Players and slots exchanged; then, when b's new player has a pitcher
    // role, the pitcher roles back, otherwise the batter positions and the
    // batting orders back. Nothing when either entry is missing.
    static void SwapKeepPosition(LineupEditEntry* a, LineupEditEntry* b);
};
}  // namespace Game
