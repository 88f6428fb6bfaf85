// The motion planner after the catch: the turn that ends a catch, and the
// motion of each phase of the held ball (the thrower's throw, the
// receiver's reception, the base step and its out, the carry). PlanThrow
// clears the thrower's whole timeline first; the others cancel only what
// lies after their start, so a fielder's earlier motion (the end of his
// catch) finishes while the new phase begins.
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/BallPhysics.h"
#include "Game/Match/Fielding/BallCarryExecution.h"
#include "Game/Match/Fielding/BaseStepExecution.h"
#include "Game/Match/Fielding/FielderMotionPlanner.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Match/Fielding/MotionActions.h"
#include "Game/Match/Fielding/MotionCues.h"
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Fielding/ThrowMotionTables.h"
#include "Game/Match/Fielding/ThrowReception.h"
#include <algorithm>
#include <string>
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
namespace
{
using NuvexEngine::Vector3;

// Constants of the fielding table by index.
constexpr int32_t kThrowPlanLeadIndex = 5;          // 0.4 s receive lead without a motion
constexpr int32_t kThrowPlanMoundIndex = 7;         // 18.8 m, the point the fielders face
constexpr int32_t kThrowPlanApproachSpeedIndex = 13;  // 3.0 m/s, a wide throw's approach
constexpr int32_t kThrowPlanReleaseIndex = 23;      // 0.7 s release delay without a motion
constexpr int32_t kThrowPlanRecoverIndex = 26;      // 0.8 s from the out to the recovery
constexpr int32_t kThrowPlanHalfSecondIndex = 30;   // 0.5 s
constexpr int32_t kThrowPlanShortTurnIndex = 31;    // 0.2 s
constexpr int32_t kThrowPlanRunLeadIndex = 32;      // 0.3 s before the approach ends
constexpr int32_t kThrowPlanWatchRateIndex = 36;    // 1.0
constexpr int32_t kThrowPlanArriveLeadIndex = 40;   // 0.3 s before the carry ends
constexpr int32_t kThrowPlanSettleIndex = 41;       // 1.0 s after the carry ends
// The side-arm turn ends this much before the release.
constexpr float kThrowPlanSideArmLead = 0.2f;
// The cross-fade of a late throw.
constexpr float kThrowPlanCrossFade = 0.1f;
// A throw timed to the cover: the receiver reaches his base this long after
// the catch.
constexpr float kThrowPlanCoverLate = 0.33f;
// The base step's move onto the bag.
constexpr float kThrowPlanStepTime = 0.5f;
constexpr float kThrowPlanSideArmAngle = 90.0f;
constexpr int32_t kThrowPlanApproachRunVariant = 30;
constexpr int32_t kThrowPlanCarryRunVariant = 33;
constexpr int32_t kThrowPlanApproachAction = 2;

bool ThrowPlanIsLive(FielderMotion* unit)
{
    return unit != nullptr && unit->IsObjectLive();
}

float ThrowPlanConst(int32_t index)
{
    return FieldingConstants::Get(index);
}

Vector3 ThrowPlanGround(const Vector3& point)
{
    return Vector3(point.x, 0.0f, point.z);
}

Vector3 ThrowPlanMound()
{
    return Vector3(0.0f, 0.0f, ThrowPlanConst(kThrowPlanMoundIndex));
}

void ThrowPlanCue(FielderMotion* unit, const char* cue, const char* param, int32_t value, float time)
{
    unit->AddCue(ScriptingStringNew(cue), param != nullptr ? ScriptingStringNew(param) : nullptr, param != nullptr ? value : -1, nullptr, -1, time);
}

// A turn from `from` towards `to`; relative: the handed turn.
void ThrowPlanTurn(FielderMotion* unit, bool relative, float start, float duration, const Vector3& from, const Vector3& to)
{
    unit->AddTurn(relative, false, false, start, duration, from, to);
}

void ThrowPlanCancelHead(FielderMotion* unit, float cueTime, float turnTime, float moveTime)
{
    unit->CancelActions(MotionAction::kCue, cueTime);
    unit->CancelActions(MotionAction::kTurn, turnTime);
    unit->CancelActions(MotionAction::kMove, moveTime);
}

// The bag a fielder stepping on base b turns towards, so that he stands
// across the runner's path: second base from first and third, first from
// second, third from home plate; 0 (no turn) for any other base.
int32_t ThrowPlanFacingBag(int32_t base)
{
    switch (base)
    {
        case 1:
        case 3: return 2;
        case 2: return 1;
        case 4: return 3;
        default: return 0;
    }
}
}  // namespace

void FielderMotionPlanner::PlanCatchEnd(FielderMotion* unit)
{
    if (!ThrowPlanIsLive(unit))
        return;
    const float at = unit->m_TaskTime;
    ThrowPlanCue(unit, MotionCues::CatchTimeCue, nullptr, 0, at);
    ThrowPlanTurn(unit, true, at, ThrowPlanConst(kThrowPlanHalfSecondIndex), unit->GetPosition(), ThrowPlanMound());
}

void FielderMotionPlanner::PlanThrow(ThrowFlight* flight)
{
    ThrowInfo* info = flight != nullptr ? flight->m_Info : nullptr;
    FielderMotion* unit = info != nullptr ? info->m_Thrower : nullptr;
    if (!ThrowPlanIsLive(unit))
        return;
    const float clock = m_Owner != nullptr ? m_Owner->m_PlayClock : 0.0f;
    const float s = info->m_StartTime;
    const Vector3 g = info->m_TargetPoint;
    unit->ClearActions(false);
    unit->m_Task = 6;
    ThrowMotionRow* motion = info->m_Motion;
    const int32_t id = motion != nullptr ? motion->m_Id : 0;
    const float delay = motion != nullptr ? motion->m_ReleaseDelay : ThrowPlanConst(kThrowPlanReleaseIndex);
    const int32_t turnClass = motion != nullptr ? motion->m_TurnClass : 0;
    ThrowPlanCancelHead(unit, s, s, s);
    unit->StopTurnInPlace();
    unit->SetAnimInteger(ScriptingStringNew(MotionCues::ThrowMotionParam), id);
    const Vector3 p = unit->GetPosition();
    if (info->m_SetPause > 0.0f && !info->m_QuickRelease)
    {
        const float set = s - info->m_SetPause;
        ThrowPlanCue(unit, MotionCues::ThrowSetCue, nullptr, 0, set);
        ThrowPlanTurn(unit, true, set, ThrowPlanConst(kThrowPlanShortTurnIndex), p, g);
    }
    if (s < clock)
    {
        // The throw starts late: into the throwing state part-way, as far
        // in as the motion should already be.
        std::string state = MotionCues::ThrowStatePrefix;
        if (motion != nullptr && motion->m_StateName != nullptr)
            state += ScriptingStringToUtf8(motion->m_StateName);
        unit->CrossFadeAnim(ScriptingStringNew(state.c_str()), kThrowPlanCrossFade, 0, clock - s);
    }
    else
    {
        ThrowPlanCue(unit, MotionCues::ReleaseCue, nullptr, 0, s);
    }
    switch (turnClass)
    {
        case 1: ThrowPlanTurn(unit, true, s, delay, p, g); break;
        case 2:
        case 3:
        {
            MatchPlayer* player = unit->get_Player();
            if (player == nullptr || player->get_Actor() == nullptr)
                break;
            float angle = turnClass == 2 ? kThrowPlanSideArmAngle : -kThrowPlanSideArmAngle;
            if (unit->get_Handedness())
                angle = -angle;
            const Vector3 q = p + BallPhysics::RotateXZ(g - p, angle);
            ThrowPlanTurn(unit, false, s, delay - kThrowPlanSideArmLead, p, q);
            break;
        }
        case 4:
            // His back to the target.
            ThrowPlanTurn(unit, true, s, delay - kThrowPlanSideArmLead, p, p * 2.0f - g);
            break;
        default: break;
    }
}

void FielderMotionPlanner::PlanBaseStep(BaseStepExecution* step)
{
    BaseStepData* data = step != nullptr ? step->m_Data : nullptr;
    FielderMotion* unit = data != nullptr ? data->m_Unit : nullptr;
    if (!ThrowPlanIsLive(unit))
        return;
    const float t0 = data->m_StartTime;
    unit->m_Task = 11;
    ThrowPlanCancelHead(unit, t0, t0, t0);
    const Vector3 p = unit->GetPosition();
    if (const int32_t bag = ThrowPlanFacingBag(data->m_Base); bag != 0)
        ThrowPlanTurn(unit, false, t0, ThrowPlanConst(kThrowPlanHalfSecondIndex), p, MatchRandom::GetBasePosition(bag));
    unit->AddMove(true, t0, t0 + kThrowPlanStepTime, p, MatchRandom::GetBasePosition(data->m_Base));
    ThrowPlanCue(unit, MotionCues::BaseStepCue, nullptr, 0, t0);
}

void FielderMotionPlanner::PlanBaseStepResolved(BaseStepExecution* step)
{
    BaseStepData* data = step != nullptr ? step->m_Data : nullptr;
    FielderMotion* unit = data != nullptr ? data->m_Unit : nullptr;
    if (!ThrowPlanIsLive(unit))
        return;
    ThrowPlanCue(unit, MotionCues::BaseOutCue, nullptr, 0, data->m_EndTime);
    ThrowPlanCue(unit, MotionCues::RecoverCue, nullptr, 0, data->m_EndTime + ThrowPlanConst(kThrowPlanRecoverIndex));
}

void FielderMotionPlanner::PlanReception(ThrowReception* reception, float mx, float mz)
{
    ReceptionInfo* info = reception != nullptr ? reception->m_Info : nullptr;
    FielderMotion* receiver = info != nullptr ? info->m_Receiver : nullptr;
    FielderMotion* thrower = info != nullptr ? info->m_Thrower : nullptr;
    if (!ThrowPlanIsLive(receiver) || !ThrowPlanIsLive(thrower))
        return;
    const float clock = m_Owner != nullptr ? m_Owner->m_PlayClock : 0.0f;
    const float t = info->m_CatchTime;
    const Vector3 p0 = receiver->GetPosition();
    receiver->m_Task = 9;
    int32_t code = 0;
    float lead = ThrowPlanConst(kThrowPlanLeadIndex);
    if (ReceiveMotionRow* motion = info->m_Motion)
    {
        lead = motion->m_Lead;
        code = motion->m_Id;
        receiver->m_TaskParam = code;
        receiver->m_TaskStartTime = t + motion->m_ReadyDelay;
        receiver->m_TaskTime = receiver->m_TaskStartTime;
    }
    receiver->StopTurnInPlace();
    const float m = t - lead;
    info->m_MotionStartTime = m;
    receiver->CancelActions(MotionAction::kCue, m);
    receiver->StopWatchWindows();
    Vector3 faceFrom = p0;
    if (info->m_WideThrow && !info->m_Flag)
    {
        // He goes to where the wide throw arrives.
        const Vector3 meet(mx, 0.0f, mz);
        ApproachReception(receiver, meet, clock, t, m, thrower->GetPosition());
        faceFrom = meet;
    }
    receiver->CancelActions(MotionAction::kCue, m);
    if (info->m_TimedToCover)
    {
        receiver->AddMove(false, clock, t + kThrowPlanCoverLate, receiver->GetPosition(), MatchRandom::GetBasePosition(info->m_Target));
        receiver->AddWatchWindow(clock, t, ThrowPlanConst(kThrowPlanWatchRateIndex));
    }
    else
    {
        ThrowPlanTurn(receiver, true, m, lead, faceFrom, thrower->GetPosition());
    }
    ThrowPlanCue(receiver, MotionCues::AbortCue, MotionCues::ReceiveMotionParam, code, m);
}

void FielderMotionPlanner::ApproachReception(FielderMotion* unit, const Vector3& x, float clock, float catchTime, float motionStart,
                                             const Vector3& throwerPoint)
{
    if (!ThrowPlanIsLive(unit))
        return;
    const Vector3 from = unit->GetPosition();
    const float arrive = std::min(clock + Vector3::Distance(from, x) / ThrowPlanConst(kThrowPlanApproachSpeedIndex), catchTime);
    const float runEnd = arrive - ThrowPlanConst(kThrowPlanRunLeadIndex);
    if (clock < runEnd)
        ThrowPlanCue(unit, MotionCues::RunCue, MotionCues::RunVariantParam, kThrowPlanApproachRunVariant, clock);
    ThrowPlanTurn(unit, false, clock, ThrowPlanConst(kThrowPlanShortTurnIndex), from, x);
    unit->AddMove(false, clock, arrive, from, x);
    if (motionStart > runEnd)
        ThrowPlanCue(unit, MotionCues::ActionCue, MotionCues::ActionCodeParam, kThrowPlanApproachAction, runEnd);
    ThrowPlanTurn(unit, false, arrive, kThrowPlanSideArmLead, x, throwerPoint);
}

void FielderMotionPlanner::PlanCarry(BallCarryExecution* carry)
{
    BallCarryData* data = carry != nullptr ? carry->m_Data : nullptr;
    FielderMotion* unit = data != nullptr ? data->m_Unit : nullptr;
    if (!ThrowPlanIsLive(unit))
        return;
    const float s = data->m_StartTime;
    const float e = data->m_EndTime;
    const Vector3 a = data->m_StartPoint;
    const Vector3 b = data->m_TargetPoint;
    unit->m_Task = 10;
    ThrowPlanCancelHead(unit, s, -1.0f, s);
    unit->StopTurnInPlace();
    unit->AddRun(true, s, e, a, b);
    ThrowPlanTurn(unit, true, s, ThrowPlanConst(kThrowPlanShortTurnIndex), ThrowPlanGround(a), ThrowPlanGround(b));
    const float settle = e + ThrowPlanConst(kThrowPlanSettleIndex);
    const float halfSecond = ThrowPlanConst(kThrowPlanHalfSecondIndex);
    if (data->m_RunToBase != 0)
    {
        ThrowPlanCue(unit, MotionCues::RunCue, MotionCues::RunVariantParam, kThrowPlanCarryRunVariant, s);
        ThrowPlanTurn(unit, false, settle, halfSecond, b, ThrowPlanMound());
        ThrowPlanCue(unit, MotionCues::RecoverCue, nullptr, 0, e);
        return;
    }
    const float arriveCue = e - ThrowPlanConst(kThrowPlanArriveLeadIndex);
    if (s < arriveCue)
        ThrowPlanCue(unit, MotionCues::RunCue, MotionCues::RunVariantParam, kThrowPlanCarryRunVariant, s);
    ThrowPlanTurn(unit, false, settle, halfSecond, b, ThrowPlanMound());
    ThrowPlanCue(unit, MotionCues::CarryArriveCue, nullptr, 0, arriveCue);
    ThrowPlanCue(unit, MotionCues::RecoverCue, nullptr, 0, settle);
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::FielderMotionPlanner, PlanCatchEnd);
NUVEX_SCRIPT_METHOD(Game::FielderMotionPlanner, PlanThrow);
NUVEX_SCRIPT_METHOD(Game::FielderMotionPlanner, PlanBaseStep);
NUVEX_SCRIPT_METHOD(Game::FielderMotionPlanner, PlanBaseStepResolved);
NUVEX_SCRIPT_METHOD(Game::FielderMotionPlanner, PlanReception);
NUVEX_SCRIPT_METHOD(Game::FielderMotionPlanner, PlanCarry);
