#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Game/Core/GameLog.h"
#include <string>

namespace Game
{
RunDecider* BaseRunningLogic::get_Decider()
{
    if (m_Decider == nullptr)
        m_Decider = ScriptNew<RunDecider>();
    return m_Decider;
}

RunnerList* BaseRunningLogic::get_Arrivals()
{
    if (m_Arrivals == nullptr)
        m_Arrivals = ScriptNew<RunnerList>();
    return m_Arrivals;
}

void DefenseGroup::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

void MatchEventDirector::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

void StageEffects::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

void StageEffects::Setup(bool quick)
{
    if (quick)
        return;
    if (MatchRunGate* gate = MatchContext::GetRunGate())
        gate->AddStartTask(4);
}

void MatchActorLoader::Setup(bool /*flag*/)
{
    if (MatchRunGate* gate = MatchContext::GetRunGate())
        gate->AddStartTask(1);
}

ScriptingObject* MatchActorLoader::GetController(int32_t role)
{
    int32_t index = 1;
    if (role >= 10 && role <= 13)
        index = 0;
    else if (role == 14)
        index = 2;
    else if (role >= 15 && role <= 17)
        index = 3;
    else if (role == 18 || role == 19)
        return nullptr;
    return m_Controllers != nullptr ? (*m_Controllers)[index] : nullptr;
}

ScriptingObject* MatchActorLoader::GetClipSet(ScriptingStringPtr key)
{
    if (key == nullptr || ScriptingStringLength(key) == 0)
        return nullptr;
    const std::string text = ScriptingStringToUtf8(key);
    for (int32_t i = 0; m_ClipSetKeys != nullptr && i < m_ClipSetKeys->m_Size; ++i)
        if (ScriptingStringToUtf8(ScriptListGet(m_ClipSetKeys, i)) == text)
            return ScriptListGet(m_ClipSets, i);
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = key;
    GameLog::ErrorFormat(ScriptingStringNew("No clip set for the key {0}"), args);
    return nullptr;
}

void MatchActorLoader::SetController(int32_t index, ScriptingObject* controller)
{
    if (m_Controllers == nullptr)
        m_Controllers = ScriptNewArray<ScriptingObject*>(kControllerCount);
    (*m_Controllers)[index] = controller;
}

void MatchActorLoader::AddClipSet(ScriptingStringPtr key, ScriptingObject* clipSet)
{
    if (m_ClipSetKeys == nullptr)
    {
        m_ClipSetKeys = ScriptListNew<ScriptingStringPtr>(0);
        m_ClipSets = ScriptListNew<ScriptingObject*>(0);
    }
    ScriptListAdd(m_ClipSetKeys, key);
    ScriptListAdd(m_ClipSets, clipSet);
}

void StadiumPresenter::Construct(MatchActorLoader* actors)
{
    ScriptingObject::Construct();
    m_Actors = actors;
}

void PlayDecider::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Controller = controller;
}

void MatchNetRelay::SendStep(int32_t step)
{
    ScriptNotNull(ScriptNotNull(m_Controller)->m_State)->m_OnlineCounter = step;
}

ScriptingListOf<ScriptingObject*>* ServerMatchRecord::get_Matches()
{
    if (s_Matches == nullptr)
        s_Matches = ScriptListNew<ScriptingObject*>(0);
    return s_Matches;
}

void PitchAid::Construct()
{
    ScriptingObject::Construct();
    m_Intent = 4;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::FieldMover, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FieldMover");
NUVEX_SCRIPT_FIELD(Game::FieldMover, m_Player);
NUVEX_SCRIPT_CLASS(Game::RunnerList, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunnerList");
NUVEX_SCRIPT_CLASS(Game::RunDecider, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RunDecider");
NUVEX_SCRIPT_CLASS(Game::TeamAlignment, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TeamAlignment");
NUVEX_SCRIPT_FIELD(Game::TeamAlignment, m_RequestedId);
NUVEX_SCRIPT_FIELD(Game::TeamAlignment, m_CurrentId);
NUVEX_SCRIPT_LIST(Game::MatchPlayer*);
NUVEX_SCRIPT_CLASS(Game::DefenseGroup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "DefenseGroup");
NUVEX_SCRIPT_STATIC_FIELD(Game::DefenseGroup, s_Controller, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::BaseRunningLogic, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BaseRunningLogic");
NUVEX_SCRIPT_CLASS(Game::FielderGroup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FielderGroup");
NUVEX_SCRIPT_CLASS(Game::MatchEventDirector, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchEventDirector");
NUVEX_SCRIPT_CLASS(Game::StageEffects, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StageEffects");
NUVEX_SCRIPT_CLASS(Game::MatchActorLoader, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchActorLoader");
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchActorLoader, s_Controller, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchActorLoader, m_Controllers, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchActorLoader, m_ClipSetKeys, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchActorLoader, m_ClipSets, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::MatchMarkers, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchMarkers");
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchMarkers, s_Controller, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::PopupLayerManager, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PopupLayerManager");
NUVEX_SCRIPT_STATIC_FIELD(Game::PopupLayerManager, s_Controller, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::StadiumPresenter, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StadiumPresenter");
NUVEX_SCRIPT_CLASS(Game::PlayDecider, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayDecider");
NUVEX_SCRIPT_CLASS(Game::StrikeoutReaction, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StrikeoutReaction");
NUVEX_SCRIPT_CLASS(Game::MatchGeometry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchGeometry");
NUVEX_SCRIPT_CLASS(Game::SwingAid, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SwingAid");
NUVEX_SCRIPT_CLASS(Game::PitchAid, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchAid");
NUVEX_SCRIPT_CLASS(Game::AidC, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AidC");
NUVEX_SCRIPT_CLASS(Game::AidD, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AidD");
NUVEX_SCRIPT_CLASS(Game::AidE, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AidE");
NUVEX_SCRIPT_CLASS(Game::MatchRunGate, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchRunGate");
NUVEX_SCRIPT_CLASS(Game::MatchStartSettings, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchStartSettings");
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchStartSettings, s_RuleValue);
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchStartSettings, s_Second);
NUVEX_SCRIPT_CLASS(Game::ServerMatchRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ServerMatchRecord");
NUVEX_SCRIPT_STATIC_FIELD(Game::ServerMatchRecord, s_Matches, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::MatchNetRelay, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchNetRelay");
