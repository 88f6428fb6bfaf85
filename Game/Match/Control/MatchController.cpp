#include "Game/Match/Control/MatchController.h"
#include <string>
#include "Game/Match/Actors/PresetHit.h"
#include <cmath>
#include "Game/Match/Actors/AppearanceCatalog.h"
#include "Game/Match/Actors/LineupEditEntry.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchRelayBase.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchLogs.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "Game/Match/Stage/MatchStage.h"
#include "ScriptApi/Core/Time.h"

namespace Game
{
namespace
{
// Play states with a step of the controller's own.
constexpr int32_t kControllerStateBatterReady = 17;
constexpr int32_t kControllerStatePitchSet = 20;
constexpr int32_t kControllerStateHalfEnd = 31;
constexpr int32_t kControllerStateHalfEndExit = 32;
constexpr int32_t kControllerNoSideSlot = 2;
// The game's option keys the controller answers for.
constexpr int32_t kControllerOptionTwo = 2;
constexpr int32_t kControllerOptionThree = 3;
constexpr int32_t kControllerOptionFour = 4;
constexpr int32_t kControllerOptionFive = 5;
}  // namespace

void MatchController::Construct()
{
    ScriptingObject::Construct();
    m_SideCallbacks = ScriptNewArray<MatchControllerCallback*>(2);
    m_ActorDepth = 0.8f;
    m_UnnamedFloat = 1.0f;
    MatchMarkers::s_Controller = this;
    PopupLayerManager::s_Controller = this;
    DefenseGroup::s_Controller = this;
    MatchActorLoader::s_Controller = this;
    MatchRelayBase::s_CurrentController = this;
    m_PhaseTimer = ScriptNew<PlayTimer>();
    m_PresetHit = ScriptNew<PresetHit>();
}

bool MatchController::Setup(MatchInfo* info, bool quick)
{
    MatchObjectFactory* make = MatchObjectFactory::get_Current();
    ScriptNotNull(info);
    // The zone, situation and reaction services the play states consult.
    MatchRandom::InstallMatchServices();
    PlayDecider::InstallMatchServices();

    m_State = make->NewMatchState();
    m_State->Setup(info->m_Rules);
    m_State->m_PickoffsLeft = MatchState::PickoffBudget();

    m_PlayStates = make->NewPlayStateMachine(this);

    m_Decider = make->NewCpuPlayDecider(this);
    m_SubChooser = make->NewSubstitutionPlanner(this);
    m_Substitutions = make->NewSubstitutionBook();

    m_AwayTeam = make->NewMatchTeam(this);
    m_HomeTeam = make->NewMatchTeam(this);
    MatchTeamList* teams = ScriptNotNull(info->m_Teams);
    m_AwayTeam->Setup(teams->FindSide(0));
    m_HomeTeam->Setup(teams->FindSide(1));

    m_ModeSlot = make->NewPlayModeSlot(this);

    if (!quick)
    {
        m_ViewSlot = make->NewPlayViewSlot();
        m_Helpers = make->NewPlayHelpers();
        m_Audio = make->NewMatchAudio();
        m_Audio->Initialize();
        m_CameraDirector = make->NewMatchCameraDirector(this);
        m_CameraDirector->Initialize();
        m_Actors = make->NewMatchActorLoader();
        m_Actors->Setup(false);
        m_Director = make->NewMatchEventDirector(this);
        m_Spray = make->NewSprayChart();
        m_Ball = make->NewMatchBall(this);
        m_Ball->Setup();
        m_Fielders = make->NewFielderGroup();
        m_Fielders->Bind(this);
        m_Announcer = make->NewMatchAnnouncer();
    }

    m_Running = make->NewBaseRunningLogic();
    m_Running->Setup(quick, this);

    m_Defense = make->NewDefenseGroup(this);
    m_Defense->Setup(quick);

    m_Decisions = make->NewPitchingDecisions(this);
    m_Decisions->Init();

    m_Actions = make->NewMatchActions(this);
    m_Actions->ClearListeners();

    m_Plays = make->NewPlayLog();
    m_OnlinePlays = make->NewPlayLog();

    m_IdleHint = make->NewIdleHintTimer();
    m_IdleHint->Start();

    m_Stage = make->NewStageEffects(this);
    m_Stage->Setup(quick);

    m_Auxiliary = make->NewAuxiliary();
    m_Modifiers = info->m_Modifiers;

    if (!quick)
        m_Stadium = make->NewStadiumPresenter(m_Actors);

    make->RecomputeZone();

    if (info->m_Mode == 2 || info->m_Mode == 3)
        m_ModeRecords = make->NewModeSideRecords(this);
    return true;
}

AppearanceCatalog* MatchController::get_AppearanceCatalog()
{
    return ScriptCast<AppearanceCatalog>(m_Actors);
}

ScriptingListOf<LineupEditEntry*>* MatchController::get_Snapshots()
{
    if (m_Snapshots == nullptr)
        m_Snapshots = ScriptListNew<LineupEditEntry*>(0);
    return m_Snapshots;
}

void MatchController::End()
{
    // The zone and reaction services belong to a running match: the next
    // match installs them again, and nothing between matches reads a zone.
    MatchRandom::RemoveMatchServices();
    PlayDecider::RemoveMatchServices();
    if (m_ModeRecords != nullptr)
    {
        m_ModeRecords->Dispose();
        m_ModeRecords = nullptr;
    }
    if (m_Plays != nullptr)
    {
        m_Plays->Clear();
        m_Plays = nullptr;
    }
    if (m_OnlinePlays != nullptr)
    {
        m_OnlinePlays->Clear();
        m_OnlinePlays = nullptr;
    }
    if (m_Decisions != nullptr)
    {
        m_Decisions->Release();
        m_Decisions = nullptr;
    }
    if (m_CameraDirector != nullptr)
    {
        m_CameraDirector->m_CameraObject = nullptr;
        m_CameraDirector->m_Target = nullptr;
        if (m_CameraDirector->m_ClipSet != nullptr)
        {
            m_CameraDirector->m_ClipSet->m_Shots = nullptr;
            m_CameraDirector->m_ClipSet = nullptr;
        }
        m_CameraDirector = nullptr;
    }
    if (m_Audio != nullptr)
        m_Audio->ClearGroups();
    if (m_Actors != nullptr)
        m_Actors->Dispose();
    if (m_Substitutions != nullptr)
        m_Substitutions->Release();
    if (m_Defense != nullptr)
        m_Defense->Dispose();
    if (m_Running != nullptr)
        m_Running->Dispose();
    m_Audio = nullptr;
    m_Stadium = nullptr;
    m_Substitutions = nullptr;
    m_Actors = nullptr;
}

void MatchController::Update()
{
    if (IsPaused())
        return;
    ScriptNotNull(m_Fielders)->Update();
    ScriptNotNull(m_Running)->Update();
    ScriptNotNull(m_Ball)->Update();
    ScriptNotNull(m_PlayStates)->Update();
    ScriptNotNull(m_AwayTeam)->Tick();
    ScriptNotNull(m_HomeTeam)->Tick();
    ScriptNotNull(m_Director)->Update();
    ScriptNotNull(m_Announcer)->Update();
    ScriptNotNull(m_CameraDirector)->Update();
    ScriptNotNull(m_Audio)->Update();
    PlayTimer* timer = ScriptNotNull(m_PhaseTimer);
    if (timer->m_Running)
        timer->m_Elapsed += NuvexEngine::Time::get_deltaTime();
    ScriptNotNull(m_IdleHint)->Update();
}

void MatchController::FixedUpdate()
{
    if (IsPaused())
        return;
    ScriptNotNull(m_Ball)->FixedStep(NuvexEngine::Time::get_fixedDeltaTime());
    ScriptNotNull(m_Defense)->FixedHook();
    ScriptNotNull(m_Stage)->FixedUpdate();
    ScriptNotNull(m_PlayStates)->FixedUpdate();
    ScriptNotNull(m_CameraDirector)->FixedUpdate();
}

void MatchController::ChangeState(int32_t state, bool applyNow)
{
    PlayStateMachine* machine = ScriptNotNull(m_PlayStates);
    if (state != kControllerStateHalfEndExit && machine->m_Current == kControllerStateHalfEnd)
        ChangeState(kControllerStateHalfEndExit, true);

    if (state == 7)
    {
        const int32_t mode = ScriptNotNull(MatchContext::get_Info())->m_Mode;
        if (mode == 1 || mode == 4)
            state = 8;
    }

    if (state == kControllerStateBatterReady || state == kControllerStatePitchSet)
    {
        MatchTeam* batting = GetBattingTeam();
        MatchPlayer* batter = batting != nullptr ? batting->GetCurrentBatter() : nullptr;
        PlayerAnimator* animator = batter != nullptr ? batter->m_PlayerAnimator : nullptr;
        if (animator != nullptr && animator->m_Animator != nullptr)
        {
            ScriptNotNull(m_Defense)->Reposition(batter->m_Position, false, false, false, false);
            ScriptNotNull(m_Running)->Decide(0, false);
        }
    }

    machine->ChangeState(state, applyNow);
    ScriptNotNull(m_IdleHint)->ClearHint();
}

int32_t MatchController::GetPlayState()
{
    return ScriptNotNull(m_PlayStates)->m_Current;
}

int32_t MatchController::GetPendingPlayState()
{
    return ScriptNotNull(m_PlayStates)->m_Pending;
}

void MatchController::SetPlayMode(int32_t kind, bool apply)
{
    const int32_t state = GetPlayState();
    ScriptNotNull(m_ModeSlot)->SetKind(kind, apply, state);
    ScriptNotNull(m_ViewSlot)->Select(kind, apply, state);
}

MatchTeam* MatchController::GetBattingTeam()
{
    return ScriptNotNull(m_State)->get_HalfFlag() == 0 ? m_AwayTeam : m_HomeTeam;
}

MatchTeam* MatchController::GetFieldingTeam()
{
    return ScriptNotNull(m_State)->get_HalfFlag() == 0 ? m_HomeTeam : m_AwayTeam;
}

int32_t MatchController::GetModeKind()
{
    return ScriptNotNull(m_ModeSlot)->GetKind();
}

ScriptingStringPtr MatchController::PlayModeName(int32_t kind)
{
    if (kind < 1 || kind > 11)
        return ScriptingStringNew("NoMode");
    return ScriptingStringNew(("Mode" + std::to_string(kind)).c_str());
}

bool MatchController::IsOnlineKind()
{
    const int32_t kind = GetModeKind();
    return kind == 4 || kind == 5;
}

bool MatchController::IsHandlerKindShown()
{
    const int32_t kind = GetModeKind();
    return kind == 1 || kind == 4 || kind == 9 || kind == 11;
}

bool MatchController::IsFullControlKind()
{
    const int32_t kind = GetModeKind();
    return kind == 1 || kind == 4 || kind == 9 || kind == 11;
}

bool MatchController::IsBattingOnlyKind()
{
    const int32_t kind = GetModeKind();
    return kind == 2 || kind == 5;
}

bool MatchController::IsPitchingOnlyKind()
{
    const int32_t kind = GetModeKind();
    return kind == 3 || kind == 6;
}

int32_t MatchController::GetControlSide()
{
    if (IsBattingOnlyKind())
        return 1;
    if (IsPitchingOnlyKind())
        return 2;
    return 0;
}

bool MatchController::IsPaused()
{
    if (IsOnlineKind())
        return false;
    return ScriptNotNull(m_State)->m_Paused;
}

void MatchController::SetSideCallback(int32_t index, ScriptingObject* callback)
{
    if (index == kControllerNoSideSlot)
        return;
    if (callback != nullptr && ScriptAs<MatchControllerCallback>(callback) == nullptr)
        ScriptingRaiseCorlibException("System", "ArrayTypeMismatchException", "Attempted to access an element as a type incompatible with the array.");
    (*m_SideCallbacks)[index] = static_cast<MatchControllerCallback*>(callback);
}

void MatchController::InvokeSideCallback(int32_t index, MatchPlayer* player)
{
    if (index == kControllerNoSideSlot)
        return;
    if (MatchControllerCallback* callback = (*m_SideCallbacks)[index])
        callback->Invoke(player);
}

MatchNetRelay* MatchController::get_Relay()
{
    return MatchContext::get_Relay();
}

ScriptingListOf<ScriptingObject*>* MatchController::GetServerMatchList()
{
    return ServerMatchRecord::get_Matches();
}

bool MatchController::IsOptionThreeOn()
{
    return MatchOptions::GetBool(kControllerOptionThree);
}

bool MatchController::IsOptionTwoOn()
{
    return MatchOptions::GetBool(kControllerOptionTwo);
}

bool MatchController::IsOptionFourOn()
{
    return !IsOnlineKind() && MatchOptions::GetBool(kControllerOptionFour);
}

bool MatchController::IsOptionFiveOn()
{
    return !IsOnlineKind() && MatchOptions::GetBool(kControllerOptionFive);
}

bool MatchController::IsRuleFlag1()
{
    return ScriptNotNull(m_State)->m_RuleFlag1;
}

bool MatchController::IsRuleFlag2()
{
    return ScriptNotNull(m_State)->m_RuleFlag2;
}

bool MatchController::IsExtraFlag()
{
    return ScriptNotNull(m_State)->m_ExtraFlag;
}

bool MatchController::GetPitcherRuleFlag()
{
    return ScriptNotNull(m_State)->m_RuleFlag1;
}

bool MatchController::GetStatRuleFlag()
{
    return ScriptNotNull(m_State)->m_RuleFlag2;
}

void MatchController::TransferStats(MatchPlayer* incoming, MatchPlayer* outgoing, bool lineup)
{
    if (incoming == nullptr || outgoing == nullptr)
        return;
    PlayerMatchStats* in = incoming->get_Stats();
    PlayerMatchStats* out = outgoing->get_Stats();
    if (in == nullptr || out == nullptr)
        return;
    if (lineup)
        in->TakeLineupFrom(out);
    else
        in->FollowPitcher(out);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchOptions, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchOptions");
NUVEX_SCRIPT_CLASS(Game::MatchController, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchController");
NUVEX_SCRIPT_FIELD(Game::MatchController, m_SideCallbacks);
NUVEX_SCRIPT_FIELD(Game::MatchController, m_State);
NUVEX_SCRIPT_FIELD(Game::MatchController, m_PlayStates);
NUVEX_SCRIPT_FIELD(Game::MatchController, m_ModeSlot);
NUVEX_SCRIPT_FIELD(Game::MatchController, m_ViewSlot);
NUVEX_SCRIPT_FIELD(Game::MatchController, m_AwayTeam);
NUVEX_SCRIPT_FIELD(Game::MatchController, m_HomeTeam);
NUVEX_SCRIPT_FIELD(Game::MatchController, m_ActorDepth);
NUVEX_SCRIPT_FIELD(Game::MatchController, m_PhaseTimer);
NUVEX_SCRIPT_FIELD(Game::MatchController, m_PresetHit);
NUVEX_SCRIPT_FIELD(Game::MatchController, m_TimerMark);
NUVEX_SCRIPT_FIELD(Game::MatchController, m_ViewToggle);
NUVEX_SCRIPT_FIELD(Game::MatchController, m_Broadcast);
NUVEX_SCRIPT_METHOD(Game::MatchController, Setup);
NUVEX_SCRIPT_METHOD(Game::MatchController, End);
NUVEX_SCRIPT_METHOD(Game::MatchController, get_AppearanceCatalog);
NUVEX_SCRIPT_METHOD(Game::MatchController, get_Snapshots);
NUVEX_SCRIPT_METHOD(Game::MatchController, Update);
NUVEX_SCRIPT_METHOD(Game::MatchController, FixedUpdate);
NUVEX_SCRIPT_METHOD(Game::MatchController, ChangeState);
NUVEX_SCRIPT_METHOD(Game::MatchController, GetPlayState);
NUVEX_SCRIPT_METHOD(Game::MatchController, GetModeKind);
NUVEX_SCRIPT_METHOD(Game::MatchController, get_State);
NUVEX_SCRIPT_METHOD(Game::MatchController, get_CameraDirector);
NUVEX_SCRIPT_METHOD(Game::MatchController, get_Ball);
NUVEX_SCRIPT_METHOD(Game::MatchController, get_DefenseGroup);
NUVEX_SCRIPT_METHOD(Game::MatchController, get_BaseRunning);
NUVEX_SCRIPT_METHOD(Game::MatchController, get_AwayTeam);
NUVEX_SCRIPT_METHOD(Game::MatchController, get_HomeTeam);
NUVEX_SCRIPT_METHOD(Game::MatchController, OnBallEvent);
