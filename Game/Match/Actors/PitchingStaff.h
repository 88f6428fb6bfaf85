#pragma once
// The match records of one side's players. PlayerMatchRecord holds one
// player's batting and pitching lines for the match, his appearance as
// batter (slot, appearance number) and as pitcher (the pitching line's
// order: 1 the starter, 2 the first reliever, ...; 0 has not pitched), the
// record of the pitcher he faces, and a small flag set whose member 0 is
// the mark of a batter who reached on an error (his run is unearned). Every
// counter or flag change is reported through PitchingDecisions'
// ForwardToTracker operations, which reach the mode side records when the
// match keeps them; they go under the side's team id (the key the mode side
// records find a side by), with the instance and player ids.
//
// PitchingStaff is the list of a side's records with the side's marks (the
// user-side mark, team key and team id), the side's runs totals and the
// save requirement of the side's save candidate.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Data/Players/FlagSet32.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class BatterStatLine;
class PitcherStatLine;
class ScoreTotals;
class MatchTeam;
class MatchPlayer;
enum class BatterStat : int32_t;
enum class PitcherStat : int32_t;

class PlayerMatchRecord : public ScriptingObject
{
public:
    // Flag member 0: the batter reached on an error; his run is unearned.
    static constexpr int32_t kReachedOnErrorFlag = 0;

    NUVEX_MATCH_PROPERTY(BatterStatLine*, Batting)
    NUVEX_MATCH_PROPERTY(PitcherStatLine*, Pitching)
    FlagSet32 m_Flags;
    NUVEX_MATCH_PROPERTY(int32_t, InstanceId)
    NUVEX_MATCH_PROPERTY(int32_t, PlayerId)
    NUVEX_MATCH_PROPERTY(int32_t, TeamKey)
    NUVEX_MATCH_PROPERTY(PlayerMatchRecord*, Faced)

    using ScriptingObject::Construct;
    void Construct(int32_t instanceId, int32_t playerId, int32_t teamKey, int32_t teamId);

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
    // an appearance order (games becomes 1).
    void StartBatting(int32_t slot, int32_t appearance);
    void StartPitching(int32_t order);
    // Back to the cleared values: counters 0, no appearance, no mark, no
    // pitcher faced.
    void Clear();
    // A copy with its own lines; the pitcher faced is not carried over.
    PlayerMatchRecord* Clone();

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

class PitchingStaff : public ScriptingObject
{
public:
    NUVEX_MATCH_PROPERTY(int32_t, SideMark)
    NUVEX_MATCH_PROPERTY(int32_t, TeamKey)
    NUVEX_MATCH_PROPERTY(int32_t, TeamId)
    NUVEX_MATCH_PROPERTY(ScriptingListOf<PlayerMatchRecord*>*, Records)
    NUVEX_MATCH_PROPERTY(ScoreTotals*, Totals)
    NUVEX_MATCH_PROPERTY(int32_t, SaveRequirement)

    void Construct();
    // Takes the side's marks from its TeamInfo and the totals, and creates a
    // record for every player of the side that has none (the roster of the
    // TeamInfo, the batting order and the pitcher of the team).
    void Init(MatchTeam* side, ScoreTotals* totals);
    // Every record cleared, then each batting-order player registered as
    // batter in his slot (appearance 1) and the side's pitcher as first
    // pitcher.
    void ReInit(MatchTeam* side);
    // Every record cleared and the save requirement 0.
    void Reset();
    // Marks and totals dropped, every record cleared, the list dropped.
    void Release();

    // The highest appearance order among the pitchers (pitchers used).
    int32_t Count();
    // The record that appeared n-th as pitcher, or null.
    PlayerMatchRecord* ByOrder(int32_t n);
    // The record of a player id (null for an id of 0 or less, or unknown).
    PlayerMatchRecord* Find(int32_t playerId);
    bool Contains(PlayerMatchRecord* record);
    // The record of the player, created when the side has none for him.
    PlayerMatchRecord* Ensure(int32_t instanceId, int32_t playerId);
    // The end of the match for the pitchers, the starter first: a starter
    // who pitched alone gets a complete game; a starter with 18 outs or more
    // and 3 earned runs or fewer a quality start.
    void EndOfMatch();
    // An independent copy: own totals and own copies of every record.
    PitchingStaff* Copy();
};
}  // namespace Game
