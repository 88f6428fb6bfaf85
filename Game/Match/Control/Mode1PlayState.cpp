#include "Game/Match/Control/Mode1PlayState.h"
#include "Game/Data/FloatListTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRecordStore.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayRecorder.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/MatchNotice.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace Game
{
namespace
{
MatchController* Mode1Controller()
{
    return ScriptNotNull(PlayState::s_Controller);
}

// The runner counts of the base running (kind 2 out, 3 scored).
int32_t Mode1CountRunners(int32_t kind)
{
    BaseRunningLogic* running = Mode1Controller()->m_Running;
    return running != nullptr ? running->CountRunners(kind) : 0;
}
}  // namespace

// ---------------------------------------------------------------------------
// Mode 1
// ---------------------------------------------------------------------------

float Mode1PlayState::SpeedTuningScale(int32_t entry)
{
    const float scale = SpeedTuning::Get(entry);
    return scale > 0.0f ? scale : 1.0f;
}

float Mode1PlayState::UserTimeScale(int32_t state)
{
    if (state == 17 || state == 19)
        return SpeedTuningScale(6);
    return SpeedTuningScale(state == 21 ? 7 : 8);
}

float Mode1PlayState::GetTimeScale(int32_t state)
{
    return UserTimeScale(state);
}

void Mode1PlayState::StartMode(MatchController* controller, int32_t notice)
{
    PlayFlowHandler::Attach(controller);
    MatchController* match = ScriptNotNull(controller);
    // Away first, then home: the order of the controller's team slots.
    MatchTeam* teams[] = {match->m_AwayTeam, match->m_HomeTeam};
    for (MatchTeam* team : teams)
    {
        if (team != nullptr)
            team->set_AutoPlay(team->get_IsUser() ? 0 : 1);
    }
    if (match->GetPlayState() == 0)
        match->ChangeState(3, false);
    if (MatchCameraDirector* camera = match->m_CameraDirector)
    {
        camera->set_Locked(false);
        camera->SetView(kOpeningCameraView, false, nullptr);
    }
    m_Started = true;
    if (ScriptNotNull(match->m_State)->m_RuleValue2 == 0)
        MatchNotice::Start(notice);
}

bool Mode1PlayState::Attach(MatchController* controller)
{
    StartMode(controller, kStartNotice);
    return true;
}

bool Mode1PlayState::TimedStep(int32_t state, int32_t next)
{
    return MoveWhenTimed(state, next, true);
}

void Mode1PlayState::Fixed8()
{
    TimedStep(8, 9);
}

void Mode1PlayState::Enter16()
{
    PlayFlowHandler::Enter16();
    MatchRecordStore::get_Recorder()->CaptureSituation();
}

void Mode1PlayState::Fixed16()
{
    PlayFlowHandler::Fixed16();
    TimedStep(16, 17);
}

void Mode1PlayState::Enter17()
{
    PlayFlowHandler::Enter17();
    MatchController* controller = Mode1Controller();
    MatchTeam* fielding = ScriptNotNull(controller->GetFieldingTeam());
    if (fielding->get_AutoPlay() == 0 && fielding->get_IsUser())
        return;
    // The automatic pitcher has chosen already: straight to the pitch.
    if (ScriptNotNull(controller->m_State)->m_PitchKind >= kAutoPitchKind && ScriptNotNull(controller->GetBattingTeam())->IsAutoInRelay())
        controller->ChangeState(19, false);
}

void Mode1PlayState::Enter18()
{
    PlayFlowHandler::Enter18();
    MatchController* controller = Mode1Controller();
    MatchTeam* fielding = ScriptNotNull(controller->GetFieldingTeam());
    if (!fielding->IsAutoInRelay() && fielding->get_IsUser())
        return;
    controller->ChangeState(19, true);
}

void Mode1PlayState::Exit18()
{
    PlayFlowHandler::Exit18();
    PlayRecorder* recorder = MatchRecordStore::get_Recorder();
    recorder->CaptureSteals();
    recorder->CapturePitcher();
}

void Mode1PlayState::Enter19()
{
    PlayFlowHandler::Enter19();
    MatchController* controller = Mode1Controller();
    const int32_t outcome = ScriptNotNull(controller->m_State)->m_PickoffBase;
    if (outcome == kPitchThrownOutcome)
    {
        controller->ChangeState(20, false);
        return;
    }
    // A throw to a base (1 to 3) is the fielder group's pick-off play.
    if (outcome >= 1 && outcome <= 3 && controller->m_Fielders != nullptr)
        controller->m_Fielders->Pickoff(outcome);
    controller->ChangeState(25, false);
}

void Mode1PlayState::Exit20()
{
    PlayFlowHandler::Exit20();
    ScriptNotNull(Mode1Controller()->m_State)->m_PitchDone = 1;
}

void Mode1PlayState::Fixed23()
{
    PlayFlowHandler::Fixed23();
    MatchState* state = ScriptNotNull(Mode1Controller()->m_State);
    if (state->AnyStealOrdered() && state->m_Outs < 3)
        return;
    TimedStep(23, Mode1CountRunners(3) == 0 ? 28 : 30);
}

void Mode1PlayState::Exit21()
{
    PlayFlowHandler::Exit21();
    MatchRecordStore::get_Recorder()->CapturePitch();
}

void Mode1PlayState::Fixed26()
{
    PlayFlowHandler::Fixed26();
    if (IsFieldPlayOver())
        TimedStep(26, Mode1CountRunners(3) == 0 ? 28 : 30);
    else
        ScriptNotNull(m_Timer)->m_Elapsed = 0.0f;
}

void Mode1PlayState::Enter28()
{
    PlayFlowHandler::Enter28();
    MatchRecordStore::get_Recorder()->Submit();
}

void Mode1PlayState::Fixed28()
{
    PlayFlowHandler::Fixed28();
    if (GetStateDuration(28) < ScriptNotNull(m_Timer)->m_Elapsed)
        CloseAtBat();
}

int32_t Mode1PlayState::NextAfterAtBat(bool atBatEnded)
{
    MatchState* state = ScriptNotNull(Mode1Controller()->m_State);
    if (state->IsGameOver())
        return 35;
    if (state->m_Outs < 3)
        return atBatEnded ? 16 : 17;
    return 31;
}

void Mode1PlayState::CloseAtBat()
{
    MatchController* controller = Mode1Controller();
    m_Timer->Start(false);
    MatchState* state = ScriptNotNull(controller->m_State);
    const bool atBatEnded = state->IsAtBatOver();
    if (atBatEnded)
    {
        MatchTeam* batting = ScriptNotNull(controller->GetBattingTeam());
        MatchPlayer* batter = batting->GetCurrentBatter();
        if (batter != nullptr && batter->get_Position() == 10)
            batter->ShowModel(false);
        batting->NextBatter();
    }
    controller->ChangeState(NextAfterAtBat(atBatEnded), false);
}

void Mode1PlayState::Fixed29()
{
    PlayFlowHandler::Fixed29();
    TimedStep(29, 30);
}

void Mode1PlayState::Enter30()
{
    PlayFlowHandler::Enter30();
    MatchController* controller = Mode1Controller();
    const int32_t runs = Mode1CountRunners(3);
    ScriptNotNull(controller->m_State)->AddRuns(runs, 2);
    // A double play (or more) earns the batter no runs batted in.
    if (runs <= 0 || Mode1CountRunners(2) > 1)
        return;
    MatchPlayer* batter = ScriptNotNull(controller->GetBattingTeam())->GetCurrentBatter();
    if (batter != nullptr && batter->get_Stats() != nullptr)
        batter->get_Stats()->RunsBattedIn(runs);
}

void Mode1PlayState::Fixed30()
{
    PlayFlowHandler::Fixed30();
    TimedStep(30, 28);
}

void Mode1PlayState::Fixed32()
{
    PlayFlowHandler::Fixed32();
    MatchNotice::Query();
    if (MatchNotice::IsSet())
        return;
    m_Timer->Start(false);
    Mode1Controller()->ChangeState(16, false);
}

// ---------------------------------------------------------------------------
// Mode 2
// ---------------------------------------------------------------------------

bool Mode2PlayState::Attach(MatchController* controller)
{
    Mode1PlayState::Attach(controller);
    MatchController* match = ScriptNotNull(controller);
    ScriptNotNull(match->m_AwayTeam)->set_AutoPlay(1);
    ScriptNotNull(match->m_HomeTeam)->set_AutoPlay(1);
    if (match->GetPlayState() == 0)
        match->ChangeState(3, false);
    if (match->m_CameraDirector != nullptr)
        match->m_CameraDirector->set_Locked(false);
    if (ScriptNotNull(match->m_State)->m_RuleValue2 == 0)
        MatchNotice::Start(kStartNotice);
    return true;
}

float Mode2PlayState::GetTimeScale(int32_t state)
{
    if (state == 17 || state == 19)
        return SpeedTuningScale(3);
    return SpeedTuningScale(state == 21 ? 4 : 5);
}

void Mode2PlayState::Enter16()
{
    Mode1PlayState::Enter16();
    MatchCameraDirector* camera = Mode1Controller()->m_CameraDirector;
    if (camera != nullptr && camera->get_ViewId() != kKeptCameraView)
        camera->NextViewC();
}

void Mode2PlayState::ChoosePitch()
{
    MatchController* controller = Mode1Controller();
    MatchPlayer* pitcher = ScriptNotNull(ScriptNotNull(controller->GetFieldingTeam())->GetPitcher());
    ScriptNotNull(controller->m_State)->m_PitchKind = ScriptNotNull(pitcher->get_Abilities())->PickPitchType();
    controller->PreparePitcher();
    controller->ChangeState(19, false);
}

void Mode2PlayState::Enter17()
{
    // The flow's pitch set-up (ball in hand, the computer's plans, zones,
    // the fielders' preparation), then the automatic choice.
    PlayFlowHandler::Enter17();
    ChoosePitch();
}

// ---------------------------------------------------------------------------
// Modes 7, 9 and 11
// ---------------------------------------------------------------------------

void Mode7PlayState::ResetPlay()
{
    MatchController* controller = Mode1Controller();
    PlayFlowSteps::get_Current()->ResetForNextPitch(controller);
    ScriptNotNull(controller->m_State)->ResetForPitch();
}

void Mode7PlayState::Exit28()
{
    Mode1Controller()->ChangeState(17, false);
}

void Mode7PlayState::Fixed26()
{
    if (!(kPracticeWait < ScriptNotNull(m_Timer)->m_Elapsed))
        return;
    ResetPlay();
    Mode1Controller()->ChangeState(28, false);
}

void Mode7PlayState::Enter29()
{
    ResetPlay();
    Mode1Controller()->ChangeState(17, false);
}

void Mode9PlayState::Fixed6()
{
    TimedStep(6, 8);
}

void Mode11PlayState::Enter3()
{
    Mode1Controller()->ChangeState(16, false);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::Mode1PlayState, Game::PlayFlowHandler, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode1PlayState");
NUVEX_SCRIPT_FIELD(Game::Mode1PlayState, m_Started);
NUVEX_SCRIPT_METHOD(Game::Mode1PlayState, TimedStep);
NUVEX_SCRIPT_METHOD(Game::Mode1PlayState, CloseAtBat);
NUVEX_SCRIPT_CLASS(Game::Mode2PlayState, Game::Mode1PlayState, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode2PlayState");
NUVEX_SCRIPT_CLASS(Game::Mode7PlayState, Game::Mode1PlayState, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode7PlayState");
NUVEX_SCRIPT_CLASS(Game::Mode9PlayState, Game::Mode1PlayState, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode9PlayState");
NUVEX_SCRIPT_CLASS(Game::Mode11PlayState, Game::Mode1PlayState, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "Mode11PlayState");
