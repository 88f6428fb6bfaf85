#include "Game/Match/Control/PlayFlowHandler.h"
#include "Game/Core/GameLog.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "Game/Match/Stage/MatchStage.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Time.h"

namespace Game
{
namespace
{
void PlayFlowLogError(const char* format, int32_t value)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    (*args)[0] = ScriptBox(value);
    GameLog::ErrorFormat(ScriptingStringNew(format), args);
}

MatchController* PlayFlowController()
{
    return ScriptNotNull(PlayState::s_Controller);
}
}  // namespace

// ---------------------------------------------------------------------------
// The two tables of the durations
// ---------------------------------------------------------------------------

float PlayTimingTable::Get(int32_t rowId)
{
    if (s_Ids != nullptr)
    {
        for (int32_t i = 0; i < s_Ids->m_Size; ++i)
        {
            if (ScriptListGet(s_Ids, i) == rowId)
                return static_cast<float>(ScriptListGet(s_Seconds, i));
        }
    }
    PlayFlowLogError("PlayTimingTable has no row {0}", rowId);
    return 0.0f;
}

void PlayTimingTable::SetRow(int32_t rowId, int32_t seconds)
{
    if (s_Ids == nullptr)
    {
        s_Ids = ScriptListNew<int32_t>(16);
        s_Seconds = ScriptListNew<int32_t>(16);
    }
    for (int32_t i = 0; i < s_Ids->m_Size; ++i)
    {
        if (ScriptListGet(s_Ids, i) == rowId)
        {
            ScriptListSet(s_Seconds, i, seconds);
            return;
        }
    }
    ScriptListAdd(s_Ids, rowId);
    ScriptListAdd(s_Seconds, seconds);
}

void PlayTimingTable::Clear()
{
    s_Ids = nullptr;
    s_Seconds = nullptr;
}

int32_t GameIntConstants::Get(int32_t index)
{
    if (s_Values == nullptr || index < 0 || index >= s_Values->m_Size)
    {
        PlayFlowLogError("GameIntConstants has no entry {0}", index);
        return 0;
    }
    return ScriptListGet(s_Values, index);
}

void GameIntConstants::Set(int32_t index, int32_t value)
{
    if (index < 0)
        return;
    if (s_Values == nullptr)
        s_Values = ScriptListNew<int32_t>(16);
    while (s_Values->m_Size <= index)
        ScriptListAdd(s_Values, 0);
    ScriptListSet(s_Values, index, value);
}

void GameIntConstants::Clear()
{
    s_Values = nullptr;
}

// ---------------------------------------------------------------------------
// PlayFlowSteps
// ---------------------------------------------------------------------------

void PlayFlowSteps::RefreshAbilities(MatchController* controller) { ScriptNotNull(controller)->RefreshAbilities(); }
void PlayFlowSteps::RebindStatLines(MatchController* controller) { ScriptNotNull(controller)->RebindStatLines(); }

void PlayFlowSteps::ResetAnnouncer(MatchController* controller)
{
    // A quick match has no announcer.
    MatchAnnouncer* announcer = ScriptNotNull(controller)->m_Announcer;
    if (announcer != nullptr)
        announcer->Reset();
}

void PlayFlowSteps::PlayAnnouncerLine(MatchController* controller, int32_t line, int32_t position)
{
    MatchAnnouncer* announcer = ScriptNotNull(controller)->m_Announcer;
    if (announcer != nullptr)
        announcer->Play(line, position);
}

// A quick match (no audio) is played through without sound.
void PlayFlowSteps::PlayMusic(MatchController* controller, int32_t channel, bool loop, float fadeIn, float delay)
{
    if (ScriptNotNull(controller)->m_Audio != nullptr)
        MatchAudio::ServicePlaySound(channel, loop, fadeIn, delay);
}

void PlayFlowSteps::StopMusic(MatchController* controller, int32_t channel, float fade)
{
    if (ScriptNotNull(controller)->m_Audio != nullptr)
        MatchAudio::ServiceStopSound(channel, fade);
}

void PlayFlowSteps::SetCameraViewC(MatchController* controller, int32_t view)
{
    MatchCameraDirector* camera = ScriptNotNull(controller)->m_CameraDirector;
    if (camera != nullptr)
        camera->m_ViewC = view;
}

void PlayFlowSteps::RestartIdleHint(MatchController* controller)
{
    ScriptNotNull(ScriptNotNull(controller)->m_IdleHint)->Start();
}

void PlayFlowSteps::SetupBaseCoverage(MatchController* controller, int32_t kind)
{
    FielderGroup* fielders = ScriptNotNull(controller)->m_Fielders;
    if (fielders != nullptr)
        fielders->SetupBaseCoverage(kind);
}

void PlayFlowSteps::ResetForNextPitch(MatchController* controller)
{
    if (ScriptNotNull(controller)->m_Ball != nullptr)
        controller->ResetForNextPitch();
}

void PlayFlowSteps::PlaceTiebreakRunners(MatchController* controller)
{
    ScriptNotNull(controller)->PlaceTiebreakRunners();
}

void PlayFlowSteps::ResetPitchingDecisions()
{
    PitchingDecisions::ResetCurrent();
}

PlayFlowSteps* PlayFlowSteps::get_Current()
{
    static PlayFlowSteps* s_Default = nullptr;
    if (s_Current != nullptr)
        return s_Current;
    if (s_Default == nullptr)
        s_Default = ScriptNew<PlayFlowSteps>();
    return s_Default;
}

// ---------------------------------------------------------------------------
// PlayFlowHandler
// ---------------------------------------------------------------------------

void PlayFlowHandler::Construct()
{
    m_Timer = ScriptNew<PlayTimer>();
    PlayState::Construct();
}

bool PlayFlowHandler::Attach(MatchController* controller)
{
    s_Controller = controller;
    return true;
}

#define NUVEX_PLAY_FLOW_DISPATCH(call, ready) \
    switch (state) \
    { \
        case 1: case 2: ready; break; \
        case 3: call##3(); break; \
        case 4: call##4(); break; \
        case 5: call##5(); break; \
        case 6: call##6(); break; \
        case 7: call##7(); break; \
        case 8: call##8(); break; \
        case 9: call##9(); break; \
        case 10: call##10(); break; \
        case 11: call##11(); break; \
        case 12: call##12(); break; \
        case 13: call##13(); break; \
        case 14: call##14(); break; \
        case 15: call##15(); break; \
        case 16: call##16(); break; \
        case 17: call##17(); break; \
        case 18: call##18(); break; \
        case 19: call##19(); break; \
        case 20: call##20(); break; \
        case 21: call##21(); break; \
        case 22: call##22(); break; \
        case 23: call##23(); break; \
        case 24: call##24(); break; \
        case 25: call##25(); break; \
        case 26: call##26(); break; \
        case 28: call##28(); break; \
        case 29: call##29(); break; \
        case 30: call##30(); break; \
        case 31: call##31(); break; \
        case 32: call##32(); break; \
        case 33: call##33(); break; \
        case 34: call##34(); break; \
        case 35: call##35(); break; \
        case 36: call##36(); break; \
        default: break; \
    }

void PlayFlowHandler::EnterState(int32_t state)
{
    const float scale = MatchOptions::GetBool(kFastTimeScaleOption) ? kFastTimeScale : GetTimeScale(state);
    NuvexEngine::Time::set_timeScale(scale);
    ScriptNotNull(m_Timer)->Start(true);
    MatchController* controller = PlayFlowController();
    PlayFlowSteps* steps = PlayFlowSteps::get_Current();
    steps->ResetAnnouncer(controller);
    steps->RestartIdleHint(controller);
    NUVEX_PLAY_FLOW_DISPATCH(Enter, EnterReady())
}

void PlayFlowHandler::FixedUpdateState(int32_t state)
{
    if (!ScriptNotNull(m_Timer)->m_Running)
        return;
    m_Timer->Advance();
    NUVEX_PLAY_FLOW_DISPATCH(Fixed, FixedReady())
}

void PlayFlowHandler::ExitState(int32_t state)
{
    NUVEX_PLAY_FLOW_DISPATCH(Exit, ExitReady())
}

#undef NUVEX_PLAY_FLOW_DISPATCH

float PlayFlowHandler::GetStateDuration(int32_t state)
{
    switch (state)
    {
        case 2: return 10.0f;
        case 3: return PlayTimingTable::Get(1);
        case 4: return PlayTimingTable::Get(2);
        case 5: return PlayTimingTable::Get(3);
        case 6: return PlayTimingTable::Get(4);
        case 7: return PlayTimingTable::Get(5);
        case 8: return PlayTimingTable::Get(6);
        case 9: case 13: case 15: return PlayTimingTable::Get(7);
        case 10: case 12: case 14: return PlayTimingTable::Get(8);
        case 11: return 3.0f;
        case 16: return PlayTimingTable::Get(9);
        case 19: case 25: return 2.0f;
        case 22: return 0.7f;
        case 23:
        {
            MatchState* matchState = get_State();
            return matchState->m_SituationCode == 5 && matchState->m_Outs < 3 ? 2.0f : 1.0f;
        }
        case 26: return static_cast<float>(GameIntConstants::Get(13));
        case 28: return 1.0f;
        case 29: return PlayTimingTable::Get(10);
        case 30: return PlayTimingTable::Get(11);
        case 31: return PlayTimingTable::Get(12);
        case 33: return PlayTimingTable::Get(13);
        case 34: return PlayTimingTable::Get(14);
        case 35: return PlayTimingTable::Get(15);
        case 36: return PlayTimingTable::Get(16);
        default: return 0.0f;
    }
}

bool PlayFlowHandler::MoveWhenTimed(int32_t state, int32_t next, bool stop)
{
    if (!(GetStateDuration(state) < ScriptNotNull(m_Timer)->m_Elapsed))
        return false;
    if (stop)
        m_Timer->Start(false);
    PlayFlowController()->ChangeState(next, false);
    return true;
}

void PlayFlowHandler::EnterReady()
{
    PlayFlowSteps::get_Current()->PlayAnnouncerLine(PlayFlowController(), 2, 21);
}

void PlayFlowHandler::PlayLineByPitcherHand()
{
    MatchController* controller = PlayFlowController();
    PlayFlowSteps* steps = PlayFlowSteps::get_Current();
    steps->PlayAnnouncerLine(controller, steps->GetPitcherHand(controller) == 0 ? 9 : 8, 21);
}

void PlayFlowHandler::IntroduceTeams(int32_t half)
{
    MatchController* controller = PlayFlowController();
    PlayFlowSteps* steps = PlayFlowSteps::get_Current();
    ScriptNotNull(get_State()->m_Scoreboard)->SetHalf(half);
    steps->HideTeamModels(controller->GetBattingTeam());
    steps->HideTeamModels(controller->GetFieldingTeam());
    steps->ResetDefense(controller);
    steps->BindFielders(controller);
    steps->ResetForNextPitch(controller);
    steps->PlayAnnouncerLine(controller, 6, 21);
}

void PlayFlowHandler::PlaceTiebreakRunnersUnderRule()
{
    if (get_State()->m_RuleFlag2)
        PlayFlowSteps::get_Current()->PlaceTiebreakRunners(PlayFlowController());
}

// State 3: the field set-up of the match's start.
void PlayFlowHandler::Enter3()
{
    MatchController* controller = PlayFlowController();
    PlayFlowSteps* steps = PlayFlowSteps::get_Current();
    steps->PlayMusic(controller, 10, true, 0.0f, 0.0f);
    steps->ResetPitchingDecisions();
    steps->ResetDefense(controller);
    steps->BindFielders(controller);
    steps->ResetForNextPitch(controller);
    steps->RefreshAbilities(controller);
    steps->RebindStatLines(controller);
    steps->PlayAnnouncerLine(controller, 5, 21);
    steps->TriggerEvent(controller, 1, 0);
}
void PlayFlowHandler::Fixed3() { MoveWhenTimed(3, 4, false); }
void PlayFlowHandler::Exit3() {}

void PlayFlowHandler::Enter4() {}
void PlayFlowHandler::Fixed4() { MoveWhenTimed(4, 5, false); }
void PlayFlowHandler::Exit4() {}

void PlayFlowHandler::Enter5() {}
void PlayFlowHandler::Fixed5() { MoveWhenTimed(5, 6, false); }
void PlayFlowHandler::Exit5() {}

void PlayFlowHandler::Enter6() {}
void PlayFlowHandler::Fixed6() { MoveWhenTimed(6, 7, false); }
void PlayFlowHandler::Exit6() {}

void PlayFlowHandler::Enter7() {}
void PlayFlowHandler::Fixed7() { MoveWhenTimed(7, 8, false); }
void PlayFlowHandler::Exit7() {}

void PlayFlowHandler::Enter8() { PlayFlowSteps::get_Current()->PlayAnnouncerLine(PlayFlowController(), 7, 21); }
void PlayFlowHandler::Fixed8() { MoveWhenTimed(8, 9, false); }
void PlayFlowHandler::Exit8() {}

void PlayFlowHandler::Enter9()
{
    MatchController* controller = PlayFlowController();
    PlayFlowSteps::get_Current()->ResetForNextPitch(controller);
    PlayLineByPitcherHand();
    PlayFlowSteps::get_Current()->SetCameraViewC(controller, 22);
}
void PlayFlowHandler::Fixed9() { MoveWhenTimed(9, 10, true); }
void PlayFlowHandler::Exit9() { PlaceTiebreakRunnersUnderRule(); }

void PlayFlowHandler::Enter10() { PlayFlowSteps::get_Current()->PlayAnnouncerLine(PlayFlowController(), 6, 21); }
void PlayFlowHandler::Fixed10()
{
    // The conditions of the match are shown (state 11) only when it has any.
    MatchInfo* info = ScriptNotNull(MatchContext::get_Info());
    MoveWhenTimed(10, ScriptNotNull(info->m_Modifiers)->HasAny() ? 11 : 16, true);
}
void PlayFlowHandler::Exit10() {}

void PlayFlowHandler::Enter11() {}
void PlayFlowHandler::Fixed11() { MoveWhenTimed(11, 16, true); }
void PlayFlowHandler::Exit11() {}

void PlayFlowHandler::Enter12() { IntroduceTeams(1); }
void PlayFlowHandler::Fixed12() { MoveWhenTimed(12, 13, true); }
void PlayFlowHandler::Exit12() {}

void PlayFlowHandler::Enter13() { PlayLineByPitcherHand(); }
void PlayFlowHandler::Fixed13() { MoveWhenTimed(13, 14, true); }
void PlayFlowHandler::Exit13() {}

void PlayFlowHandler::Enter14() { IntroduceTeams(0); }
void PlayFlowHandler::Fixed14() { MoveWhenTimed(14, 15, true); }
void PlayFlowHandler::Exit14() {}

void PlayFlowHandler::Enter15() { PlayLineByPitcherHand(); }
void PlayFlowHandler::Fixed15() { MoveWhenTimed(15, 16, true); }
void PlayFlowHandler::Exit15() {}

void PlayFlowHandler::Exit16() { PlayFlowSteps::get_Current()->StopMusic(PlayFlowController(), 10, 0.5f); }

void PlayFlowHandler::Fixed18() {}
void PlayFlowHandler::Exit18() {}

void PlayFlowHandler::Enter19() { PlayFlowSteps::get_Current()->SetupBaseCoverage(PlayFlowController(), 1); }
void PlayFlowHandler::Fixed19() {}
void PlayFlowHandler::Exit19() {}

void PlayFlowHandler::Fixed20() {}
void PlayFlowHandler::Exit20() {}

void PlayFlowHandler::Exit21() { PlayFlowSteps::get_Current()->SetHandItem(PlayFlowController(), true, false, true); }
void PlayFlowHandler::Exit22() { PlayFlowSteps::get_Current()->SetHandItem(PlayFlowController(), false, false, false); }

void PlayFlowHandler::Fixed23() {}
void PlayFlowHandler::Exit23() {}
void PlayFlowHandler::Fixed24() {}
void PlayFlowHandler::Exit24() {}
void PlayFlowHandler::Exit25() {}

void PlayFlowHandler::Enter26() {}
void PlayFlowHandler::Fixed26() {}
void PlayFlowHandler::Exit26() {}

void PlayFlowHandler::Fixed28() {}
void PlayFlowHandler::Fixed29() {}
void PlayFlowHandler::Exit29() {}
void PlayFlowHandler::Fixed30() {}
void PlayFlowHandler::Exit30() {}

void PlayFlowHandler::Fixed31() { MoveWhenTimed(31, 32, true); }

void PlayFlowHandler::Enter32() {}
void PlayFlowHandler::Fixed32() {}
void PlayFlowHandler::Exit32() { PlaceTiebreakRunnersUnderRule(); }

void PlayFlowHandler::Fixed33() { MoveWhenTimed(33, 17, false); }
void PlayFlowHandler::Fixed34() {}
void PlayFlowHandler::Exit34() {}
void PlayFlowHandler::Fixed35() { MoveWhenTimed(35, 36, false); }
void PlayFlowHandler::Exit35() {}
void PlayFlowHandler::Fixed36() {}
void PlayFlowHandler::Exit36() {}

// ---------------------------------------------------------------------------
// Static accessors
// ---------------------------------------------------------------------------

MatchState* PlayFlowHandler::get_State() { return ScriptNotNull(PlayFlowController()->m_State); }
MatchAudio* PlayFlowHandler::get_Audio() { return PlayFlowController()->m_Audio; }
MatchCameraDirector* PlayFlowHandler::get_CameraDirector() { return PlayFlowController()->m_CameraDirector; }
MatchAnnouncer* PlayFlowHandler::get_Announcer() { return PlayFlowController()->m_Announcer; }
MatchActions* PlayFlowHandler::get_Actions() { return PlayFlowController()->m_Actions; }
MatchTeam* PlayFlowHandler::get_FieldingTeam() { return PlayFlowController()->GetFieldingTeam(); }
MatchTeam* PlayFlowHandler::get_BattingTeam() { return PlayFlowController()->GetBattingTeam(); }
MatchPlayer* PlayFlowHandler::get_Pitcher() { return PlayFlowSteps::get_Current()->GetPitcher(ScriptNotNull(get_FieldingTeam())); }
MatchPlayer* PlayFlowHandler::get_Batter() { return ScriptNotNull(get_BattingTeam())->GetCurrentBatter(); }
MatchBall* PlayFlowHandler::get_Ball() { return PlayFlowController()->m_Ball; }
PlayDecider* PlayFlowHandler::get_Decider() { return PlayFlowController()->m_Decider; }
DefenseGroup* PlayFlowHandler::get_Defense() { return PlayFlowController()->m_Defense; }
BaseRunningLogic* PlayFlowHandler::get_Running() { return PlayFlowController()->m_Running; }
FielderGroup* PlayFlowHandler::get_Fielders() { return PlayFlowController()->m_Fielders; }
MatchResult* PlayFlowHandler::get_CurrentResult() { return ScriptNotNull(MatchContext::get_Info())->m_Result; }
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::PlayTimingTable, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayTimingTable");
NUVEX_SCRIPT_METHOD(Game::PlayTimingTable, Get);
NUVEX_SCRIPT_CLASS(Game::GameIntConstants, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "GameIntConstants");
NUVEX_SCRIPT_METHOD(Game::GameIntConstants, Get);
NUVEX_SCRIPT_CLASS(Game::PlayFlowSteps, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayFlowSteps");
NUVEX_SCRIPT_CLASS(Game::PlayFlowHandler, Game::PlayState, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayFlowHandler");
NUVEX_SCRIPT_FIELD(Game::PlayFlowHandler, m_Timer);
NUVEX_SCRIPT_FIELD(Game::PlayFlowHandler, m_RunnerPlayPending);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::PlayFlowHandler, GetStateDuration);
NUVEX_SCRIPT_METHOD(Game::PlayFlowHandler, EnterReady);
NUVEX_SCRIPT_CLASS(Game::PlayModeHandler, Game::PlayFlowHandler, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayModeHandler");
NUVEX_SCRIPT_FIELD(Game::PlayModeHandler, m_Kind);
