#include "Game/Match/Fielding/ThrowFlight.h"
#include <cmath>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/BallFlightTuning.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Fielding/PlayAction.h"
#include "Game/Match/Fielding/ThrowMath.h"
#include "Game/Match/Fielding/ThrowMotionTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
constexpr float kThrowFlightQuarterGravity = 2.4525f;
constexpr float kThrowFlightDegrees = 57.295776f;
// Below this ground distance a throw has no direction.
constexpr float kThrowFlightMinDistance = 1e-5f;

bool ThrowFlightIsLive(FielderMotion* unit)
{
    return unit != nullptr && unit->IsObjectLive();
}

bool ThrowFlightFinite(const NuvexEngine::Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The larger of two floats as the engine's Max takes it (a not-a-number
// first value gives the second).
float ThrowFlightMax(float a, float b)
{
    return a > b ? a : b;
}
}  // namespace

void ThrowFlight::Construct()
{
    FieldingPhase::Construct(nullptr);
    m_Info = ScriptNew<ThrowInfo>();
    Reset();
}

ThrowFlight* ThrowFlight::New(FielderGroup* group)
{
    ThrowFlight* flight = ScriptNew<ThrowFlight>();
    flight->m_Owner = group;
    return flight;
}

void ThrowFlight::Reset()
{
    FieldingPhase::Reset();
    ThrowInfo* info = m_Info;
    info->m_StartTime = -1.0f;
    info->m_ReleaseTime = -1.0f;
    info->m_SetPause = 0.0f;
    info->m_Thrower = nullptr;
    info->m_Direction = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    info->m_LaunchAngle = 0.0f;
    info->m_LaunchSpeed = 0.0f;
    info->m_WideThrow = false;
    info->m_BounceThrow = false;
    info->m_AtBase = false;
    info->m_Toss = false;
    info->m_OnTheMove = false;
    info->m_CatchOnTheRun = false;
    info->m_QuickRelease = false;
}

void ThrowFlight::Begin(PlayAction* action, bool atBase)
{
    Reset();
    if (action == nullptr || !ThrowFlightIsLive(action->m_Holder) || !ThrowFlightIsLive(action->m_Receiver))
        return;
    ThrowInfo* info = m_Info;
    FielderMotion* thrower = action->m_Holder;
    NuvexEngine::Vector3 aim = action->m_Receiver->GetPosition();
    info->m_AtBase = atBase;
    if (atBase && action->m_Target <= 4)
        aim = MatchRandom::GetBasePosition(action->m_Target);
    info->m_Target = action->m_Target;
    info->m_Thrower = thrower;
    info->m_Receiver = action->m_Receiver;
    info->m_TargetPoint = aim;
    info->m_Toss = action->m_Toss;
    info->m_QuickRelease = action->m_QuickRelease;
    info->m_OnTheMove = action->m_OnTheMove;
    info->m_CatchOnTheRun = action->m_CatchOnTheRun;

    const NuvexEngine::Vector3 from = thrower->GetPosition();
    const NuvexEngine::Vector3 facing = info->m_OnTheMove && info->m_CatchOnTheRun ? action->m_RunDirection : thrower->GetBodyForward();
    info->m_DirectionClass = FielderMotion::DirectionClass4Narrow(thrower->get_Handedness(), facing, aim - from);
    if (action->m_SetPause > 0.0f)
        info->m_DirectionClass = 3;
    SetFlightTime(thrower, info->m_DirectionClass, action->m_Duration, action->m_ReleaseTime - action->m_StartTime,
                  NuvexEngine::Vector3::Distance(aim, from));
    // A first launch: the wide and bounce flags are copied only below, so
    // it ignores them; the release computes the launch the ball gets.
    ComputeLaunch(info->m_FlightTime, from);
    info->m_Motion = ThrowMath::ChooseThrowMotion(info, action->m_SetPause > 0.0f);
    const float releaseDelay = info->m_Motion != nullptr ? info->m_Motion->m_ReleaseDelay : ThrowMath::GetThrowReleaseDelay();
    info->m_StartTime = action->m_StartTime;
    info->m_SetPause = action->m_SetPause;
    info->m_ReleaseTime = info->m_StartTime + releaseDelay;
    info->m_WideThrow = action->m_WideThrow;
    info->m_BounceThrow = action->m_BounceThrow;
    m_Active = true;
}

void ThrowFlight::SetFlightTime(FielderMotion* thrower, int32_t directionClass, float duration, float releaseDelay, float distance)
{
    const float speed = ThrowMath::GetThrowSpeed(thrower, directionClass);
    m_Info->m_FlightTime = ThrowFlightMax(distance / speed, duration - releaseDelay) + releaseDelay;
}

float ThrowFlight::LaunchTime(float time, float distance)
{
    if (std::isfinite(time) && time > 0.0f)
        return time;
    // A late release or a peer's timing can leave no time to fly: the ball
    // then goes at the thrower's own speed in a straight line.
    const float straight = distance / ThrowMath::GetThrowSpeed(m_Info->m_Thrower, m_Info->m_DirectionClass);
    return std::isfinite(straight) && straight > 0.0f ? straight : 0.0f;
}

void ThrowFlight::ComputeLaunch(float time, const NuvexEngine::Vector3& throwerPosition)
{
    ThrowInfo* info = m_Info;
    if (info->m_Target == 5 && ThrowFlightIsLive(info->m_Receiver))
        info->m_TargetPoint = info->m_Receiver->GetPosition();
    if (info->m_WideThrow)
    {
        const NuvexEngine::Vector3 ground(throwerPosition.x, 0.0f, throwerPosition.z);
        info->m_TargetPoint = BallPhysics::LocalToField(info->m_TargetPoint - ground, info->m_TargetPoint, 1.0f, 0.0f);
    }
    const NuvexEngine::Vector3 from(throwerPosition.x, 0.0f, throwerPosition.z);
    const NuvexEngine::Vector3 to(info->m_TargetPoint.x, 0.0f, info->m_TargetPoint.z);
    const float d = NuvexEngine::Vector3::Distance(from, to);
    info->m_Direction = d > kThrowFlightMinDistance ? (to - from) / d : NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    const float t = LaunchTime(time, d);
    info->m_LaunchSpeed = 0.0f;
    info->m_LaunchAngle = 0.0f;
    if (t <= 0.0f)
        return;
    const float g = BallFlightTuning::Get(6);
    const float h = g * t * 0.5f + d / t;
    const float u = info->m_BounceThrow ? ThrowMath::GetBounceVerticalSpeed(d / t, from, to, throwerPosition.y) : t * kThrowFlightQuarterGravity;
    const float speed = std::sqrt(h * h + u * u);
    const float angle = std::atan2(u, h) * kThrowFlightDegrees;
    // A zero-length bounce throw has no time to come down in: no launch.
    if (!std::isfinite(speed) || !std::isfinite(angle))
        return;
    info->m_LaunchSpeed = speed;
    info->m_LaunchAngle = angle;
}

float ThrowFlight::ComputeLaunchPlain(float time, float x, float z, const NuvexEngine::Vector3& to)
{
    ThrowInfo* info = m_Info;
    const NuvexEngine::Vector3 from(x, 0.0f, z);
    const float d = NuvexEngine::Vector3::Distance(from, to);
    info->m_Direction = NuvexEngine::Vector3::Normalize(to - from);
    const float t = LaunchTime(time, d);
    info->m_LaunchSpeed = 0.0f;
    info->m_LaunchAngle = 0.0f;
    if (t <= 0.0f)
        return 0.0f;
    const float h = d / t;
    const float u = t * kThrowFlightQuarterGravity;
    const float squared = h * h + u * u;
    info->m_LaunchSpeed = std::sqrt(squared);
    info->m_LaunchAngle = std::atan2(u, h) * kThrowFlightDegrees;
    return squared;
}

void ThrowFlight::SetupDirect(int32_t throwerPosition, int32_t receiverPosition, int32_t target, bool wide, bool bounce, bool atBase, int32_t motionId,
                              const NuvexEngine::Vector3& targetPoint, float startTime, float releaseTime, float flightTime, float setPause,
                              float launchAngle, float launchSpeed)
{
    Reset();
    FielderGroup* group = m_Owner;
    FielderMotion* thrower = group != nullptr ? group->GetFielder(throwerPosition) : nullptr;
    FielderMotion* receiver = group != nullptr ? group->GetFielder(receiverPosition) : nullptr;
    if (!ThrowFlightIsLive(thrower) || !ThrowFlightIsLive(receiver))
        return;
    // A peer's values: a throw whose times, aim or launch are not numbers
    // would carry them into the ball and every step timed on it.
    if (!std::isfinite(startTime) || !std::isfinite(releaseTime) || !std::isfinite(flightTime) || !std::isfinite(setPause) ||
        !ThrowFlightFinite(targetPoint) || !std::isfinite(launchAngle) || !std::isfinite(launchSpeed))
        return;
    ThrowInfo* info = m_Info;
    info->m_AtBase = atBase;
    info->m_Thrower = thrower;
    info->m_Receiver = receiver;
    info->m_TargetPoint = targetPoint;
    info->m_Target = target;
    info->m_StartTime = startTime;
    info->m_ReleaseTime = releaseTime;
    info->m_FlightTime = flightTime;
    info->m_SetPause = setPause;
    info->m_LaunchAngle = launchAngle;
    info->m_LaunchSpeed = launchSpeed;
    info->m_WideThrow = wide;
    info->m_BounceThrow = bounce;
    ThrowMotionRow* row = ThrowMotionTable::GetRow(motionId);
    info->m_Motion = row != nullptr ? row : ThrowMotionTable::GetRow(1);
    m_Active = true;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ThrowInfo, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ThrowInfo");
NUVEX_SCRIPT_FIELD(Game::ThrowInfo, m_Thrower);
NUVEX_SCRIPT_FIELD(Game::ThrowInfo, m_Receiver);
NUVEX_SCRIPT_FIELD(Game::ThrowInfo, m_Motion);
NUVEX_SCRIPT_CLASS(Game::ThrowFlight, Game::FieldingPhase, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ThrowFlight");
NUVEX_SCRIPT_FIELD(Game::ThrowFlight, m_Info);
