#include "Game/Match/Control/MatchActions.h"
#include "Game/Core/GameOptions.h"
#include "Game/Data/AiConstTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/MatchEventChannel.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Control/MatchSceneRoot.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Stage/MatchStage.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Random.h"
#include "ScriptApi/Core/Time.h"

namespace Game
{
namespace
{
// The intentional walk's aim: well outside the plate, away from the batter.
constexpr float kActionsWalkAimLeftX = -1.63f;
constexpr float kActionsWalkAimLeftY = 1.37f;
constexpr float kActionsWalkAimRightX = 1.47f;
constexpr float kActionsWalkAimRightY = 1.32f;
// The field-AI tuning entries of the per-swing rolls.
constexpr int32_t kActionsRoll3High = 73;
constexpr int32_t kActionsRoll3Low = 74;
constexpr int32_t kActionsRoll5Low = 75;
constexpr int32_t kActionsRoll5High = 76;
constexpr int32_t kActionsSwingMissCue = 25;
constexpr int32_t kActionsPauseMenuCue = 16;

template<class T>
ScriptingObject* ActionsBox(T value)
{
    return ScriptingObjectBox(ScriptingClassFromType(ScriptingTypeOf<T>::Resolve()), &value);
}
}  // namespace

void MatchActions::Construct(MatchController* controller)
{
    ScriptingObject::Construct();
    m_Events = MatchNew<MatchEventChannel>();
    m_Controller = controller;
}

MatchState* MatchActions::get_State() { return ScriptNotNull(ScriptNotNull(m_Controller)->m_State); }
MatchBall* MatchActions::get_Ball() { return ScriptNotNull(ScriptNotNull(m_Controller)->m_Ball); }
DefenseGroup* MatchActions::get_Defense() { return ScriptNotNull(ScriptNotNull(m_Controller)->m_Defense); }
BaseRunningLogic* MatchActions::get_Running() { return ScriptNotNull(ScriptNotNull(m_Controller)->m_Running); }
MatchTeam* MatchActions::GetFieldingTeam() { return ScriptNotNull(ScriptNotNull(m_Controller)->GetFieldingTeam()); }
MatchTeam* MatchActions::GetBattingTeam() { return ScriptNotNull(ScriptNotNull(m_Controller)->GetBattingTeam()); }
MatchNetRelay* MatchActions::get_Relay() { return MatchContext::get_Relay(); }

void MatchActions::AddListener(ScriptingStringPtr name, MatchEventHandler* handler) { ScriptNotNull(m_Events)->Add(name, handler); }
void MatchActions::RemoveListener(ScriptingStringPtr name) { ScriptNotNull(m_Events)->Remove(name); }
void MatchActions::Send(ScriptingStringPtr name, ScriptingArrayOf<ScriptingObject*>* arguments) { ScriptNotNull(m_Events)->Send(name, arguments); }
void MatchActions::ClearListeners() { ScriptNotNull(m_Events)->Clear(); }

// --- Pitching ---------------------------------------------------------------

void MatchActions::Pitch(int32_t slot, int32_t intent, bool viewFirst, float aimX, float aimY, float power, float speedRoll)
{
    MatchState* state = get_State();
    state->m_PitchSlot = slot;
    state->m_PitchAimInput = NuvexEngine::Vector2(aimX, aimY);
    MatchPlayer* pitcher = ScriptNotNull(GetFieldingTeam()->GetPitcher());
    state->m_PitchKind = ScriptNotNull(pitcher->get_Abilities())->GetSlotKind(slot);
    state->m_PitchIntent = intent;
    state->SetPitchPower(power);
    state->m_PitchSpeedRoll = speedRoll;
    m_Controller->PreparePitcher();
    m_Controller->ChangeState(viewFirst ? 18 : 19, true);
}

void MatchActions::PitcherAction(int32_t action)
{
    if (action == 5)
        return;
    MatchState* state = get_State();
    state->m_PickoffBase = action;
    state->m_PitchIntent = 4;
    if (m_Controller->IsOnlineKind())
    {
        // The relay sends the pitch with its pickoff base; its echo picks the next state.
        state->UsePickoff();
        m_Controller->ChangeState(19, true);
        return;
    }
    if (action >= 1 && action <= 3)
        ScriptNotNull(m_Controller->m_Fielders)->Pickoff(action);
    m_Controller->ChangeState(25, true);
}

void MatchActions::PickoffLeadRunner()
{
    DefenseGroup* defense = ScriptNotNull(get_Defense());
    for (int32_t base = 3; base >= 1; --base)
    {
        // Runners stand at field positions 11 to 13.
        if (defense->GetPlayerAtPosition(10 + base) != nullptr)
        {
            PitcherAction(base);
            return;
        }
    }
}

void MatchActions::IntentionalWalk()
{
    MatchState* state = get_State();
    MatchPlayer* pitcher = ScriptNotNull(GetFieldingTeam()->GetPitcher());
    const int32_t missing = 3 - state->m_Balls;
    for (int32_t i = 0; i < missing; ++i)
    {
        pitcher->AddPitches(1);
        state->AddBall();
    }
    state->m_PitchKind = ScriptNotNull(pitcher->get_Abilities())->FirstPitchKind();
    m_Controller->PreparePitcher();
    state->m_SituationCode = 4;
    state->m_PitchIntent = 1;
    MatchPlayer* batter = ScriptNotNull(GetBattingTeam()->GetCurrentBatter());
    if (batter->get_Hand() != 0)
        state->PitchTarget = NuvexEngine::Vector2(kActionsWalkAimLeftX, kActionsWalkAimLeftY);
    else
        state->PitchTarget = NuvexEngine::Vector2(kActionsWalkAimRightX, kActionsWalkAimRightY);
    if (m_Controller->IsOnlineKind())
        ScriptNotNull(get_Relay())->SendStartPitch(0);
    m_Controller->ChangeState(19, true);
}

void MatchActions::StartPitch()
{
    m_Controller->ConfirmPitchSelection();
}

void MatchActions::SetDefenseAlignment(int32_t value)
{
    TeamAlignment* alignment = GetFieldingTeam()->get_Alignment();
    alignment->m_RequestedId = value;
    m_Controller->RefreshAlignment();
    if (m_Controller->IsOnlineKind())
        ScriptNotNull(get_Relay())->SendAlignment(value);
    else
        NotifyAlignmentChanged();
}

void MatchActions::RefreshPitchPlan()
{
    NotifyPlanRefresh();
    if (m_Controller->GetPlayState() == 17)
        m_Controller->PreparePitcher();
}

// --- Fielding ---------------------------------------------------------------

void MatchActions::ThrowToBase(int32_t target)
{
    if (target < 1 || target > 5)
        return;
    ScriptNotNull(m_Controller->m_Fielders)->ThrowToTarget(target);
}

void MatchActions::ThrowOnSteal()
{
    MatchState* state = get_State();
    StealOrders* steals = ScriptNotNull(state->m_Steals);
    DefenseGroup* defense = get_Defense();
    // The lead runner decides: third throws home (4), second to third, first to second.
    for (int32_t base = 3; base >= 1; --base)
    {
        if (defense->GetPlayerAtPosition(10 + base) == nullptr || !steals->GetGo(base))
            continue;
        ThrowToBase(base + 1);
        return;
    }
}

// --- Batting ----------------------------------------------------------------

void MatchActions::DrawPlayRolls()
{
    MatchState* state = get_State();
    state->m_PlayRoll2 = NuvexEngine::Random::Range(0.0f, 100.0f);
    state->m_PlayRoll1 = NuvexEngine::Random::Range(0.0f, 100.0f);
    state->m_PlayRoll3 = NuvexEngine::Random::Range(PlayConstTable::Get(kActionsRoll3Low), PlayConstTable::Get(kActionsRoll3High));
    state->m_PlayRoll4 = static_cast<uint8_t>(NuvexEngine::Random::Range(5, 30));
    state->m_PlayRoll5 = static_cast<uint8_t>(static_cast<int32_t>(NuvexEngine::Random::Range(PlayConstTable::Get(kActionsRoll5Low), PlayConstTable::Get(kActionsRoll5High))));
}

void MatchActions::Swing(bool force)
{
    MatchBall* ball = get_Ball();
    if (ball->get_Phase() != 0)
        return;
    MatchState* state = get_State();
    if (!force && state->m_Swung)
        return;
    DrawPlayRolls();
    state->m_SwingDelay = ball->GetFlightValue();
    DefenseGroup* defense = get_Defense();
    defense->ResolveContact();
    defense->AfterContact();
    if (state->m_HitByPitch)
        return;
    get_Running()->EvaluateBattedBall(1, state->m_HitKind, state->m_HitDetail);
    SwingEnd();
}

void MatchActions::SwingAtPoint(bool force, float x, float y)
{
    if (m_Controller->GetPlayState() != 21)
        return;
    get_State()->m_SwingPoint = NuvexEngine::Vector2(x, y);
    SwingToPoint(force);
}

void MatchActions::SwingToPoint(bool force)
{
    MatchBall* ball = get_Ball();
    MatchState* state = get_State();
    if (ball->get_Phase() != 0 || state->m_SituationCode == 4)
        return;
    if (!force && state->m_Swung)
        return;
    DrawPlayRolls();
    state->m_SwingDelay = ball->GetFlightValue();
    DefenseGroup* defense = get_Defense();
    defense->ResolveContactAt(state->m_SwingPoint.x, state->m_SwingPoint.y);
    get_Running()->EvaluateBattedBall(0, state->m_HitKind, state->m_HitDetail);
    if (!(state->m_Contact && state->m_Foul) && !state->m_HitByPitch && !state->m_Contact)
        ScriptNotNull(m_Controller->m_Audio)->PlayCue(kActionsSwingMissCue);
    defense->AfterContact();
    SwingEnd();
}

// The end of every swing: the online batted-ball message and the runners' decision.
void MatchActions::SwingEnd()
{
    if (m_Controller->IsOnlineKind())
        ScriptNotNull(get_Relay())->SendBattedBall();
    m_Controller->DecideRunnerAdvance();
}

void MatchActions::SquareToBunt(int32_t kind)
{
    MatchState* state = get_State();
    if (state->m_SituationCode == 4)
    {
        state->m_BuntStance = false;
        return;
    }
    state->m_BuntStance = true;
    state->m_BuntKind = kind;
    get_Running()->SetBuntStance(true);
    MatchTeam* batting = GetBattingTeam();
    if (m_Controller->IsOnlineKind() && (batting->IsUserControlled() || (batting->get_IsUser() && batting->IsAutoPlay())))
        ScriptNotNull(get_Relay())->SendBattingStance();
}

void MatchActions::CancelBunt()
{
    MatchState* state = get_State();
    if (state->m_Swung)
        return;
    state->m_BuntStance = false;
    get_Running()->SetBuntStance(false);
    MatchTeam* batting = GetBattingTeam();
    if (m_Controller->IsOnlineKind() && (batting->IsUserControlled() || (batting->get_IsUser() && batting->IsAutoPlay())))
        ScriptNotNull(get_Relay())->SendBattingStance();
}

// --- Running ----------------------------------------------------------------

void MatchActions::OrderRunner(int32_t runner, bool advance)
{
    if (m_Controller->GetPlayState() == 28 || get_Defense()->IsPlaySettled())
        return;
    const int32_t code = get_State()->m_SituationCode;
    if (code == 11 || code == 12)
        return;
    get_Running()->OrderRunner(runner, advance);
}

void MatchActions::OrderAllRunners(bool advance)
{
    for (int32_t runner = 4; runner >= 1; --runner)
        OrderRunner(runner, advance);
}

void MatchActions::SetStealOrder(int32_t position, bool go)
{
    m_Controller->SetStealOrder(position, go);
}

void MatchActions::MarkDecisionMade()
{
    get_State()->m_DecisionMade = true;
}

// --- Pause and the pause menu -------------------------------------------------

void MatchActions::SetPaused(bool paused)
{
    if (m_Controller->IsOfflineKind())
        get_State()->m_Paused = paused;
    MatchAudio* audio = ScriptNotNull(m_Controller->m_Audio);
    MatchTeam* away = ScriptNotNull(m_Controller->m_AwayTeam);
    MatchTeam* home = ScriptNotNull(m_Controller->m_HomeTeam);
    StageEffects* stage = ScriptNotNull(m_Controller->m_Stage);
    if (paused)
    {
        audio->PauseAll();
        away->PauseAnimations();
        home->PauseAnimations();
        stage->Pause();
        return;
    }
    NuvexEngine::Time::set_timeScale(MatchSceneSteps::get_Current()->GetLastTimeScale());
    audio->ResumeAll();
    away->ResumeAnimations();
    home->ResumeAnimations();
    stage->Resume();
}

void MatchActions::OpenPauseMenu()
{
    MatchState* state = get_State();
    if (m_Controller->IsOnlineKind())
    {
        state->m_Paused = true;
        ScriptNotNull(get_Relay())->SendSubstitutionStart(true, true, ScriptNotNull(m_Controller->m_AwayTeam)->get_IsUser());
        ScriptNotNull(m_Controller->m_Audio)->PlayCue(kActionsPauseMenuCue);
        return;
    }
    state->m_OnlineFlagA = true;
    SetPaused(true);
    m_Controller->ChangeState(34, true);
}

void MatchActions::ClosePauseMenu()
{
    if (m_Controller->IsOnlineKind())
    {
        ScriptNotNull(get_Relay())->SendSubstitutionStart(false, false, ScriptNotNull(m_Controller->m_AwayTeam)->get_IsUser());
        return;
    }
    SetPaused(false);
    get_State()->m_OnlineFlagA = false;
    m_Controller->ChangeState(17, false);
}

void MatchActions::RequestPause()
{
    if (m_Controller->IsOnlineKind())
        ScriptNotNull(get_Relay())->SendSubstitutionStart(false, true, ScriptNotNull(m_Controller->m_AwayTeam)->get_IsUser());
}

void MatchActions::ApplySubstitutions(ScriptingListOf<ScriptingObject*>* pairs)
{
    const bool awayIsUser = ScriptNotNull(m_Controller->m_AwayTeam)->get_IsUser();
    if (m_Controller->IsOnlineKind())
    {
        ScriptNotNull(get_Relay())->SendSubstitutionList(awayIsUser, pairs);
        return;
    }
    const int32_t side = awayIsUser ? 0 : 1;
    MatchState* state = get_State();
    const int32_t mode = ScriptNotNull(MatchContext::get_Info())->m_Mode;
    if (mode >= 2 && mode <= 4 && !state->m_RuleFlag3)
    {
        ModeSideRecords::InvokeSubstitutionHook(side, pairs);
        return;
    }
    ScriptingListOf<int32_t>* runners = ScriptListNew<int32_t>(3);
    DefenseGroup* defense = get_Defense();
    for (int32_t base = 1; base <= 3; ++base)
    {
        MatchPlayer* runner = defense->GetPlayerAtPosition(10 + base);
        ScriptListAdd(runners, runner != nullptr ? runner->get_PlayerId() : 0);
    }
    state->m_OnlineFlagA = false;
    m_Controller->ApplySubstitutions(side, pairs, runners);
    SetPaused(false);
    m_Controller->ChangeState(33, true);
}

// --- Control mode and camera --------------------------------------------------

void MatchActions::KeepControlMode()
{
    PlayModeSlot* slot = ScriptNotNull(m_Controller->m_ModeSlot);
    const int32_t kind = slot->GetKind();
    slot->m_Kind = kind;
    slot->m_RequestedKind = kind;
}

void MatchActions::UseBattingOnlyControl()
{
    switch (m_Controller->GetModeKind())
    {
        case 1: m_Controller->SetPlayMode(2, m_Controller->GetPlayState() == 17); break;
        case 4: m_Controller->SetPlayMode(5, false); break;
        case 2:
        case 5: KeepControlMode(); break;
        default: break;
    }
}

void MatchActions::UseFullControl()
{
    switch (m_Controller->GetModeKind())
    {
        case 1:
        case 4: KeepControlMode(); break;
        case 2:
        case 3: m_Controller->SetPlayMode(1, false); break;
        case 5:
        case 6: m_Controller->SetPlayMode(4, false); break;
        default: break;
    }
}

void MatchActions::UsePitchingOnlyControl()
{
    if (MatchContext::GetRunGate() == nullptr)
        MatchContext::InstallRunGate(1, true);
    switch (m_Controller->GetModeKind())
    {
        case 1: ScriptNotNull(m_Controller->m_ModeSlot)->m_RequestedKind = 3; break;
        case 4: ScriptNotNull(m_Controller->m_ModeSlot)->m_RequestedKind = 6; break;
        case 3:
        case 6: KeepControlMode(); break;
        default: break;
    }
}

void MatchActions::SwitchCameraView()
{
    MatchCameraDirector* camera = ScriptNotNull(m_Controller->m_CameraDirector);
    if (m_Controller->IsBattingOnlyKind())
    {
        camera->m_ViewA = camera->m_ViewA == MatchCameraDirector::kViewALast ? MatchCameraDirector::kViewAFirst : camera->m_ViewA + 1;
        camera->ApplyViewA();
        return;
    }
    MatchTeam* batting = GetBattingTeam();
    if (batting->get_IsUser())
    {
        camera->m_ViewB += 1;
        camera->ApplyViewB(ScriptNotNull(batting->GetCurrentBatter())->get_Hand() != 0);
    }
    else
    {
        camera->m_ViewC += 1;
        camera->ApplyViewC(ScriptNotNull(GetFieldingTeam()->GetPitcher())->get_Hand() != 0, 0);
    }
    NotifyCameraSwitched();
}

void MatchActions::ToggleOptionTwo()
{
    MatchOptions::SetInt(2, GameOptions::GetInt(2) == 0 ? 1 : 0);
}

// --- Notifications ------------------------------------------------------------

void MatchActions::SendNamed(const char* name, ScriptingArrayOf<ScriptingObject*>* arguments)
{
    Send(ScriptingStringNew(name), arguments);
}

void MatchActions::SendEmpty(const char* name)
{
    SendNamed(name, ScriptNewArray<ScriptingObject*>(0));
}

void MatchActions::NotifyModeView() { SendEmpty(kModeViewEvent); }
void MatchActions::NotifyModeViewReset() { SendEmpty(kModeViewResetEvent); }

void MatchActions::NotifyPlayMode(int32_t mode, int32_t subMode, int32_t kind)
{
    auto* arguments = ScriptNewArray<ScriptingObject*>(3);
    (*arguments)[0] = ActionsBox(mode);
    (*arguments)[1] = ActionsBox(subMode);
    (*arguments)[2] = ActionsBox(kind);
    SendNamed(kPlayModeEvent, arguments);
}

void MatchActions::NotifyScreenObject(ScriptingObject* object)
{
    auto* arguments = ScriptNewArray<ScriptingObject*>(1);
    (*arguments)[0] = object;
    SendNamed(kScreenObjectEvent, arguments);
}

void MatchActions::NotifyCall(int32_t callCode, MatchPlayer* player)
{
    auto* arguments = ScriptNewArray<ScriptingObject*>(2);
    (*arguments)[0] = ActionsBox(callCode);
    (*arguments)[1] = player;
    SendNamed(kCallEvent, arguments);
}

void MatchActions::NotifyRelayNotice(int32_t value, bool flag)
{
    auto* arguments = ScriptNewArray<ScriptingObject*>(2);
    (*arguments)[0] = ActionsBox(value);
    (*arguments)[1] = ActionsBox(flag);
    SendNamed(kRelayNoticeEvent, arguments);
}

void MatchActions::NotifyPlanRefresh() { SendEmpty(kPlanRefreshEvent); }
void MatchActions::NotifyCameraSwitched() { SendEmpty(kCameraSwitchedEvent); }
void MatchActions::NotifyOut() { SendEmpty(kOutEvent); }

void MatchActions::NotifyPlayerAction(MatchPlayer* player, bool flag)
{
    auto* arguments = ScriptNewArray<ScriptingObject*>(3);
    (*arguments)[0] = player;
    (*arguments)[1] = ActionsBox(int32_t{0});
    (*arguments)[2] = ActionsBox(int32_t{1} - (flag ? 1 : 0));
    SendNamed(kPlayerActionEvent, arguments);
}

void MatchActions::NotifyPlayerActionAlt(MatchPlayer* player, bool flag)
{
    auto* arguments = ScriptNewArray<ScriptingObject*>(3);
    (*arguments)[0] = player;
    (*arguments)[1] = ActionsBox(int32_t{1});
    (*arguments)[2] = ActionsBox(int32_t{1} - (flag ? 1 : 0));
    SendNamed(kPlayerActionEvent, arguments);
}

void MatchActions::NotifyAlignmentChanged() { SendEmpty(kAlignmentChangedEvent); }
void MatchActions::NotifySpareA() { SendEmpty(kSpareEventA); }

void MatchActions::NotifySpareB(int32_t value)
{
    auto* arguments = ScriptNewArray<ScriptingObject*>(1);
    (*arguments)[0] = ActionsBox(value);
    SendNamed(kSpareEventB, arguments);
}

void MatchActions::NotifySpareC(int32_t value)
{
    auto* arguments = ScriptNewArray<ScriptingObject*>(1);
    (*arguments)[0] = ActionsBox(value);
    SendNamed(kSpareEventC, arguments);
}

void MatchActions::NotifySpareD(bool a, bool b, bool c)
{
    auto* arguments = ScriptNewArray<ScriptingObject*>(3);
    (*arguments)[0] = ActionsBox(a);
    (*arguments)[1] = ActionsBox(b);
    (*arguments)[2] = ActionsBox(c);
    SendNamed(kSpareEventD, arguments);
}

void MatchActions::NotifySpareE(bool a, bool b, bool c)
{
    auto* arguments = ScriptNewArray<ScriptingObject*>(3);
    (*arguments)[0] = ActionsBox(a);
    (*arguments)[1] = ActionsBox(b);
    (*arguments)[2] = ActionsBox(c);
    SendNamed(kSpareEventE, arguments);
}

void MatchActions::NotifySpareF() { SendEmpty(kSpareEventF); }

void MatchActions::NotifySpareG(int32_t kind, int32_t a, int32_t b, int32_t c)
{
    auto* arguments = ScriptNewArray<ScriptingObject*>(4);
    (*arguments)[0] = ActionsBox(kind);
    (*arguments)[1] = ActionsBox(a);
    (*arguments)[2] = ActionsBox(b);
    (*arguments)[3] = ActionsBox(c);
    SendNamed(kSpareEventG, arguments);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchActions, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchActions");
NUVEX_SCRIPT_FIELD(Game::MatchActions, m_Events);
NUVEX_SCRIPT_FIELD(Game::MatchActions, m_Controller);
NUVEX_SCRIPT_FIELD(Game::MatchActions, m_ServerControlMode);
