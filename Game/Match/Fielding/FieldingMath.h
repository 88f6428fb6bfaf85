#pragma once
// FieldingMath: the small questions the fielding logic keeps asking: how
// long a run, a jog, a walk or a stroll takes, where the cut-off man goes,
// where an outfielder backs up a catch. Metres on the field axes (home plate
// at the origin, y up, second base on +z), seconds, metres per second. No
// state; the unit's own run times and sides are FielderMotion::RunTime and
// FielderMotion::PickupSide.
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class CatchPlan;
class FielderMotion;
class TrajectoryBuilder;

class FieldingMath
{
public:
    // distance / the unit's sprint speed over that distance.
    static float RunTime(FielderMotion* unit, const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to);
    // distance at 5.0, 2.5 and 1.2 m/s.
    static float JogTime(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to);
    static float WalkTime(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to);
    static float StrollTime(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to);
    // Where the cut-off man goes for a ball at `ball`: 30 m out from the
    // pitcher's plate towards the ball, or 30 m short of the ball when that
    // is nearer the plate (30 m out on a tie); he walks there at 3.0 m/s
    // for the time from `startTime` to `endTime` and stops on it. With
    // under 1 s he stays where he is.
    static NuvexEngine::Vector3 RelayPoint(FielderMotion* unit, float startTime, float endTime, const NuvexEngine::Vector3& ball);
    // Where an outfielder backs up the catch: 2 m beyond the catch point
    // (away from home plate) while the plan is active, brought 1 m short
    // of the wall when that point lies beyond 90 m and the wall is in the
    // way; without an active plan the ball's first landing point.
    static NuvexEngine::Vector3 BackUpPoint(FielderMotion* unit, TrajectoryBuilder* trajectory, CatchPlan* plan);
    // The end point of the trajectory's first flight (where the ball first
    // comes down).
    static NuvexEngine::Vector3 FirstLanding(TrajectoryBuilder* trajectory);
};
}  // namespace Game
