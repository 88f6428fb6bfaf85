#pragma once
// ThrowMath: the mechanics of a throw. How fast a fielder throws in a
// direction, whether a throw from one point to another can be made and how
// long the ball is in the air, whether a fielder can throw on the move, the
// release delay, the vertical speed of a throw meant to bounce short of its
// target, and the throw motion a throw plays (from the throw motion tables).
//
// The model is one-dimensional along the ground: the ball leaves the hand
// at the thrower's throw speed and slows at the constant deceleration of
// the ball-flight tuning (BallFlightTuning index 6); the throw's height only
// enters through an elevation estimate. Speeds in metres per second,
// distances in metres, times in seconds. Direction classes: 0 the direction
// ignored, 1 ahead, 2 behind, 3 and 4 the sides (mirrored by the hand
// flag). Random draws come from the engine's shared generator.
#include <cstdint>
#include "ScriptApi/Core/Vector3.h"

namespace Game
{
class FielderMotion;
class ThrowInfo;
class ThrowMotionRow;

class ThrowMath
{
public:
    // ThrowSpeed times the class's direction percentage / 100 for classes 1
    // to 4; for any other class (0 in particular) ThrowSpeed times
    // (100 - ThrowLossPercent) / 100. 0 without a thrower.
    static float GetThrowSpeed(FielderMotion* thrower, int32_t directionClass);

    // Whether the thrower can throw from `from` to `to`, with the flight
    // time in `flight`: the first time the decelerating ball has covered the
    // distance. Impossible (false, flight the largest finite float) when the
    // ball stops short of the distance, or for an outfielder when the
    // elevation estimate needs more than 20 degrees, except to target 5 (the
    // cut-off man). `ignoreDirection` throws at class 0's speed. Without a
    // thrower, impossible.
    static bool ComputeThrow(FielderMotion* thrower, int32_t target, float& flight, bool ignoreDirection, const NuvexEngine::Vector3& from,
                             const NuvexEngine::Vector3& to);

    // Seconds from the start of the throwing motion to the release (0.7):
    // the base-running logic's entry point and the fielding code's.
    static float GetReleaseDelay();
    static float GetThrowReleaseDelay();

    // The vertical launch speed of a throw at horizontal speed `speed`,
    // released at height `releaseHeight`, that comes down 5 % to 15 % of
    // the distance short of `to` (one float draw) under a gravity of 4.905.
    static float GetBounceVerticalSpeed(float speed, const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, float releaseHeight);

    // Whether the thrower can throw to `to` while running along
    // `runDirection`: only the first, second and third baseman and the
    // shortstop, and only in directions classes 1, 2 and 4 of the run, or
    // classes 3 and 5 between 60 and 90 degrees to either side.
    static bool CanThrowOnTheMove(FielderMotion* thrower, const NuvexEngine::Vector3& runDirection, const NuvexEngine::Vector3& from,
                                  const NuvexEngine::Vector3& to);

    // The throw motion of a throw: the first throw motion rule whose
    // conditions hold names it (its long result beyond 50 m for a thrower in
    // task 1 or 2 or with a set pause; in any other task by one integer draw
    // against the thrower's LongThrowChance); row 1 without a matching rule
    // or for a motion id without a row. Null without a live thrower with a
    // player, or when row 1 is missing too.
    static ThrowMotionRow* ChooseThrowMotion(ThrowInfo* info, bool setPause);

    // Whether a rule's conditions all hold for the throw; `distance` is the
    // thrower's distance to the target point.
    static bool ThrowRuleHolds(ThrowInfo* info, class ThrowMotionRule* rule, float distance);
};
}  // namespace Game
