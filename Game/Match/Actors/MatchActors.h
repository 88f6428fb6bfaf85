#pragma once
// The least forms of the match actors, the ball, the running and defence
// groups, the play-resolution objects and the services the match controller
// builds in its set-up. Each holds the data the controller hands it and
// answers "nothing there" for decisions and motion; every hook is virtual,
// so that tests can put recording objects in their place through the
// controller's object factory (MatchObjectFactory). Their own subsystems
// fill the same classes.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Actors/SubstitutionBook.h"
#include "Game/Match/Actors/SubstitutionPlanner.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "ScriptApi/Core/Vector2.h"
#include "ScriptApi/Core/Vector3.h"
#include "Game/Match/Actors/SprayChart.h"
#include "Game/Match/Actors/PlayerAnimator.h"
#include "Game/Match/Events/MatchEventConditions.h"
#include "Game/Match/Actors/DefenseGroup.h"

namespace Game
{
class MatchController;
class TeamInfo;

class MatchPlayer;
class MatchState;
class PitchAid;
class BaseRunningLogic;

// A runner of the play (the batter-runner or a runner on base): its player,
// the base it has reached and the base it runs to, and its flags.
class FieldMover : public ScriptingObject
{
public:
    MatchPlayer* m_Player;
    int32_t m_Base;
    int32_t m_TargetBase;
    bool m_Out;
    bool m_Scored;
    bool m_Forced;
    bool m_Arrived;
    bool m_Tagged;
    bool m_Safe;
    // How far off the base line the runner stands (his lead).
    float m_LineOffset;
    // Puts the runner at a point of his path to a base at a step (the
    // peer's runner); the running code fills it.
    virtual void Place(int32_t /*step*/, int32_t /*base*/, NuvexEngine::Vector3 /*point*/) {}
    // The run-leg code: the kind (m_Kind below; 8 the batter at home).
    int32_t get_RunLeg() { return m_Kind; }
    void set_RunLeg(int32_t value) { m_Kind = value; }
    // Three run-state flags: the throw planner does not play on a runner
    // with any of them set (with the exceptions its choice states).
    bool m_Flag;
    bool m_Flag2;
    bool m_Flag3;

    MatchPlayer* get_Player() { return m_Player; }
    float get_LineOffset() { return m_LineOffset; }
    bool get_IsForced() { return m_Forced; }
    bool get_Flag() { return m_Flag; }
    bool get_Flag2() { return m_Flag2; }
    bool get_Flag3() { return m_Flag3; }
    // The run code the fielders' runner lookup reads: the runner's state
    // (10 once he is arriving on a base: he no longer reacts to throws).
    int32_t get_RunCode() { return m_State; }
    // His motion reacts to a throw to the base he runs to; the runner
    // animation fills it (nothing until then).
    virtual void ReactToThrow() {}
    // He runs on the pitch (set from the base-running decision).
    bool m_IsRunning;
    bool get_IsRunning() { return m_IsRunning; }
    bool get_IsOut() { return m_Out; }
    virtual void SetOut(bool out) { m_Out = out; }
    // A mover action (4 sends a runner back to its base).
    virtual void SetAction(int32_t /*action*/) {}
    // Binds the mover to its player (see FieldMover.cpp); then the runner
    // state it starts in.
    virtual void Init(MatchPlayer* player);
    // The mover's state without force (SetState).
    virtual void ChangeState(int32_t state) { SetState(state, false); }
    // Sends the runner to a base (1 to 3 the bases, 4 home plate; 4 also
    // takes a runner put out off the bases). Without a field to run on the
    // runner reaches it at once: the reached base follows the target.
    virtual void SetTargetBase(int32_t base)
    {
        m_TargetBase = base;
        m_Base = base;
    }

    // The runner as base running drives it (Game/Match/Running/FieldMover.cpp):
    // m_Base is the base it last reached, m_Scored its scores flag. The
    // state codes are the runner states (Game/Match/Running/RunnerStates.cpp:
    // 1 reset on the start base, 2 idle, 3 delayed start, 4 scramble back,
    // 5 walk back, 6 hold, 7 run, 8 lead off, 9 return from the lead, 10
    // reach a base, 11 hesitate, 12 stand at the start base, 13 dive back,
    // 14 leave the field); the kind is the run leg (1-4 running toward a
    // base, 5-7 going back, 8 the batter at the plate, 9-12 standing on a
    // base, 12 having scored).
    int32_t m_State;
    int32_t m_AssignedBase;
    int32_t m_Kind;
    bool m_OnBase;
    bool m_Held;
    bool m_Committed;
    bool m_Advancing;
    bool m_Stealing;
    bool m_MayRun;
    bool m_HoldMark;
    float m_StealStartTime;
    // Where the runner stands on the field (its actor follows it), and the
    // straight timed move (made with the mover's parts; its positions come
    // back through PlaceFromMove).
    NuvexEngine::Vector3 m_FieldPoint;
    class StraightMove* m_Straight;
    int32_t m_CloseCalls;
    class RunnerAnimDriver* m_AnimDriver;
    class RunPathSet* m_Paths;

    // Field position - 10 (0 the batter-runner, 1-3 the runners); -1
    // without a player.
    int32_t get_RunnerIndex();
    int32_t get_State() { return m_State; }
    // Leaves the current state and enters the new one; the same state is
    // re-entered only with force. Nothing without an animation driver.
    void SetState(int32_t state, bool force);
    int32_t get_ReachedBase() { return m_Base; }
    void set_ReachedBase(int32_t base) { m_Base = base; }
    int32_t get_TargetBase() { return m_TargetBase; }
    // The target and the assigned base. Without force, a runner still on
    // its way forward (reached below target, advancing) only changes its
    // assigned base, and a base below the slot index is raised to it.
    void SetTargetBase(int32_t base, bool force);
    int32_t get_AssignedBase() { return m_AssignedBase; }
    void set_AssignedBase(int32_t base) { m_AssignedBase = base; }
    int32_t get_Kind() { return m_Kind; }
    void set_Kind(int32_t kind) { m_Kind = kind; }
    bool get_Forced() { return m_Forced; }
    void SetForced(bool value) { m_Forced = value; }
    bool get_OnBase() { return m_OnBase; }
    void SetOnBase(bool value) { m_OnBase = value; }
    bool get_Scores() { return m_Scored; }
    void SetScores(bool value) { m_Scored = value; }
    bool get_Held() { return m_Held; }
    void SetHeld(bool value) { m_Held = value; }
    bool get_Committed() { return m_Committed; }
    void SetCommitted(bool value) { m_Committed = value; }
    bool get_Advancing() { return m_Advancing; }
    void set_Advancing(bool value) { m_Advancing = value; }
    bool get_Stealing() { return m_Stealing; }
    bool get_MayRun() { return m_MayRun; }
    void SetMayRun(bool value) { m_MayRun = value; }
    bool get_HoldMark() { return m_HoldMark; }
    void SetHoldMark(bool value) { m_HoldMark = value; }
    float get_StealStartTime() { return m_StealStartTime; }
    void SetStealStartTime(float value) { m_StealStartTime = value; }
    // Places the runner that far from its starting base toward the next
    // (PlaceOnBaseLine).
    void SetLeadOff(float distance) { PlaceOnBaseLine(distance); }
    float get_LeadDistance() { return m_LineOffset; }
    // The running clock (the mover's timer): set and started, and read.
    void SetClock(float seconds);
    float get_Clock();
    // One fixed step (FixedStep), and one of a given length.
    void Tick() { FixedStep(); }
    void Step(float seconds);
    // A current move under way on a running clock.
    bool IsMoving();
    // The current move's time left (never below 0); 0 while not moving.
    float GetRemainingTime();
    void ResetMoves() { StopMoves(); }
    void PlayCloseCall() { ++m_CloseCalls; }
    NuvexEngine::Vector3 get_FieldPoint() { return m_FieldPoint; }
    // The straight move's position sink: the runner stands there.
    void PlaceFromMove(NuvexEngine::Vector3 point, bool groundCast);
    void set_FieldPoint(NuvexEngine::Vector3 point);
    class RunnerAnimDriver* get_AnimDriver() { return m_AnimDriver; }
    class RunPathSet* get_Paths() { return m_Paths; }
    // A straight timed move from where the runner stands at the runner's
    // speed (or over `duration` seconds when positive).
    void MoveTo(NuvexEngine::Vector3 point, float duration);

    // The field mover proper (Game/Match/Running/FieldMover.cpp; its states
    // in RunnerStates.cpp). Under the names above: the current base is
    // m_Base, the next base m_TargetBase, the goal base m_AssignedBase, the
    // run leg m_Kind, the scoring flag m_Scored, must-run m_Committed,
    // settled m_Stealing, can-act m_MayRun, the start wait
    // m_StealStartTime, the hold flag m_HoldMark, the path set m_Paths.
    MatchController* m_Controller;
    class PlayTimer* m_Timer;
    class MoveBase* m_CurrentMove;
    class PathMove* m_Path;
    bool m_Awarded;
    bool m_StateEntered;

    // The controller's timing table (index, argument): the runners' lead
    // times 69 and 70; installed by the controller's timing owner (until
    // then 0).
    using LeadTimeFunction = float (*)(MatchController* controller, int32_t index, int32_t argument);
    static inline LeadTimeFunction s_LeadTime = nullptr;
    // The controller's runner camera rig following a base with a lead
    // time; installed by the presentation (until then nothing follows).
    using FollowBaseFunction = void (*)(MatchController* controller, int32_t base, float time);
    static inline FollowBaseFunction s_FollowBase = nullptr;

    MatchController* get_Controller() { return m_Controller; }
    // The controller the mover works in: the one Init bound, else its
    // player's.
    MatchController* get_MatchController();
    class PlayTimer* get_Timer() { return m_Timer; }
    class MoveBase* get_CurrentMove() { return m_CurrentMove; }
    class StraightMove* get_Straight() { return m_Straight; }
    class PathMove* get_Path() { return m_Path; }
    bool get_Awarded() { return m_Awarded; }
    void set_Awarded(bool value) { m_Awarded = value; }
    bool get_StateEntered() { return m_StateEntered; }
    void set_StateEntered(bool value) { m_StateEntered = value; }
    float get_WaitTime() { return m_StealStartTime; }
    void set_WaitTime(float value) { m_StealStartTime = value; }
    void set_LineOffset(float value) { m_LineOffset = value; }
    // Field position - 10: 0 the batter, 1 to 3 the runners.
    int32_t get_StartBase();
    // Where the runner stands: his actor's position, or without an actor
    // the mover's own field point.
    NuvexEngine::Vector3 GetActorPosition();

    // The runner back on his start base: bases, driver, run leg, flags
    // (Forced kept), moves stopped.
    void ResetOnBase();
    // The current state's fixed-step work, then the running timer advances
    // by the engine's frame time.
    void FixedStep();
    // A state change for the batter or a runner only: nothing for the same
    // state without force, nor before the mover has its driver; else the
    // old state's exit, the new state and its entry.
    void ChangeState(int32_t state, bool force);
    // A run from `from` to `to`: mode 0 straight, 1 the curved rounding
    // path, other modes choose (ChoosePath). A missing path row falls back
    // to the straight move.
    void StartRun(int32_t mode, bool face, NuvexEngine::Vector3 from, NuvexEngine::Vector3 to);
    // The path kind of a chosen run; answers whether it is straight.
    bool ChoosePath(int32_t& kind);
    void StartStraight(bool face, NuvexEngine::Vector3 from, NuvexEngine::Vector3 to, float duration);
    // SetTargetBase (base, force).
    void SetTarget(int32_t base, bool force) { SetTargetBase(base, force); }
    // The go signal (see FieldMover.cpp).
    void SetFlag(bool value);
    // Sets the runner at his lead: that far along the line to the next base.
    void PlaceOnBaseLine(float distance);
    float DistanceToBase(int32_t base);
    // The current move's time left at the timer's time; -1 without a timer.
    float RemainingMoveTime();
    bool CurrentMoveIsPath();
    bool IsCommitted() { return m_Forced || m_Committed; }
    void StopMoves();
    void SetTimerElapsed(float t);
    // Seconds this runner needs for d metres at the path set's speed.
    float TimeForDistance(float d);
    BaseRunningLogic* get_BaseRunning();
    bool BattingTeamTest();
    bool CanTagUp();
    bool ShouldHold();
    bool CanSettle();
    void NotifyArrival();
    void LeadOffSignal();
    void PlayFixedState();
    // The runner's speed (metres per second) as base running reckons it.
    float RunSpeed();

    // The state operations (RunnerStates.cpp).
    void EnterState(int32_t state);
    void UpdateState();
    void ExitState(int32_t state);

private:
    // Makes the moves and the path set a mover run without an actor lacks
    // (a headless runner given a driver).
    void EnsureMoves();
    // The run leg of a runner back on his base: 11, 10, 9 for bases 3, 2, 1.
    void SetRunLegByBase();
    // Steps the current move at the timer's time.
    void StepMove();
    // The actor is within `distance` of base(`base`).
    bool IsWithin(float distance, int32_t base);
    // The entries of states 10 (reach a base) and 14 (leave the field).
    void EnterReachBase(BaseRunningLogic* running, class RunnerJudge* judge, int32_t position);
    void EnterLeaveField(BaseRunningLogic* running);
};

// The runners that have arrived at their bases during a play.
class RunnerList : public ScriptingObject
{
public:
    virtual void Add(FieldMover* /*mover*/) {}
};

// The base-running decider: forced advances and moving every runner on.
class RunDecider : public ScriptingObject
{
public:
    // The controller's moments of a play: a walk or hit by pitch
    // (AdvanceOnAward), a two-base award (AdvanceAllTwoBases), before the
    // pitch (ResetRunAnimations) and as the pitch is delivered
    // (ApplyStealOrders, automatic when the game runs the bases).
    virtual void AwardBases(bool pinUnforced) { AdvanceOnAward(pinUnforced); }
    virtual void AdvanceRunners() { AdvanceAllTwoBases(); }
    virtual void Reset() { ResetRunAnimations(); }
    virtual void ResetChoice();

    // The play-phase runner control (Game/Match/Running/RunDecider.cpp).
    MatchController* m_Controller;
    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    MatchController* get_Controller() { return m_Controller; }
    void set_Controller(MatchController* controller) { m_Controller = controller; }
    // Withdraws a runner's steal; true (and nothing done) when the runner
    // is null or not stealing.
    virtual bool CancelSteal(FieldMover* runner, bool resend);
    // Not hold, code 5 or 6, and (flag or the runner's on-base flag).
    static bool IsSendCode(FieldMover* runner, bool hold, bool flag, int32_t code);
    // The home side leads while it bats in the ninth inning or later
    // (counting the runners whose run is on its way when asked).
    virtual bool IsGameDecided(bool countScoring);
    // The runners react to a pick-off throw to a base (nothing yet).
    virtual void OnPickoffThrow(int32_t /*base*/) {}

    // Run action 0 for the runners on base.
    void ResetRunAnimations();
    // Walk or hit by pitch: forced runners, and unforced ones with every
    // slot below filled, move up one base; with pinUnforced the others are
    // pinned to their base.
    void AdvanceOnAward(bool pinUnforced);
    void AdvanceAllTwoBases();
    void HomeRun();
    void EndPlay();
    void SettleRunnersAfterPlay();
    void StartRunnersOnPitch(int32_t namedIndex);
    void ApplyStealOrders(bool automatic);
    void StartSteal(int32_t slotIndex, bool go, float startTime);
    void StopAllRunners();
    bool NotTwoOutFullCount();
    bool MoreThanOneForcedOut();
    static void CheckCloseCall(FieldMover* runner, float time);
    // Drops the steal orders of the match state that the runner ahead
    // blocks; the base-running judgement fills it.
    virtual void ValidateStealOrders() {}
    // The run animation of the runner at a position through his player's
    // animator wrapper (10 the batter-runner, 11 to 13; nobody there:
    // nothing): the run triggers reset, the two run integers (run-animation
    // ids 5 and 6) and with trigger the run trigger (id 2). Whether the
    // play's runners are settled: always for situation codes 13 and 7, else
    // when each runner slot is empty, safe, out or not running a leg 1 to 7.
    virtual void SetRunAnimation(int32_t position, int32_t a, int32_t b, bool trigger);
    virtual bool AllSettled();
};

// A side's defensive alignment: the id the user asked for and the id in use.
class TeamAlignment : public ScriptingObject
{
public:
    int32_t m_RequestedId;
    int32_t m_CurrentId;
};

class BaseRunningLogic : public ScriptingObject
{
public:
    MatchController* m_Controller;
    // Stores the flag and the controller, creates the companions in order
    // (play applier, fielding start, decider, judge), then Reset (true).
    virtual void Setup(bool setupFlag, MatchController* controller);
    // Each slotted runner's actor update, then its mover's clock tick.
    virtual void Update();
    virtual void Dispose() {}
    // The batter-runner's phase (StartBatterPhase).
    virtual void Decide(int32_t kind, bool flag) { StartBatterPhase(kind, flag); }
    // The batted ball's kind (-1 none) and detail after a swing: mode 0 at a
    // point, 1 without one.
    virtual void EvaluateBattedBall(int32_t /*mode*/, int32_t& kind, int32_t& detail)
    {
        kind = -1;
        detail = 0;
    }
    virtual void SetBuntStance(bool /*on*/) {}
    // A runner order (runner 1 to 4): forward or back.
    // The user's base command (RunnerJudge::CommandRunner): base 1 to 4.
    virtual void OrderRunner(int32_t runner, bool advance);
    // Removes the runners of positions 11, 12 and 13.
    virtual void ClearRunners();
    // Clears the play fields and the registries and puts every runner back
    // to rest; the slots are emptied unless keepRunners.
    virtual void Reset(bool keepRunners);
    virtual void PrepareBatter(int32_t /*kind*/) {}
    // Prepares a runner's movement (a runner's animator was reset): his
    // animation driver back to no motion.
    virtual void PrepareRunner(FieldMover* mover);
    // The ball is put in play (BeginPlay).
    virtual void StartPlay() { BeginPlay(); }
    // Told whether the ball is foul, with the fielders' plan value.
    virtual void TellFoul(bool /*foul*/, int32_t /*plan*/) {}
    // Takes the runner of a position (10 the batter-runner, 11 to 13 the
    // runners) off the bases and resets his runner state; other positions
    // are ignored.
    virtual void RemoveRunner(int32_t position);
    // The mover at a position (10 the batter-runner, 11 to 13 the runners), or null.
    virtual FieldMover* GetRunner(int32_t position);
    // Enters the batter as the batter-runner (slot 0), his mover at home
    // with no target; nothing for a player without a mover.
    virtual void RegisterBatter(MatchPlayer* batter);
    // The play's moves become the bases: from slot 3 down to 0, a runner
    // whose mover is out, has scored or reached home (or, for the
    // batter-runner, never left it) leaves the bases; every other runner
    // stands on the base his mover reached (position 10 + base).
    virtual void CommitRunners();
    // The runners the logic holds: slot 0 the batter-runner, 1 to 3 the
    // runners on first to third (null when empty).
    FieldMover* m_RunnerSlots[4];
    // The mover in a base-running slot (0 the batter-runner, 1 to 3 the
    // runners on first to third), or null.
    virtual FieldMover* GetRunnerAtSlot(int32_t slot) { return GetRunner(10 + slot); }
    // Kind 0 runners on base, 1 active, 2 out, 3 scored (batter-runner included).
    virtual int32_t CountRunners(int32_t kind);
    // The code of the occupied bases (0 when none): GetOccupancyCode.
    virtual int32_t GetBaseState() { return GetOccupancyCode(); }
    // A runner set off with the pitch; told that a fielder holds the ball
    // (mode, play code). The running's play code fills them.
    virtual bool get_StealOn() { return false; }
    virtual void OnBallHeld(int32_t /*mode*/, int32_t /*playCode*/) {}
    // Told that the runner of a field position is played at a base (a
    // throw goes there); the base-running judgement fills it.
    virtual void OnThrowTo(int32_t /*position*/, int32_t /*base*/) {}
    // The field position of the runner heading for a base (GetBaseTarget:
    // for first base it may be 10, the batter-runner), and the runner
    // heading home (FindRunnerByKind (4, includeScoring)).
    int32_t GetPositionHeadingTo(int32_t base) { return GetBaseTarget(base); }
    FieldMover* FindRunnerHeadingHome(bool includeScoring) { return FindRunnerByKind(4, includeScoring); }
    RunDecider* m_Decider;
    RunnerList* m_Arrivals;
    RunDecider* get_Decider();
    RunnerList* get_Arrivals();

    // The registry and switchboard of the runners (Game/Match/Running/
    // BaseRunningLogic.cpp). Base index 0 is home plate, 1 to 3 first to
    // third; entries hold field positions (0 none).
    class RunnerJudge* m_Judge;
    class RunnerPlayApplier* m_PlayApplier;
    class BattedBallRunStart* m_FieldingStart;
    class RunnerEventRecord* m_EventRecord;
    int32_t m_PendingArrivals[4];
    int32_t m_BaseOccupants[4];
    int32_t m_BaseTargets[4];
    int32_t m_PlayCode;
    int32_t m_StartOuts;
    bool m_BallFielded;
    bool m_StealStarted;
    bool m_RunnersFrozen;
    bool m_SetupFlag;

    // The companions are made on first use when Setup has not run.
    class RunnerJudge* get_Judge();
    void set_Judge(class RunnerJudge* judge) { m_Judge = judge; }
    void set_Decider(RunDecider* decider) { m_Decider = decider; }
    class RunnerPlayApplier* get_PlayApplier();
    class BattedBallRunStart* get_FieldingStart();
    class RunnerEventRecord* get_EventRecord();
    int32_t get_PlayCode() { return m_PlayCode; }
    void set_PlayCode(int32_t code) { m_PlayCode = code; }
    int32_t get_StartOuts() { return m_StartOuts; }
    void set_StartOuts(int32_t outs) { m_StartOuts = outs; }
    bool get_BallFielded() { return m_BallFielded; }
    void set_BallFielded(bool value) { m_BallFielded = value; }
    bool get_StealStarted() { return m_StealStarted; }
    void set_StealStarted(bool value) { m_StealStarted = value; }
    bool get_RunnersFrozen() { return m_RunnersFrozen; }
    void set_RunnersFrozen(bool value) { m_RunnersFrozen = value; }

    // The ball is put in play: stealing runners' clocks, the batter's
    // phase, the fielding outcome, the batter-runner's place.
    void BeginPlay();
    void ApplyFieldingOutcome(bool holdFlag, int32_t code);
    void OnBallFielded(bool fielded, int32_t code);

    // Slots and lookups.
    FieldMover* GetRunnerSlot(int32_t index);
    // The runner of a field position and its slot index (10-13 -> 0-3;
    // position 0 gives -2, any other -1, both without a runner).
    FieldMover* GetRunner(int32_t position, int32_t& index);
    void RegisterRunner(MatchPlayer* player);
    void MoveRunnerSlot(int32_t fromPosition, int32_t toPosition);
    void HideRunner(int32_t position);
    void HideBaseRunners();
    void PutRunnerOnField(int32_t position, bool fromBattingOrder, int32_t orderIndex);
    int32_t GetOccupancyCode();
    bool NoRunnersOnBase();
    FieldMover* FindRunnerByKind(int32_t base, bool includeScoring);
    FieldMover* FindRunnerByAssignedBase(int32_t base, int32_t& index);

    // Registries.
    int32_t GetBaseOccupant(int32_t base);
    void SetBaseOccupant(int32_t base, int32_t position, bool skip, bool add);
    int32_t GetBaseTarget(int32_t base);
    void SetBaseTarget(int32_t position, int32_t base, bool clearOnly);
    int32_t IndexOfBaseTarget(int32_t position);
    int32_t GetPendingArrival(int32_t index);
    void AddPendingArrival(int32_t position);
    void ClearPendingArrival(int32_t index);

    // Commands: every rule moves a runner through SendRunnerToBase.
    void SendRunnerToBase(FieldMover* runner, int32_t base, int32_t followUp);
    void SendRunnerToBaseAt(int32_t slotIndex, int32_t base, int32_t followUp);
    void SendRunnerToBaseFrom(int32_t position, int32_t base, int32_t followUp);
    void ReturnStealingRunner(FieldMover* runner);
    void HoldRunner(FieldMover* runner);
    void HoldAllRunners();
    bool RetreatTrailingRunners(int32_t position, int32_t base);
    bool MoveRunnerToBase(int32_t position, int32_t base);
    void SetHoldMarks(bool value, int32_t index);
    void SetMayRun(bool value, int32_t position);
    void SetRunnerTargets(int32_t position, int32_t base);
    void SetRunAnimation(FieldMover* runner, int32_t value);
    void ReportRunnerBase(int32_t position, bool forward, int32_t base, int32_t extra);
    // A runner event for the controller (kind 3: a runner's arrival to be
    // counted), through its fielding-event entry.
    virtual void RaiseRunnerEvent(int32_t kind, MatchPlayer* player);

    // Batter-runner timing.
    void StartBatterPhase(int32_t phase, bool schedule);
    float GetBatterPhaseTime(int32_t phase, int32_t batterAction, bool swingStarted, bool hand);
    float SumBatterPhaseTimes(int32_t from, int32_t to, int32_t batterAction, bool swingStarted, bool hand);
    float GetSwingTime(int32_t batterAction, bool hand);
    void SetBatterAnimatorValue(bool value);
    void GetBatterDriverValues(int32_t argument, int32_t& a, int32_t& b);
    // The timed steps.
    void OnBatterSwingStep();
    void OnBatterRunStart();
    void OnBatterPhaseSync();
    static constexpr const char* kSwingStepName = "BatterSwingStep";
    static constexpr const char* kRunStartName = "BatterRunStart";

    // What the field movers ask of the running beyond the registry
    // (Game/Match/Running/BaseRunningLogic.cpp): the force count (slotted
    // runners still in play whose forced flag is set). The planner's hold
    // test, the claim test, the
    // order list, the forced runners' start and the push of the runners
    // behind an arrival are hooks the running rules fill: until then no
    // hold, no claims, no orders kept, nothing started or pushed.
    int32_t CountForcedRunners();
    virtual bool IsHoldTest() { return false; }
    virtual bool IsClaimOpen() { return false; }
    virtual void ClearOrders(int32_t /*index*/) {}
    virtual void StartForcedRunners() {}
    virtual void PushRunners(int32_t /*position*/, int32_t /*base*/) {}
};

class FielderGroup : public ScriptingObject
{
public:
    MatchController* m_Controller;
    virtual void Bind(MatchController* controller) { m_Controller = controller; }
    // The frame step of the defence (FielderGroup.cpp): nothing while the
    // clock is stopped.
    virtual void Update();
    // The pitcher's pickoff throw to base 1 to 3 (PickoffThrow).
    virtual void Pickoff(int32_t base);
    // A throw to a target (1 to 5) when the group's throw check passes
    // (RequestUserThrow).
    virtual void ThrowToTarget(int32_t target);
    // The defensive formation of that id (ApplyFormation).
    virtual void ApplyAlignment(int32_t id, bool flag);
    // The current plan code (13 leaves the runners alone).
    int32_t m_PlanCode;
    // What base running asks of the defence: seconds until its throw
    // reaches a base (float max while no throw is planned, and for a base
    // outside 0..4), the coverage of the base a runner heads to, and the
    // estimated throw of a fielder to a base (float max until estimated).
    virtual float GetThrowTime(int32_t base, bool forced);
    // A runner was given a target base (OnRunnerTargetsBase).
    virtual void SetupCoverage(int32_t base);
    virtual float EstimateThrowTime(MatchPlayer* fielder, int32_t base);
    // The play's FieldingOutcomeCode (1-13).
    int32_t get_OutcomeCode() { return m_PlanCode; }
    // The runner heading for a base (1 to 3, 4 home plate; includeScoring:
    // one already scoring counts at home plate), or null (RunnerLookup).
    virtual FieldMover* FindRunnerMover(int32_t base, bool includeScoring);
    // The runner heading for a base: his time to it in seconds (distance
    // over running speed); -1 without a runner.
    virtual float GetRunnerTimeRatio(int32_t base);
    // The runner heading for a base is played there: the base running is
    // told and his motion reacts.
    virtual void AdvanceRunnerMover(int32_t base);
    // Told of every runner decision; nothing listens yet.
    virtual void OnDecision(bool /*out*/) {}
    // Before a pitch.
    virtual void ResetForPitch() {}
    // Every fielder back to his place (a restored match).
    virtual void Reset() {}
    // Base coverage of a kind (clears the pending throw and marks it set).
    // The coverage's play type (FieldingCoverage::SetupFieldingCoverage).
    virtual void SetupBaseCoverage(int32_t kind);
    virtual void HoldRunnerOnFirst();
    // The play states' calls of one pitch, each the entry point of the
    // step from the pitch to the catch (FielderGroupPitchToCatch.cpp): the
    // catcher's set sign; the fielders' ready motion as the pitch is
    // delivered (OnPitchStarted); the catcher holding the pitch while
    // runners go (OnPitchReachedCatcher); the pitch getting away
    // (OnPitchGotAway); a stored batted ball resumed (RestartPlay with the
    // mode); a strikeout (OnThirdOutCoverage).
    virtual void CatcherSetTrigger();
    virtual void ReadyMotion() { OnPitchStarted(); }
    virtual void SetOrder(int32_t /*order*/) {}
    virtual void StartRunnerPlay() { OnPitchReachedCatcher(); }
    virtual void StartThrowPlay() { OnPitchGotAway(); }
    virtual void SetState(int32_t state) { RestartPlay(state); }
    virtual void RecordStrikeout() { OnThirdOutCoverage(); }
    // The kind of the current catch plan (2 a catch), or 0 without one.
    int32_t m_CatchPlanKind;
    // Whether a fielder stands at a position 1 to 9, and its catch value.
    virtual bool HasFielder(int32_t /*position*/) { return false; }
    virtual float GetCatchValue(int32_t /*position*/) { return 0.0f; }
    // The play clock in seconds: restarts at 0 for each play; the delayed
    // calls and the fielders' motion actions are timed on it.
    float m_PlayClock;
    float get_PlayClock() { return m_PlayClock; }
    // The point the fielders' turn-in-place aims at (installed in each
    // fielder's unit as its focus point), height 0: the origin without a
    // ball; in pick-off and pitch plays (play types 2 and 4) the point in
    // front of the mound while the pitcher holds the ball, else the origin;
    // otherwise the ball holder's position, or the ball's.
    virtual NuvexEngine::Vector3 GetFocusPoint();
    // The ball parented to `anchor` with `holder` as the holding transform,
    // while there is a ball and the anchor is live; else nothing.
    virtual void AttachBall(ScriptingObject* anchor, ScriptingObject* holder);

    // The defence on the field (Game/Match/Fielding/FielderGroup.cpp). The
    // parts below are created by CreateParts as their play code lands; an
    // absent (null) part counts as inactive and its calls do nothing.
    class ThrowPlanner* m_ThrowPlanner;
    class FielderMotionPlanner* m_MotionPlanner;
    class CatchPlan* m_CatchPlan;
    class FieldingCoverage* m_Coverage;
    class ThrowFlight* m_ThrowFlight;
    class ThrowReception* m_ThrowReception;
    class BaseStepExecution* m_BaseStep;
    class BallCarryExecution* m_BallCarry;
    class RunnerWatch* m_RunnerWatch;
    class UserThrowRequest* m_UserThrowRequest;
    class BallPickupExecution* m_BallPickup;
    // Fielding position 1-9 of the fielder who holds (or is about to hold)
    // the ball; 0 none.
    int32_t m_BallHolderPosition;
    // Slot i holds the unit of fielding position i + 1; null until loaded.
    ScriptingArrayOf<class FielderMotion*>* m_Fielders;
    // The last defensive formation applied; -1 until one is.
    int32_t m_FormationId;
    bool m_ClockRunning;
    // The play began with the pitcher or catcher holding the ball.
    bool m_PlayFromHold;
    // Play-clock seconds at which the pending throw is released.
    float m_ReleaseTime;
    // A throw or carried ball reached its base since the last catch.
    bool m_BallArrived;

    void Construct();
    // The parts in their order, then the group as the delayed calls' owner.
    void CreateParts();
    void set_Controller(MatchController* controller) { Bind(controller); }
    MatchController* get_Controller() { return m_Controller; }
    class ThrowPlanner* get_ThrowPlanner() { return m_ThrowPlanner; }
    class FielderMotionPlanner* get_MotionPlanner() { return m_MotionPlanner; }
    class CatchPlan* get_CatchPlan() { return m_CatchPlan; }
    class FieldingCoverage* get_Coverage() { return m_Coverage; }
    class ThrowFlight* get_ThrowFlight() { return m_ThrowFlight; }
    class ThrowReception* get_ThrowReception() { return m_ThrowReception; }
    class BaseStepExecution* get_BaseStep() { return m_BaseStep; }
    class BallCarryExecution* get_BallCarry() { return m_BallCarry; }
    class RunnerWatch* get_RunnerWatch() { return m_RunnerWatch; }
    class UserThrowRequest* get_UserThrowRequest() { return m_UserThrowRequest; }
    class BallPickupExecution* get_BallPickup() { return m_BallPickup; }
    int32_t get_PlayCode() { return m_PlanCode; }
    void set_PlayCode(int32_t code) { m_PlanCode = code; }
    int32_t GetPlayCode() { return m_PlanCode; }
    bool get_PlayFromHold() { return m_PlayFromHold; }
    void set_PlayFromHold(bool value) { m_PlayFromHold = value; }
    bool get_ClockRunning() { return m_ClockRunning; }
    // Turning the clock on brings a negative play clock to 0.
    void set_ClockRunning(bool running);
    // The unit of position 1-9; null for any other number.
    class FielderMotion* GetFielder(int32_t position);
    // The unit in slot 0-8; null above 8.
    class FielderMotion* GetFielderAt(int32_t index);
    // The unit into slot 0-8 (ignored outside), with the group as its focus
    // point provider and release receiver.
    void SetFielder(int32_t index, class FielderMotion* unit);
    // The fielding team's pitcher, catcher, then positions 3 to 9 as its
    // position list has them; slots without a player stay as they were.
    void LoadFielders();
    // The ball's trajectory; null without a ball.
    class TrajectoryBuilder* GetBallBody();
    // The ground point under the ball, or under the catch point while the
    // catch plan is active with a catch window; height 0.
    NuvexEngine::Vector3 GetBallGroundPoint();
    // The fielding team is the user's to play.
    bool IsUserFielding();
    // No phase open (the catch plan open while active and not caught).
    bool IsSettled();
    // As IsSettled, but true early once a ball has arrived while the catch,
    // base step and pickup are closed; the defence's play-over test.
    bool IsSettledOrArrived();
    // End of a half-inning: every unit's actions cleared and the parts
    // reset; the clock, the holder, the play code and the slots stay.
    void Clear();
    // The held ball (Game/Match/Fielding/FielderGroupHeldBall.cpp): the
    // pending throw's release, the holder's next decision (chosenTarget 0:
    // the planner's or the user's choice; forcedBase handed to the
    // planner) and giving up a base step.
    virtual void ReleaseThrow();
    virtual void DecideNextAction(int32_t chosenTarget, int32_t forcedBase);
    virtual void AbandonBaseStep(bool skipDecide);
    // The delayed-call key of the pending throw's release.
    static constexpr const char* kReleaseStepKey = "ReleaseStep";

    // What a received online play drives (Game/Match/Fielding/
    // FieldingCompanions.cpp): the ball in play by id, the arrival time of
    // the peer's throw, the balls of the play and the companions.
    int32_t m_CurrentBallId;
    float m_ArrivalTime;
    ScriptingListOf<class FieldBall*>* m_Balls;
    class FieldingCompanions* m_Companions;
    // The ball of that id, or null.
    class FieldBall* FindBall(int32_t id);
    void AddBall(class FieldBall* ball);
    class FieldingCompanions* get_Companions();
    class ThrowPlanner* GetOrMakeThrowPlanner();
    // The delayed-call keys of the waits a peer's throw or catch cancels and
    // of the arrivals it schedules.
    static constexpr const char* kCatchWaitKey = "CatchWait";
    static constexpr const char* kThrowWaitKey = "ThrowWait";
    static constexpr const char* kThrowArrivalKey = "ThrowArrival";
    static constexpr const char* kCatchArrivalKey = "CatchArrival";
    // Reactions the fielding play code fills.
    virtual void PrepareCatchPlan() {}
    virtual void OnCatchCancelled() {}
    virtual void OnThrowCancelled() {}
    virtual void OnBallHandled(int32_t /*action*/) {}
    virtual void RefreshPositions() {}
    // The throw reached its receiver (the group's own arrival step, or a
    // peer's throw): he holds the ball and decides again.
    virtual void OnThrowArrived();
    virtual void OnCatchArrived() {}
    // From the pitch to the catch (FielderGroupPitchToCatch.cpp): the play
    // states' entry points in the order of a pitch, the two passes of a
    // batted ball and the steps they schedule on the play clock.
    static constexpr const char* kCatchTimeStepKey = "CatchTimeStep";
    static constexpr const char* kCatchStepKey = "CatchStep";
    static constexpr const char* kReadyStepKey = "ReadyStep";
    static constexpr const char* kCatchDoneStepKey = "CatchDoneStep";
    static constexpr const char* kRestartStepKey = "RestartStep";
    static constexpr const char* kPickupStepKey = "PickupStep";
    void OnPitcherSet();
    void OnPitchStarted();
    void OnPitchReachedCatcher();
    void OnPitchGotAway();
    void OnThirdOutCoverage();
    virtual void OnBallInPlay();
    // 1 caught in the air by an infielder, 4 or 5 by an outfielder within
    // or beyond 55 m of home plate; 7 fielded on the ground by an
    // infielder, 10 or 11 by an outfielder within or beyond 55 m of the
    // second-base bag; 12 without a catcher; 0 otherwise.
    int32_t ComputePlayCode();
    void ScheduleCatchSteps(bool restart);
    void RestartPlay(int32_t mode);
    // The scheduled steps' handlers.
    void CompleteCatch();
    void AfterCatchAction();
    void DecideWhenReady();
    void BallToGlove();
    void CompletePickup();
    void CoverageStep8() { SetupBaseCoverage(8); }
    void CoverageStep10() { SetupBaseCoverage(10); }
    void CoverageStep13() { SetupBaseCoverage(13); }
    void EmptyStepA() {}
    void EmptyStepB() {}
    // What later parts do in these steps; nothing until each lands: the
    // coverage's orders rebased on the clock (RebaseOrders, the coverage's
    // RebaseTimes) and the throw planner's actions for a holder and its
    // throw on the move after a catch.
    virtual void RebaseOrders(float clock);
    virtual void PlanThrowActions(class FielderMotion* holder);
    virtual void ThrowAfterCatch();
    // The pick-up phase of a loose pitch: its start for the catcher, his
    // run planned as a catch (task 4) and the PickupStep at its time.
    virtual void StartLoosePitchPickup();
    // The formation row of the match rules' set and that id: false (and
    // nothing changed) without one; else FormationId and the fielders'
    // start places from it.
    bool ApplyFormation(int32_t formationId, bool flag);
    // The coverage's placing of the fielders at a formation's start
    // points with the runners on first and third (either may be null).
    virtual bool PlaceFieldersAtStart(class DefenceFormationRow* row, bool flag, MatchPlayer* onFirst, MatchPlayer* onThird);
    // A fielding event that can record an out, to the match controller
    // (MatchController::OnFieldingEvent).
    virtual void ReportFieldingEvent(int32_t kind, MatchPlayer* player, int32_t base);
    // The group's handler `method` (no arguments) under `key`, run when
    // the play clock reaches `time`.
    void ScheduleStep(const char* key, const char* method, float time);

    // From the held ball to throws, touches and carries
    // (FielderGroupHeldBall.cpp). The steps' keys; the throw's arrival
    // shares the key a peer's throw arrival uses.
    static constexpr const char* kLooseThrowStepKey = "LooseThrowStep";
    static constexpr const char* kAfterReleaseStepKey = "AfterReleaseStep";
    static constexpr const char* kCarryArrivalStepKey = "CarryArrivalStep";
    static constexpr const char* kBaseTouchStepKey = "BaseTouchStep";
    // Starts the action's base touch: true when it started.
    virtual bool StepOnBase(class PlayAction* action);
    // Starts a throw or relay (kind 6 or 7): the flight, the thrower's
    // motion, the release step, the reception and the coverage; dropped
    // when the flight cannot be set up.
    virtual void ExecuteThrow(class PlayAction* action);
    // The thrown ball came down uncaught: the receiver picks it up.
    void OnLooseThrow();
    // The carrier reached his base.
    void OnCarryArrived();
    // A runner heads for a base; one reached a base (flags: not a
    // fielding matter).
    virtual void OnRunnerTargetsBase(int32_t base);
    virtual void OnRunnerArrival(int32_t base, bool flagA, bool flagB);
    // The base touch beat the runner: the out.
    void ResolveBaseStep();
    // The user asked for a throw to a base: served now or kept.
    virtual void RequestUserThrow(int32_t base);
    // The pitcher's pick-off throw to a base, once per held-ball play.
    virtual void PickoffThrow(int32_t target);
    // The play handler is of kind 4 or 5 and the fielding side is the
    // peer's: the peer's messages drive this side's fielding.
    bool IsPeerFielding();
    // The play handler is of kind 4 or 5 and the fielding side is the
    // user's: this side's fielding goes to the peer.
    bool SendsToPeer();
    // A throw of the action set up and started (the flight, the release
    // step, the reception); false, nothing started, when the flight cannot
    // be set up.
    bool BeginThrow(class PlayAction* action, bool atBase, bool wide);
    // The started throw, carry and base touch (kind 1 started, 2 made, 3
    // abandoned, with two times) to the peer through the match relay.
    void SendThrowToPeer();
    void SendCarryToPeer();
    void SendBaseTouchToPeer(int32_t kind, float first, float second);
};

// The voice reactions of the match: each numbered match event the play
// states report is looked up in the match event table; per reaction id one
// clip whose condition fits the situation is picked, and the picked clips
// are queued and played one after another on the match audio's voice
// channel. An event replaces the queue only when its priority is at least
// the queued one. Game/Match/Events/MatchEventDirector.cpp.
class MatchEventDirector : public ScriptingObject
{
public:
    MatchController* m_Controller;
    ScriptingListOf<ScriptingStringPtr>* m_Queue;  // clip names, oldest first
    int32_t m_Priority;                            // of the queued reactions; 0 idle
    int32_t m_TriggerValue;                        // the last accepted event's value
    int32_t m_PresentationType;                    // nothing sets these two yet
    int32_t m_PresentationSubType;
    bool m_SituationFlag;                          // set from a received match message

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    // Plays the next clip once the voice channel is silent; with nothing
    // left the priority falls back to 0.
    virtual void Update();
    // Offers a match event (the extra value is not used).
    virtual void Trigger(int32_t id, int32_t argument, int32_t extra);
    void Clear();
    // Hands the head of the queue to the voice channel and removes it; a
    // raise on the way is dropped and leaves the clip for a later frame.
    void PlayNext();
    // One clip of the reaction id whose condition holds, drawn uniformly;
    // null when none does.
    ScriptingStringPtr PickReaction(int32_t reactionId);
    // The match situation the conditions read.
    virtual MatchEventFacts GatherFacts();
    // The index of the picked candidate: Random.Range (0, count).
    virtual int32_t DrawCandidate(int32_t count);
    void set_SituationFlag(bool value) { m_SituationFlag = value; }
};

class StageEffects : public ScriptingObject
{
public:
    MatchController* m_Controller;
    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    // Outside quick play the stage holds the match until its objects are
    // ready: a start task of kind 4 on the run gate.
    virtual void Setup(bool quick);
    virtual void FixedUpdate() {}
    virtual void Pause() {}
    virtual void Resume() {}
    // The stage's call board (its object 14), when it has one, shows the call.
    virtual bool HasCallBoard() { return false; }
    virtual void PlayCallAnimation(int32_t /*callCode*/) {}
    virtual void Reset() {}
    // The runners' reaction to a decision at a base.
    virtual void RunnerReaction(bool /*out*/, int32_t /*targetBase*/) {}
};

class MatchActorLoader : public ScriptingObject
{
public:
    static inline MatchController* s_Controller = nullptr;
    static constexpr int32_t kControllerCount = 4;

    // The runtime animator controllers 0 to 3 of the roles and the clip-set
    // controllers by key, as the loader loads them (none yet: null).
    ScriptingArrayOf<ScriptingObject*>* m_Controllers;
    ScriptingListOf<ScriptingStringPtr>* m_ClipSetKeys;
    ScriptingListOf<ScriptingObject*>* m_ClipSets;

    // Adds a start task of kind 1 to the run gate.
    virtual void Setup(bool flag);
    virtual void Dispose() {}
    // The controller of a role: roles 10 to 13 controller 0, 14 controller
    // 2, 15 to 17 controller 3, 18 and 19 none, any other role controller 1.
    virtual ScriptingObject* GetController(int32_t role);
    // The clip set under the key: null for an empty key, and null after an
    // error log for a key without a set.
    virtual ScriptingObject* GetClipSet(ScriptingStringPtr key);
    // Keeps a controller (0 to 3) or a clip set under its key.
    void SetController(int32_t index, ScriptingObject* controller);
    void AddClipSet(ScriptingStringPtr key, ScriptingObject* clipSet);
};

class MatchMarkers : public ScriptingObject
{
public:
    static inline MatchController* s_Controller = nullptr;
};

class PopupLayerManager : public ScriptingObject
{
public:
    static inline MatchController* s_Controller = nullptr;
};

class StadiumPresenter : public ScriptingObject
{
public:
    MatchActorLoader* m_Actors;
    using ScriptingObject::Construct;
    void Construct(MatchActorLoader* actors);
    // The lighting of an inning (counted from 0).
    virtual void ApplyInning(int32_t /*inning*/) {}
    // Builds the stadium scene (partial: only what changes between
    // innings). The scene builder is not part of this build: it logs that
    // the build is not available.
    virtual void Build(bool partial);
};

class PlayDecider : public ScriptingObject
{
public:
    MatchController* m_Controller;
    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    // Completes the current pitch in the match state (PlanPitch).
    virtual void PreparePitch(bool autoPlay);
    virtual void Reset() {}
    // The swing timing planned for a pitch intent.
    virtual float PlanSwing(int32_t /*intent*/) { return 0.0f; }
    virtual int32_t ChoosePitcherAction() { return 5; }
    virtual float GetAnchor() { return 0.0f; }
    virtual bool ChooseBunt() { return false; }
    virtual int32_t GetBuntKind() { return 0; }
    // The computer batter's swing at the current pitch: DecideSwing with the
    // pitch's intent, the count, the batter's hand and where the ball
    // crosses the plate (the pitch target without a ball).
    virtual bool DecideSwing();

    // The match the decisions read (Game/Match/AI): the state, the players
    // by field position, the fielding team's pitcher and the batting
    // team's current batter.
    MatchState* get_State();
    DefenseGroup* get_DefenseGroup();
    MatchPlayer* get_Pitcher();
    MatchPlayer* get_Batter();
    // The controller's scripted pitch sequence when one is running, else null.
    PitchAid* get_ActiveScript();
    // The steal race's pitch flight time, answered by the running match's
    // decider from the match set-up to its end.
    static void InstallMatchServices();
    static void RemoveMatchServices();

    // Batted-ball contact (Game/Match/AI/PlayDeciderContact.cpp). Offsets
    // are in half contact-box sizes (W, V) and the swing window (O, -1 the
    // earliest moment, 1 the latest).
    // The bat at (sx, sy) touches the ball crossing at (bx, by); sets the
    // state's SweetSpotHit.
    bool TestContact(float bx, float by, float sx, float sy);
    float GetLaunchAngle(float rating, float v);
    float GetSprayAngle(int32_t hand, float rating, float o, float w);
    float GetHitPower(int32_t kind, float stuff, float o, float w, float v);
    float GetContactQuality(float a2, float a3, float w, float v);
    float GetLocationFactor();
    float GetPitchResistance(int32_t kind, float stuff);
    static float GetAngleFactor(float angle);
    bool IsContactOverride() { return false; }

    // Pitch planning (Game/Match/AI/PlayDeciderPitch.cpp): the pitch plan
    // written into the state, the pitch's control, flight time and stuff.
    void PlanPitch(bool autoPlan);
    // A uniform point of a zone cell (cells 0-2 the top row).
    static NuvexEngine::Vector2 PickPointInCell(int32_t cell);
    // 0 aim at the centre, 1 the batter's side, 2 low; 3 only when no
    // effect has any weight.
    int32_t PickPitchEffect();
    float GetPitchControl(int32_t kind);
    float GetFlightTime(int32_t kind, float t);
    float GetFlightTimeRandom(int32_t kind);
    float GetPitchStuff(int32_t kind);
    bool RollPitchCommand();
    float ComputeBatterEdge();
    float ComputePitcherEdge();
    // Cell of a 5 x 5 grid of zone thirds around the zone centre.
    static int32_t GetGrid5Cell(float x, float y);

    // The computer batter and runners (Game/Match/AI/PlayDeciderSwing.cpp).
    bool DecideSwing(int32_t mode, int32_t balls, int32_t strikes, int32_t hand, float x, float y);
    float DrawSwingTiming();
    // 0 in the zone and read in it, 1 in but read out, 2 out but read in,
    // 3 out and read out.
    static int32_t GetPitchOutcome(int32_t mode, float x, float y);
    bool RollCountChance();
    void PlanSteals();
    void PlaceRunnersAtLead();
    // 1 the runner on first, 2 on second, 5 none (runner null).
    int32_t PickStealRunner(MatchPlayer*& runner);
    bool RollStealChance(MatchPlayer* runner);
    int32_t PlanRunnerThreat();
    bool HasRunnersOnFirstAndSecond();
    bool IsForcedOutcome() { return false; }
    bool IsEnabled() { return true; }
};

// The pitcher's situation class after a strikeout (0 to 10, from the
// score, the runs the side at bat has scored this half and the inning) and
// the reaction drawn for it. The match set-up installs MatchRandom's
// GetPitchingSituation and DrawSituationAction; without them the class is
// 0 and no reaction is drawn.
class StrikeoutReaction : public ScriptingObject
{
public:
    using ClassifyFunction = int32_t (*)(int32_t homeRuns, int32_t awayRuns, int32_t runsThisHalf, bool pitcherIsHome, int32_t inning);
    using ReactionFunction = bool (*)(int32_t situationClass, int32_t homeRuns, int32_t awayRuns, bool pitcherIsHome, int32_t& kind, int32_t& reaction);
    static inline ClassifyFunction s_Classify = nullptr;
    static inline ReactionFunction s_PickReaction = nullptr;
    static int32_t ClassifySituation(int32_t homeRuns, int32_t awayRuns, int32_t runsThisHalf, bool pitcherIsHome, int32_t inning)
    {
        return s_Classify != nullptr ? s_Classify(homeRuns, awayRuns, runsThisHalf, pitcherIsHome, inning) : 0;
    }
    // The reaction kind (3 or 0) and the reaction; false when none was drawn.
    static bool PickReaction(int32_t situationClass, int32_t homeRuns, int32_t awayRuns, bool pitcherIsHome, int32_t& kind, int32_t& reaction)
    {
        kind = 0;
        reaction = 0;
        return s_PickReaction != nullptr && s_PickReaction(situationClass, homeRuns, awayRuns, pitcherIsHome, kind, reaction);
    }
};

// The zone geometry statics of the match actors. The match set-up installs
// MatchRandom's zone operations (MatchRandom::InstallMatchServices): the
// zone reloaded from the ball tuning, the strictly-inside test, the cell of
// a point and the clamp into the zone.
class MatchGeometry : public ScriptingObject
{
public:
    using RecomputeFunction = void (*)();
    static inline RecomputeFunction s_Recompute = nullptr;
    static void RecomputeZone()
    {
        if (s_Recompute != nullptr)
            s_Recompute();
    }
    // The ratings of the pitcher and batter now facing each other.
    static inline int32_t s_PitcherRating = 0;
    static inline int32_t s_BatterRating = 0;
    // Whether a plate point lies in the strike zone.
    using ZoneTest = bool (*)(NuvexEngine::Vector2 point);
    static inline ZoneTest s_InZone = nullptr;
    // The plate reference point and the static swing point of the actors.
    static inline NuvexEngine::Vector2 s_PlateReference = NuvexEngine::Vector2(0.0f, 0.0f);
    static inline NuvexEngine::Vector2 s_SwingPoint = NuvexEngine::Vector2(0.0f, 0.0f);
    static inline NuvexEngine::Vector2 s_ZoneCentre = NuvexEngine::Vector2(0.0f, 0.0f);
    // The release scatter of an ability value with two constants (none until
    // its owner installs it), and the clamp of a point into the zone.
    using ScatterFunction = float (*)(float ability, float first, float second);
    static inline ScatterFunction s_Scatter = nullptr;
    static float Scatter(float ability, float first, float second) { return s_Scatter != nullptr ? s_Scatter(ability, first, second) : 0.0f; }
    using ClampFunction = NuvexEngine::Vector2 (*)(NuvexEngine::Vector2 point);
    static inline ClampFunction s_Clamp = nullptr;
    static NuvexEngine::Vector2 ClampToZone(NuvexEngine::Vector2 point) { return s_Clamp != nullptr ? s_Clamp(point) : point; }
    static bool IsInZone(NuvexEngine::Vector2 point) { return s_InZone != nullptr && s_InZone(point); }
    // The strike-zone cell of a plate point; 0 while none is installed.
    using ZoneIndexFunction = int32_t (*)(NuvexEngine::Vector2 point);
    static inline ZoneIndexFunction s_ZoneIndex = nullptr;
    static int32_t ZoneIndex(NuvexEngine::Vector2 point) { return s_ZoneIndex != nullptr ? s_ZoneIndex(point) : 0; }
};

// The helpers of a guided play.
class SwingAid : public ScriptingObject
{
public:
    virtual void Reset() {}
};

class PitchAid : public ScriptingObject
{
public:
    int32_t m_Intent;
    void Construct();
    virtual void Reset() { m_Intent = 4; }
    // A scripted pitch sequence drives the pitch plan while it is active;
    // until the scripted sequences land none is.
    virtual bool IsScriptActive() { return false; }
    // The current step's mode, when the step sets one.
    virtual bool GetStepMode(int32_t& mode)
    {
        mode = 0;
        return false;
    }
    // The current step's repertoire slot and target, when the step sets
    // the pitch.
    virtual bool GetStepPitch(int32_t& slot, NuvexEngine::Vector3& target)
    {
        slot = 0;
        target = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
        return false;
    }
};

class AidC : public ScriptingObject
{
public:
    virtual void Reset() {}
};

class AidD : public ScriptingObject
{
};

class AidE : public ScriptingObject
{
};

// One weighted step of a match's loading, queued on the run gate: it runs
// once, in queue order, as the gate finishes its start tasks. The weight
// is what a loading screen may give the step; Run answers true when the
// step is done.
class MatchLoadStep : public ScriptingObject
{
public:
    int32_t m_Weight;
    virtual bool Run() { return true; }
};

// The gate that holds a match until its start tasks are done: it reports
// running once started and no start task is left; paused while the test
// or a later owner says so. The match context ticks nothing while it is
// not done (a start task left) or paused. The plain gate runs every start
// task at once when it starts.
class MatchRunGate : public ScriptingObject
{
public:
    int32_t m_PendingTasks;
    bool m_Started;
    bool m_Paused;
    int32_t m_Kind;
    // Every start task ever added (done ones included).
    int32_t m_TaskCount;
    // The queued loading steps (null until the first) and the next to run.
    ScriptingListOf<MatchLoadStep*>* m_Steps;
    int32_t m_NextStep;

    virtual void AddStartTask(int32_t /*kind*/)
    {
        ++m_PendingTasks;
        ++m_TaskCount;
    }
    // A loading step, queued as one more start task (a null step is not).
    void AddStep(MatchLoadStep* step);
    // Runs the next queued step; false when none is left.
    bool RunNextStep();
    // One start task finished (nothing when none is left); a queued step
    // runs as its task finishes.
    virtual void FinishStartTask()
    {
        if (m_PendingTasks > 0)
        {
            RunNextStep();
            --m_PendingTasks;
        }
    }
    virtual bool Start()
    {
        m_Started = true;
        while (RunNextStep())
        {
        }
        m_PendingTasks = 0;
        m_Done = true;
        return true;
    }
    // One frame of a gate that runs its tasks over frames; nothing for the
    // plain gate.
    virtual void StepFrame() {}
    virtual bool IsRunning() { return m_Started && m_PendingTasks == 0; }
    // No start task is left.
    virtual bool IsDone() { return m_PendingTasks == 0; }
    virtual bool IsPaused() { return m_Paused; }
    virtual void Stop() { m_Started = false; }
    // Runs a match that nobody watches on to its end; until the match
    // flow's driver exists this only lets the match run.
    virtual void Run() { Start(); }
    // (tasks done + 1) / (tasks + 1), within 0 and 1.
    float Progress();

    // The frame job queue's own operations. m_Done is set once every
    // queued step has run (RunAll, or the hosted gate's run routine).
    bool m_Done;
    bool get_IsDone() { return m_Done; }
    int32_t get_Count() { return m_Steps == nullptr ? 0 : m_Steps->m_Size; }
    int32_t get_Index() { return m_NextStep; }
    // The queued steps dropped (a later run has nothing to run).
    void Clear();
    // Every queued step run once in this frame, in queue order; then done.
    bool RunAll();
    // A step for the current match's gate; nothing without one.
    static void AddToCurrent(MatchLoadStep* step);
    // The standard step of a value and an object, for the current gate.
    static void Enqueue(int32_t value, ScriptingObject* object);
};

// The standard loading step: a value and an object that its queuer reads
// back once the step has run.
class MatchLoadJob : public MatchLoadStep
{
public:
    int32_t m_Value;
    ScriptingObject* m_Object;
    bool m_Ran;

    bool Run() override
    {
        m_Ran = true;
        return true;
    }
};

// The match scene's gate: started on its host component, it runs one start
// task per frame of the host (StepFrame, called from the host's per-frame
// hook) instead of all at once, so the scene can show the progress.
//
// The run routine begins as the gate starts (done cleared, index 0), then
// runs one queued step per frame, then waits one frame more and sets done
// the frame after: n steps are done after n + 2 frames. Start tasks that are not steps
// finish with the routine.
class MatchRunGateHosted : public MatchRunGate
{
public:
    ScriptingObject* m_Host;
    // The run routine while it runs (null before Start and after Stop).
    ScriptingIEnumerator* m_Routine;

    bool Start() override;
    void StepFrame() override;
    // The routine stopped and the queued steps dropped.
    void Stop() override;
    // The run routine itself: one MoveNext per frame.
    ScriptingIEnumerator* RunRoutine();
};

// The two static settings of a match start; the rules' third value goes to
// the first when a match starts.
class MatchStartSettings : public ScriptingObject
{
public:
    static inline int32_t s_RuleValue = 0;
    static inline int32_t s_Second = 0;
};

// The server-fed store's match record: the list the base running reads.
class ServerMatchRecord : public ScriptingObject
{
public:
    static inline ScriptingListOf<ScriptingObject*>* s_Matches = nullptr;
    static ScriptingListOf<ScriptingObject*>* get_Matches();
};
}  // namespace Game

// The match player, its abilities, lineup slot and view live in their own
// headers.
#include "Game/Match/Actors/LineupSlot.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Actors/PlayerView.h"
// The ball and its recorded pitch paths live with the ball's flight.
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Ball/PitchLocationTable.h"
// The online relay lives with the online match.
#include "Game/Match/Online/MatchNetRelay.h"
