// The motion planner's catch planning: the catching fielder's timeline from
// the catch choice.
#include "Game/Match/Fielding/FielderMotionPlanner.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Ball/FieldQuery.h"
#include "Game/Match/Ball/GameLayer.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Fielding/CatchChoice.h"
#include "Game/Match/Fielding/CatchMotionTables.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Match/Fielding/MotionCues.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
namespace
{
using NuvexEngine::Vector3;

// Constants of the fielding table by index.
constexpr int32_t kPlannerReactionIndex = 5;        // 0.4 s lead without a motion
constexpr int32_t kPlannerMoundIndex = 7;           // 18.8 m, the point the fielders face
constexpr int32_t kPlannerHalfSecondIndex = 30;     // 0.5 s turn after a catch on arrival
constexpr int32_t kPlannerShortTurnIndex = 31;      // 0.2 s turn
constexpr int32_t kPlannerCatchCueLeadIndex = 33;   // 0.1 s
constexpr int32_t kPlannerWatchRateIndex = 36;      // 1.0
constexpr int32_t kPlannerTurnDelayIndex = 68;      // 0.2 s
constexpr int32_t kPlannerTurnTimeIndex = 69;       // 0.4 s
constexpr int32_t kPlannerWallTaskIndex = 76;       // 1.5 s
constexpr int32_t kPlannerCatchCode = 201;
constexpr int32_t kPlannerRunBase = 30;
constexpr int32_t kPlannerFenceRunVariant = 33;
constexpr int32_t kPlannerCatcher = 2;
constexpr float kPlannerLateTurn = 0.01f;
constexpr float kPlannerWallRayHeight = 0.2f;
constexpr float kPlannerWallRayMargin = 3.0f;

const Vector3 kPlannerOrigin(0.0f, 0.0f, 0.0f);

ScriptingStringPtr PlannerName(const char* text)
{
    return ScriptingStringNew(text);
}

void PlannerCue(FielderMotion* unit, const char* cue, const char* param, int32_t value, float time)
{
    unit->AddCue(PlannerName(cue), param != nullptr ? PlannerName(param) : nullptr, param != nullptr ? value : -1, nullptr, -1, time);
}

void PlannerTurn(FielderMotion* unit, bool sideFlag, float start, float duration, const Vector3& from, const Vector3& to)
{
    unit->AddTurn(false, sideFlag, false, start, duration, from, to);
}

// The run cue towards X at S: the run variant of base 30 for X, facing
// home plate.
void PlannerRunCue(FielderMotion* unit, const Vector3& x, float start)
{
    const Vector3 facing = Vector3::Normalize(kPlannerOrigin - unit->GetPosition());
    PlannerCue(unit, MotionCues::RunCue, MotionCues::RunVariantParam, unit->RunVariant(kPlannerRunBase, x, facing), start);
}

void PlannerWatch(FielderMotion* unit, float from, float to)
{
    unit->AddWatchWindow(from, to, FieldingConstants::Get(kPlannerWatchRateIndex));
}

// Offset(P, side, depth) in the frame of the line from home plate to P,
// the side mirrored for the other hand.
Vector3 PlannerOffset(FielderMotion* unit, const Vector3& p, float side, float depth)
{
    return BallPhysics::LocalToField(p, unit->get_Handedness() ? -side : side, depth);
}

// The columns of the catch motion row the approach reads; a missing row
// reads as a straight run to the catch point (kind 1, no offsets), where a
// null row would otherwise leave the fielder nowhere to go.
struct PlannerRow
{
    int32_t kind = 1;
    int32_t finishMode = 0;
    float stepSide = 0.0f;
    float stepDepth = 0.0f;
    float reachSide = 0.0f;
    float reachDepth = 0.0f;
    float extension = 0.0f;
};

PlannerRow PlannerRowOf(CatchMotionRow* motion)
{
    PlannerRow row;
    if (motion == nullptr)
        return row;
    row.kind = motion->m_Kind;
    row.finishMode = motion->m_FinishMode;
    row.stepSide = motion->m_StepSide;
    row.stepDepth = motion->m_StepDepth;
    row.reachSide = motion->m_ReachSide;
    row.reachDepth = motion->m_ReachDepth;
    row.extension = motion->m_Extension;
    return row;
}
}  // namespace

void FielderMotionPlanner::Construct(FielderGroup* owner)
{
    ScriptingObject::Construct();
    m_Owner = owner;
}

float FielderMotionPlanner::PlanCatch(FielderMotion* unit, TrajectoryBuilder* ball, CatchChoice* choice, float start)
{
    ScriptNotNull(unit)->ClearActions(true);
    if (choice == nullptr)
        return 0.0f;
    const Vector3 c = choice->m_CatchPoint;
    const float t = choice->m_CatchTime;
    const bool endsPlay = choice->m_EndsPlay;
    const bool atWall = choice->m_AtWall;
    CatchMotionRow* motion = choice->m_Motion;

    float lead = FieldingConstants::Get(kPlannerReactionIndex);
    int32_t id = 0;
    if (motion != nullptr)
    {
        lead = motion->m_Lead;
        id = motion->m_Id;
        unit->m_TaskParam = id;
        unit->m_TaskStartTime = t + motion->m_WindowStart;
        unit->m_TaskTime = t + motion->m_WindowEnd;
        if (atWall)
            unit->m_TaskStartTime = unit->m_TaskTime = t + FieldingConstants::Get(kPlannerWallTaskIndex);
        else if (!endsPlay && motion->m_TurnToMound == 1)
            PlannerTurn(unit, false, t + 0.2f, motion->m_WindowStart, c, Vector3(0.0f, 0.0f, FieldingConstants::Get(kPlannerMoundIndex)));
    }
    unit->SetAnimBool(PlannerName(MotionCues::CatchFlagParam), endsPlay);
    unit->SetAnimInteger(PlannerName(MotionCues::CatchMotionParam), id);

    const float result = PlanCatchMotion(unit, ball, motion, choice->m_MotionKind, start, t, c, lead);
    // Whatever the approach cued from the catch motion's start on gives
    // way to the catch motion itself.
    unit->CancelActions(1, t - lead);
    PlannerCue(unit, MotionCues::CatchStartCue, nullptr, -1, t - lead);
    if (!atWall)
        return result;

    // At the wall he carries on past the catch point and stops at the fence.
    const Vector3 position = unit->GetPosition();
    const Vector3 from(position.x, kPlannerWallRayHeight, position.z);
    const Vector3 to(c.x, kPlannerWallRayHeight, c.z);
    FieldHit hit;
    Vector3 stop = c;
    if (FieldQuery::Raycast(from, to - from, Vector3::Distance(from, to) + kPlannerWallRayMargin, BallPhysics::LayerMaskOf(GameLayer::Field), hit))
        stop = MatchRandom::ExtendPastXZ(c, hit.point, -kFenceStopShort);
    PlannerCue(unit, MotionCues::FenceCatchCue, nullptr, -1, t + 0.5f);
    PlannerTurn(unit, false, t + 0.5f, 0.5f, stop, MatchRandom::ExtendPastXZ(kPlannerOrigin, stop, 2.0f));
    unit->AddMove(true, t, t + 1.2f, c, stop);
    return result;
}

float FielderMotionPlanner::PlanCatchMotion(FielderMotion* unit, TrajectoryBuilder* ball, CatchMotionRow* motion, int32_t kindOverride, float start,
                                            float catchTime, const Vector3& catchPoint, float lead)
{
    ScriptNotNull(unit);
    const float s = start;
    const float t = catchTime;
    const Vector3 c = catchPoint;
    const float d = t - lead;
    const Vector3 position = unit->GetPosition();
    const PlannerRow row = PlannerRowOf(motion);

    if (d < s)
    {
        // No time to approach: face the ball, turn to home plate by the
        // catch, step into the stance.
        PlannerTurn(unit, false, s, kPlannerLateTurn, position, c);
        PlannerTurn(unit, true, s + kPlannerLateTurn, t - s - kPlannerLateTurn, c, kPlannerOrigin);
        unit->AddMove(false, s, t, position, PlannerOffset(unit, c, row.reachSide, 0.0f));
        return t;
    }

    const int32_t kind = kindOverride != 0 ? kindOverride : row.kind;
    const bool catcher = unit->get_FieldPosition() == kPlannerCatcher;
    switch (kind)
    {
        case 1:
        {
            Vector3 p = PlannerOffset(unit, c, row.reachSide, row.reachDepth);
            if (row.reachDepth != 0.0f)
                p = MatchRandom::ExtendPastXZ(position, p, row.reachDepth);
            PlannerTurn(unit, false, s, FieldingConstants::Get(kPlannerTurnTimeIndex), position, p);
            unit->AddRun(false, s, t, position, p);
            PlannerRunCue(unit, p, s);
            if (!catcher && row.finishMode == 1)
                PlannerTurn(unit, true, d, lead, p, kPlannerOrigin);
            PlannerWatch(unit, s, d);
            return t;
        }
        case 2:
        {
            const float h = s + FielderMotion::RunTime(unit, true, false, false, position, c);
            if (h > d)
                return PlanCatchMotion(unit, ball, motion, 1, s, t, c, lead);
            PlannerWatch(unit, s, t);
            PlannerTurn(unit, false, s, FieldingConstants::Get(kPlannerShortTurnIndex), position, c);
            if (s < d)
            {
                if (s < h - 0.25f)
                    PlannerRunCue(unit, c, s);
                const float cueTime = h - FieldingConstants::Get(kPlannerCatchCueLeadIndex);
                PlannerCue(unit, MotionCues::CatchCue, MotionCues::CatchCodeParam, kPlannerCatchCode, cueTime);
                PlannerTurn(unit, false, cueTime, 0.2f, c, kPlannerOrigin);
            }
            unit->AddRun(false, s, h, position, c);
            if (!catcher)
                PlannerTurn(unit, false, h, FieldingConstants::Get(kPlannerHalfSecondIndex), c, kPlannerOrigin);
            return h;
        }
        case 3:
            PlannerCue(unit, MotionCues::CatchCue, MotionCues::CatchCodeParam, kPlannerCatchCode, 0.0f);
            return t;
        case 4:
        {
            const Vector3 p1 = PlannerOffset(unit, c, row.stepSide, row.stepDepth);
            const Vector3 p2 = PlannerOffset(unit, p1, row.reachSide, row.reachDepth);
            const float distance = Vector3::Distance(position, p1);
            float h = 0.0f;
            if (distance < 1.0f)
            {
                h = s + FielderMotion::RunTime(unit, false, false, true, position, p2);
                unit->AddRun(false, s, h, position, p2);
            }
            else
            {
                // Run to a metre short of the stance, then step into it.
                const float run = distance / unit->RunSpeed(distance - 1.0f);
                const Vector3 j = MatchRandom::ExtendPastXZ(position, p2, -1.0f);
                unit->AddRun(false, s, s + run, position, j);
                h = s + run + 0.5f;
                unit->AddMove(false, s + run, h, j, p2);
            }
            PlannerTurn(unit, false, s, 0.2f, position, p1);
            if (s < h - 0.5f)
                PlannerRunCue(unit, p2, s);
            PlannerCue(unit, MotionCues::ActionCue, MotionCues::ActionCodeParam, 3, h - 0.5f);
            PlannerTurn(unit, false, h - 0.1f, 0.2f, p2, kPlannerOrigin);
            if (h + 1.0f < t - 1.0f && MatchRandom::IsInfieldPosition(unit->get_FieldPosition()))
                PlannerCue(unit, MotionCues::ReadyCue, MotionCues::ReadyVariantParam, NuvexEngine::Random::Range(0, 4), h);
            PlannerWatch(unit, s, h);
            return h;
        }
        case 6:
        {
            Vector3 p1 = PlannerOffset(unit, c, row.reachSide, 0.0f);
            Vector3 p2 = PlannerOffset(unit, p1, row.stepSide, row.stepDepth);
            if (row.extension != 0.0f)
                p2 = MatchRandom::ExtendPastXZ(position, p2, row.extension);
            if (row.reachDepth != 0.0f)
                p1 = MatchRandom::ExtendPastXZ(position, p1, row.reachDepth);
            if (Vector3::Distance(p2, p1) > Vector3::Distance(position, p1))
                return PlanCatchMotion(unit, ball, motion, 1, s, t, c, lead);
            PlannerTurn(unit, false, s + FieldingConstants::Get(kPlannerTurnDelayIndex), FieldingConstants::Get(kPlannerTurnTimeIndex), position, p2);
            unit->AddRun(false, s, d, position, p2);
            unit->AddMove(false, d, t, p2, p1);
            PlannerRunCue(unit, p1, s);
            const int32_t finish = row.finishMode;
            if (catcher || finish < 0 || finish > 2)
                PlannerTurn(unit, false, d, lead, p2, p1);
            else if (finish == 1)
                PlannerTurn(unit, true, d, FieldingConstants::Get(kPlannerShortTurnIndex), p1, kPlannerOrigin);
            else if (finish == 2)
                PlannerTurn(unit, true, d, lead, p1, kPlannerOrigin);
            PlannerWatch(unit, s, d);
            return d;
        }
        case 7:
        {
            if (ball == nullptr)
                return t;
            const float t1 = ball->get_HitTime();
            Vector3 meet(0.0f, 0.0f, 0.0f);
            float meetTime = 0.0f;
            float delay = 0.0f;
            unit->SolveIntercept(t1, ball->get_HitMomentum(), ball->PositionAt(t1), position, c, meet, meetTime, delay);
            PlannerTurn(unit, false, s + 0.2f, 0.4f, position, meet);
            unit->AddRun(false, s, meetTime, position, meet);
            const float a = meetTime - 0.5f;
            if (s < a)
                PlannerRunCue(unit, c, s);
            float angle = 0.0f;
            const int32_t side = FielderMotion::PickupSide(unit->get_Handedness(), angle, Vector3::Normalize(meet - position), c - meet);
            PlannerCue(unit, MotionCues::ActionCue, MotionCues::ActionCodeParam, side == 3 ? 11 : 12, a);
            PlannerTurn(unit, false, t1 + delay + 0.2f, 0.4f, meet, c);
            unit->AddRun(false, t1 + delay, t, meet, c);
            PlannerCue(unit, MotionCues::RunCue, MotionCues::RunVariantParam, kPlannerFenceRunVariant, t1 + delay);
            PlannerWatch(unit, s, meetTime);
            return a;
        }
        default:
            // Kind 5 and unknown kinds: nothing beyond what PlanCatch adds.
            return t;
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::FielderMotionPlanner, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FielderMotionPlanner");
NUVEX_SCRIPT_FIELD(Game::FielderMotionPlanner, m_Owner);
NUVEX_SCRIPT_METHOD(Game::FielderMotionPlanner, PlanCatch);
