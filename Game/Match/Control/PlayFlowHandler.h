#pragma once
// PlayFlowHandler: the base of every play mode. The play-state machine
// calls its three generic operations (EnterState, FixedUpdateState,
// ExitState); it turns each into the state's own operation (EnterN, FixedN,
// ExitN for states 3 to 36, 27 excepted; EnterReady, FixedReady, ExitReady
// for 1 and 2), whose default bodies are the default play flow: the timed
// opening chains, the team introductions, and the short states around a
// pitch. The mode classes override single operations.
//
// Every state entry sets the engine's time scale (3.0 under game option 58,
// else GetTimeScale), restarts the state timer, puts the announcer back on
// its idle line and restarts the idle hint. A fixed step while the timer is
// stopped runs nothing; otherwise it advances the timer by the delta time,
// then dispatches. A timed state moves on once its elapsed time is strictly
// greater than GetStateDuration, by a pending request that the play-state
// machine applies at the end of the same fixed step.
//
// PlayFlowSteps is the seam through which the flow reaches the parts of the
// match whose operations come with their own subsystems (announcer lines,
// music, camera views, the director's events, the defence and fielders,
// the actors' models and hand items): its default steps do what the least
// forms allow; the next-pitch reset, the tiebreak runners and the base
// coverage are the controller's own.
//
// PlayTimingTable and GameIntConstants are the least forms of the two data
// tables the durations read; their owners fill them.
#include <cstdint>
#include "Game/Match/Control/PlayStateMachine.h"

namespace Game
{
class PlayTimer;
class MatchState;
class MatchAudio;
class MatchCameraDirector;
class MatchAnnouncer;
class MatchActions;
class MatchTeam;
class MatchPlayer;
class MatchBall;
class PlayDecider;
class DefenseGroup;
class BaseRunningLogic;
class FielderGroup;
class MatchResult;

// The play timing table: whole seconds per row id.
class PlayTimingTable : public ScriptingObject
{
public:
    // Row id -> seconds (boxed ints are avoided: a list of (id, seconds)).
    static inline ScriptingListOf<int32_t>* s_Ids = nullptr;
    static inline ScriptingListOf<int32_t>* s_Seconds = nullptr;

    // The row's seconds as a float; a missing row logs an error and gives 0.
    static float Get(int32_t rowId);
    static void SetRow(int32_t rowId, int32_t seconds);
    static void Clear();
};

// The game's integer constants by index.
class GameIntConstants : public ScriptingObject
{
public:
    static inline ScriptingListOf<int32_t>* s_Values = nullptr;

    // An index past the end (or below 0) logs an error and gives 0.
    static int32_t Get(int32_t index);
    static void Set(int32_t index, int32_t value);
    static void Clear();
};

class PlayFlowSteps : public ScriptingObject
{
public:
    // The announcer back to no line: its next line the idle line 71.
    virtual void ResetAnnouncer(MatchController* controller);
    virtual void RestartIdleHint(MatchController* controller);
    // The controller's announcer plays a line (a quick match has none).
    virtual void PlayAnnouncerLine(MatchController* controller, int32_t line, int32_t position);
    // The game's global sounds through the match audio's sound service
    // (nothing in a quick match, which has no audio).
    virtual void PlayMusic(MatchController* controller, int32_t channel, bool loop, float fadeIn, float delay);
    virtual void StopMusic(MatchController* controller, int32_t channel, float fade);
    // The current match's pitching decisions back to the start of play.
    virtual void ResetPitchingDecisions();
    // The defence group's two resets.
    virtual void ResetDefense(MatchController* /*controller*/) {}
    // The fielders' nine slots bound to the fielding team's players.
    virtual void BindFielders(MatchController* /*controller*/) {}
    // The fielders' base coverage of a kind, and the controller's reset for
    // the next pitch; a quick match (no ball, no fielders) has neither.
    virtual void SetupBaseCoverage(MatchController* controller, int32_t kind);
    virtual void ResetForNextPitch(MatchController* controller);
    virtual void RefreshAbilities(MatchController* controller);
    virtual void RebindStatLines(MatchController* controller);
    // The controller's tiebreak runners.
    virtual void PlaceTiebreakRunners(MatchController* controller);
    virtual void TriggerEvent(MatchController* /*controller*/, int32_t /*id*/, int32_t /*argument*/) {}
    // The team's pitcher (the player at position 1), or null.
    virtual MatchPlayer* GetPitcher(MatchTeam* /*team*/) { return nullptr; }
    // The hand value of the fielding team's pitcher.
    virtual int32_t GetPitcherHand(MatchController* /*controller*/) { return 0; }
    // The camera director's view of cycle C (a quick match has no camera).
    virtual void SetCameraViewC(MatchController* controller, int32_t view);
    // Every player model of the team hidden (both player lists).
    virtual void HideTeamModels(MatchTeam* /*team*/) {}
    // PlayerRunState.SetHandItem of the pitcher (pitcher true) or the batter.
    virtual void SetHandItem(MatchController* /*controller*/, bool /*pitcher*/, bool /*show*/, bool /*attach*/) {}

    static inline PlayFlowSteps* s_Current = nullptr;
    // The installed steps, or the default ones.
    static PlayFlowSteps* get_Current();
    static void set_Current(PlayFlowSteps* steps) { s_Current = steps; }
};

#define NUVEX_PLAY_FLOW_TRIPLE(s) \
    virtual void Enter##s(); \
    virtual void Fixed##s(); \
    virtual void Exit##s();

class PlayFlowHandler : public PlayState
{
public:
    static constexpr int32_t kFastTimeScaleOption = 58;
    static constexpr float kFastTimeScale = 3.0f;
    static constexpr int32_t kIdleLine = 71;

    PlayTimer* m_Timer;
    bool m_RunnerPlayPending;

    void Construct();

    bool Attach(MatchController* controller) override;
    void Release() override {}
    int32_t GetKind() override { return 0; }
    float GetTimeScale(int32_t /*state*/) override { return 1.0f; }
    void EnterState(int32_t state) override;
    void FixedUpdateState(int32_t state) override;
    void ExitState(int32_t state) override;

    PlayTimer* get_Timer() { return m_Timer; }
    bool get_RunnerPlayPending() { return m_RunnerPlayPending; }
    void set_RunnerPlayPending(bool value) { m_RunnerPlayPending = value; }

    virtual float GetStateDuration(int32_t state);
    virtual void FixedReady() {}
    virtual void ExitReady() {}
    NUVEX_PLAY_FLOW_TRIPLE(3)
    NUVEX_PLAY_FLOW_TRIPLE(4)
    NUVEX_PLAY_FLOW_TRIPLE(5)
    NUVEX_PLAY_FLOW_TRIPLE(6)
    NUVEX_PLAY_FLOW_TRIPLE(7)
    NUVEX_PLAY_FLOW_TRIPLE(8)
    NUVEX_PLAY_FLOW_TRIPLE(9)
    NUVEX_PLAY_FLOW_TRIPLE(10)
    NUVEX_PLAY_FLOW_TRIPLE(11)
    NUVEX_PLAY_FLOW_TRIPLE(12)
    NUVEX_PLAY_FLOW_TRIPLE(13)
    NUVEX_PLAY_FLOW_TRIPLE(14)
    NUVEX_PLAY_FLOW_TRIPLE(15)
    NUVEX_PLAY_FLOW_TRIPLE(16)
    NUVEX_PLAY_FLOW_TRIPLE(17)
    NUVEX_PLAY_FLOW_TRIPLE(19)
    NUVEX_PLAY_FLOW_TRIPLE(18)
    NUVEX_PLAY_FLOW_TRIPLE(20)
    NUVEX_PLAY_FLOW_TRIPLE(21)
    NUVEX_PLAY_FLOW_TRIPLE(22)
    NUVEX_PLAY_FLOW_TRIPLE(23)
    NUVEX_PLAY_FLOW_TRIPLE(24)
    NUVEX_PLAY_FLOW_TRIPLE(25)
    NUVEX_PLAY_FLOW_TRIPLE(28)
    NUVEX_PLAY_FLOW_TRIPLE(26)
    NUVEX_PLAY_FLOW_TRIPLE(29)
    NUVEX_PLAY_FLOW_TRIPLE(30)
    NUVEX_PLAY_FLOW_TRIPLE(31)
    NUVEX_PLAY_FLOW_TRIPLE(32)
    NUVEX_PLAY_FLOW_TRIPLE(33)
    NUVEX_PLAY_FLOW_TRIPLE(34)
    NUVEX_PLAY_FLOW_TRIPLE(35)
    NUVEX_PLAY_FLOW_TRIPLE(36)

    // The enter operation of states 1 and 2: announcer line 2.
    void EnterReady();

    // The play's result recorded (run by Enter28); whether a field play is
    // over (the modes ask in state 26); the runner walk and the batter's
    // outcome of the play (PlayResultStates).
    void ApplyPlayResult();
    bool IsFieldPlayOver();
    static void ReadPlayResult(bool& forcedOut, bool& advanced, int32_t& outs, int32_t& runs);
    static void ApplyResultCode(bool forcedOut, bool advanced, int32_t outs, int32_t runs);

    // The parts of the current match (through the controller that Attach
    // stored).
    static MatchState* get_State();
    static MatchAudio* get_Audio();
    static MatchCameraDirector* get_CameraDirector();
    static MatchAnnouncer* get_Announcer();
    static MatchActions* get_Actions();
    static MatchTeam* get_FieldingTeam();
    static MatchTeam* get_BattingTeam();
    static MatchPlayer* get_Pitcher();
    static MatchPlayer* get_Batter();
    static MatchBall* get_Ball();
    static PlayDecider* get_Decider();
    static DefenseGroup* get_Defense();
    static BaseRunningLogic* get_Running();
    static FielderGroup* get_Fielders();
    static MatchResult* get_CurrentResult();

protected:
    // The timed-state rule: once the elapsed time is strictly greater than
    // the state's duration, stop the timer (when asked) and request `next`
    // for the end of this fixed step. True when it moved.
    bool MoveWhenTimed(int32_t state, int32_t next, bool stop);
    void PlayLineByPitcherHand();
    void IntroduceTeams(int32_t half);
    void PlaceTiebreakRunnersUnderRule();
};

#undef NUVEX_PLAY_FLOW_TRIPLE

// The play mode of one kind (1 to 7, 9 and 11) until each kind has its own
// class: it answers its kind and runs the play flow's bodies.
class PlayModeHandler : public PlayFlowHandler
{
public:
    int32_t m_Kind;
    int32_t GetKind() override { return m_Kind; }
};
}  // namespace Game
