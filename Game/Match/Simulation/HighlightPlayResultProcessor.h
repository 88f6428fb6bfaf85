#pragma once
// HighlightPlayResultProcessor: the at-bat simulation of the highlight
// match kinds (3 and 6). It simulates a half-inning at-bat by at-bat but
// records every event as an AtBatRecord instead of applying its statistics.
// When the half-inning ends it either applies the records in one go (a dull
// half-inning: Flush, and the step reports 5 or 6), or, when an event made
// it worth showing (DecideShow), hands it to the live play (7): the play
// states replay the records in the stadium one by one through
// SimulateUntilBreak and GetNextRecord, and the further at-bats of that
// half-inning are simulated and returned one at a time, unsettled, until
// it ends. Made by Make for MatchContext.CreateSimulator's mode 1. Main thread
// only; the draws go to the engine's shared generator in a fixed order.
#include <cstdint>
#include "Game/Match/Simulation/PlayResultProcessor.h"

namespace Game
{
// One recorded event of a half-inning.
class AtBatRecord : public ScriptingObject
{
public:
    // The batting-order slot of the event's player (his record's batting
    // order; -1 without one).
    int32_t m_Slot;
    // The event's count (the runs of the play).
    int32_t m_Count;
    // The play-result code of the step (0 for a runner out issued while the
    // half-inning's records are applied).
    int32_t m_ResultCode;
    // The play event kind.
    int32_t m_Kind;
    // The pitches of the event, and the strikes and balls it left on the
    // match state.
    int32_t m_Pitches;
    int32_t m_Strikes;
    int32_t m_Balls;
    // The outs when the event was made, before the play's own outs.
    int32_t m_Outs;
    // The runners on first to third at the start of the event's step (null
    // for an empty base): the step's runs are credited to them, and its
    // runner outs issued, when the record is applied.
    MatchPlayer* m_RunnerOnFirst;
    MatchPlayer* m_RunnerOnSecond;
    MatchPlayer* m_RunnerOnThird;

    // Slot -1, kind 20, the rest 0.
    void Construct();
};

class HighlightPlayResultProcessor : public PlayResultProcessor
{
public:
    ScriptingListOf<AtBatRecord*>* m_Records;
    // The live play is replaying this half-inning.
    bool m_LiveMode;
    // The current half-inning has been chosen for the live play.
    bool m_ShowHalfInning;

    // The base Init, then no records.
    void Init(MatchController* controller, int32_t mode) override;
    // With records left: drops the replayed one and answers 7 while records
    // remain and fewer than 3 outs stand; at 3 outs the records go. Then
    // steps (at most 1000) until a half or the match ends (5, 6) or the
    // half-inning is handed over (7, after BeginReplay).
    int32_t SimulateUntilBreak() override;
    // Once per shown half-inning: live mode on, the runners cleared, the
    // count back to no outs and no balls, the runner events pruned.
    void BeginReplay() override;
    void StartLive() override { m_LiveMode = true; }
    void EndLive() override { m_LiveMode = false; }
    // The first record, or null.
    AtBatRecord* GetNextRecord() override;
    // Nobody is put out while the live play settles the outs itself.
    void PutOut(int32_t position) override;
    // As the base, but statistics are never applied inside the step; a
    // shown half-inning answers 7 at its end (or the match's), and in live
    // mode every at-bat answers 7 unsettled.
    int32_t PlayAtBat() override;
    // Flush, EndLive, then the base.
    void EndHalfInning() override;
    // No steal in live mode.
    bool TrySteal() override;
    // Mode 1: counts the pitches, lets DecideShow judge the half-inning
    // while it is neither live nor chosen, and records an event that has a
    // player. Other modes: the base.
    void ExecuteEvent(int32_t kind, MatchPlayer* player, int32_t count) override;

    // Applies a dull half-inning's records: the deferred pitcher outs, the
    // inning's runs, each record's statistics, pitches and play-log entry;
    // the batting order index is left as it was.
    void Flush();
    // Removes the runner events (kinds 8 to 12), which are not replayed.
    void PruneRunnerEvents();
    // Whether the half-inning is to be shown, judged on an event of a kind
    // by the simulation tuning's entries 0 to 6 (in this order: live mode;
    // runs; a runner in scoring position; the match would end; strikeouts;
    // a double play by the score difference; a chance by the batting
    // team's average rating for the play that ends the half-inning).
    bool DecideShow(int32_t kind);

    // The match's end test; for a recorded (not live) half-inning with the
    // runs held back for it counted, so that a walk-off ends the match and
    // a lead taken in the top of the ninth keeps it going although the
    // board does not show them yet.
    bool IsMatchOver();

    // A new processor (mode 3 until Init): the maker of mode 1 that the
    // match context's CreateSimulator calls.
    static PlayResultProcessor* Make();

    // A player's batting-order slot: his record's batting order, -1 for a
    // missing player or record.
    static int32_t BattingSlotOf(MatchPlayer* player);
};
}  // namespace Game
