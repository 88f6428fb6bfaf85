#pragma once
// MatchEntry: a match as the game server keeps it: both sides' line scores,
// line-ups, substitutions and stat counters, the count and the runners of
// the recorded moment, the pitchers of decision, the play log and the
// per-side batted-ball table. The reply parsers fill it and attach it to
// the match's MatchInfo. It serves two purposes: ApplyTo rebuilds a freshly
// set-up controller to the recorded moment (and requests the play state the
// match goes on from); FillResult turns it into a MatchResult without a
// controller. Neither changes the entry.
//
// Line-score values pack an inning in the low 16 bits and that inning's
// runs in the high 16 bits; a value below 65536 (no runs) is skipped.
// Unknown player ids and counter ids outside a stat line's 18 counters are
// skipped, so a bad reply never leaves a match half restored.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class MatchController;
class MatchInfo;
class MatchItemState;
class MatchPlayerCard;
class MatchTriple;
class PlayerTally;
class MatchValueRowHolder;
class PlayLog;
class StatLineBase;
class SprayChart;
class TeamStatSheet;

// A player of a side's line-up as the server lists him.
class MatchEntryPlayer : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, InstanceId)
    NUVEX_MATCH_PROPERTY(int32_t, PlayerId)
    NUVEX_MATCH_PROPERTY(int32_t, PositionCode)
    // 0 to 8 for the line-up.
    NUVEX_MATCH_PROPERTY(int32_t, BattingSlot)
    // 1 for the slot's starter, 2 and up for the players who came in later.
    NUVEX_MATCH_PROPERTY(int32_t, BattingSub)
    NUVEX_MATCH_PROPERTY(int32_t, PitchValue)
    NUVEX_MATCH_PROPERTY(int32_t, PitchCode)
    // 1 the starting pitcher, 2 and up relievers, 0 did not pitch.
    NUVEX_MATCH_PROPERTY(int32_t, PitchingOrder)
};

// (player id, counter id or key, value).
class MatchEntryCounter : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, PlayerId)
    NUVEX_MATCH_PROPERTY(int32_t, Counter)
    NUVEX_MATCH_PROPERTY(int32_t, Value)

    using ScriptingObject::Construct;
    void Construct(int32_t playerId, int32_t counter, int32_t value);
};

// A record of a side keyed by a player key; the player's match statistics
// take it whole.
class MatchEntryKeyedRecord : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, Key)
    NUVEX_MATCH_PROPERTY(ScriptingArrayOf<int32_t>*, Values)
};

// (runner id, responsible pitcher id); a runner id of 0 or below is an
// empty base.
struct MatchEntryRunner
{
    int32_t m_RunnerId;
    int32_t m_PitcherId;
};

class MatchEntrySide : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, SheetKey)
    NUVEX_MATCH_PROPERTY(int32_t, TeamKey)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<int32_t>*, PackedLineScore)
    NUVEX_MATCH_PROPERTY(int32_t, TotalsErrors)
    NUVEX_MATCH_PROPERTY(int32_t, TotalsHits)
    NUVEX_MATCH_PROPERTY(int32_t, TotalsWalksAndHitBatters)
    NUVEX_MATCH_PROPERTY(int32_t, PitcherValue)
    NUVEX_MATCH_PROPERTY(int32_t, BatterIndex)
    NUVEX_MATCH_PROPERTY(int32_t, SaveRequirement)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<MatchEntryPlayer*>*, Players)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<MatchEntryCounter*>*, BatterCounters)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<MatchEntryCounter*>*, PitcherCounters)
    // May be null.
    NUVEX_MATCH_PROPERTY(ScriptingListOf<MatchEntryCounter*>*, ExtraCounters)
    // (incoming id, outgoing id) pairs.
    NUVEX_MATCH_PROPERTY(ScriptingListOf<ScriptingObject*>*, Substitutions)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<MatchEntryKeyedRecord*>*, KeyedRecords)
    // The batter and pitcher stat lines a match start reply lists for the
    // side; null until the first line arrives.
    NUVEX_MATCH_PROPERTY(ScriptingListOf<StatLineBase*>*, StatLines)

    // What the ranked match set-up replies give a side besides the blocks
    // above: the owner's user id, a side value and two bytes, the triples,
    // the two item-state blocks (earlier and later) and the player tallies;
    // the lists null until read.
    NUVEX_MATCH_PROPERTY(int32_t, UserId)
    NUVEX_MATCH_PROPERTY(int32_t, SideValue)
    NUVEX_MATCH_PROPERTY(int32_t, FirstByte)
    NUVEX_MATCH_PROPERTY(int32_t, SecondByte)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<MatchTriple*>*, Triples)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<MatchItemState*>*, EarlierItems)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<MatchItemState*>*, LaterItems)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<PlayerTally*>*, Tallies)
    // The side's short player cards of a match result; null until read.
    NUVEX_MATCH_PROPERTY(ScriptingListOf<MatchPlayerCard*>*, Cards)

    static constexpr int32_t kLineScoreCapacity = 12;

    // An empty line-score set; every other field zero or null.
    void Construct();
    // The sum of the high halves of the line-score values.
    int32_t TotalRuns();
};

class MatchEntry : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(bool, Completed)
    NUVEX_MATCH_PROPERTY(bool, ResumeAtBat)
    NUVEX_MATCH_PROPERTY(int32_t, EntryKey)
    NUVEX_MATCH_PROPERTY(int32_t, MatchType)
    NUVEX_MATCH_PROPERTY(int32_t, Inning)
    NUVEX_MATCH_PROPERTY(int32_t, Half)
    NUVEX_MATCH_PROPERTY(int32_t, Outs)
    NUVEX_MATCH_PROPERTY(int32_t, Balls)
    NUVEX_MATCH_PROPERTY(int32_t, Strikes)
    NUVEX_MATCH_PROPERTY(MatchEntrySide*, AwaySide)
    NUVEX_MATCH_PROPERTY(MatchEntrySide*, HomeSide)
    NUVEX_MATCH_PROPERTY(MatchEntryRunner, RunnerOnFirst)
    NUVEX_MATCH_PROPERTY(MatchEntryRunner, RunnerOnSecond)
    NUVEX_MATCH_PROPERTY(MatchEntryRunner, RunnerOnThird)
    NUVEX_MATCH_PROPERTY(int32_t, WinningPitcher)
    NUVEX_MATCH_PROPERTY(int32_t, LosingPitcher)
    NUVEX_MATCH_PROPERTY(int32_t, SavingPitcher)
    NUVEX_MATCH_PROPERTY(PlayLog*, Plays)
    NUVEX_MATCH_PROPERTY(SprayChart*, SideTable)
    // A highlight match (kind value 3 or 6) starts its processor at once.
    NUVEX_MATCH_PROPERTY(bool, BeginFlag)
    // The first value of the match's value range, written by the session's
    // level.
    NUVEX_MATCH_PROPERTY(int32_t, RangeValue)
    // The value rows the server keeps with the match; null until read.
    NUVEX_MATCH_PROPERTY(MatchValueRowHolder*, ValueRows)

    // The numbered values the set-up replies write (first to eighth, the
    // first from a byte), the entry's flag, its three value pairs (first
    // and second of pair n at 2n - 2 and 2n - 1) and three trailing ints.
    static constexpr int32_t kNumberedValues = 8;
    static constexpr int32_t kValuePairs = 3;
    static constexpr int32_t kTrailingInts = 3;
    NUVEX_MATCH_PROPERTY(ScriptingArrayOf<int32_t>*, NumberedValues)
    NUVEX_MATCH_PROPERTY(bool, Flag)
    NUVEX_MATCH_PROPERTY(ScriptingArrayOf<int32_t>*, ValuePairs)
    NUVEX_MATCH_PROPERTY(ScriptingArrayOf<int32_t>*, TrailingInts)

    // Both sides, the three runners (0, 0), the numbered values, pairs and
    // trailing ints all 0; the rest zero, false or null.
    void Construct();
    // Value n (1 to 8); 0 for another n when read, ignored when set.
    int32_t GetNumberedValue(int32_t n);
    void SetNumberedValue(int32_t n, int32_t value);

    // Restores the recorded moment into a controller right after its
    // set-up: line-ups and keyed records always; unless Completed, the stat
    // counters, score and count, runners, play log, batted-ball table and
    // decisions, and the play state the match goes on from (applied at the
    // next fixed step). Then the current MatchInfo's modifiers. True.
    bool ApplyTo(MatchController* controller, bool quick);
    // Whether the recorded moment ends the game (from the 9th inning on).
    bool IsOver();
    // Fills the info's result from the record; false without a result
    // record, and false (after filling the rest) without a play log.
    bool FillResult(MatchInfo* info);
    // The stat sheet of one side; false without its player entries.
    static bool BuildStatSheet(TeamStatSheet*& sheet, MatchEntrySide* side);
    // Each substitution chain's incoming players take the batting slot and
    // next sub, or the next pitching order, of the player they replaced.
    static void NormalizePlayers(MatchEntrySide* side);
};
}  // namespace Game
