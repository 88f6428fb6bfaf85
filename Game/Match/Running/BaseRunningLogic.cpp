// The match's runner registry and switchboard: four runner slots (0 the
// batter-runner, 1-3 the runners on first to third), who stands on and who
// heads to each base, the arrivals held back until the outs are settled,
// and the commands through which every rule moves a runner. The logic
// never moves an actor: it sets a mover's target, kind and state.
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerParts.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/DelayedCallScheduler.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Running/RunnerAnimDriver.h"
#include "Game/Match/Running/RunnerEventRecord.h"
#include "Game/Match/Running/RunnerJudge.h"
#include "Game/Match/Running/RunnerPlayApplier.h"
#include "Game/Data/MoverConstants.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/GameObject.h"
#include <string>

namespace Game
{
namespace
{
// The animator flags base running sets: the runner's hand, the lead-off
// stance and the batter's phase flag.
constexpr const char* kBaseRunningHandFlag = "RunnerHand";
constexpr const char* kBaseRunningLeadOffFlag = "LeadOff";
constexpr const char* kBaseRunningPhaseFlag = "BatterPhase";

MatchState* BaseRunningState(MatchController* controller)
{
    return controller != nullptr ? controller->get_State() : nullptr;
}

int32_t BaseRunningPositionOf(FieldMover* runner)
{
    return runner != nullptr && runner->get_Player() != nullptr ? runner->get_Player()->get_Position() : 0;
}

bool BaseRunningHand(FieldMover* runner)
{
    return runner != nullptr && runner->get_Player() != nullptr && runner->get_Player()->get_Hand() != 0;
}
}  // namespace

void BaseRunningLogic::Setup(bool setupFlag, MatchController* controller)
{
    m_SetupFlag = setupFlag;
    m_Controller = controller;
    // The registries are fixed arrays of the object: they exist from its
    // creation and are never resized.
    m_PlayApplier = MatchNew<RunnerPlayApplier>(controller);
    m_FieldingStart = MatchNew<BattedBallRunStart>(controller);
    m_Decider = MatchNew<RunDecider>(controller);
    m_Judge = MatchNew<RunnerJudge>(controller);
    Reset(true);
}

RunnerJudge* BaseRunningLogic::get_Judge()
{
    if (m_Judge == nullptr)
        m_Judge = MatchNew<RunnerJudge>(m_Controller);
    return m_Judge;
}

RunnerPlayApplier* BaseRunningLogic::get_PlayApplier()
{
    if (m_PlayApplier == nullptr)
        m_PlayApplier = MatchNew<RunnerPlayApplier>(m_Controller);
    return m_PlayApplier;
}

BattedBallRunStart* BaseRunningLogic::get_FieldingStart()
{
    if (m_FieldingStart == nullptr)
        m_FieldingStart = MatchNew<BattedBallRunStart>(m_Controller);
    return m_FieldingStart;
}

RunnerEventRecord* BaseRunningLogic::get_EventRecord()
{
    if (m_EventRecord == nullptr)
        m_EventRecord = ScriptNew<RunnerEventRecord>();
    return m_EventRecord;
}

void BaseRunningLogic::Reset(bool keepRunners)
{
    m_BallFielded = false;
    m_StealStarted = false;
    m_RunnersFrozen = false;
    m_PlayCode = 0;
    DefenseGroup* defense = m_Controller != nullptr ? m_Controller->get_Defense() : nullptr;
    for (int32_t i = 0; i < 4; ++i)
    {
        FieldMover* runner = m_RunnerSlots[i];
        MatchPlayer* player = runner != nullptr ? runner->get_Player() : nullptr;
        if (runner != nullptr)
        {
            runner->SetState(1, true);
            if (player != nullptr)
            {
                if (defense != nullptr)
                    defense->ReturnToStation(player);
                if (PlayerAnimator* animator = player->get_PlayerAnimator())
                    animator->SetBool(ScriptingStringNew(kBaseRunningHandFlag), player->get_Hand() != 0);
            }
            m_BaseOccupants[i] = player != nullptr ? player->get_Position() : 0;
        }
        else
            m_BaseOccupants[i] = 0;
        m_BaseTargets[i] = 0;
        m_PendingArrivals[i] = 0;
        if (!keepRunners)
            m_RunnerSlots[i] = nullptr;
    }
    get_Judge()->UpdateForcedFlags();
}

void BaseRunningLogic::Update()
{
    for (FieldMover* runner : m_RunnerSlots)
    {
        if (runner == nullptr)
            continue;
        if (MatchPlayer* player = runner->get_Player())
            player->UpdateActor();
        runner->Tick();
    }
}

void BaseRunningLogic::BeginPlay()
{
    const float pitchClock = m_Controller != nullptr ? m_Controller->m_PitchClock : 0.0f;
    for (int32_t i = 1; i <= 3; ++i)
    {
        FieldMover* runner = m_RunnerSlots[i];
        if (runner == nullptr)
            continue;
        runner->SetClock(runner->get_Stealing() ? pitchClock - runner->get_StealStartTime() : 0.0f);
    }
    StartBatterPhase(3, true);
    MatchState* state = BaseRunningState(m_Controller);
    FielderGroup* fielders = m_Controller != nullptr ? m_Controller->get_Fielders() : nullptr;
    ApplyFieldingOutcome(state != nullptr && state->m_Foul, fielders != nullptr ? fielders->get_OutcomeCode() : 12);
    if (FieldMover* batter = m_RunnerSlots[0])
    {
        if (MatchPlayer* player = batter->get_Player())
        {
            const NuvexEngine::Vector3 point = MatchRandom::GetDefaultPosition(10, player->get_Hand() != 0);
            batter->set_FieldPoint(point);
            if (PlayerActor* actor = player->get_Actor())
            {
                actor->ResetPlacement();
                actor->SetWorldPosition(point, true);
            }
        }
    }
}

void BaseRunningLogic::ApplyFieldingOutcome(bool holdFlag, int32_t code)
{
    get_Judge()->UpdateForcedFlags();
    m_PlayCode = code;
    MatchState* state = BaseRunningState(m_Controller);
    m_StartOuts = state != nullptr ? state->m_Outs : 0;
    m_StealStarted = false;
    get_PlayApplier()->Apply(holdFlag, code);
}

void BaseRunningLogic::OnBallFielded(bool fielded, int32_t code)
{
    m_BallFielded = fielded;
    get_FieldingStart()->Start(fielded, code);
}

// Slots and lookups.

FieldMover* BaseRunningLogic::GetRunnerSlot(int32_t index)
{
    return index >= 0 && index <= 3 ? m_RunnerSlots[index] : nullptr;
}

FieldMover* BaseRunningLogic::GetRunner(int32_t position, int32_t& index)
{
    if (position == 0)
    {
        index = -2;
        return nullptr;
    }
    if (position < 10 || position > 13)
    {
        index = -1;
        return nullptr;
    }
    index = position - 10;
    return m_RunnerSlots[index];
}

void BaseRunningLogic::RegisterRunner(MatchPlayer* player)
{
    if (player == nullptr)
        return;
    const int32_t position = player->get_Position();
    if (position < 10 || position > 13)
        return;
    FieldMover* mover = player->get_Mover();
    m_RunnerSlots[position - 10] = mover;
    if (mover == nullptr)
        return;
    mover->m_Player = player;
    if (position > 10)
        mover->m_Base = position - 10;
    SetBaseOccupant(position - 10, position, false, true);
    get_Judge()->UpdateForcedFlags();
}

void BaseRunningLogic::MoveRunnerSlot(int32_t fromPosition, int32_t toPosition)
{
    if (fromPosition == toPosition || fromPosition < 10 || fromPosition > 13)
        return;
    FieldMover* runner = m_RunnerSlots[fromPosition - 10];
    if (toPosition == 0)
    {
        m_RunnerSlots[fromPosition - 10] = nullptr;
        return;
    }
    if (toPosition < 10 || toPosition > 13)
        return;
    m_RunnerSlots[toPosition - 10] = runner;
    m_RunnerSlots[fromPosition - 10] = nullptr;
    if (runner == nullptr)
        return;
    if (MatchPlayer* player = runner->get_Player())
    {
        player->set_Position(toPosition);
        if (PlayerActor* actor = player->get_Actor())
            if (NuvexEngine::GameObject* object = actor->get_GameObject(); NuvexEngine::Object::op_Implicit(object))
                object->set_name(ScriptingStringNew(std::to_string(toPosition).c_str()));
    }
    m_BaseOccupants[toPosition - 10] = toPosition;
}

void BaseRunningLogic::HideRunner(int32_t position)
{
    if (position < 10 || position > 13)
        return;
    FieldMover* runner = m_RunnerSlots[position - 10];
    if (runner == nullptr)
        return;
    if (MatchPlayer* player = runner->get_Player())
        player->ShowModel(false);
    m_RunnerSlots[position - 10] = nullptr;
}

void BaseRunningLogic::HideBaseRunners()
{
    for (int32_t position = 11; position <= 13; ++position)
        HideRunner(position);
}

void BaseRunningLogic::PutRunnerOnField(int32_t position, bool fromBattingOrder, int32_t orderIndex)
{
    if (fromBattingOrder)
    {
        if (DefenseGroup* defense = m_Controller != nullptr ? m_Controller->get_Defense() : nullptr)
        {
            defense->PlaceRunnerFromOrder(position, orderIndex);
            int32_t index = 0;
            if (FieldMover* runner = GetRunner(position, index))
            {
                if (MatchPlayer* player = runner->get_Player())
                {
                    if (player->get_Controller() != nullptr)
                        player->RefreshPresentation();
                    defense->ReturnToStation(player);
                    get_Judge()->PlaceLeadOff(index);
                    if (PlayerAnimator* animator = player->get_PlayerAnimator())
                        animator->SetBool(ScriptingStringNew(kBaseRunningLeadOffFlag), true);
                }
            }
        }
    }
    else if (position == 20)
        HideBaseRunners();
    else
        HideRunner(position);
    get_Judge()->UpdateForcedFlags();
}

int32_t BaseRunningLogic::GetOccupancyCode()
{
    const bool first = m_RunnerSlots[1] != nullptr, second = m_RunnerSlots[2] != nullptr, third = m_RunnerSlots[3] != nullptr;
    if (first && second && third)
        return 7;
    if (second && third)
        return 6;
    if (first && third)
        return 5;
    if (first && second)
        return 4;
    if (third)
        return 3;
    if (second)
        return 2;
    return first ? 1 : 0;
}

bool BaseRunningLogic::NoRunnersOnBase()
{
    return m_RunnerSlots[1] == nullptr && m_RunnerSlots[2] == nullptr && m_RunnerSlots[3] == nullptr;
}

int32_t BaseRunningLogic::CountRunners(int32_t kind)
{
    if (kind < 0 || kind > 3)
        return 0;
    int32_t count = 0;
    for (int32_t i = kind == 3 ? 0 : 1; i <= 3; ++i)
    {
        FieldMover* runner = m_RunnerSlots[i];
        if (runner == nullptr)
            continue;
        switch (kind)
        {
            case 0: ++count; break;
            case 1: count += !runner->get_IsOut() && !runner->get_Scores() ? 1 : 0; break;
            case 2: count += runner->get_IsOut() ? 1 : 0; break;
            default: count += runner->get_Scores() ? 1 : 0; break;
        }
    }
    return count;
}

FieldMover* BaseRunningLogic::FindRunnerByKind(int32_t base, bool includeScoring)
{
    if (base == 4)
    {
        for (int32_t i = 3; i >= 0; --i)
        {
            FieldMover* runner = m_RunnerSlots[i];
            if (runner != nullptr && !runner->get_IsOut() && (includeScoring || !runner->get_Scores())
                && (runner->get_Kind() == 12 || runner->get_Kind() == 4))
                return runner;
        }
        FieldMover* third = m_RunnerSlots[3];
        return third != nullptr && third->get_Stealing() ? third : nullptr;
    }
    for (FieldMover* runner : m_RunnerSlots)
    {
        if (runner == nullptr)
            continue;
        const int32_t kind = runner->get_Kind();
        if (kind == base || kind == base + 4 || kind == base + 8)
            return runner;
    }
    return nullptr;
}

FieldMover* BaseRunningLogic::FindRunnerByAssignedBase(int32_t base, int32_t& index)
{
    for (int32_t i = 0; i <= 3; ++i)
    {
        if (m_RunnerSlots[i] != nullptr && m_RunnerSlots[i]->get_AssignedBase() == base)
        {
            index = i;
            return m_RunnerSlots[i];
        }
    }
    index = -1;
    return nullptr;
}

// Registries.

int32_t BaseRunningLogic::GetBaseOccupant(int32_t base)
{
    return base >= 0 && base <= 3 ? m_BaseOccupants[base] : 0;
}

void BaseRunningLogic::SetBaseOccupant(int32_t base, int32_t position, bool skip, bool add)
{
    if (skip)
        return;
    int32_t current = -1;
    for (int32_t i = 0; i < 4; ++i)
        if (m_BaseOccupants[i] == position)
            current = i;
    if (add)
    {
        if (base < 0 || base > 3 || m_BaseOccupants[base] != 0)
            return;
        if (current >= 0)
            m_BaseOccupants[current] = 0;
        m_BaseOccupants[base] = position;
    }
    else if (current >= 0)
        m_BaseOccupants[current] = 0;
}

int32_t BaseRunningLogic::GetBaseTarget(int32_t base)
{
    if (base >= 4)
        return m_BaseTargets[0];
    if (base < 0)
        return 0;
    if (base == 1 && m_BaseTargets[1] == 0)
    {
        MatchState* state = BaseRunningState(m_Controller);
        FieldMover* batter = m_RunnerSlots[0];
        // Without a batter-runner nobody is heading to first: the fielders'
        // coverage asks this while the slot is empty between batters.
        if (state != nullptr && state->m_Contact && batter != nullptr
            && ((!batter->get_IsOut() && batter->get_Kind() == 8) || batter->get_Kind() == 1))
            return 10;
    }
    return m_BaseTargets[base];
}

void BaseRunningLogic::SetBaseTarget(int32_t position, int32_t base, bool clearOnly)
{
    for (int32_t& entry : m_BaseTargets)
        if (entry == position)
            entry = 0;
    if (clearOnly)
        return;
    const int32_t index = base >= 4 || base < 0 ? 0 : base;
    m_BaseTargets[index] = position;
    if (FielderGroup* fielders = m_Controller != nullptr ? m_Controller->get_Fielders() : nullptr)
        fielders->SetupCoverage(base);
}

int32_t BaseRunningLogic::IndexOfBaseTarget(int32_t position)
{
    for (int32_t i = 0; i < 4; ++i)
        if (m_BaseTargets[i] == position)
            return i;
    return -1;
}

int32_t BaseRunningLogic::GetPendingArrival(int32_t index)
{
    return index >= 0 && index <= 3 ? m_PendingArrivals[index] : 0;
}

void BaseRunningLogic::AddPendingArrival(int32_t position)
{
    if (position < 10 || position > 13)
        return;
    for (int32_t entry : m_PendingArrivals)
        if (entry == position)
            return;
    m_PendingArrivals[position - 10] = position;
}

void BaseRunningLogic::ClearPendingArrival(int32_t index)
{
    if (index == -1)
    {
        for (int32_t& entry : m_PendingArrivals)
            entry = 0;
    }
    else if (index >= 0 && index <= 3)
        m_PendingArrivals[index] = 0;
}

// Commands.

void BaseRunningLogic::SendRunnerToBase(FieldMover* runner, int32_t base, int32_t followUp)
{
    if (runner == nullptr)
        return;
    if (runner->get_TargetBase() == base && runner->get_State() != 8)
        return;
    if (base < runner->get_RunnerIndex())
        return;
    bool reverses = false, forward = false;
    RunnerJudge::ClassifyMove(runner, base, reverses, forward);
    runner->set_Advancing(runner->get_State() == 9 ? false : forward);
    runner->SetTargetBase(base, false);
    const int32_t position = BaseRunningPositionOf(runner);
    if (reverses)
    {
        SetBaseTarget(position, base, false);
        ReportRunnerBase(position, runner->get_Advancing(), base, 0);
        runner->SetState(11, false);
        return;
    }
    runner->SetState(7, false);
    if (followUp != 0)
        if (RunnerAnimDriver* driver = runner->get_AnimDriver())
            driver->SetRunAction(followUp, false);
}

void BaseRunningLogic::SendRunnerToBaseAt(int32_t slotIndex, int32_t base, int32_t followUp)
{
    SendRunnerToBase(GetRunnerSlot(slotIndex), base, followUp);
}

void BaseRunningLogic::SendRunnerToBaseFrom(int32_t position, int32_t base, int32_t followUp)
{
    int32_t index = 0;
    SendRunnerToBase(GetRunner(position, index), base, followUp);
}

void BaseRunningLogic::ReturnStealingRunner(FieldMover* runner)
{
    MatchState* state = BaseRunningState(m_Controller);
    if (runner == nullptr || (state != nullptr && state->m_Outs == 2))
        return;
    if (get_Decider()->CancelSteal(runner, true))
        return;
    if (runner->get_State() == 8)
        runner->SetState(9, false);
    else
        SendRunnerToBase(runner, runner->get_RunnerIndex(), 0);
}

void BaseRunningLogic::HoldRunner(FieldMover* runner)
{
    if (runner == nullptr)
        return;
    runner->SetCommitted(true);
    if (get_Decider()->CancelSteal(runner, true))
        runner->SetState(4, false);
}

void BaseRunningLogic::HoldAllRunners()
{
    for (int32_t i = 1; i <= 3; ++i)
        HoldRunner(m_RunnerSlots[i]);
}

bool BaseRunningLogic::RetreatTrailingRunners(int32_t position, int32_t base)
{
    int32_t index = 0;
    FieldMover* runner = GetRunner(position, index);
    FieldMover* behind = GetRunner(position - 1, index);
    if (runner == nullptr || behind == nullptr)
        return false;
    if (behind->get_TargetBase() != base || behind->get_Kind() == 1 || behind->get_TargetBase() == 1 || behind->get_Forced())
        return false;
    RetreatTrailingRunners(position - 1, base - 1);
    SendRunnerToBase(behind, behind->get_ReachedBase(), 0);
    return true;
}

bool BaseRunningLogic::MoveRunnerToBase(int32_t position, int32_t base)
{
    int32_t index = 0;
    FieldMover* runner = GetRunner(position, index);
    if (runner == nullptr)
        return false;
    bool reverses = false, forward = false;
    RunnerJudge::ClassifyMove(runner, base, reverses, forward);
    runner->set_Advancing(runner->get_ReachedBase() < base);
    runner->SetTargetBase(base, false);
    if (!reverses)
    {
        runner->SetState(7, false);
        return true;
    }
    SetBaseTarget(position, runner->get_TargetBase(), false);
    ReportRunnerBase(position, runner->get_Advancing(), runner->get_TargetBase(), 0);
    runner->SetState(11, false);
    return true;
}

void BaseRunningLogic::SetHoldMarks(bool value, int32_t index)
{
    if (index == 4)
    {
        SetHoldMarks(value, 1);
        SetHoldMarks(value, 2);
        return;
    }
    if (FieldMover* runner = GetRunnerSlot(index))
        runner->SetHoldMark(value);
}

void BaseRunningLogic::SetMayRun(bool value, int32_t position)
{
    for (FieldMover* runner : m_RunnerSlots)
        if (runner != nullptr && (position == 0 || BaseRunningPositionOf(runner) == position))
            runner->SetMayRun(value);
}

void BaseRunningLogic::SetRunnerTargets(int32_t position, int32_t base)
{
    for (FieldMover* runner : m_RunnerSlots)
    {
        if (runner == nullptr)
            continue;
        if (BaseRunningPositionOf(runner) == position)
        {
            if (runner->get_StealStartTime() == 0.0f)
                runner->SetTargetBase(base, false);
            runner->SetMayRun(false);
        }
        else
            runner->SetMayRun(true);
    }
}

void BaseRunningLogic::SetRunAnimation(FieldMover* runner, int32_t value)
{
    if (runner != nullptr && runner->get_AnimDriver() != nullptr)
        runner->get_AnimDriver()->SetRunAction(value, false);
}

void BaseRunningLogic::ReportRunnerBase(int32_t position, bool forward, int32_t base, int32_t extra)
{
    const int32_t code = base < 1 || base > 3 ? 4 : (forward ? base : base + 4);
    if (MatchNetRelay* relay = MatchContext::get_Relay())
        relay->SendRunnerMoved(position, code, extra);
    get_EventRecord()->Add(m_Controller, position, 0, code, extra);
}

void BaseRunningLogic::OrderRunner(int32_t runner, bool advance)
{
    get_Judge()->CommandRunner(runner, advance);
}

void BaseRunningLogic::RaiseRunnerEvent(int32_t kind, MatchPlayer* player)
{
    if (m_Controller != nullptr && player != nullptr)
        m_Controller->OnFieldingEvent(kind, player, 0);
}

// Batter-runner timing.

void BaseRunningLogic::StartBatterPhase(int32_t phase, bool schedule)
{
    FieldMover* batter = m_RunnerSlots[0];
    if (batter != nullptr && batter->get_AnimDriver() != nullptr)
        batter->get_AnimDriver()->SetPhase(phase);
    MatchState* state = BaseRunningState(m_Controller);
    const int32_t action = state != nullptr ? state->m_HitKind : 0;
    const bool hand = BaseRunningHand(batter);
    bool stop = false;
    float delay = 0.0f;
    if (phase == 3)
    {
        delay = GetSwingTime(action, hand);
        stop = action == 2 || action == 3;
        if (!schedule)
            return;
    }
    else if (phase == 2)
    {
        DelayedCallScheduler::Schedule(ScriptingStringNew(kSwingStepName),
            static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(ScriptingClassOf<ScriptingSystemAction>(), this,
                ScriptingFindMethod(ScriptingClassOf<BaseRunningLogic>(), "OnBatterSwingStep", 0))),
            MoverConstants::Get(28));
        delay = SumBatterPhaseTimes(2, 3, action, state != nullptr && state->m_BuntStance, hand);
        if (!schedule)
            return;
    }
    else if (!schedule)
        return;
    if (state == nullptr || !state->m_Contact || stop || state->m_Foul)
        return;
    DelayedCallScheduler::Schedule(ScriptingStringNew(kRunStartName),
        static_cast<ScriptingSystemAction*>(ScriptingDelegateCreate(ScriptingClassOf<ScriptingSystemAction>(), this,
            ScriptingFindMethod(ScriptingClassOf<BaseRunningLogic>(), "OnBatterRunStart", 0))),
        delay);
}

float BaseRunningLogic::GetBatterPhaseTime(int32_t phase, int32_t batterAction, bool swingStarted, bool hand)
{
    switch (phase)
    {
        case 1: return MoverConstants::Get(29);
        case 2: return MoverConstants::Get(swingStarted ? 31 : 30);
        case 3: return GetSwingTime(batterAction, hand);
        default: return 0.0f;
    }
}

float BaseRunningLogic::SumBatterPhaseTimes(int32_t from, int32_t to, int32_t batterAction, bool swingStarted, bool hand)
{
    float sum = 0.0f;
    for (int32_t phase = from; phase <= to; ++phase)
        sum += GetBatterPhaseTime(phase, batterAction, swingStarted, hand);
    return sum;
}

float BaseRunningLogic::GetSwingTime(int32_t batterAction, bool hand)
{
    if (batterAction == 100)
        return MoverConstants::Get(34);
    if (batterAction == 1)
        return MoverConstants::Get(33);
    if (batterAction != 0)
        return 0.0f;
    MatchState* state = BaseRunningState(m_Controller);
    const int32_t zone = state != nullptr ? state->m_HitDetail : 0;
    if (zone < 1 || zone > 9)
        return 0.0f;
    return MoverConstants::Get(46 + zone + (hand ? 9 : 0));
}

void BaseRunningLogic::SetBatterAnimatorValue(bool value)
{
    FieldMover* batter = m_RunnerSlots[0];
    if (batter == nullptr || batter->get_AnimDriver() == nullptr || batter->get_Player() == nullptr)
        return;
    if (PlayerAnimator* animator = batter->get_Player()->get_PlayerAnimator())
        animator->SetBool(ScriptingStringNew(kBaseRunningPhaseFlag), value);
}

void BaseRunningLogic::GetBatterDriverValues(int32_t argument, int32_t& a, int32_t& b)
{
    FieldMover* batter = m_RunnerSlots[0];
    if (batter == nullptr || batter->get_AnimDriver() == nullptr)
    {
        a = -1;
        b = 5;
        return;
    }
    batter->get_AnimDriver()->GetBatterValues(argument, a, b);
}

void BaseRunningLogic::OnBatterSwingStep()
{
    MatchState* state = BaseRunningState(m_Controller);
    if (state != nullptr && state->m_BuntStance)
        StartBatterPhase(3, false);
}

void BaseRunningLogic::OnBatterRunStart()
{
    FieldMover* batter = m_RunnerSlots[0];
    if (batter == nullptr)
        return;
    if (!batter->get_IsOut())
        SendRunnerToBase(batter, 1, 0);
    else if (batter->get_AnimDriver() != nullptr)
        batter->get_AnimDriver()->SetRunAction(4, true);
}

void BaseRunningLogic::OnBatterPhaseSync()
{
    FieldMover* batter = m_RunnerSlots[0];
    if (batter != nullptr && batter->get_AnimDriver() != nullptr)
        StartBatterPhase(batter->get_AnimDriver()->GetPhase(), false);
}

void DefenseGroup::PlaceRunnerFromOrder(int32_t position, int32_t orderIndex)
{
    MatchTeam* batting = m_Controller != nullptr ? m_Controller->GetBattingTeam() : nullptr;
    ScriptingArrayOf<MatchPlayer*>* order = batting != nullptr ? batting->get_BattingOrder() : nullptr;
    if (order == nullptr || orderIndex < 0 || orderIndex >= order->Length() || position < 10 || position > 13)
        return;
    MatchPlayer* player = (*order)[orderIndex];
    if (player == nullptr)
        return;
    player->set_Position(position);
    if (BaseRunningLogic* running = m_Controller->get_BaseRunning())
        running->RegisterRunner(player);
}

float FielderGroup::GetThrowTime(int32_t /*base*/, bool /*forced*/)
{
    // No throw is planned in this form: the defence never beats a runner.
    return 3.4028235e38f;
}

float FielderGroup::EstimateThrowTime(MatchPlayer* /*fielder*/, int32_t /*base*/)
{
    return 3.4028235e38f;
}
void BaseRunningLogic::PrepareRunner(FieldMover* mover)
{
    if (mover != nullptr && mover->get_AnimDriver() != nullptr)
        mover->get_AnimDriver()->Reset();
}

int32_t BaseRunningLogic::CountForcedRunners()
{
    int32_t count = 0;
    for (FieldMover* runner : m_RunnerSlots)
        if (runner != nullptr && runner->get_Forced() && !runner->get_IsOut())
            ++count;
    return count;
}

}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::BaseRunningLogic, OnBatterSwingStep);
NUVEX_SCRIPT_METHOD(Game::BaseRunningLogic, OnBatterRunStart);
NUVEX_SCRIPT_METHOD(Game::BaseRunningLogic, OnBatterPhaseSync);
