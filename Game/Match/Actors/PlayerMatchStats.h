#pragma once
// PlayerMatchStats: one player's statistics of the match in progress, the
// object a MatchPlayer points to (its m_Stats) and the side's PitchingStaff
// lists. It holds the player's batting and pitching lines for the match,
// his appearance as batter (slot, appearance number) and as pitcher (the
// pitching line's order: 1 the starter, 2 the first reliever, ...; 0 has
// not pitched), the stats of the pitcher he faces, a small flag set whose
// member 0 is the mark of a batter who reached on an error (his run is
// unearned), and whether he is still waiting for his first appearance
// (lineup pending). Every counter change and every streak change is
// reported through PitchingDecisions' ForwardToTracker operations (A batter
// counters, B pitcher counters, C streaks), which reach the side's change
// log when the match keeps one; they go under the side's team key with the
// instance and player ids, and only for stats that belong to a side (their
// PitchingStaff).
//
// The user's side keeps ten streaks per player (a StreakRecord): 0 games
// with a hit, 1 with a home run, 2 with a run batted in, 3 with a run
// scored, 4 with a stolen base, 5 consecutive plate appearances with a hit,
// 6 with a home run, 7 games with a quality start, 8 consecutive strikeouts
// and 9 consecutive outs by the pitcher. Other sides' players have none:
// streak changes do nothing and streak reads are (0, 0).
//
// The per-play operations also add to the side's running totals (hits,
// walks with hit batters, errors) when the stats belong to a side.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Data/Players/FlagSet32.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class PlayerRecord;
class PitchingStaff;
class StatLineView;
class StreakRecord;
struct StreakCounter;
class BatterStatLine;
class PitcherStatLine;
enum class BatterStat : int32_t;
enum class PitcherStat : int32_t;

class PlayerMatchStats : public ScriptingObject
{
public:
    // Flag member 0: the batter reached on an error; his run is unearned.
    static constexpr int32_t kReachedOnErrorFlag = 0;
    // The streaks.
    static constexpr int32_t kStreakGamesWithHit = 0;
    static constexpr int32_t kStreakGamesWithHomeRun = 1;
    static constexpr int32_t kStreakGamesWithRunBattedIn = 2;
    static constexpr int32_t kStreakGamesWithRun = 3;
    static constexpr int32_t kStreakGamesWithSteal = 4;
    static constexpr int32_t kStreakHits = 5;
    static constexpr int32_t kStreakHomeRuns = 6;
    static constexpr int32_t kStreakQualityStarts = 7;
    static constexpr int32_t kStreakStrikeouts = 8;
    static constexpr int32_t kStreakOuts = 9;
    // A starter's quality start: at least this many outs, fewer earned runs
    // than the limit.
    static constexpr int32_t kQualityStartOuts = 18;
    static constexpr int32_t kQualityStartRunLimit = 4;

    NUVEX_MATCH_PROPERTY(int32_t, InstanceId)
    NUVEX_MATCH_PROPERTY(int32_t, PlayerId)
    NUVEX_MATCH_PROPERTY(int32_t, TeamKey)
    // True until a lineup slot or a pitcher order is set: the player has
    // not appeared in the match yet.
    bool m_LineupPending;
    NUVEX_MATCH_PROPERTY(BatterStatLine*, Batting)
    NUVEX_MATCH_PROPERTY(PitcherStatLine*, Pitching)
    FlagSet32 m_Flags;
    NUVEX_MATCH_PROPERTY(PlayerMatchStats*, Faced)
    // The side the stats belong to (null: none; nothing is reported then).
    NUVEX_MATCH_PROPERTY(PitchingStaff*, Team)
    // Null unless the side keeps streaks.
    NUVEX_MATCH_PROPERTY(StreakRecord*, Streaks)
    // Records of the player from outside the match (Link): a batter-kind
    // and a pitcher-kind one, and the player id they were linked for.
    NUVEX_MATCH_PROPERTY(int32_t, LinkOwner)
    NUVEX_MATCH_PROPERTY(ScriptingObject*, LinkedBatter)
    NUVEX_MATCH_PROPERTY(ScriptingObject*, LinkedPitcher)
    NUVEX_MATCH_PROPERTY(int32_t, Extra)
    // What the match screens show (RefreshDisplay).
    NUVEX_MATCH_PROPERTY(StatLineView*, Display)

    // A new object is lineup-pending and has no lines yet.
    void Construct();
    // The same for a record's player (its instance and player ids).
    void Construct(PlayerRecord* record);
    // Lineup-pending, with its own lines under the side's team id.
    void Construct(int32_t instanceId, int32_t playerId, int32_t teamKey, int32_t teamId);
    bool get_LineupPending() { return m_LineupPending; }

    // Set-up by a side: ids from the record, new lines under the side's
    // team id with the record's position code, lineup pending, no pitcher
    // faced, no mark, a streak record only when asked, no linked records,
    // a new display.
    void Init(PitchingStaff* team, PlayerRecord* record, bool withStreaks);
    // Before each game: cleared (Clear), streaks all (0, 0), display reset.
    void NewGame();

    // Joins a side: its team key, and lines under its team id (created
    // when the object has none yet).
    void JoinSide(int32_t teamKey, int32_t teamId);
    // Belongs to a side from now on: its keys (JoinSide), its totals and
    // reports, and a streak record when the side keeps streaks.
    void JoinTeam(PitchingStaff* team);
    // Both lines' position code.
    void SetPositionCode(int32_t code);

    FlagSet32 get_Flags() { return m_Flags; }
    // The appearance order as pitcher (0: has not pitched).
    int32_t get_PitcherOrder();
    bool HasPitched() { return get_PitcherOrder() != 0; }
    int32_t get_BattingSlot();
    int32_t get_Appearance();
    bool get_IsMarked() { return m_Flags.IsSet(kReachedOnErrorFlag); }
    void SetMarked(bool marked) { SetFlag(kReachedOnErrorFlag, marked); }

    int32_t GetBatting(BatterStat stat);
    int32_t GetPitching(PitcherStat stat);
    // Counter += amount (amounts of 0 or less change nothing), reported
    // with the counter's value, changed or not.
    void AddBatting(BatterStat stat, int32_t amount);
    void AddPitching(PitcherStat stat, int32_t amount);
    // Sets the counter (the decisions also set holds back to 0); reported
    // only when asked.
    void SetPitching(PitcherStat stat, int32_t value, bool report = true);
    // Flags are the match's own bookkeeping and are not reported.
    void SetFlag(int32_t member, bool on);

    // A streak goes up (condition true) or is broken; stored and reported
    // only when it changed. Nothing without a streak record.
    void SetStreak(int32_t index, bool condition);
    // (0, 0) without a streak record.
    StreakCounter GetStreak(int32_t index);
    // Batting in the game (an appearance in a slot) or pitching in it.
    bool IsInGame();

    // As batter in a batting slot with an appearance number; as pitcher with
    // an appearance order. Either sets games to 1 without a report and ends
    // lineup pending.
    void StartBatting(int32_t slot, int32_t appearance);
    void StartPitching(int32_t order);
    // Back to the cleared values: counters 0, no appearance, no mark, no
    // pitcher faced, lineup pending again.
    void Clear();
    // A copy with its own lines; the pitcher faced is not carried over.
    PlayerMatchStats* Clone();

    // The incoming player takes over the outgoing player's batting-order
    // slot with the next appearance number, and the outgoing player's mark
    // and pitcher faced (a substitute runner keeps the runner's state).
    virtual void TakeLineupFrom(PlayerMatchStats* outgoing);
    // The incoming player follows the outgoing one as pitcher (the next
    // appearance order).
    virtual void FollowPitcher(PlayerMatchStats* outgoing);
    // Binds the display to the player's batter and pitcher stat lines again
    // (RefreshDisplay).
    virtual void Rebind() { RefreshDisplay(); }
    // A restored match's keyed record of the player, and one keyed value.
    virtual void ApplyKeyed(ScriptingObject* /*record*/) {}
    virtual void SetExtra(int32_t /*key*/, int32_t /*value*/) {}

    // The outcome operations of a batter's plate appearance: the batting
    // counters of the outcome, and those of the pitcher faced (when one is
    // linked).
    void Single();
    void Double();
    void Triple();
    void HomeRun();
    void Walk();
    void HitByPitch();
    void Sacrifice();
    void Strikeout();
    void BattedOut();
    // Plate appearance and batter faced, and the mark.
    void ReachedOnError();
    void PlateAppearance();
    // A pitcher's own out.
    void PitcherOut();
    void StealAttempt(bool success);
    // The runner's run, earned for the pitcher faced unless marked.
    void Run();
    void RunsBattedIn(int32_t amount);
    // A fielder's error: the side's errors + 1, and the pitcher's or the
    // fielder's error counter + amount.
    void Error(int32_t amount, bool asPitcher);

    // The end of the game for the streaks: the batter's game streaks when he
    // batted, the pitcher's quality-start streak when he pitched.
    void CloseGame();
    // The starter's decisions (pitching order 1 only): a quality start; and
    // unless he was relieved, a complete game, and a complete game without
    // an earned run.
    void CloseStartingPitcher();

    // Takes a record from outside the match by its kind (StatLineView's
    // KindOf): 0 as the batter-kind link, 1 as the pitcher-kind link, 3 as
    // both; any other kind changes nothing.
    void Link(ScriptingObject* record);
    // The display bound again: to a combined (kind 3) batter-kind link
    // alone, else to the match lines with the links of their kinds.
    void RefreshDisplay();
    int32_t GetDisplayBatter(int32_t index);
    int32_t GetDisplayPitcher(int32_t index);

private:
    void FacedAdd(PitcherStat stat);
    // A single, double or triple (the counter of the hit).
    void BaseHit(BatterStat stat);
    void FacedStreak(int32_t index, bool condition);
    void AddTeamHits();
    void AddTeamWalks();
};
}  // namespace Game
