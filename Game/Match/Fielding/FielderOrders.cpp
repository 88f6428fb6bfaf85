// The coverage's fielder orders: given, queued and started, shifted with
// the play clock, released when due and handed to the motion planner (and
// the peer), the peer's orders, and the fielders' start places.
#include <cmath>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Fielding/DefenceFormationTable.h"
#include "Game/Match/Fielding/FielderMotionPlanner.h"
#include "Game/Match/Fielding/FielderOrder.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Match/Fielding/FieldingCoverage.h"
#include "Game/Match/Fielding/FieldingMath.h"
#include "Game/Match/Fielding/ThrowReception.h"
#include "Game/Match/Online/MatchNetRelay.h"
#include "ScriptApi/Core/Transform.h"

namespace Game
{
namespace
{
using NuvexEngine::Vector3;

// The play state in which the peer's orders are not applied.
constexpr int32_t kFielderOrdersIgnoredState = 17;
constexpr int32_t kFielderOrdersBagStepIndex = 81;
constexpr float kFielderOrdersCutOffDelay = 1.0f;
constexpr float kFielderOrdersHoldAfterCutIn = 1.5f;
constexpr float kFielderOrdersPitcherHeight = 0.23f;
constexpr int32_t kFielderOrdersFirstType = 1;
constexpr int32_t kFielderOrdersLastType = 22;

bool FielderOrdersIsReceiver(FielderGroup* group, FielderMotion* unit)
{
    ThrowReception* reception = group != nullptr ? group->get_ThrowReception() : nullptr;
    return reception != nullptr && reception->IsActive() && !reception->IsDone() && reception->get_Info() != nullptr &&
           reception->get_Receiver() == unit;
}

bool FielderOrdersFinite(float value)
{
    return std::isfinite(value);
}
}  // namespace

int32_t FieldingCoverage::OrderKey(FielderMotion* unit)
{
    const int32_t key = unit->get_FieldPosition();
    // A unit without a player (or off the nine positions) is keyed 0.
    return key >= 0 && key < kOrderSlots ? key : 0;
}

FielderOrder* FieldingCoverage::GetOrder(FielderMotion* unit)
{
    return unit != nullptr ? (*ScriptNotNull(m_Orders))[OrderKey(unit)] : nullptr;
}

FielderOrder* FieldingCoverage::GetPendingOrder(FielderMotion* unit)
{
    return unit != nullptr ? (*ScriptNotNull(m_PendingOrders))[OrderKey(unit)] : nullptr;
}

void FieldingCoverage::GiveOrder(FielderMotion* unit, int32_t type, const Vector3& point, float start)
{
    if (!IsUserFielding() || unit == nullptr)
        return;
    const int32_t key = OrderKey(unit);
    (*m_Orders)[key] = nullptr;
    (*m_PendingOrders)[key] = nullptr;
    if (type == 0)
        return;
    FielderOrder* order = FielderOrder::New(unit, type, point.x, point.z, start);
    (*m_Orders)[key] = order;
    StartOrder(order);
}

void FieldingCoverage::QueueOrder(FielderMotion* unit, int32_t type, const Vector3& point, float start)
{
    if (!IsUserFielding() || unit == nullptr)
        return;
    const int32_t key = OrderKey(unit);
    (*m_PendingOrders)[key] = nullptr;
    if (type == 0)
        return;
    (*m_PendingOrders)[key] = FielderOrder::New(unit, type, point.x, point.z, start);
}

void FieldingCoverage::CutOffCheck(FielderOrder* order)
{
    FielderMotion* unit = order->get_Unit();
    if (GetBaseFielder(kCutOff, false) != unit)
        return;
    CatchPlan* plan = m_Owner != nullptr ? m_Owner->get_CatchPlan() : nullptr;
    FielderMotion* catcher = plan != nullptr ? plan->GetCatcher() : nullptr;
    if (catcher == nullptr || MatchRandom::IsInfieldPosition(catcher->get_FieldPosition()))
        return;
    const float start = order->get_StartTime() + kFielderOrdersCutOffDelay;
    const Vector3 point = FieldingMath::RelayPoint(unit, start, plan->GetChoiceCatchTime(), plan->GetCatchPoint());
    QueueOrder(unit, 13, point, start);
}

void FieldingCoverage::StartOrder(FielderOrder* order)
{
    FielderMotion* unit = order != nullptr ? order->get_Unit() : nullptr;
    if (unit == nullptr)
        return;
    const int32_t base = GetCoveredBase(unit);
    SetBaseState(base, 0);
    const Vector3 target = order->get_Target();
    const float arrival = order->get_ArrivalTime();
    switch (order->get_Type())
    {
        case 2:
        {
            // Back where he came from once the ball has travelled as far
            // from home plate as the point.
            TrajectoryBuilder* ball = m_Owner != nullptr ? m_Owner->GetBallBody() : nullptr;
            float start = ball != nullptr ? ball->TimeAtPathDistance(target.get_magnitude()) : 0.0f;
            if (start <= 0.0f)
                start = ball != nullptr ? ball->get_TotalTime() : 0.0f;
            QueueOrder(unit, 3, target, start);
            break;
        }
        case 3:
            CutOffCheck(order);
            if (GetPendingOrder(unit) == nullptr)
                QueueOrder(unit, 20, target, order->get_StartTime() + kFielderOrdersCutOffDelay);
            break;
        case 4:
            SetArrivalTime(base, arrival + FieldingConstants::Get(kFielderOrdersBagStepIndex));
            SetBaseState(base, 2);
            QueueOrder(unit, 6, MatchRandom::GetBasePosition(base), arrival);
            break;
        case 5:
        case 7:
            SetArrivalTime(base, arrival);
            QueueOrder(unit, FielderOrdersIsReceiver(m_Owner, unit) ? 12 : 10, target, arrival);
            SetBaseState(base, 2);
            break;
        case 6:
            SetArrivalTime(base, arrival);
            if (!FielderOrdersIsReceiver(m_Owner, unit))
                QueueOrder(unit, 10, target, arrival);
            break;
        case 8:
            SetArrivalTime(base, arrival);
            QueueOrder(unit, 11, target, arrival);
            SetBaseState(base, 1);
            break;
        case 10:
        case 11:
        case 12:
            SetBaseState(base, 3);
            break;
        case 13:
            SetArrivalTime(base, arrival);
            QueueOrder(unit, 14, target, arrival);
            SetBaseState(base, 2);
            break;
        case 15:
            QueueOrder(unit, 19, target, arrival);
            break;
        case 18:
            CutOffCheck(order);
            if (GetPendingOrder(unit) == nullptr)
                QueueOrder(unit, 20, target, order->get_StartTime() + kFielderOrdersHoldAfterCutIn);
            break;
        default:
            break;
    }
}

void FieldingCoverage::RebaseTimes(float clock)
{
    for (int32_t key = 0; key < kOrderSlots; ++key)
    {
        if (FielderOrder* order = (*m_Orders)[key])
        {
            order->m_StartTime -= clock;
            order->m_ArrivalTime -= clock;
        }
        if (FielderOrder* pending = (*m_PendingOrders)[key])
            pending->m_StartTime -= clock;
    }
}

void FieldingCoverage::ReleasePendingOrders(float clock)
{
    if (!IsUserFielding())
        return;
    FielderOrder* due[kOrderSlots] = {};
    bool release[kOrderSlots] = {};
    for (int32_t key = 0; key < kOrderSlots; ++key)
    {
        FielderOrder* order = (*m_PendingOrders)[key];
        if (order == nullptr || !(clock > order->get_StartTime()))
            continue;
        due[key] = order;
        release[key] = clock < order->get_EndTime();
    }
    for (int32_t key = 0; key < kOrderSlots; ++key)
    {
        if (release[key])
            GiveOrder(due[key]->get_Unit(), due[key]->get_Type(), due[key]->get_Target(), due[key]->get_StartTime());
    }
    for (int32_t key = 0; key < kOrderSlots; ++key)
    {
        // A follow-up of another type queued by a start step stays.
        FielderOrder* pending = (*m_PendingOrders)[key];
        if (due[key] != nullptr && pending != nullptr && pending->get_Type() == due[key]->get_Type())
            (*m_PendingOrders)[key] = nullptr;
    }
    MatchController* controller = m_Owner != nullptr ? m_Owner->get_Controller() : nullptr;
    for (int32_t key = 0; key < kOrderSlots; ++key)
    {
        FielderOrder* order = (*m_Orders)[key];
        if (order == nullptr || !order->get_Fresh())
            continue;
        if (controller != nullptr && controller->IsOnlineKind())
            SendToServer(order);
        HandOver(order);
        order->m_Fresh = false;
    }
}

void FieldingCoverage::SendToServer(FielderOrder* order)
{
    if (MatchNetRelay* relay = MatchContext::get_Relay())
        relay->SendFielderOrder(order);
}

void FieldingCoverage::HandOver(FielderOrder* order)
{
    FielderMotionPlanner* planner = m_Owner != nullptr ? m_Owner->get_MotionPlanner() : nullptr;
    if (planner != nullptr)
        planner->ExecuteOrder(order);
}

void FieldingCoverage::SetPendingEnd(FielderMotion* unit, float t)
{
    if (!IsUserFielding() || unit == nullptr)
        return;
    FielderOrder* pending = GetPendingOrder(unit);
    if (pending == nullptr)
        return;
    pending->m_EndTime = t;
    if (t < pending->get_StartTime())
        (*m_PendingOrders)[OrderKey(unit)] = nullptr;
}

void FieldingCoverage::SendDirectOrder(int32_t position, int32_t type, float start, float arrival, const Vector3& point)
{
    MatchController* controller = m_Owner != nullptr ? m_Owner->get_Controller() : nullptr;
    if (controller != nullptr && controller->GetPlayState() == kFielderOrdersIgnoredState)
        return;
    // A peer's order is checked before it can move anybody: a known type,
    // finite times and a finite point.
    if (type < kFielderOrdersFirstType || type > kFielderOrdersLastType)
        return;
    if (!FielderOrdersFinite(start) || !FielderOrdersFinite(arrival) || !FielderOrdersFinite(point.x) || !FielderOrdersFinite(point.y) ||
        !FielderOrdersFinite(point.z))
        return;
    FielderMotion* unit = m_Owner != nullptr ? m_Owner->GetFielder(position) : nullptr;
    if (unit == nullptr || !unit->IsObjectLive())
        return;
    FielderOrder* order = FielderOrder::New(unit, type, point.x, point.z, start);
    order->m_StartTime = start;
    order->m_ArrivalTime = arrival;
    order->m_Target = point;
    HandOver(order);
}

bool FieldingCoverage::PlaceFieldersAtStart(DefenceFormationRow* formation, bool infieldOnly, MatchPlayer* runnerOnFirst, MatchPlayer* runnerOnThird)
{
    m_Formation = formation;
    if (formation == nullptr || m_Owner == nullptr)
        return true;
    const int32_t points = formation->m_StartPoints != nullptr ? formation->m_StartPoints->Length() : 0;
    for (int32_t position = 1; position <= 9; ++position)
    {
        FielderMotion* unit = m_Owner->GetFielder(position);
        if (unit == nullptr || (infieldOnly && position >= 7))
            continue;
        // Too few points: he stays where he is.
        if (position > points)
            continue;
        Vector3 point = (*formation->m_StartPoints)[position - 1];
        if (position == 5 && runnerOnThird != nullptr && formation->m_GuardFlag == 1)
        {
            point.x = formation->m_GuardPoint.x;
            point.z = formation->m_GuardPoint.z;
        }
        else if (position == 3 && runnerOnFirst != nullptr && formation->m_HoldFlag == 1)
        {
            point.x = formation->m_HoldPoint.x;
            point.z = formation->m_HoldPoint.z;
        }
        else if (position == 1)
            point.y = kFielderOrdersPitcherHeight;
        unit->SetPosition(point);
        if (NuvexEngine::Transform* transform = unit->GetBodyTransform())
            transform->LookAt(Vector3(0.0f, 0.0f, 0.0f));
    }
    return true;
}
}  // namespace Game
