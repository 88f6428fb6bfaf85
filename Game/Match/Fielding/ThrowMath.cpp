#include "Game/Match/Fielding/ThrowMath.h"
#include <cfloat>
#include <cmath>
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/BallFlightTuning.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Fielding/ThrowMotionTables.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
namespace
{
// A quarter of the gravity of 9.81: u = 2.4525 t launches a ball that is
// back on the ground after t seconds under half that gravity.
constexpr float kThrowMathQuarterGravity = 2.4525f;
constexpr float kThrowMathDegrees = 57.295776f;
constexpr float kThrowMathMaxElevation = 20.0f;
// Beyond this many metres a thrower in task 1 or 2 (or with a set pause)
// plays the rule's long throw motion.
constexpr float kThrowMathLongThrow = 50.0f;

bool ThrowMathIsLive(FielderMotion* unit)
{
    return unit != nullptr && unit->IsObjectLive();
}
}  // namespace

float ThrowMath::GetThrowSpeed(FielderMotion* thrower, int32_t directionClass)
{
    if (thrower == nullptr)
        return 0.0f;
    FielderMotion* unit = thrower;
    switch (directionClass)
    {
        case 1:
            return unit->m_ThrowSpeed * unit->m_ThrowFactorClass1 / 100.0f;
        case 2:
            return unit->m_ThrowSpeed * unit->m_ThrowFactorClass2 / 100.0f;
        case 3:
            return unit->m_ThrowSpeed * unit->m_ThrowFactorClass3 / 100.0f;
        case 4:
            return unit->m_ThrowSpeed * unit->m_ThrowFactorClass4 / 100.0f;
        default:
            return unit->m_ThrowSpeed * (100.0f - unit->m_ThrowLossPercent) / 100.0f;
    }
}

bool ThrowMath::ComputeThrow(FielderMotion* thrower, int32_t target, float& flight, bool ignoreDirection, const NuvexEngine::Vector3& from,
                             const NuvexEngine::Vector3& to)
{
    flight = FLT_MAX;
    if (thrower == nullptr)
        return false;
    FielderMotion* unit = thrower;
    const float d = NuvexEngine::Vector3::Distance(from, to);
    const int32_t directionClass = FielderMotion::DirectionClass4Narrow(unit->get_Handedness(), unit->GetBodyForward(), to - from);
    const float v = GetThrowSpeed(unit, ignoreDirection ? 0 : directionClass);
    const float g = BallFlightTuning::Get(6);
    // The first time t with v t - g t^2 / 2 = d, (v - sqrt(v^2 - 2 g d)) / g,
    // in its rationalised form: the same value without the cancellation of
    // two close numbers, and d / v when the tuning gives no deceleration.
    const float t = 2.0f * d / (v + std::sqrt(v * v - 2.0f * g * d));
    flight = t;
    // A ball that stops short of the distance (or a thrower without speed)
    // has no real flight time: such a throw is impossible for every thrower,
    // infielders too, so that no caller plans with a time that is not a
    // number.
    if (!std::isfinite(t) || t < 0.0f)
    {
        flight = FLT_MAX;
        return false;
    }
    const bool infielder = MatchRandom::IsInfieldPosition(unit->get_FieldPosition());
    const float elevation = std::atan2(t * kThrowMathQuarterGravity, v) * kThrowMathDegrees;
    if (target == 5 || elevation <= kThrowMathMaxElevation || infielder)
        return true;
    flight = FLT_MAX;
    return false;
}

float ThrowMath::GetReleaseDelay()
{
    return FieldingConstants::Get(23);
}

float ThrowMath::GetThrowReleaseDelay()
{
    return FieldingConstants::Get(23);
}

float ThrowMath::GetBounceVerticalSpeed(float speed, const NuvexEngine::Vector3& from, const NuvexEngine::Vector3& to, float releaseHeight)
{
    const float d = NuvexEngine::Vector3::Distance(from, to);
    const float shortBy = NuvexEngine::Random::Range(d * FieldingConstants::Get(59), d * FieldingConstants::Get(60));
    const float t = (d - shortBy) / speed;
    return (kThrowMathQuarterGravity * t * t - releaseHeight) / t;
}

bool ThrowMath::CanThrowOnTheMove(FielderMotion* thrower, const NuvexEngine::Vector3& runDirection, const NuvexEngine::Vector3& from,
                                  const NuvexEngine::Vector3& to)
{
    if (!ThrowMathIsLive(thrower))
        return false;
    const int32_t position = thrower->get_FieldPosition();
    if (!MatchRandom::IsInfieldPosition(position) || position == 1 || position == 2)
        return false;
    float angle = 0.0f;
    switch (FielderMotion::DirectionClass8(thrower->get_Handedness(), runDirection, to - from, angle))
    {
        case 1:
        case 2:
        case 4:
            return true;
        case 3:
        case 5:
            return (angle >= 60.0f && angle < 90.0f) || (angle > -90.0f && angle <= -60.0f);
        default:
            return false;
    }
}

bool ThrowMath::ThrowRuleHolds(ThrowInfo* info, ThrowMotionRule* rule, float distance)
{
    FielderMotion* thrower = info->m_Thrower;
    const bool infielder = MatchRandom::IsInfieldPosition(thrower->get_FieldPosition());
    const bool hand = thrower->get_Handedness();
    bool holds = true;
    // Every condition is read, even after one has failed.
    for (int32_t k = 0; k < rule->m_Count; ++k)
    {
        const int32_t kind = ScriptListGet(rule->m_Kinds, k);
        const int32_t v = ScriptListGet(rule->m_Values, k);
        bool fails = false;
        switch (kind)
        {
            case 1:
            case 2:
            case 3:
            case 4:
                fails = v == 1 ? info->m_DirectionClass != kind : info->m_DirectionClass == kind;
                break;
            case 5:
                fails = v == 1 ? !infielder : infielder;
                break;
            case 6:
                fails = distance < static_cast<float>(v);
                break;
            case 7:
                fails = distance > static_cast<float>(v);
                break;
            case 13:
                switch (v)
                {
                    case 0:
                        fails = info->m_Toss || info->m_OnTheMove;
                        break;
                    case 1:
                        fails = !info->m_OnTheMove || info->m_Toss;
                        break;
                    case 2:
                        fails = !info->m_Toss;
                        break;
                    case 3:
                        fails = !info->m_QuickRelease || hand;
                        break;
                    case 4:
                        fails = !info->m_QuickRelease || !hand;
                        break;
                    default:
                        break;
                }
                break;
            case 14:
                fails = v == 1 ? !info->m_CatchOnTheRun : info->m_CatchOnTheRun;
                break;
            case 15:
            case 16:
            case 17:
                fails = v == 1 && info->m_Target != kind - 14;
                break;
            default:
                break;
        }
        if (fails)
            holds = false;
    }
    return holds;
}

ThrowMotionRow* ThrowMath::ChooseThrowMotion(ThrowInfo* info, bool setPause)
{
    if (info == nullptr || !ThrowMathIsLive(info->m_Thrower) || info->m_Thrower->get_Player() == nullptr)
        return nullptr;
    FielderMotion* thrower = info->m_Thrower;
    const float d = NuvexEngine::Vector3::Distance(thrower->GetPosition(), info->m_TargetPoint);
    ScriptingListOf<ThrowMotionRule*>* rules = ThrowMotionRuleTable::get_Rules();
    ThrowMotionRule* chosen = nullptr;
    for (int32_t i = 0; i < rules->m_Size && chosen == nullptr; ++i)
    {
        ThrowMotionRule* rule = ScriptListGet(rules, i);
        if (rule != nullptr && ThrowRuleHolds(info, rule, d))
            chosen = rule;
    }
    if (chosen == nullptr)
        return ThrowMotionTable::GetRow(1);
    int32_t id = chosen->m_Result;
    if (thrower->m_Task == 1 || thrower->m_Task == 2 || setPause)
    {
        if (d > kThrowMathLongThrow)
            id = chosen->m_LongResult;
    }
    else if (static_cast<float>(NuvexEngine::Random::Range(0, 100)) < thrower->m_LongThrowChance)
    {
        id = chosen->m_LongResult;
    }
    ThrowMotionRow* row = ThrowMotionTable::GetRow(id);
    return row != nullptr ? row : ThrowMotionTable::GetRow(1);
}
}  // namespace Game
