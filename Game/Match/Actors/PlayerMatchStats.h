#pragma once
// PlayerMatchStats: one player's statistics of the match in progress, the
// object a MatchPlayer points to (its m_Stats) and the side's PitchingStaff
// lists. It holds the player's batting and pitching lines for the match,
// his appearance as batter (slot, appearance number) and as pitcher (the
// pitching line's order: 1 the starter, 2 the first reliever, ...; 0 has
// not pitched), the stats of the pitcher he faces, a small flag set whose
// member 0 is the mark of a batter who reached on an error (his run is
// unearned), and whether he is still waiting for his first appearance
// (lineup pending). Every counter or flag change is reported through
// PitchingDecisions' ForwardToTracker operations, which reach the mode side
// records when the match keeps them; they go under the side's team id (the
// key the mode side records find a side by), with the instance and player
// ids.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Data/Players/FlagSet32.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class PlayerRecord;
class BatterStatLine;
class PitcherStatLine;
enum class BatterStat : int32_t;
enum class PitcherStat : int32_t;

class PlayerMatchStats : public ScriptingObject
{
public:
    // Flag member 0: the batter reached on an error; his run is unearned.
    static constexpr int32_t kReachedOnErrorFlag = 0;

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

    // A new object is lineup-pending and has no lines yet.
    void Construct();
    // The same for a record's player (its instance and player ids).
    void Construct(PlayerRecord* record);
    // Lineup-pending, with its own lines under the side's team id.
    void Construct(int32_t instanceId, int32_t playerId, int32_t teamKey, int32_t teamId);
    bool get_LineupPending() { return m_LineupPending; }

    // Joins a side: its team key, and lines under its team id (created
    // when the object has none yet).
    void JoinSide(int32_t teamKey, int32_t teamId);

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
    // with the counter's new value.
    void AddBatting(BatterStat stat, int32_t amount);
    void AddPitching(PitcherStat stat, int32_t amount);
    void SetPitching(PitcherStat stat, int32_t value);
    // Reported only when the member changes.
    void SetFlag(int32_t member, bool on);

    // As batter in a batting slot with an appearance number; as pitcher with
    // an appearance order (games becomes 1). Either ends lineup pending.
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
    // Binds the record to the player's batter and pitcher stat lines again.
    virtual void Rebind() {}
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
    void Error(int32_t amount, bool asPitcher);

private:
    void FacedAdd(PitcherStat stat);
};
}  // namespace Game
