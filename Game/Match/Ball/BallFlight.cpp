#include "Game/Match/Ball/BallFlight.h"
#include <cmath>
#include <limits>
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Ball/BallFlightTuning.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/FieldQuery.h"
#include "Game/Match/Ball/FieldSurface.h"
#include "Game/Match/Simulation/FieldPlayConstants.h"
#include "Game/Match/Simulation/PlayConstants.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Mathf.h"

namespace
{
using NuvexEngine::Quaternion;
using NuvexEngine::Vector3;

constexpr float kBallFlightDegToRad = 0.017453292f;
constexpr float kBallFlightRadToDeg = 57.295776f;
// Samples of the distance table, fine sweep steps and the crossing walk.
constexpr float kBallFlightSampleStep = 0.1f;
constexpr int32_t kBallFlightCoarseSteps = 20;
constexpr float kBallFlightCrossingStep = 0.05f;
// The exponential drag's speed factor applies per this many seconds.
constexpr float kBallFlightDragPeriod = 0.0001f;
// A wall contact stops the arc this share of the way to it.
constexpr float kBallFlightWallPullBack = 0.999f;

float BallFlightHorizontalDistance(const Vector3& a, const Vector3& b)
{
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool BallFlightUsableTime(float t)
{
    return std::isfinite(t) && t >= 0.0f;
}
}  // namespace

namespace Game
{
void BallFlight::Construct()
{
    ScriptingObject::Construct();
    m_Rotation = Quaternion::get_identity();
    m_LandingKind = kNoSurfaceKind;
    m_Distances = ScriptListNew<float>(0);
    m_Times = ScriptListNew<float>(0);
}

void BallFlight::Reset()
{
    m_HasFlight = m_SurfaceHit = m_FirstMark = m_SecondMark = m_Solved = m_CurveOn = false;
    m_StartTime = m_Momentum = m_LaunchSpeed = m_Yaw = m_PitchAngle = m_FlightTime = m_OutYaw = m_OutPitch = m_ApexTime = m_GroundTime = 0.0f;
    m_CurveFromYaw = m_CurveToYaw = m_CurveStart = 0.0f;
    m_LandingValue = 0;
    m_LandingKind = kNoSurfaceKind;
    m_Rotation = Quaternion::get_identity();
    m_StartPosition = m_LandingPoint = Vector3(0.0f, 0.0f, 0.0f);
    ScriptListClear(m_Distances);
    ScriptListClear(m_Times);
}

float BallFlight::VerticalSpeed() const
{
    return m_LaunchSpeed * std::sin(LaunchRadians());
}

float BallFlight::HorizontalSpeed() const
{
    return m_LaunchSpeed * std::cos(LaunchRadians());
}

Vector3 BallFlight::LocalOffsetAt(float t)
{
    const float h0 = HorizontalSpeed();
    const float y = VerticalSpeed() * t - m_Gravity * 0.5f * t * t;
    float z = h0 * t;
    if (m_AirDrag)
    {
        // The mean of the starting and the current horizontal speed.
        const float current = m_LinearDrag > 0.0f ? std::max(h0 - m_LinearDrag * t, 0.0f) : h0 * std::pow(m_DragBase, t / kBallFlightDragPeriod);
        z = (h0 + current) * 0.5f * t;
    }
    return Vector3(0.0f, y, z);
}

bool BallFlight::CurveRotationAt(float t, Quaternion& rotation)
{
    if (!(m_GroundTime >= m_StartTime))
        return false;
    const float s = m_StartTime + (m_GroundTime - m_StartTime) * m_CurveStart;
    if (!(s <= t && s <= m_GroundTime))
        return false;
    const float fraction = (t - s) / (m_GroundTime - s);
    const float u = fraction * fraction;
    if (std::isnan(u))
        return false;
    rotation = YawRotation(NuvexEngine::Mathf::Lerp(m_Yaw, m_CurveToYaw, u));
    return true;
}

Vector3 BallFlight::PositionAt(float t)
{
    Quaternion rotation = m_Rotation;
    Quaternion curved;
    if (m_CurveOn && CurveRotationAt(t, curved))
        rotation = curved;
    Vector3 p = m_StartPosition + rotation * LocalOffsetAt(t);
    // After the apex the ball never sinks below the end height.
    if (!std::isnan(m_ApexTime) && m_ApexTime < t && p.y < m_LandingPoint.y)
        p.y = m_LandingPoint.y;
    return p;
}

float BallFlight::TimeToHeight(float from, float to)
{
    const float vy = VerticalSpeed();
    return (vy + std::sqrt(vy * vy - 2.0f * m_Gravity * (to - from))) / m_Gravity;
}

bool BallFlight::FindGroundLanding()
{
    const float t = TimeToHeight(m_StartPosition.y, kGroundHeight);
    // The integer part of the start height in centimetres at most 1 with a
    // level or downward launch: the ball stays on the ground. A t that is
    // not a number passes: Solve fails on it.
    if ((std::trunc(m_StartPosition.y * 100.0f) <= 1.0f && m_PitchAngle <= 0.0f) || t < 0.000001f)
    {
        m_FlightTime = 0.0f;
        m_LandingPoint = m_StartPosition;
        return false;
    }
    m_FlightTime = m_GroundTime = std::fabs(t);
    m_LandingPoint = PositionAt(std::fabs(t));
    return true;
}

void BallFlight::BuildDistanceTable()
{
    if (!m_AirDrag)
        return;
    float t = 0.0f;
    while (t < m_FlightTime)
    {
        ScriptListAdd(m_Times, t);
        ScriptListAdd(m_Distances, BallFlightHorizontalDistance(m_StartPosition, PositionAt(t)));
        t += kBallFlightSampleStep;
    }
    // The step time reached, with the distance at the flight's end.
    ScriptListAdd(m_Times, t);
    ScriptListAdd(m_Distances, BallFlightHorizontalDistance(m_StartPosition, PositionAt(m_FlightTime)));
}

float BallFlight::TimeAtDistance(float d)
{
    if (!m_AirDrag)
        return d / (std::cos(LaunchRadians()) * m_LaunchSpeed);
    if (BallFlightHorizontalDistance(m_StartPosition, m_LandingPoint) < d)
        return m_FlightTime;
    const int32_t count = m_Distances->m_Size;
    const float* distances = m_Distances->m_Items->Begin();
    const float* times = m_Times->m_Items->Begin();
    for (int32_t i = 1; i < count; ++i)
    {
        if (!(distances[i] > d))
            continue;
        const float t0 = times[i - 1];
        const float step = (times[i] - t0) / 10.0f;
        for (int32_t j = 1; j <= 10; ++j)
        {
            const float t = t0 + step * static_cast<float>(j);
            if (BallFlightHorizontalDistance(m_StartPosition, PositionAt(t)) > d)
                return t;
        }
    }
    return m_FlightTime;
}

float BallFlight::HorizontalLength()
{
    if (m_EndTime <= m_StartTime)
        return 0.0f;
    return LocalOffsetAt(m_EndTime - m_StartTime).z;
}

float BallFlight::MomentumAt(float t)
{
    return Vector3::Magnitude(LocalOffsetAt(t) - LocalOffsetAt(t - 0.01f)) / 0.01f * m_Mass;
}

Vector3 BallFlight::PointAtHeight(float h, float& t)
{
    t = TimeToHeight(m_StartPosition.y, h);
    return PositionAt(t);
}

bool BallFlight::SweepCast(float duration, int32_t mask, SweepHit& hit)
{
    hit = SweepHit{-1.0f, Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 0.0f), nullptr, nullptr, Vector3(0.0f, 0.0f, 0.0f)};
    const float coarse = duration / static_cast<float>(kBallFlightCoarseSteps);
    for (int32_t k = 1; k <= kBallFlightCoarseSteps; ++k)
    {
        const float from = static_cast<float>(k - 1) * coarse;
        const float to = static_cast<float>(k) * coarse;
        if (!MatchRandom::CastToSurface(mask, false, PositionAt(from), PositionAt(to), hit.point, hit.object, hit.surface, hit.normal))
            continue;
        // Refine in 0.1 s steps from the coarse step's start; the hit time is
        // the start of the first fine step that hits.
        for (int32_t j = 1; static_cast<float>(j - 1) <= (to - from) / kBallFlightSampleStep; ++j)
        {
            const float a = from + static_cast<float>(j - 1) * kBallFlightSampleStep;
            const float b = from + static_cast<float>(j) * kBallFlightSampleStep;
            const Vector3 pa = PositionAt(a);
            const Vector3 pb = PositionAt(b);
            if (MatchRandom::CastToSurface(mask, false, pa, pb, hit.point, hit.object, hit.surface, hit.normal))
            {
                hit.time = a;
                hit.step = pb - pa;
                return true;
            }
        }
    }
    hit = SweepHit{-1.0f, Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 0.0f), nullptr, nullptr, Vector3(0.0f, 0.0f, 0.0f)};
    return false;
}

bool BallFlight::FindImpact(bool throwMode, Impact& impact)
{
    SweepHit hit;
    bool taken = false;
    if (!throwMode && SweepCast(m_FlightTime, BallPhysics::LayerMaskOf(GameLayer::Ground), hit))
        taken = hit.object != nullptr && hit.surface != nullptr && hit.surface->m_Kind == kGroundSurfaceKind;
    if (!taken && SweepCast(m_FlightTime, BallPhysics::LayerMaskOf(GameLayer::Field), hit))
        taken = hit.object != nullptr && hit.surface != nullptr;
    if (!taken)
    {
        impact = Impact{Vector3(0.0f, 0.0f, 0.0f), 0.0f, Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 0.0f, 0.0f), 0.0f, 0.0f, kNoSurfaceKind, 0};
        return false;
    }
    impact.point = hit.point;
    impact.time = hit.time;
    impact.kind = hit.surface->m_Kind;
    impact.value = hit.surface->m_Value;
    impact.direction = Vector3::Normalize(hit.step);
    ComputeBounce(throwMode, false, impact.direction, impact.point, hit.normal, impact.outPitch, impact.outYaw, impact.bounce);
    return true;
}

void BallFlight::ComputeBounce(bool throwMode, bool ground, const Vector3& direction, const Vector3& point, const Vector3& normal, float& outPitch,
                               float& outYaw, Vector3& bounce)
{
    const Vector3 n = Vector3::Normalize(normal);
    const Vector3 r = direction - 2.0f * Vector3::Dot(direction, n) * n;
    bounce = r;
    const float w = HorizontalGap(point, point + r);
    const float u = VerticalGap(point, point + r);
    float a = w;
    float v = u;
    if (m_TunedBounce && ground)
    {
        const float shape = BallFlightTuning::Get(m_Index != 0 ? 4 : 3);
        const float cap = FieldPlayConstants::BounceHorizontalCap;
        if (w * shape < cap)
            a = w * shape;
        else
            a = w >= cap ? w : cap;
        v = std::sqrt(1.0f - a * a);
    }
    else if (!m_TunedBounce && !throwMode && ground)
    {
        a = w * PlayConstants::BounceHorizontalScale;
        v = u * PlayConstants::BounceVerticalScale;
    }
    const float angle = std::atan(v / a) * kBallFlightRadToDeg;
    outPitch = r.y > 0.0f ? angle : -angle;
    outYaw = BallPhysics::HeadingXZ(Vector3(0.0f, 0.0f, 0.0f), r);
}

void BallFlight::MarkSurfaceCrossing()
{
    float t = TimeAtDistance(BallFlightHorizontalDistance(m_StartPosition, m_LandingPoint));
    if (!BallFlightUsableTime(t))
        t = m_FlightTime;
    SweepHit hit;
    if (!SweepCast(t, BallPhysics::LayerMaskOf(GameLayer::Marker), hit) || hit.object == nullptr || hit.surface == nullptr ||
        hit.surface->m_Kind != kMarkSurfaceKind)
        return;
    // Marked only when nothing of the field layer lies in front of it.
    if (!SweepCast(t, BallPhysics::LayerMaskOf(GameLayer::Field, GameLayer::Marker), hit) || hit.object == nullptr || hit.surface == nullptr ||
        hit.surface->m_Kind != kMarkSurfaceKind)
        return;
    m_FirstMark = true;
    m_MarkPoint = hit.point;
    m_MarkTime = hit.time;
}

bool BallFlight::Solve(bool momentumGiven, bool throwMode, int32_t index, float value)
{
    if (!momentumGiven)
        value = BallPhysics::ToFlightSpeed(value);
    m_HasFlight = true;
    m_Index = index;
    m_Momentum = value;
    m_LaunchSpeed = value / m_Mass;
    m_Gravity = index == 0 && throwMode ? 4.905f : 9.81f;
    m_Solved = true;
    m_ApexTime = VerticalSpeed() / m_Gravity;
    if (!FindGroundLanding())
    {
        m_OutYaw = m_Yaw;
        m_OutPitch = 0.0f;
        m_EndTime = m_FlightTime;
        m_CurveOn = false;
        m_CurveFromYaw = m_Yaw;
        m_HasFlight = false;
        return true;
    }
    // The ground height is never reached: no arc to sweep.
    if (std::isnan(m_FlightTime))
        return false;
    BuildDistanceTable();
    m_GroundTime = m_FlightTime;
    m_SurfaceHit = false;
    MarkSurfaceCrossing();

    Impact impact;
    if (FindImpact(throwMode, impact))
    {
        m_ContactPoint = m_LandingPoint = impact.point;
        m_OutYaw = impact.outYaw;
        m_OutPitch = impact.outPitch;
        m_BounceDirection = impact.bounce;
        m_ImpactDirection = impact.direction;
        m_FlightTime = impact.time;
        m_LandingKind = impact.kind;
        m_LandingValue = impact.value;
        // Stop just short of the surface when the time at its distance is
        // usable; otherwise at the sweep's hit time.
        const float t = TimeAtDistance(BallFlightHorizontalDistance(m_StartPosition, impact.point));
        if (BallFlightUsableTime(t))
        {
            const float pulled = t * kBallFlightWallPullBack;
            m_LandingPoint = PositionAt(pulled);
            m_FlightTime = pulled;
        }
        m_SurfaceHit = impact.kind != kGroundSurfaceKind;
    }
    else
    {
        const Vector3 before = PositionAt(m_FlightTime - 0.1f);
        m_ContactPoint = m_LandingPoint;
        if (Vector3::SqrMagnitude(m_LandingPoint - before) < 1e-10f)
            return false;
        m_ImpactDirection = Vector3::Normalize(m_LandingPoint - before);
        ComputeBounce(throwMode, true, m_ImpactDirection, m_LandingPoint, Vector3(0.0f, 1.0f, 0.0f), m_OutPitch, m_OutYaw, m_BounceDirection);
    }
    if (!(m_FlightTime > 0.0f))
        return false;
    m_EndTime = m_StartTime + m_FlightTime;
    return true;
}

bool BallFlight::HeightWindows(float& riseFrom, float& riseTo, float& fallFrom, float& fallTo, float h)
{
    const float apexHeight = PositionAt(std::fabs(m_ApexTime)).y;
    if (apexHeight < h)
    {
        riseFrom = fallFrom = 0.0f;
        riseTo = fallTo = m_FlightTime;
        return true;
    }
    float first = 0.0f;
    float second = 0.0f;
    if (!CrossingTimes(first, second, m_StartPosition.y, h))
    {
        riseFrom = fallFrom = -1.0f;
        riseTo = fallTo = std::numeric_limits<float>::max();
        return false;
    }
    riseFrom = 0.0f;
    riseTo = first;
    fallFrom = second;
    fallTo = m_FlightTime;
    // The arc ends before coming back down through h.
    if (m_FlightTime < second)
    {
        fallFrom = 0.0f;
        fallTo = first;
    }
    if (riseTo > fallTo)
    {
        riseTo = fallTo;
        fallFrom = 0.0f;
    }
    return true;
}

bool BallFlight::CrossingTimes(float& first, float& second, float fromHeight, float h)
{
    first = second = -1.0f;
    const float vy = VerticalSpeed();
    if (std::isnan(fromHeight) || std::isnan(m_ApexTime))
        return false;
    const Vector3 apex = PositionAt(vy / m_Gravity);
    if (std::isnan(apex.x) || std::isnan(apex.y) || std::isnan(apex.z))
        return false;
    if (h > apex.y)
    {
        first = m_EndTime;
        second = 0.0f;
        return true;
    }
    const float root = std::sqrt(vy * vy - 2.0f * m_Gravity * (h - fromHeight));
    first = (vy - root) / m_Gravity;
    second = (vy + root) / m_Gravity;
    return !(first < 0.0f || second < 0.0f);
}

bool BallFlight::CrossingTimesStepped(float& first, float& second, float h)
{
    first = second = -1.0f;
    if (std::isnan(m_StartPosition.y) || std::isnan(m_ApexTime))
        return false;
    const float apexTime = VerticalSpeed() / m_Gravity;
    const Vector3 apex = PositionAt(apexTime);
    if (std::isnan(apex.x) || std::isnan(apex.y) || std::isnan(apex.z))
        return false;
    if (h > apex.y)
    {
        first = m_EndTime;
        second = 0.0f;
        return true;
    }
    bool foundFirst = false;
    for (int32_t i = 1; i <= 999; ++i)
    {
        const float t = std::min(static_cast<float>(i) * kBallFlightCrossingStep, m_ApexTime);
        if (PositionAt(t).y > h)
        {
            first = t;
            foundFirst = true;
            break;
        }
        if (t >= m_ApexTime)
            break;
    }
    bool foundSecond = false;
    for (int32_t i = 1;; ++i)
    {
        const float t = std::min(apexTime + static_cast<float>(i) * kBallFlightCrossingStep, m_FlightTime);
        if (PositionAt(t).y < h)
        {
            second = t;
            foundSecond = true;
            break;
        }
        if (t >= m_FlightTime)
            break;
    }
    return foundFirst && foundSecond;
}

bool BallFlight::Contains(float t)
{
    return m_HasFlight && (m_StartTime == m_EndTime || (m_StartTime <= t && t <= m_EndTime));
}

void BallFlight::SetCurve(bool on, float amount, float start)
{
    m_CurveOn = on;
    m_CurveFromYaw = m_Yaw;
    if (!on)
        return;
    m_CurveToYaw = m_Yaw >= 0.0f ? m_Yaw + amount : m_Yaw - amount;
    m_CurveStart = start;
}

Quaternion BallFlight::YawRotation(float degrees)
{
    const float half = degrees * kBallFlightDegToRad * 0.5f;
    return Quaternion(0.0f, std::sin(half), 0.0f, std::cos(half));
}

float BallFlight::HorizontalGap(const Vector3& a, const Vector3& b)
{
    return Vector3::Distance(a, Vector3(b.x, a.y, b.z));
}

float BallFlight::VerticalGap(const Vector3& a, const Vector3& b)
{
    return Vector3::Distance(a, Vector3(a.x, b.y, a.z));
}

bool BallFlight::RaycastSurface(int32_t mask, Vector3& point, FieldSurface*& surface, Vector3& normal, const Vector3& from, const Vector3& to)
{
    FieldHit hit;
    point = normal = Vector3(0.0f, 0.0f, 0.0f);
    surface = nullptr;
    if (!FieldQuery::Raycast(from, to - from, Vector3::Distance(from, to), mask, hit) || !NuvexEngine::Object::op_Implicit(hit.object))
        return false;
    FieldSurface* found = hit.object->GetComponent<FieldSurface>();
    if (found == nullptr)
        return false;
    point = hit.point;
    normal = hit.normal;
    surface = found;
    return true;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BallFlight, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BallFlight");
NUVEX_SCRIPT_FIELD(Game::BallFlight, m_Distances, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::BallFlight, m_Times, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::BallFlight, Reset);
NUVEX_SCRIPT_METHOD(Game::BallFlight, Solve);
NUVEX_SCRIPT_METHOD(Game::BallFlight, PositionAt);
NUVEX_SCRIPT_METHOD(Game::BallFlight, TimeAtDistance);
NUVEX_SCRIPT_METHOD(Game::BallFlight, Contains);
NUVEX_SCRIPT_METHOD(Game::BallFlight, SetCurve);
