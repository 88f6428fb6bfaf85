#pragma once
// RunnerAnimDriver: a field mover's animation driver. It turns the
// runner's situation into parameters of the player's view animator: which
// run motion plays, which stance, when the arrival motion (slide, stand-up,
// round) starts and, for the batter and the pitch presentation, the
// parameters of a pitch and its outcome. The runner states call it; the
// play presentation calls its batter and pitch operations directly.
//
// Every write goes through the player's PlayerAnimator, which skips it
// while the animator is missing, inactive or disabled; so headless the
// driver's own answers (TriggerDistance, Arrived, the motion codes) are
// what a test reads.
//
// The run-motion codes (MotionCode): 1-7 the batter-runner's and standing
// runners' runs, 100-104 the arrivals at first to third (100 stand-up,
// 101 round, 102 slide, 103 and 104 their variants), 200-203 those at home
// plate. A code's trigger distance (metres from the target base at which
// the arrival starts) comes from the mover constants.
#include <cstdint>
#include "Game/Match/Running/FieldMoverPart.h"

namespace Game
{
class RunnerAnimDriver : public FieldMoverPart
{
public:
    // The animator parameters the driver writes (the names of the runner
    // controller's parameters).
    static constexpr const char* kMotionCode = "RunMotion";
    static constexpr const char* kMotionKind = "RunMotionKind";
    static constexpr const char* kMotionTrigger = "RunMotionSet";
    static constexpr const char* kStartTrigger = "BatterStart";
    static constexpr const char* kBlendA = "RunBlendA";
    static constexpr const char* kBlendB = "RunBlendB";
    static constexpr const char* kStanceA = "RunStance";
    static constexpr const char* kStanceB = "RunStanceVariant";
    static constexpr const char* kStanceTrigger = "RunStanceSet";
    static constexpr const char* kStanceCheck = "RunStanceCheck";
    static constexpr const char* kGoBool = "RunGo";
    static constexpr const char* kLeadBool = "RunLead";
    // The batter's and the pitch's parameters are the batting controller's
    // (AnimParams::Bat2): bools 0-3 the batter flags, ints 4-7 the batter
    // kind and its three values, floats 8 and 9 the pitch point.

    // Metres from the target base at which the runner states start the
    // arrival motion; 0: no distance trigger.
    float m_TriggerDistance;
    // The arrival motion has been started for the current run.
    bool m_Arrived;

    // What base running last handed the driver (kept as given; base running
    // reads them back): the run action with its restart flag, the action,
    // the batter's phase and the count of plays.
    int32_t m_RunAction;
    int32_t m_Action;
    int32_t m_Phase;
    int32_t m_Plays;
    bool m_Restarted;

    using FieldMoverPart::Construct;

    float get_TriggerDistance() { return m_TriggerDistance; }
    void set_TriggerDistance(float value) { m_TriggerDistance = value; }
    bool get_Arrived() { return m_Arrived; }

    // MotionCode = code; with fire, ApplyMotion (3, true).
    void SetMotionParam(int32_t code, bool fire);
    // The run motion: the code is written and the trigger distance cleared;
    // apply 1 without force fires motion 3 and keeps no distance; otherwise
    // the code's distance is taken, and apply 0 stops there (the states
    // fire the arrival when the runner comes within it); else Arrived is
    // cleared and motion 3 fires.
    void SetMotion(int32_t code, int32_t apply, bool force);
    // Blend (1.0, 0.5), MotionKind = kind (2 the start of a run, 3 an
    // arrival or change of motion, 4 the batter leaving the box); with
    // fire the driver's pending triggers are reset and MotionTrigger set.
    void ApplyMotion(int32_t kind, bool fire);
    void SetBlend(float a, float b);
    // StanceA, StanceB and the stance trigger (no other trigger reset).
    void SetStance(int32_t a, int32_t b);
    // Arrived = value, then ApplyMotion (3, true).
    void SetArrived(bool value);
    // Trigger distance 0, not arrived, SetMotion (0, 0, false).
    void Reset();
    // SetMotion (code, 0, false): the rounding motion when rounding and
    // the mover advances, else the arrival motion.
    void PickArrivalMotion(bool rounding);
    // The motion of a runner rounding the mover's next base.
    int32_t RoundingMotion();
    // The arrival motion at the mover's next base (slide, stand-up or
    // round), by the runner's margin over the throw.
    int32_t ArrivalMotion();
    // A runner coming to rest on a base stands up on it (nothing while it
    // goes on, is sent, or already holds a stance).
    void StandMotion();
    // A throw is coming: the runner slides into his next base.
    void SetSlideMotion();
    // The distance of a run-motion code (0 for a code without one).
    static float TriggerDistanceOf(int32_t code);

    // The batter's swing animation (kinds 0-4), and its start.
    void SetBatterParams(int32_t kind);
    void SetBatterFlags(bool a, bool b, bool c);
    // The pitch point against the zone (-1..1 each way), its cell of the
    // 3 x 3 zone grid and the batter's outcome code for it.
    void SetPitchParams(bool swing, int32_t& outcome, int32_t& cell);
    // The cell of the zone grid numbered like a telephone keypad (1 top
    // left, 5 the centre, 9 bottom right).
    static int32_t ZoneCell(float x, float y);
    int32_t OutcomeWithStrikes(bool swing);
    int32_t OutcomeByTiming(bool swing);
    // The foul's code: 101 for true, 6 for false.
    static int32_t FoulCode(bool value) { return value ? 101 : 6; }

    // Base running's hand-over, kept as given.
    virtual void SetRunAction(int32_t value, bool restart);
    virtual void SetAction(int32_t value, bool restart);
    virtual void SetPhase(int32_t value) { m_Phase = value; }
    virtual int32_t GetPhase() { return m_Phase; }
    virtual void Play(int32_t /*action*/, float /*b*/, float /*c*/) { ++m_Plays; }
    // The batter's two animation values for an argument: the phase and the
    // run action.
    virtual void GetBatterValues(int32_t /*argument*/, int32_t& a, int32_t& b)
    {
        a = m_Phase;
        b = m_RunAction;
    }

private:
    void ResetPendingTriggers();
};
}  // namespace Game
