#include <gtest/gtest.h>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Control/MatchActions.h"
#include "Game/Match/Control/MatchParts.h"
#include "Runtime/Scripting/ScriptSystemTypes.h"

NUVEX_SCRIPT_CLASS(ControlTesting::RecordingMode, Game::PlayState, NUVEX_GAME_ASSEMBLY, "ControlTesting", "RecordingMode");
NUVEX_SCRIPT_CLASS(ControlTesting::RecordingView, Game::PlayView, NUVEX_GAME_ASSEMBLY, "ControlTesting", "RecordingView");
NUVEX_SCRIPT_CLASS(ControlTesting::RecordingViewFactory, Game::PlayViewFactory, NUVEX_GAME_ASSEMBLY, "ControlTesting", "RecordingViewFactory");

namespace PlayStateMachineTest
{
class Listener : public ScriptingObject, public Game::IViewStateListener
{
public:
    bool m_Active;
    int32_t m_Id;
    bool IsActive() override { return m_Active; }
    void OnEnterState(int32_t state) override { ControlTesting::Note("l" + std::to_string(m_Id) + ".enter(" + std::to_string(state) + ")"); }
    void OnUpdateState(int32_t state) override { ControlTesting::Note("l" + std::to_string(m_Id) + ".update(" + std::to_string(state) + ")"); }
    void OnExitState(int32_t state) override { ControlTesting::Note("l" + std::to_string(m_Id) + ".exit(" + std::to_string(state) + ")"); }
};
}  // namespace PlayStateMachineTest

NUVEX_SCRIPT_CLASS(PlayStateMachineTest::Listener, ScriptingObject, NUVEX_GAME_ASSEMBLY, "PlayStateMachineTest", "Listener");

namespace
{
using ControlTesting::Log;
using Game::ModeSideRecords;
using Game::PlayModeSlot;

// The modes the slot makes run the play flow's default bodies: the controller
// has the plain parts that the states after a play (29, 31) reach.
class PlayStateMachineFixture : public ControlTesting::ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        Game::MatchController* c = m_Controller;
        c->m_Actions = Game::MatchNew<Game::MatchActions>(c);
        c->m_Audio = ScriptNew<Game::MatchAudio>();
        c->m_Director = Game::MatchNew<Game::MatchEventDirector>(c);
        c->m_Running = ScriptNew<Game::BaseRunningLogic>();
        c->m_Fielders = ScriptNew<Game::FielderGroup>();
        c->m_AwayTeam = Game::MatchNew<Game::MatchTeam>(c);
        c->m_HomeTeam = Game::MatchNew<Game::MatchTeam>(c);
        Game::MatchTeamList* teams = Game::MatchContext::s_Info->m_Teams;
        c->m_AwayTeam->Setup(teams->FindSide(0));
        c->m_HomeTeam->Setup(teams->FindSide(1));
    }
};

TEST_F(PlayStateMachineFixture, APendingStateIsReplacedNotQueuedAndAppliedAtTheEndOfTheFixedStep)
{
    Install(1, 1);
    m_Machine->m_Current = 16;
    m_Machine->ChangeState(17, false);
    m_Machine->ChangeState(18, false);
    EXPECT_EQ(16, m_Machine->m_Current);
    EXPECT_EQ(18, m_Machine->m_Pending);
    Log().clear();
    m_Machine->FixedUpdate();
    EXPECT_EQ("m1.fixed(16) m1.exit(16) v1.exit(16) m1.enter(18) v1.enter(18) ", Log());
    EXPECT_EQ(18, m_Machine->m_Current);
    EXPECT_EQ(0, m_Machine->m_Pending);
    Log().clear();
    m_Machine->FixedUpdate();
    EXPECT_EQ("m1.fixed(18) ", Log()) << "nothing pending: no transition";
}

TEST_F(PlayStateMachineFixture, ApplyNowRunsTheExitAndEnterCallsInOrder)
{
    Install(2, 2);
    m_Machine->ChangeState(3, true);
    EXPECT_EQ("m2.exit(0) v2.exit(0) m2.enter(3) v2.enter(3) ", Log()) << "the first transition leaves state 0";
    Log().clear();
    m_Machine->Update();
    EXPECT_EQ("v2.update(3) ", Log());
}

TEST_F(PlayStateMachineFixture, ARequestForTheStateInForceRerunsOnlyTheEnterCalls)
{
    Install(1, 1);
    m_Machine->m_Current = 28;
    m_Controller->m_ModeSlot->m_Kind = 3;
    m_Machine->ChangeState(28, true);
    EXPECT_EQ("m1.enter(28) v1.enter(28) ", Log()) << "no exit calls and no mode switch";
    EXPECT_EQ(28, m_Machine->m_Current);
}

TEST_F(PlayStateMachineFixture, LeavingThePlayResultBringsTheModeThenTheViewIntoLine)
{
    Install(1, 1);
    ControlTesting::RecordingViewFactory* factory = ScriptNew<ControlTesting::RecordingViewFactory>();
    m_Controller->m_ViewSlot->m_Factory = factory;
    m_Controller->m_ModeSlot->m_Kind = 3;
    m_Controller->m_Helpers->Activate();
    m_Machine->m_Current = 28;
    m_Machine->ChangeState(29, true);
    EXPECT_EQ("m1.exit(28) v1.exit(28) m1.release v1.release create(3) v3.init v3.activate(3) v3.enter(29) v3.enter(29) ", Log())
        << "the re-selected view is entered twice";
    EXPECT_EQ(3, m_Controller->m_ModeSlot->m_Mode->GetKind());
    EXPECT_FALSE(m_Controller->m_Helpers->m_Active) << "a new mode object clears the guided play";
    EXPECT_EQ(Game::PlayState::s_Controller, m_Controller) << "the new mode object is attached";
}

TEST_F(PlayStateMachineFixture, LeavingThePlayResultWithMatchingKindsEntersTheViewOnce)
{
    Install(1, 1);
    m_Controller->m_ViewSlot->m_Factory = ScriptNew<ControlTesting::RecordingViewFactory>();
    m_Machine->m_Current = 28;
    m_Machine->ChangeState(29, true);
    EXPECT_EQ("m1.exit(28) v1.exit(28) m1.enter(29) v1.enter(29) ", Log());
}

TEST_F(PlayStateMachineFixture, EnteringHalfEndAppliesTheRequestedKindBeforeTheModeSwitch)
{
    Install(1, 1);
    m_Controller->m_ViewSlot->m_Factory = ScriptNew<ControlTesting::RecordingViewFactory>();
    m_Controller->m_ModeSlot->m_RequestedKind = 2;
    m_Machine->m_Current = 28;
    m_Machine->ChangeState(31, true);
    EXPECT_EQ(2, m_Controller->m_ModeSlot->m_Kind);
    EXPECT_EQ(2, m_Controller->m_ModeSlot->m_Mode->GetKind()) << "the kind synced on entering 31 is installed on leaving 28";
    EXPECT_EQ("m1.exit(28) v1.exit(28) m1.release v1.release create(2) v2.init v2.activate(2) v2.enter(31) v2.enter(31) ", Log());
}

TEST_F(PlayStateMachineFixture, EnteringHalfEndKeepsTheKindWhenNothingOrTheSameKindIsRequested)
{
    const int32_t requested[] = {0, 1};
    for (int32_t kind : requested)
    {
        Install(1, 1);
        m_Controller->m_ModeSlot->m_Kind = 5;
        m_Controller->m_ModeSlot->m_RequestedKind = kind;
        m_Machine->m_Current = 30;
        m_Machine->ChangeState(31, true);
        EXPECT_EQ(5, m_Controller->m_ModeSlot->m_Kind) << kind;
    }
    m_Controller->m_ModeSlot->m_Mode = nullptr;
    m_Controller->m_ModeSlot->m_RequestedKind = 1;
    m_Controller->m_ModeSlot->SyncRequestedKind();
    EXPECT_EQ(1, m_Controller->m_ModeSlot->m_Kind) << "without a mode object the requested kind applies";
}

void PlayStateMachineNestedChange(int32_t state)
{
    if (state == 5)
        Game::MatchContext::s_Controller->m_PlayStates->ChangeState(7, true);
}

TEST_F(PlayStateMachineFixture, AChangeFromAnEnterCallRunsANestedTransition)
{
    Install(1, 1);
    static_cast<ControlTesting::RecordingMode*>(m_Controller->m_ModeSlot->m_Mode)->m_OnEnter = &PlayStateMachineNestedChange;
    m_Machine->m_Current = 4;
    m_Machine->ChangeState(5, true);
    EXPECT_EQ("m1.exit(4) v1.exit(4) m1.enter(5) m1.exit(5) v1.exit(5) m1.enter(7) v1.enter(7) v1.enter(7) ", Log())
        << "the outer view enter sees the new current state";
    EXPECT_EQ(7, m_Machine->m_Current);
    EXPECT_EQ(0, m_Machine->m_Pending);
}

TEST_F(PlayStateMachineFixture, MissingModeAndViewSkipTheirCalls)
{
    m_Machine->ChangeState(3, true);
    m_Machine->Update();
    m_Machine->FixedUpdate();
    EXPECT_EQ(3, m_Machine->m_Current);
    EXPECT_EQ("", Log());
    m_Controller->m_ViewSlot = nullptr;
    EXPECT_THROW(m_Machine->Update(), ScriptingManagedException) << "the view slot is required";
}

TEST_F(PlayStateMachineFixture, CreateModeMakesNineKindsAndLogsTheRest)
{
    GameLogTesting::Recorder log;
    const int32_t made[] = {1, 2, 3, 4, 5, 6, 7, 9, 11};
    for (int32_t kind : made)
    {
        Game::PlayState* mode = PlayModeSlot::CreateMode(kind);
        ASSERT_NE(nullptr, mode) << kind;
        EXPECT_EQ(kind, mode->GetKind());
    }
    EXPECT_EQ(0, log.Count(Game::GameLogKind::ErrorFormat));
    const int32_t refused[] = {8, 10, 0, 12, -1};
    for (int32_t kind : refused)
        EXPECT_EQ(nullptr, PlayModeSlot::CreateMode(kind)) << kind;
    EXPECT_EQ(5, log.Count(Game::GameLogKind::ErrorFormat));
}

TEST_F(PlayStateMachineFixture, EnsureModeKeepsTheOldModeWhenTheKindMakesNone)
{
    Install(1, 1);
    Game::PlayState* old = m_Controller->m_ModeSlot->m_Mode;
    m_Controller->m_ModeSlot->m_Kind = 8;
    m_Controller->m_ModeSlot->EnsureMode();
    EXPECT_EQ(old, m_Controller->m_ModeSlot->m_Mode);
    m_Controller->m_ModeSlot->m_Kind = 0;
    m_Controller->m_ModeSlot->EnsureMode();
    EXPECT_EQ(old, m_Controller->m_ModeSlot->m_Mode);
    EXPECT_EQ("", Log()) << "no release";
}

TEST_F(PlayStateMachineFixture, GetKindIsTwelveWithoutAModeObject)
{
    EXPECT_EQ(12, m_Controller->m_ModeSlot->GetKind());
    EXPECT_EQ(12, ScriptNew<Game::PlayState>()->GetKind());
}

TEST_F(PlayStateMachineFixture, SetKindInstallsAndEntersWhenApplied)
{
    PlayModeSlot* slot = m_Controller->m_ModeSlot;
    // State 27 runs only the common steps (the pitch cycle's states need a
    // whole match).
    EXPECT_TRUE(slot->SetKind(2, false, 27));
    EXPECT_EQ(nullptr, slot->m_Mode);
    EXPECT_EQ(2, slot->m_RequestedKind);
    EXPECT_TRUE(slot->SetKind(3, true, 27));
    ASSERT_NE(nullptr, slot->m_Mode);
    EXPECT_EQ(3, slot->GetKind());
}

TEST_F(PlayStateMachineFixture, SelectAnswersFalseOnItsRefusals)
{
    Game::PlayViewSlot* views = m_Controller->m_ViewSlot;
    EXPECT_FALSE(views->Select(2, true, 5)) << "no factory";
    EXPECT_EQ(nullptr, views->CreateView(2));
    views->m_Factory = ScriptNew<ControlTesting::RecordingViewFactory>();
    EXPECT_FALSE(views->Select(99, true, 5)) << "the factory makes none";
    EXPECT_EQ(nullptr, views->m_View);

    ControlTesting::RecordingView* installed = ControlTesting::MakeView(4);
    views->m_View = installed;
    EXPECT_FALSE(views->Select(4, true, 5)) << "the same kind";
    EXPECT_FALSE(views->Select(2, false, 5)) << "another kind without force";
    EXPECT_EQ(installed, views->m_View);

    Log().clear();
    views->m_View = nullptr;
    EXPECT_TRUE(views->Select(2, false, 5));
    EXPECT_EQ("create(2) v2.init v2.activate(2) ", Log()) << "without force the new view is not entered";
}

TEST_F(PlayStateMachineFixture, AViewWhoseInitializeFailsStaysInstalledAndUnentered)
{
    ControlTesting::RecordingViewFactory* factory = ScriptNew<ControlTesting::RecordingViewFactory>();
    factory->m_InitFails = true;
    m_Controller->m_ViewSlot->m_Factory = factory;
    EXPECT_FALSE(m_Controller->m_ViewSlot->Select(3, true, 5));
    ASSERT_NE(nullptr, m_Controller->m_ViewSlot->m_View);
    EXPECT_EQ(3, m_Controller->m_ViewSlot->m_View->GetKind());
    EXPECT_EQ("create(3) v3.init ", Log());
}

TEST_F(PlayStateMachineFixture, ViewEventRelayNotifiesEveryListenerOnEnterAndActiveOnesOtherwise)
{
    Game::ViewEventRelay* relay = ScriptNew<Game::ViewEventRelay>();
    PlayStateMachineTest::Listener* active = ScriptNew<PlayStateMachineTest::Listener>();
    active->m_Active = true;
    active->m_Id = 1;
    PlayStateMachineTest::Listener* idle = ScriptNew<PlayStateMachineTest::Listener>();
    idle->m_Id = 2;
    relay->Add(active);
    relay->Add(nullptr);
    relay->Add(idle);
    EXPECT_EQ(2, relay->get_Count());
    relay->NotifyEnter(4);
    relay->NotifyUpdate(4);
    relay->NotifyExit(4);
    EXPECT_EQ("l1.enter(4) l2.enter(4) l1.update(4) l1.exit(4) ", Log());
    EXPECT_TRUE(relay->Accept());
    relay->Remove(nullptr);
    relay->Remove(active);
    EXPECT_EQ(1, relay->get_Count());
    relay->Clear();
    EXPECT_EQ(0, relay->get_Count());

    Game::PlayView* view = ScriptNew<Game::PlayView>();
    view->m_Relay->Add(idle);
    view->EnterState(9);
    EXPECT_EQ("l1.enter(4) l2.enter(4) l1.update(4) l1.exit(4) l2.enter(9) ", Log());
    view->Release();
    EXPECT_EQ(0, view->m_Relay->get_Count()) << "a released view clears its relay";
}

struct SituationHookCase
{
    int32_t mode, subMode, kind;
    bool ruleFlag3;
    // Which slots end up set (P play, E end, S substitution, R report, T start, A panel A, B panel B).
    const char* set;
};

std::string SituationHookSlots()
{
    std::string set;
    if (ModeSideRecords::NewPlayHook != nullptr) set += "P";
    if (ModeSideRecords::MatchEndHook != nullptr) set += "E";
    if (ModeSideRecords::SubstitutionHook != nullptr) set += "S";
    if (ModeSideRecords::ReportHook != nullptr) set += "R";
    if (ModeSideRecords::StartHook != nullptr) set += "T";
    if (ModeSideRecords::PanelHookA != nullptr) set += "A";
    if (ModeSideRecords::PanelHookB != nullptr) set += "B";
    return set;
}

void SituationHookClear()
{
    ModeSideRecords::NewPlayHook = nullptr;
    ModeSideRecords::MatchEndHook = nullptr;
    ModeSideRecords::SubstitutionHook = nullptr;
    ModeSideRecords::ReportHook = nullptr;
    ModeSideRecords::StartHook = nullptr;
    ModeSideRecords::PanelHookA = nullptr;
    ModeSideRecords::PanelHookB = nullptr;
}

TEST_F(PlayStateMachineFixture, SituationCallbacksFollowModeSubModeAndControlClass)
{
    const SituationHookCase cases[] = {
        {3, 0, 1, false, "PESRTAB"},
        {3, 0, 3, false, "PESRTB"},   // control class 2: no panel A
        {2, 11, 2, false, "PESRTAB"},
        {1, 11, 6, false, "PESRTB"},
        {2, 10, 3, false, "PESR"},
        {2, 10, 6, true, ""},         // the rule flag skips the set-up
        {2, 10, 1, false, ""},        // only control class 2
        {2, 12, 3, false, ""},
        {4, 11, 3, false, ""},
    };
    for (const SituationHookCase& c : cases)
    {
        MakeMatch(c.mode, c.subMode);
        m_Controller->m_State->m_RuleFlag3 = c.ruleFlag3;
        m_Controller->m_ModeSlot->m_Mode = ControlTesting::MakeMode(c.kind);
        m_Controller->m_ModeRecords = Game::MatchNew<ModeSideRecords>(m_Controller);
        SituationHookClear();
        Game::MatchContext::ConfigureSituationCallbacks();
        EXPECT_EQ(c.set, SituationHookSlots()) << c.mode << "/" << c.subMode << " kind " << c.kind;
        EXPECT_EQ(ModeSideRecords::NewPlayHook, ModeSideRecords::MatchEndHook);
    }
}

TEST_F(PlayStateMachineFixture, SituationCallbacksLeaveHooksAloneWithoutRecordsAndClearTheUnusedOnes)
{
    MakeMatch(3);
    m_Controller->m_ModeSlot->m_Mode = ControlTesting::MakeMode(1);
    SituationHookClear();
    Game::MatchContext::ConfigureSituationCallbacks();
    EXPECT_EQ("", SituationHookSlots()) << "no per-side records";

    m_Controller->m_ModeRecords = Game::MatchNew<ModeSideRecords>(m_Controller);
    Game::MatchContext::ConfigureSituationCallbacks();
    Game::ModeStartHook* start = ModeSideRecords::StartHook;
    Game::ModeRequestHook* report = ModeSideRecords::ReportHook;
    EXPECT_NE(static_cast<ScriptingDelegate*>(ModeSideRecords::SubstitutionHook), static_cast<ScriptingDelegate*>(ModeSideRecords::PanelHookB));
    ModeSideRecords::ReportPending = true;

    MakeMatch(2, 10);
    m_Controller->m_ModeSlot->m_Mode = ControlTesting::MakeMode(3);
    m_Controller->m_ModeRecords = Game::MatchNew<ModeSideRecords>(m_Controller);
    Game::MatchContext::ConfigureSituationCallbacks();
    EXPECT_EQ("PESR", SituationHookSlots()) << "sub mode 10 clears start and both panels";
    EXPECT_NE(report, ModeSideRecords::ReportHook) << "its own functions";
    EXPECT_TRUE(ModeSideRecords::ReportPending) << "never written here";

    MakeMatch(3);
    m_Controller->m_ModeSlot->m_Mode = ControlTesting::MakeMode(1);
    m_Controller->m_ModeRecords = Game::MatchNew<ModeSideRecords>(m_Controller);
    Game::MatchContext::ConfigureSituationCallbacks();
    EXPECT_EQ(start, ModeSideRecords::StartHook) << "each function object is made once";
    EXPECT_EQ(report, ModeSideRecords::ReportHook);
    EXPECT_EQ(Game::ResultCode::SendFailed(), ModeSideRecords::StartHook->Invoke(2)) << "nothing is sent until the requests land";
    ModeSideRecords::ReportPending = false;
    SituationHookClear();
}

TEST_F(PlayStateMachineFixture, KeyedActionRunsItsCallbackWhenSet)
{
    Game::KeyedAction* action = Game::MatchNew<Game::KeyedAction>(13, static_cast<Game::MatchControllerAction*>(nullptr));
    EXPECT_EQ(13, action->get_Id());
    action->Run();
}
}  // namespace
