#pragma once
// PitchCycleStates: the default bodies of the play flow's per-state
// operations of one pitch: the at-bat start (state 16), the pitch set-up and
// release (17 to 20), the ball at the plate and the swing (21), the batted
// ball (22), the call of a pitch without a batted ball (23, 24) and the end
// of a pickoff (25). The play flow handler's EnterN and FixedN run them with
// its state timer, its runner-play flag and its state durations; the mode
// classes override them and usually run these first. They reach the match
// through the current controller (PlayState::get_Controller).
//
// PitchCycleSteps is the seam to the operations whose owners come later
// (CPU substitutions, stat-line links, the presentation of steals and
// strikeouts): its default steps do nothing, except that the in-match
// conditions are judged through the current MatchInfo.
// PitchCycleTuning holds the timing and hit-speed values of the game
// utilities that the bodies compare against; their owner fills them.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class MatchController;
class MatchPlayer;
class PlayTimer;

class PitchCycleSteps : public ScriptingObject
{
public:
    // True when a CPU substitution was made (the at-bat start stops there).
    virtual bool RunCpuSubstitutions(MatchController* controller);
    // The batter's match record faces the pitcher's.
    virtual void LinkRecords(MatchPlayer* batter, MatchPlayer* pitcher);
    virtual void RebindStatLines(MatchController* controller);
    // The current match description's conditions judged with value 0.
    virtual void ApplyModifiers(MatchController* controller);
    virtual void PresentStealStart(MatchController* controller);
    virtual void PresentStrikeout(MatchController* controller);
    virtual void FollowBall(MatchController* controller);
    virtual void SetBallInPlay(MatchController* /*controller*/, bool /*inPlay*/) {}
    virtual void SetHandItem(MatchPlayer* /*player*/, bool /*show*/, bool /*attach*/) {}
    // The camera director's field-of-view pulse (a quick match has no camera).
    virtual void BeginFovPulse(MatchController* controller);
    virtual void Vibrate() {}
    // The distance value of the ball's predicted landing point.
    virtual int32_t LandingDistance(MatchController* /*controller*/) { return 0; }
    // Entry 8 of the game integer constants.
    virtual int32_t CloseLandingLimit() { return 0; }

    static inline PitchCycleSteps* s_Current = nullptr;
    static PitchCycleSteps* get_Current();
    static void set_Current(PitchCycleSteps* steps) { s_Current = steps; }
};

class PitchCycleTuning : public ScriptingObject
{
public:
    static inline float s_HardHit = 0.0f;
    static inline float s_MediumHit = 0.0f;
    static inline float s_LongHit = 0.0f;
    static inline float s_Highlight = 0.0f;
    static inline float s_SwingTiming = 0.0f;
    static inline float s_BuntTiming = 0.0f;
    static inline float s_FirstTimingOffset = 0.0f;
    // Float constants 48 and 49 of the game's constant list (the scatter's two constants).
    static inline float s_ScatterFirst = 0.0f;
    static inline float s_ScatterSecond = 0.0f;
};

class PitchCycleStates : public ScriptingObject
{
public:
    static void Enter16(PlayTimer* timer);
    static void Enter17();
    static void Fixed17();
    static void Enter18();
    static void Enter19();
    static void Enter20();
    static void Enter21();
    static void Fixed21(PlayTimer* timer);
    static void Enter22();
    // duration: the handler's duration of state 22.
    static void Fixed22(PlayTimer* timer, float duration);
    static void Enter23(bool& runnerPlayPending);
    static void Enter24(bool& runnerPlayPending);
    static void Enter25(bool& runnerPlayPending);
    // duration: the handler's duration of state 25.
    static void Fixed25(PlayTimer* timer, float duration);

    // The call of a pitch without a batted ball: the situation it leaves.
    static int32_t CallPitch(int32_t strikeLimit, int32_t ballLimit);
};
}  // namespace Game
