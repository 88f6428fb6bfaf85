#include "Game/Match/Control/OnlinePlayState.h"
#include <cmath>
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Control/MatchActions.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchConditionList.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Online/MatchNetRelay.h"
#include "Game/Match/Online/OnlineMatchSettings.h"
#include "Game/Match/Online/OnlineTimeTuning.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "ScriptApi/Core/Input.h"
#include "ScriptApi/Core/Time.h"

namespace Game
{
namespace
{
// The control modes this device reports: 3 before any step (watching), 5
// its user plays, 6 the game plays both sides.
constexpr int32_t kOnlineModeWatching = 3;
constexpr int32_t kOnlineModeUser = 5;
constexpr int32_t kOnlineModeAuto = 6;
constexpr int32_t kOnlineStartView = 5;
// MatchTuning entry of the pickoffs an at-bat allows.
constexpr int32_t kOnlinePickoffTuning = 30;

MatchController* OnlineController()
{
    return ScriptNotNull(PlayState::get_Controller());
}

// Before any exchanged step this device watches; otherwise its user plays
// (kind 4) or the game plays both sides (kind 5).
void OnlineReportStart(int32_t mode)
{
    MatchNetRelay* relay = OnlinePlayState::GetRelay();
    if (PlayFlowHandler::get_State()->m_OnlineCounter == OnlinePlayState::kNoStepYet)
    {
        relay->SendControlMode(kOnlineModeWatching);
        ScriptNotNull(PlayFlowHandler::get_CameraDirector())->SetView(kOnlineStartView);
        return;
    }
    relay->SendControlMode(mode);
}
}  // namespace

// ---------------------------------------------------------------------------
// OnlinePlayState: start, entries, the step and the inactivity check
// ---------------------------------------------------------------------------

bool OnlinePlayState::Attach(MatchController* controller)
{
    PlayFlowHandler::Attach(controller);
    const bool watching = get_State()->m_OnlineCounter == kNoStepYet;
    OnlineReportStart(kOnlineModeUser);
    if (!watching)
    {
        // The user's side: the batting team when it is the user's, else the
        // fielding team.
        MatchTeam* batting = ScriptNotNull(get_BattingTeam());
        MatchTeam* user = batting->get_IsUser() ? batting : ScriptNotNull(get_FieldingTeam());
        user->set_AutoPlay(0);
    }
    return true;
}

void OnlinePlayState::EnterState(int32_t state)
{
    PlayFlowHandler::EnterState(state);
    NuvexEngine::Time::set_timeScale(GetTimeScale(state));
}

void OnlinePlayState::FixedUpdateState(int32_t state)
{
    PlayFlowHandler::FixedUpdateState(state);
    CheckInactivity(state);
}

void OnlinePlayState::CheckInactivity(int32_t state)
{
    if (state < kInactivityFirstState)
        return;
    if (NuvexEngine::Input::get_touchCount() > 0)
        m_IdleTime = 0.0f;
    if (m_IdleTime > OnlineMatchSettings::GetValue(kInactivitySetting))
    {
        m_IdleTime = 0.0f;
        HandOverIdleSide();
        return;
    }
    m_IdleTime += NuvexEngine::Time::get_unscaledDeltaTime();
}

void OnlinePlayState::HandOverIdleSide()
{
    OnlineController()->SetPlayMode(5, true);
}

MatchNetRelay* OnlinePlayState::GetRelay()
{
    return ScriptNotNull(MatchContext::get_Relay());
}

float OnlinePlayState::GetPhaseTime(int32_t playType)
{
    if (playType == 17 || playType == 19)
        return OnlineTimeTuning::Get(0);
    if (playType == 21)
        return OnlineTimeTuning::Get(1);
    return OnlineTimeTuning::Get(2);
}

bool OnlinePlayState::StopWhenDue(int32_t state)
{
    PlayTimer* timer = ScriptNotNull(m_Timer);
    if (!timer->m_Running || timer->m_Elapsed < GetStateDuration(state))
        return false;
    timer->m_Running = false;
    return true;
}

bool OnlinePlayState::PlaysHere(MatchTeam* team)
{
    MatchTeam* side = ScriptNotNull(team);
    return side->IsUserControlled() || side->IsAutoInRelay();
}

void OnlinePlayState::DrawAndPreparePitch()
{
    MatchPlayer* pitcher = ScriptNotNull(ScriptNotNull(get_FieldingTeam())->GetPitcher());
    get_State()->m_PitchKind = ScriptNotNull(pitcher->get_Abilities())->PickPitchType();
    OnlineController()->PreparePitcher();
}

void OnlinePlayState::SendAndClearPlayLog()
{
    GetRelay()->SendPlayLog();
    ScriptNotNull(OnlineController()->m_OnlinePlays)->Clear();
}

// ---------------------------------------------------------------------------
// The timed phases
// ---------------------------------------------------------------------------

// The match's conditions are shown in state 11; without any the other
// device hears that this one is ready for the first batter.
void OnlinePlayState::Fixed10()
{
    if (!StopWhenDue(10))
        return;
    if (ScriptNotNull(OnlineController()->m_Modifiers)->HasAny())
        OnlineController()->ChangeState(11, false);
    else
        GetRelay()->SendStep(7);
}

void OnlinePlayState::Enter11()
{
    PlayFlowHandler::Enter11();
    if (!ScriptNotNull(OnlineController()->m_Modifiers)->HasAny())
        GetRelay()->SendStep(7);
}

void OnlinePlayState::Fixed11()
{
    if (StopWhenDue(11))
        GetRelay()->SendStep(7);
}

void OnlinePlayState::Enter16()
{
    PlayFlowHandler::Enter16();
    get_State()->m_PickoffsLeft = static_cast<int32_t>(std::trunc(MatchTuning::Get(kOnlinePickoffTuning)));
}

void OnlinePlayState::Fixed16()
{
    if (StopWhenDue(16))
        GetRelay()->SendStep(9);
}

void OnlinePlayState::Enter17()
{
    PlayFlowHandler::Enter17();
    get_State()->m_DecisionTimeLeft = OnlineMatchSettings::GetValue(kPitchClockSetting);
    GetRelay()->SendAlignment(ScriptNotNull(ScriptNotNull(get_FieldingTeam())->get_Alignment())->m_RequestedId);
}

void OnlinePlayState::Fixed17()
{
    RunPitchClock();
}

void OnlinePlayState::Enter18()
{
    PlayFlowHandler::Enter18();
    get_State()->m_DecisionTimeLeft = OnlineMatchSettings::GetValue(kPitchClockSetting);
}

void OnlinePlayState::Fixed18()
{
    PlayFlowHandler::Fixed18();
    RunPitchClock();
}

// The pitch clock: nothing while the match is held; the clock shows the
// time left; once the pitch is decided it stops counting; strictly past the
// limit a user who has not pitched gets the game's pitch, any other
// fielding side goes on to the pitch under way.
void OnlinePlayState::RunPitchClock()
{
    MatchState* state = get_State();
    if (state->m_Paused)
        return;
    PlayTimer* timer = ScriptNotNull(m_Timer);
    const float limit = OnlineMatchSettings::GetValue(kPitchClockSetting);
    state->m_DecisionTimeLeft = limit - timer->m_Elapsed;
    if (state->m_DecisionMade)
        return;
    if (!timer->m_Running || !(timer->m_Elapsed > limit))
        return;
    timer->m_Running = false;
    if (ScriptNotNull(get_FieldingTeam())->IsUserControlled())
    {
        DrawAndPreparePitch();
        ScriptNotNull(get_Actions())->Send(ScriptingStringNew(MatchActions::kPitchTimeUpEvent), ScriptNewArray<ScriptingObject*>(0));
        return;
    }
    OnlineController()->ChangeState(19, false);
}

// The pitch report: the pitching device sends its pitch (the game's pitch
// for an automatic side), the batting device its steal orders.
void OnlinePlayState::Fixed19()
{
    ScriptNotNull(m_Timer)->m_Running = false;
    MatchTeam* fielding = ScriptNotNull(get_FieldingTeam());
    MatchNetRelay* relay = GetRelay();
    if (PlaysHere(fielding))
    {
        if (fielding->IsAutoInRelay())
            DrawAndPreparePitch();
        relay->SendPitch();
    }
    if (PlaysHere(get_BattingTeam()))
        relay->SendRunnerJumps();
}

void OnlinePlayState::Enter22()
{
    PlayFlowHandler::Enter22();
    if (ScriptNotNull(get_BattingTeam())->IsUserControlled())
        GetRelay()->SendReady();
}

void OnlinePlayState::Enter23()
{
    PlayFlowHandler::Enter23();
    MatchState* state = get_State();
    if (PlaysHere(get_BattingTeam()))
    {
        state->m_ThrowPending = true;
        GetRelay()->SendBatterInput();
    }
    if (state->AnyStealOrdered())
        ScriptNotNull(get_Fielders())->StartRunnerPlay();
}

// A steal with fewer than three outs goes on in state 26; otherwise the
// call's time ends the pitch.
void OnlinePlayState::Fixed23()
{
    MatchState* state = get_State();
    if (state->AnyStealOrdered() && state->m_Outs < 3)
        return;
    PlayTimer* timer = ScriptNotNull(m_Timer);
    if (timer->m_Elapsed < GetStateDuration(23))
        return;
    timer->m_Running = false;
    GetRelay()->SendStep(18);
}

// The field play: once it is over and its time has passed, the end is
// reported and the play waits in state 27 for the relay; while it goes on
// its time starts again.
void OnlinePlayState::Fixed26()
{
    PlayFlowHandler::Fixed26();
    PlayTimer* timer = ScriptNotNull(m_Timer);
    if (!IsFieldPlayOver())
    {
        timer->m_Elapsed = 0.0f;
        return;
    }
    if (!(timer->m_Elapsed > GetStateDuration(26)))
        return;
    GetRelay()->SendStep(18);
    OnlineController()->ChangeState(27, false);
}

void OnlinePlayState::Enter28()
{
    PlayFlowHandler::Enter28();
    SendAndClearPlayLog();
}

void OnlinePlayState::Fixed28()
{
    if (!StopWhenDue(28))
        return;
    MatchNetRelay* relay = GetRelay();
    relay->SendSummary(get_CurrentResult());
    relay->SendStep(15);
}

// A side the game played for this device while its other device was in
// user control (mode 5) goes back to its user.
void OnlinePlayState::Exit28()
{
    PlayFlowHandler::Exit28();
    MatchTeam* sides[2] = {ScriptNotNull(get_FieldingTeam()), ScriptNotNull(get_BattingTeam())};
    for (MatchTeam* side : sides)
    {
        if (side->IsAutoInRelay() && side->get_ControlMode() == kOnlineModeUser)
        {
            get_State()->m_AutoPlayAllowed = false;
            side->set_AutoPlay(0);
        }
    }
}

void OnlinePlayState::Fixed29()
{
    if (StopWhenDue(29))
        GetRelay()->SendStep(18);
}

void OnlinePlayState::Fixed30()
{
    if (StopWhenDue(30))
        GetRelay()->SendStep(20);
}

void OnlinePlayState::Fixed32()
{
    ScriptNotNull(m_Timer)->m_Running = false;
    GetRelay()->SendStep(24);
}

void OnlinePlayState::Enter33()
{
    PlayFlowHandler::Enter33();
    SendAndClearPlayLog();
}

void OnlinePlayState::Fixed33()
{
    if (StopWhenDue(33))
        GetRelay()->SendStep(22);
}

// The time-out clock; when it runs out the user's time-out request is
// closed (for the home side when the home team is the user's).
void OnlinePlayState::Fixed34()
{
    PlayFlowHandler::Fixed34();
    MatchState* state = get_State();
    PlayTimer* timer = ScriptNotNull(m_Timer);
    const float limit = OnlineMatchSettings::GetValue(kTimeoutSetting);
    state->m_PauseTimeLeft = limit - timer->m_Elapsed;
    if (!(timer->m_Elapsed > limit))
        return;
    timer->m_Running = false;
    if (state->m_OnlineFlagA)
        GetRelay()->SendSubstitutionStart(false, false, ScriptNotNull(OnlineController()->m_HomeTeam)->get_IsUser());
}

// ---------------------------------------------------------------------------
// OnlineAutoPlayState
// ---------------------------------------------------------------------------

bool OnlineAutoPlayState::Attach(MatchController* controller)
{
    OnlinePlayState::Attach(controller);
    OnlineReportStart(kOnlineModeAuto);
    if (get_State()->m_OnlineCounter != kNoStepYet)
    {
        ScriptNotNull(OnlineController()->m_HomeTeam)->set_AutoPlay(1);
        ScriptNotNull(OnlineController()->m_AwayTeam)->set_AutoPlay(1);
    }
    return true;
}

void OnlineAutoPlayState::EnterState(int32_t state)
{
    OnlinePlayState::EnterState(state);
    NuvexEngine::Time::set_timeScale(GetTimeScale(state));
}

bool OnlineAutoPlayState::RelaySyncSet()
{
    return get_State()->m_AutoPlayAllowed;
}

void OnlineAutoPlayState::Fixed10()
{
    if (RelaySyncSet())
        OnlinePlayState::Fixed10();
}

void OnlineAutoPlayState::Fixed17()
{
    if (!RelaySyncSet())
        return;
    ScriptNotNull(m_Timer)->m_Running = false;
    DrawAndPreparePitch();
    OnlineController()->ChangeState(19, false);
}

void OnlineAutoPlayState::Fixed23()
{
    if (RelaySyncSet())
        OnlinePlayState::Fixed23();
}

void OnlineAutoPlayState::Fixed26()
{
    if (RelaySyncSet())
        OnlinePlayState::Fixed26();
}

void OnlineAutoPlayState::Fixed28()
{
    if (RelaySyncSet())
        OnlinePlayState::Fixed28();
}

void OnlineAutoPlayState::Fixed29()
{
    if (RelaySyncSet())
        OnlinePlayState::Fixed29();
}

void OnlineAutoPlayState::Fixed30()
{
    if (RelaySyncSet())
        OnlinePlayState::Fixed30();
}

void OnlineAutoPlayState::Fixed32()
{
    if (RelaySyncSet())
        OnlinePlayState::Fixed32();
}

void OnlineAutoPlayState::Fixed33()
{
    if (RelaySyncSet())
        OnlinePlayState::Fixed33();
}

// The time-out clock; while this device plays the automatic sides it
// closes the time-out at every step.
void OnlineAutoPlayState::Fixed34()
{
    MatchState* state = get_State();
    state->m_PauseTimeLeft = OnlineMatchSettings::GetValue(kTimeoutSetting) - ScriptNotNull(m_Timer)->m_Elapsed;
    if (RelaySyncSet())
        GetRelay()->SendSubstitutionStart(false, false, ScriptNotNull(OnlineController()->m_HomeTeam)->get_IsUser());
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::OnlinePlayState, Game::PlayFlowHandler, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "OnlinePlayState");
NUVEX_SCRIPT_FIELD(Game::OnlinePlayState, m_IdleTime);
NUVEX_SCRIPT_METHOD(Game::OnlinePlayState, GetRelay);
NUVEX_SCRIPT_METHOD(Game::OnlinePlayState, GetPhaseTime);
NUVEX_SCRIPT_CLASS(Game::OnlineAutoPlayState, Game::OnlinePlayState, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "OnlineAutoPlayState");
