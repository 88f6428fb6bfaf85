#include "Game/Match/Control/Mode3PlayState.h"
#include "Game/Match/Control/AutoPlayState.h"
#include <cmath>
#include "Game/Data/FloatListTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Actors/PresetHit.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Core/GameOptions.h"
#include "Game/Match/Actors/DefenseGroup.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Ball/BattedBallTable.h"
#include "Game/Match/Ball/MatchBall.h"
#include "Game/Match/Control/MatchNotice.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Control/PitchCycleStates.h"
#include "Game/Match/Model/MatchEntry.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Stage/MatchAudio.h"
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
// The batter animator's hand parameter.
constexpr int32_t kMode3HandParameter = 0;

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
    // The start shared with the fixed-speed automatic kind.
    AutoPlayState::Start(controller);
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

bool Mode3PlayState::IsReplayEntry()
{
    MatchInfo* info = MatchContext::get_Info();
    MatchEntry* entry = info != nullptr ? info->m_Entry : nullptr;
    return entry != nullptr && entry->m_ResumeAtBat;
}

void Mode3PlayState::ExitReady()
{
    PlayFlowHandler::ExitReady();
    if (PlayResultProcessor* engine = MatchContext::get_Simulator())
        engine->Begin();
}

void Mode3PlayState::Fixed16()
{
    PollEngine();
}

void Mode3PlayState::SetUpPitch()
{
    MatchController* controller = Mode3Controller();
    MatchState* state = ScriptNotNull(controller->m_State);
    MatchTeam* fielding = ScriptNotNull(controller->GetFieldingTeam());
    MatchPlayer* pitcher = fielding->GetPitcher();
    // A quick match (results without the scene) has no audio, camera, ball
    // or fielders: only the match state's part is set up there.
    if (MatchAudio* audio = controller->m_Audio)
    {
        controller->PlayTwoStrikeCheer();
        const bool full = state->m_Strikes == 2 && state->m_Balls == 3;
        audio->StopCue(full ? 29 : 30);
        audio->PlayCue(full ? 30 : 29);
    }
    if (MatchCameraDirector* camera = controller->m_CameraDirector)
        camera->SetView(pitcher != nullptr && pitcher->get_Hand() != 0 ? 25 : 22);
    PlayDecider* decider = controller->m_Decider;
    if (decider != nullptr)
        decider->Reset();
    if (BaseRunningLogic* running = controller->m_Running)
        ScriptNotNull(running->get_Decider())->Reset();
    if (MatchBall* ball = controller->m_Ball)
        ball->AttachToHand(pitcher);
    fielding->BuildZones();
    if (decider != nullptr)
        state->m_SwingTiming = decider->PlanSwing(state->m_PitchIntent);
    // The fielder group's pitch preparation, as in the flow's own set-up.
    if (FielderGroup* fielders = controller->m_Fielders)
    {
        if (controller->m_Defense != nullptr && controller->m_Defense->GetPlayerAtPosition(11) != nullptr)
            fielders->HoldRunnerOnFirst();
        fielders->CatcherSetTrigger();
    }
}

void Mode3PlayState::Enter17()
{
    SetUpPitch();
    Mode2PlayState::ChoosePitch();
}

void Mode3PlayState::Exit18()
{
    Mode1PlayState::Exit18();
    PresetHit* preset = get_Override();
    if (!preset->m_Enabled)
        return;
    MatchController* controller = Mode3Controller();
    MatchState* state = ScriptNotNull(controller->m_State);
    if (preset->m_Active)
    {
        state->m_BuntSwing = false;
        state->m_FullSwing = true;
        state->m_SwingDelay = kPresetSwingDelay;
        // The bat meets the ball where the pitch crosses the plate.
        if (MatchBall* ball = controller->m_Ball)
        {
            const NuvexEngine::Vector2 lateral = ball->GetPlatePosition();
            preset->m_HitVector = NuvexEngine::Vector3(lateral.x, lateral.y, 0.0f);
        }
    }
    else if (preset->m_PitchHitByPitch || preset->m_PitchTaken)
    {
        state->m_BuntSwing = false;
        state->m_FullSwing = false;
    }
}

void Mode3PlayState::RemoveBaseRunners()
{
    if (BaseRunningLogic* running = Mode3Controller()->m_Running)
    {
        for (int32_t position = 11; position <= 13; ++position)
            running->RemoveRunner(position);
    }
}

void Mode3PlayState::Enter31()
{
    MatchController* controller = Mode3Controller();
    MatchState* state = ScriptNotNull(controller->m_State);
    state->ClearPitchChart();
    if (m_Phase == 2)
        return;
    RemoveBaseRunners();
    m_Phase = 1;
    state->NextHalfInning();
    controller->ChangeState(32, true);
}

void Mode3PlayState::Enter32()
{
    if (m_Phase != 2)
        return;
    MatchController* controller = Mode3Controller();
    PlayFlowSteps* steps = PlayFlowSteps::get_Current();
    controller->PrepareHalfInning(0, controller->m_Stadium == nullptr || controller->m_Defense == nullptr);
    if (MatchBall* ball = controller->m_Ball)
        ball->Reset();
    steps->HideTeamModels(controller->GetBattingTeam());
    steps->HideTeamModels(controller->GetFieldingTeam());
    DefenseGroup* defense = controller->m_Defense;
    if (defense != nullptr)
    {
        defense->PreparePitcher();
        defense->PrepareFielders();
    }
    if (FielderGroup* fielders = controller->m_Fielders)
        fielders->Reset();
    if (BaseRunningLogic* running = controller->m_Running)
        running->Reset(true);
    if (defense != nullptr)
    {
        for (int32_t position = 11; position <= 13; ++position)
            if (MatchPlayer* runner = defense->GetPlayerAtPosition(position))
                runner->ShowModel(true);
    }
}

void Mode3PlayState::Exit31()
{
    // The next half was started in the match state on entry (or by the
    // engine) and is set up on the field by state 32.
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
        // A restored match shows its saved batted ball once, on the mode's
        // first poll, when the same batter is up.
        if (m_PollCount == 0 && IsReplayEntry())
        {
            ++m_PollCount;
            ReplaySavedBall();
            break;
        }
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
        {
            m_Phase = 1;
            RemoveBaseRunners();
        }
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

bool Mode3PlayState::ReplaySavedBall()
{
    MatchController* controller = Mode3Controller();
    ScriptingStringPtr mode = MatchController::PlayModeName(GetKind());
    MatchPlayer* batter = ScriptNotNull(controller->GetBattingTeam())->GetCurrentBatter();
    if (batter == nullptr || GameOptions::LoadBattedBallBatter(mode) != batter->get_PlayerId())
        return false;
    PresetHit* preset = get_Override();
    preset->Reset();
    preset->m_Enabled = true;
    FixPitch(preset);
    preset->m_Active = true;
    GameOptions::LoadBattedBall(mode, preset->m_HitVector, preset->m_HitValueA, preset->m_HitDirection, preset->m_HitValueB);
    return true;
}

// The at-bat of the engine's batter: the flow's at-bat set-up again, now
// that the engine may have moved the batting order on.
void Mode3PlayState::PrepareAtBat()
{
    MatchController* controller = Mode3Controller();
    PlayFlowSteps* steps = PlayFlowSteps::get_Current();
    MatchState* state = ScriptNotNull(controller->m_State);
    MatchTeam* fielding = ScriptNotNull(controller->GetFieldingTeam());
    MatchPlayer* batter = ScriptNotNull(controller->GetBattingTeam())->GetCurrentBatter();
    MatchPlayer* pitcher = fielding->GetPitcher();
    DefenseGroup* defense = controller->m_Defense;
    BaseRunningLogic* running = controller->m_Running;
    // The engine's batter may still stand on a base from its last step.
    if (defense != nullptr && running != nullptr && batter != nullptr)
    {
        for (int32_t position = 11; position <= 13; ++position)
            if (defense->GetPlayerAtPosition(position) == batter)
                running->RemoveRunner(position);
    }
    state->ClearPitchChart();
    if (defense != nullptr)
        defense->PrepareBatter();
    if (batter != nullptr && pitcher != nullptr)
        PitchCycleSteps::get_Current()->LinkRecords(batter, pitcher);
    steps->ResetForNextPitch(controller);
    steps->RebindStatLines(controller);
    if (batter != nullptr)
    {
        if (PlayerAnimator* animator = batter->get_PlayerAnimator())
            animator->SetInteger(kMode3HandParameter, batter->get_Hand());
    }
    if (MatchCameraDirector* camera = controller->m_CameraDirector)
        camera->SetView(pitcher != nullptr && pitcher->get_Hand() != 0 ? 25 : 22);
    if (MatchAudio* audio = controller->m_Audio)
    {
        audio->StopClips(0.0f);
        controller->PlayTwoStrikeCheer();
        audio->StopCue(30);
        audio->PlayCue(29);
    }
    if (controller->m_Fielders != nullptr)
    {
        ScriptNotNull(fielding->get_Alignment())->m_RequestedId = 0;
        controller->RefreshAlignment();
    }
    if (pitcher != nullptr)
        MatchGeometry::s_PitcherRating = pitcher->m_Rating;
    if (batter != nullptr)
        MatchGeometry::s_BatterRating = batter->m_Rating;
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
        case 16:
        {
            FixPitch(preset);
            // A recorded batted ball when there is one; else the pitch only.
            BattedBallEntry* recorded = BattedBallTable::PickRandom();
            if (recorded == nullptr)
                break;
            preset->m_Active = true;
            preset->m_HitValueB = NuvexEngine::Random::Range(recorded->m_SpeedMin, recorded->m_SpeedMax);
            preset->m_HitDirection = NuvexEngine::Random::Range(recorded->m_SprayMin, recorded->m_SprayMax);
            preset->m_HitValueA = NuvexEngine::Random::Range(recorded->m_LaunchMin, recorded->m_LaunchMax);
            break;
        }
        default:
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
