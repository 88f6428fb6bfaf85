// The fielder unit's speed and throw values (Init) and its run geometry:
// profile speeds, travel speed, the rolling-ball intercept, direction
// classes and run variants.
#include <cmath>
#include "Game/Data/CurveTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "ScriptApi/Animation/Animator.h"
#include "ScriptApi/Core/Mathf.h"

namespace
{
// The ability values the speeds, throws and catching read.
constexpr int32_t kSpeedsSprintAbility = 8;
constexpr int32_t kSpeedsRunAbility = 9;
constexpr int32_t kSpeedsThrowSpeedAbility = 10;
constexpr int32_t kSpeedsThrowAbility = 11;
constexpr int32_t kSpeedsCatcherPosition = 2;
// UnitTuning entry added to the catcher chance.
constexpr int32_t kSpeedsCatcherChanceEntry = 25;
// Kinds of AbilitySpeed above this have no base of their own.
constexpr int32_t kSpeedsLastBaseKind = 26;
// The intercept's start is this much before the limit.
constexpr float kSpeedsInterceptMargin = 0.3f;
// RunVariant: the run codes that have variants, and the angle within
// which a target counts as ahead.
constexpr float kSpeedsAheadAngle = 110.0f;

// Stores a derived value only when it is a number the fielders can move
// by: a tuning table that is missing reads 0, and the formula's divisions
// by (U - M) and by M then give values that would carry the fielders to
// points that are no numbers.
void SpeedsStore(float& field, float value)
{
    if (std::isfinite(value))
        field = value;
}

// Side classes by the signed angle: 1 ahead within (-ahead, ahead), the
// sides up to `side`, 2 behind.
int32_t SpeedsClass4(bool flag, float a, float ahead, float side)
{
    if (a > -ahead && a < ahead)
        return 1;
    if (a > -side && a <= -ahead)
        return flag ? 3 : 4;
    if (a >= ahead && a < side)
        return flag ? 4 : 3;
    return 2;
}

NuvexEngine::Vector3 SpeedsGround(const NuvexEngine::Vector3& v)
{
    return NuvexEngine::Vector3(v.x, 0.0f, v.z);
}
}  // namespace

namespace Game
{
void FielderMotion::Init(MatchPlayer* player)
{
    m_Player = player;
    PlayerAbilities* abilities = player != nullptr ? player->get_Abilities() : nullptr;
    if (abilities != nullptr)
    {
        const float sprint = abilities->GetValue(kSpeedsSprintAbility);
        const float run = abilities->GetValue(kSpeedsRunAbility);
        // Kinds 5 and 7 read the sprint top speed: it comes first.
        SpeedsStore(m_SprintTopSpeed, AbilitySpeed(3, 7, 6, sprint));
        SpeedsStore(m_SprintStartSpeed, AbilitySpeed(4, 13, 12, sprint));
        SpeedsStore(m_RunTopSpeed, AbilitySpeed(5, 9, 8, run));
        SpeedsStore(m_RunStartSpeed, AbilitySpeed(6, 15, 14, run));
        SpeedsStore(m_ChargeTopSpeed, AbilitySpeed(7, 11, 10, run));
        SpeedsStore(m_ChargeStartSpeed, AbilitySpeed(8, 17, 16, run));
        SpeedsStore(m_AccelDistance, AbilitySpeed(9, 19, 18, run));
        SpeedsStore(m_RunValue1, AbilitySpeed(1, 3, 2, run));
        SpeedsStore(m_RunValue2, AbilitySpeed(2, 5, 4, run));
        SpeedsStore(m_PickupDelayMax, AbilitySpeed(26, 43, 42, sprint));

        SpeedsStore(m_ThrowSpeedKmh, AbilitySpeed(10, 21, 20, abilities->GetValue(kSpeedsThrowSpeedAbility)));
        m_ThrowSpeed = m_ThrowSpeedKmh * 1000.0f / 3600.0f;
        const float arm = abilities->GetValue(kSpeedsThrowAbility);
        SpeedsStore(m_ThrowLossPercent, AbilitySpeed(11, 23, 22, arm));
        SpeedsStore(m_ThrowFactorClass1, AbilitySpeed(12, 25, 24, arm));
        SpeedsStore(m_ThrowFactorClass2, AbilitySpeed(13, 27, 26, arm));
        SpeedsStore(m_ThrowFactorClass3, AbilitySpeed(14, 29, 28, arm));
        SpeedsStore(m_ThrowFactorClass4, AbilitySpeed(15, 31, 30, arm));
        SpeedsStore(m_LongThrowChance, AbilitySpeed(16, 33, 32, arm));
        SpeedsStore(m_WideThrowChance, AbilitySpeed(17, 35, 34, arm));
        SpeedsStore(m_ThrowValue8, AbilitySpeed(18, 37, 36, arm));

        PlayerRecord* record = player->get_Record();
        const float catcherValue = record != nullptr ? static_cast<float>(record->GetPositionValue(kSpeedsCatcherPosition)) : 0.0f;
        SpeedsStore(m_CatcherChance, AbilitySpeed(27, 39, 38, sprint) + AbilitySpeed(27, 41, 40, catcherValue) +
                                         ResultTuning::Get(kSpeedsCatcherChanceEntry));
    }
    // The animator of the unit's own object; none while the object is not
    // a live engine object.
    if (NuvexEngine::Object::op_Implicit(this))
        m_Animator = GetComponent<NuvexEngine::Animator>();
}

float FielderMotion::AbilitySpeed(int32_t kind, int32_t lowIndex, int32_t highIndex, float ability)
{
    // U: the top of the ability scale; M: its middle, the line's knee.
    const float u = BallTuning::Get(0);
    const float m = BallTuning::Get(1);
    const float base = kind <= kSpeedsLastBaseKind ? ResultTuning::Get(kind) : 0.0f;
    const float low = MovementCurveTable::Get(lowIndex);
    const float high = MovementCurveTable::Get(highIndex);
    const float value = base + low + (high - low) * (ability - m) / (u - m);

    float condition = 0.0f;
    if (m_Player != nullptr && m_Player->get_Abilities() != nullptr)
        condition = m_Player->get_Abilities()->GetDerived(0);
    if (condition < 0.0f)
        condition = 0.0f;
    const float t = condition > m ? ResultTuning::Get(20) + (ResultTuning::Get(19) - ResultTuning::Get(20)) * (condition - m) / (u - m)
                                  : ResultTuning::Get(21) + condition * (ResultTuning::Get(20) - ResultTuning::Get(21)) / m;
    const float s = condition > m ? ResultTuning::Get(23) + (ResultTuning::Get(22) - ResultTuning::Get(23)) * (condition - m) / (u - m)
                                  : ResultTuning::Get(24) + condition * (ResultTuning::Get(23) - ResultTuning::Get(24)) / m;
    if (kind >= 11 && kind <= 17)
        return value * s;
    if (kind == 1 || kind == 2)
        return value * t;
    if (kind == 5 || kind == 7)
        return NuvexEngine::Mathf::Max(value * t, m_SprintTopSpeed);
    return value;
}

float FielderMotion::SprintSpeed(float distance)
{
    return NuvexEngine::Mathf::Lerp(m_SprintStartSpeed, m_SprintTopSpeed, distance / m_AccelDistance);
}

float FielderMotion::SprintSpeedAtTime(float time)
{
    return NuvexEngine::Mathf::Lerp(m_SprintStartSpeed, m_SprintTopSpeed, time / (m_AccelDistance / m_SprintTopSpeed));
}

float FielderMotion::RunSpeed(float distance)
{
    return NuvexEngine::Mathf::Lerp(m_RunStartSpeed, m_RunTopSpeed, distance / m_AccelDistance);
}

float FielderMotion::RunSpeedAtTime(float time)
{
    return NuvexEngine::Mathf::Lerp(m_RunStartSpeed, m_RunTopSpeed, time / (m_AccelDistance / m_RunTopSpeed));
}

float FielderMotion::ChargeSpeed(float distance)
{
    return NuvexEngine::Mathf::Lerp(m_ChargeStartSpeed, m_ChargeTopSpeed, distance / m_AccelDistance);
}

float FielderMotion::TravelTime(const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, float time)
{
    const int32_t position = get_FieldPosition();
    const float divisor = position == 1 || position == 2 ? time - FieldingConstants::Get(0) : time;
    return NuvexEngine::Vector3::Distance(from, to) / divisor;
}

float FielderMotion::SolveIntercept(float limit, float strength, const NuvexEngine::Vector3& p, const NuvexEngine::Vector3& q, const NuvexEngine::Vector3& r,
                                    NuvexEngine::Vector3& meetPoint, float& runTime, float& delay)
{
    const NuvexEngine::Vector3 from = SpeedsGround(p);
    const NuvexEngine::Vector3 ball = SpeedsGround(q);
    const NuvexEngine::Vector3 back = SpeedsGround(r);
    const float low = FieldingConstants::Get(72);
    const float f = (strength - low) / (FieldingConstants::Get(73) - low);
    const float lead = NuvexEngine::Mathf::Lerp(FieldingConstants::Get(74), FieldingConstants::Get(75), f);
    meetPoint = from + NuvexEngine::Vector3::Normalize(ball - back) * lead;
    const float d = NuvexEngine::Vector3::Distance(meetPoint, ball);
    runTime = d / RunSpeed(d);
    if (runTime > limit - kSpeedsInterceptMargin)
    {
        // Too late to get there: as far from the ball towards R as the
        // time left allows.
        const float cap = limit - kSpeedsInterceptMargin;
        meetPoint = ball + NuvexEngine::Vector3::Normalize(back - ball) * (cap * RunSpeedAtTime(cap));
        runTime = cap;
    }
    delay = NuvexEngine::Mathf::Lerp(0.0f, m_PickupDelayMax, f);
    const float backDistance = NuvexEngine::Vector3::Distance(meetPoint, back);
    return backDistance / RunSpeed(backDistance) + delay + limit;
}

int32_t FielderMotion::DirectionClass4NarrowOfAngle(bool flag, float angle)
{
    if (flag)
        angle = -angle;
    if (angle > -45.0f && angle < 30.0f)
        return 1;
    if (angle > -135.0f && angle <= -45.0f)
        return 4;
    if (angle >= 30.0f && angle < 150.0f)
        return 3;
    return 2;
}

int32_t FielderMotion::DirectionClass4OfAngle(bool flag, float angle)
{
    return SpeedsClass4(flag, angle, 45.0f, 135.0f);
}

int32_t FielderMotion::ThrowQuadrantOfAngle(bool flag, float angle)
{
    return SpeedsClass4(flag, angle, 60.0f, 120.0f);
}

int32_t FielderMotion::DirectionClass8OfAngle(bool flag, float x)
{
    if (x > -22.5f && x < 22.5f)
        return 1;
    if (x >= 22.5f && x < 67.5f)
        return flag ? 6 : 5;
    if (x >= 67.5f && x < 112.5f)
        return flag ? 4 : 3;
    if (x >= 112.5f && x < 157.5f)
        return flag ? 8 : 7;
    if (x > -67.5f && x <= -22.5f)
        return flag ? 5 : 6;
    if (x > -112.5f && x <= -67.5f)
        return flag ? 3 : 4;
    if (x > -157.5f && x <= -112.5f)
        return flag ? 7 : 8;
    return 2;
}

int32_t FielderMotion::DirectionClass4Narrow(bool flag, const NuvexEngine::Vector3& a, const NuvexEngine::Vector3& b)
{
    return DirectionClass4NarrowOfAngle(flag, BallPhysics::SignedAngleXZ(a, b));
}

int32_t FielderMotion::DirectionClass4(bool flag, const NuvexEngine::Vector3& a, const NuvexEngine::Vector3& b, float& angle)
{
    angle = BallPhysics::SignedAngleXZ(a, b);
    return DirectionClass4OfAngle(flag, angle);
}

int32_t FielderMotion::ThrowQuadrant(bool flag, const NuvexEngine::Vector3& a, const NuvexEngine::Vector3& b, float& angle)
{
    angle = BallPhysics::SignedAngleXZ(a, b);
    return ThrowQuadrantOfAngle(flag, angle);
}

int32_t FielderMotion::DirectionClass8(bool flag, const NuvexEngine::Vector3& a, const NuvexEngine::Vector3& b, float& angle)
{
    angle = BallPhysics::SignedAngleXZ(a, b);
    return DirectionClass8OfAngle(flag, angle);
}

int32_t FielderMotion::RunVariant(int32_t code, const NuvexEngine::Vector3& target, const NuvexEngine::Vector3& facing)
{
    if (code != 10 && code != 20 && code != 30)
        return code;
    const bool hand = get_Handedness();
    float a = 0.0f;
    int32_t directionClass = DirectionClass4(hand, facing, target - GetPosition(), a);
    if (get_FieldPosition() == kSpeedsCatcherPosition || std::fabs(a) <= kSpeedsAheadAngle)
        directionClass = 1;
    if (directionClass == 2)
    {
        if (a > -180.0f && a <= -45.0f)
            directionClass = hand ? 3 : 4;
        else if (a >= 45.0f && a < 180.0f)
            directionClass = hand ? 4 : 3;
        else
            return code + 2;
    }
    switch (directionClass)
    {
        case 1: return code == 30 ? 33 : code;
        case 3: return code + 1;
        default: return code + 2;
    }
}

bool FielderMotion::ProjectRun(TrajectoryBuilder* ball, float runTime, float wait, NuvexEngine::Vector3& point)
{
    point = NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    if (!IsObjectLive() || !NuvexEngine::Object::op_Implicit(ball))
        return false;
    const NuvexEngine::Vector3 g = SpeedsGround(ball->PositionAt(m_ReachTimeB));
    const int32_t position = get_FieldPosition();
    if (position >= 1 && position <= 6 && NuvexEngine::Vector3::Magnitude(g) > FieldingConstants::Get(44))
        return false;
    if (runTime < 0.0f || runTime < wait)
        return false;
    const NuvexEngine::Vector3 here = GetPosition();
    const float running = runTime - wait;
    point = here + NuvexEngine::Vector3::Normalize(g - here) * (SprintSpeedAtTime(running) * running);
    return true;
}

bool FielderMotion::ProjectRun(TrajectoryBuilder* ball, float runTime, NuvexEngine::Vector3& point, float& wait, float& runTimeOut)
{
    // The short form: a fixed start wait of 0.1 s, run for the rest.
    wait = 0.1f;
    runTimeOut = runTime - 0.1f;
    return ProjectRun(ball, runTimeOut, wait, point);
}
}  // namespace Game
