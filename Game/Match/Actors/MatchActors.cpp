#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptIterator.h"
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

FieldMover* BaseRunningLogic::GetRunner(int32_t position)
{
    return position >= 10 && position <= 13 ? m_RunnerSlots[position - 10] : nullptr;
}

void BaseRunningLogic::RemoveRunner(int32_t position)
{
    if (position < 10 || position > 13)
        return;
    if (FieldMover* mover = m_RunnerSlots[position - 10])
    {
        mover->m_Base = 0;
        mover->m_TargetBase = 0;
        mover->m_Out = false;
        mover->m_Scored = false;
    }
    m_RunnerSlots[position - 10] = nullptr;
}

void BaseRunningLogic::ClearRunners()
{
    for (int32_t position = 11; position <= 13; ++position)
        RemoveRunner(position);
}

void BaseRunningLogic::RegisterBatter(MatchPlayer* batter)
{
    FieldMover* mover = batter != nullptr ? batter->get_Mover() : nullptr;
    if (mover == nullptr)
        return;
    mover->m_Player = batter;
    mover->m_Base = 0;
    mover->m_TargetBase = 0;
    mover->m_Out = false;
    mover->m_Scored = false;
    m_RunnerSlots[0] = mover;
}

void RunDecider::SetRunAnimation(int32_t position, int32_t a, int32_t b, bool trigger)
{
    MatchController* controller = m_Controller != nullptr ? m_Controller : MatchContext::get_Controller();
    BaseRunningLogic* running = controller != nullptr ? controller->get_BaseRunning() : nullptr;
    FieldMover* runner = running != nullptr ? running->GetRunner(position) : nullptr;
    MatchPlayer* player = runner != nullptr ? runner->get_Player() : nullptr;
    PlayerAnimator* animator = player != nullptr ? player->get_PlayerAnimator() : nullptr;
    if (animator == nullptr)
        return;
    animator->ResetTriggersB();
    animator->SetInteger(AnimParams::Bat(5), a);
    animator->SetInteger(AnimParams::Bat(6), b);
    if (trigger)
        animator->SetTrigger(AnimParams::Bat(2), true, 1);
}

bool RunDecider::AllSettled()
{
    MatchController* controller = ScriptNotNull(m_Controller != nullptr ? m_Controller : MatchContext::get_Controller());
    const int32_t code = ScriptNotNull(controller->get_State())->get_SituationCode();
    if (code == 13 || code == 7)
        return true;
    BaseRunningLogic* running = controller->get_BaseRunning();
    if (running == nullptr)
        return true;
    for (FieldMover* mover : running->m_RunnerSlots)
    {
        if (mover == nullptr || mover->m_Safe || mover->m_Out)
            continue;
        if (mover->m_Kind >= 1 && mover->m_Kind <= 7)
            return false;
    }
    return true;
}

void BaseRunningLogic::CommitRunners()
{
    FieldMover* bases[4] = {};
    for (int32_t slot = 3; slot >= 0; --slot)
    {
        FieldMover* mover = m_RunnerSlots[slot];
        if (mover == nullptr)
            continue;
        if (MatchPlayer* player = mover->get_Player())
            if (PlayerAbilities* abilities = player->get_Abilities())
                abilities->Refresh();
        // An untouched runner stays where he stood.
        const int32_t base = mover->m_TargetBase != 0 ? mover->m_Base : slot;
        mover->m_TargetBase = 0;
        if (mover->m_Out || mover->m_Scored || base <= 0 || base >= 4 || bases[base] != nullptr)
        {
            mover->m_Base = 0;
            continue;
        }
        mover->m_Base = base;
        bases[base] = mover;
        if (MatchPlayer* player = mover->get_Player())
            player->set_Position(10 + base);
    }
    for (int32_t slot = 0; slot <= 3; ++slot)
        m_RunnerSlots[slot] = bases[slot];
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

float MatchRunGate::Progress()
{
    const int32_t done = m_TaskCount - m_PendingTasks;
    const float progress = static_cast<float>(done + 1) / static_cast<float>(m_TaskCount + 1);
    return progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress);
}

void MatchRunGate::AddStep(MatchLoadStep* step)
{
    if (step == nullptr)
        return;
    if (m_Steps == nullptr)
        m_Steps = ScriptListNew<MatchLoadStep*>(5);
    ScriptListAdd(m_Steps, step);
    ++m_PendingTasks;
    ++m_TaskCount;
}

void MatchRunGate::Clear()
{
    if (m_Steps == nullptr)
        return;
    // The steps not yet run no longer hold the gate.
    const int32_t unrun = m_Steps->m_Size - m_NextStep;
    m_PendingTasks = m_PendingTasks > unrun ? m_PendingTasks - unrun : 0;
    m_TaskCount = m_TaskCount > unrun ? m_TaskCount - unrun : 0;
    ScriptListClear(m_Steps);
    m_NextStep = 0;
}

bool MatchRunGate::RunAll()
{
    while (RunNextStep())
    {
        if (m_PendingTasks > 0)
            --m_PendingTasks;
    }
    m_Done = true;
    return true;
}

void MatchRunGate::AddToCurrent(MatchLoadStep* step)
{
    if (MatchRunGate* gate = MatchContext::GetRunGate())
        gate->AddStep(step);
}

void MatchRunGate::Enqueue(int32_t value, ScriptingObject* object)
{
    MatchLoadJob* job = ScriptNew<MatchLoadJob>();
    job->m_Value = value;
    job->m_Object = object;
    AddToCurrent(job);
}

bool MatchRunGateHosted::Start()
{
    m_Started = true;
    // As a coroutine started on the host, its first step runs at once.
    m_Routine = RunRoutine();
    StepFrame();
    return true;
}

void MatchRunGateHosted::StepFrame()
{
    if (m_Started && m_Routine != nullptr && !m_Routine->MoveNext())
        m_Routine = nullptr;
}

void MatchRunGateHosted::Stop()
{
    m_Started = false;
    m_Routine = nullptr;
    Clear();
}

ScriptingIEnumerator* MatchRunGateHosted::RunRoutine()
{
    m_Done = false;
    m_NextStep = 0;
    co_yield nullptr;
    // The list is read afresh each frame: a step queued while the routine
    // runs is run too.
    while (m_Steps != nullptr && m_NextStep < m_Steps->m_Size)
    {
        RunNextStep();
        if (m_PendingTasks > 0)
            --m_PendingTasks;
        co_yield nullptr;
    }
    co_yield nullptr;
    m_PendingTasks = 0;
    m_Done = true;
}

bool MatchRunGate::RunNextStep()
{
    if (m_Steps == nullptr || m_NextStep >= m_Steps->m_Size)
        return false;
    MatchLoadStep* step = ScriptListGet(m_Steps, m_NextStep++);
    step->Run();
    return true;
}

void StadiumPresenter::Build(bool partial)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(partial);
    GameLog::WarningFormat(ScriptingStringNew("The stadium build (partial {0}) is not available in this build"), args);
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
NUVEX_SCRIPT_CLASS(Game::BaseRunningLogic, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BaseRunningLogic");
NUVEX_SCRIPT_CLASS(Game::FielderGroup, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "FielderGroup");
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
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::StadiumPresenter, Build);
NUVEX_SCRIPT_CLASS(Game::PlayDecider, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PlayDecider");
NUVEX_SCRIPT_CLASS(Game::StrikeoutReaction, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "StrikeoutReaction");
NUVEX_SCRIPT_CLASS(Game::MatchGeometry, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchGeometry");
NUVEX_SCRIPT_CLASS(Game::SwingAid, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "SwingAid");
NUVEX_SCRIPT_CLASS(Game::PitchAid, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "PitchAid");
NUVEX_SCRIPT_CLASS(Game::AidC, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AidC");
NUVEX_SCRIPT_CLASS(Game::AidD, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AidD");
NUVEX_SCRIPT_CLASS(Game::AidE, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "AidE");
NUVEX_SCRIPT_CLASS(Game::MatchLoadStep, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchLoadStep");
NUVEX_SCRIPT_FIELD(Game::MatchLoadStep, m_Weight);
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::MatchLoadStep, Run);
NUVEX_SCRIPT_LIST(Game::MatchLoadStep*);
NUVEX_SCRIPT_CLASS(Game::MatchRunGate, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchRunGate");
NUVEX_SCRIPT_FIELD(Game::MatchRunGate, m_Steps, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::MatchRunGate, Progress);
NUVEX_SCRIPT_METHOD(Game::MatchRunGate, AddStep);
NUVEX_SCRIPT_METHOD(Game::MatchRunGate, RunAll);
NUVEX_SCRIPT_METHOD(Game::MatchRunGate, Clear);
NUVEX_SCRIPT_METHOD(Game::MatchRunGate, AddToCurrent);
NUVEX_SCRIPT_METHOD(Game::MatchRunGate, Enqueue);
NUVEX_SCRIPT_CLASS(Game::MatchLoadJob, Game::MatchLoadStep, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchLoadJob");
NUVEX_SCRIPT_CLASS(Game::MatchRunGateHosted, Game::MatchRunGate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchRunGateHosted");
NUVEX_SCRIPT_FIELD(Game::MatchRunGateHosted, m_Host);
NUVEX_SCRIPT_FIELD(Game::MatchRunGateHosted, m_Routine, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::MatchRunGateHosted, RunRoutine);
NUVEX_SCRIPT_CLASS(Game::MatchStartSettings, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchStartSettings");
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchStartSettings, s_RuleValue);
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchStartSettings, s_Second);
NUVEX_SCRIPT_CLASS(Game::ServerMatchRecord, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ServerMatchRecord");
NUVEX_SCRIPT_STATIC_FIELD(Game::ServerMatchRecord, s_Matches, kScriptingFieldPrivate);
