#pragma once
// AutoPlayController: plays the season's games one after another without
// the user. It opens the screens that start the next game, raises the game
// speed while a game runs, waits on the result screens and stops on its
// limits or on the season's stop conditions.
//
// An options screen makes an AutoPlaySettings record, calls Begin with it
// and a listener, and calls Update every frame. The controller is an
// eight-state machine (AutoPlayStepId 1..8; 0 = stopped). States 1, 2, 3,
// 5 and 6 are updated every frame, states 4, 7 and 8 at most once per step
// time (StepMilliseconds) on the engine's clock.
//
//   1 check the season is ready      5 wait for the match screen (28)
//   2 count the game, choose a step  6 the game runs (speed raised)
//   3 check the needed item          7 wait on the result screen (raised)
//   4 start the next game (raised)   8 back to the season screen (26)
//
// The speed is raised only in states 4, 6 and 7 and set back to 1.0
// whenever one of them is left, so every stop restores normal speed.
//
// What the controller asks of the screens, the season and the inventory
// goes through an AutoPlayHost (set_Host); the default host reads the data
// hub's season holder and the inventory and knows no screen manager (no
// screen is ever on top). Main thread only.
#include <cstdint>
#include "Game/Core/EnumStateMachine.h"
#include "Game/Core/Singleton.h"

namespace Game
{
class AutoPlayController;
class ExpireTimer;

enum class AutoPlayStepId : int32_t
{
    Stopped = 0,
    CheckSeason = 1,
    NextGame = 2,
    CheckItem = 3,
    StartGame = 4,
    WaitMatch = 5,
    Playing = 6,
    ResultWait = 7,
    BackToSeason = 8,
};

class AutoPlaySettings : public ScriptingObject
{
public:
    // The item category a mode flagged in ModeFlags needs.
    static constexpr int32_t kItemCategory = 22;

    int32_t m_MaxPhase;            // 1: stop once the season phase exceeds it
    int32_t m_GameMode;            // 3
    int32_t m_ModeFlags;           // 0: bit GameMode set = needs an item
    int32_t m_RepeatLimit;         // 144 games
    bool m_StopAtLimitOnResult;    // false
    int64_t m_StepMilliseconds;    // 500
    float m_Speed;                 // 3.0
    float m_ResultDelaySeconds;    // 2.0
    float m_RepeatDelaySeconds;    // 2.0
    bool m_WaitedOnce;             // true
    bool m_SkipResultWait;         // true: after a game go to 8, else 7
    bool m_StopOnConditionA;       // true
    bool m_StopOnConditionB;       // true

    void Construct();
    bool NeedsItem() { return m_GameMode >= 0 && m_GameMode < 32 && (m_ModeFlags & (1 << m_GameMode)) != 0; }
};

// What the options screen hears.
class IAutoPlayListener
{
public:
    virtual void OnBegin(int32_t repeatLimit, AutoPlayController* onStop) = 0;
    virtual void OnProgress(int32_t gamesPlayed, int32_t repeatLimit) = 0;
    virtual void OnEnd() = 0;
    virtual void OnMessage(int32_t state, ScriptingStringPtr text) = 0;

protected:
    ~IAutoPlayListener() = default;
};

// The screens, the season and the inventory as the controller sees them.
class AutoPlayHost
{
public:
    virtual ~AutoPlayHost() = default;

    // The scene root's screen manager: the id of its top screen, -1 without
    // a manager or a top screen (the default).
    virtual int32_t GetTopScreen() { return -1; }
    virtual void OpenScreen(int32_t /*id*/) {}
    virtual void DefaultAction() {}
    // Shows the season's pending game.
    virtual void ShowPending() {}
    // Starts the game; the team values only when withTeams.
    virtual void StartGame(int32_t /*mode*/, int32_t /*gameKey*/, int32_t /*itemUid*/, bool /*withTeams*/, int32_t /*teamA*/, int32_t /*teamB*/) {}
    // The result screen's test (whether it waits for a repeat) and its
    // repeat action.
    virtual bool ResultScreenWaits() { return false; }
    virtual void ResultScreenRepeat() {}
    // The engine's game speed.
    virtual void SetSpeed(float speed);

    // The season: ready to play; its auto-play test (its settings record
    // and a pending game); a pending game; the two stop tests; its phase;
    // its second stage value; its second flag; the game key; the next
    // match description's mode and kind and its two team values.
    virtual bool IsSeasonReady();
    virtual bool SeasonAutoPlayTest();
    virtual bool HasPendingGame();
    virtual bool SeasonStopA() { return false; }
    virtual bool SeasonStopB() { return false; }
    virtual int32_t GetSeasonPhase();
    virtual void SetSeasonStageB(int32_t value);
    virtual bool HasSecondFlag();
    virtual int32_t GetGameKey();
    virtual void SetNextMatchMode(int32_t mode, int32_t kind);
    virtual void GetNextMatchTeams(int32_t& teamA, int32_t& teamB);

    // The first inventory slot whose item has the category: its uid and
    // count; false when there is none.
    virtual bool FindItem(int32_t category, int32_t& uid, int32_t& count);
};

// One state of the controller's machine.
class AutoPlayStep : public ScriptingObject, public IEnumState
{
public:
    int32_t m_StateId;
    ExpireTimer* m_DelayTimer;   // state 7's wait

    void Construct() { Construct(0); }
    void Construct(int32_t stateId);
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
};

class AutoPlayController : public Singleton<AutoPlayController>
{
public:
    static constexpr int32_t kSeasonScreen = 26;
    static constexpr int32_t kSummaryScreen = 27;
    static constexpr int32_t kMatchScreen = 28;
    static constexpr int32_t kStopScreenA = 32;
    static constexpr int32_t kStopScreenB = 33;
    static constexpr int32_t kLimitOnResultText = 911166;
    static constexpr int32_t kSeasonNotReadyText = 911167;
    static constexpr int32_t kNoItemText = 932026;
    static constexpr int32_t kAbortText = 932029;
    static constexpr int32_t kStoppedByScreenText = 940065;
    static constexpr const char* kStopTextA = "Auto-play stopped: the season asks for your decision.";
    static constexpr const char* kStopTextB = "Auto-play stopped: the season has reached a stop point.";
    static constexpr const char* kStopTextPhase = "Auto-play stopped: the season has moved past the chosen phase.";
    static constexpr const char* kStopTextLimit = "Auto-play stopped: the chosen number of games was played.";

    // Set while a run goes on (the shared flow's flag).
    static inline bool s_AutoPlayRunning = false;

    EnumStateMachine<AutoPlayStepId>* m_Machine;
    AutoPlaySettings* m_Settings;
    IAutoPlayListener* m_Listener;
    ExpireTimer* m_StepTimer;
    int32_t m_GamesPlayed;

    void Construct();

    static bool get_AutoPlayRunning() { return s_AutoPlayRunning; }
    // The host in use; the default host when none was set. Null restores it.
    static AutoPlayHost* get_Host();
    static void set_Host(AutoPlayHost* host);

    int32_t GetState();
    bool IsRunning() { return GetState() != 0; }
    int64_t GetStepTicks();

    void Begin(AutoPlaySettings* settings, IAutoPlayListener* listener);
    void ChangeTo(int32_t state);
    void Stop();
    void CountGame();
    void Notify(int32_t state, ScriptingStringPtr text);
    void Abort();
    void Update();

    // The stop tests in order; true (after telling the listener) to stop.
    bool StopConditions();
    // 4 when the game can start, 0 (after telling the listener) without
    // the needed item.
    int32_t CheckItem();
    int32_t NextStepAfterGame();
    void StartNextGame();

    static bool IsFrameState(int32_t state);
    static bool IsScreen(int32_t id);
    static bool OpenScreen(int32_t id);

    void RestartStepTimer();
};
}  // namespace Game
