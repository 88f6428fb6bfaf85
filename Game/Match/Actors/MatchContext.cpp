#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Simulation/PlayResultProcessor.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchState.h"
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
    MatchStartSettings::s_RuleValue = ScriptNotNull(ScriptNotNull(info)->m_Rules)->m_ThirdValue;
    if (!controller->Setup(info, quick))
        return false;
    if (quick)
        CreateSimulator(SimulationMode::Full, false);
    return true;
}

PlayResultProcessor* MatchContext::CreateSimulator(int32_t mode, bool startLive)
{
    PlayResultProcessor* processor = ScriptNew<PlayResultProcessor>();
    s_Simulator = processor;
    processor->Init(s_Controller, mode);
    if (startLive)
        processor->StartLive();
    return processor;
}

void MatchContext::EndMatch()
{
    if (s_Controller != nullptr)
        s_Controller->End();
    s_Info = nullptr;
    s_Controller = nullptr;
    s_RunGate = nullptr;
    s_Relay = nullptr;
    s_Simulator = nullptr;
}

void MatchContext::Tick()
{
    if (s_Controller != nullptr && !(s_RunGate != nullptr && s_RunGate->IsPaused()))
        s_Controller->Update();
}

void MatchContext::FixedTick()
{
    if (s_Controller != nullptr && !(s_RunGate != nullptr && s_RunGate->IsPaused()))
        s_Controller->FixedUpdate();
}

void MatchContext::BeginPlay(PlayViewFactory* factory)
{
    MatchController* controller = ScriptNotNull(s_Controller);
    ScriptNotNull(controller->m_ViewSlot)->m_Factory = factory;
    controller->SetPlayMode(ScriptNotNull(s_Info)->m_KindValue, true);
    ScriptNotNull(controller->m_State)->m_AutoPlayAllowed = controller->IsOfflineKind();
    ConfigureSituationCallbacks();
    if (MatchEntry* entry = s_Info->m_Entry)
        entry->ApplyTo(controller, false);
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
