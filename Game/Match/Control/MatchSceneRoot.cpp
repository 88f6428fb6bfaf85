#include "Game/Match/Control/MatchSceneRoot.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/UI/GameUtil.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "ScriptApi/Core/Time.h"

namespace Game
{
namespace
{
constexpr float kSceneRootFirstTimingOffset = 0.055f;
constexpr float kSceneRootSecondTimingOffset = 0.17f;
constexpr int32_t kSceneRootSessionOpcode = 7220;
constexpr int32_t kSceneRootClearDepthOnly = 3;
constexpr int32_t kSceneRootClearSolidColour = 2;

MatchSceneSteps* SceneRootSteps()
{
    return MatchSceneSteps::get_Current();
}
}  // namespace

void MatchSceneSteps::SetTimingValues(float first, float second, float third)
{
    GameUtil* util = GameUtil::get_Instance();
    util->set_FactorA(first);
    util->set_FactorB(second);
    util->set_FactorC(third);
}

MatchSceneSteps* MatchSceneSteps::get_Current()
{
    if (s_Current == nullptr)
        s_Current = ScriptNew<MatchSceneSteps>();
    return s_Current;
}

void MatchStartGate::Construct(MatchSceneRoot* root)
{
    ScriptingObject::Construct();
    m_Root = root;
}

void MatchStartGate::Initialize()
{
    // The scene's gate runs its start tasks one per frame of the root.
    MatchRunGateHosted* gate = ScriptNew<MatchRunGateHosted>();
    gate->m_Host = m_Root;
    m_RunGate = gate;
    MatchInfo* info = MatchContext::get_Info();
    if (info == nullptr)
        info = MatchNew<MatchInfo>(0);
    if (MatchContext::StartMatch(info, m_RunGate, false))
        MatchContext::StartLoadSequence();
}

void MatchStartGate::Update()
{
    if (m_RunGate != nullptr)
        m_RunGate->StepFrame();
    if (m_RunGate == nullptr || !m_RunGate->IsRunning())
        return;
    MatchContext::BeginPlay(SceneRootSteps()->MakeViewFactory(ScriptNotNull(m_Root)->m_Screen));
    Dispose();
    if (m_Root->m_StartGate == this)
        m_Root->m_StartGate = nullptr;
}

void MatchStartGate::Dispose()
{
    if (m_RunGate != nullptr)
        m_RunGate->Stop();
}

MatchInfo* MatchSceneRoot::get_Info()
{
    return MatchContext::get_Info();
}

MatchController* MatchSceneRoot::get_Controller()
{
    return MatchContext::get_Controller();
}

void MatchSceneRoot::Start()
{
    MatchSceneSteps* steps = SceneRootSteps();
    try
    {
        steps->RegisterSceneRoot(this);
        steps->SetSleepTimeout(-1);
        Initialize();
    }
    catch (const ScriptingManagedException& exception)
    {
        steps->ReportException(exception.GetException());
    }
}

void MatchSceneRoot::Initialize()
{
    MatchSceneSteps* steps = SceneRootSteps();
    m_SceneBinding = steps->BindScene(this);
    if (!steps->IsBootstrapDone())
        steps->RunFirstSceneStartup();
    m_StartGate = MatchNew<MatchStartGate>(this);
    m_StartGate->Initialize();
    steps->ResetPopups();
    steps->SetTimingValues(kSceneRootFirstTimingOffset, kSceneRootSecondTimingOffset, MatchTuning::Get(0));
    steps->ResetTouchHandler();
    m_SessionListener = steps->CreateSessionListener(this);
    m_Screen = steps->OpenMatchScreen(kScreenSlot);
    if (steps->CloseShowingSystemDialog())
        steps->SendMatchSessionRequest(kSceneRootSessionOpcode, 0, 0);
    steps->RegisterContextHandlers();
    steps->SetCameraClearFlags(kSceneRootClearDepthOnly);
    steps->SetInMatch(true);
}

void MatchSceneRoot::OnDestroy()
{
    Teardown();
}

void MatchSceneRoot::Teardown()
{
    MatchSceneSteps* steps = SceneRootSteps();
    steps->SetInMatch(false);
    if (m_StartGate != nullptr)
    {
        m_StartGate->Dispose();
        m_StartGate = nullptr;
    }
    if (m_Screen != nullptr)
    {
        steps->CloseScreen(m_Screen);
        m_Screen = nullptr;
    }
    MatchContext::EndMatch();
    steps->SetCameraClearFlags(kSceneRootClearSolidColour);
    steps->UnloadUnusedAssets();
}

void MatchSceneRoot::Update()
{
    try
    {
        if (m_StartGate != nullptr)
        {
            m_StartGate->Update();
            if (m_StartGate != nullptr)
                return;
        }
        const float scale = NuvexEngine::Time::get_timeScale();
        if (scale > 0.0f)
            SceneRootSteps()->SetLastTimeScale(scale);
        MatchContext::Tick();
    }
    catch (const ScriptingManagedException& exception)
    {
        SceneRootSteps()->ReportException(exception.GetException());
    }
}

void MatchSceneRoot::FixedUpdate()
{
    try
    {
        if (m_StartGate != nullptr)
            return;
        MatchContext::FixedTick();
    }
    catch (const ScriptingManagedException& exception)
    {
        SceneRootSteps()->ReportException(exception.GetException());
    }
}

ScriptingStringPtr MatchSceneRoot::LogValue(uint8_t value)
{
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    (*args)[0] = ScriptBox(value);
    return ScriptStringFormat(ScriptingStringNew("value {0}"), args);
}

bool MatchSceneRoot::OnModeQuery()
{
    MatchContext::ApplyModeView();
    return true;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchSceneSteps, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchSceneSteps");
NUVEX_SCRIPT_STATIC_FIELD(Game::MatchSceneSteps, s_Current, kScriptingFieldPrivate);
NUVEX_SCRIPT_CLASS(Game::MatchStartGate, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchStartGate");
NUVEX_SCRIPT_FIELD(Game::MatchStartGate, m_Root);
NUVEX_SCRIPT_FIELD(Game::MatchStartGate, m_RunGate);
NUVEX_SCRIPT_CLASS(Game::MatchSceneRoot, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchSceneRoot");
NUVEX_SCRIPT_FIELD(Game::MatchSceneRoot, m_SessionListener, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchSceneRoot, m_Screen, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchSceneRoot, m_StartGate, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::MatchSceneRoot, m_SceneBinding, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::MatchSceneRoot, get_Info);
NUVEX_SCRIPT_METHOD(Game::MatchSceneRoot, get_Controller);
NUVEX_SCRIPT_METHOD(Game::MatchSceneRoot, Start);
NUVEX_SCRIPT_METHOD(Game::MatchSceneRoot, OnDestroy);
NUVEX_SCRIPT_METHOD(Game::MatchSceneRoot, Update);
NUVEX_SCRIPT_METHOD(Game::MatchSceneRoot, FixedUpdate);
NUVEX_SCRIPT_METHOD(Game::MatchSceneRoot, LogValue);
NUVEX_SCRIPT_METHOD(Game::MatchSceneRoot, OnModeQuery);
NUVEX_SCRIPT_METHOD(Game::MatchSceneRoot, AnswerTrue);
NUVEX_SCRIPT_METHOD(Game::MatchSceneRoot, PassThrough);
NUVEX_SCRIPT_METHOD(Game::MatchSceneRoot, get_Nothing);
