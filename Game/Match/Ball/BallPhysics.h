#pragma once
// BallPhysics: the ball's constants and the small mathematics the ball
// flight, fielding and running code share: the reported-speed and flight
// scales, layer masks of the game's layers, angles and directions in the
// horizontal (XZ) plane, closed-form launch and flight-time solvers, and the
// distance to the field's edge along a heading. No state; every operation is
// a pure function of its arguments (DistanceToFieldEdge also of the field,
// through FieldQuery).
//
// Field coordinates: metres, y up, home plate at the origin, +z towards
// centre field, +x towards first base. A heading is degrees in the XZ plane
// from +z towards +x (0 straight out along +z, 90 along +x).
#include <cstdint>
#include "Game/Core/GameScriptClass.h"
#include "Game/Match/Ball/GameLayer.h"
#include "ScriptApi/Core/Vector2.h"
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
struct Quaternion;
}

namespace Game
{
class TrajectoryBuilder;

class BallPhysics : public ScriptingObject
{
public:
    // Flight and ground-roll segments of one trajectory.
    static constexpr int32_t FlightSegmentCount = 10;
    static constexpr int32_t RollSegmentCount = 3;
    // Base of the exponential speed decay of a flight segment.
    static constexpr float DecayBase = 0.99997f;
    // Degrees, and the speed factors at its start and its end.
    static constexpr float SlowdownAngleRange = 20.0f;
    static constexpr float SlowdownFactorNear = 0.92f;
    static constexpr float SlowdownFactorFar = 0.8f;
    // Speed kept after a bounce, by landing kind (the default for kinds
    // without a factor of their own).
    static constexpr float BounceFactorDefault = 0.7f;
    static constexpr float BounceFactorKind1 = 0.3f;
    static constexpr float BounceFactorKind2 = 0.3f;
    static constexpr float BounceFactorKind7 = 0.3f;
    static constexpr float BounceFactorKind3 = 0.8f;
    static constexpr float BounceFactorKind4 = 0.4f;
    static constexpr float BounceFactorKind5 = 0.7f;
    // Momentum a ground roll keeps when it strikes a surface: kinds 3 and 4
    // take more of it.
    static constexpr float RollBounceFactor = 0.85f;
    static constexpr float RollBounceFactorKind3And4 = 0.55f;
    // Speed kept at impact angles of 0, 15, 30 and 90 degrees.
    static constexpr float RetentionAt0 = 0.98f;
    static constexpr float RetentionAt15 = 0.84f;
    static constexpr float RetentionAt30 = 0.56f;
    static constexpr float RetentionAt90 = 0.28f;
    // The ball's mass, kilograms.
    static constexpr float BallMass = 0.145f;

    // Speed scales: the reported speed the match code passes and reads
    // back, and the flight value the trajectory works with, in the fixed
    // ratio 2.71 : 160. speed * 2.71 / 160 (multiplied first) and back.
    static float ToFlightSpeed(float speed);
    static float ToReportedSpeed(float value);

    // 1 << (the engine's layer number of the member's name, modulo 32),
    // OR-ed over the arguments; a name that is no layer (-1) gives bit 31.
    static int32_t LayerMaskOf(GameLayer layer);
    static int32_t LayerMaskOf(GameLayer layerA, GameLayer layerB);
    static int32_t LayerMaskOf(GameLayer layerA, GameLayer layerB, GameLayer layerC);

    // (x cos a - z sin a, 0, z cos a + x sin a), a the angle in radians;
    // y is dropped.
    static NuvexEngine::Vector3 RotateXZ(const NuvexEngine::Vector3& v, float degrees);
    // The signed angle in degrees between the horizontal parts of two
    // vectors: positive when the 2D cross product (from.x to.z - from.z
    // to.x) is above 0, else negative (so -w when it is exactly 0); 0 when
    // either is (nearly) zero. The reversed twin takes the opposite sign
    // rule and is also -w when the cross product is 0.
    static float SignedAngleXZ(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to);
    static float SignedAngleXZReversed(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to);
    // The heading of `to` seen from `from`, degrees in (-180, 180].
    static float HeadingXZ(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to);
    // (sin h, 0, cos h).
    static NuvexEngine::Vector3 DirectionFromHeading(float degrees);
    // An offset x to the right and z forward of a facing direction, turned
    // into a field point from origin.
    static NuvexEngine::Vector3 LocalToField(const NuvexEngine::Vector3& facing, const NuvexEngine::Vector3& origin, float x, float z);
    // The same with the facing of the position seen from home plate.
    static NuvexEngine::Vector3 LocalToField(const NuvexEngine::Vector3& position, float x, float z);
    // |yawA - yawB| of the two rotations' Euler yaws (0 to 360), unwrapped.
    static float YawDifference(const NuvexEngine::Quaternion& rotationA, const NuvexEngine::Quaternion& rotationB);
    // The unit direction halfway between the yaws of two rotations: round
    // the clockwise sweep from A to B when `clockwise`, else the opposite
    // direction.
    static NuvexEngine::Vector3 BisectorDirection(bool clockwise, const NuvexEngine::Quaternion& rotationA, const NuvexEngine::Quaternion& rotationB);
    // BisectorDirection's heading (degrees) from two yaws.
    static float BisectorHeading(bool clockwise, float yawA, float yawB);
    // The point on the line from `from` towards `to` nearest in reach of
    // `target` (x and y components).
    static NuvexEngine::Vector2 LinePointNear(const NuvexEngine::Vector2& from, const NuvexEngine::Vector2& to, const NuvexEngine::Vector2& target);

    // Seconds until a ball launched at speed and launchAngle (degrees above
    // the horizontal) from startHeight comes down to targetHeight (the
    // later root); the largest float when the height is out of reach.
    static float TimeToHeight(float speed, float launchAngle, float startHeight, float targetHeight);
    // The launch covering `distance` horizontally in `time` and landing at
    // its start height; the speed, also returned.
    static float SolveLevelLaunch(float& speed, float& launchAngle, float distance, float time);
    // The same landing `rise` metres above the start.
    static float SolveLaunch(float& speed, float& launchAngle, float rise, float distance, float time);
    // The same under full gravity; `impulse` (also returned) is the speed
    // taken as a flight value, in the reported scale, times the ball's mass.
    static float SolveLaunchImpulse(float& impulse, float& launchAngle, float rise, float distance, float time);

    // Projections of a target onto a ball's line of flight (the launch
    // heading of its trajectory), measured along the heading of its first
    // landing: the point a fielder at target can reach, with the path time
    // the ball gets there. FlightLinePointNear answers the path's end point
    // (time 0) for a target farther from home plate than that end.
    static NuvexEngine::Vector3 FlightLinePointNear(TrajectoryBuilder* trajectory, float& time, const NuvexEngine::Vector3& target);
    // The same against flight segmentIndex: its own time, the point relative
    // to the start.
    static NuvexEngine::Vector3 SegmentLinePointNear(TrajectoryBuilder* trajectory, int32_t segmentIndex, float& time,
                                                     const NuvexEngine::Vector3& target);
    // Without the end-point clamp, relative to the start; false when the
    // time is not above 0.
    static bool TryFlightLinePoint(TrajectoryBuilder* trajectory, NuvexEngine::Vector3& point, float& time, const NuvexEngine::Vector3& target);
    // The same measured from the start of the first ground roll.
    static bool TryRollLinePoint(TrajectoryBuilder* trajectory, NuvexEngine::Vector3& point, float& time, const NuvexEngine::Vector3& target);

    // The horizontal distance from origin to the first Field collider along
    // the heading within 300 m, hitPoint the hit on the ground (y 0); -1
    // with hitPoint (0, 0, 0) when there is none.
    static float DistanceToFieldEdge(NuvexEngine::Vector3& hitPoint, const NuvexEngine::Vector3& origin, float heading);

    // The batted ball's sideways curve (hook or slice), judged from the
    // game constants (GameConstants 0 to 27, read at each use): the yaw
    // change in degrees of the first flight arc, the product of a
    // launch-angle, a direction and a speed factor, each piecewise linear
    // between three knots and clamped at the ends. `mirrored` (the batter's
    // handedness) mirrors the direction's two side knots, not its centre.
    static float BallJudgement(bool mirrored, float launchAngle, float direction, float speed);
    // The curve parameter: the fraction of the first arc's flight after
    // which the turn begins, from the speed's band (rising, flat, last; a
    // later band that holds the speed wins); 0 outside every band.
    static float BallJudgementSpeedCurve(float speed);
};
}  // namespace Game
