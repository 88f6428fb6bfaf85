#include "Game/Match/Ball/BattedBallPath.h"
#include <cmath>
#include "Game/Core/GameLog.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/RollSegment.h"
#include "Game/Match/Control/MatchController.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Mathf.h"

namespace
{
using NuvexEngine::Vector3;

// Inside the fair wedge: |x| < |z|.
bool BattedBallPathFairPoint(const Vector3& p)
{
    return std::fabs(p.x) < std::fabs(p.z);
}

// The speed kept after a bounce by landing kind; false for the kinds that
// keep it all (9 and every kind above 10).
bool BattedBallPathKindFactor(int32_t kind, float& f)
{
    switch (kind)
    {
        case 1: f = Game::BallPhysics::BounceFactorKind1; return true;
        case 2: f = Game::BallPhysics::BounceFactorKind2; return true;
        case 3: f = Game::BallPhysics::BounceFactorKind3; return true;
        case 4:
        case 8: f = Game::BallPhysics::BounceFactorKind4; return true;
        case 5: f = Game::BallPhysics::BounceFactorKind5; return true;
        case 7: f = Game::BallPhysics::BounceFactorKind7; return true;
        case 0:
        case 6:
        case 10: f = Game::BallPhysics::BounceFactorDefault; return true;
        default: return false;
    }
}

// A first arc leaving at more than this many degrees off centre may land its
// later arcs foul.
constexpr float kBattedBallPathFoulYaw = 45.0f;
// Roll decelerations with the segment flag: a throw's and a batted ball's.
constexpr float kBattedBallPathThrowDeceleration = -1.0f;
constexpr float kBattedBallPathBattedDeceleration = -3.0f;

void BattedBallPathLogFailedArc(float pitch, float yaw, const Vector3& position, float value)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(4);
    args->Begin()[0] = ScriptBox(pitch);
    args->Begin()[1] = ScriptBox(yaw);
    args->Begin()[2] = ScriptBox(position);
    args->Begin()[3] = ScriptBox(value);
    Game::GameLog::ErrorFormat(ScriptingStringNew("BattedBallPath: the first arc does not solve (pitch {0}, yaw {1}, position {2}, value {3})"), args);
}
}  // namespace

namespace Game
{
void BattedBallPath::Construct()
{
    TrajectoryBuilder::Construct();
    m_TunedBounce = true;
    m_SlowdownAngleRange = BallPhysics::SlowdownAngleRange;
    m_SlowdownFactorNear = BallPhysics::SlowdownFactorNear;
    m_SlowdownFactorFar = BallPhysics::SlowdownFactorFar;
    m_AirDrag = false;
    m_DragBase = BallPhysics::DecayBase;
}

void BattedBallPath::Reset()
{
    ResetPath();
}

float BattedBallPath::AngleBandFactor(bool wall, float angle, float f)
{
    if (m_AirDrag)
        return f;
    const float d = wall ? 90.0f - std::fabs(angle) : std::fabs(angle);
    float r;
    if (d >= 0.0f && d < 15.0f)
        r = NuvexEngine::Mathf::Lerp(BallPhysics::RetentionAt0, BallPhysics::RetentionAt15, angle / 15.0f);
    else if (d >= 15.0f && d < 30.0f)
        r = NuvexEngine::Mathf::Lerp(BallPhysics::RetentionAt15, BallPhysics::RetentionAt30, (angle - 15.0f) / 15.0f);
    else if (d >= 30.0f && d < 90.0f)
        r = NuvexEngine::Mathf::Lerp(BallPhysics::RetentionAt30, BallPhysics::RetentionAt90, (angle - 30.0f) / 60.0f);
    else
        return f;
    return f * r;
}

bool BattedBallPath::Build(ScriptingObject* owner, bool momentumGiven, bool throwMode, float value)
{
    if (!momentumGiven)
    {
        m_Speed = value;
        value = BallPhysics::ToFlightSpeed(value);
    }
    m_Momentum = value;
    float p = value;

    Vector3 position = m_StartPosition;
    float yaw = m_Yaw;
    float pitch = m_PitchAngle;
    NuvexEngine::Quaternion rotation = m_Rotation;
    m_TotalTime = 0.0f;
    bool fair = false;
    bool skipRolls = false;
    BallFlight** flights = m_Flights->Begin();

    int32_t arcs = 0;
    for (; arcs < BallPhysics::FlightSegmentCount; ++arcs)
    {
        const int32_t i = arcs;
        BallFlight* flight = flights[i];
        flight->m_TunedBounce = m_TunedBounce;
        flight->m_AirDrag = throwMode ? false : m_AirDrag;
        flight->m_LinearDrag = -1.0f;
        flight->m_DragBase = m_DragBase;
        flight->set_FairBefore(fair);
        flight->Reset();
        flight->set_Mass(m_Mass);
        flight->set_PitchAngle(pitch);
        flight->set_Yaw(yaw);
        flight->set_Rotation(rotation);
        flight->set_StartPosition(position);
        flight->set_StartTime(m_TotalTime);
        if (i == 0 && m_CurveOn)
            flight->SetCurve(true, m_CurveYaw, m_CurveParam);
        if (!flight->Solve(true, throwMode, i, p))
        {
            if (i == 0)
            {
                BattedBallPathLogFailedArc(pitch, yaw, position, value);
                return false;
            }
            // The arc is no part of the path: nothing of its half-solved
            // state may answer a query.
            flight->Reset();
            skipRolls = true;
            break;
        }
        if (!flight->m_HasFlight)
        {
            // Too slow to leave the ground: the rolls take the momentum.
            flight->Reset();
            break;
        }
        yaw = flight->m_OutYaw;
        pitch = flight->m_OutPitch;
        if (!flight->m_FairBefore && flight->m_SurfaceHit && BattedBallPathFairPoint(flight->m_LandingPoint))
            fair = true;
        rotation = BallFlight::YawRotation(yaw);
        m_TotalTime += flight->m_FlightTime;
        if (flight->m_SurfaceHit)
        {
            m_HitTime = m_TotalTime;
            m_HitMomentum = flight->m_Momentum;
        }
        position = flight->m_LandingPoint;

        // A shallow bounce only slows down.
        const float a = BallPhysics::SignedAngleXZReversed(flight->m_ImpactDirection, flight->m_BounceDirection);
        if (a >= 0.0f && m_TunedBounce && a < m_SlowdownAngleRange && i != BallPhysics::FlightSegmentCount - 1)
        {
            p *= NuvexEngine::Mathf::Lerp(m_SlowdownFactorNear, m_SlowdownFactorFar, a / m_SlowdownAngleRange);
            continue;
        }

        // Otherwise the bounce loses by the landing's kind, and a batted
        // ball by its angle too.
        const int32_t kind = flight->m_LandingKind;
        p = flight->MomentumAt(flight->m_FlightTime);
        float f = 1.0f;
        if (kind > 10 || !BattedBallPathKindFactor(kind, f))
            continue;
        if (throwMode)
            p *= f;
        else
            p *= AngleBandFactor(kind == 3 || kind == 4, flight->m_OutPitch, f);
    }
    // Arcs a previous build left beyond this path's last one.
    for (int32_t i = arcs + 1; i < BallPhysics::FlightSegmentCount; ++i)
        flights[i]->Reset();

    MarkFouls(owner);

    if (flights[1]->m_FirstMark && (flights[0]->m_LandingKind == 2 || flights[0]->m_LandingKind == 3 || flights[0]->m_LandingKind == 4))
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
            roll->set_Yaw(yaw);
            float deceleration = -p;
            if (m_TunedBounce)
                deceleration = throwMode ? kBattedBallPathThrowDeceleration : kBattedBallPathBattedDeceleration;
            roll->SetDeceleration(deceleration, -p);
            if (!roll->Solve(p))
                break;
            yaw = roll->m_YawOut;
            position = roll->m_EndPosition;
            p = roll->m_MomentumOut;
            rotation = BallFlight::YawRotation(yaw);
            m_TotalTime += roll->m_Duration;
            if (!roll->m_Hit)
                break;
            m_HitTime = m_TotalTime;
            m_HitMomentum = p;
            fair = fair || BattedBallPathFairPoint(roll->m_EndPosition);
            const bool soft = roll->m_HitKind == 3 || roll->m_HitKind == 4;
            p *= soft ? BallPhysics::RollBounceFactorKind3And4 : BallPhysics::RollBounceFactor;
        }
    }

    m_Flying = true;
    m_CurrentTime = 0.0f;
    m_Elapsed = 0.0f;
    return true;
}

void BattedBallPath::MarkFouls(ScriptingObject* owner)
{
    BallFlight** flights = m_Flights->Begin();
    DefenseGroup* defense = owner != nullptr ? static_cast<MatchController*>(owner)->m_Defense : nullptr;
    if (defense != nullptr && defense->IsFoulAt(-1))
    {
        for (int32_t i = 0; i < BallPhysics::FlightSegmentCount; ++i)
            flights[i]->m_FirstMark = false;
        return;
    }
    if (!(flights[0]->m_OutYaw > kBattedBallPathFoulYaw || flights[0]->m_OutYaw < -kBattedBallPathFoulYaw))
        return;
    // Foul at some later arc's landing (an arc of no flight lands nowhere).
    bool foul = false;
    if (defense != nullptr)
        for (int32_t j = 1; j < BallPhysics::FlightSegmentCount && !foul; ++j)
            foul = flights[j]->m_HasFlight && defense->IsFoulAt(j);
    // The first arc that lands outside the playing field.
    int32_t outside = -1;
    for (int32_t j = 0; j < BallPhysics::FlightSegmentCount && outside < 0; ++j)
        if (flights[j]->m_HasFlight && !MatchRandom::IsInsideFieldFromProbe(flights[j]->m_LandingPoint))
            outside = j;
    if (foul && outside > 0)
        flights[outside]->m_SecondMark = true;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BattedBallPath, Game::TrajectoryBuilder, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BattedBallPath");
NUVEX_SCRIPT_FIELD(Game::BattedBallPath, m_SlowdownAngleRange);
NUVEX_SCRIPT_FIELD(Game::BattedBallPath, m_SlowdownFactorNear);
NUVEX_SCRIPT_FIELD(Game::BattedBallPath, m_SlowdownFactorFar);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::BattedBallPath, Reset);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::BattedBallPath, Build);
NUVEX_SCRIPT_METHOD(Game::BattedBallPath, CheckEvents);
NUVEX_SCRIPT_METHOD(Game::BattedBallPath, CheckMarkEvent);
NUVEX_SCRIPT_METHOD(Game::BattedBallPath, AngleBandFactor);
NUVEX_SCRIPT_METHOD(Game::BattedBallPath, get_SegmentFlag);
NUVEX_SCRIPT_METHOD(Game::BattedBallPath, set_SegmentFlag);
