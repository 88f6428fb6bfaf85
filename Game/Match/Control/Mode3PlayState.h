#pragma once
// Mode3PlayState: the engine-driven mode. Before each pitch it polls the
// match's play engine (MatchContext's processor) for the next result and
// copies it into the match (batting-order place, pitch count, balls and
// strikes), then fixes the coming pitch and batted ball in the
// controller's PresetHit so that the play shown on the field gives the
// engine's result. The engine's end of a half leads to state 31, its end
// of the match to 35. Both teams play automatically.
//
// Its own waits: state 23 1.0 s, 25 2.0 s, 26 2.0 s, 28 0.6 s, 29 to 31
// and 33 to 36 AutoPlayTuning entries 10 to 16; every other state the play
// flow's. Time scales: states 17 to 21 SpeedTuning entries 3, 5, 3, 5, 4,
// every other state entry 5.
#include <cstdint>
#include "Game/Match/Control/Mode1PlayState.h"

namespace Game
{
class PresetHit;

class Mode3PlayState : public Mode1PlayState
{
public:
    // Engine polls per pitch at most.
    static constexpr int32_t kPollLimit = 1000;
    // The spray angle at which a hit's exit speed reaches entry 5.
    static constexpr float kLineSprayAngle = 44.0f;

    // 0 in play; 1 the engine ended the half; 2 the change of sides runs.
    int32_t m_Phase;
    int32_t m_PollCount;
    int32_t m_AppliedCount;
    float m_WaitA;
    float m_WaitB;
    float m_WaitC;
    float m_WaitD;

    void Construct();
    bool Attach(MatchController* controller) override;
    int32_t GetKind() override { return 3; }
    float GetTimeScale(int32_t state) override;
    float GetStateDuration(int32_t state) override;

    // The engine starts with the match (after the flow's own step).
    void ExitReady() override;
    // The pitch waits for the engine (replacing the user mode's timed step).
    void Fixed16() override;
    // The pitch set-up, then the automatic pitch choice.
    void Enter17() override;
    // With a fixed batted ball the batter swings by himself (after a short
    // delay, at the pitch's plate point); a fixed take or hit batter does
    // not swing.
    static constexpr float kPresetSwingDelay = 0.1f;
    void Exit18() override;
    // The engine's end of a half: the runners leave, the next half starts
    // in the match state and the change of sides (32) follows.
    void Enter31() override;
    // The change of sides waits 2.0 s, then the new half (32).
    static constexpr float kSideChangeWait = 2.0f;
    void Fixed31() override;
    void Exit31() override;
    // The new half on the field (only while the sides change).
    void Enter32() override;
    // The at-bat close, with a pending switch to another mode taking the
    // match to the change of sides (31) rather than the next at-bat.
    int32_t NextAfterAtBat(bool atBatEnded) override;

    // One poll round (at most kPollLimit engine polls), then the next
    // at-bat is prepared (state 17) unless the half or the match ended.
    void PollEngine();
    // The engine's result type as the pitch and batted ball to show.
    void ApplyResult(int32_t resultType);

    static PresetHit* get_Override();
    // A restored match that goes on within its at-bat: its saved batted
    // ball is shown again on the first poll.
    static bool IsReplayEntry();

protected:
    void FixPitch(PresetHit* preset);
    // The saved batted ball of this mode for the current batter into the
    // override; false (nothing changed) for another batter.
    bool ReplaySavedBall();
    void RemoveBaseRunners();
    void PrepareAtBat();
    void SetUpPitch();
};
}  // namespace Game
