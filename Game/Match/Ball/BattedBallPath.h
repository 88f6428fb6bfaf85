#pragma once
// BattedBallPath: the second ball-path component, which previews a batted
// ball without a match (a feature screen resets it, sets the launch and
// builds with the speed it shows, retrying a degree steeper when a build
// fails). It is a TrajectoryBuilder: the same chain of up to ten flight arcs
// and three ground rolls, the same queries, playback and four events, over
// its own segments. It differs in the build: a bounce loses speed by the
// landing's kind and impact angle (a shallow bounce by a slowdown over the
// impact angle) instead of by the restitution curve, rolls decelerate at a
// fixed rate, the foul marks follow a rule of their own, and no tuning
// table is read (Reset keeps the drag base the constructor set).
//
// Its names for the builder's fields: SegmentFlag is TunedBounce (copied into
// every arc's first flag; it also switches the rolls to the fixed
// deceleration), DragBase is DragBase, AirDrag is AirDrag (the arcs' drag
// model, off for a throw; when set a bounce skips the impact-angle
// factor). Main thread only.
#include <cstdint>
#include "Game/Match/Ball/TrajectoryBuilder.h"

namespace Game
{
class BattedBallPath : public TrajectoryBuilder
{
public:
    // Impact-angle range, degrees, of the shallow-bounce slowdown, and the
    // speed factors at its start and end.
    float m_SlowdownAngleRange;
    float m_SlowdownFactorNear;
    float m_SlowdownFactorFar;

    // SegmentFlag set, AirDrag off, the drag base BallPhysics::DecayBase,
    // the slowdown of BallPhysics, ten arcs and three rolls.
    void Construct();

    // The launch, playback, event flags and curve cleared and every segment
    // reset; Speed, HitTime and HitMomentum keep their values.
    void Reset() override;
    // owner: the match controller or null (the preview: no foul marks).
    // momentumGiven false: value is a reported speed. False only when the
    // first arc cannot be solved (logged with its launch).
    bool Build(ScriptingObject* owner, bool momentumGiven, bool throwMode, float value) override;

    // Events 0 and 3 at path time t.
    void CheckEvents(float t) { CheckLandingAndApex(t); }
    // Event 2 at path time t: whether it fired now.
    bool CheckMarkEvent(float t) { return CheckMark(t); }

    // The speed a batted ball keeps of f at a bounce leaving at `angle`
    // (degrees): f unchanged with AirDrag. Otherwise the band is chosen by
    // d = |angle| (90 - |angle| off a wall) and the retention interpolated
    // by the signed angle: 0.98 to 0.84 over [0, 15), 0.84 to 0.56 over
    // [15, 30), 0.56 to 0.28 over [30, 90); f unchanged outside them.
    float AngleBandFactor(bool wall, float angle, float f);

    bool get_SegmentFlag() { return m_TunedBounce; }
    void set_SegmentFlag(bool value) { m_TunedBounce = value; }

private:
    void MarkFouls(ScriptingObject* owner);
};
}  // namespace Game
