#include "Game/Match/Control/Mode3PlayState.h"
#include <cmath>
#include "Game/Data/FloatListTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Actors/PresetHit.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/ModeSideRecords.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "Game/Match/Simulation/HighlightPlayResultProcessor.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "ScriptApi/Core/Mathf.h"
#include "ScriptApi/Core/Random.h"

namespace Game
{
namespace
{
MatchController* Mode3Controller()
{
    return ScriptNotNull(PlayState::s_Controller);
}
}  // namespace

void Mode3PlayState::Construct()
{
    PlayFlowHandler::Construct();
    m_WaitA = 1.0f;
    m_WaitB = 2.0f;
    m_WaitC = 2.0f;
    m_WaitD = 0.6f;
}

bool Mode3PlayState::Attach(MatchController* controller)
{
    PlayFlowHandler::Attach(controller);
    MatchController* match = ScriptNotNull(controller);
    ScriptNotNull(match->m_AwayTeam)->set_AutoPlay(1);
    ScriptNotNull(match->m_HomeTeam)->set_AutoPlay(1);
    if (match->GetPlayState() == 0)
        match->ChangeState(3, false);
    if (match->m_CameraDirector != nullptr)
        match->m_CameraDirector->set_Locked(false);
    if (ScriptNotNull(match->m_State)->m_RuleValue2 == 0)
        ModeSideRecords::InvokeStartHook(kAutoStartNotice);
    return true;
}

float Mode3PlayState::GetTimeScale(int32_t state)
{
    switch (state)
    {
        case 17: case 19: return SpeedTuningScale(3);
        case 18: case 20: return SpeedTuningScale(5);
        case 21: return SpeedTuningScale(4);
        default: return SpeedTuningScale(5);
    }
}

float Mode3PlayState::GetStateDuration(int32_t state)
{
    switch (state)
    {
        case 23: return m_WaitA;
        case 25: return m_WaitB;
        case 26: return m_WaitC;
        case 28: return m_WaitD;
        case 29: case 30: case 31: return AutoPlayTuning::Get(state - 19);
        case 33: case 34: case 35: case 36: return AutoPlayTuning::Get(state - 20);
        default: return PlayFlowHandler::GetStateDuration(state);
    }
}

PresetHit* Mode3PlayState::get_Override()
{
    return ScriptNotNull(Mode3Controller()->m_PresetHit);
}

void Mode3PlayState::Fixed16()
{
    PollEngine();
}

void Mode3PlayState::Enter17()
{
    MatchController* controller = Mode3Controller();
    MatchPlayer* pitcher = ScriptNotNull(ScriptNotNull(controller->GetFieldingTeam())->GetPitcher());
    ScriptNotNull(controller->m_State)->m_PitchKind = ScriptNotNull(pitcher->get_Abilities())->PickPitchType();
    controller->ChangeState(19, false);
}

void Mode3PlayState::Fixed31()
{
    if (!(kSideChangeWait < ScriptNotNull(m_Timer)->m_Elapsed))
        return;
    m_Timer->Start(false);
    Mode3Controller()->ChangeState(32, false);
}

int32_t Mode3PlayState::NextAfterAtBat(bool atBatEnded)
{
    const int32_t next = Mode1PlayState::NextAfterAtBat(atBatEnded);
    PlayModeSlot* slot = Mode3Controller()->m_ModeSlot;
    if (next == 16 && slot != nullptr && slot->m_RequestedKind != 0 && slot->m_RequestedKind != 3)
        return 31;
    return next;
}

void Mode3PlayState::PollEngine()
{
    MatchController* controller = Mode3Controller();
    if (m_Phase == 2)
    {
        m_Phase = 0;
        PrepareAtBat();
        return;
    }
    get_Override()->m_Enabled = false;
    PlayResultProcessor* engine = MatchContext::get_Simulator();
    for (int32_t poll = 0; poll < kPollLimit && engine != nullptr; ++poll)
    {
        const int32_t event = engine->SimulateUntilBreak();
        if (event == StepResult::HandOver)
        {
            AtBatRecord* record = static_cast<AtBatRecord*>(engine->GetNextRecord());
            if (record == nullptr)
                break;
            MatchTeam* batting = ScriptNotNull(controller->GetBattingTeam());
            batting->m_BatterIndex = record->m_Slot >= 0 && record->m_Slot < 9 ? record->m_Slot : 0;
            if (MatchPlayer* pitcher = ScriptNotNull(controller->GetFieldingTeam())->GetPitcher())
                pitcher->AddPitches(record->m_Pitches);
            MatchState* state = ScriptNotNull(controller->m_State);
            // Under the full-count start rule every at-bat stays at 2 and 3.
            state->m_Strikes = state->m_CountRule == 1 ? 2 : record->m_Strikes;
            state->m_Balls = state->m_CountRule == 1 ? 3 : record->m_Balls;
            ApplyResult(record->m_ResultCode);
            break;
        }
        if (event == StepResult::MatchOver)
        {
            controller->ChangeState(35, false);
            return;
        }
        if (event == StepResult::HalfOver)
            m_Phase = 1;
        ++m_PollCount;
    }
    if (m_Phase == 1)
    {
        m_Phase = 2;
        controller->ChangeState(31, true);
        return;
    }
    PrepareAtBat();
}

void Mode3PlayState::PrepareAtBat()
{
    MatchController* controller = Mode3Controller();
    PlayFlowSteps::get_Current()->ResetForNextPitch(controller);
    controller->ChangeState(17, false);
}

void Mode3PlayState::FixPitch(PresetHit* preset)
{
    MatchPlayer* pitcher = ScriptNotNull(Mode3Controller()->GetFieldingTeam())->GetPitcher();
    preset->m_PitchSet = true;
    if (pitcher != nullptr && pitcher->get_Abilities() != nullptr)
    {
        PlayerAbilities* abilities = pitcher->get_Abilities();
        preset->m_PitchSlot = abilities->PickPitchSlot();
        const NuvexEngine::Vector2 point = abilities->PickPitchTarget();
        preset->m_PitchLocation = NuvexEngine::Vector3(point.x, point.y, 0.0f);
    }
}

void Mode3PlayState::ApplyResult(int32_t resultType)
{
    PresetHit* preset = get_Override();
    preset->Reset();
    preset->m_Enabled = true;
    switch (resultType)
    {
        case 3:
        {
            FixPitch(preset);
            preset->m_Active = true;
            preset->m_HitValueA = NuvexEngine::Random::Range(BattedBallTuning::Get(0), BattedBallTuning::Get(1));
            preset->m_HitDirection = NuvexEngine::Random::Range(BattedBallTuning::Get(2), BattedBallTuning::Get(3));
            preset->m_HitValueB = NuvexEngine::Mathf::Lerp(BattedBallTuning::Get(4), BattedBallTuning::Get(5), std::fabs(preset->m_HitDirection / kLineSprayAngle));
            break;
        }
        case 4:
            FixPitch(preset);
            preset->m_PitchTaken = true;
            preset->m_Active = false;
            break;
        case 5:
        {
            FixPitch(preset);
            preset->m_PitchHitByPitch = true;
            preset->m_Active = false;
            MatchPlayer* batter = ScriptNotNull(Mode3Controller()->GetBattingTeam())->GetCurrentBatter();
            const bool hand = batter != nullptr && batter->get_Hand() != 0;
            preset->m_PitchLocation.x = hand ? NuvexEngine::Random::Range(0.5f, 0.6f) : NuvexEngine::Random::Range(-0.6f, -0.5f);
            break;
        }
        case 8: case 11: case 12:
            preset->m_Enabled = false;
            break;
        case 13:
            FixPitch(preset);
            preset->m_NoHit = true;
            preset->m_Active = NuvexEngine::Random::Range(0, 2) == 0;
            break;
        default:
            // Type 16's recorded batted balls have no table yet: the fixed
            // pitch only, as for a missing record.
            if (resultType <= 17)
                FixPitch(preset);
            else
                preset->m_Enabled = false;
            break;
    }
    ++m_AppliedCount;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::Mode3PlayState, Game::Mode1PlayState, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode3PlayState");
NUVEX_SCRIPT_FIELD(Game::Mode3PlayState, m_Phase);
NUVEX_SCRIPT_FIELD(Game::Mode3PlayState, m_PollCount);
NUVEX_SCRIPT_FIELD(Game::Mode3PlayState, m_AppliedCount);
NUVEX_SCRIPT_FIELD(Game::Mode3PlayState, m_WaitA);
NUVEX_SCRIPT_FIELD(Game::Mode3PlayState, m_WaitB);
NUVEX_SCRIPT_FIELD(Game::Mode3PlayState, m_WaitC);
NUVEX_SCRIPT_FIELD(Game::Mode3PlayState, m_WaitD);
NUVEX_SCRIPT_METHOD(Game::Mode3PlayState, PollEngine);
NUVEX_SCRIPT_METHOD(Game::Mode3PlayState, ApplyResult);
