#include "Game/Match/Ball/TrajectoryBuilder.h"
#include <cmath>
#include "Game/Data/AiConstTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/BallFlightTuning.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/RollSegment.h"
#include "Game/Match/Control/MatchController.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Mathf.h"
#include "ScriptApi/Core/Transform.h"

namespace
{
using NuvexEngine::Vector3;

// Inside the fair wedge: |x| < |z|.
bool TrajectoryFairPoint(const Vector3& p)
{
    return std::fabs(p.x) < std::fabs(p.z);
}

// Flights of a first arc's landing kind that take the second arc's mark as
// their own: a bounce off a fence, a wall or a pole before the mark.
bool TrajectoryMarkCarryingKind(int32_t kind)
{
    return kind == 2 || kind == 3 || kind == 4;
}

// A first arc leaving at more than this many degrees off centre may land its
// later arcs foul.
constexpr float kTrajectoryFoulYaw = 45.0f;
}  // namespace

namespace Game
{
void TrajectoryBuilder::Construct()
{
    NuvexEngine::CodeBehaviour::Construct();
    m_TunedBounce = true;
    m_RestitutionLow = m_RestitutionHigh = m_BounceAngle = 1.0f;
    m_AirDrag = true;
    m_DragBase = m_ThrowDrag = 1.0f;
    m_Flights = ScriptNewArray<BallFlight*>(BallPhysics::FlightSegmentCount);
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
        m_Flights->Begin()[i] = ScriptNew<BallFlight>();
    m_Rolls = ScriptNewArray<RollSegment*>(BallPhysics::RollSegmentCount);
    for (int32_t i = 0; i < BallPhysics::RollSegmentCount; ++i)
        m_Rolls->Begin()[i] = ScriptNew<RollSegment>();
    m_Rotation = NuvexEngine::Quaternion::get_identity();
}

void TrajectoryBuilder::LoadTuning()
{
    m_DragBase = BallFlightTuning::Get(0);
    m_ThrowDrag = BallFlightTuning::Get(6);
    m_RestitutionLow = BallFlightTuning::Get(1);
    m_RestitutionHigh = BallFlightTuning::Get(2);
}

void TrajectoryBuilder::Reset()
{
    ResetPath();
    LoadTuning();
}

void TrajectoryBuilder::ResetPath()
{
    m_StartPosition = Vector3(0.0f, 0.0f, 0.0f);
    m_Mass = m_Yaw = m_PitchAngle = m_Momentum = 0.0f;
    m_Rotation = NuvexEngine::Quaternion::get_identity();
    m_Flying = false;
    m_TotalTime = m_CurrentTime = m_Elapsed = 0.0f;
    m_FirstLandingPassed = m_MarkEventRaised = m_ApexEventRaised = false;
    m_CurveOn = false;
    m_CurveYaw = m_CurveParam = 0.0f;
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
        m_Flights->Begin()[i]->Reset();
    for (int32_t i = 0; i < BallPhysics::RollSegmentCount; ++i)
        m_Rolls->Begin()[i]->Reset();
}

bool TrajectoryBuilder::Build(ScriptingObject* owner, bool momentumGiven, bool throwMode, float value)
{
    if (momentumGiven)
        m_Momentum = value;
    else
    {
        m_Speed = value;
        m_Momentum = BallPhysics::ToFlightSpeed(value);
    }
    LoadTuning();
    m_BounceAngle = BallFlightTuning::Get(5);

    float yaw = m_Yaw;
    float pitch = m_PitchAngle;
    Vector3 position = m_StartPosition;
    NuvexEngine::Quaternion rotation = m_Rotation;
    float p = m_Momentum;
    m_TotalTime = 0.0f;
    m_HitTime = -1.0f;
    bool fair = false;
    bool skipRolls = false;
    BallFlight** flights = m_Flights->Begin();

    int32_t arcs = 0;
    for (; arcs < BallPhysics::FlightSegmentCount; ++arcs)
    {
        const int32_t i = arcs;
        BallFlight* flight = flights[i];
        flight->m_TunedBounce = m_TunedBounce;
        flight->m_AirDrag = m_AirDrag;
        if (i == 0 && throwMode)
            flight->m_LinearDrag = m_ThrowDrag;
        else
        {
            flight->m_LinearDrag = -1.0f;
            flight->m_DragBase = m_DragBase;
        }
        flight->set_FairBefore(fair);
        flight->Reset();
        flight->set_Mass(m_Mass);
        flight->set_PitchAngle(pitch);
        flight->set_Yaw(yaw);
        flight->set_Rotation(rotation);
        flight->set_StartPosition(position);
        flight->set_StartTime(m_TotalTime);
        if (i == 0 && m_CurveOn)
        {
            flight->m_CurveOn = true;
            flight->m_CurveFromYaw = yaw;
            flight->m_CurveToYaw = yaw >= 0.0f ? yaw + m_CurveYaw : yaw - m_CurveYaw;
            flight->m_CurveStart = m_CurveParam;
        }
        if (!flight->Solve(true, throwMode, i, p))
        {
            if (i == 0)
                return false;
            // The arc is no part of the path: nothing of its half-solved
            // state may answer a query.
            flight->Reset();
            skipRolls = true;
            break;
        }
        if (!flight->m_HasFlight)
        {
            // Too slow to leave the ground: what it has goes to the rolls.
            p *= m_RestitutionHigh;
            flight->Reset();
            break;
        }
        if (!fair && flight->m_SurfaceHit && TrajectoryFairPoint(flight->m_LandingPoint))
            fair = true;
        m_TotalTime += flight->m_FlightTime;
        position = flight->m_LandingPoint;
        yaw = flight->m_OutYaw;
        pitch = flight->m_OutPitch;
        rotation = BallFlight::YawRotation(yaw);

        // Head-on bounces (impact and bounce directions opposed) keep the
        // low restitution, grazing ones approach the high one.
        const float c = Vector3::Dot(flight->m_ImpactDirection, flight->m_BounceDirection);
        const float s = (c + 1.0f) * 0.5f;
        const float r = std::tan(s * m_BounceAngle) / std::tan(m_BounceAngle) * 1.03f;
        float e = NuvexEngine::Mathf::Lerp(m_RestitutionLow, m_RestitutionHigh, r);
        if (flight->m_SurfaceHit)
        {
            m_HitTime = m_TotalTime;
            m_HitMomentum = flight->m_Momentum;
            e = kSurfaceRestitution;
        }
        p = flight->MomentumAt(flight->m_FlightTime) * e;
    }
    // Arcs a previous build left beyond this path's last one.
    for (int32_t i = arcs + 1; i < BallPhysics::FlightSegmentCount; ++i)
        flights[i]->Reset();

    ApplyFoulMarks(owner);

    if (flights[1]->m_FirstMark && TrajectoryMarkCarryingKind(flights[0]->m_LandingKind))
    {
        flights[0]->m_FirstMark = true;
        flights[0]->m_MarkTime = flights[1]->m_StartTime + flights[1]->m_MarkTime;
    }

    RollSegment** rolls = m_Rolls->Begin();
    for (int32_t k = 0; k < BallPhysics::RollSegmentCount; ++k)
        rolls[k]->Reset();
    if (!skipRolls)
    {
        for (int32_t k = 0; k < BallPhysics::RollSegmentCount; ++k)
        {
            RollSegment* roll = rolls[k];
            roll->set_Fair(fair);
            roll->set_Mass(m_Mass);
            roll->set_Rotation(rotation);
            roll->set_StartPosition(position);
            roll->set_StartTime(m_TotalTime);
            roll->m_Deceleration = -p;
            roll->set_Yaw(yaw);
            if (!roll->Solve(p))
                break;
            yaw = roll->m_YawOut;
            position = roll->m_EndPosition;
            rotation = BallFlight::YawRotation(yaw);
            m_TotalTime += roll->m_Duration;
            if (!roll->m_Hit)
                break;
            m_HitTime = m_TotalTime;
            m_HitMomentum = roll->m_MomentumOut;
            fair = fair || TrajectoryFairPoint(roll->m_EndPosition);
            const bool soft = roll->m_HitKind == 3 || roll->m_HitKind == 4;
            p = roll->m_MomentumOut * (soft ? BallPhysics::RollBounceFactorKind3And4 : BallPhysics::RollBounceFactor);
        }
    }

    m_Flying = true;
    m_CurrentTime = 0.0f;
    m_Elapsed = 0.0f;
    return true;
}

void TrajectoryBuilder::ApplyFoulMarks(ScriptingObject* owner)
{
    BallFlight** flights = m_Flights->Begin();
    DefenseGroup* defense = owner != nullptr ? static_cast<MatchController*>(owner)->m_Defense : nullptr;
    if (defense != nullptr && defense->IsFoulAt(-1))
    {
        for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
            flights[i]->m_FirstMark = false;
        return;
    }
    if (!(flights[0]->m_OutYaw > kTrajectoryFoulYaw || flights[0]->m_OutYaw < -kTrajectoryFoulYaw))
        return;
    bool foul = false;
    bool pending = false;
    int32_t remembered = -1;
    for (int32_t j = 1; j < BallPhysics::FlightSegmentCount; ++j)
    {
        if (!flights[j]->m_HasFlight)
            continue;
        if (defense != nullptr)
            foul = defense->IsFoulAt(j) || foul;
        const bool inside = MatchRandom::IsInsideFieldFromProbe(flights[j]->m_LandingPoint);
        pending = pending && !inside;
        if (!inside && foul)
        {
            if (remembered < 0)
                remembered = j;
            pending = true;
        }
    }
    if (remembered >= 1 && pending && foul)
        flights[remembered]->m_SecondMark = true;
}

void TrajectoryBuilder::Raise(int32_t code)
{
    if (m_EventHandler != nullptr)
        m_EventHandler->Invoke(code);
}

void TrajectoryBuilder::CheckLandingAndApex(float t)
{
    BallFlight* first = m_Flights->Begin()[0];
    if (!m_FirstLandingPassed && t >= first->m_EndTime)
    {
        m_FirstLandingPassed = true;
        Raise(kFirstLandingEvent);
    }
    if (!m_ApexEventRaised && (t >= PlayConstTable::Get(kApexTimeLimitIndex) || t >= first->m_ApexTime))
    {
        m_ApexEventRaised = true;
        Raise(kApexEvent);
    }
}

bool TrajectoryBuilder::CheckMark(float t)
{
    // Without a handler the mark stays unraised, to fire once one is set.
    if (m_MarkEventRaised || m_EventHandler == nullptr)
        return false;
    BallFlight** flights = m_Flights->Begin();
    bool passed = false;
    if (flights[0]->m_FirstMark)
        passed = t >= flights[0]->m_EndTime;
    else
    {
        for (int32_t j = 1; j < BallPhysics::FlightSegmentCount && !passed; ++j)
        {
            BallFlight* flight = flights[j];
            if (flight->m_FirstMark && t > flight->m_StartTime + flight->m_MarkTime)
                passed = true;
            else if (flight->m_SecondMark && t > flight->m_EndTime)
                passed = true;
        }
    }
    if (!passed)
        return false;
    m_MarkEventRaised = true;
    Raise(kMarkEvent);
    return true;
}

void TrajectoryBuilder::FixedStep(float dt)
{
    m_Elapsed += dt;
    if (!m_Flying)
        return;
    m_CurrentTime += dt;
    if (m_CurrentTime <= m_TotalTime)
    {
        get_transform()->set_position(PositionAt(m_CurrentTime));
        CheckLandingAndApex(m_CurrentTime);
        CheckMark(m_CurrentTime);
        return;
    }
    // The mark crossed on the last step is told first; the end follows on
    // the next step.
    if (CheckMark(m_CurrentTime))
        return;
    CheckLandingAndApex(m_CurrentTime);
    m_Flying = false;
    get_transform()->set_position(PositionAt(m_TotalTime));
    Raise(kFinishedEvent);
}

Vector3 TrajectoryBuilder::PositionAt(float t)
{
    int32_t index = 0;
    if (TryGetFlightIndexAt(t, index))
    {
        BallFlight* flight = m_Flights->Begin()[index];
        return flight->PositionAt(t - flight->m_StartTime);
    }
    if (TryGetRollIndexAt(t, index))
    {
        RollSegment* roll = m_Rolls->Begin()[index];
        return roll->PositionAt(t - roll->m_StartTime);
    }
    if (t > m_TotalTime)
        return PositionAt(m_TotalTime);
    return Vector3(0.0f, 0.0f, 0.0f);
}

bool TrajectoryBuilder::TryGetFlightIndexAt(float t, int32_t& index)
{
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
    {
        if (m_Flights->Begin()[i]->Contains(t))
        {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

bool TrajectoryBuilder::IsInFlightAt(float t)
{
    int32_t index = 0;
    return TryGetFlightIndexAt(t, index);
}

bool TrajectoryBuilder::TryGetRollIndexAt(float t, int32_t& index)
{
    // Only the rolls of this path: a reset roll keeps its old times.
    for (int32_t i = 0; i < BallPhysics::RollSegmentCount; ++i)
    {
        RollSegment* roll = m_Rolls->Begin()[i];
        if (roll->m_Valid && roll->ContainsTime(t))
        {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

bool TrajectoryBuilder::TryGetCurrentFlight(BallFlight*& segment)
{
    int32_t index = 0;
    segment = TryGetFlightIndexAt(m_CurrentTime, index) ? m_Flights->Begin()[index] : nullptr;
    return segment != nullptr;
}

bool TrajectoryBuilder::TryGetCurrentRoll(RollSegment*& segment)
{
    int32_t index = 0;
    segment = TryGetRollIndexAt(m_CurrentTime, index) ? m_Rolls->Begin()[index] : nullptr;
    return segment != nullptr;
}

Vector3 TrajectoryBuilder::GetFlightPositionAt(int32_t index, float t)
{
    return GetFlight(index)->PositionAt(t);
}

Vector3 TrajectoryBuilder::GetLandingPoint(int32_t index)
{
    return GetFlight(index)->m_LandingPoint;
}

float TrajectoryBuilder::GetFlightEndTime(int32_t index)
{
    BallFlight* flight = GetFlight(index);
    return flight->m_HasFlight ? flight->m_EndTime : 0.0f;
}

float TrajectoryBuilder::GetFlightTimeAtDistance(int32_t index, float d)
{
    BallFlight* flight = GetFlight(index);
    return flight->m_HasFlight ? flight->TimeAtDistance(d) : 0.0f;
}

Vector3 TrajectoryBuilder::PointAtHeight(int32_t index, float height, float& time)
{
    return GetFlight(index)->PointAtHeight(height, time);
}

Vector3 TrajectoryBuilder::GetSegmentDisplacementAt(float t)
{
    int32_t index = 0;
    if (TryGetFlightIndexAt(t, index))
    {
        BallFlight* flight = m_Flights->Begin()[index];
        return flight->m_LandingPoint - flight->m_StartPosition;
    }
    if (TryGetRollIndexAt(t, index))
    {
        RollSegment* roll = m_Rolls->Begin()[index];
        return roll->m_EndPosition - roll->m_StartPosition;
    }
    return Vector3(0.0f, 0.0f, 0.0f);
}

float TrajectoryBuilder::GetSpeedAt(float t)
{
    int32_t index = 0;
    if (TryGetFlightIndexAt(t, index))
        return BallPhysics::ToReportedSpeed(m_Flights->Begin()[index]->m_Momentum);
    if (TryGetRollIndexAt(t, index))
        return BallPhysics::ToReportedSpeed(m_Rolls->Begin()[index]->m_MomentumIn);
    return 0.0f;
}

float TrajectoryBuilder::TimeAtPathDistance(float d)
{
    if (d < 0.0f)
        return 0.0f;
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
    {
        BallFlight* flight = m_Flights->Begin()[i];
        if (!flight->m_HasFlight)
            continue;
        const float length = flight->HorizontalLength();
        if (d > length)
        {
            d -= length;
            continue;
        }
        return flight->m_StartTime + flight->TimeAtDistance(d);
    }
    for (int32_t i = 0; i < BallPhysics::RollSegmentCount; ++i)
    {
        RollSegment* roll = m_Rolls->Begin()[i];
        if (!roll->m_Valid)
            continue;
        const float length = roll->Length();
        if (d > length)
        {
            d -= length;
            continue;
        }
        return roll->m_StartTime + roll->TimeAtDistance(d);
    }
    return 0.0f;
}

bool TrajectoryBuilder::TryGetPointAtDistanceFrom(const Vector3& p, Vector3& point)
{
    const float g = Vector3::Distance(p, m_StartPosition);
    float before = 0.0f;
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
    {
        BallFlight* flight = m_Flights->Begin()[i];
        if (!flight->m_HasFlight)
            continue;
        const float reach = Vector3::Distance(flight->m_LandingPoint, m_StartPosition);
        if (reach > g)
        {
            point = flight->PositionAt(flight->TimeAtDistance(g - before));
            return true;
        }
        before = reach;
    }
    point = Vector3(0.0f, 0.0f, 0.0f);
    return false;
}

bool TrajectoryBuilder::TryGetFirstHit(Vector3& point, int32_t& index)
{
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
    {
        BallFlight* flight = m_Flights->Begin()[i];
        if (flight->m_HasFlight && flight->m_SurfaceHit)
        {
            point = flight->m_LandingPoint;
            index = i;
            return true;
        }
    }
    point = Vector3(0.0f, 0.0f, 0.0f);
    index = -1;
    return false;
}

bool TrajectoryBuilder::TryGetFirstMarkIndex(int32_t& index)
{
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
    {
        BallFlight* flight = m_Flights->Begin()[i];
        if (flight->m_HasFlight && flight->m_FirstMark)
        {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

bool TrajectoryBuilder::TryGetSecondMarkIndex(int32_t& index)
{
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
    {
        BallFlight* flight = m_Flights->Begin()[i];
        if (flight->m_HasFlight && flight->m_SecondMark)
        {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

float TrajectoryBuilder::GetFirstMarkTime()
{
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
    {
        BallFlight* flight = m_Flights->Begin()[i];
        if (flight->m_FirstMark)
            return flight->m_StartTime + flight->m_MarkTime;
    }
    return -1.0f;
}

bool TrajectoryBuilder::HasHitBefore(float t)
{
    int32_t last = -1;
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
    {
        if (m_Flights->Begin()[i]->Contains(t))
            last = i;
    }
    if (last >= 0)
    {
        for (int32_t i = 0; i < last; ++i)
        {
            if (m_Flights->Begin()[i]->m_SurfaceHit)
                return true;
        }
        return false;
    }
    for (int32_t i = 0; i < BallPhysics::RollSegmentCount; ++i)
    {
        RollSegment* roll = m_Rolls->Begin()[i];
        if (roll->m_Valid && roll->ContainsTime(t))
            last = i;
    }
    for (int32_t i = 0; i < last; ++i)
    {
        if (m_Rolls->Begin()[i]->m_Hit)
            return true;
    }
    return false;
}

bool TrajectoryBuilder::WasFair()
{
    for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
    {
        BallFlight* flight = m_Flights->Begin()[i];
        if (flight->m_Solved && flight->m_FairBefore)
            return true;
    }
    for (int32_t i = 0; i < BallPhysics::RollSegmentCount; ++i)
    {
        RollSegment* roll = m_Rolls->Begin()[i];
        if (roll->m_Valid && roll->m_Fair)
            return true;
    }
    return false;
}

bool TrajectoryBuilder::EndsOverFieldLayer()
{
    return MatchRandom::IsOverFieldLayer(PositionAt(m_TotalTime));
}

BallFlight* TrajectoryBuilder::GetFlight(int32_t index)
{
    return (*ScriptNotNull(m_Flights))[index];
}

RollSegment* TrajectoryBuilder::GetRoll(int32_t index)
{
    return (*ScriptNotNull(m_Rolls))[index];
}

void TrajectoryBuilder::SetCurve(bool on, float yaw, float param)
{
    m_CurveOn = on;
    m_CurveYaw = yaw;
    m_CurveParam = param;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TrajectoryEventHandler, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TrajectoryEventHandler", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::TrajectoryEventHandler, Invoke);
NUVEX_SCRIPT_CLASS(Game::TrajectoryBuilder, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TrajectoryBuilder");
NUVEX_SCRIPT_FIELD(Game::TrajectoryBuilder, m_Flights, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TrajectoryBuilder, m_Rolls, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::TrajectoryBuilder, m_EventHandler, kScriptingFieldPrivate);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TrajectoryBuilder, Reset);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TrajectoryBuilder, Build);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::TrajectoryBuilder, FixedStep);
NUVEX_SCRIPT_METHOD(Game::TrajectoryBuilder, PositionAt);
NUVEX_SCRIPT_METHOD(Game::TrajectoryBuilder, GetCurrentPosition);
NUVEX_SCRIPT_METHOD(Game::TrajectoryBuilder, IsInFlightAt);
NUVEX_SCRIPT_METHOD(Game::TrajectoryBuilder, GetFlight);
NUVEX_SCRIPT_METHOD(Game::TrajectoryBuilder, GetRoll);
NUVEX_SCRIPT_METHOD(Game::TrajectoryBuilder, GetSpeedAt);
NUVEX_SCRIPT_METHOD(Game::TrajectoryBuilder, TimeAtPathDistance);
NUVEX_SCRIPT_METHOD(Game::TrajectoryBuilder, WasFair);
NUVEX_SCRIPT_METHOD(Game::TrajectoryBuilder, SetCurve);
