#include "Game/Match/Ball/RollSegment.h"
#include <algorithm>
#include <cmath>
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/FieldSurface.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
constexpr float kRollSegmentRadToDeg = 57.295776f;
// Kind 3 surfaces send the ball off closer to their normal.
constexpr int32_t kRollSegmentPullingKind = 3;
}  // namespace

namespace Game
{
void RollSegment::Construct()
{
    ScriptingObject::Construct();
    m_StartPosition = m_EndPosition = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    m_Rotation = NuvexEngine::Quaternion::get_identity();
    m_HitKind = kNoSurfaceKind;
}

void RollSegment::Reset()
{
    m_MomentumIn = m_Speed0 = m_Duration = m_YawOut = m_MomentumOut = 0.0f;
    m_StartPosition = m_EndPosition = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    m_Rotation = NuvexEngine::Quaternion::get_identity();
    m_Hit = m_Valid = false;
    m_HitKind = kNoSurfaceKind;
}

void RollSegment::SetDeceleration(float value, float limit)
{
    m_Deceleration = std::max(value, limit);
}

NuvexEngine::Vector3 RollSegment::PositionAt(float t)
{
    const float s = m_Speed0 * t + m_Deceleration * 0.5f * t * t;
    return m_StartPosition + m_Rotation * NuvexEngine::Vector3(0.0f, kRollHeight, s);
}

bool RollSegment::Solve(float momentum)
{
    m_MomentumIn = momentum;
    m_Speed0 = momentum / m_Mass;
    m_Duration = -(m_Speed0 / m_Deceleration);
    // A roll that never ends (zero mass or deceleration) has no end point
    // to look for obstacles on.
    if (!std::isfinite(m_Duration))
    {
        m_Valid = false;
        return false;
    }

    const NuvexEngine::Vector3 from = m_StartPosition;
    const NuvexEngine::Vector3 to = PositionAt(m_Duration);
    NuvexEngine::Vector3 point;
    NuvexEngine::Vector3 normal;
    FieldSurface* surface = nullptr;
    m_Hit = RaycastSurface(from, to, point, surface, normal);
    if (m_Hit)
    {
        const float d = NuvexEngine::Vector3::Distance(point, from);
        // A surface at the stop point (its distance measured with the
        // roll's 0.02 m rise, or rounded, a hair past it) is reached with
        // no speed left rather than never.
        const float v = std::sqrt(std::max(m_Speed0 * m_Speed0 + 2.0f * m_Deceleration * d, 0.0f));
        m_Duration = (v - m_Speed0) / m_Deceleration;
        m_MomentumOut = v * m_Mass;
        m_EndPosition = point;
        m_HitKind = surface->m_Kind;
        m_YawOut = ReflectHeading(m_HitKind, from, to, normal);
    }
    else
    {
        m_YawOut = 0.0f;
        m_EndPosition = PositionAt(m_Duration);
    }
    if (std::isnan(m_Duration))
    {
        m_Valid = false;
        return false;
    }
    m_Valid = true;
    m_EndTime = m_StartTime + m_Duration;
    return true;
}

bool RollSegment::ContainsTime(float t)
{
    return m_StartTime <= t && t <= m_EndTime;
}

float RollSegment::Length()
{
    return NuvexEngine::Vector3::Distance(m_StartPosition, PositionAt(m_EndTime - m_StartTime));
}

float RollSegment::TimeAtDistance(float d)
{
    const float root = std::sqrt(m_Speed0 * m_Speed0 + 2.0f * m_Deceleration * d);
    const float a = (-m_Speed0 + root) / m_Deceleration;
    const float b = (-m_Speed0 - root) / m_Deceleration;
    return std::min(a, b);
}

float RollSegment::SpeedAtDistance(float d, float& speed)
{
    const float t = TimeAtDistance(d);
    speed = m_Speed0 + m_Deceleration * t;
    return t;
}

float RollSegment::HorizontalGap(const NuvexEngine::Vector3& a, const NuvexEngine::Vector3& b)
{
    return BallFlight::HorizontalGap(a, b);
}

float RollSegment::VerticalGap(const NuvexEngine::Vector3& a, const NuvexEngine::Vector3& b)
{
    return BallFlight::VerticalGap(a, b);
}

bool RollSegment::RaycastSurface(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, NuvexEngine::Vector3& point, FieldSurface*& surface,
                                 NuvexEngine::Vector3& normal)
{
    return BallFlight::RaycastSurface(kObstacleMask, point, surface, normal, from, to);
}

float RollSegment::ReflectHeading(int32_t kind, const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, const NuvexEngine::Vector3& normal)
{
    const NuvexEngine::Vector3 d = NuvexEngine::Vector3::Normalize(to - from);
    const NuvexEngine::Vector3 n = NuvexEngine::Vector3::Normalize(normal);
    const NuvexEngine::Vector3 r = d - 2.0f * NuvexEngine::Vector3::Dot(d, n) * n;
    if (kind != kRollSegmentPullingKind)
        return std::atan2(r.x, r.z) * kRollSegmentRadToDeg;
    const NuvexEngine::Vector3 u = (2.0f * n + NuvexEngine::Vector3::Normalize(r)) / 3.0f;
    return std::atan2(u.x, u.z) * kRollSegmentRadToDeg;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::RollSegment, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RollSegment");
NUVEX_SCRIPT_METHOD(Game::RollSegment, Reset);
NUVEX_SCRIPT_METHOD(Game::RollSegment, Solve);
NUVEX_SCRIPT_METHOD(Game::RollSegment, PositionAt);
NUVEX_SCRIPT_METHOD(Game::RollSegment, ContainsTime);
NUVEX_SCRIPT_METHOD(Game::RollSegment, TimeAtDistance);
