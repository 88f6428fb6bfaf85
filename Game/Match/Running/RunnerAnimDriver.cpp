#include "Game/Match/Running/RunnerAnimDriver.h"
#include <cmath>
#include "Game/Data/MoverConstants.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/PlayerAnimator.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Running/RunnerJudge.h"

namespace Game
{
namespace
{
// The fixed trigger distance of the short-trigger codes, metres.
constexpr float kRunnerAnimShortTrigger = 0.3f;
// The margin of the rounding check against the throw, seconds.
constexpr float kRunnerAnimRoundingMargin = 2.0f;

ScriptingStringPtr RunnerAnimName(const char* name)
{
    return ScriptingStringNew(name);
}

MatchState* RunnerAnimState(MatchController* controller)
{
    return controller != nullptr ? controller->get_State() : nullptr;
}

int32_t RunnerAnimPlayCode(BaseRunningLogic* running)
{
    return running != nullptr ? running->get_PlayCode() : 0;
}

// A pitch coordinate against the zone: the distance from the centre in
// half-sizes, clamped to 1, negative on the low side.
float RunnerAnimZoneAxis(float p, float c, float size)
{
    const float half = size / 2.0f;
    if (p > c)
        return std::fmin(1.0f, std::fmax(0.0f, (p - c) / half));
    if (p < c)
        return -std::fmin(1.0f, std::fmax(0.0f, (c - p) / half));
    return 0.0f;
}
}  // namespace

float RunnerAnimDriver::TriggerDistanceOf(int32_t code)
{
    switch (code)
    {
        case 1:
        case 4:
        case 7:
        case 101:
        case 203:
            return kRunnerAnimShortTrigger;
        case 2:
        case 3:
            return MoverConstants::Get(2);
        case 5:
        case 104:
            return MoverConstants::Get(3);
        case 6:
            return MoverConstants::Get(11);
        case 100:
            return MoverConstants::Get(4);
        case 102:
            return MoverConstants::Get(5);
        case 103:
            return MoverConstants::Get(6);
        case 200:
            return MoverConstants::Get(7);
        case 201:
            return MoverConstants::Get(8);
        case 202:
            return MoverConstants::Get(9);
        default:
            return 0.0f;
    }
}

void RunnerAnimDriver::SetMotionParam(int32_t code, bool fire)
{
    if (PlayerAnimator* animator = get_Animator())
        animator->SetInteger(RunnerAnimName(kMotionCode), code);
    if (fire)
        ApplyMotion(3, true);
}

void RunnerAnimDriver::SetMotion(int32_t code, int32_t apply, bool force)
{
    SetMotionParam(code, false);
    m_TriggerDistance = 0.0f;
    if (apply != 1 || force)
    {
        m_TriggerDistance = TriggerDistanceOf(code);
        if (apply == 0)
            return;
    }
    m_Arrived = false;
    ApplyMotion(3, true);
}

void RunnerAnimDriver::ResetPendingTriggers()
{
    PlayerAnimator* animator = get_Animator();
    if (animator == nullptr)
        return;
    animator->ResetTrigger(RunnerAnimName(kMotionTrigger));
    animator->ResetTrigger(RunnerAnimName(kStartTrigger));
    animator->ResetTrigger(RunnerAnimName(kStanceTrigger));
}

void RunnerAnimDriver::ApplyMotion(int32_t kind, bool fire)
{
    SetBlend(1.0f, 0.5f);
    PlayerAnimator* animator = get_Animator();
    if (animator == nullptr)
        return;
    animator->SetInteger(RunnerAnimName(kMotionKind), kind);
    if (!fire)
        return;
    ResetPendingTriggers();
    animator->SetTrigger(RunnerAnimName(kMotionTrigger), false, -1);
}

void RunnerAnimDriver::SetBlend(float a, float b)
{
    if (PlayerAnimator* animator = get_Animator())
    {
        animator->SetFloat(RunnerAnimName(kBlendA), a);
        animator->SetFloat(RunnerAnimName(kBlendB), b);
    }
}

void RunnerAnimDriver::SetStance(int32_t a, int32_t b)
{
    if (PlayerAnimator* animator = get_Animator())
    {
        animator->SetInteger(RunnerAnimName(kStanceA), a);
        animator->SetInteger(RunnerAnimName(kStanceB), b);
        animator->SetTrigger(RunnerAnimName(kStanceTrigger), false, -1);
    }
}

void RunnerAnimDriver::SetArrived(bool value)
{
    m_Arrived = value;
    ApplyMotion(3, true);
}

void RunnerAnimDriver::Reset()
{
    m_TriggerDistance = 0.0f;
    m_Arrived = false;
    SetMotion(0, 0, false);
}

void RunnerAnimDriver::PickArrivalMotion(bool rounding)
{
    const bool advancing = m_Mover != nullptr && m_Mover->get_Advancing();
    SetMotion(rounding && advancing ? RoundingMotion() : ArrivalMotion(), 0, false);
}

int32_t RunnerAnimDriver::RoundingMotion()
{
    FieldMover* mover = m_Mover;
    if (mover == nullptr)
        return 1;
    const int32_t next = mover->get_TargetBase();
    const bool settled = mover->get_Stealing();
    if (next == 4)
        return settled ? 202 : 203;
    if (next == 2 || next == 3)
        return settled ? 102 : 100;
    if (next != 1 || settled)
        return 1;
    const int32_t code = RunnerAnimPlayCode(m_BaseRunning);
    const bool groupX = code == 5 || code == 6 || code == 10 || code == 11;
    MatchState* state = RunnerAnimState(m_Controller);
    const bool ballLive = state != nullptr && state->m_BallValue > 0.0f;
    const bool onPath = mover->CurrentMoveIsPath();
    if (!groupX)
    {
        if (!onPath)
            return 1;
        if (ballLive)
            return 7;
        return MatchRandom::Chance(50.0f) ? 6 : 5;
    }
    if (ballLive)
        return 7;
    FielderGroup* fielders = m_Controller != nullptr ? m_Controller->get_Fielders() : nullptr;
    RunnerJudge* judge = m_BaseRunning != nullptr ? m_BaseRunning->get_Judge() : nullptr;
    if (fielders != nullptr && judge != nullptr)
    {
        const float throwTime = fielders->GetThrowTime(next, mover->get_Forced());
        const float runTime = judge->GetRunTime(mover, false, mover->GetActorPosition(), MatchRandom::GetBasePosition(next));
        if (throwTime <= runTime + kRunnerAnimRoundingMargin)
            return 7;
    }
    if (!onPath)
        return 7;
    return MatchRandom::Chance(50.0f) ? 5 : 6;
}

int32_t RunnerAnimDriver::ArrivalMotion()
{
    FieldMover* mover = m_Mover;
    if (mover == nullptr)
        return 0;
    const int32_t next = mover->get_TargetBase();
    const bool advancing = mover->get_Advancing();
    if (advancing && next == 1)
        return 1;
    RunnerJudge* judge = m_BaseRunning != nullptr ? m_BaseRunning->get_Judge() : nullptr;
    const float margin = judge != nullptr ? judge->GetSafetyMargin(mover) : MoverConstants::Get(25);
    const int32_t code = RunnerAnimPlayCode(m_BaseRunning);
    const bool code10or11 = code == 10 || code == 11;
    const bool notNextOfStart = next != mover->get_StartBase() + 1;
    if (margin < MoverConstants::Get(23))
    {
        if (next == 4)
            return MatchRandom::Chance(50.0f) ? 202 : 200;
        const int32_t forced = m_BaseRunning != nullptr ? m_BaseRunning->CountForcedRunners() : 0;
        if (forced < 2 || code10or11 || notNextOfStart)
            return 102;
        return advancing ? 100 : 102;
    }
    if (margin < MoverConstants::Get(24))
    {
        if (next == 4)
            return 201;
        if (code10or11 || notNextOfStart)
            return 103;
        return advancing ? 100 : 103;
    }
    if (advancing)
        return next == 4 ? 203 : 101;
    if (next == 4)
        return 203;
    if (margin >= MoverConstants::Get(25))
        return 100;
    return MatchRandom::Chance(50.0f) ? 103 : 100;
}

void RunnerAnimDriver::StandMotion()
{
    FieldMover* mover = m_Mover;
    if (mover == nullptr)
        return;
    if (mover->get_TargetBase() != mover->get_AssignedBase() || mover->get_Flag())
        return;
    if (PlayerAnimator* animator = get_Animator())
        if (animator->GetInteger(RunnerAnimName(kStanceA)) != 0 || animator->GetInteger(RunnerAnimName(kStanceCheck)) != 0)
            return;
    int32_t base = mover->get_TargetBase();
    if (mover->get_Advancing() && m_TriggerDistance == 0.0f)
        base = mover->get_ReachedBase() + 1;
    int32_t code = 0;
    if (base == 1)
        code = 1;
    else if (base == 2 || base == 3)
        code = 100;
    else if (base == 4)
        code = 203;
    SetMotionParam(code, false);
    m_TriggerDistance = 0.0f;
    m_Arrived = false;
    ApplyMotion(3, true);
}

void RunnerAnimDriver::SetSlideMotion()
{
    FieldMover* mover = m_Mover;
    if (mover == nullptr || mover->get_Stealing())
        return;
    if (mover->get_RunnerIndex() == 0 && mover->get_TargetBase() == 1 && mover->get_Advancing())
        return;
    SetMotion(mover->get_TargetBase() == 4 ? 200 : 102, 0, false);
}

void RunnerAnimDriver::SetBatterParams(int32_t kind)
{
    PlayerAnimator* animator = get_Animator();
    if (animator == nullptr)
        return;
    MatchState* state = RunnerAnimState(m_Controller);
    animator->SetInteger(AnimParams::Bat2(4), kind);
    animator->SetBool(AnimParams::Bat2(0), state != nullptr && state->m_PitchFlagB);
    animator->SetInteger(AnimParams::Bat2(5), state != nullptr ? state->m_PitchIntB : 0);
    animator->SetInteger(AnimParams::Bat2(6), state != nullptr ? state->m_PitchIntA : 0);
    switch (kind)
    {
        case 0:
            SetBatterFlags(false, false, false);
            break;
        case 1:
            SetBatterFlags(true, false, false);
            break;
        case 2:
        case 3:
            SetBatterFlags(true, state != nullptr && state->m_PitchFlagA, true);
            break;
        case 4:
        {
            const float v = state != nullptr ? state->m_ReferenceX : 0.0f;
            const float centre = MatchRandom::ZoneCenter.x;
            const float width = MatchRandom::StrikeZone.get_width();
            MatchPlayer* player = get_Player();
            const bool hand = player != nullptr && player->get_Hand() != 0;
            const bool inside = hand ? centre + width * 0.5f < v : v < centre - width * 0.5f;
            animator->SetInteger(AnimParams::Bat2(7), inside ? 1 : 0);
            SetBatterFlags(true, false, false);
            break;
        }
        default:
            break;
    }
}

void RunnerAnimDriver::SetBatterFlags(bool a, bool b, bool c)
{
    PlayerAnimator* animator = get_Animator();
    if (animator == nullptr)
        return;
    animator->SetBool(AnimParams::Bat2(1), a);
    animator->SetBool(AnimParams::Bat2(2), b);
    animator->SetBool(AnimParams::Bat2(3), c);
    ResetPendingTriggers();
    animator->SetTrigger(RunnerAnimName(kStartTrigger), false, -1);
}

int32_t RunnerAnimDriver::ZoneCell(float x, float y)
{
    const float t1 = GameSettings::CentreCellHalfWidth;
    const float t2 = GameSettings::CentreCellHalfHeight;
    const int32_t column = x < -t1 ? 1 : (x >= t1 ? 3 : 2);
    const int32_t row = y >= t2 ? 0 : (y < -t2 ? 2 : 1);
    return row * 3 + column;
}

void RunnerAnimDriver::SetPitchParams(bool swing, int32_t& outcome, int32_t& cell)
{
    MatchState* state = RunnerAnimState(m_Controller);
    const NuvexEngine::Vector2 pitch = state != nullptr ? state->m_PitchLocation : NuvexEngine::Vector2(0.0f, 0.0f);
    const float x = RunnerAnimZoneAxis(pitch.x, MatchRandom::ZoneCenter.x, MatchRandom::StrikeZone.get_width());
    const float y = RunnerAnimZoneAxis(pitch.y, MatchRandom::ZoneCenter.y, MatchRandom::StrikeZone.get_height());
    if (PlayerAnimator* animator = get_Animator())
    {
        animator->SetFloat(AnimParams::Bat2(8), x);
        animator->SetFloat(AnimParams::Bat2(9), y);
    }
    const float t1 = GameSettings::CentreCellHalfWidth;
    const float t2 = GameSettings::CentreCellHalfHeight;
    cell = -t1 <= x && x <= t1 && -t2 <= y && y <= t2 ? 5 : ZoneCell(x, y);
    const bool flagA = state != nullptr && state->m_PitchFlagA;
    if (flagA)
    {
        outcome = state->m_PitchFlagC ? OutcomeWithStrikes(swing) : OutcomeByTiming(swing);
        if (outcome == 2 || outcome == 3)
            cell = 5;
        return;
    }
    outcome = state != nullptr && state->m_PitchFlagD ? 0 : OutcomeWithStrikes(swing);
}

int32_t RunnerAnimDriver::OutcomeWithStrikes(bool swing)
{
    MatchState* state = RunnerAnimState(m_Controller);
    const bool flagA = state != nullptr && state->m_PitchFlagA;
    const bool flagC = state != nullptr && state->m_PitchFlagC;
    if (state != nullptr && state->m_Strikes > 1)
    {
        if (!swing)
            return flagC ? 4 : 5;
        return flagA ? 101 : 103;
    }
    if (!swing)
        return 4;
    return flagC ? 101 : 102;
}

int32_t RunnerAnimDriver::OutcomeByTiming(bool swing)
{
    if (swing)
        return 100;
    MatchState* state = RunnerAnimState(m_Controller);
    const float v = state != nullptr ? state->m_TimingValue : 0.0f;
    if (v >= GameSettings::CentreCellHalfWidth && state != nullptr && state->m_SituationCode == 12)
        return MatchRandom::Chance(50.0f) ? 2 : 3;
    return v >= GameSettings::CentreCellHalfHeight ? 1 : 0;
}

void RunnerAnimDriver::SetRunAction(int32_t value, bool restart)
{
    m_RunAction = value;
    m_Restarted = restart;
}

void RunnerAnimDriver::SetAction(int32_t value, bool restart)
{
    m_Action = value;
    m_Restarted = restart;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::RunnerAnimDriver, Game::FieldMoverPart, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunnerAnimDriver");
NUVEX_SCRIPT_FIELD(Game::RunnerAnimDriver, m_TriggerDistance);
NUVEX_SCRIPT_FIELD(Game::RunnerAnimDriver, m_Arrived);
NUVEX_SCRIPT_METHOD(Game::RunnerAnimDriver, FoulCode);
NUVEX_SCRIPT_METHOD(Game::RunnerAnimDriver, ZoneCell);
