// One fielder against the batted ball: the catch windows, the ground rolls
// and the final point, with the effort flags and the reach times recorded
// on his unit.
#include "Game/Match/Fielding/CatchEvaluation.h"
#include <cmath>
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/RollSegment.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Fielding/CatchChoice.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Mathf.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
namespace
{
// The pitcher takes no window sample before this (seconds).
constexpr int32_t kCatchEvaluationPitcherDelayIndex = 1;
// The last sample index of a window (samples k = 0 to this, over 9 steps).
constexpr int32_t kCatchEvaluationSampleLimitIndex = 6;
// The reflex test: a ball passing within this distance of an infielder...
constexpr int32_t kCatchEvaluationReflexDistanceIndex = 78;
// ...that gets there between these times comes straight at him.
constexpr int32_t kCatchEvaluationReflexEarliestIndex = 79;
constexpr int32_t kCatchEvaluationReflexLatestIndex = 80;
constexpr int32_t kCatchEvaluationSteps = 9;
constexpr int32_t kCatchEvaluationPitcher = 1;

using NuvexEngine::Vector3;

// A choice as a new one would be: reset, no reach, no start point.
void CatchEvaluationFresh(CatchChoice* choice)
{
    choice->Reset();
    choice->m_ReachMode = 0;
    choice->m_StartPoint = Vector3(0.0f, 0.0f, 0.0f);
}

bool CatchEvaluationIsInfielder(FielderMotion* unit)
{
    return MatchRandom::IsInfieldPosition(unit->get_FieldPosition());
}

float CatchEvaluationFenceTime(TrajectoryBuilder* trajectory)
{
    return trajectory->get_HitTime();
}

// The unit's time to meet the ball coming back off the fence towards X.
float CatchEvaluationAfterFenceTime(TrajectoryBuilder* trajectory, FielderMotion* unit, const Vector3& x)
{
    const float fence = CatchEvaluationFenceTime(trajectory);
    return unit->SolveInterceptTime(fence, trajectory->get_HitMomentum(), trajectory->PositionAt(fence), unit->GetPosition(), x);
}

// The ball's time on a roll at ground distance d from its start: measured
// on the ground and never past the stop, where the roll's own formula
// (its start and end heights differ) would answer no number at all.
float CatchEvaluationRollTime(RollSegment* roll, float d)
{
    const float length = RollSegment::HorizontalGap(roll->get_StartPosition(), roll->get_EndPosition());
    return d >= length ? roll->get_Duration() : roll->TimeAtDistance(d);
}

void CatchEvaluationCompleteWindow(TrajectoryBuilder* trajectory, FielderMotion* unit, const CatchWindow& window, const Vector3& point, float time,
                                   CatchChoice* out)
{
    out->m_Fielder = unit;
    out->m_OnTheFly = window.m_Segment == 0;
    out->m_CatchPoint = point;
    out->m_CatchTime = time;
    out->m_CatchHeight = trajectory->PositionAt(time).y * 100.0f;
    out->SetBallSpeed(window.m_StartPoint, window.m_EndPoint, window.m_EndTime - window.m_StartTime);
}

// The reflex test: the ball's ground line passes the infielder within
// reach, early enough that he only has to react.
bool CatchEvaluationReflex(TrajectoryBuilder* trajectory, FielderMotion* unit, const CatchWindow& window, CatchChoice* out)
{
    const Vector3 position = unit->GetPosition();
    const float reach = position.get_magnitude();
    if (window.m_EndPoint.get_magnitude() < reach || window.m_StartPoint.get_magnitude() > reach)
        return false;
    const float d = Vector3::Distance(window.m_StartPoint, position);
    const Vector3 point = window.m_StartPoint + Vector3::Normalize(window.m_EndPoint - window.m_StartPoint) * d;
    if (!(Vector3::Distance(point, position) < FieldingConstants::Get(kCatchEvaluationReflexDistanceIndex)))
        return false;
    const float t = trajectory->TimeAtPathDistance(point.get_magnitude());
    if (t < FieldingConstants::Get(kCatchEvaluationReflexEarliestIndex) || t > FieldingConstants::Get(kCatchEvaluationReflexLatestIndex))
        return false;
    out->m_Reflex = true;
    CatchEvaluationCompleteWindow(trajectory, unit, window, point, t, out);
    return true;
}
}  // namespace

void CatchEvaluation::RollReachFlags(FielderMotion* unit)
{
    const float r1 = NuvexEngine::Random::Range(0.0f, 100.0f);
    const float r2 = NuvexEngine::Random::Range(0.0f, 100.0f);
    unit->set_FlagA(unit->m_RunValue1 > r1);
    unit->set_FlagB(unit->m_RunValue2 > r2 && unit->get_FieldPosition() != kCatchEvaluationPitcher);
}

bool CatchEvaluation::NeedsStretch(FielderMotion* unit, const Vector3& from, const Vector3& to, float time)
{
    const float distance = Vector3::Distance(from, to);
    const float needed = unit->TravelTime(from, to, time);
    return needed > unit->SprintSpeed(distance) && needed <= unit->RunSpeed(distance);
}

bool CatchEvaluation::NeedsDive(FielderMotion* unit, const Vector3& from, const Vector3& to, float time)
{
    const float distance = Vector3::Distance(from, to);
    return unit->TravelTime(from, to, time) > unit->RunSpeed(distance);
}

CatchChoice* CatchEvaluation::EvaluateFielder(TrajectoryBuilder* trajectory, FielderMotion* unit, ScriptingListOf<CatchWindow>* windows)
{
    ScriptNotNull(trajectory);
    ScriptNotNull(unit);
    // One choice serves every window and roll tried: each try starts it
    // afresh, so a failed try leaves nothing behind.
    CatchChoice* choice = ScriptNew<CatchChoice>();
    choice->m_Fielder = unit;
    RollReachFlags(unit);

    const int32_t count = windows != nullptr ? windows->m_Size : 0;
    for (int32_t i = 0; i < count; ++i)
    {
        if (EvaluateWindow(trajectory, unit, windows->m_Items->Begin()[i], choice))
            return choice;
    }
    for (int32_t j = 0; j < BallPhysics::RollSegmentCount; ++j)
    {
        if (EvaluateRollSegment(trajectory, j, unit, choice))
            return choice;
    }

    // Nobody gets there in time: he goes to where the ball stops.
    CatchEvaluationFresh(choice);
    choice->m_Fielder = unit;
    choice->m_ReachMode = 2;
    choice->m_OnTheFly = false;
    const float end = trajectory->get_TotalTime();
    const Vector3 position = unit->GetPosition();
    choice->m_CatchPoint = trajectory->PositionAt(end);
    choice->m_CatchTime = FielderMotion::RunTime(unit, true, false, false, position, choice->m_CatchPoint);
    unit->set_ReachTimeB(FielderMotion::RunTime(unit, false, false, true, position, choice->m_CatchPoint));
    if (end > choice->m_CatchTime)
        choice->m_CatchTime = end;
    choice->m_CatchHeight = 0.0f;
    choice->m_BallSpeedKmh = 0.0f;
    return choice;
}

bool CatchEvaluation::EvaluateWindow(TrajectoryBuilder* trajectory, FielderMotion* unit, const CatchWindow& window, CatchChoice* out)
{
    ScriptNotNull(out);
    CatchEvaluationFresh(out);
    const float fence = CatchEvaluationFenceTime(trajectory);
    const bool infielder = CatchEvaluationIsInfielder(unit);
    if (infielder && CatchEvaluationReflex(trajectory, unit, window, out))
        return true;

    const bool pitcher = unit->get_FieldPosition() == kCatchEvaluationPitcher;
    const Vector3 position = unit->GetPosition();
    const float limit = FieldingConstants::Get(kCatchEvaluationSampleLimitIndex);
    for (int32_t k = 0; static_cast<float>(k) <= limit; ++k)
    {
        const float f = static_cast<float>(k) / static_cast<float>(kCatchEvaluationSteps);
        const Vector3 x = Vector3::Lerp(window.m_StartPoint, window.m_EndPoint, f);
        const float tq = NuvexEngine::Mathf::Lerp(window.m_StartTime, window.m_EndTime, f);
        out->m_AfterFence = fence > 0.0f && tq > fence;
        if (pitcher && tq < FieldingConstants::Get(kCatchEvaluationPitcherDelayIndex))
            continue;
        float g = 0.0f;
        if (out->m_AfterFence)
        {
            // Off the fence the ball comes back to the outfield: an
            // infielder leaves it to them.
            if (infielder)
                continue;
            g = CatchEvaluationAfterFenceTime(trajectory, unit, x);
        }
        else
            g = FielderMotion::RunTime(unit, true, false, false, position, x);
        // The ball is there first, or both arrive together.
        if (tq <= g)
            continue;
        out->m_ReachMode = 1;
        if (!out->m_AfterFence)
        {
            if (NeedsStretch(unit, position, x, tq))
            {
                if (!unit->get_FlagA())
                {
                    unit->set_ReachTimeA(tq);
                    continue;
                }
                out->m_ReachMode = 2;
            }
            else if (NeedsDive(unit, position, x, tq))
            {
                if (!unit->get_FlagB())
                {
                    unit->set_ReachTimeA(tq);
                    continue;
                }
                out->m_ReachMode = 3;
            }
            else
                unit->set_ReachTimeB(tq);
        }
        CatchEvaluationCompleteWindow(trajectory, unit, window, x, tq, out);
        return true;
    }
    return false;
}

bool CatchEvaluation::EvaluateRollSegment(TrajectoryBuilder* trajectory, int32_t index, FielderMotion* unit, CatchChoice* out)
{
    ScriptNotNull(out);
    CatchEvaluationFresh(out);
    RollSegment* roll = trajectory->GetRoll(index);
    if (roll == nullptr || !roll->get_Valid())
        return false;
    const Vector3 s = roll->get_StartPosition();
    const Vector3 e = roll->get_EndPosition();
    const float t0 = roll->get_StartTime();
    const float fence = CatchEvaluationFenceTime(trajectory);
    const bool infielder = CatchEvaluationIsInfielder(unit);
    const Vector3 position = unit->GetPosition();
    const float steps = static_cast<float>(kCatchEvaluationSteps);

    for (int32_t k = 0; k <= kCatchEvaluationSteps; ++k)
    {
        Vector3 point = Vector3::Lerp(s, e, static_cast<float>(k) / steps);
        float time = t0 + CatchEvaluationRollTime(roll, RollSegment::HorizontalGap(s, point));
        // A time that is no number is no catch (every comparison below
        // would let it through).
        if (std::isnan(time))
            continue;
        out->m_AfterFence = fence > 0.0f && time > fence;
        if (out->m_AfterFence)
        {
            if (infielder)
                continue;
            if (!(time > CatchEvaluationAfterFenceTime(trajectory, unit, point)))
                continue;
        }
        else
        {
            const float runTime = FielderMotion::RunTime(unit, false, false, false, position, point);
            if (time > FielderMotion::RunTime(unit, false, false, true, position, point))
                unit->set_ReachTimeB(time);
            if (time <= runTime)
                continue;
            if (k > 0)
            {
                // The first point between the last two samples where the
                // ball is still ahead of him.
                const Vector3 previous = Vector3::Lerp(s, e, static_cast<float>(k - 1) / steps);
                const Vector3 sample = point;
                for (int32_t i = 0; i <= kCatchEvaluationSteps; ++i)
                {
                    const Vector3 y = Vector3::Lerp(previous, sample, static_cast<float>(i) / steps);
                    const float ay = t0 + CatchEvaluationRollTime(roll, RollSegment::HorizontalGap(s, y));
                    if (ay > FielderMotion::RunTime(unit, false, false, false, position, y))
                    {
                        point = y;
                        time = ay;
                        break;
                    }
                }
            }
            out->m_ReachMode = 2;
        }
        out->m_Fielder = unit;
        out->m_OnTheFly = false;
        out->m_CatchPoint = point;
        out->m_CatchHeight = 0.0f;
        out->m_CatchTime = time;
        out->SetBallSpeed(s, point, time - t0);
        return true;
    }
    return false;
}
}  // namespace Game
