#pragma once
// MatchActions: the one entry point through which the player's input, the
// CPU's play handlers and the online relay make things happen in a match:
// the pitch, pitcher actions and pickoffs, the intentional walk, swings and
// bunts, runner orders and throws, the defensive alignment, pausing and the
// pause (substitution) menu, what the player controls and the camera view.
// Each action changes the match state and asks the controller for the next
// play state; in the online kinds most are sent through the relay instead,
// whose echoes apply them. Actions that do not apply in the current
// situation return without effect. It also owns the match's event channel
// and raises the match's notification events through it. Main thread only.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchController;
class MatchEventChannel;
class MatchEventHandler;
class MatchState;
class MatchBall;
class DefenseGroup;
class BaseRunningLogic;
class MatchTeam;
class MatchNetRelay;
class MatchPlayer;

class MatchActions : public ScriptingObject
{
public:
    // The events' names.
    static constexpr const char* kModeViewEvent = "ModeView";
    static constexpr const char* kModeViewResetEvent = "ModeViewReset";
    static constexpr const char* kPlayModeEvent = "PlayMode";
    static constexpr const char* kScreenObjectEvent = "ScreenObject";
    static constexpr const char* kCallEvent = "Call";
    static constexpr const char* kRelayNoticeEvent = "RelayNotice";
    static constexpr const char* kPlanRefreshEvent = "PlanRefresh";
    static constexpr const char* kCameraSwitchedEvent = "CameraSwitched";
    static constexpr const char* kOutEvent = "Out";
    static constexpr const char* kPlayerActionEvent = "PlayerAction";
    static constexpr const char* kAlignmentChangedEvent = "AlignmentChanged";
    static constexpr const char* kPitchTimeUpEvent = "PitchTimeUp";
    static constexpr const char* kPitchTimeUpAltEvent = "PitchTimeUpAlt";
    static constexpr const char* kSpareEventA = "SpareA";
    static constexpr const char* kSpareEventB = "SpareB";
    static constexpr const char* kSpareEventC = "SpareC";
    static constexpr const char* kSpareEventD = "SpareD";
    static constexpr const char* kSpareEventE = "SpareE";
    static constexpr const char* kSpareEventF = "SpareF";
    static constexpr const char* kSpareEventG = "SpareG";
    // The two actions the match context's kind action raises: the first in
    // the online kinds (4 and 5), the second otherwise.
    static constexpr const char* kKindActionOnline = "KindActionOnline";
    static constexpr const char* kKindActionOffline = "KindActionOffline";

    MatchEventChannel* m_Events;
    MatchController* m_Controller;
    int32_t m_ServerControlMode;

    using ScriptingObject::Construct;
    void Construct(MatchController* controller);

    // Shortcuts to the controller's objects.
    MatchState* get_State();
    MatchBall* get_Ball();
    DefenseGroup* get_Defense();
    BaseRunningLogic* get_Running();
    MatchTeam* GetFieldingTeam();
    MatchTeam* GetBattingTeam();
    static MatchNetRelay* get_Relay();
    bool IsServerControlMode2() { return m_ServerControlMode == 2; }

    // The event channel.
    void AddListener(ScriptingStringPtr name, MatchEventHandler* handler);
    void RemoveListener(ScriptingStringPtr name);
    void Send(ScriptingStringPtr name, ScriptingArrayOf<ScriptingObject*>* arguments);
    virtual void ClearListeners();

    // Pitching.
    void Pitch(int32_t slot, int32_t intent, bool viewFirst, float aimX, float aimY, float power, float speedRoll);
    void PitcherAction(int32_t action);
    void IntentionalWalk();
    // A pick-off (the pitcher action of that base) toward the most advanced
    // occupied base; nothing with the bases empty.
    void PickoffLeadRunner();
    void StartPitch();
    void SetDefenseAlignment(int32_t value);
    void RefreshPitchPlan();

    // Fielding.
    void ThrowToBase(int32_t target);
    void ThrowOnSteal();

    // Batting.
    void Swing(bool force);
    void SwingAtPoint(bool force, float x, float y);
    void SwingToPoint(bool force);
    void SquareToBunt(int32_t kind);
    void CancelBunt();
    void DrawPlayRolls();

    // Running.
    void OrderRunner(int32_t runner, bool advance);
    void OrderAllRunners(bool advance);
    void SetStealOrder(int32_t position, bool go);
    void MarkDecisionMade();

    // Pause and the pause (substitution) menu.
    void SetPaused(bool paused);
    void OpenPauseMenu();
    void ClosePauseMenu();
    void RequestPause();
    void ApplySubstitutions(ScriptingListOf<ScriptingObject*>* pairs);

    // What the player controls, and the camera view.
    void UseBattingOnlyControl();
    void UseFullControl();
    void UsePitchingOnlyControl();
    void KeepControlMode();
    void SwitchCameraView();
    void ToggleOptionTwo();

    // Notifications: each builds its argument array and sends its event.
    virtual void NotifyModeView();
    virtual void NotifyModeViewReset();
    void NotifyPlayMode(int32_t mode, int32_t subMode, int32_t kind);
    void NotifyScreenObject(ScriptingObject* object);
    void NotifyCall(int32_t callCode, MatchPlayer* player);
    void NotifyRelayNotice(int32_t value, bool flag);
    void NotifyPlanRefresh();
    void NotifyCameraSwitched();
    void NotifyOut();
    void NotifyPlayerAction(MatchPlayer* player, bool flag);
    void NotifyPlayerActionAlt(MatchPlayer* player, bool flag);
    void NotifyAlignmentChanged();
    // Raised by nothing in the match; kept for the screens that listen.
    void NotifySpareA();
    void NotifySpareB(int32_t value);
    void NotifySpareC(int32_t value);
    void NotifySpareD(bool a, bool b, bool c);
    void NotifySpareE(bool a, bool b, bool c);
    void NotifySpareF();
    void NotifySpareG(int32_t kind, int32_t a, int32_t b, int32_t c);

private:
    void SendNamed(const char* name, ScriptingArrayOf<ScriptingObject*>* arguments);
    void SendEmpty(const char* name);
    void SwingEnd();
};
}  // namespace Game
