#include "Game/Match/Ball/BallFlightChain.h"
#include <cmath>
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Mathf.h"

namespace
{
using NuvexEngine::Vector3;

float BallFlightChainDistance(const Vector3& a, const Vector3& b)
{
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
}  // namespace

namespace Game
{
void BallFlightChain::Construct()
{
    m_Segments = ScriptNewArray<BallFlight*>(BallPhysics::FlightSegmentCount);
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
        m_Segments->Begin()[i] = ScriptNew<BallFlight>();
    Reset();
}

void BallFlightChain::Reset()
{
    m_StartPosition = Vector3(0.0f, 0.0f, 0.0f);
    m_Mass = m_Yaw = m_PitchAngle = m_Momentum = 0.0f;
    m_Rotation = NuvexEngine::Quaternion::get_identity();
    m_TotalTime = 0.0f;
    for (int32_t i = 0; i < m_Segments->Length(); ++i)
        ScriptNotNull(m_Segments->Begin()[i])->Reset();
}

bool BallFlightChain::KindFactor(int32_t kind, float& factor)
{
    switch (kind)
    {
    case 1: factor = BallPhysics::BounceFactorKind1; return true;
    case 2: factor = BallPhysics::BounceFactorKind2; return true;
    case 3: factor = BallPhysics::BounceFactorKind3; return true;
    case 4: factor = BallPhysics::BounceFactorKind4; return true;
    case 5: factor = BallPhysics::BounceFactorKind5; return true;
    case 7: factor = BallPhysics::BounceFactorKind7; return true;
    case 0:
    case 6:
    case 10: factor = BallPhysics::BounceFactorDefault; return true;
    default: return false;
    }
}

bool BallFlightChain::Simulate(bool momentumGiven, float value)
{
    if (!momentumGiven)
        value = BallPhysics::ToFlightSpeed(value);
    m_Momentum = value;
    float yaw = m_Yaw;
    float pitch = m_PitchAngle;
    Vector3 position = m_StartPosition;
    NuvexEngine::Quaternion rotation = m_Rotation;
    m_TotalTime = 0.0f;
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
    {
        BallFlight* arc = ScriptNotNull((*m_Segments)[i]);
        arc->Reset();
        arc->set_Mass(m_Mass);
        arc->set_Yaw(yaw);
        arc->set_PitchAngle(pitch);
        arc->set_Rotation(rotation);
        arc->set_StartPosition(position);
        arc->set_StartTime(m_TotalTime);
        if (!arc->Solve(true, false, 0, value))
            return false;
        yaw = arc->m_OutYaw;
        pitch = arc->m_OutPitch;
        position = arc->m_LandingPoint;
        rotation = BallFlight::YawRotation(yaw);
        m_TotalTime += arc->m_FlightTime;
        float factor = 0.0f;
        if (KindFactor(arc->m_LandingKind, factor))
            value *= BounceRetention(pitch, factor);
    }
    return true;
}

float BallFlightChain::BounceRetention(float angle, float factor)
{
    using NuvexEngine::Mathf;
    const float size = std::fabs(angle);
    if (size < 15.0f)
        return factor * Mathf::Lerp(BallPhysics::RetentionAt0, BallPhysics::RetentionAt15, angle / 15.0f);
    if (size < 30.0f)
        return factor * Mathf::Lerp(BallPhysics::RetentionAt15, BallPhysics::RetentionAt30, (angle - 15.0f) / 15.0f);
    if (size < 90.0f)
        return factor * Mathf::Lerp(BallPhysics::RetentionAt30, BallPhysics::RetentionAt90, (angle - 30.0f) / 60.0f);
    return factor;
}

Vector3 BallFlightChain::PositionAt(float t)
{
    for (int32_t i = 0; i < m_Segments->Length(); ++i)
    {
        BallFlight* arc = m_Segments->Begin()[i];
        if (arc != nullptr && arc->Contains(t))
            return arc->PositionAt(t - arc->m_StartTime);
    }
    return Vector3(0.0f, 0.0f, 0.0f);
}

float BallFlightChain::TimeAtPathDistance(float d)
{
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
    {
        BallFlight* arc = ScriptNotNull((*m_Segments)[i]);
        const float length = arc->HorizontalLength();
        if (d > length)
        {
            d -= length;
            continue;
        }
        return arc->m_StartTime + arc->TimeAtDistance(d);
    }
    return 0.0f;
}

bool BallFlightChain::PointAtDistanceFrom(Vector3& point, const Vector3& target)
{
    const float gap = BallFlightChainDistance(m_StartPosition, target);
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
    {
        BallFlight* arc = ScriptNotNull((*m_Segments)[i]);
        if (BallFlightChainDistance(m_StartPosition, arc->m_LandingPoint) <= gap)
            continue;
        float t = 0.0f;
        if (i == 0)
            t = arc->TimeAtDistance(gap);
        else
        {
            BallFlight* previous = ScriptNotNull((*m_Segments)[i - 1]);
            t = arc->TimeAtDistance(gap - BallFlightChainDistance(m_StartPosition, previous->m_LandingPoint));
        }
        point = arc->PositionAt(t);
        return true;
    }
    point = Vector3(0.0f, 0.0f, 0.0f);
    return false;
}

Vector3 BallFlightChain::ArcPositionAt(int32_t index, float t)
{
    return ScriptNotNull((*m_Segments)[index])->PositionAt(t);
}

Vector3 BallFlightChain::ArcLandingPoint(int32_t index)
{
    return ScriptNotNull((*m_Segments)[index])->m_LandingPoint;
}

float BallFlightChain::ArcEndTime(int32_t index)
{
    return ScriptNotNull((*m_Segments)[index])->m_EndTime;
}

float BallFlightChain::ArcTimeAtDistance(int32_t index, float d)
{
    return ScriptNotNull((*m_Segments)[index])->TimeAtDistance(d);
}

Vector3 BallFlightChain::ArcPointAtHeight(int32_t index, float h, float& t)
{
    return ScriptNotNull((*m_Segments)[index])->PointAtHeight(h, t);
}

BallFlight* BallFlightChain::GetArc(int32_t index)
{
    return (*m_Segments)[index];
}

bool BallFlightChain::FirstMarkedArc(int32_t& index)
{
    for (int32_t i = 0; i < m_Segments->Length(); ++i)
    {
        BallFlight* arc = m_Segments->Begin()[i];
        if (arc != nullptr && arc->m_FirstMark)
        {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

bool BallFlightChain::FirstSurfaceHit(Vector3& point, int32_t& index)
{
    for (int32_t i = 0; i < m_Segments->Length(); ++i)
    {
        BallFlight* arc = m_Segments->Begin()[i];
        if (arc != nullptr && arc->m_SurfaceHit)
        {
            point = arc->m_LandingPoint;
            index = i;
            return true;
        }
    }
    point = Vector3(0.0f, 0.0f, 0.0f);
    index = -1;
    return false;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BallFlightChain, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BallFlightChain");
NUVEX_SCRIPT_FIELD(Game::BallFlightChain, m_Segments);
NUVEX_SCRIPT_METHOD(Game::BallFlightChain, Reset);
NUVEX_SCRIPT_METHOD(Game::BallFlightChain, Simulate);
NUVEX_SCRIPT_METHOD(Game::BallFlightChain, PositionAt);
NUVEX_SCRIPT_METHOD(Game::BallFlightChain, TimeAtPathDistance);
