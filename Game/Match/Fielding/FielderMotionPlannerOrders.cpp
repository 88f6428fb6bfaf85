// The motion planner's fielder orders: each order the coverage releases (or
// a peer sends) becomes motion on the ordered fielder's unit. The head of
// every type cancels what the fielder's previous order left that would mix
// with the new motion; the rest adds the turns, runs, moves and cues of the
// type on the play clock, from the order's start S to its arrival A.
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Fielding/CatchMotionTables.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Fielding/FielderMotionPlanner.h"
#include "Game/Match/Fielding/FielderOrder.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Match/Fielding/FieldingMath.h"
#include "Game/Match/Fielding/MotionCues.h"
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Fielding/ThrowReception.h"
#include "ScriptApi/Core/Object.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
namespace
{
using NuvexEngine::Vector3;

// Constants of the fielding table by index.
constexpr int32_t kOrderHalfSecondIndex = 30;   // 0.5 s
constexpr int32_t kOrderShortTurnIndex = 31;    // 0.2 s
constexpr int32_t kOrderLowBandIndex = 52;      // 75 cm
constexpr int32_t kOrderMiddleBandIndex = 53;   // 150 cm
constexpr int32_t kOrderCutInHeightIndex = 70;  // 3.0 m
constexpr int32_t kOrderCutInReachIndex = 71;   // 5.0 m
// Motion action kinds the heads cancel: cues and turns.
constexpr int32_t kOrderCueKind = 1;
constexpr int32_t kOrderTurnKind = 3;
// Run variants: the run on to a base, the jog, the walk; the base of the
// variant chosen by direction.
constexpr int32_t kOrderRunOnVariant = 33;
constexpr int32_t kOrderJogVariant = 30;
constexpr int32_t kOrderWalkVariant = 10;
constexpr int32_t kOrderRunBase = 30;
// Action codes: none, and the base of the throw-direction classes 1 to 4.
constexpr int32_t kOrderNoAction = 0;
constexpr int32_t kOrderQuadrantBase = 100;
constexpr int32_t kOrderTakeCatchCode = 101;
// A short move fires its start and arrival cues when it lasts this long.
constexpr float kOrderArriveLead = 1.0f;
// The cut-in: the turn towards the catch point after the attempt.
constexpr float kOrderCutInTurnDelay = 1.1f;
constexpr float kOrderCutInTurnTime = 0.4f;

const Vector3 kOrderOrigin(0.0f, 0.0f, 0.0f);

Vector3 OrderGround(const Vector3& point)
{
    return Vector3(point.x, 0.0f, point.z);
}

bool OrderUnitIsLive(FielderMotion* unit)
{
    return unit != nullptr && unit->IsObjectLive();
}

bool OrderBallIsLive(TrajectoryBuilder* ball)
{
    return NuvexEngine::Object::op_Implicit(ball);
}

void OrderCue(FielderMotion* unit, const char* cue, const char* param, int32_t value, float time)
{
    unit->AddCue(ScriptingStringNew(cue), param != nullptr ? ScriptingStringNew(param) : nullptr, param != nullptr ? value : -1, nullptr, -1, time);
}

// A turn of `duration` from `from` towards `to`; relative: the handed turn.
void OrderTurn(FielderMotion* unit, bool relative, float start, float duration, const Vector3& from, const Vector3& to)
{
    unit->AddTurn(relative, false, false, start, duration, from, to);
}

// Every turn, the turn-in-place included, stopped.
void OrderClearTurns(FielderMotion* unit)
{
    unit->StopTurnInPlace();
    unit->CancelActions(kOrderTurnKind, -1.0f);
}

// The heads of types 15, 16 and 22: the cues and turns due from S on are
// dropped before the moves are reset.
void OrderCancelFrom(FielderMotion* unit, float start)
{
    unit->CancelActions(kOrderCueKind, start);
    unit->CancelActions(kOrderTurnKind, start);
    unit->ResetMoves();
}

// Run on to a point (types 4, 7 and 13): the run, the handed turn to face
// it, the run-on cue.
void OrderRunOn(FielderMotion* unit, float start, float arrival, const Vector3& position, const Vector3& target)
{
    unit->AddRun(false, start, arrival, position, target);
    OrderTurn(unit, true, start, FieldingConstants::Get(kOrderShortTurnIndex), position, target);
    OrderCue(unit, MotionCues::RunCue, MotionCues::RunVariantParam, kOrderRunOnVariant, start);
}

// A walk to a point (types 8 and 15): the move, the half-second turn, the
// walk cue.
void OrderWalk(FielderMotion* unit, float start, float arrival, const Vector3& position, const Vector3& target)
{
    unit->AddMove(false, start, arrival, position, target);
    OrderTurn(unit, false, start, FieldingConstants::Get(kOrderHalfSecondIndex), position, target);
    OrderCue(unit, MotionCues::RunCue, MotionCues::RunVariantParam, kOrderWalkVariant, start);
}

// The catch motion of a cut-in by the ball's height (centimetres) and the
// last digit of the fielder's run variant.
int32_t OrderCutInMotion(float heightCm, int32_t runDigit)
{
    const int32_t band = heightCm < FieldingConstants::Get(kOrderLowBandIndex) ? 0 : (heightCm < FieldingConstants::Get(kOrderMiddleBandIndex) ? 1 : 2);
    if (runDigit == 1)
        return 104 + band;
    if (runDigit == 3)
        return 101 + band;
    return 107 + band;
}
}  // namespace

void FielderMotionPlanner::ExecuteOrder(FielderOrder* order)
{
    if (order == nullptr)
        return;
    FielderMotion* unit = order->get_Unit();
    if (!OrderUnitIsLive(unit))
        return;
    const int32_t type = order->get_Type();
    const float s = order->get_StartTime();
    const float a = order->get_ArrivalTime();
    const Vector3 g = order->get_Target();
    const float shortTurn = FieldingConstants::Get(kOrderShortTurnIndex);
    const float halfSecond = FieldingConstants::Get(kOrderHalfSecondIndex);

    switch (type)
    {
        case 1:
        {
            unit->ResetMoves();
            const Vector3 p = unit->GetPosition();
            // Where the batted ball first comes down; the origin without a
            // live ball, as for the cut-in.
            TrajectoryBuilder* ball = m_Owner != nullptr ? m_Owner->GetBallBody() : nullptr;
            const Vector3 landing = OrderBallIsLive(ball) ? OrderGround(FieldingMath::FirstLanding(ball)) : kOrderOrigin;
            OrderCue(unit, MotionCues::WatchBallCue, nullptr, -1, s);
            OrderTurn(unit, false, s, halfSecond, p, landing);
            unit->StartTurnInPlace(s + halfSecond);
            break;
        }
        case 2:
        case 17:
        {
            unit->ResetMoves();
            const Vector3 p = unit->GetPosition();
            unit->AddRun(false, s, a, p, g);
            OrderTurn(unit, true, s, shortTurn, p, g);
            const Vector3 facing = Vector3::Normalize(kOrderOrigin - p);
            OrderCue(unit, MotionCues::RunCue, MotionCues::RunVariantParam, unit->RunVariant(kOrderRunBase, g, facing), s);
            break;
        }
        case 3:
            unit->ResetMoves();
            OrderCue(unit, MotionCues::ActionCue, MotionCues::ActionCodeParam, kOrderNoAction, s);
            break;
        case 4:
            unit->ResetMoves();
            OrderClearTurns(unit);
            // Already at the bag: nothing to run.
            if (a > s)
                OrderRunOn(unit, s, a, unit->GetPosition(), g);
            break;
        case 5:
        {
            unit->ResetMoves();
            OrderClearTurns(unit);
            unit->CancelCues(ScriptingStringNew(MotionCues::ActionCue));
            const Vector3 p = unit->GetPosition();
            unit->AddMove(false, s, a, p, g);
            OrderTurn(unit, true, s, shortTurn, p, g);
            OrderCue(unit, MotionCues::RunCue, MotionCues::RunVariantParam, kOrderJogVariant, s);
            break;
        }
        case 6:
        {
            unit->ResetMoves();
            const Vector3 p = unit->GetPosition();
            unit->AddMove(false, s, a, p, g);
            // The step's cue by where the look point lies seen along the
            // step, then the turn to it on arrival.
            const Vector3 look = GetLookPoint(unit, true);
            float angle = 0.0f;
            const int32_t quadrant = FielderMotion::ThrowQuadrant(unit->get_Handedness(), g - p, OrderGround(look) - p, angle);
            OrderCue(unit, MotionCues::ActionCue, MotionCues::ActionCodeParam, kOrderQuadrantBase + quadrant, s);
            OrderTurn(unit, false, a, shortTurn, g, look);
            break;
        }
        case 7:
        case 13:
            unit->ResetMoves();
            OrderClearTurns(unit);
            OrderRunOn(unit, s, a, unit->GetPosition(), g);
            break;
        case 8:
            unit->ResetMoves();
            OrderWalk(unit, s, a, unit->GetPosition(), g);
            break;
        case 9:
        {
            unit->ResetMoves();
            const Vector3 p = unit->GetPosition();
            unit->AddMove(false, s, a, p, g);
            OrderTurn(unit, false, s, halfSecond, p, g);
            float settled = s;
            if (s <= a - kOrderArriveLead)
            {
                OrderCue(unit, MotionCues::MoveStartCue, nullptr, -1, s);
                OrderCue(unit, MotionCues::ArriveCue, nullptr, -1, a - kOrderArriveLead);
                settled = a - kOrderArriveLead;
            }
            else
            {
                OrderCue(unit, MotionCues::ArriveCue, nullptr, -1, s);
            }
            unit->StartTurnInPlace(settled + kOrderArriveLead);
            break;
        }
        case 11:
        case 14:
        case 12:
        {
            unit->ResetMoves();
            unit->CancelCues(ScriptingStringNew(MotionCues::RunCue));
            OrderCue(unit, type == 12 ? MotionCues::StopCue : MotionCues::RecoverCue, nullptr, -1, s);
            const Vector3 look = GetLookPoint(unit, type != 12);
            OrderTurn(unit, true, s, shortTurn, unit->GetPosition(), look);
            break;
        }
        case 15:
            OrderCancelFrom(unit, s);
            OrderWalk(unit, s, a, unit->GetPosition(), g);
            break;
        case 16:
            OrderCancelFrom(unit, s);
            OrderCue(unit, MotionCues::CatchCue, MotionCues::CatchCodeParam, kOrderTakeCatchCode, s);
            break;
        case 18:
            unit->ResetMoves();
            PlanCutIn(unit, s, g);
            break;
        case 19:
            unit->ResetMoves();
            OrderCue(unit, MotionCues::CatchCue, nullptr, -1, s);
            OrderTurn(unit, true, s, halfSecond, unit->GetPosition(), kOrderOrigin);
            break;
        case 20:
            unit->ResetMoves();
            OrderCue(unit, MotionCues::ArriveCue, nullptr, -1, s);
            unit->StartTurnInPlace(s + kOrderArriveLead);
            break;
        case 22:
        {
            OrderCancelFrom(unit, s);
            // The walk-off variant; no move: the pitcher walks off on the
            // cue's animation, snapped to the ground while it lasts.
            const int32_t variant = NuvexEngine::Random::Range(0, 2);
            OrderCue(unit, MotionCues::PitcherLandCue, MotionCues::PitcherLandParam, variant, s);
            OrderTurn(unit, true, s, halfSecond, unit->GetPosition(), g);
            break;
        }
        default:
            // 10, 21 and unknown types: nothing.
            break;
    }
}

Vector3 FielderMotionPlanner::GetLookPoint(FielderMotion* unit, bool fullSearch)
{
    FielderGroup* group = m_Owner;
    Vector3 look = unit != nullptr && unit->m_TargetProvider != nullptr ? unit->m_TargetProvider->GetFocusPoint() : kOrderOrigin;
    if (group == nullptr)
        return look;
    CatchPlan* plan = group->get_CatchPlan();
    if (fullSearch && plan != nullptr && plan->IsOpen())
        return plan->GetCatchPoint();
    ThrowReception* reception = group->get_ThrowReception();
    if (reception != nullptr && reception->IsActive())
    {
        if (!reception->IsDone())
        {
            ThrowFlight* flight = group->get_ThrowFlight();
            FielderMotion* receiver = reception->get_Info() != nullptr ? reception->get_Receiver() : nullptr;
            FielderMotion* thrower = flight != nullptr && flight->get_Info() != nullptr ? flight->get_Thrower() : nullptr;
            if (OrderUnitIsLive(receiver) && OrderUnitIsLive(thrower) && receiver == unit)
                look = thrower->GetPosition();
            return look;
        }
    }
    if (!fullSearch)
        return look;
    const int32_t holder = group->m_BallHolderPosition;
    FielderMotion* holderUnit = holder >= 1 && holder <= 9 ? group->GetFielder(holder) : nullptr;
    if (OrderUnitIsLive(holderUnit))
        look = holderUnit->GetPosition();
    return look;
}

void FielderMotionPlanner::PlanCutIn(FielderMotion* unit, float start, const Vector3& target)
{
    const Vector3 p = ScriptNotNull(unit)->GetPosition();
    OrderTurn(unit, true, start, FieldingConstants::Get(kOrderShortTurnIndex), p, target);

    // Where the ball is when it has come as far from home plate as the
    // fielder stands; home plate itself without a live ball.
    Vector3 ball = kOrderOrigin;
    TrajectoryBuilder* body = m_Owner != nullptr ? m_Owner->GetBallBody() : nullptr;
    if (OrderBallIsLive(body))
        ball = body->PositionAt(body->TimeAtPathDistance(p.get_magnitude()));

    if (ball.y > FieldingConstants::Get(kOrderCutInHeightIndex) ||
        Vector3::Distance(OrderGround(p), OrderGround(ball)) > FieldingConstants::Get(kOrderCutInReachIndex))
    {
        // Too high or too far: he lets it go by.
        OrderCue(unit, MotionCues::ActionCue, MotionCues::ActionCodeParam, kOrderNoAction, start);
    }
    else
    {
        const int32_t runDigit = unit->GetAnimInteger(ScriptingStringNew(MotionCues::RunVariantParam)) % 10;
        CatchMotionRow* row = CatchMotionTable::GetRow(OrderCutInMotion(ball.y * 100.0f, runDigit));
        unit->SetAnimBool(ScriptingStringNew(MotionCues::CatchFlagParam), true);
        // A table without the row gives the catch no motion id, as a catch
        // planned without a motion row.
        unit->SetAnimInteger(ScriptingStringNew(MotionCues::CatchMotionParam), row != nullptr ? row->m_Id : 0);
        OrderCue(unit, MotionCues::CatchStartCue, nullptr, -1, start);
    }
    CatchPlan* plan = m_Owner != nullptr ? m_Owner->get_CatchPlan() : nullptr;
    const Vector3 catchPoint = plan != nullptr ? plan->GetCatchPoint() : kOrderOrigin;
    OrderTurn(unit, false, start + kOrderCutInTurnDelay, kOrderCutInTurnTime, p, catchPoint);
}
}  // namespace Game
