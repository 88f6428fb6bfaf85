#pragma once
// The play modes of an online head-to-head match: OnlinePlayState (kind 4)
// and OnlineAutoPlayState (kind 5, both sides automatic).
//
// Kind 4 reports the end of every timed phase to the other device through
// the match relay (a sync step) and lets the relay's answer move the play
// state, where the offline flow would move on by itself; it runs the pitch
// clock (states 17 and 18: the fielding side has the online setting 0 in
// seconds to pitch, then the game pitches for a user who has not), the
// time-out clock (state 34) and an inactivity check: from state 16 on, a
// user who has not touched the screen for longer than the online setting 4
// hands his side to the game (the handlers become kind 5).
//
// Kind 5 runs the relay steps of kind 4 only while the match state lets
// this device play the automatic sides (AutoPlayAllowed); its timers run on
// meanwhile. At state 17 it pitches at once instead of running the pitch
// clock. Its sides are automatic already, so its inactivity check hands
// nothing over.
//
// Both set their own time scale after every state's entry: the option that
// forces triple speed in offline play does not reach online play.
//
// The hooks bound beyond the timed phases: the pitch report is the update
// of state 19, the step-24 report the update of state 32, the control
// return the exit of state 28, the time-out clock the update of state 34;
// the exit of state 32 (the tiebreak runners) does nothing, since the
// relay's next-batter message places the runners in online play.
#include <cstdint>
#include "Game/Match/Control/PlayFlowHandler.h"

namespace Game
{
class MatchNetRelay;

class OnlinePlayState : public PlayFlowHandler
{
public:
    // Indexes of the online match settings (seconds).
    static constexpr int32_t kPitchClockSetting = 0;
    static constexpr int32_t kTimeoutSetting = 2;
    static constexpr int32_t kInactivitySetting = 4;
    // The first play state in which the inactivity check runs.
    static constexpr int32_t kInactivityFirstState = 16;
    // OnlineCounter before any step was exchanged.
    static constexpr int32_t kNoStepYet = 28;

    // Seconds since the last touch on the screen (unscaled time).
    float m_IdleTime;

    bool Attach(MatchController* controller) override;
    int32_t GetKind() override { return 4; }
    void EnterState(int32_t state) override;
    // The play flow's step, then the inactivity check.
    void FixedUpdateState(int32_t state) override;

    float get_IdleTime() { return m_IdleTime; }
    void set_IdleTime(float value) { m_IdleTime = value; }

    // The match's relay.
    static MatchNetRelay* GetRelay();
    // The online phase time of a play type: tuning 0 for 17 and 19, 1 for
    // 21, 2 for any other.
    static float GetPhaseTime(int32_t playType);

    void Fixed10() override;
    void Enter11() override;
    void Fixed11() override;
    void Enter16() override;
    void Fixed16() override;
    void Enter17() override;
    void Fixed17() override;
    void Enter18() override;
    void Fixed18() override;
    // The pitch report.
    void Fixed19() override;
    void Enter22() override;
    void Enter23() override;
    void Fixed23() override;
    void Fixed26() override;
    void Enter28() override;
    void Fixed28() override;
    // The control return.
    void Exit28() override;
    void Fixed29() override;
    void Fixed30() override;
    // The step-24 report.
    void Fixed32() override;
    void Exit32() override {}
    void Enter33() override;
    void Fixed33() override;
    // The time-out clock.
    void Fixed34() override;

protected:
    // The inactivity check of one fixed step in a play state.
    void CheckInactivity(int32_t state);
    // The idle user's side passes to the game: the handlers become kind 5.
    virtual void HandOverIdleSide();
    // While the timer runs and its elapsed time has reached the state's
    // duration: the timer stops and the answer is true.
    bool StopWhenDue(int32_t state);
    // The pitch clock of states 17 and 18.
    void RunPitchClock();
    // The fielding team's pitcher draws a pitch type, the match state takes
    // it and the controller prepares the pitch.
    static void DrawAndPreparePitch();
    // The side is played on this device: by its user, or automatically in
    // relay play.
    static bool PlaysHere(MatchTeam* team);
    // The play log sent, then the outgoing log cleared.
    static void SendAndClearPlayLog();
};

class OnlineAutoPlayState : public OnlinePlayState
{
public:
    bool Attach(MatchController* controller) override;
    int32_t GetKind() override { return 5; }
    void EnterState(int32_t state) override;

    void Fixed10() override;
    // The pitch decision: the game pitches at once.
    void Fixed17() override;
    void Fixed23() override;
    void Fixed26() override;
    void Fixed28() override;
    void Fixed29() override;
    void Fixed30() override;
    void Fixed32() override;
    void Fixed33() override;
    void Fixed34() override;

protected:
    void HandOverIdleSide() override {}
    // The match state lets this device play the automatic sides.
    static bool RelaySyncSet();
};
}  // namespace Game
