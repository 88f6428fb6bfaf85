#include "Game/Match/Actors/MatchContext.h"
#include "Game/Data/FixedTuningTables.h"
#include "Game/Data/TuningVariant.h"
#include "Game/Match/Simulation/PlayResultProcessor.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Control/MatchActions.h"
#include "Game/Match/Stage/MatchAudio.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

namespace Game
{
MatchState* MatchContext::get_State()
{
    return s_Controller != nullptr ? s_Controller->m_State : nullptr;
}

MatchTeam* MatchContext::GetBattingTeam()
{
    return ScriptNotNull(s_Controller)->GetBattingTeam();
}

MatchTeam* MatchContext::GetFieldingTeam()
{
    return ScriptNotNull(s_Controller)->GetFieldingTeam();
}

MatchPlayer* MatchContext::GetPlayerAtPosition(int32_t position)
{
    return ScriptNotNull(ScriptNotNull(s_Controller)->get_DefenseGroup())->GetPlayerAtPosition(position);
}

MatchRunGate* MatchContext::InstallRunGate(int32_t kind, bool start)
{
    MatchRunGate* gate = ScriptNew<MatchRunGate>();
    gate->m_Kind = kind;
    s_RunGate = gate;
    if (start)
        gate->Start();
    return gate;
}

bool MatchContext::StartMatch(MatchInfo* info, MatchRunGate* gate, bool quick)
{
    s_Info = info;
    MatchController* controller = ScriptNew<MatchController>();
    s_Controller = controller;
    s_Relay = ScriptNew<MatchNetRelay>();
    s_Relay->m_Controller = controller;
    s_RunGate = gate != nullptr ? gate : ScriptNew<MatchRunGate>();
    // The first read of the info: callers always pass one.
    const int32_t ruleValue = ScriptNotNull(ScriptNotNull(info)->m_Rules)->m_ThirdValue;
    MatchStartSettings::s_RuleValue = ruleValue;
    MatchStartSettings::s_Second = ruleValue;
    // The rules' variant picks the match-play and field tuning of this match.
    TuningVariant::Select(ruleValue);
    FieldTuningVariant::Select(ruleValue);
    if (!controller->Setup(info, quick))
        return false;
    if (quick)
    {
        CreateSimulator(SimulationMode::Full, false);
        return true;
    }
    const int32_t kind = info->m_KindValue;
    if (kind == 3 || kind == 6)
    {
        // Matches of these kinds always carry their entry.
        CreateSimulator(SimulationMode::Highlight, ScriptNotNull(info->m_Entry)->m_BeginFlag);
    }
    return true;
}

PlayResultProcessor* MatchContext::CreateSimulator(int32_t mode, bool startLive)
{
    PlayResultProcessor* processor = nullptr;
    if (mode == SimulationMode::Highlight && s_HighlightMaker != nullptr)
        processor = s_HighlightMaker();
    if (processor == nullptr)
        processor = ScriptNew<PlayResultProcessor>();
    s_Simulator = processor;
    processor->Init(s_Controller, mode);
    if (startLive)
        processor->StartLive();
    return processor;
}

bool MatchContext::StartLoadSequence()
{
    return ScriptNotNull(s_RunGate)->Start();
}

bool MatchContext::IsLoading()
{
    return s_RunGate != nullptr && (!s_RunGate->IsDone() || s_RunGate->IsPaused());
}

void MatchContext::EndMatch()
{
    if (s_Controller != nullptr)
        s_Controller->End();
    s_Controller = nullptr;
    s_Info = nullptr;
    s_Relay = nullptr;
    s_Simulator = nullptr;
    s_RunGate = nullptr;
}

void MatchContext::Tick()
{
    if (s_Controller != nullptr && !IsLoading())
        s_Controller->Update();
}

void MatchContext::FixedTick()
{
    if (s_Controller != nullptr && !IsLoading())
        s_Controller->FixedUpdate();
}

bool MatchContext::BeginPlay(PlayViewFactory* factory)
{
    MatchController* controller = ScriptNotNull(s_Controller);
    ScriptNotNull(controller->m_ViewSlot)->m_Factory = factory;
    ConfigureHandlers(ScriptNotNull(s_Info)->m_KindValue, true);
    // This device also drives the automatically played side unless the
    // match is an online one.
    ScriptNotNull(controller->m_State)->m_AutoPlayAllowed = IsNotHandlerKind4or5();
    ConfigureSituationCallbacks();
    MatchEntry* entry = s_Info->m_Entry;
    if (entry == nullptr)
        return false;
    return entry->ApplyTo(controller, false);
}

void MatchContext::ConfigureHandlers(int32_t kind, bool apply)
{
    ScriptNotNull(s_Controller)->SetPlayMode(kind, apply);
}

void MatchContext::ApplyModeView()
{
    MatchController* controller = ScriptNotNull(s_Controller);
    MatchActions* actions = ScriptNotNull(controller->m_Actions);
    if (controller->IsOnlineKind())
        actions->NotifyModeViewReset();
    else
        actions->NotifyModeView();
}

MatchActions* MatchContext::get_Actions()
{
    return s_Controller != nullptr ? s_Controller->m_Actions : nullptr;
}

int32_t MatchContext::GetMatchMode()
{
    return s_Info != nullptr ? s_Info->m_Mode : 0;
}

int32_t MatchContext::GetMatchSubMode()
{
    return s_Info != nullptr ? s_Info->m_SubMode : 0;
}

bool MatchContext::PlaySound(int32_t soundId)
{
    if (s_Controller == nullptr || s_Controller->m_Audio == nullptr)
        return false;
    s_Controller->m_Audio->PlayCue(soundId);
    return true;
}

Scoreboard* MatchContext::GetScoreboard()
{
    return ScriptNotNull(get_State())->m_Scoreboard;
}

int32_t MatchContext::GetInning()
{
    return ScriptNotNull(get_State())->get_Inning();
}

int32_t MatchContext::GetHalf()
{
    return ScriptNotNull(get_State())->get_HalfFlag();
}

int32_t MatchContext::GetMaxInnings()
{
    return ScriptNotNull(get_State())->get_MaxInnings();
}

int32_t MatchContext::GetRunsThisHalf()
{
    return ScriptNotNull(get_State())->GetRunsThisHalf();
}

int32_t MatchContext::GetScoreFirstSide()
{
    return ScriptNotNull(get_State())->get_AwayScore();
}

int32_t MatchContext::GetScoreSecondSide()
{
    return ScriptNotNull(get_State())->get_HomeScore();
}

MatchTeam* MatchContext::GetHomeTeam()
{
    return ScriptNotNull(s_Controller)->m_HomeTeam;
}

MatchTeam* MatchContext::GetAwayTeam()
{
    return ScriptNotNull(s_Controller)->m_AwayTeam;
}

int32_t MatchContext::GetBalls()
{
    return ScriptNotNull(get_State())->m_Balls;
}

int32_t MatchContext::GetStrikes()
{
    return ScriptNotNull(get_State())->m_Strikes;
}

int32_t MatchContext::GetOuts()
{
    return ScriptNotNull(get_State())->m_Outs;
}

int32_t MatchContext::GetSituationCode()
{
    return ScriptNotNull(get_State())->m_SituationCode;
}

int32_t MatchContext::GetPlayState()
{
    return ScriptNotNull(s_Controller)->GetPlayState();
}

void MatchContext::ChangeState(int32_t state)
{
    ScriptNotNull(s_Controller)->ChangeState(state, false);
}

void MatchContext::SetPaused(bool paused)
{
    ScriptNotNull(ScriptNotNull(s_Controller)->m_Actions)->SetPaused(paused);
}

bool MatchContext::IsPaused()
{
    return ScriptNotNull(get_State())->m_Paused;
}

int32_t MatchContext::GetHandlerKind()
{
    return ScriptNotNull(s_Controller)->GetModeKind();
}

bool MatchContext::IsHandlerKind4or5()
{
    const int32_t kind = GetHandlerKind();
    return kind == 4 || kind == 5;
}

bool MatchContext::IsHandlerKindA()
{
    const int32_t kind = GetHandlerKind();
    return kind == 1 || kind == 4 || kind == 9 || kind == 11;
}

bool MatchContext::IsHandlerKindB()
{
    const int32_t kind = GetHandlerKind();
    return kind == 2 || kind == 5;
}

bool MatchContext::IsHandlerKindC()
{
    const int32_t kind = GetHandlerKind();
    return kind == 3 || kind == 6;
}

bool MatchContext::GetAutoCursorOption()
{
    return MatchOptions::GetBool(2);
}

bool MatchContext::GetAimOption()
{
    return MatchOptions::GetBool(3);
}

bool MatchContext::GetOptionFlag4()
{
    return !IsHandlerKind4or5() && MatchOptions::GetBool(4);
}

bool MatchContext::GetOptionFlag5()
{
    return !IsHandlerKind4or5() && MatchOptions::GetBool(5);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchContext, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchContext");
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchContext, s_Info, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchContext, s_Controller, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchContext, s_RunGate, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchContext, s_Simulator, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::MatchContext, CreateSimulator);
NUVEX_SCRIPT_METHOD(Game::MatchContext, get_Simulator);
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchContext, s_Relay, kScriptingFieldPrivate);
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchContext, s_SituationHooks, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::MatchContext, get_Info);
NUVEX_SCRIPT_METHOD(Game::MatchContext, get_Controller);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetBattingTeam);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetFieldingTeam);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetPlayerAtPosition);
NUVEX_SCRIPT_METHOD(Game::MatchContext, StartMatch);
NUVEX_SCRIPT_METHOD(Game::MatchContext, EndMatch);
NUVEX_SCRIPT_METHOD(Game::MatchContext, StartLoadSequence);
NUVEX_SCRIPT_METHOD(Game::MatchContext, IsLoading);
NUVEX_SCRIPT_METHOD(Game::MatchContext, Tick);
NUVEX_SCRIPT_METHOD(Game::MatchContext, FixedTick);
NUVEX_SCRIPT_METHOD(Game::MatchContext, LateTick);
NUVEX_SCRIPT_METHOD(Game::MatchContext, BeginPlay);
NUVEX_SCRIPT_METHOD(Game::MatchContext, get_State);
NUVEX_SCRIPT_METHOD(Game::MatchContext, get_Actions);
NUVEX_SCRIPT_METHOD(Game::MatchContext, HasState);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetMatchMode);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetMatchSubMode);
NUVEX_SCRIPT_METHOD(Game::MatchContext, PlaySound);
NUVEX_SCRIPT_METHOD(Game::MatchContext, GetHandlerKind);
NUVEX_SCRIPT_METHOD(Game::MatchContext, IsHandlerKind4or5);
NUVEX_SCRIPT_METHOD(Game::MatchContext, IsNotHandlerKind4or5);
