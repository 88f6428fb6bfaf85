#include "Game/Match/Running/RunnerJudge.h"
#include "Game/Data/AiRuleTables.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Ball/TrajectoryBuilder.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Fielding/FieldingConstants.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Running/RunPathSet.h"
#include <cmath>

namespace Game
{
namespace
{
// The throw release delay and the catcher's allowance of the steal races,
// seconds (the fielding play's release delay, constant 23).
constexpr int32_t kRunnerJudgeReleaseDelayIndex = 23;
constexpr float kRunnerJudgeCatcherAllowance = 0.1f;

float RunnerJudgeAbility(FieldMover* runner, int32_t index)
{
    MatchPlayer* player = runner != nullptr ? runner->get_Player() : nullptr;
    PlayerAbilities* abilities = player != nullptr ? player->get_Abilities() : nullptr;
    return abilities != nullptr && abilities->m_Derived != nullptr ? abilities->GetDerived(index) : 0.0f;
}

int32_t RunnerJudgePosition(FieldMover* runner)
{
    return runner != nullptr && runner->get_Player() != nullptr ? runner->get_Player()->get_Position() : 0;
}

float RunnerJudgeDistance(NuvexEngine::Vector3 a, NuvexEngine::Vector3 b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

NuvexEngine::Vector3 RunnerJudgeBase(int32_t base)
{
    return MatchRandom::GetBasePosition(base);
}
}  // namespace

void RunnerJudge::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

BaseRunningLogic* RunnerJudge::Running()
{
    return m_Controller != nullptr ? m_Controller->get_BaseRunning() : nullptr;
}

float RunnerJudge::GetRunSpeed(FieldMover* runner)
{
    if (runner == nullptr)
        return 0.0f;
    return RunnerJudgeAbility(runner, 1) + RunnerJudgeAbility(runner, 6);
}

float RunnerJudge::GetRunTime(FieldMover* runner, bool usePath, NuvexEngine::Vector3 from, NuvexEngine::Vector3 to)
{
    if (runner == nullptr)
        return -1.0f;
    const float speed = GetRunSpeed(runner);
    if (!runner->IsMoving())
        return speed > 0.0f ? RunnerJudgeDistance(from, to) / speed : -1.0f;
    if (!usePath)
        return runner->GetRemainingTime();
    RunPathSet* paths = runner->get_Paths();
    RunPathRow* path = paths != nullptr ? paths->FindRow(2, runner->get_RunnerIndex(), runner->get_ReachedBase()) : nullptr;
    return path != nullptr ? path->m_TotalTime : -1.0f;
}

float RunnerJudge::ThrowTimeToNextBase(int32_t index)
{
    FielderGroup* fielders = m_Controller != nullptr ? m_Controller->get_Fielders() : nullptr;
    return fielders != nullptr ? fielders->GetThrowTime(index + 1, false) : 3.4028235e38f;
}

bool RunnerJudge::CanAdvance(int32_t kind, FieldMover* runner, bool flagB, bool flagC)
{
    if (runner == nullptr)
        return false;
    BaseRunningLogic* running = Running();
    MatchState* state = m_Controller != nullptr ? m_Controller->get_State() : nullptr;
    const int32_t position = RunnerJudgePosition(runner);
    const NuvexEngine::Vector3 here = runner->get_FieldPoint();
    int32_t base = 0;
    float credit = 0.0f, t1 = 0.0f, t2 = 0.0f;
    switch (kind)
    {
        case 0:
        {
            const int32_t target = runner->get_TargetBase();
            if (target + 1 > 4 || !CanTakeBase(runner->get_RunnerIndex(), target + 1, true, true) || !CodeAllowsAdvance())
            {
                if (running != nullptr)
                    running->RetreatTrailingRunners(position, target);
                return false;
            }
            base = target + 1;
            credit = RunnerJudgeAbility(runner, 6);
            t1 = GetRunTime(runner, false, here, RunnerJudgeBase(target));
            t2 = GetRunTime(runner, true, RunnerJudgeBase(target), RunnerJudgeBase(base));
            break;
        }
        case 1:
            base = runner->get_ReachedBase() + 1;
            credit = RunnerJudgeAbility(runner, 6);
            t1 = GetRunTime(runner, true, here, RunnerJudgeBase(base));
            break;
        case 2:
        {
            if (runner->get_Forced())
                return true;
            const int32_t outs = state != nullptr ? state->m_Outs : 0;
            if (position == 13 && outs >= 1 && running != nullptr && running->GetOccupancyCode() == 5)
                return true;
            if (!IsAutoDecision(flagC, false))
                return false;
            if (position == 12)
            {
                FieldMover* third = running != nullptr ? running->GetRunnerSlot(3) : nullptr;
                if (flagC && third != nullptr && third->get_Kind() != 4)
                    return false;
            }
            else if (position != 11 && position != 13)
                return false;
            base = runner->get_RunnerIndex() + 1;
            credit = RunnerJudgeAbility(runner, 8);
            t1 = GetRunTime(runner, false, here, RunnerJudgeBase(base));
            break;
        }
        case 3:
        {
            if (!IsAutoDecision(flagC, runner->get_State() == 8))
                return false;
            const int32_t code = running != nullptr ? running->get_PlayCode() : 0;
            if (!RunDecider::IsSendCode(runner, state != nullptr && state->m_Foul, flagB, code))
                return false;
            base = runner->get_RunnerIndex() + 1;
            credit = RunnerJudgeAbility(runner, 9);
            t1 = GetRunTime(runner, false, here, RunnerJudgeBase(base));
            if (running != nullptr)
            {
                const int32_t index = runner->get_RunnerIndex();
                FieldMover* ahead = index == 1 || index == 2 ? running->GetRunnerSlot(index + 1) : nullptr;
                if (ahead != nullptr && !CanAdvance(3, ahead, true, flagC))
                    return false;
            }
            break;
        }
        default:
            return false;
    }
    FielderGroup* fielders = m_Controller != nullptr ? m_Controller->get_Fielders() : nullptr;
    const float throwTime = fielders != nullptr ? fielders->GetThrowTime(base, runner->get_Forced()) : 3.4028235e38f;
    return t1 + t2 - credit < throwTime;
}

bool RunnerJudge::CanTakeBase(int32_t slotIndex, int32_t base, bool checkAhead, bool allowJudge)
{
    BaseRunningLogic* running = Running();
    FieldMover* q = running != nullptr ? running->GetRunnerSlot(slotIndex) : nullptr;
    if (q == nullptr)
        return true;
    MatchState* state = m_Controller != nullptr ? m_Controller->get_State() : nullptr;
    int32_t index = 0;
    FieldMover* p = running->GetRunner(running->GetBaseOccupant(base), index);
    const int32_t headingPosition = running->GetBaseTarget(base);
    const int32_t qPosition = RunnerJudgePosition(q);
    if (checkAhead)
    {
        if (q->get_StealStartTime() > 0.0f || base == q->get_TargetBase() || (slotIndex == 0 && q->get_Held()))
            return false;
        if (!q->get_MayRun())
            return false;
        if (state != nullptr && state->m_Foul)
            return false;
        if (p == nullptr)
        {
            q->SetCommitted(false);
            return true;
        }
        if (base > 3)
            return true;
        if (headingPosition != 0 && headingPosition != qPosition)
        {
            FieldMover* heading = running->GetRunner(headingPosition, index);
            if (heading == nullptr)
                return false;
            if (heading->get_TargetBase() == base)
                return allowJudge ? CanAdvance(0, heading, false, false) : false;
        }
        if (p->get_Kind() == base + 8)
            return slotIndex == 0 && base == 1;
        if ((q->get_Kind() == 2 && p->get_Kind() == 6) || (q->get_Kind() == 3 && p->get_Kind() == 7))
            return false;
        q->SetCommitted(false);
        return true;
    }
    if ((q->get_Forced() && !q->get_Committed()) || q->get_Stealing())
        return false;
    if (headingPosition != 0)
    {
        if (headingPosition == 10)
        {
            FieldMover* batter = running->GetRunnerSlot(0);
            if (batter != nullptr && !batter->get_Held())
                return false;
        }
        else if (headingPosition != qPosition)
            return false;
    }
    if (p == nullptr || p->get_IsOut())
        return true;
    if (q->get_Kind() != p->get_Kind())
    {
        const int32_t m = std::min(p->get_ReachedBase(), p->get_TargetBase());
        if (m != q->get_ReachedBase() && p->get_Kind() != q->get_ReachedBase() + 8 && !(q->get_Kind() == 6 && p->get_Kind() == 2))
            return q->get_Kind() == 7 ? p->get_Kind() != 3 : true;
    }
    return false;
}

bool RunnerJudge::CanTakeBaseAt(int32_t position, int32_t base, bool checkAhead, bool allowJudge)
{
    return CanTakeBase(SlotIndexOf(position), base, checkAhead, allowJudge);
}

int32_t RunnerJudge::SlotIndexOf(int32_t position)
{
    if (position == 0)
        return -2;
    return position >= 10 && position <= 13 ? position - 10 : -1;
}

bool RunnerJudge::CodeAllowsAdvance()
{
    MatchState* state = m_Controller != nullptr ? m_Controller->get_State() : nullptr;
    if (state != nullptr && state->m_Outs == 2)
        return true;
    BaseRunningLogic* running = Running();
    const int32_t code = running != nullptr ? running->get_PlayCode() : 0;
    if (code == 9 || code == 10 || code == 11)
        return true;
    if (code == 2 || code == 6 || code == 8)
    {
        if (!running->get_BallFielded())
            return true;
        MatchBall* ball = m_Controller->get_Ball();
        TrajectoryBuilder* trajectory = ball != nullptr ? ball->get_Trajectory() : nullptr;
        return trajectory != nullptr && trajectory->get_FirstLandingPassed();
    }
    return false;
}

bool RunnerJudge::IsAutoDecision(bool flagA, bool flagB)
{
    MatchTeam* batting = m_Controller != nullptr ? m_Controller->GetBattingTeam() : nullptr;
    if (m_Controller != nullptr && m_Controller->IsOnlineKind())
    {
        if (flagA || flagB)
            return flagA;
        return batting != nullptr && batting->IsAutoInRelay() && !batting->IsUserControlled();
    }
    if (batting == nullptr)
        return true;
    if (batting->IsAutoPlay())
        return true;
    return s_AutoRunOption != nullptr && s_AutoRunOption(batting);
}

bool RunnerJudge::IsNearNextBase(FieldMover* runner, bool near)
{
    if (runner == nullptr)
        return false;
    const float distance = RunnerJudgeDistance(runner->get_FieldPoint(), RunnerJudgeBase(runner->get_ReachedBase() + 1));
    return near ? distance < RunningTuning::Get(11) : distance > RunningTuning::Get(10);
}

bool RunnerJudge::ClassifyMove(FieldMover* runner, int32_t base, bool& reverses, bool& forward)
{
    forward = runner->get_ReachedBase() < base;
    const int32_t kind = runner->get_Kind();
    if (kind >= 5 && kind <= 7)
        reverses = forward;
    else if ((kind >= 1 && kind <= 4) || kind == 8)
        reverses = !forward;
    else
        reverses = false;
    return true;
}

void RunnerJudge::CommandRunner(int32_t base, bool forward)
{
    BaseRunningLogic* running = Running();
    if (running == nullptr)
        return;
    int32_t index = 0;
    if (forward)
    {
        FieldMover* r = running->GetRunner(running->GetBaseTarget(base - 1), index);
        if (r == nullptr)
            r = running->GetRunner(running->GetBaseOccupant(base - 1), index);
        if (r == nullptr || r->get_IsOut() || !r->get_MayRun() || r->get_HoldMark() || r->get_Kind() == 12)
            return;
        bool nearAccepted = false;
        if (base >= 2 && base <= 4 && r->get_Kind() == base - 1 && r->get_State() == 7)
        {
            nearAccepted = IsNearNextBase(r, true);
            if (!nearAccepted)
                return;
        }
        else if (r->get_Kind() != base + 7)
            return;
        if (CanTakeBase(r->get_RunnerIndex(), base, true, nearAccepted))
            running->SendRunnerToBase(r, base, 0);
        return;
    }
    FieldMover* r = running->GetRunner(running->GetBaseTarget(base + 1), index);
    if (r == nullptr || !IsNearNextBase(r, false) || r->get_IsOut() || base < 1 || base > 3 || r->get_Kind() != base + 1)
        return;
    if (r->get_State() == 7 || r->get_State() == 12)
    {
        if (CanTakeBase(r->get_RunnerIndex(), base, false, false))
            running->SendRunnerToBase(r, base, 0);
    }
    else if (r->get_State() == 8)
        r->SetState(9, false);
}

bool RunnerJudge::OnRunnerArrived(FieldMover* runner)
{
    if (runner == nullptr)
        return false;
    if (!CheckSituation(runner, true))
        return true;
    if (CheckSituation(runner, false))
        return false;
    MatchState* state = m_Controller != nullptr ? m_Controller->get_State() : nullptr;
    if (state != nullptr && state->m_Outs == 3)
        return false;
    BaseRunningLogic* running = Running();
    const int32_t position = RunnerJudgePosition(runner);
    if (position >= 11 && position <= 13)
    {
        FieldMover* batter = running->GetRunnerSlot(0);
        if (batter == nullptr)
            return true;
        if (batter->get_IsOut() || batter->get_OnBase())
        {
            if (!batter->get_IsOut() && batter->get_Held())
                return true;
            if (runner->get_ReachedBase() > 3 && MayScore(runner))
                runner->SetScores(true);
            running->RaiseRunnerEvent(3, runner->get_Player());
            return true;
        }
        if (runner->get_ReachedBase() > 3)
        {
            if (!MayScore(runner))
                return true;
            runner->SetScores(false);
            running->AddPendingArrival(position);
            return true;
        }
        running->RaiseRunnerEvent(3, runner->get_Player());
        return true;
    }
    if (position == 10)
    {
        if (runner->get_Held() || !runner->get_OnBase())
            return true;
        running->RaiseRunnerEvent(3, runner->get_Player());
        for (int32_t entry = 3; entry >= 1; --entry)
        {
            int32_t index = 0;
            FieldMover* pending = running->GetRunner(running->GetPendingArrival(entry), index);
            if (pending == nullptr || pending->get_Kind() != 12 || !MayScore(pending))
                continue;
            pending->set_Kind(4);
            pending->SetScores(true);
            running->ClearPendingArrival(entry);
            running->RaiseRunnerEvent(3, pending->get_Player());
            pending->set_Kind(12);
        }
        return true;
    }
    return true;
}

bool RunnerJudge::CheckSituation(FieldMover* runner, bool arriving)
{
    if (runner == nullptr)
        return false;
    MatchState* state = m_Controller != nullptr ? m_Controller->get_State() : nullptr;
    const int32_t s = state != nullptr ? state->m_SituationCode : 0;
    if (arriving)
        return s != 11 && s != 12 && s != 3 && !runner->get_IsOut();
    if (s >= 0 && s <= 2)
    {
        if (state != nullptr && state->m_ThrowPending)
            return false;
        if (BaseRunningLogic* running = Running())
            running->RaiseRunnerEvent(3, runner->get_Player());
        return true;
    }
    return s == 4 ? runner->get_Forced() : false;
}

bool RunnerJudge::MayScore(FieldMover* runner)
{
    MatchState* state = m_Controller != nullptr ? m_Controller->get_State() : nullptr;
    if (runner == nullptr || (state != nullptr && state->m_Outs == 3) || runner->get_ReachedBase() < 4 || runner->get_IsOut())
        return false;
    BaseRunningLogic* running = Running();
    return running == nullptr || !running->get_Decider()->IsGameDecided(false);
}

void RunnerJudge::ReleasePendingArrivals()
{
    BaseRunningLogic* running = Running();
    if (running == nullptr)
        return;
    for (int32_t entry = 1; entry <= 3; ++entry)
    {
        int32_t index = 0;
        FieldMover* runner = running->GetRunner(running->GetPendingArrival(entry), index);
        if (runner == nullptr)
            continue;
        const int32_t kind = runner->get_Kind();
        if (kind >= 9 && kind <= 12)
            runner->set_Kind(kind - 8);
        if (kind == 12)
            runner->SetScores(true);
        running->ClearPendingArrival(entry);
        running->RaiseRunnerEvent(3, runner->get_Player());
        runner->set_Kind(kind);
    }
}

void RunnerJudge::ClearScoresOnForceOut(int32_t /*position*/, bool forced)
{
    BaseRunningLogic* running = Running();
    if (!forced || running == nullptr)
        return;
    for (int32_t i = 0; i <= 3; ++i)
        if (FieldMover* runner = running->GetRunnerSlot(i))
            runner->SetScores(false);
}

void RunnerJudge::UpdateForcedFlags()
{
    BaseRunningLogic* running = Running();
    if (running == nullptr)
        return;
    const int32_t o = running->GetOccupancyCode();
    const bool forced[4] = {true, true, o == 4 || o == 7, o == 7};
    for (int32_t i = 0; i <= 3; ++i)
        if (FieldMover* runner = running->GetRunnerSlot(i))
            runner->SetForced(forced[i]);
}

void RunnerJudge::UpdateForcedAfterOut(int32_t position, bool isOut)
{
    BaseRunningLogic* running = Running();
    if (running == nullptr)
        return;
    int32_t q = 0;
    FieldMover* runner = running->GetRunner(position, q);
    if (runner == nullptr)
        return;
    if (!isOut)
    {
        bool below = true;
        for (int32_t i = 0; i < q; ++i)
        {
            FieldMover* other = running->GetRunnerSlot(i);
            if (other == nullptr || other->get_IsOut())
                below = false;
        }
        runner->SetForced(below && runner->get_Advancing() && !runner->get_Stealing() && runner->get_TargetBase() == q + 1);
        return;
    }
    if (runner->get_Forced())
    {
        for (int32_t i = 0; i < q; ++i)
        {
            FieldMover* other = running->GetRunnerSlot(i);
            if (other != nullptr && other->get_IsOut())
                other->SetForced(false);
        }
    }
    for (int32_t i = q + 1; i <= 3; ++i)
        if (FieldMover* other = running->GetRunnerSlot(i))
            other->SetForced(false);
}

void RunnerJudge::PlaceLeadOff(int32_t slotIndex)
{
    BaseRunningLogic* running = Running();
    FieldMover* runner = running != nullptr ? running->GetRunnerSlot(slotIndex) : nullptr;
    if (runner == nullptr)
        return;
    runner->SetLeadOff(RunningTuning::Get(9) + RunnerJudgeAbility(runner, 11));
}

NuvexEngine::Vector3 RunnerJudge::GetLeadOffPoint(FieldMover* runner)
{
    if (runner == nullptr)
        return NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    const NuvexEngine::Vector3 from = RunnerJudgeBase(runner->get_RunnerIndex());
    const NuvexEngine::Vector3 to = RunnerJudgeBase(runner->get_TargetBase());
    const float length = RunnerJudgeDistance(from, to);
    const float lead = RunningTuning::Get(8) + RunnerJudgeAbility(runner, 10);
    if (length <= 0.0f)
        return from;
    return NuvexEngine::Vector3(from.x + (to.x - from.x) / length * lead, from.y + (to.y - from.y) / length * lead,
        from.z + (to.z - from.z) / length * lead);
}

float RunnerJudge::GetSafetyMargin(FieldMover* runner)
{
    if (runner == nullptr)
        return 0.0f;
    const int32_t reached = runner->get_ReachedBase();
    if (reached == runner->get_RunnerIndex())
        return ThrowTimeToNextBase(reached) - runner->GetRemainingTime();
    return ThrowTimeToNextBase(reached + 1) - GetRunTime(runner, false, runner->get_FieldPoint(), RunnerJudgeBase(reached + 1));
}

float RunnerJudge::TimeForDistance(FieldMover* runner, float distance)
{
    if (runner == nullptr)
        return -1.0f;
    const float speed = GetRunSpeed(runner);
    return speed > 0.0f ? distance / speed : -1.0f;
}

float RunnerJudge::DistanceForTime(FieldMover* runner, float time)
{
    return runner != nullptr ? GetRunSpeed(runner) * time : -1.0f;
}

void RunnerJudge::ValidateStealOrders()
{
    MatchState* state = m_Controller != nullptr ? m_Controller->get_State() : nullptr;
    StealOrders* orders = state != nullptr ? state->m_Steals : nullptr;
    BaseRunningLogic* running = Running();
    if (orders == nullptr || running == nullptr)
        return;
    for (int32_t slot = 2; slot >= 1; --slot)
    {
        if (running->GetRunnerSlot(slot + 1) != nullptr && !orders->GetGo(slot + 1) && orders->GetGo(slot))
        {
            orders->SetGo(slot, false);
            orders->SetJump(slot, 0.0f);
        }
    }
}

bool RunnerJudge::ShouldStartSteal(FieldMover* runner, bool allowed)
{
    if (!allowed || runner == nullptr)
        return false;
    const int32_t index = runner->get_RunnerIndex();
    const float back = GetRunTime(runner, false, runner->get_FieldPoint(), RunnerJudgeBase(index));
    const float defence = ThrowTimeToNextBase(index) + FieldingConstants::Get(kRunnerJudgeReleaseDelayIndex) + kRunnerJudgeCatcherAllowance;
    if (back + RunningTuning::Get(18) + RunnerJudgeAbility(runner, 17) <= defence)
        return false;
    return MatchRandom::Chance(RunningTuning::Get(17) + RunnerJudgeAbility(runner, 15));
}

int32_t RunnerJudge::StealCategory(float margin, float band)
{
    if (margin <= -band)
        return 1;
    if (margin >= band)
        return 2;
    return 0;
}

bool RunnerJudge::DecideSteal(int32_t position)
{
    BaseRunningLogic* running = Running();
    int32_t index = 0;
    FieldMover* runner = running != nullptr ? running->GetRunner(position, index) : nullptr;
    if (runner == nullptr)
        return false;
    MatchState* state = m_Controller->get_State();
    const float run = GetRunTime(runner, false, runner->get_FieldPoint(), RunnerJudgeBase(runner->get_ReachedBase() + 1)) + RunningTuning::Get(15);
    DefenseGroup* defense = m_Controller->get_Defense();
    FielderGroup* fielders = m_Controller->get_Fielders();
    float delivery = 0.0f;
    if (MatchPlayer* pitcher = defense != nullptr ? defense->GetPlayerAtPosition(1) : nullptr)
    {
        const int32_t pitchType = pitcher->get_Abilities() != nullptr ? pitcher->get_Abilities()->FirstPitchKind() : 0;
        const float clip = s_DeliveryTime != nullptr ? s_DeliveryTime() : 0.0f;
        const float flight = s_PitchFlightTime != nullptr ? s_PitchFlightTime(pitchType, state->m_PitchSpeedRoll) : 0.0f;
        delivery = clip + 1.1f * flight;
    }
    float throwTime = 0.0f;
    if (MatchPlayer* catcher = defense != nullptr ? defense->GetPlayerAtPosition(2) : nullptr)
    {
        const float estimate = fielders != nullptr ? fielders->EstimateThrowTime(catcher, index + 1) : 3.4028235e38f;
        throwTime = estimate + FieldingConstants::Get(kRunnerJudgeReleaseDelayIndex) + kRunnerJudgeCatcherAllowance;
    }
    const float margin = run - (delivery + throwTime);
    int32_t category = StealCategory(margin, RunningTuning::Get(12));
    MatchPlayer* player = runner->get_Player();
    const bool home = player != nullptr && player->IsHome();
    int32_t difference = home ? state->get_HomeScore() - state->get_AwayScore() : state->get_AwayScore() - state->get_HomeScore();
    int32_t scoreState = difference == 0 ? 0 : (difference >= 1 ? 1 : 2);
    if (state->m_Outs == 2 && state->m_Balls == 3 && state->m_Strikes == 2)
        category = difference = scoreState = -1;
    SituationRule* situation = SituationRuleTable::Match(running->GetOccupancyCode(), state->m_Outs, state->m_Balls, state->m_Strikes, scoreState, difference);
    if (situation == nullptr)
        return false;
    RunnerRule* chance = RunnerRuleTable::Find(index, category, situation->m_Value);
    if (chance == nullptr)
        return false;
    return MatchRandom::Chance(chance->m_ChanceHigh * 100.0f);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::RunnerJudge, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunnerJudge");
NUVEX_SCRIPT_FIELD(Game::RunnerJudge, m_Controller);
