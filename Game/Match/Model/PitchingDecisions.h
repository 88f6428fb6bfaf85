#pragma once
// PitchingDecisions: who is in line for the win, the loss and the save
// while a match is played, which relievers earn holds, and the decisions
// credited when the match ends. It is also the entry point through which
// the play result records outcomes into the players' match records
// (PlayerMatchStats, kept per side in a PitchingStaff), adds play-log
// events and forwards every counter change to the mode side records.
//
// The current match's controller and the current-pitcher line (events since
// the last pitching change) are class-wide: the constructor sets the
// controller, Release clears it. The static recorders ignore a player
// without a match record; every other static operation needs the
// controller.
//
// Sides: the away side (0) bats in the top half (half 0), the home side (1)
// in the bottom half. The recorders find a batter's or runner's record in
// the batting side's staff and a pitcher's or fielder's in the fielding
// side's, by player id.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Model/MatchProperty.h"

namespace Game
{
class MatchController;
class MatchPlayer;
class PitchingStaff;
class PlayerMatchStats;
class PitcherStatLine;

class PitchingDecisions : public ScriptingObject
{
public:
    // Lead values: the away side leads, the home side leads, tied.
    static constexpr int32_t kAwayLeads = 0;
    static constexpr int32_t kHomeLeads = 1;
    static constexpr int32_t kTied = 2;
    // The starter's outs for the win, and the low value some sessions use.
    static constexpr int32_t kStarterOuts = 15;
    static constexpr int32_t kStarterOutsLow = 1;
    // The game constant holding the most runs a long reliever may have
    // allowed to be a save candidate.
    static constexpr int32_t kLongReliefLimitConstant = 9;
    // The save requirement of a long reliever (outs).
    static constexpr int32_t kLongReliefRequirement = 9;
    // A long reliever has recorded more than this many outs.
    static constexpr int32_t kLongReliefOuts = 8;
    // The fixed value of every event the match adds to its play log.
    static constexpr int32_t kPlayLogFixedValue = 99;

    static inline MatchController* s_Controller = nullptr;
    static inline PitcherStatLine* s_CurrentPitcherLine = nullptr;

    MatchController* m_Controller;
    NUVEX_MATCH_PROPERTY(PitchingStaff*, AwayStaff)
    NUVEX_MATCH_PROPERTY(PitchingStaff*, HomeStaff)
    NUVEX_MATCH_PROPERTY(int32_t, Lead)
    NUVEX_MATCH_PROPERTY(PlayerMatchStats*, WinningCandidate)
    NUVEX_MATCH_PROPERTY(PlayerMatchStats*, LosingCandidate)
    NUVEX_MATCH_PROPERTY(PlayerMatchStats*, SaveCandidate)

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);

    // Both staffs from the two teams with the scoreboard's totals; tied, no
    // candidates.
    virtual void Init();
    // Tied, no candidates, both staffs reset.
    void ResetState();
    // Tied, no candidates, the current-pitcher line dropped, both staffs
    // re-initialised from their sides' current line-ups.
    void Reset();
    virtual void Release();

    // After each play.
    void UpdateDecisions();
    // A pitcher has entered; a record without a pitching appearance is
    // logged and ignored.
    void OnPitcherEntry(PlayerMatchStats* record);
    // The end of the match: wins, losses and saves credited.
    void Finalize();
    // The candidates of a resumed match from saved ids.
    void Restore(int32_t winId, int32_t lossId, int32_t saveId, int32_t homeRequirement, int32_t awayRequirement);

    int32_t WinningPitcherId();
    int32_t LosingPitcherId();
    int32_t SavingPitcherId();

    // 0 away leads, 1 home leads, 2 tied (from the scoreboard).
    static int32_t ComputeLead();
    static int32_t ComputeMargin();
    // The staff of a side (0 away, 1 home) of the current match, or null.
    static PitchingStaff* StaffOf(int32_t side);

    static MatchController* get_Controller() { return s_Controller; }
    static void set_Controller(MatchController* controller) { s_Controller = controller; }
    // Created on first read.
    static PitcherStatLine* get_CurrentPitcherLine();
    static void set_CurrentPitcherLine(PitcherStatLine* line) { s_CurrentPitcherLine = line; }
    static int32_t AwayRuns();
    static int32_t HomeRuns();
    static int32_t Inning();
    static int32_t Half();
    static int32_t Outs();
    static int32_t RunnersAboard();
    // The starter's outs for the win as the two readers of the session
    // record take them.
    static int32_t StarterThresholdForUpdate();
    static int32_t StarterThresholdForEntry();
    // The side's record of a player id; null for an id of 0 or less or a
    // player the side does not have.
    static PlayerMatchStats* FindRecord(int32_t playerId, int32_t side);
    // A runtime player's record: his own stats when he has them (the
    // staff's entry of him), otherwise the side's record of his id.
    static PlayerMatchStats* RecordOf(MatchPlayer* player, int32_t side);
    static void ResetCurrent();
    static void FinalizeCurrent();
    // From the latest pitcher to the first: holds set to 0 where earned runs
    // are not 0.
    static void ClearHoldsOfScoredUpon(PitchingStaff* staff);

    // The outcome recorders of the play result.
    static void RecordSingle(MatchPlayer* batter);
    static void RecordDouble(MatchPlayer* batter);
    static void RecordTriple(MatchPlayer* batter);
    static void RecordHomeRun(MatchPlayer* batter);
    static void RecordWalk(MatchPlayer* batter);
    static void RecordHitByPitch(MatchPlayer* batter);
    static void RecordSacrifice(MatchPlayer* batter);
    static void RecordStrikeout(MatchPlayer* batter);
    static void RecordBattedOut(MatchPlayer* batter);
    static void RecordReachedOnError(MatchPlayer* batter);
    static void RecordPlateAppearance(MatchPlayer* batter);
    static void RecordPitcherOut(MatchPlayer* pitcher);
    static void RecordStealAttempt(MatchPlayer* runner, bool success);
    static void RecordRun(MatchPlayer* runner);
    static void RecordRunsBattedIn(MatchPlayer* batter, int32_t amount);
    static void RecordError(MatchPlayer* fielder, int32_t amount);

    // Line-up changes: a player registered as batter in a slot with an
    // appearance number, or as pitcher with an appearance order; a
    // substitution giving the incoming player the outgoing batter's slot
    // (next appearance) or the next pitching order (then a pitcher entry and
    // the current-pitcher line back to 0).
    static void RegisterEntry(MatchPlayer* player, int32_t slot, int32_t order, bool asBatter);
    static void RecordSubstitution(MatchPlayer* incoming, MatchPlayer* outgoing, bool asBatter);
    // The second player's record becomes the pitcher the first one faces;
    // the first record's mark is cleared.
    static void LinkRecords(MatchPlayer* first, MatchPlayer* second);

    // A play-log event of the current inning and half for a player, into
    // the second log in the online kinds (4 and 5), else the main log.
    static void AddPlayLogEvent(int32_t type, MatchPlayer* player, int32_t value);

    // Counter changes (A batter, B pitcher) and streak changes (C, the
    // packed pair) of the match records, under the side's team key, for the
    // controller's mode side records when it has them.
    static void ForwardToTrackerA(int32_t teamKey, int32_t instanceId, int32_t playerId, int32_t counter, int32_t value);
    static void ForwardToTrackerB(int32_t teamKey, int32_t instanceId, int32_t playerId, int32_t counter, int32_t value);
    static void ForwardToTrackerC(int32_t teamKey, int32_t playerId, int32_t streak, int32_t value);

private:
    void ClearCandidates();
    PitchingStaff* LeadingStaff(int32_t lead);
    PitchingStaff* TrailingStaff(int32_t lead);
    static int32_t LongReliefLimit();
    static bool IsLongReliever(PlayerMatchStats* record);
    static void ClearHolds(PlayerMatchStats* record);
};
}  // namespace Game
