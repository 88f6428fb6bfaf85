#include <gtest/gtest.h>
#include <string>
#include "Game/Match/Actors/testing/UnscaledTestClock.h"
#include "Game/Match/Control/OnlinePlayState.h"
#include "Game/Match/Control/PitchTestSupport.h"
#include "Game/Match/Control/PitchCycleStates.h"
#include "Game/Match/Control/PlayResultStates.h"
#include "Game/Match/Model/MatchTestSupport.h"
#include "Game/Match/Model/MatchConditionList.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Online/MatchNetRelay.h"
#include "Game/Match/Online/OnlineMatchSettings.h"
#include "Game/Match/Online/OnlineTimeTuning.h"
#include "Game/Match/Model/MatchCondition.h"

namespace OnlinePlayStateTest
{
using ControlTesting::Log;
using ControlTesting::Note;

// The touches the inactivity check reads; its unscaled frame time is the
// shared test clock's.
struct OnlineInput
{
    int32_t touches = 0;
};
OnlineInput& Input()
{
    static OnlineInput input;
    return input;
}
int32_t OnlineTouchCount()
{
    return Input().touches;
}

// Notes every message the play states send.
class OnlineRelay : public PitchTesting::Relay
{
public:
    void SendControlMode(int32_t mode) override { Note("relay.10025(" + std::to_string(mode) + ")"); }
    void SendReady() override { Note("relay.10047"); }
    void SendBatterInput() override { Note("relay.10049"); }
    void SendPlayLog() override { Note("relay.10079"); }
    void SendSummary(ScriptingObject* summary) override { Note(std::string("relay.10087(") + (summary != nullptr ? "summary" : "null") + ")"); }
};

// The play result's recording steps, left out of the control return's test.
class OnlineResultSteps : public Game::PlayResultSteps
{
public:
    void RunNewPlayHook(Game::MatchController*) override { Note("hook.newPlay"); }
    void RecomputeAbilities(Game::MatchPlayer*) override {}
};

// The pitch cycle's steps whose owners the entries' tests leave out; the
// at-bat start stops at a CPU substitution when asked to.
class OnlineCycleSteps : public Game::PitchCycleSteps
{
public:
    bool m_Substitutes;
    bool RunCpuSubstitutions(Game::MatchController*) override { return m_Substitutes; }
    void LinkRecords(Game::MatchPlayer*, Game::MatchPlayer*) override {}
    void RebindStatLines(Game::MatchController*) override {}
    void ApplyModifiers(Game::MatchController*) override {}
    void PresentStealStart(Game::MatchController*) override { Note("steps.stealStart"); }
    void PresentStrikeout(Game::MatchController*) override {}
    void FollowBall(Game::MatchController*) override {}
    void BeginFovPulse(Game::MatchController*) override {}
};

// The play flow's music and the half's substitutions, left out of the
// play-log entry's test.
class OnlineFlowSteps : public Game::PlayFlowSteps
{
public:
    void PlayMusic(Game::MatchController*, int32_t, bool, float, float) override {}
};
class OnlineHalfSteps : public Game::PlayResultSteps
{
public:
    void ShowModel(Game::MatchPlayer*, bool) override {}
    void ResetDefenseForHalf(Game::MatchController*) override {}
    ScriptingListOf<Game::SubstitutionRecord*>* GetSubstitutions(Game::MatchTeam*) override { return nullptr; }
};

// Pitch clock 15 s, time-out 60 s, inactivity 30 s.
const float kOnlineSettings[5] = {15.0f, 0.0f, 60.0f, 0.0f, 30.0f};

class OnlineFixture : public PitchTesting::PitchFixture
{
protected:
    Game::OnlinePlayState* m_Mode = nullptr;

    void SetUp() override
    {
        PitchFixture::SetUp();
        Input() = OnlineInput();
        AddInternalCall("NuvexEngine.Input::get_touchCount", reinterpret_cast<const void*>(&OnlineTouchCount));
        ActorTesting::InstallUnscaledTestClock(0.0f, 1.0f);
        OnlineRelay* relay = ScriptNew<OnlineRelay>();
        relay->m_Controller = m_Controller;
        Game::MatchContext::s_Relay = relay;
        Game::OnlineMatchSettings::SetValues(kOnlineSettings, 5);
        m_Controller->m_Modifiers = ScriptNew<Game::MatchConditionList>();
        m_Controller->m_OnlinePlays = ScriptNew<Game::PlayLog>();
        m_State->m_OnlineCounter = 9;
        m_Home->m_IsUser = true;
        UseKind(4);
        Log().clear();
    }
    void TearDown() override
    {
        Game::OnlineMatchSettings::SetValues(nullptr, 0);
        Game::OnlineTimeTuning::SetValues(nullptr, 0);
        Game::PlayTimingTable::Clear();
        ActorTesting::UnscaledTestClock() = ActorTesting::UnscaledTestClockValues();
        PitchFixture::TearDown();
    }
    // A mode of the kind, attached and installed in the controller's slot.
    void UseKind(int32_t kind)
    {
        m_Mode = static_cast<Game::OnlinePlayState*>(Game::PlayModeSlot::CreateMode(kind));
        m_Mode->Attach(m_Controller);
        m_Controller->m_ModeSlot->m_Mode = m_Mode;
        m_Controller->m_ModeSlot->m_Kind = kind;
        m_Controller->m_ModeSlot->m_RequestedKind = kind;
    }
    void SetTimer(bool running, float elapsed)
    {
        m_Mode->m_Timer->m_Running = running;
        m_Mode->m_Timer->m_Elapsed = elapsed;
    }
};

// --- Start ---------------------------------------------------------------------------

TEST_F(OnlineFixture, AttachReportsTheControlModeAndHandsTheUsersSideToHim)
{
    struct Case
    {
        int32_t kind;
        int32_t counter;
        bool userBats;
        const char* log;
        int32_t awayAuto;
        int32_t homeAuto;
    };
    const Case cases[] = {
        // Before any step the device watches from view 5.
        {4, 28, false, "relay.10025(3) camera.view(5,0) ", 1, 1},
        // The user's side: the batting team when it is his, else the fielding team.
        {4, 9, false, "relay.10025(5) ", 1, 0},
        {4, 9, true, "relay.10025(5) ", 0, 1},
        {5, 28, false, "relay.10025(3) camera.view(5,0) relay.10025(3) camera.view(5,0) ", 1, 1},
        {5, 9, true, "relay.10025(5) relay.10025(6) ", 1, 1},
    };
    for (const Case& c : cases)
    {
        Log().clear();
        m_State->m_OnlineCounter = c.counter;
        m_Away->m_AutoPlay = 1;
        m_Home->m_AutoPlay = 1;
        m_Away->m_IsUser = c.userBats;
        m_Home->m_IsUser = !c.userBats;
        Game::PlayState* mode = Game::PlayModeSlot::CreateMode(c.kind);
        EXPECT_TRUE(mode->Attach(m_Controller));
        EXPECT_EQ(c.kind, mode->GetKind());
        EXPECT_EQ(c.log, Log()) << "kind " << c.kind << ", counter " << c.counter;
        EXPECT_EQ(c.awayAuto, m_Away->m_AutoPlay) << "kind " << c.kind << ", counter " << c.counter;
        EXPECT_EQ(c.homeAuto, m_Home->m_AutoPlay) << "kind " << c.kind << ", counter " << c.counter;
    }
}

TEST_F(OnlineFixture, PhaseTimeByPlayType)
{
    const float tuning[3] = {4.0f, 6.0f, 9.0f};
    Game::OnlineTimeTuning::SetValues(tuning, 3);
    EXPECT_FLOAT_EQ(4.0f, Game::OnlinePlayState::GetPhaseTime(17));
    EXPECT_FLOAT_EQ(4.0f, Game::OnlinePlayState::GetPhaseTime(19));
    EXPECT_FLOAT_EQ(6.0f, Game::OnlinePlayState::GetPhaseTime(21));
    EXPECT_FLOAT_EQ(9.0f, Game::OnlinePlayState::GetPhaseTime(18));
    EXPECT_FLOAT_EQ(9.0f, Game::OnlinePlayState::GetPhaseTime(0));
    Game::OnlineTimeTuning::SetValues(tuning, 1);
    EXPECT_FLOAT_EQ(0.0f, Game::OnlinePlayState::GetPhaseTime(21)) << "an index past the list reads 0";
}

// --- Inactivity ------------------------------------------------------------------------

TEST_F(OnlineFixture, AUserWhoNeverTouchesIsNeverSwitchedBeforeStateSixteen)
{
    ActorTesting::UnscaledTestClock().deltaTime = 10.0f;
    SetTimer(false, 0.0f);
    for (int32_t step = 0; step < 10; ++step)
        m_Mode->FixedUpdateState(15);
    EXPECT_FLOAT_EQ(0.0f, m_Mode->m_IdleTime);
    EXPECT_EQ(m_Mode, m_Controller->m_ModeSlot->m_Mode);
    EXPECT_EQ("", Log());
}

TEST_F(OnlineFixture, AnIdleUserHandsHisSideToTheGameOnceTheIdleTimePassesTheSetting)
{
    m_Machine->m_Current = 27;
    ActorTesting::UnscaledTestClock().deltaTime = 10.0f;
    SetTimer(false, 0.0f);
    m_Mode->FixedUpdateState(27);
    m_Mode->FixedUpdateState(27);
    m_Mode->FixedUpdateState(27);
    EXPECT_FLOAT_EQ(30.0f, m_Mode->m_IdleTime) << "the unscaled time adds up";
    Input().touches = 1;
    m_Mode->FixedUpdateState(27);
    EXPECT_FLOAT_EQ(10.0f, m_Mode->m_IdleTime) << "a touch starts it again";
    Input().touches = 0;
    m_Mode->FixedUpdateState(27);
    m_Mode->FixedUpdateState(27);
    EXPECT_FLOAT_EQ(30.0f, m_Mode->m_IdleTime);
    m_Mode->FixedUpdateState(27);
    EXPECT_FLOAT_EQ(40.0f, m_Mode->m_IdleTime) << "30 s is not above the setting";
    EXPECT_EQ(m_Mode, m_Controller->m_ModeSlot->m_Mode);
    EXPECT_EQ("", Log());

    m_Mode->FixedUpdateState(27);
    EXPECT_FLOAT_EQ(0.0f, m_Mode->m_IdleTime);
    Game::PlayState* now = m_Controller->m_ModeSlot->m_Mode;
    ASSERT_NE(nullptr, dynamic_cast<Game::OnlineAutoPlayState*>(now)) << "the handlers became kind 5";
    EXPECT_EQ(5, m_Controller->GetModeKind());
    EXPECT_EQ(0u, Log().find("relay.10025(5) relay.10025(6) ")) << Log();
    EXPECT_EQ(1, m_Away->m_AutoPlay);
    EXPECT_EQ(1, m_Home->m_AutoPlay);
    EXPECT_TRUE(static_cast<Game::PlayFlowHandler*>(now)->m_Timer->m_Running) << "the state was entered again";
}

// Kind 5 plays both sides already: an idle user changes nothing (switching
// again would enter the current state a second time).
TEST_F(OnlineFixture, KindFiveHandsNothingOver)
{
    UseKind(5);
    m_Machine->m_Current = 28;
    Log().clear();
    ActorTesting::UnscaledTestClock().deltaTime = 40.0f;
    SetTimer(false, 0.0f);
    m_Mode->FixedUpdateState(28);
    m_Mode->FixedUpdateState(28);
    EXPECT_FLOAT_EQ(0.0f, m_Mode->m_IdleTime);
    EXPECT_EQ(m_Mode, m_Controller->m_ModeSlot->m_Mode);
    EXPECT_EQ("", Log());
}

// --- Timed phases ---------------------------------------------------------------------

TEST_F(OnlineFixture, StateTenReportsStepSevenWithoutTasksAndShowsThemWithTasks)
{
    Game::PlayTimingTable::SetRow(8, 2);
    m_Machine->m_Current = 10;
    m_Machine->m_Pending = 0;
    SetTimer(true, 1.5f);
    m_Mode->FixedUpdateState(10);
    EXPECT_EQ("", Log()) << "1.75 s of 2";
    m_Mode->FixedUpdateState(10);
    EXPECT_EQ("relay.step(7) ", Log()) << "due at exactly 2 s";
    EXPECT_FALSE(m_Mode->m_Timer->m_Running);
    EXPECT_EQ(0, m_Machine->m_Pending) << "the relay's answer moves the state";
    EXPECT_EQ(7, m_State->m_OnlineCounter);

    Log().clear();
    Game::MatchCondition* task = ScriptNew<Game::MatchCondition>();
    ScriptListAdd(m_Controller->m_Modifiers->m_Items, task);
    SetTimer(true, 2.0f);
    m_Mode->Fixed10();
    EXPECT_EQ("", Log());
    EXPECT_EQ(11, m_Machine->m_Pending);
    EXPECT_FALSE(m_Mode->m_Timer->m_Running);
}

TEST_F(OnlineFixture, StateElevenReportsStepSevenOnEntryWithoutTasksAndWhenDue)
{
    m_Mode->Enter11();
    EXPECT_EQ("relay.step(7) ", Log());
    Log().clear();
    ScriptListAdd(m_Controller->m_Modifiers->m_Items, ScriptNew<Game::MatchCondition>());
    m_Mode->Enter11();
    EXPECT_EQ("", Log()) << "with tasks the entry sends nothing";
    SetTimer(true, 2.9f);
    m_Mode->Fixed11();
    EXPECT_EQ("", Log());
    SetTimer(true, 3.0f);
    m_Mode->Fixed11();
    EXPECT_EQ("relay.step(7) ", Log());
}

// The phases that only report their end: (state, step).
TEST_F(OnlineFixture, TimedPhasesReportTheirStepWhenDue)
{
    Game::PlayTimingTable::SetRow(9, 4);
    Game::PlayTimingTable::SetRow(10, 2);
    Game::PlayTimingTable::SetRow(11, 3);
    Game::PlayTimingTable::SetRow(13, 5);
    struct Case
    {
        int32_t state;
        float duration;
        int32_t step;
    };
    const Case cases[] = {{16, 4.0f, 9}, {29, 2.0f, 18}, {30, 3.0f, 20}, {33, 5.0f, 22}};
    for (const Case& c : cases)
    {
        Log().clear();
        m_Machine->m_Pending = 0;
        SetTimer(true, c.duration - 0.5f);
        m_Mode->FixedUpdateState(c.state);
        EXPECT_EQ("", Log()) << c.state;
        m_Mode->FixedUpdateState(c.state);
        EXPECT_EQ("relay.step(" + std::to_string(c.step) + ") ", Log()) << c.state;
        EXPECT_FALSE(m_Mode->m_Timer->m_Running) << c.state;
        m_Mode->FixedUpdateState(c.state);
        EXPECT_EQ("relay.step(" + std::to_string(c.step) + ") ", Log()) << "once: " << c.state;
        EXPECT_EQ(0, m_Machine->m_Pending) << "state 33 waits for the relay: " << c.state;
    }
}

TEST_F(OnlineFixture, StateTwentyEightSendsTheSummaryBeforeStepFifteen)
{
    SetTimer(true, 0.9f);
    m_Mode->Fixed28();
    EXPECT_EQ("", Log());
    SetTimer(true, 1.0f);
    m_Mode->Fixed28();
    EXPECT_EQ("relay.10087(summary) relay.step(15) ", Log());
    EXPECT_FALSE(m_Mode->m_Timer->m_Running);
}

TEST_F(OnlineFixture, StateTwentyThreeWaitsForAStealAndReportsStepEighteen)
{
    m_State->m_SituationCode = 1;
    m_State->m_Steals->SetGo(1, true);
    m_State->m_Outs = 2;
    SetTimer(true, 5.0f);
    m_Mode->Fixed23();
    EXPECT_EQ("", Log()) << "a steal with fewer than 3 outs goes on";
    m_State->m_Outs = 3;
    SetTimer(true, 0.5f);
    m_Mode->Fixed23();
    EXPECT_EQ("", Log()) << "0.5 s of 1";
    SetTimer(true, 1.0f);
    m_Mode->Fixed23();
    EXPECT_EQ("relay.step(18) ", Log());
    EXPECT_FALSE(m_Mode->m_Timer->m_Running);
}

TEST_F(OnlineFixture, StateTwentySixReportsTheEndOfTheFieldPlayAndWaitsInTwentySeven)
{
    Game::GameIntConstants::Set(13, 2);
    m_State->m_SituationCode = 1;
    m_Defense->m_Settled = false;
    SetTimer(true, 5.0f);
    m_Mode->Fixed26();
    EXPECT_FLOAT_EQ(0.0f, m_Mode->m_Timer->m_Elapsed) << "while the play goes on its time starts again";
    EXPECT_EQ("", Log());
    m_Defense->m_Settled = true;
    SetTimer(true, 2.0f);
    m_Mode->Fixed26();
    EXPECT_EQ("", Log()) << "only strictly past its time";
    SetTimer(true, 2.25f);
    m_Mode->Fixed26();
    EXPECT_EQ("relay.step(18) ", Log());
    EXPECT_EQ(27, m_Machine->m_Pending);
    EXPECT_TRUE(m_Mode->m_Timer->m_Running) << "the timer keeps running";
    Game::GameIntConstants::Clear();
}

// --- Pitch clock --------------------------------------------------------------------

TEST_F(OnlineFixture, PitchClockFiresOnlyStrictlyPastItsLimit)
{
    Listen(Game::MatchActions::kPitchTimeUpEvent);
    m_Home->m_AutoPlay = 0;
    m_Home->m_IsUser = true;
    m_State->m_PitchKind = 0;
    SetTimer(true, 15.0f);
    m_Mode->Fixed17();
    EXPECT_FLOAT_EQ(0.0f, m_State->m_DecisionTimeLeft);
    EXPECT_TRUE(m_Mode->m_Timer->m_Running) << "15 s with a limit of 15 is not yet";
    EXPECT_EQ("", Log());
    SetTimer(true, 15.25f);
    m_Mode->Fixed17();
    EXPECT_FLOAT_EQ(-0.25f, m_State->m_DecisionTimeLeft);
    EXPECT_FALSE(m_Mode->m_Timer->m_Running);
    EXPECT_EQ(8, m_State->m_PitchKind) << "the pitcher's drawn type";
    EXPECT_EQ("decider.prepare(0) event:PitchTimeUp(0) ", Log());
    EXPECT_EQ(0, m_Machine->m_Pending);
}

TEST_F(OnlineFixture, PitchClockOfAnotherFieldingSideGoesOnToTheThrow)
{
    m_Home->m_IsUser = false;
    SetTimer(true, 16.0f);
    m_Mode->Fixed18();
    EXPECT_EQ(19, m_Machine->m_Pending);
    EXPECT_EQ("", Log());
}

TEST_F(OnlineFixture, PitchClockHoldsAndStopsOnceThePitchIsDecided)
{
    m_State->m_DecisionTimeLeft = 7.0f;
    m_State->m_Paused = true;
    SetTimer(true, 20.0f);
    m_Mode->Fixed17();
    EXPECT_FLOAT_EQ(7.0f, m_State->m_DecisionTimeLeft) << "held: nothing";
    m_State->m_Paused = false;
    m_State->m_DecisionMade = true;
    m_Mode->Fixed17();
    EXPECT_FLOAT_EQ(-5.0f, m_State->m_DecisionTimeLeft) << "the clock still shows";
    EXPECT_TRUE(m_Mode->m_Timer->m_Running);
    EXPECT_EQ(0, m_Machine->m_Pending);
    EXPECT_EQ("", Log());
}

// --- Entries -------------------------------------------------------------------------

class OnlineEntryFixture : public OnlineFixture
{
protected:
    OnlineCycleSteps* m_Steps = nullptr;
    void SetUp() override
    {
        OnlineFixture::SetUp();
        m_Steps = ScriptNew<OnlineCycleSteps>();
        Game::PitchCycleSteps::set_Current(m_Steps);
    }
    void TearDown() override
    {
        Game::PitchCycleSteps::set_Current(nullptr);
        OnlineFixture::TearDown();
    }
};

TEST_F(OnlineEntryFixture, TheAtBatStartSetsThePickoffsEvenAfterACpuSubstitution)
{
    MatchTesting::FillMatchTuning(2.75f);
    m_Steps->m_Substitutes = true;
    m_State->m_PickoffsLeft = 0;
    m_Mode->EnterState(16);
    EXPECT_FALSE(m_Mode->m_Timer->m_Running) << "the play flow's at-bat start stopped at the substitution";
    EXPECT_EQ(2, m_State->m_PickoffsLeft);
}

TEST_F(OnlineEntryFixture, TheAimAndThrowEntriesSetThePitchClockAndSendTheAlignment)
{
    m_Home->get_Alignment()->m_RequestedId = 6;
    m_State->m_DecisionTimeLeft = 0.0f;
    m_Mode->Enter17();
    EXPECT_FLOAT_EQ(15.0f, m_State->m_DecisionTimeLeft);
    EXPECT_NE(std::string::npos, Log().find("relay.10067(6) ")) << Log();
    Log().clear();
    m_State->m_DecisionTimeLeft = 0.0f;
    m_Mode->Enter18();
    EXPECT_FLOAT_EQ(15.0f, m_State->m_DecisionTimeLeft);
    EXPECT_EQ(std::string::npos, Log().find("relay.")) << Log();
}

TEST_F(OnlineEntryFixture, TheBattedBallEntryTellsTheOtherDeviceAUserIsReady)
{
    m_Away->m_IsUser = true;
    m_Away->m_AutoPlay = 0;
    m_Mode->Enter22();
    EXPECT_NE(std::string::npos, Log().find("relay.10047")) << Log();
    Log().clear();
    m_Away->m_AutoPlay = 1;
    m_Mode->Enter22();
    EXPECT_EQ(std::string::npos, Log().find("relay.10047")) << "an automatic side is not ready by hand";
}

TEST_F(OnlineEntryFixture, TheCallEntrySendsTheBatterInputAndStartsTheStealReaction)
{
    m_Away->m_IsUser = false;
    m_Away->m_AutoPlay = 1;
    m_State->m_AutoPlayAllowed = true;
    m_State->m_ThrowPending = false;
    m_State->m_Steals->SetGo(2, true);
    m_State->m_Outs = 3;
    m_Mode->Enter23();
    EXPECT_TRUE(m_State->m_ThrowPending);
    EXPECT_NE(std::string::npos, Log().find("relay.10049 fielders.runnerPlay ")) << Log();

    Log().clear();
    m_State->m_AutoPlayAllowed = false;
    m_State->m_ThrowPending = false;
    m_State->m_Steals->SetGo(2, false);
    m_Mode->Enter23();
    EXPECT_FALSE(m_State->m_ThrowPending) << "the batting side is not played here";
    EXPECT_EQ(std::string::npos, Log().find("relay.10049")) << Log();
    EXPECT_EQ(std::string::npos, Log().find("fielders.runnerPlay")) << Log();
}

TEST_F(OnlineEntryFixture, TheHalfStartSendsThePlayLogThenClearsIt)
{
    Game::PlayFlowSteps::set_Current(ScriptNew<OnlineFlowSteps>());
    Game::PlayResultSteps::set_Current(ScriptNew<OnlineHalfSteps>());
    m_Controller->m_OnlinePlays->Add(ScriptNew<Game::PlayLogEvent>());
    m_Mode->Enter33();
    Game::PlayFlowSteps::set_Current(nullptr);
    Game::PlayResultSteps::set_Current(nullptr);
    EXPECT_NE(std::string::npos, Log().find("relay.10079 ")) << Log();
    EXPECT_EQ(0, m_Controller->m_OnlinePlays->get_Count()) << "what was sent is not sent again";
}

// --- Further hooks -------------------------------------------------------------------

TEST_F(OnlineFixture, ThePitchReportSendsThePitchAndTheStealOrders)
{
    m_Home->m_AutoPlay = 0;
    m_Home->m_IsUser = true;
    SetTimer(true, 0.0f);
    m_Mode->Fixed19();
    EXPECT_FALSE(m_Mode->m_Timer->m_Running);
    EXPECT_EQ("relay.10039 ", Log()) << "the batting side is not played here";
    Log().clear();
    m_Home->m_IsUser = false;
    m_Away->m_IsUser = true;
    m_Away->m_AutoPlay = 0;
    m_Mode->Fixed19();
    EXPECT_EQ("relay.10038 ", Log());
}

TEST_F(OnlineFixture, ControlReturnsToTheUserAfterThePlayResult)
{
    m_State->m_AutoPlayAllowed = true;
    m_Home->m_AutoPlay = 1;
    m_Home->m_ControlMode = 5;
    m_Away->m_AutoPlay = 1;
    m_Away->m_ControlMode = 6;
    Game::PlayResultSteps::set_Current(ScriptNew<OnlineResultSteps>());
    m_Mode->Exit28();
    Game::PlayResultSteps::set_Current(nullptr);
    EXPECT_NE(std::string::npos, Log().find("hook.newPlay")) << "the play flow's exit first";
    EXPECT_EQ(0, m_Home->m_AutoPlay) << "the fielding side in mode 5";
    EXPECT_FALSE(m_State->m_AutoPlayAllowed);
    EXPECT_EQ(1, m_Away->m_AutoPlay);
}

TEST_F(OnlineFixture, StepTwentyFourAndTheEmptyTiebreakExit)
{
    m_State->m_RuleFlag2 = true;
    SetTimer(true, 0.0f);
    m_Mode->Fixed32();
    m_Mode->Exit32();
    EXPECT_EQ("relay.step(24) ", Log()) << "no tiebreak runners in online play";
    EXPECT_FALSE(m_Mode->m_Timer->m_Running);
}

TEST_F(OnlineFixture, TheTimeOutClockClosesTheUsersRequest)
{
    SetTimer(true, 45.0f);
    m_State->m_OnlineFlagA = true;
    m_Mode->Fixed34();
    EXPECT_FLOAT_EQ(15.0f, m_State->m_PauseTimeLeft);
    EXPECT_EQ("", Log());
    SetTimer(true, 60.25f);
    m_Mode->Fixed34();
    EXPECT_FALSE(m_Mode->m_Timer->m_Running);
    EXPECT_EQ("relay.10069(0,0,1) ", Log()) << "for the home side, the user's";
    Log().clear();
    m_State->m_OnlineFlagA = false;
    SetTimer(true, 61.0f);
    m_Mode->Fixed34();
    EXPECT_EQ("", Log()) << "no request, nothing to close";
}

// --- Kind 5 ----------------------------------------------------------------------------

TEST_F(OnlineFixture, KindFiveWithoutTheRelayFlagLetsItsTimerRunAndReportsNothing)
{
    UseKind(5);
    m_State->m_AutoPlayAllowed = false;
    Game::PlayTimingTable::SetRow(8, 1);
    Game::PlayTimingTable::SetRow(10, 1);
    Game::PlayTimingTable::SetRow(11, 1);
    Game::PlayTimingTable::SetRow(13, 1);
    Game::GameIntConstants::Set(13, 1);
    m_Defense->m_Settled = true;
    Log().clear();
    for (int32_t state : {10, 17, 23, 26, 28, 29, 30, 32, 33, 34})
    {
        SetTimer(true, 70.0f);
        m_Mode->FixedUpdateState(state);
        EXPECT_TRUE(m_Mode->m_Timer->m_Running) << state;
        EXPECT_FLOAT_EQ(70.25f, m_Mode->m_Timer->m_Elapsed) << state;
    }
    EXPECT_EQ("", Log());
    EXPECT_EQ(0, m_Machine->m_Pending);

    m_State->m_AutoPlayAllowed = true;
    SetTimer(true, 70.0f);
    m_Mode->FixedUpdateState(29);
    EXPECT_EQ("relay.step(18) ", Log()) << "with the flag the step goes out";
    Game::GameIntConstants::Clear();
}

TEST_F(OnlineFixture, KindFivePitchesAtOnceAndClosesTheTimeOutAtEveryStep)
{
    UseKind(5);
    m_State->m_AutoPlayAllowed = true;
    m_State->m_PitchKind = 0;
    // A fielding side without the automatic aim (which needs the pitch tables).
    m_Home->m_AutoPlay = 0;
    Log().clear();
    SetTimer(true, 0.0f);
    m_Mode->Fixed17();
    EXPECT_FALSE(m_Mode->m_Timer->m_Running);
    EXPECT_EQ(8, m_State->m_PitchKind);
    EXPECT_EQ(19, m_Machine->m_Pending);

    Log().clear();
    SetTimer(true, 10.0f);
    m_Mode->Fixed34();
    m_Mode->Fixed34();
    EXPECT_FLOAT_EQ(50.0f, m_State->m_PauseTimeLeft);
    EXPECT_EQ("relay.10069(0,0,1) relay.10069(0,0,1) ", Log());
}
}  // namespace OnlinePlayStateTest

NUVEX_SCRIPT_CLASS(OnlinePlayStateTest::OnlineCycleSteps, Game::PitchCycleSteps, NUVEX_GAME_ASSEMBLY, "OnlinePlayStateTest", "OnlineCycleSteps");
NUVEX_SCRIPT_CLASS(OnlinePlayStateTest::OnlineFlowSteps, Game::PlayFlowSteps, NUVEX_GAME_ASSEMBLY, "OnlinePlayStateTest", "OnlineFlowSteps");
NUVEX_SCRIPT_CLASS(OnlinePlayStateTest::OnlineHalfSteps, Game::PlayResultSteps, NUVEX_GAME_ASSEMBLY, "OnlinePlayStateTest", "OnlineHalfSteps");
NUVEX_SCRIPT_CLASS(OnlinePlayStateTest::OnlineResultSteps, Game::PlayResultSteps, NUVEX_GAME_ASSEMBLY, "OnlinePlayStateTest", "OnlineResultSteps");
NUVEX_SCRIPT_CLASS(OnlinePlayStateTest::OnlineRelay, PitchTesting::Relay, NUVEX_GAME_ASSEMBLY, "OnlinePlayStateTest", "OnlineRelay");
