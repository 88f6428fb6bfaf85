// The coverage's tables and play types. Its orders (give, queue, start,
// release, the peer's orders and the start places) are in
// FielderOrders.cpp.
#include "Game/Match/Fielding/FieldingCoverage.h"
#include <cmath>
#include "Game/Match/Actors/DefenseGroup.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/BallCarryExecution.h"
#include "Game/Match/Fielding/BaseStepExecution.h"
#include "Game/Match/Fielding/CatchMotionTables.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Fielding/DefenceFormationTable.h"
#include "Game/Match/Fielding/FielderOrder.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Match/Fielding/FieldingMath.h"
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Fielding/ThrowReception.h"
#include "Game/Match/Model/MatchState.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
namespace
{
using NuvexEngine::Vector3;

// A cut-in starts this long before the ball reaches the point.
constexpr float kCoverageCutInLead = 0.6f;
// A ball above this height at the point cannot be cut off.
constexpr float kCoverageCutInHeight = 3.0f;
// A thrower takes a base over only when this much nearer its bag.
constexpr float kCoverageTakeOverMargin = 2.0f;
constexpr float kCoverageBackupReturn = 2.0f;
constexpr float kCoverageThrowerWait = 1.0f;
constexpr int32_t kCoverageDefaultStartIndex = 2;

bool CoverageIsOpen(FieldingPhase* phase)
{
    return phase != nullptr && phase->IsActive() && !phase->IsDone();
}

bool CoverageIsInfieldCode(int32_t code)
{
    return code == 1 || code == 2 || code == 3 || code == 7 || code == 8 || code == 9 || code == 13;
}

bool CoverageIsOutfieldCode(int32_t code)
{
    return code == 4 || code == 5 || code == 6 || code == 10 || code == 11;
}

FielderMotion* CoverageSlot(ScriptingArrayOf<FielderMotion*>* table, int32_t base)
{
    if (base < 0 || base >= FieldingCoverage::kBaseSlots)
        return nullptr;
    return (*table)[base];
}

int32_t CoverageOrderType(FieldingCoverage* coverage, FielderMotion* unit)
{
    FielderOrder* order = coverage->GetOrder(unit);
    return order != nullptr ? order->get_Type() : 0;
}

float CoverageGroundDistance(const Vector3& a, const Vector3& b)
{
    return Vector3::Distance(Vector3(a.x, 0.0f, a.z), Vector3(b.x, 0.0f, b.z));
}
}  // namespace

void FieldingCoverage::Construct(FielderGroup* owner)
{
    Construct();
    m_Owner = owner;
}

void FieldingCoverage::Construct()
{
    ScriptingObject::Construct();
    m_Covers = ScriptNewArray<FielderMotion*>(kBaseSlots);
    m_Backups = ScriptNewArray<FielderMotion*>(kBaseSlots);
    m_Orders = ScriptNewArray<FielderOrder*>(kOrderSlots);
    m_PendingOrders = ScriptNewArray<FielderOrder*>(kOrderSlots);
}

FieldingCoverage* FieldingCoverage::New(FielderGroup* owner)
{
    FieldingCoverage* coverage = ScriptNew<FieldingCoverage>();
    coverage->m_Owner = owner;
    return coverage;
}

// --- Tables ------------------------------------------------------------------

void FieldingCoverage::SetCover(int32_t base, FielderMotion* unit)
{
    if (base >= 0 && base < kBaseSlots)
        (*ScriptNotNull(m_Covers))[base] = unit;
}

void FieldingCoverage::SetBackup(int32_t base, FielderMotion* unit)
{
    if (base >= 0 && base < kBaseSlots)
        (*ScriptNotNull(m_Backups))[base] = unit;
}

FielderMotion* FieldingCoverage::GetBaseFielder(int32_t base, bool backup)
{
    ScriptingArrayOf<FielderMotion*>* table = backup ? m_Backups : m_Covers;
    return table != nullptr ? CoverageSlot(table, base) : nullptr;
}

int32_t FieldingCoverage::GetCoveredBase(FielderMotion* unit)
{
    int32_t found = 0;
    if (unit == nullptr || m_Covers == nullptr)
        return 0;
    for (int32_t base = 0; base < kBaseSlots; ++base)
    {
        if ((*m_Covers)[base] == unit)
            found = base;
    }
    return found;
}

int32_t FieldingCoverage::GetBackedUpBase(FielderMotion* unit)
{
    int32_t found = 0;
    if (unit == nullptr || m_Backups == nullptr)
        return 0;
    for (int32_t base = 0; base < kBaseSlots; ++base)
    {
        if ((*m_Backups)[base] == unit)
            found = base;
    }
    return found;
}

void FieldingCoverage::RemoveFromBackups(FielderMotion* unit)
{
    // Over the bases that have a cover, as the table of covers lists them.
    for (int32_t base = 0; base < kBaseSlots; ++base)
    {
        if ((*m_Covers)[base] == nullptr)
            continue;
        if ((*m_Backups)[base] == unit)
        {
            (*m_Backups)[base] = nullptr;
            return;
        }
    }
}

void FieldingCoverage::SetBaseState(int32_t base, int32_t state)
{
    if (base <= 0 || base >= kBaseSlots)
        return;
    m_BaseStates[base] = state;
}

int32_t FieldingCoverage::GetBaseState(int32_t base)
{
    if (base <= 0 || base >= kBaseSlots)
        return 0;
    return m_BaseStates[base];
}

void FieldingCoverage::SetArrivalTime(int32_t base, float time)
{
    if (base < 0 || base >= kBaseSlots)
        return;
    m_HasArrival[base] = true;
    m_ArrivalTimes[base] = time;
}

float FieldingCoverage::GetArrivalTime(int32_t base)
{
    if (base < 0 || base >= kBaseSlots || !m_HasArrival[base])
        return kNoTime;
    return m_ArrivalTimes[base];
}

void FieldingCoverage::Clear(bool clearCovers)
{
    for (int32_t base = 0; base < kBaseSlots; ++base)
    {
        if (clearCovers)
        {
            (*m_Covers)[base] = nullptr;
            (*m_Backups)[base] = nullptr;
        }
        m_BasesToCover[base] = false;
        m_HasArrival[base] = false;
        m_ArrivalTimes[base] = 0.0f;
        m_BaseStates[base] = 0;
    }
    for (int32_t key = 0; key < kOrderSlots; ++key)
    {
        (*m_Orders)[key] = nullptr;
        (*m_PendingOrders)[key] = nullptr;
    }
    m_PendingBase = 0;
    m_PlayType = 0;
}

// --- Shared reads ------------------------------------------------------------

bool FieldingCoverage::IsUserFielding()
{
    return m_Owner != nullptr && m_Owner->IsUserFielding();
}

float FieldingCoverage::GetClock()
{
    return m_Owner != nullptr ? m_Owner->get_PlayClock() : 0.0f;
}

bool FieldingCoverage::IsPhaseFielder(FielderMotion* unit)
{
    FielderGroup* group = ScriptNotNull(m_Owner);
    ThrowFlight* flight = group->get_ThrowFlight();
    if (CoverageIsOpen(flight) && flight->get_Thrower() == unit)
        return true;
    ThrowReception* reception = group->get_ThrowReception();
    if (CoverageIsOpen(reception) && reception->get_Receiver() == unit)
        return true;
    BallCarryExecution* carry = group->get_BallCarry();
    if (CoverageIsOpen(carry) && carry->get_Unit() == unit)
        return true;
    BaseStepExecution* step = group->get_BaseStep();
    return CoverageIsOpen(step) && step->get_Unit() == unit;
}

void FieldingCoverage::Refill(int32_t base, FielderMotion* holder)
{
    FielderMotion* cover = GetBaseFielder(base, false);
    if (cover == nullptr || cover == holder)
    {
        FielderMotion* backup = GetBaseFielder(base, true);
        if (backup == nullptr)
            return;
        SetCover(base, backup);
        SetBackup(base, nullptr);
    }
    if (IsBaseToCover(base))
        GiveOrder(GetBaseFielder(base, false), 4, MatchRandom::GetBasePosition(base), GetClock());
}

void FieldingCoverage::MarkBasesToCover()
{
    for (int32_t base = 0; base < kBaseSlots; ++base)
        m_BasesToCover[base] = false;
    if (m_Owner == nullptr || !CoverageIsInfieldCode(m_Owner->get_PlayCode()))
        return;
    m_BasesToCover[1] = true;
    MatchController* controller = m_Owner->get_Controller();
    BaseRunningLogic* running = controller != nullptr ? controller->get_BaseRunning() : nullptr;
    if (running == nullptr)
        return;
    for (int32_t base = 2; base <= 4; ++base)
    {
        if (running->GetRunner(9 + base) != nullptr)
            m_BasesToCover[base] = true;
    }
}

bool FieldingCoverage::TryCutInPoint(FielderMotion* unit, Vector3& point, float& ballTime)
{
    point = Vector3(0.0f, 0.0f, 0.0f);
    ballTime = -1.0f;
    CatchPlan* plan = m_Owner != nullptr ? m_Owner->get_CatchPlan() : nullptr;
    if (plan == nullptr || !plan->get_Active() || plan->GetCatcher() == nullptr || unit == nullptr || unit == plan->GetCatcher())
        return false;
    TrajectoryBuilder* ball = m_Owner->GetBallBody();
    if (ball == nullptr)
        return false;
    const float g = plan->GetChoiceCatchTime();
    CatchMotionRow* motion = plan->GetMotion();
    const float lead = motion != nullptr ? motion->m_Lead : 0.0f;
    const float limit = std::fmin(g - lead, plan->get_CatchTime());
    // The unit projected onto the ball's ground line from home plate.
    const Vector3 position = unit->GetPosition();
    const Vector3 ground(position.x, 0.0f, position.z);
    const Vector3 landing = FieldingMath::FirstLanding(ball);
    const Vector3 line(landing.x, 0.0f, landing.z);
    float cosine = 0.0f;
    if (ground.get_magnitude() > 0.0f && line.get_magnitude() > 0.0f)
        cosine = Vector3::Dot(Vector3::Normalize(ground), Vector3::Normalize(line));
    const float length = ground.get_magnitude() * std::fabs(cosine);
    const float t = ball->TimeAtPathDistance(length);
    if (!(t > 0.0f))
        return false;
    const Vector3 b = ball->PositionAt(t);
    if (b.y > kCoverageCutInHeight)
        return false;
    const Vector3 target(b.x, 0.0f, b.z);
    const float distance = CoverageGroundDistance(position, target);
    const float run = distance / unit->SprintSpeed(distance);
    if (t < run && run < limit)
    {
        point = target;
        ballTime = t;
        return true;
    }
    return false;
}

void FieldingCoverage::SendCoverBackToBag(int32_t base)
{
    FielderMotion* cover = GetBaseFielder(base, false);
    if (cover == nullptr || GetBaseState(base) != 3)
        return;
    if (cover->get_FieldPosition() == m_Owner->m_BallHolderPosition || IsPhaseFielder(cover))
        return;
    GiveOrder(cover, 9, MatchRandom::GetBaseApproachPoint(base), GetClock());
}

void FieldingCoverage::SendCoverToBag(int32_t base)
{
    FielderMotion* cover = GetBaseFielder(base, false);
    if (cover == nullptr)
        return;
    if (FielderOrder* order = GetOrder(cover))
    {
        const int32_t type = order->get_Type();
        if (type != 1 && type != 2 && type != 3 && type != 17 && type != 18)
            return;
    }
    if (cover->get_FieldPosition() == m_Owner->m_BallHolderPosition || base >= 4 || IsPhaseFielder(cover))
        return;
    GiveOrder(cover, 8, MatchRandom::GetBaseApproachPoint(base), GetClock());
}

// --- Play types --------------------------------------------------------------

void FieldingCoverage::WorkStandard()
{
    Clear(true);
    // Base: cover, backup (fielding positions).
    static constexpr int32_t kCoverageStandard[4][3] = {{1, 3, 1}, {2, 4, 6}, {3, 5, 6}, {4, 2, 1}};
    for (const auto& row : kCoverageStandard)
    {
        SetCover(row[0], m_Owner->GetFielder(row[1]));
        SetBackup(row[0], m_Owner->GetFielder(row[2]));
    }
}

void FieldingCoverage::WorkCutOffAssignment()
{
    MatchController* controller = m_Owner->get_Controller();
    MatchState* state = controller != nullptr ? controller->get_MatchState() : nullptr;
    const float hitAngle = state != nullptr ? state->get_LaunchB() : 0.0f;
    const bool right = hitAngle > 0.0f;
    FielderMotion* second = m_Owner->GetFielder(4);
    FielderMotion* shortstop = m_Owner->GetFielder(6);
    SetCover(kCutOff, right ? second : shortstop);
    SetCover(2, right ? shortstop : second);
    SetBackup(2, right ? second : shortstop);
}

void FieldingCoverage::WorkBallInPlay()
{
    CatchPlan* plan = m_Owner->get_CatchPlan();
    FielderMotion* catcher = plan != nullptr ? plan->GetCatcher() : nullptr;
    MarkBasesToCover();
    for (int32_t base = 4; base >= 1; --base)
        Refill(base, catcher);

    // Cut in front of the ball, and find the infielder nearest the catch.
    const bool infieldCatch = catcher != nullptr && MatchRandom::IsInfieldPosition(catcher->get_FieldPosition());
    const Vector3 catchPoint = plan != nullptr ? plan->GetCatchPoint() : Vector3(0.0f, 0.0f, 0.0f);
    int32_t bestBase = 0;
    float bestDistance = kNoTime;
    for (int32_t base = kCutOff; base >= 1; --base)
    {
        FielderMotion* cover = GetBaseFielder(base, false);
        if (cover == nullptr || cover->get_FieldPosition() == 2 || GetOrder(cover) != nullptr || cover == catcher)
            continue;
        Vector3 point;
        float ballTime = 0.0f;
        if (TryCutInPoint(cover, point, ballTime))
        {
            const float start = std::fmax(ballTime - kCoverageCutInLead, 0.0f);
            if (start < GetClock())
                GiveOrder(cover, 18, point, GetClock());
            else
            {
                GiveOrder(cover, 17, point, GetClock());
                QueueOrder(cover, 18, point, start);
            }
        }
        else
            GiveOrder(cover, 1, cover->GetPosition(), GetClock());
        if (infieldCatch)
        {
            const float distance = Vector3::Distance(cover->GetPosition(), catchPoint);
            if (distance < bestDistance && base != 4)
            {
                bestBase = base;
                bestDistance = distance;
            }
        }
    }
    if (bestBase != 0)
    {
        FielderMotion* cover = GetBaseFielder(bestBase, false);
        const int32_t type = CoverageOrderType(this, cover);
        if (cover != nullptr && (type == 0 || type == 1))
        {
            const float t = plan->get_CatchTime();
            const Vector3 from = cover->GetPosition();
            const Vector3 direction = Vector3::Normalize(catchPoint - from);
            const Vector3 point = from + direction * (cover->SprintSpeedAtTime(t) * t);
            GiveOrder(cover, 2, point, GetClock());
            QueueOrder(cover, 3, point, t);
        }
    }

    // The outfielders back the play up.
    TrajectoryBuilder* ball = m_Owner->GetBallBody();
    const int32_t code = m_Owner->get_PlayCode();
    for (int32_t position = 7; position <= 9; ++position)
    {
        FielderMotion* unit = m_Owner->GetFielder(position);
        // Without a catch or a ball there is nothing to back up.
        if (unit == nullptr || unit == catcher || (ball == nullptr && (plan == nullptr || !plan->get_Active())))
            continue;
        GiveOrder(unit, 2, FieldingMath::BackUpPoint(unit, ball, plan), GetClock());
        if (code == 12 || code == 0)
            QueueOrder(unit, 3, unit->GetPosition(), GetClock() + kCoverageBackupReturn);
    }
}

void FieldingCoverage::WorkAfterCatch()
{
    CatchPlan* plan = m_Owner->get_CatchPlan();
    FielderMotion* catcher = plan != nullptr ? plan->GetCatcher() : nullptr;
    FielderMotion* pitcher = m_Owner->GetFielder(1);
    if (pitcher != nullptr && pitcher != catcher && GetOrder(pitcher) == nullptr)
        GiveOrder(pitcher, 1, pitcher->GetPosition(), GetClock());
    const int32_t code = m_Owner->get_PlayCode();
    FielderMotion* cutOff = GetBaseFielder(kCutOff, false);
    const bool cutOffIdle = cutOff != nullptr && CoverageOrderType(this, cutOff) == 1;
    const float relayStart = FieldingConstants::Get(kCoverageDefaultStartIndex);
    if (CoverageIsOutfieldCode(code) && cutOffIdle)
    {
        const Vector3 point = FieldingMath::RelayPoint(cutOff, relayStart, plan->GetChoiceCatchTime(), plan->GetCatchPoint());
        GiveOrder(cutOff, 13, point, GetClock());
    }
    else if (code == 12 && cutOffIdle)
    {
        TrajectoryBuilder* ball = m_Owner->GetBallBody();
        const float wall = ball != nullptr ? ball->get_HitTime() : -1.0f;
        if (wall > 0.0f)
            GiveOrder(cutOff, 13, FieldingMath::RelayPoint(cutOff, relayStart, wall, ball->PositionAt(wall)), GetClock());
    }
    if (!CoverageIsOutfieldCode(code))
        return;
    for (int32_t base = 4; base >= 1; --base)
    {
        FielderMotion* cover = GetBaseFielder(base, false);
        if (cover != nullptr && CoverageOrderType(this, cover) == 1)
            GiveOrder(cover, 8, MatchRandom::GetBaseApproachPoint(base), GetClock());
    }
}

void FieldingCoverage::WorkThrow()
{
    ThrowFlight* flight = m_Owner->get_ThrowFlight();
    ThrowReception* reception = m_Owner->get_ThrowReception();
    if (flight != nullptr && flight->get_Info() != nullptr)
        GiveOrder(flight->get_Thrower(), 0, Vector3(0.0f, 0.0f, 0.0f), GetClock());
    if (reception == nullptr || reception->get_Info() == nullptr)
        return;
    FielderMotion* receiver = reception->get_Receiver();
    const int32_t base = reception->get_Target();
    const int32_t type = CoverageOrderType(this, receiver);
    if (type == 10 || type == 14)
        GiveOrder(receiver, 12, MatchRandom::GetBasePosition(base), GetClock());
    else if (base >= 1 && base <= 4)
        GiveOrder(receiver, 5, MatchRandom::GetBasePosition(base), GetClock());
}

void FieldingCoverage::WorkThrowReleased()
{
    ThrowFlight* flight = m_Owner->get_ThrowFlight();
    FielderMotion* thrower = flight != nullptr && flight->get_Info() != nullptr ? flight->get_Thrower() : nullptr;
    if (flight != nullptr && flight->get_Active() && thrower != nullptr)
    {
        const int32_t target = flight->get_Info()->m_Target;
        const Vector3 from = thrower->GetPosition();
        int32_t winner = 0;
        for (int32_t base = 1; base <= 4; ++base)
        {
            FielderMotion* cover = GetBaseFielder(base, false);
            if (base == target || cover == nullptr)
                continue;
            const Vector3 bag = MatchRandom::GetBasePosition(base);
            if (Vector3::Distance(from, bag) + kCoverageTakeOverMargin < Vector3::Distance(cover->GetPosition(), bag))
                winner = base;
        }
        if (winner != 0)
        {
            FielderMotion* old = GetBaseFielder(winner, false);
            const int32_t state = GetBaseState(winner);
            GiveOrder(old, 20, old->GetPosition(), GetClock());
            SetCover(winner, thrower);
            SetBackup(winner, old);
            if (state == 2 || state == 3)
                GiveOrder(thrower, 4, MatchRandom::GetBasePosition(winner), GetClock() + kCoverageThrowerWait);
        }
        else
            QueueOrder(thrower, 20, thrower->GetPosition(), GetClock() + kCoverageThrowerWait);
    }
    ThrowReception* reception = m_Owner->get_ThrowReception();
    if (reception != nullptr && reception->get_Active() && reception->get_Info() != nullptr && reception->get_Receiver() != nullptr)
        SetPendingEnd(reception->get_Receiver(), reception->get_Info()->m_MotionStartTime);
}

void FieldingCoverage::WorkLooseThrow()
{
    FielderMotion* holder = GetPickupFielder();
    const int32_t base = GetCoveredBase(holder);
    if (base == 0)
        return;
    const Vector3 bag = MatchRandom::GetBasePosition(base);
    FielderMotion* nearest = nullptr;
    float nearestDistance = kNoTime;
    for (int32_t position = 1; position <= 9; ++position)
    {
        FielderMotion* unit = m_Owner->GetFielder(position);
        if (unit == nullptr || GetCoveredBase(unit) != 0)
            continue;
        const float distance = Vector3::Distance(unit->GetPosition(), bag);
        if (distance < nearestDistance)
        {
            nearest = unit;
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr)
        return;
    RemoveFromBackups(nearest);
    SetCover(base, nearest);
    GiveOrder(nearest, 4, MatchRandom::GetBaseApproachPoint(base), GetClock());
}

void FieldingCoverage::WorkCarry()
{
    BallCarryExecution* carry = m_Owner->get_BallCarry();
    FielderMotion* carrier = carry != nullptr && carry->m_Data != nullptr ? carry->get_Unit() : nullptr;
    if (carrier == nullptr)
        return;
    const int32_t base = carry->get_Base();
    FielderMotion* cover = GetBaseFielder(base, false);
    if (cover == carrier)
        return;
    if (cover != nullptr)
    {
        switch (GetBaseState(base))
        {
            case 2: GiveOrder(cover, 8, MatchRandom::GetBaseApproachPoint(base), GetClock()); break;
            case 3: GiveOrder(cover, 9, MatchRandom::GetBaseApproachPoint(base), GetClock()); break;
            default: GiveOrder(cover, 20, cover->GetPosition(), GetClock()); break;
        }
    }
    SetCover(base, carrier);
    SetBackup(base, cover);
}

void FieldingCoverage::WorkLeaveField()
{
    CatchPlan* plan = m_Owner->get_CatchPlan();
    CatchChoice* choice = plan != nullptr ? plan->get_Choice() : nullptr;
    for (int32_t position = 1; position <= 9; ++position)
    {
        FielderMotion* unit = m_Owner->GetFielder(position);
        MatchPlayer* player = unit != nullptr ? unit->get_Player() : nullptr;
        if (player == nullptr)
            continue;
        const bool firstBaseSide = MatchRandom::MatchesStadiumSide(player->get_Side() != 0);
        const float sign = firstBaseSide ? 1.0f : -1.0f;
        const float r = NuvexEngine::Random::Range(0.0f, 1.0f);
        Vector3 point = Vector3::Lerp(Vector3(25.0f * sign, 0.0f, 5.0f), Vector3(30.0f * sign, 0.0f, 10.0f), r);
        if (player->get_Position() == 2)
            point = Vector3(18.0f * sign, 0.0f, -10.0f);
        float start = GetClock() + 0.5f;
        if (unit->m_Task == 3)
            start = GetClock() + (choice != nullptr && choice->m_EndsPlay ? 1.5f : 1.0f);
        GiveOrder(unit, 22, point, start);
    }
}

void FieldingCoverage::SetupFieldingCoverage(int32_t playType)
{
    m_PlayType = playType;
    if (m_Owner == nullptr)
        return;
    if (playType == 7)
        WorkCutOffAssignment();
    if (!IsUserFielding())
    {
        // The standard assignment stands whoever fields.
        if (playType == 1)
            WorkStandard();
        return;
    }
    MatchController* controller = m_Owner->get_Controller();
    switch (playType)
    {
        case 1: WorkStandard(); break;
        case 2:
            WorkStandard();
            m_PlayType = 2;
            for (int32_t base = 1; base <= 3; ++base)
                GiveOrder(GetBaseFielder(base, false), 4, MatchRandom::GetBasePosition(base), GetClock());
            break;
        case 3:
        {
            DefenseGroup* defense = controller != nullptr ? controller->get_DefenseGroup() : nullptr;
            if (defense == nullptr || m_Formation == nullptr || m_Formation->m_StartPoints == nullptr || m_Formation->m_StartPoints->Length() < 5)
                break;
            if (defense->GetPlayerAtPosition(11) != nullptr)
                GiveOrder(GetBaseFielder(1, false), 16, (*m_Formation->m_StartPoints)[2], GetClock());
            if (defense->GetPlayerAtPosition(13) != nullptr)
                GiveOrder(GetBaseFielder(3, false), 15, (*m_Formation->m_StartPoints)[4], GetClock());
            break;
        }
        case 4:
            for (int32_t base = 2; base <= 3; ++base)
            {
                FieldMover* runner = m_Owner->FindRunnerMover(base, false);
                if (runner != nullptr && runner->get_IsRunning())
                    GiveOrder(GetBaseFielder(base, false), 4, MatchRandom::GetBasePosition(base), GetClock());
            }
            break;
        case 5:
            if (FielderMotion* pitcher = m_Owner->GetFielder(1))
                GiveOrder(pitcher, 20, pitcher->GetPosition(), GetClock());
            break;
        case 6:
        {
            FielderMotion* holder = GetPickupFielder();
            MarkBasesToCover();
            for (int32_t base = 4; base >= 1; --base)
                Refill(base, holder);
            break;
        }
        case 7: WorkBallInPlay(); break;
        case 8: WorkAfterCatch(); break;
        case 9:
        case 10:
            if (m_Owner->get_PlayCode() == 1)
            {
                for (int32_t base = 4; base >= 1; --base)
                {
                    FielderMotion* cover = GetBaseFielder(base, false);
                    if (cover != nullptr && CoverageOrderType(this, cover) == 4)
                        GiveOrder(cover, 8, MatchRandom::GetBaseApproachPoint(base), GetClock());
                }
            }
            for (int32_t position = 7; position <= 9; ++position)
            {
                FielderMotion* unit = m_Owner->GetFielder(position);
                if (unit != nullptr && CoverageOrderType(this, unit) == 2)
                    GiveOrder(unit, 3, unit->GetPosition(), GetClock());
            }
            break;
        case 11: WorkThrow(); break;
        case 12: WorkThrowReleased(); break;
        case 13:
        {
            ThrowReception* reception = m_Owner->get_ThrowReception();
            FielderMotion* cutOff = GetBaseFielder(kCutOff, false);
            if (reception != nullptr && reception->get_Active() && reception->get_Info() != nullptr && reception->get_Target() != kCutOff &&
                cutOff != nullptr && CoverageOrderType(this, cutOff) == 14)
                GiveOrder(cutOff, 20, cutOff->GetPosition(), GetClock());
            break;
        }
        case 15: WorkLooseThrow(); break;
        case 16: WorkCarry(); break;
        case 17:
            SendCoverBackToBag(m_PendingBase);
            SendCoverToBag(m_PendingBase + 1);
            m_PendingBase = 0;
            break;
        case 18:
            SendCoverToBag(m_PendingBase);
            m_PendingBase = 0;
            break;
        case 22: WorkLeaveField(); break;
        default: break;
    }
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::FieldingCoverage, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldingCoverage");
NUVEX_SCRIPT_FIELD(Game::FieldingCoverage, m_Owner);
NUVEX_SCRIPT_FIELD(Game::FieldingCoverage, m_Covers);
NUVEX_SCRIPT_FIELD(Game::FieldingCoverage, m_Backups);
NUVEX_SCRIPT_FIELD(Game::FieldingCoverage, m_Orders);
NUVEX_SCRIPT_FIELD(Game::FieldingCoverage, m_PendingOrders);
NUVEX_SCRIPT_FIELD(Game::FieldingCoverage, m_Formation);
