#pragma once
// PlayResultProcessor: a match resolved at-bat by at-bat without the field.
// Each step draws the at-bat's outcome from the players' ratings and the
// engine's shared random generator (the outcome model, OutcomeModel.cpp),
// turns it into a play-result code, moves the runners, counts the pitches,
// records the batting and pitching statistics and adds the outs and runs to
// the match. It works on the live objects of its MatchController (state,
// scoreboard, teams, players, base running), so a simulated stretch and a
// played stretch continue each other.
//
// Modes: 0 (and 2) the full simulation, which applies statistics, score and
// pitcher outs itself; 1 the highlight recording, whose subclass applies
// them later; 3 until Init. Codes, event kinds and step results are the
// constants below. Main thread only; every draw goes to the shared
// generator, so the order of draws is part of the behaviour.
//
// The processor checks nothing of the match it is given: a controller with
// both teams, a batter, a pitcher, a state and a base-running logic.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchController;
class MatchPlayer;
class MatchTeam;

// What PlayAtBat, Step, SimulateUntilBreak and RunToEnd report.
struct StepResult
{
    static constexpr int32_t NextBatter = 2;
    static constexpr int32_t Stolen = 3;
    static constexpr int32_t RunsScored = 4;
    static constexpr int32_t HalfOver = 5;
    static constexpr int32_t MatchOver = 6;
    static constexpr int32_t HandOver = 7;
};

// The kinds of the events the processor records (and writes to the play log).
struct PlayEventKind
{
    static constexpr int32_t Single = 0;
    static constexpr int32_t Double = 1;
    static constexpr int32_t Triple = 2;
    static constexpr int32_t HomeRun = 3;
    static constexpr int32_t Walk = 4;
    static constexpr int32_t Sacrifice = 6;
    static constexpr int32_t StolenBase = 9;
    static constexpr int32_t CaughtStealing = 10;
    static constexpr int32_t RunnerOut = 11;
    static constexpr int32_t Strikeout = 13;
    static constexpr int32_t FlyOut = 14;
    static constexpr int32_t GroundOut = 15;
    static constexpr int32_t DoublePlay = 16;
    static constexpr int32_t SubstitutedIn = 18;
    static constexpr int32_t SubstitutedOut = 19;
};

struct SimulationMode
{
    static constexpr int32_t Full = 0;
    static constexpr int32_t Highlight = 1;
    static constexpr int32_t FullAlike = 2;
    static constexpr int32_t None = 3;
};

// The play-result codes 1 to 38: 1 walk, 2 walk with the bases loaded, 3
// strikeout, 4-6 single (0-2 runs), 7-10 double (0-3), 11-14 triple (0-3),
// 15-20 ground outs, 21-28 fly outs, 29-34 steals, 35-38 home runs.
struct PlayResultCode
{
    static constexpr int32_t First = 1;
    static constexpr int32_t Last = 38;
    static constexpr int32_t Walk = 1;
    static constexpr int32_t WalkForcingRun = 2;
    static constexpr int32_t Strikeout = 3;
    static constexpr int32_t Single = 4;
    static constexpr int32_t Double = 7;
    static constexpr int32_t Triple = 11;
    static constexpr int32_t GroundOut = 15;
    static constexpr int32_t GroundOutRunnerOutAtThird = 16;
    static constexpr int32_t GroundOutRunnerToThird = 17;
    static constexpr int32_t GroundOutRunnerOutAtHome = 18;
    static constexpr int32_t GroundOutRunScores = 19;
    static constexpr int32_t FlyOut = 21;
    static constexpr int32_t FlyOutDoublePlay = 22;
    static constexpr int32_t SacrificeFly = 24;
    static constexpr int32_t FlyOutDoublePlayRunScores = 26;
    static constexpr int32_t StealSecond = 29;
    static constexpr int32_t CaughtStealingSecond = 30;
    static constexpr int32_t StealThird = 31;
    static constexpr int32_t CaughtStealingThird = 32;
    static constexpr int32_t StealHome = 33;
    static constexpr int32_t CaughtStealingHome = 34;
    static constexpr int32_t HomeRun = 35;

    // The runs a code scores: 0 outside 2-38.
    static int32_t RunsFor(int32_t code);
    // The event of a code (kind; player position 10 the batter, 11 to 13 a
    // runner; count); false outside 1-38.
    static bool EventFor(int32_t code, int32_t& kind, int32_t& position, int32_t& count);
};

// The values the outcome model compares, built afresh for every at-bat
// (OutcomeModel.cpp). Batter: ratings 0, 1, 2, abilities 1, 4, 2, 3, 6,
// 20. Pitcher: ratings 6, 7, 9, abilities 12, 13. Defence, over the
// fielding team's position keys: ability 8 over list A, ability 9 over list
// B, ability 10 over A, ability 10 over B, rating 5 over B, rating 4 over
// list C (A the outfield 7, 8, 9; B the middle infield and third 4, 6, 5;
// C the catcher and infield 2, 3, 4, 5, 6).
struct BatterProfile
{
    static constexpr int32_t kCount = 9;
    float Values[kCount];
    static BatterProfile Build(MatchPlayer* batter);
};

struct PitcherProfile
{
    static constexpr int32_t kCount = 5;
    float Values[kCount];
    static PitcherProfile Build(MatchPlayer* pitcher);
};

struct DefenseProfile
{
    static constexpr int32_t kCount = 6;
    static constexpr int32_t kListA[3] = {7, 8, 9};
    static constexpr int32_t kListB[3] = {4, 6, 5};
    static constexpr int32_t kListC[5] = {2, 3, 4, 5, 6};
    float Values[kCount];
    static DefenseProfile Build(MatchTeam* fielding);
};

class PlayResultProcessor : public ScriptingObject
{
public:
    static constexpr int32_t kStepLimit = 1000;

    int32_t m_Mode;
    bool m_BatterStays;
    int32_t m_ResultCode;
    int32_t m_AtBatCount;
    ScriptingListOf<MatchPlayer*>* m_OutList;
    int32_t m_DeferredPitcherOuts;
    int32_t m_HalfInningRuns;
    int32_t m_StrikeoutCount;
    MatchController* m_Controller;
    MatchPlayer* m_RunnerOnFirst;
    MatchPlayer* m_RunnerOnSecond;
    MatchPlayer* m_RunnerOnThird;

    // Mode 3, no controller.
    void Construct();

    virtual void Init(MatchController* controller, int32_t mode);
    // Begin, Step until the match is over (at most 1000 steps), Finish;
    // answers the last step's result.
    virtual int32_t RunToEnd();
    // Outside the highlight mode both teams take their field places (the
    // fielding team first); then the pitcher decisions start afresh.
    virtual void Begin();
    // Steps until a half ends, the match ends or the live play takes over
    // (at most 1000 steps); answers the last result.
    virtual int32_t SimulateUntilBreak();
    // One at-bat and what follows it: the next batter, the next half, then
    // the pitcher decisions take in the new situation.
    virtual void Step(int32_t& result);
    // The pitcher decisions are settled, then the match info's result
    // record takes the match.
    virtual void Finish();
    virtual void BeginReplay() {}
    virtual void StartLive() {}
    virtual void EndLive() {}
    virtual ScriptingObject* GetNextRecord() { return nullptr; }
    // Puts the batter (10) or the runner on first to third (11 to 13) on
    // the step's out list; a missing runner or another position adds none.
    virtual void PutOut(int32_t position);
    // The at-bat's outcome: the result code, the outs and the runners'
    // target bases (OutcomeModel.cpp).
    virtual void DrawOutcome();
    virtual int32_t PlayAtBat();
    virtual void EndHalfInning();
    // A steal before the at-bat; true with the code 29-34 set when a runner
    // went.
    virtual bool TrySteal();
    // Counts the pitches of the event (setting the count on the state) and,
    // outside the highlight mode, adds them to the pitcher and logs the
    // event when a side of the match is the user's.
    virtual void ExecuteEvent(int32_t kind, MatchPlayer* player, int32_t count);

    void ResolvePlay(int32_t code);
    // The statistics of a code, in the code's order.
    void Apply(int32_t code);
    // Outs, runner moves and runs of the step; the step's result.
    int32_t SettlePlay(bool notSteal);
    void ApplyOuts();
    // Credits n runs scored to the lead runners of the step's start.
    void CreditRuns(int32_t n);
    // The pitches of an event of the kind; sets strikes then balls.
    int32_t CountPitches(int32_t kind);
    // 0 empty, 1 first, 2 second, 3 third, 4 first and second, 5 second and
    // third, 6 first and third, 7 loaded (the step's start runners).
    int32_t GetBaseState();
    // Sends the batter (10) or a runner (11 to 13) to a base; a player
    // missing or without a mover is taken off the bases instead.
    void MoveRunner(int32_t position, int32_t base);
    void PrepareBatter();
    // Modes 0 and 2 put the batter at the plate; the highlight mode
    // re-places the live defence instead.
    void PlaceBatter();
    void AdvanceBatter();
    // The planner's pitcher change, pinch hitter, pinch runner and
    // defensive substitution; in the highlight mode a change also brings
    // the live defence, the fielders and the field in line.
    void ApplySubstitutions();
    // The errors of both line totals from the fielders' ability 8.
    void SettleErrors();

    static void PlacePlayers(MatchTeam* team);
    // A player's ability value (the low end of the ability scale for a
    // missing player or holder).
    static float GetAbility(MatchPlayer* player, int32_t index);
    // A player's rating (the mean of abilities 2n and 2n + 1), the same
    // fallback.
    static float GetRating(MatchPlayer* player, int32_t index);
    // The ends of the ability scale.
    static float AbilityLow();
    static float AbilityHigh();

    // Outcome model (OutcomeModel.cpp).
    // max(0, Lerp(T[a], T[b], InverseLerp(T[0], T[1], x))) over the outcome
    // curve table.
    static float Curve(int32_t a, int32_t b, float x);

    MatchTeam* BattingTeam();
    MatchTeam* FieldingTeam();
    MatchPlayer* Batter();
    MatchPlayer* Pitcher();
    MatchPlayer* Catcher();

protected:
    bool ResolveFreeBase(float x, const float* batter, const float* pitcher);
    void ResolveOut(const float* batter, const float* pitcher, const float* defense);
    void ResolveHit(const float* batter, const float* pitcher, const float* defense);
    void ResolveFlyOut(const float* batter, const float* defense);
    void ResolveGroundOut(const float* defense);
    void ApplyWalk();
    void ApplySingle(float a, float b);
    void ApplyDouble(float a, float b);
    void ApplyTriple();
    void ApplyHomeRun();
    int32_t DecideSteal();
    // The free-base pitcher value: P3 with the bases empty, P4 with runners.
    float PitcherControl(const float* pitcher);
    bool ExtraBaseCheck(MatchPlayer* runner, float a, float b, bool& safe);
};
}  // namespace Game
