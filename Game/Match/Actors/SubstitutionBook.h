#pragma once
// SubstitutionBook: the match's lineup editor, one per match, held by the
// controller. It models a change of players before it is applied: opened
// (Begin) for the side at bat (offence mode: the batter and the runners on
// first to third) or the side in the field (defence mode: the fielders at
// positions 1 to 9), it takes tentative swaps between those slots and the
// bench (Add), and yields the (player in, player out) pairs of the change
// (TakeList, as SubstitutionPairs) that the controller applies or the relay
// sends. It never changes the match itself.
//
// The slots and the bench lists are LineupEditEntries: each a player with
// its own copy of his LineupSlot. Closed after construction and Clear;
// Release drops the lists at the end of the match. Swap and TakeList need an
// open book (a closed one raises NullReferenceException on its missing
// slots); Begin and Refresh in defence mode need all nine positions filled
// (a missing one raises KeyNotFoundException). Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class LineupEditEntry;
class MatchPlayer;
class MatchTeam;

class SubstitutionBook : public ScriptingObject
{
public:
    static constexpr int32_t kOffenceSlots = 4;
    static constexpr int32_t kDefenceSlots = 9;

    // 4 slots in offence mode (the batter, then the runners on first to
    // third), 9 in defence mode (positions 1 to 9); null while closed.
    ScriptingArrayOf<LineupEditEntry*>* m_Slots;
    // Pitchers who may come in (defence mode only) and bench batters.
    ScriptingListOf<LineupEditEntry*>* m_BenchPitchers;
    ScriptingListOf<LineupEditEntry*>* m_BenchBatters;
    // The ids of the players moved so far (an id may appear twice).
    ScriptingListOf<int32_t>* m_UsedIds;
    // Offence mode (true) or defence mode.
    bool m_BattingSide;
    bool m_Open;

    // Empty lists; closed, defence mode.
    void Construct();

    // Opens the book for a mode from the live match: slots, bench lists,
    // no used ids.
    virtual void Begin(bool battingSide);
    // Reloads slots and bench lists from the live match in the same mode.
    void Refresh();
    // One tentative swap of the player idA (on the field or on the bench)
    // with the player idB on the field; true when it was made.
    virtual bool Add(int32_t idA, int32_t idB);
    // The change pairs (in, out); true when there is at least one. Defence
    // mode puts the pitcher's pair first.
    virtual bool TakeList(ScriptingListOf<ScriptingObject*>*& list);
    // Empties and drops the slots, clears the lists; closed.
    virtual void Clear();
    // Clear, then drops the three lists.
    void Release();
    bool IsUsed(int32_t id);
    // Any slot differs from the live lineup; false while closed.
    bool HasChanges();

    bool get_IsOpen() { return m_Open; }
    void set_IsOpen(bool open) { m_Open = open; }
    bool get_OffenceMode() { return m_BattingSide; }
    void set_OffenceMode(bool offence) { m_BattingSide = offence; }

    // k = 1 to 3: the runner on that base (position 10 + k); 4: the batting
    // side's current batter; any other k: null.
    static MatchPlayer* GetOffenceSlotPlayer(int32_t k);
    // The fielding side's player at position k; KeyNotFoundException when
    // there is none.
    static MatchPlayer* GetDefenceSlotPlayer(int32_t k);
    static MatchTeam* get_BattingTeam();
    static MatchTeam* get_FieldingTeam();

private:
    void FillOffenceSlots();
    void FillBench(MatchTeam* team, bool withPitchers);
    LineupEditEntry* FindSlot(int32_t id);
    LineupEditEntry* FindBench(int32_t id);
};
}  // namespace Game
