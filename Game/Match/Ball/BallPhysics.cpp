#include "Game/Match/Ball/BallPhysics.h"
#include <cmath>
#include <limits>
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Ball/FieldQuery.h"
#include "Game/Match/Ball/RollSegment.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/LayerMask.h"
#include "ScriptApi/Core/Quaternion.h"

namespace
{
constexpr float kBallPhysicsRadToDeg = 57.295776f;
constexpr float kBallPhysicsDegToRad = 0.017453292f;
constexpr float kBallPhysicsHalfGravity = 4.905f;
constexpr float kBallPhysicsGravity = 9.81f;
constexpr float kBallPhysicsEdgeReach = 300.0f;

uint32_t BallPhysicsLayerBit(Game::GameLayer layer)
{
    char numberText[12];
    const int32_t number = NuvexEngine::LayerMask::NameToLayer(ScriptingStringNew(Game::GameLayerName(layer, numberText)));
    // The shift count is taken modulo 32: a missing name (-1) gives bit 31.
    return 1u << (static_cast<uint32_t>(number) & 31u);
}

// A 2D vector of length 1e-5 or less becomes (0, 0).
void BallPhysicsNormalize(float& x, float& y)
{
    const float length = std::sqrt(x * x + y * y);
    if (length > 1e-5f)
    {
        x /= length;
        y /= length;
    }
    else
    {
        x = 0.0f;
        y = 0.0f;
    }
}

// w of the signed angle and the two normalised vectors.
float BallPhysicsUnsignedAngle(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, float& ax, float& ay, float& bx, float& by)
{
    ax = from.x;
    ay = from.z;
    bx = to.x;
    by = to.z;
    BallPhysicsNormalize(ax, ay);
    BallPhysicsNormalize(bx, by);
    const float lengths = std::sqrt(ax * ax + ay * ay) * std::sqrt(bx * bx + by * by);
    return std::acos((ax * bx + ay * by) / lengths) * kBallPhysicsRadToDeg;
}

float BallPhysicsYaw(const NuvexEngine::Quaternion& rotation)
{
    return rotation.get_eulerAngles().y;
}

float BallPhysicsLaunchAngle(float vx, float vy, float& speed, float& launchAngle)
{
    const float angle = std::atan2(vy, vx);
    launchAngle = angle * kBallPhysicsRadToDeg;
    speed = vx / std::cos(angle);
    return speed;
}
}  // namespace

namespace Game
{
float BallPhysics::ToFlightSpeed(float speed)
{
    return speed * 2.71f / 160.0f;
}

float BallPhysics::ToReportedSpeed(float value)
{
    return value * 160.0f / 2.71f;
}

int32_t BallPhysics::LayerMaskOf(GameLayer layer)
{
    return static_cast<int32_t>(BallPhysicsLayerBit(layer));
}

int32_t BallPhysics::LayerMaskOf(GameLayer layerA, GameLayer layerB)
{
    return static_cast<int32_t>(BallPhysicsLayerBit(layerA) | BallPhysicsLayerBit(layerB));
}

int32_t BallPhysics::LayerMaskOf(GameLayer layerA, GameLayer layerB, GameLayer layerC)
{
    return static_cast<int32_t>(BallPhysicsLayerBit(layerA) | BallPhysicsLayerBit(layerB) | BallPhysicsLayerBit(layerC));
}

NuvexEngine::Vector3 BallPhysics::RotateXZ(const NuvexEngine::Vector3& v, float degrees)
{
    const float a = degrees * 3.1415927f / 180.0f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return NuvexEngine::Vector3(v.x * c - v.z * s, 0.0f, v.z * c + v.x * s);
}

float BallPhysics::SignedAngleXZ(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to)
{
    float ax, ay, bx, by;
    const float w = BallPhysicsUnsignedAngle(from, to, ax, ay, bx, by);
    const float result = ax * by - ay * bx > 0.0f ? w : -w;
    return std::isnan(result) ? 0.0f : result;
}

float BallPhysics::SignedAngleXZReversed(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to)
{
    float ax, ay, bx, by;
    const float w = BallPhysicsUnsignedAngle(from, to, ax, ay, bx, by);
    const float result = ay * bx - ax * by > 0.0f ? w : -w;
    return std::isnan(result) ? 0.0f : result;
}

float BallPhysics::HeadingXZ(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to)
{
    return std::atan2(to.x - from.x, to.z - from.z) * kBallPhysicsRadToDeg;
}

NuvexEngine::Vector3 BallPhysics::DirectionFromHeading(float degrees)
{
    const float h = degrees * kBallPhysicsDegToRad;
    return NuvexEngine::Vector3(std::sin(h), 0.0f, std::cos(h));
}

NuvexEngine::Vector3 BallPhysics::LocalToField(const NuvexEngine::Vector3& facing, const NuvexEngine::Vector3& origin, float x, float z)
{
    return origin + RotateXZ(NuvexEngine::Vector3(x, 0.0f, z), SignedAngleXZ(NuvexEngine::Vector3(0.0f, 0.0f, 1.0f), facing));
}

NuvexEngine::Vector3 BallPhysics::LocalToField(const NuvexEngine::Vector3& position, float x, float z)
{
    return LocalToField(position, position, x, z);
}

float BallPhysics::YawDifference(const NuvexEngine::Quaternion& rotationA, const NuvexEngine::Quaternion& rotationB)
{
    return std::fabs(BallPhysicsYaw(rotationA) - BallPhysicsYaw(rotationB));
}

float BallPhysics::BisectorHeading(bool clockwise, float yawA, float yawB)
{
    float a = yawA;
    float b = yawB;
    if (a > 180.0f)
        a -= 360.0f;
    if (a < -180.0f)
        a += 360.0f;
    if (b > 180.0f)
        b -= 360.0f;
    if (b < -180.0f)
        b += 360.0f;

    // The first candidate bisects the clockwise sweep from A to B, the
    // second points the other way.
    const float mid = (a + b) / 2.0f;
    float first = 0.0f;
    float second = 0.0f;
    const bool aNegative = a >= -180.0f && a < 0.0f;
    const bool bNegative = b >= -180.0f && b < 0.0f;
    const bool aPositive = a >= 0.0f && a <= 180.0f;
    const bool bPositive = b >= 0.0f && b <= 180.0f;
    if (aNegative && bNegative)
    {
        first = a < b ? mid : mid + 180.0f;
        second = a < b ? mid + 180.0f : mid;
    }
    else if (aNegative && bPositive)
    {
        const float s = ((a + 180.0f) + (180.0f - b)) / 2.0f;
        if (180.0f - b > a + 180.0f)
        {
            first = b + s - 180.0f;
            second = b + s;
        }
        else
        {
            first = a - s + 180.0f;
            second = a - s;
        }
    }
    else if (aPositive && bNegative)
    {
        const float s = ((180.0f - a) + (b + 180.0f)) / 2.0f;
        if (b + 180.0f > 180.0f - a)
        {
            first = b - s;
            second = b - s + 180.0f;
        }
        else
        {
            first = a + s;
            second = a + s - 180.0f;
        }
    }
    else if (aPositive && bPositive)
    {
        first = a < b ? mid : mid - 180.0f;
        second = a < b ? mid - 180.0f : mid;
    }
    return clockwise ? first : second;
}

NuvexEngine::Vector3 BallPhysics::BisectorDirection(bool clockwise, const NuvexEngine::Quaternion& rotationA, const NuvexEngine::Quaternion& rotationB)
{
    // The yaw rotation Euler (0, h, 0) applied to (0, 0, 1) is the heading's
    // direction: no quaternion is needed for it.
    return DirectionFromHeading(BisectorHeading(clockwise, BallPhysicsYaw(rotationA), BallPhysicsYaw(rotationB)));
}

NuvexEngine::Vector2 BallPhysics::LinePointNear(const NuvexEngine::Vector2& from, const NuvexEngine::Vector2& to, const NuvexEngine::Vector2& target)
{
    // Headings as angles about the origin from +x towards +y.
    const float targetHeading = std::atan2(target.y - from.y, target.x - from.x) * kBallPhysicsRadToDeg;
    const float lineHeading = std::atan2(to.y - from.y, to.x - from.x) * kBallPhysicsRadToDeg;
    const float along = std::fabs(NuvexEngine::Vector2::Distance(from, target) * std::cos(std::fabs(targetHeading - lineHeading) * kBallPhysicsDegToRad));
    const NuvexEngine::Vector2 unit = NuvexEngine::Vector2(to.x - from.x, to.y - from.y).get_normalized();
    return NuvexEngine::Vector2(from.x + unit.x * along, from.y + unit.y * along);
}

namespace
{
// The distance along the line of flight at which target is nearest: the
// target's distance from home plate projected on the heading of `landing`.
float BallPhysicsAlongLine(const NuvexEngine::Vector3& target, const NuvexEngine::Vector3& landing)
{
    const NuvexEngine::Vector2 origin(0.0f, 0.0f);
    const NuvexEngine::Vector2 flat(target.x, target.z);
    const float difference =
        std::fabs(Game::MatchRandom::HeadingDegrees(origin, flat) - Game::MatchRandom::HeadingDegrees(origin, NuvexEngine::Vector2(landing.x, landing.z)));
    return std::fabs(flat.get_magnitude() * std::cos(difference * kBallPhysicsDegToRad));
}
}  // namespace

NuvexEngine::Vector3 BallPhysics::FlightLinePointNear(TrajectoryBuilder* trajectory, float& time, const NuvexEngine::Vector3& target)
{
    TrajectoryBuilder* path = ScriptNotNull(trajectory);
    time = 0.0f;
    const NuvexEngine::Vector3 end = path->PositionAt(path->m_TotalTime);
    if (end.get_magnitude() < target.get_magnitude())
        return end;
    const float along = BallPhysicsAlongLine(target, path->GetLandingPoint(0));
    time = path->TimeAtPathDistance(along);
    return path->m_Rotation * NuvexEngine::Vector3(0.0f, 0.0f, along) + path->m_StartPosition;
}

NuvexEngine::Vector3 BallPhysics::SegmentLinePointNear(TrajectoryBuilder* trajectory, int32_t segmentIndex, float& time, const NuvexEngine::Vector3& target)
{
    TrajectoryBuilder* path = ScriptNotNull(trajectory);
    const float along = BallPhysicsAlongLine(target, path->GetLandingPoint(segmentIndex));
    time = path->GetFlightTimeAtDistance(segmentIndex, along);
    return path->m_Rotation * NuvexEngine::Vector3(0.0f, 0.0f, along);
}

bool BallPhysics::TryFlightLinePoint(TrajectoryBuilder* trajectory, NuvexEngine::Vector3& point, float& time, const NuvexEngine::Vector3& target)
{
    TrajectoryBuilder* path = ScriptNotNull(trajectory);
    const float along = BallPhysicsAlongLine(target, path->GetLandingPoint(0));
    time = path->TimeAtPathDistance(along);
    point = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    if (!(time > 0.0f))
        return false;
    point = path->m_Rotation * NuvexEngine::Vector3(0.0f, 0.0f, along);
    return true;
}

bool BallPhysics::TryRollLinePoint(TrajectoryBuilder* trajectory, NuvexEngine::Vector3& point, float& time, const NuvexEngine::Vector3& target)
{
    TrajectoryBuilder* path = ScriptNotNull(trajectory);
    const NuvexEngine::Vector3 p = path->GetRoll(0)->m_StartPosition;
    const NuvexEngine::Vector2 origin(0.0f, 0.0f);
    const NuvexEngine::Vector2 offset(target.x - p.x, target.z - p.z);
    const float difference =
        std::fabs(MatchRandom::HeadingDegrees(origin, offset) - MatchRandom::HeadingDegrees(origin, NuvexEngine::Vector2(p.x, p.z)));
    const float along = std::fabs(offset.get_magnitude() * std::cos(difference * kBallPhysicsDegToRad)) + p.get_magnitude();
    time = path->TimeAtPathDistance(along);
    point = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    if (!(time > 0.0f))
        return false;
    point = path->m_Rotation * NuvexEngine::Vector3(0.0f, 0.0f, along);
    return true;
}

float BallPhysics::TimeToHeight(float speed, float launchAngle, float startHeight, float targetHeight)
{
    const float vy = std::sin(launchAngle * kBallPhysicsDegToRad) * speed;
    const float d = std::sqrt(vy * vy - kBallPhysicsGravity * (targetHeight - startHeight));
    const float t1 = (vy + d) / kBallPhysicsHalfGravity;
    const float t2 = (vy - d) / kBallPhysicsHalfGravity;
    const float t = t1 > t2 ? t1 : t2;
    return std::isnan(t) ? std::numeric_limits<float>::max() : t;
}

float BallPhysics::SolveLevelLaunch(float& speed, float& launchAngle, float distance, float time)
{
    const float vx = distance / time;
    const float vy = time * kBallPhysicsHalfGravity * 0.5f;
    return BallPhysicsLaunchAngle(vx, vy, speed, launchAngle);
}

float BallPhysics::SolveLaunch(float& speed, float& launchAngle, float rise, float distance, float time)
{
    const float vx = distance / time;
    const float vy = rise / time + (distance / vx) * kBallPhysicsHalfGravity * 0.5f;
    return BallPhysicsLaunchAngle(vx, vy, speed, launchAngle);
}

float BallPhysics::SolveLaunchImpulse(float& impulse, float& launchAngle, float rise, float distance, float time)
{
    const float vx = distance / time;
    const float vy = rise / time + (distance / vx) * kBallPhysicsGravity * 0.5f;
    float speed = 0.0f;
    BallPhysicsLaunchAngle(vx, vy, speed, launchAngle);
    impulse = speed * 160.0f / 2.71f * BallMass;
    return impulse;
}

float BallPhysics::DistanceToFieldEdge(NuvexEngine::Vector3& hitPoint, const NuvexEngine::Vector3& origin, float heading)
{
    hitPoint = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    const int32_t mask = LayerMaskOf(GameLayer::Field);
    const NuvexEngine::Vector3 end = origin + RotateXZ(NuvexEngine::Vector3(0.0f, 0.0f, kBallPhysicsEdgeReach), -heading);
    FieldHit hit;
    if (!FieldQuery::Raycast(origin, end - origin, NuvexEngine::Vector3::Distance(end, origin), mask, hit))
        return -1.0f;
    hitPoint = NuvexEngine::Vector3(hit.point.x, 0.0f, hit.point.z);
    return NuvexEngine::Vector3::Distance(NuvexEngine::Vector3(origin.x, 0.0f, origin.z), hitPoint);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BallPhysics, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BallPhysics");
NUVEX_SCRIPT_METHOD(Game::BallPhysics, ToFlightSpeed);
NUVEX_SCRIPT_METHOD(Game::BallPhysics, ToReportedSpeed);
NUVEX_SCRIPT_METHOD(Game::BallPhysics, HeadingXZ);
NUVEX_SCRIPT_METHOD(Game::BallPhysics, DirectionFromHeading);
NUVEX_SCRIPT_METHOD(Game::BallPhysics, TimeToHeight);
NUVEX_SCRIPT_METHOD(Game::BallPhysics, DistanceToFieldEdge);
