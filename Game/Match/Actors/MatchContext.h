#pragma once
// MatchContext: the static home of the current match: its description, its
// controller, the run gate that holds it until it may run, and the relay.
// StartMatch builds the controller from a MatchInfo, Tick and FixedTick step
// it, EndMatch ends it and clears everything. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "ScriptApi/Core/Vector3.h"

class ScriptingDelegate;

namespace Game
{
class MatchInfo;
class MatchController;
class MatchState;
class MatchRunGate;
class MatchNetRelay;
class PlayViewFactory;
class PlayResultProcessor;
class MatchTeam;
class MatchPlayer;

class MatchActions;
class PitchChartEntry;
class Scoreboard;
class SubstitutionBook;
class MatchEventHandler;
class PlayLog;

class MatchContext : public ScriptingObject
{
public:

    static inline MatchInfo* s_Info = nullptr;
    static inline MatchController* s_Controller = nullptr;
    static inline MatchRunGate* s_RunGate = nullptr;
    static inline MatchNetRelay* s_Relay = nullptr;
    // The at-bat simulation of the running match, or null.
    static inline PlayResultProcessor* s_Simulator = nullptr;
    // The situation-hook functions, each made once for the whole run.
    static inline ScriptingArrayOf<ScriptingDelegate*>* s_SituationHooks = nullptr;

    static MatchInfo* get_Info() { return s_Info; }
    static MatchController* get_Controller() { return s_Controller; }
    static MatchState* get_State();
    static MatchRunGate* GetRunGate() { return s_RunGate; }
    // Installs a new run gate of a kind (1 the default kind), started when asked.
    static MatchRunGate* InstallRunGate(int32_t kind, bool start);
    static MatchNetRelay* get_Relay() { return s_Relay; }
    // The sides at bat and in the field of the current half, and the player
    // at a field position (1 to 9 the fielders, 10 the batter, 11 to 13 the
    // runners on first to third; null when none) as the controller's
    // defence group places them. They need a running match.
    static MatchTeam* GetBattingTeam();
    static MatchTeam* GetFieldingTeam();
    static MatchPlayer* GetPlayerAtPosition(int32_t position);

    // Stores the info, creates the controller, its relay and the run gate (a
    // default one when none is given) and sets the controller up; false when
    // the set-up fails. A quick match (one resolved without the stadium)
    // then gets its at-bat simulation (CreateSimulator (0, false)), which
    // the caller runs to the end (get_Simulator, RunToEnd).
    static bool StartMatch(MatchInfo* info, MatchRunGate* gate, bool quick);
    // Any other start (not quick) gets the highlight processor
    // (CreateSimulator (1, the entry's BeginFlag)) when the info's kind value
    // is 3 or 6; other kinds get theirs from the controller when it first
    // needs one.
    //
    // A new processor of the mode bound to the current controller; StartLive
    // when asked. Mode 1 (SimulationMode::Highlight) is made by the installed
    // highlight maker, every other mode is the plain processor (0 or 2 the
    // full simulation). Kept until EndMatch.
    static PlayResultProcessor* CreateSimulator(int32_t mode, bool startLive);
    static PlayResultProcessor* get_Simulator() { return s_Simulator; }
    // Makes the processor of mode 1; installed by the highlight processor's
    // owner. Without one, mode 1 gets a plain processor of mode 1.
    using SimulatorMaker = PlayResultProcessor* (*)();
    static inline SimulatorMaker s_HighlightMaker = nullptr;
    // Starts the run gate StartMatch set; its answer.
    static bool StartLoadSequence();
    // A run gate exists and has not run all its start steps, or is paused.
    static bool IsLoading();
    // Ends the controller (when there is one), then drops the controller,
    // info, relay, processor and run gate in that order. Harmless twice.
    static void EndMatch();
    // Step the controller; nothing without a controller or while loading.
    static void Tick();
    static void FixedTick();
    // The late per-frame hook has nothing to do.
    static void LateTick() {}
    // Play may begin: the view factory goes into the controller's view slot,
    // the play mode becomes the info's kind, auto play is allowed outside
    // kinds 4 and 5, and the situation callbacks are configured. Then the
    // info's entry is applied: false without one, else ApplyTo's answer.
    static bool BeginPlay(PlayViewFactory* factory);
    // The controller's play mode of the kind.
    static void ConfigureHandlers(int32_t kind, bool apply);
    static void ConfigureSituationCallbacks();
    // The mode-view event of the match actions; its reset variant in the
    // online kinds.
    static void ApplyModeView();

    // Null-safe shortcuts: they answer null, false or 0 without a match.
    static MatchActions* get_Actions();
    // The controller's in-match lineup editor (its substitution book).
    static SubstitutionBook* get_LineupEditor();
    static bool HasState() { return get_State() != nullptr; }
    static int32_t GetMatchMode();
    static int32_t GetMatchSubMode();
    // False without a match or without match audio; else the cue plays.
    static bool PlaySound(int32_t soundId);

    // The remaining shortcuts need a running match (a missing one raises
    // the runtime's null-reference exception).
    static Scoreboard* GetScoreboard();
    static int32_t GetInning();
    // 0 top, 1 bottom.
    static int32_t GetHalf();
    static int32_t GetMaxInnings();
    static int32_t GetRunsThisHalf();
    // The run totals of the scoreboard's first line (the away side) and
    // second line (the home side).
    static int32_t GetScoreFirstSide();
    static int32_t GetScoreSecondSide();
    static MatchTeam* GetHomeTeam();
    static MatchTeam* GetAwayTeam();
    static int32_t GetBalls();
    static int32_t GetStrikes();
    static int32_t GetOuts();
    static int32_t GetSituationCode();
    // The match state's pitch, swing and marker values, under the names the
    // screens and panels use: the call code of the last pitch, the pitch
    // kind, its aim, speed and speed roll (the blend of the pitch path's
    // slow and fast variants), the plate point moved by the pitch's break,
    // the pitcher's shown aim and the zone-clamped target the automatic
    // cursor moves to.
    static int32_t GetSituationSubCode();
    static int32_t GetPitchTypeId();
    static NuvexEngine::Vector2 GetPitchTarget();
    static float GetPitchSpeed();
    static float GetPitchBlend();
    static NuvexEngine::Vector2 GetPitchScreenPoint();
    static NuvexEngine::Vector2 GetShownPitchTarget();
    static NuvexEngine::Vector2 GetCursorTarget();
    // The point the batter swings at (under the batting cursor) and the
    // batter's touch point (under the marker panel's cursor).
    static void SetContactPoint(float x, float y);
    static void SetMarkerPoint(float x, float y);
    // The pitch's anchor value (twice the touch radius) and whether the
    // touch point lay within that radius of the pitch at its release.
    static float GetMarkerScale();
    static bool GetSpotFlag();
    // The batter swung, the bat met the ball in a live play, the batter
    // squared to bunt, and the batted-ball kind (100 the check swing).
    static bool GetHitResultApplied();
    static bool GetBallInPlay();
    static bool GetSwingStarted();
    static int32_t GetBatterAction();
    // The pitches of the current at-bat.
    static ScriptingListOf<PitchChartEntry*>* GetPitchHistory();
    // The occupied bases as base running codes them (0 to 7).
    static int32_t GetBaseOccupancy();
    static int32_t GetPlayState();
    static void ChangeState(int32_t state);
    static void SetPaused(bool paused);
    static bool IsPaused();
    // The kind of the controller's current play handler and its groups.
    static int32_t GetHandlerKind();
    static bool IsHandlerKind4or5();
    static bool IsNotHandlerKind4or5() { return !IsHandlerKind4or5(); }
    static bool IsHandlerKindA();
    static bool IsHandlerKindB();
    static bool IsHandlerKindC();
    // The user's game option flags: 2 the automatic cursor, 3 the aim
    // option; 4 and 5 read false in the online kinds.
    static bool GetAutoCursorOption();
    static bool GetAimOption();
    static bool GetOptionFlag4();
    static bool GetOptionFlag5();

    // The steal orders of the runners on first, second and third.
    static bool AnyStealOrdered();
    static bool StealOrderedFirst();
    static bool StealOrderedSecond();
    static bool StealOrderedThird();
    // The ball: its state, its object's world position, the pitch location
    // as (x, y, 0) and the point of its pitch path at parameter t.
    static int32_t GetBallState();
    static NuvexEngine::Vector3 GetBallPosition();
    static NuvexEngine::Vector3 GetPitchLocation();
    static NuvexEngine::Vector3 GetPitchPathPoint(float t);
    // The controller's view toggle, switched by the marker panels.
    static bool GetViewToggle();
    static void SetViewToggle(bool on);
    // The match actions' kind action: its online name in kinds 4 and 5,
    // its offline name otherwise, raised with no arguments.
    static void InvokeKindAction();
    static void AddAction(ScriptingStringPtr name, MatchEventHandler* handler);
    // A pick-off toward the most advanced occupied base.
    static void PickoffLeadRunner();
    static int32_t GetViewId();
    // The camera director's current shot holds (and the ball is not in
    // flight).
    static bool IsCameraShotHeld();
    static PlayLog* GetPlayLog();
    // The controller's broadcast camera, when the match has one.
    static bool HasBroadcastCamera();
    static ScriptingObject* GetBroadcastCameraRig();
    static ScriptingObject* GetBroadcastCameraTarget();
};
}  // namespace Game
