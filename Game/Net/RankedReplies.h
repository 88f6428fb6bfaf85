#pragma once
// The records the ranked family's parsers hand back to the lobby: the
// reward notice of message 7702, a player's ranked stat lines of reply 7741
// (one pair per ranked mode) and the summary of an async match's result
// (reply 7731).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class BatterStatLine;
class ItemAmount;
class LeagueTeam;
class PitcherStatLine;
class PlayerRecord;

// Message 7702: a mode's season reward. Values 1 to 11 in wire order: the
// first says whether a reward popup shows, the second is the points and
// the third the rank the mode's grade is set to.
class RankedRewardNotice : public ScriptingObject
{
public:
    static constexpr int32_t kInitialMode = 2;
    static constexpr int32_t kValueCount = 11;

    int32_t m_Mode;
    ScriptingArrayOf<int32_t>* m_Values;     // Value1 .. Value11 at 0 .. 10
    ScriptingListOf<ItemAmount*>* m_Rewards;  // item id, int64 amount

    void Construct();
    // Value1 .. Value11 by their number (1-based); 0 for another number.
    int32_t GetValue(int32_t number);
};

// One ranked mode's stat lines of a player: the pitcher line for a pitcher
// query, the batter line otherwise. An unfilled pair holds two zero lines.
class RankedStatPair : public ScriptingObject
{
public:
    int32_t m_Mode;
    PitcherStatLine* m_PitcherLine;
    BatterStatLine* m_BatterLine;
    bool m_IsPitcher;
    bool m_Filled;

    void Construct();
};

// The result of a ranked match as its result reply gives it: the points
// and the login value the user had before the reply was applied, and six
// values in the reply's own numbering (the first is the new rank's
// companion, Result6 comes from an int64). Every field 0 when made.
class RankedResultSummary : public ScriptingObject
{
public:
    int32_t m_PointsBefore;
    int32_t m_Result1;
    int32_t m_Result2;
    int32_t m_Result3;
    int32_t m_Result4;
    int32_t m_Result6;
    int32_t m_Result5;
    int64_t m_LoginValueBefore;

    void Construct();
};

// One player of a ranked player list (replies 7737, 7739): a key, a value,
// the player's id and name, a byte value, an amount, an extra value and
// the player built from the id (null when the player table has no row).
class RankedListEntry : public ScriptingObject
{
public:
    int32_t m_Key;
    int32_t m_Value;
    int32_t m_PlayerId;
    ScriptingStringPtr m_Name;
    int32_t m_ByteValue;
    int32_t m_Amount;
    int32_t m_Extra;
    PlayerRecord* m_Player;

    void Construct();
    // The list order: the smaller rank (the value) first; equal ranks
    // compare equal (the sort is not stable).
    static int32_t Compare(RankedListEntry* a, RankedListEntry* b);
};

// A ranked player list: its entries, the reply's two bytes and whether a
// reply was read into it (false on a failure).
class RankedListView : public ScriptingObject
{
public:
    ScriptingListOf<RankedListEntry*>* m_Entries;
    int32_t m_FirstByte;
    int32_t m_SecondByte;
    bool m_Filled;

    void Construct();
    void Add(RankedListEntry* entry);
    void Sort();
};

// The ranking order of ranked cards (reply 7735): the smaller rank first,
// then the larger points, then the smaller user id.
int32_t CompareRankingCards(LeagueTeam* a, LeagueTeam* b);
}  // namespace Game
