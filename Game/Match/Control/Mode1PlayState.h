#pragma once
// The user's play mode (kind 1) and the modes that build on it: kind 2
// (both sides play themselves), 7 (pitch practice: no at-bat closes), 9
// (the opening without its second introduction) and 11 (straight to the
// first pitch). Each keeps the play flow's own bodies and adds its steps
// after them; a mode overrides only the states it changes.
//
// A "timed step" moves on once the state timer has run longer than the
// state's wait: it stops the timer and requests the next state. Timed
// steps run on the fixed step (the timer only runs there); the one-shot
// additions run where the play flow's own body of that state runs.
//
// SpeedTuning gives each mode its time scales (kind 1, 7, 9, 11: entries 6
// for states 17 and 19, 7 for 21, 8 for the rest; kind 2: 3, 4, 5); game
// option 58 still forces triple speed (the play flow's entry).
#include <cstdint>
#include "Game/Match/Control/PlayFlowHandler.h"

namespace Game
{
class Mode1PlayState : public PlayFlowHandler
{
public:
    // The start notice of this mode (MatchNotice.Start's value).
    static constexpr int32_t kStartNotice = 0;
    static constexpr int32_t kOpeningCameraView = 4;
    // Pitch kinds from here up are the automatic pitcher's.
    static constexpr int32_t kAutoPitchKind = 100000;
    // The pitch outcome code that the play reset leaves: a pitch thrown.
    static constexpr int32_t kPitchThrownOutcome = 5;

    bool m_Started;

    bool Attach(MatchController* controller) override;
    int32_t GetKind() override { return 1; }
    float GetTimeScale(int32_t state) override;

    void Fixed8() override;
    void Enter16() override;
    void Fixed16() override;
    void Enter17() override;
    void Enter18() override;
    void Exit18() override;
    void Enter19() override;
    void Exit20() override;
    void Exit21() override;
    // After the pitch's call: the play waits while a steal runs with fewer
    // than 3 outs, else moves on after its wait (28, or 30 when a runner
    // scored).
    void Fixed23() override;
    void Fixed26() override;
    void Enter28() override;
    void Fixed28() override;
    void Fixed29() override;
    void Enter30() override;
    void Fixed30() override;
    // The change of sides goes on to the next at-bat once no match notice
    // holds it.
    void Fixed32() override;

    // A timed step from `state` to `next` (true when it moved).
    bool TimedStep(int32_t state, int32_t next);
    // The end of a pitch's play after the wait of state 28: the batting
    // order moves on when the at-bat ended, then the match ends (35), the
    // next at-bat (16) or pitch (17) starts, or the half is over (31).
    void CloseAtBat();
    // The next state once the at-bat is closed (the choice of CloseAtBat).
    virtual int32_t NextAfterAtBat(bool atBatEnded);
    // The time scale of the user's mode from SpeedTuning (6, 7, 8).
    static float UserTimeScale(int32_t state);
    // A SpeedTuning entry as a time scale: a missing entry (0) runs at
    // normal speed rather than stopping the match clock.
    static float SpeedTuningScale(int32_t entry);

protected:
    // Attach's shared part: the teams' automatic play by IsUser, state 3
    // from 0, the camera unlocked. Sends the notice unless the rules' first
    // state value is set.
    void StartMode(MatchController* controller, int32_t notice);
};

class Mode2PlayState : public Mode1PlayState
{
public:
    static constexpr int32_t kStartNotice = 1;

    bool Attach(MatchController* controller) override;
    int32_t GetKind() override { return 2; }
    float GetTimeScale(int32_t state) override;
    // The camera moves on to its next view for the new at-bat (unless it
    // shows view 165).
    static constexpr int32_t kKeptCameraView = 165;
    void Enter16() override;
    // The automatic pitch choice: the pitcher's picked kind, the pitch
    // prepared, then state 19.
    void Enter17() override;
    // The pitch choice shared with the engine-driven mode.
    static void ChoosePitch();
};

class Mode7PlayState : public Mode1PlayState
{
public:
    int32_t GetKind() override { return 7; }
    // The pitch's play ends without an at-bat close: a ball in play waits
    // 2 s, then the players and the play are reset and the next pitch
    // comes (state 17).
    static constexpr float kPracticeWait = 2.0f;
    void Exit28() override;
    void Enter26() override {}
    void Fixed26() override;
    void Exit26() override {}
    void Enter29() override;
    void Fixed29() override {}
    void Exit29() override {}
    // The players back to their places and the play record cleared.
    static void ResetPlay();
};

class Mode9PlayState : public Mode1PlayState
{
public:
    int32_t GetKind() override { return 9; }
    float GetTimeScale(int32_t state) override { return UserTimeScale(state); }
    // State 6 goes to 8 after its wait: state 7 is skipped.
    void Enter6() override {}
    void Fixed6() override;
    void Exit6() override {}
};

class Mode11PlayState : public Mode1PlayState
{
public:
    int32_t GetKind() override { return 11; }
    // The opening is skipped: state 3 goes straight to the at-bat set-up.
    void Enter3() override;
};
}  // namespace Game
