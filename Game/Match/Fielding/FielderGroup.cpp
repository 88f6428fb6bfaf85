// The fielder group: slots, clock, frame step, settled tests, ball
// operations and the reset between half-innings. Declared with the match's
// other objects in Game/Match/Actors/MatchActors.h.
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/LookAtTarget.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/DelayedCallScheduler.h"
#include "Game/Match/Fielding/FielderMotionPlanner.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Match/Fielding/CatchPlan.h"
#include "Game/Match/Fielding/FieldingParts.h"
#include "Game/Match/Fielding/RunnerLookup.h"
#include "Game/Match/Fielding/RunnerWatch.h"
#include "Game/Match/Fielding/BallCarryExecution.h"
#include "Game/Match/Fielding/BallPickupExecution.h"
#include "Game/Match/Fielding/BaseStepExecution.h"
#include "Game/Match/Fielding/ThrowFlight.h"
#include "Game/Match/Fielding/ThrowPlanner.h"
#include "Game/Match/Fielding/ThrowReception.h"
#include "Game/Match/Fielding/UserThrowRequest.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/Time.h"

namespace Game
{
namespace
{
constexpr int32_t kFielderGroupSlots = 9;

bool FielderGroupIsLive(NuvexEngine::Object* object)
{
    return NuvexEngine::Object::op_Implicit(object);
}

bool FielderGroupUnitIsLive(FielderMotion* unit)
{
    return unit != nullptr && unit->IsObjectLive();
}

NuvexEngine::Vector3 FielderGroupGround(const NuvexEngine::Vector3& point)
{
    return NuvexEngine::Vector3(point.x, 0.0f, point.z);
}

template<class Part>
bool FielderGroupIsOpen(Part* part)
{
    return part != nullptr && part->IsOpen();
}
}  // namespace

void FielderGroup::Construct()
{
    ScriptingObject::Construct();
    m_Fielders = ScriptNewArray<FielderMotion*>(kFielderGroupSlots);
    m_FormationId = -1;
    CreateParts();
}

void FielderGroup::CreateParts()
{
    // The parts in their order (throw planner, motion planner, catch plan,
    // coverage, throw flight, throw reception, carry, user throw request,
    // base step, runner watch, pickup): each is created here once its play
    // code exists.
    m_ThrowPlanner = ThrowPlanner::New(this);
    m_MotionPlanner = ScriptNew<FielderMotionPlanner>();
    m_MotionPlanner->m_Owner = this;
    m_CatchPlan = ScriptNew<CatchPlan>();
    m_CatchPlan->m_Owner = this;
    m_Coverage = FieldingCoverage::New(this);
    m_ThrowFlight = ThrowFlight::New(this);
    m_ThrowReception = ThrowReception::New(this);
    m_BallCarry = BallCarryExecution::New(this);
    m_UserThrowRequest = ScriptNew<UserThrowRequest>();
    m_UserThrowRequest->m_Owner = this;
    m_BaseStep = BaseStepExecution::New(this);
    m_RunnerWatch = RunnerWatch::New(this);
    m_BallPickup = BallPickupExecution::New(this);
    DelayedCallScheduler::Init(this);
}

void FielderGroup::set_ClockRunning(bool running)
{
    m_ClockRunning = running;
    if (running && m_PlayClock < 0.0f)
        m_PlayClock = 0.0f;
}

FielderMotion* FielderGroup::GetFielder(int32_t position)
{
    if (position < 1 || position > kFielderGroupSlots)
        return nullptr;
    return (*ScriptNotNull(m_Fielders))[position - 1];
}

FielderMotion* FielderGroup::GetFielderAt(int32_t index)
{
    if (index > kFielderGroupSlots - 1)
        return nullptr;
    // Below 0 the array's index error, as for any caller error.
    return (*ScriptNotNull(m_Fielders))[index];
}

void FielderGroup::SetFielder(int32_t index, FielderMotion* unit)
{
    if (index < 0 || index > kFielderGroupSlots - 1)
        return;
    (*ScriptNotNull(m_Fielders))[index] = unit;
    if (unit == nullptr)
        return;
    unit->m_TargetProvider = this;
    unit->m_ReleaseCallback = this;
}

void FielderGroup::LoadFielders()
{
    MatchTeam* team = ScriptNotNull(ScriptNotNull(m_Controller)->GetFieldingTeam());
    ScriptingDictionaryOf<int32_t, MatchPlayer*>* positions = team->get_Positions();
    // The pitcher and catcher are the players at keys 1 and 2; a team
    // without one leaves the slot as it was.
    for (int32_t position = 1; position <= kFielderGroupSlots; ++position)
    {
        MatchPlayer* player = nullptr;
        if (positions == nullptr || !positions->TryGetValue(position, player) || player == nullptr)
            continue;
        SetFielder(position - 1, player->get_FielderMotion());
    }
}

TrajectoryBuilder* FielderGroup::GetBallBody()
{
    MatchBall* ball = m_Controller != nullptr ? m_Controller->m_Ball : nullptr;
    return ball != nullptr ? ball->get_Trajectory() : nullptr;
}

void FielderGroup::AttachBall(ScriptingObject* anchor, ScriptingObject* holder)
{
    MatchBall* ball = m_Controller != nullptr ? m_Controller->m_Ball : nullptr;
    if (ball == nullptr || !FielderGroupIsLive(static_cast<NuvexEngine::Object*>(anchor)))
        return;
    ball->Attach(anchor, holder);
}

NuvexEngine::Vector3 FielderGroup::GetBallGroundPoint()
{
    if (m_CatchPlan != nullptr && m_CatchPlan->IsActive() && m_CatchPlan->HasCatchWindow())
        return FielderGroupGround(m_CatchPlan->GetCatchPoint());
    TrajectoryBuilder* body = GetBallBody();
    if (body == nullptr)
        return NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    return FielderGroupGround(body->PositionAt(body->get_CurrentTime()));
}

NuvexEngine::Vector3 FielderGroup::GetFocusPoint()
{
    TrajectoryBuilder* body = GetBallBody();
    if (!FielderGroupIsLive(body))
        return NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    const int32_t playType = m_Coverage != nullptr ? m_Coverage->get_PlayType() : 0;
    if (playType == 2 || playType == 4)
    {
        if (m_BallHolderPosition == 1)
            return NuvexEngine::Vector3(0.0f, 0.0f, FieldingConstants::Get(7));
        return NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    }
    FielderMotion* holder = GetFielder(m_BallHolderPosition);
    if (FielderGroupUnitIsLive(holder))
        return FielderGroupGround(holder->GetPosition());
    return FielderGroupGround(body->PositionAt(body->get_CurrentTime()));
}

bool FielderGroup::IsUserFielding()
{
    MatchTeam* team = m_Controller != nullptr ? m_Controller->GetFieldingTeam() : nullptr;
    return team != nullptr && team->IsUserControlled();
}

bool FielderGroup::IsSettled()
{
    if (m_CatchPlan != nullptr && m_CatchPlan->IsActive() && !m_CatchPlan->IsCaught())
        return false;
    return !FielderGroupIsOpen(m_ThrowFlight) && !FielderGroupIsOpen(m_ThrowReception) && !FielderGroupIsOpen(m_BallCarry) &&
           !FielderGroupIsOpen(m_BaseStep) && !FielderGroupIsOpen(m_BallPickup);
}

bool FielderGroup::IsSettledOrArrived()
{
    if (m_CatchPlan != nullptr && m_CatchPlan->IsActive() && !m_CatchPlan->IsCaught())
        return false;
    if (FielderGroupIsOpen(m_BaseStep) || FielderGroupIsOpen(m_BallPickup))
        return false;
    if (m_BallArrived)
        return true;
    if (FielderGroupIsOpen(m_ThrowFlight) || FielderGroupIsOpen(m_ThrowReception))
        return false;
    if (m_BallCarry == nullptr || !m_BallCarry->IsActive())
        return true;
    return m_BallCarry->IsDone();
}

void FielderGroup::Update()
{
    if (!m_ClockRunning)
        return;
    m_PlayClock += NuvexEngine::Time::get_deltaTime();
    DelayedCallScheduler::Tick();
    ScriptingStringPtr releaseKey = ScriptingStringNew(kReleaseStepKey);
    if (DelayedCallScheduler::IsPending(releaseKey) && m_ReleaseTime < m_PlayClock)
    {
        DelayedCallScheduler::Cancel(releaseKey);
        ReleaseThrow();
    }
    TrajectoryBuilder* body = GetBallBody();
    for (int32_t slot = 0; slot < kFielderGroupSlots; ++slot)
    {
        FielderMotion* unit = (*m_Fielders)[slot];
        if (FielderGroupUnitIsLive(unit))
            unit->UpdateActions(body, m_PlayClock);
    }
    if (m_RunnerWatch != nullptr && m_RunnerWatch->IsArmed() && m_RunnerWatch->Poll(m_PlayClock))
    {
        DecideNextAction(0, 0);
        if (!IsSettled())
            m_RunnerWatch->Disarm();
    }
    if (FielderGroupIsOpen(m_BaseStep) && m_BaseStep->IsRunnerChanged())
        AbandonBaseStep(false);
    if (m_Coverage != nullptr)
        m_Coverage->StepOrders(m_PlayClock);
}

FieldMover* FielderGroup::FindRunnerMover(int32_t base, bool includeScoring)
{
    return RunnerLookup::GetRunner(m_Controller, base, includeScoring);
}

float FielderGroup::GetRunnerTimeRatio(int32_t base)
{
    return RunnerLookup::GetRunnerTimeRatio(m_Controller, base);
}

void FielderGroup::AdvanceRunnerMover(int32_t base)
{
    RunnerLookup::AdvanceRunnerMover(m_Controller, base);
}

void FielderGroup::SetupBaseCoverage(int32_t kind)
{
    if (m_Coverage != nullptr)
        m_Coverage->SetupFieldingCoverage(kind);
}

void FielderGroup::RebaseOrders(float clock)
{
    if (m_Coverage != nullptr)
        m_Coverage->RebaseTimes(clock);
}

bool FielderGroup::PlaceFieldersAtStart(DefenceFormationRow* row, bool flag, MatchPlayer* onFirst, MatchPlayer* onThird)
{
    return m_Coverage != nullptr ? m_Coverage->PlaceFieldersAtStart(row, flag, onFirst, onThird) : true;
}

void FielderGroup::Clear()
{
    TrajectoryBuilder* body = GetBallBody();
    for (int32_t slot = 0; slot < kFielderGroupSlots; ++slot)
    {
        FielderMotion* unit = (*ScriptNotNull(m_Fielders))[slot];
        if (!FielderGroupUnitIsLive(unit))
            continue;
        unit->ClearActions(true);
        MatchPlayer* player = unit->get_Player();
        PlayerActor* actor = player != nullptr ? player->get_Actor() : nullptr;
        if (actor == nullptr)
            continue;
        LookAtTarget* first = actor->get_WatchComponentA();
        LookAtTarget* second = actor->get_WatchComponentB();
        if (FielderGroupIsLive(first) && FielderGroupIsLive(second) && FielderGroupIsLive(body))
            first->target = body->get_gameObject();
    }
    if (m_CatchPlan != nullptr)
        m_CatchPlan->Reset();
    if (m_ThrowFlight != nullptr)
        m_ThrowFlight->Reset();
    if (m_ThrowReception != nullptr)
        m_ThrowReception->Reset();
    if (m_BallCarry != nullptr)
        m_BallCarry->Reset();
    if (m_ThrowPlanner != nullptr)
        m_ThrowPlanner->Reset();
    if (m_UserThrowRequest != nullptr)
        m_UserThrowRequest->Reset();
    if (m_RunnerWatch != nullptr)
        m_RunnerWatch->Reset();
    if (m_Coverage != nullptr)
        m_Coverage->Clear(false);
    if (m_BallPickup != nullptr)
        m_BallPickup->Reset();
    DelayedCallScheduler::Clear();
    m_ReleaseTime = 0.0f;
    m_PlayFromHold = false;
    m_BallArrived = false;
}
}  // namespace Game
