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

namespace Game
{
class MatchController;
class TeamInfo;

class MatchPlayer;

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
    // Three run-state flags: the throw planner does not play on a runner
    // with any of them set (with the exceptions its choice states).
    bool m_Flag;
    bool m_Flag2;
    bool m_Flag3;
    // The mover's kind (0 none; 8 the batter at the plate).
    int32_t m_Kind;

    MatchPlayer* get_Player() { return m_Player; }
    float get_LineOffset() { return m_LineOffset; }
    bool get_IsForced() { return m_Forced; }
    bool get_Flag() { return m_Flag; }
    bool get_Flag2() { return m_Flag2; }
    bool get_Flag3() { return m_Flag3; }
    int32_t get_Kind() { return m_Kind; }
    bool get_IsOut() { return m_Out; }
    virtual void SetOut(bool out) { m_Out = out; }
    // A mover action (4 sends a runner back to its base).
    virtual void SetAction(int32_t /*action*/) {}
    // Binds the mover to its player; then the runner state it starts in.
    virtual void Init(MatchPlayer* player) { m_Player = player; }
    virtual void ChangeState(int32_t /*state*/) {}
    // Sends the runner to a base (1 to 3 the bases, 4 home plate; 4 also
    // takes a runner put out off the bases). Without a field to run on the
    // runner reaches it at once: the reached base follows the target.
    virtual void SetTargetBase(int32_t base)
    {
        m_TargetBase = base;
        m_Base = base;
    }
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
    virtual void AwardBases(bool /*hitBatter*/) {}
    virtual void AdvanceRunners() {}
    virtual void Reset() {}
    virtual void ResetChoice() {}
};

// A side's defensive alignment: the id the user asked for and the id in use.
class TeamAlignment : public ScriptingObject
{
public:
    int32_t m_RequestedId;
    int32_t m_CurrentId;
};

class DefenseGroup : public ScriptingObject
{
public:
    static inline MatchController* s_Controller = nullptr;
    MatchController* m_Controller;

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    virtual void Setup(bool /*quick*/) {}
    virtual void FixedHook() {}
    virtual void Dispose() {}
    virtual void Reposition(int32_t /*position*/, bool /*a*/, bool /*b*/, bool /*c*/, bool /*d*/) {}
    virtual void ResetPitchPlan() {}
    virtual void ResetPlanner() {}
    virtual void TakeHalfPositions() {}
    virtual void ResetPlayer(MatchPlayer* /*player*/) {}
    virtual bool HitByPitchTest() { return false; }
    // The player at a field position (1 to 9, 10 the batter, 11 to 13 the
    // runners), or null. This form knows no fielders (1 to 9 answer null);
    // 10 to 13 are the base-running logic's batter-runner and runners.
    virtual MatchPlayer* GetPlayerAtPosition(int32_t position);
    virtual void PlaceRunner(int32_t /*position*/, int32_t /*playerId*/) {}
    // The live scene after the highlight simulation moved on: re-place the
    // group's players, re-read them after substitutions, place the
    // fielders. Nothing to do in this form.
    virtual void RefreshPositions() {}
    virtual void SyncPlayers() {}
    virtual void PlaceFielders() {}
    // Back to the positions before play, then the fielding and base positions.
    virtual void ResetPositions() {}
    virtual void TakeFieldingPositions() {}
    virtual void TakeBasePositions() {}
    // Sets an action and its variant on the animator of the player at a
    // position and triggers it.
    virtual void PlayReaction(int32_t /*position*/, int32_t /*kind*/, int32_t /*reaction*/, bool /*flag*/) {}
    // The swing against the pitch, without and with a chosen point: they set
    // the state's swing, contact and launch values and the situation code.
    virtual void ResolveContact() {}
    virtual void ResolveContactAt(float /*x*/, float /*y*/) {}
    // Launches the batted ball (code 6 when the catch plan flags it).
    virtual void AfterContact() {}
    virtual bool IsPlaySettled() { return false; }
    // Whether the ball's path is foul: outside the fair wedge or first
    // landing behind home, at first base's distance (index -1) or at the
    // landing of flight index; never when the first arc carries the mark.
    virtual bool IsFoulAt(int32_t index);
};

class BaseRunningLogic : public ScriptingObject
{
public:
    MatchController* m_Controller;
    virtual void Setup(bool /*quick*/, MatchController* controller) { m_Controller = controller; }
    virtual void Update() {}
    virtual void Dispose() {}
    virtual void Decide(int32_t /*kind*/, bool /*flag*/) {}
    // The batted ball's kind (-1 none) and detail after a swing: mode 0 at a
    // point, 1 without one.
    virtual void EvaluateBattedBall(int32_t /*mode*/, int32_t& kind, int32_t& detail)
    {
        kind = -1;
        detail = 0;
    }
    virtual void SetBuntStance(bool /*on*/) {}
    // A runner order (runner 1 to 4): forward or back.
    virtual void OrderRunner(int32_t /*runner*/, bool /*advance*/) {}
    // Removes the runners of positions 11, 12 and 13.
    virtual void ClearRunners();
    virtual void Reset(bool /*flag*/) {}
    virtual void PrepareBatter(int32_t /*kind*/) {}
    // Prepares a runner's movement (a runner's animator was reset).
    virtual void PrepareRunner(FieldMover* /*mover*/) {}
    virtual void StartPlay() {}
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
    virtual int32_t CountRunners(int32_t /*kind*/) { return 0; }
    // The code of the occupied bases (0 when none).
    virtual int32_t GetBaseState() { return 0; }
    RunDecider* m_Decider;
    RunnerList* m_Arrivals;
    RunDecider* get_Decider();
    RunnerList* get_Arrivals();
};

class FielderGroup : public ScriptingObject
{
public:
    MatchController* m_Controller;
    virtual void Bind(MatchController* controller) { m_Controller = controller; }
    // The frame step of the defence (FielderGroup.cpp): nothing while the
    // clock is stopped.
    virtual void Update();
    // The pitcher's pickoff throw to base 1 to 3.
    virtual void Pickoff(int32_t /*base*/) {}
    // A throw to a target (1 to 5) when the group's throw check passes.
    virtual void ThrowToTarget(int32_t /*target*/) {}
    virtual void ApplyAlignment(int32_t /*id*/, bool /*flag*/) {}
    // The current plan code (13 leaves the runners alone).
    int32_t m_PlanCode;
    // The runner mover the group finds for an index, or null.
    virtual FieldMover* FindRunnerMover(int32_t /*index*/, bool /*flag*/) { return nullptr; }
    // The runner heading for a base: his time to it in seconds (distance
    // over running speed); -1 without a runner, and until the runners'
    // speeds are at hand.
    virtual float GetRunnerTimeRatio(int32_t /*base*/) { return -1.0f; }
    // Told of every runner decision; nothing listens yet.
    virtual void OnDecision(bool /*out*/) {}
    // Before a pitch.
    virtual void ResetForPitch() {}
    // Every fielder back to his place (a restored match).
    virtual void Reset() {}
    // Base coverage of a kind (clears the pending throw and marks it set).
    virtual void SetupBaseCoverage(int32_t /*kind*/) {}
    virtual void HoldRunnerOnFirst() {}
    virtual void CatcherSetTrigger() {}
    virtual void ReadyMotion() {}
    virtual void SetOrder(int32_t /*order*/) {}
    virtual void StartRunnerPlay() {}
    virtual void StartThrowPlay() {}
    virtual void SetState(int32_t /*state*/) {}
    virtual void RecordStrikeout() {}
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
    // The steps the play code of the held ball fills (nothing yet): the
    // pending throw's release, the holder's next decision and giving up a
    // base step.
    virtual void ReleaseThrow() {}
    virtual void DecideNextAction(int32_t /*mode*/, int32_t /*flag*/) {}
    virtual void AbandonBaseStep(bool /*flag*/) {}
    // The delayed-call key of the pending throw's release.
    static constexpr const char* kReleaseStepKey = "ReleaseStep";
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
};

class PlayDecider : public ScriptingObject
{
public:
    MatchController* m_Controller;
    using ScriptingObject::Construct;
    void Construct(MatchController* controller);
    // Completes the current pitch in the match state.
    virtual void PreparePitch(bool /*autoPlay*/) {}
    virtual void Reset() {}
    // The swing timing planned for a pitch intent.
    virtual float PlanSwing(int32_t /*intent*/) { return 0.0f; }
    virtual int32_t ChoosePitcherAction() { return 5; }
    virtual float GetAnchor() { return 0.0f; }
    virtual bool ChooseBunt() { return false; }
    virtual int32_t GetBuntKind() { return 0; }
    virtual bool DecideSwing() { return false; }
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

    virtual void AddStartTask(int32_t /*kind*/)
    {
        ++m_PendingTasks;
        ++m_TaskCount;
    }
    // One start task finished (nothing when none is left).
    virtual void FinishStartTask()
    {
        if (m_PendingTasks > 0)
            --m_PendingTasks;
    }
    virtual bool Start()
    {
        m_Started = true;
        m_PendingTasks = 0;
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
};

// The match scene's gate: started on its host component, it runs one start
// task per frame of the host (StepFrame, called from the host's per-frame
// hook) instead of all at once, so the scene can show the progress.
class MatchRunGateHosted : public MatchRunGate
{
public:
    ScriptingObject* m_Host;

    bool Start() override
    {
        m_Started = true;
        return true;
    }
    void StepFrame() override
    {
        if (m_Started)
            FinishStartTask();
    }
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

// The online relay of the match. Its sends go to the game server in the
// online kinds; until the protocol's owner lands they go nowhere.
class MatchNetRelay : public ScriptingObject
{
public:
    static constexpr int32_t kStartPitch = 10035;
    static constexpr int32_t kBattingStance = 10043;
    static constexpr int32_t kBattedBall = 10045;
    static constexpr int32_t kForceOut = 10059;
    static constexpr int32_t kTagOut = 10061;
    static constexpr int32_t kAlignment = 10067;
    static constexpr int32_t kPause = 10069;
    static constexpr int32_t kSubstitutionList = 10071;

    MatchController* m_Controller;

    // An online step (opcode 10027); the step is kept in the state's
    // OnlineCounter whether or not it could be sent.
    virtual void SendStep(int32_t step);
    virtual void SendPitch() {}
    virtual void SendRunnerJumps() {}
    virtual void SendStartPitch(int32_t /*value*/) {}
    virtual void SendBattingStance() {}
    virtual void SendBattedBall() {}
    virtual void SendAlignment(int32_t /*requestedId*/) {}
    // The pause and substitution-menu message.
    virtual void SendSubstitutionStart(bool /*menu*/, bool /*paused*/, bool /*sideFlag*/) {}
    virtual void SendSubstitutionList(bool /*sideFlag*/, ScriptingListOf<ScriptingObject*>* /*pairs*/) {}
    virtual void SendArrival(MatchPlayer* /*player*/) {}
    virtual void SendForceOut(int32_t /*position*/, int32_t /*a*/, bool /*out*/, int32_t /*b*/) {}
    virtual void SendTagOut(int32_t /*position*/, int32_t /*a*/, bool /*out*/, int32_t /*b*/) {}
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
