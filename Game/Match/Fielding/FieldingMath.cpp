#include "Game/Match/Fielding/FieldingMath.h"
#include <algorithm>
#include <cmath>
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/BallFlight.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/FieldQuery.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Fielding/FieldingParts.h"

namespace Game
{
namespace
{
// Past this distance from home plate a back-up point is checked against the
// wall; the ray runs this high over the ground.
constexpr float kFieldingMathWallCheckDistance = 90.0f;
constexpr float kFieldingMathWallRayHeight = 0.2f;
}  // namespace

float FieldingMath::RunTime(FielderMotion* unit, const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to)
{
    const float distance = NuvexEngine::Vector3::Distance(from, to);
    return distance / ScriptNotNull(unit)->SprintSpeed(distance);
}

float FieldingMath::JogTime(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to)
{
    return NuvexEngine::Vector3::Distance(from, to) / FieldingConstants::Get(11);
}

float FieldingMath::WalkTime(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to)
{
    return NuvexEngine::Vector3::Distance(from, to) / FieldingConstants::Get(12);
}

float FieldingMath::StrollTime(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to)
{
    return NuvexEngine::Vector3::Distance(from, to) / FieldingConstants::Get(43);
}

NuvexEngine::Vector3 FieldingMath::RelayPoint(FielderMotion* unit, float startTime, float endTime, const NuvexEngine::Vector3& ball)
{
    const NuvexEngine::Vector3 position = ScriptNotNull(unit)->GetPosition();
    const float time = std::max(endTime - startTime, 0.0f);
    if (time < 1.0f)
        return position;
    const NuvexEngine::Vector3 plate(0.0f, 0.0f, FieldingConstants::Get(7));
    const NuvexEngine::Vector3 fromPlate = plate + NuvexEngine::Vector3::Normalize(ball - plate) * FieldingConstants::Get(8);
    const NuvexEngine::Vector3 shortOfBall = ball + NuvexEngine::Vector3::Normalize(plate - ball) * FieldingConstants::Get(9);
    const NuvexEngine::Vector3 spot =
        NuvexEngine::Vector3::Distance(plate, fromPlate) > NuvexEngine::Vector3::Distance(plate, shortOfBall) ? shortOfBall : fromPlate;
    const NuvexEngine::Vector3 reach = position + NuvexEngine::Vector3::Normalize(spot - position) * (FieldingConstants::Get(13) * time);
    return NuvexEngine::Vector3::Distance(position, reach) < NuvexEngine::Vector3::Distance(position, spot) ? reach : spot;
}

NuvexEngine::Vector3 FieldingMath::BackUpPoint(FielderMotion* unit, TrajectoryBuilder* trajectory, CatchPlan* plan)
{
    if (plan == nullptr || !plan->IsActive())
        return FirstLanding(trajectory);
    const NuvexEngine::Vector3 origin(0.0f, 0.0f, 0.0f);
    NuvexEngine::Vector3 point = MatchRandom::ExtendPastXZ(origin, plan->GetCatchPoint(), 2.0f);
    if (point.get_magnitude() <= kFieldingMathWallCheckDistance)
        return point;
    const NuvexEngine::Vector3 position = ScriptNotNull(unit)->GetPosition();
    const NuvexEngine::Vector3 from(position.x, kFieldingMathWallRayHeight, position.z);
    const NuvexEngine::Vector3 to(point.x, kFieldingMathWallRayHeight, point.z);
    FieldHit hit;
    if (FieldQuery::Raycast(from, to - from, NuvexEngine::Vector3::Distance(from, to) + 1.0f, BallPhysics::LayerMaskOf(GameLayer::Field), hit))
        point = MatchRandom::ExtendPastXZ(position, hit.point, -1.0f);
    return point;
}

NuvexEngine::Vector3 FieldingMath::FirstLanding(TrajectoryBuilder* trajectory)
{
    return ScriptNotNull(trajectory)->GetFlight(0)->get_LandingPoint();
}

// The unit's own run times and sides.

float FielderMotion::RunTime(FielderMotion* unit, bool charge, bool /*turn*/, bool sprint, const NuvexEngine::Vector3& from,
                             const NuvexEngine::Vector3& to)
{
    ScriptNotNull(unit);
    const float distance = NuvexEngine::Vector3::Distance(from, to);
    const float speed = sprint ? unit->SprintSpeed(distance) : (charge ? unit->ChargeSpeed(distance) : unit->RunSpeed(distance));
    float time = distance / speed;
    if (unit->IsBattery())
        time += FieldingConstants::Get(0);
    return time;
}

int32_t FielderMotion::PickupSide(bool hand, float& angle, const NuvexEngine::Vector3& direction, const NuvexEngine::Vector3& offset)
{
    angle = BallPhysics::SignedAngleXZ(direction, NuvexEngine::Vector3::Normalize(offset));
    return PickupSideOfAngle(hand, angle);
}

int32_t FielderMotion::PickupSideOfAngle(bool hand, float angle)
{
    if (angle > -45.0f && angle < 45.0f)
        return 1;
    if (angle > -150.0f && angle <= -45.0f)
        return hand ? 3 : 4;
    if (angle >= 45.0f && angle < 150.0f)
        return hand ? 4 : 3;
    return 2;
}

bool FielderMotion::IsBattery()
{
    const int32_t position = m_Player != nullptr ? m_Player->get_Position() : 0;
    return position == 1 || position == 2;
}

float FielderMotion::SolveInterceptTime(float limit, float strength, const NuvexEngine::Vector3& p, const NuvexEngine::Vector3& q,
                                        const NuvexEngine::Vector3& r)
{
    NuvexEngine::Vector3 meetPoint(0.0f, 0.0f, 0.0f);
    float runTime = 0.0f;
    float delay = 0.0f;
    return SolveIntercept(limit, strength, p, q, r, meetPoint, runTime, delay);
}
}  // namespace Game
