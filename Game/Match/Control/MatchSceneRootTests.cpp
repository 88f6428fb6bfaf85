#include <gtest/gtest.h>
#include "Game/UI/GameUtil.h"
#include <string>
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Control/MatchSceneRoot.h"
#include "Game/Match/Fielding/DelayedCallScheduler.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Game/Match/Actors/testing/AppearanceTestAssets.h"

namespace MatchSceneRootTest
{
using ControlTesting::Note;


class Steps : public Game::MatchSceneSteps
{
public:
    bool m_BootstrapDone;
    bool m_DialogShowing;
    bool m_ScreenFails;
    int32_t m_Reports;

    void RegisterSceneRoot(Game::MatchSceneRoot*) override { Note("register"); }
    void SetSleepTimeout(int32_t timeout) override { Note("sleep(" + std::to_string(timeout) + ")"); }
    ScriptingObject* BindScene(Game::MatchSceneRoot*) override
    {
        Note("bind");
        return nullptr;
    }
    bool IsBootstrapDone() override { return m_BootstrapDone; }
    void RunFirstSceneStartup() override { Note("bootstrap"); }
    void ResetPopups() override { Note(Game::MatchContext::get_Controller() != nullptr ? "popups(match)" : "popups"); }
    void SetTimingValues(float first, float second, float third) override
    {
        Note("timing(" + std::to_string(first).substr(0, 5) + "," + std::to_string(second).substr(0, 4) + "," +
             std::to_string(third).substr(0, 4) + ")");
    }
    void ResetTouchHandler() override { Note("touch"); }
    ScriptingObject* CreateSessionListener(Game::MatchSceneRoot*) override
    {
        Note("listener");
        return ScriptNew<ScriptingObject>();
    }
    ScriptingObject* OpenMatchScreen(int32_t slot) override
    {
        Note("screen(" + std::to_string(slot) + ")");
        if (m_ScreenFails)
            ScriptingRaiseCorlibException("System", "InvalidOperationException", "no screen");
        return ScriptNew<ScriptingObject>();
    }
    bool CloseShowingSystemDialog() override
    {
        Note("dialog");
        return m_DialogShowing;
    }
    void SendMatchSessionRequest(int32_t opcode, uint8_t a, uint8_t b) override
    {
        Note("request(" + std::to_string(opcode) + "," + std::to_string(a) + "," + std::to_string(b) + ")");
    }
    void RegisterContextHandlers() override { Note("handlers"); }
    void SetCameraClearFlags(int32_t flags) override { Note("clear(" + std::to_string(flags) + ")"); }
    void SetInMatch(bool inMatch) override { Note(inMatch ? "inMatch" : "outOfMatch"); }
    void SetLastTimeScale(float scale) override { Note("scale(" + std::to_string(static_cast<int>(scale * 10.0f)) + ")"); }
    void CloseScreen(ScriptingObject*) override { Note("closeScreen"); }
    void UnloadUnusedAssets() override { Note("unload"); }
    void ReportException(ScriptingExceptionPtr exception) override
    {
        ++m_Reports;
        Note(exception != nullptr ? "report" : "report(null)");
    }
};
}  // namespace MatchSceneRootTest

NUVEX_SCRIPT_CLASS(MatchSceneRootTest::Steps, Game::MatchSceneSteps, NUVEX_GAME_ASSEMBLY, "MatchSceneRootTest", "Steps");

namespace
{
using ControlTesting::Log;
using Game::MatchContext;
using Game::MatchSceneRoot;

class MatchSceneRootFixture : public ::testing::Test
{
protected:
    // The match set-up's appearance catalog finds no engine assets here.
    ActorTesting::ScopedNoAppearanceAssets m_NoAppearanceAssets;
    MatchSceneRootTest::Steps* m_Steps = nullptr;
    MatchSceneRoot* m_Root = nullptr;

    void SetUp() override
    {
        ControlTesting::InstallClock();
        ControlTesting::Clock().deltaTime = 0.5f;
        MatchTesting::FillMatchTuning(3.0f);
        m_Steps = ScriptNew<MatchSceneRootTest::Steps>();
        m_Steps->m_BootstrapDone = true;
        Game::MatchSceneSteps::set_Current(m_Steps);
        MatchContext::s_Info = MatchTesting::MakeInfo(1);
        m_Root = ScriptNew<MatchSceneRoot>();
        Log().clear();
    }
    void TearDown() override
    {
        MatchContext::EndMatch();
        Game::MatchSceneSteps::set_Current(nullptr);
    }
    // Lets the start gate's run gate report running.
    void OpenGate() { m_Root->m_StartGate->m_RunGate->m_PendingTasks = 0; }
    float Elapsed() { return MatchContext::get_Controller()->m_PhaseTimer->m_Elapsed; }
};

TEST_F(MatchSceneRootFixture, StartRunsTheStartUpStepsInOrder)
{
    m_Steps->m_DialogShowing = true;
    m_Root->Start();
    EXPECT_EQ("register sleep(-1) bind popups(match) timing(0.055,0.17,0.25) touch listener screen(103) dialog "
              "request(7220,0,0) handlers clear(3) inMatch ",
        Log());
    ASSERT_NE(nullptr, m_Root->m_StartGate);
    EXPECT_NE(nullptr, m_Root->m_Screen);
    EXPECT_NE(nullptr, m_Root->m_SessionListener);
    EXPECT_NE(nullptr, MatchSceneRoot::get_Controller()) << "the gate started the match";
    EXPECT_EQ(MatchContext::s_Info, MatchSceneRoot::get_Info());
    EXPECT_FALSE(m_Root->m_StartGate->m_RunGate->IsRunning()) << "the actors and the stage hold it";
}

TEST_F(MatchSceneRootFixture, TheMatchSetUpInstallsTheFielderGroupAsTheOwnerOfTheDelayedCalls)
{
    Game::DelayedCallScheduler::Reset();
    m_Root->Start();
    Game::MatchController* controller = MatchSceneRoot::get_Controller();
    ASSERT_NE(nullptr, controller);
    ASSERT_NE(nullptr, controller->m_Fielders);
    EXPECT_EQ(controller->m_Fielders, Game::DelayedCallScheduler::get_Owner());
    EXPECT_EQ(controller, controller->m_Fielders->get_Controller());
    EXPECT_EQ(-1, controller->m_Fielders->m_FormationId);
    EXPECT_NE(nullptr, controller->m_Fielders->get_UserThrowRequest());
    Game::DelayedCallScheduler::Reset();
}

TEST_F(MatchSceneRootFixture, TheFirstSceneRunsTheBootstrapAndANewDefaultMatchWithoutInfo)
{
    m_Steps->m_BootstrapDone = false;
    MatchContext::s_Info = nullptr;
    m_Root->Start();
    EXPECT_EQ(0u, Log().find("register sleep(-1) bind bootstrap popups(match)"));
    ASSERT_NE(nullptr, MatchSceneRoot::get_Info());
    EXPECT_EQ(12, MatchSceneRoot::get_Info()->m_KindValue);
}

TEST_F(MatchSceneRootFixture, AnExceptionOfStartIsReportedAndTheInMatchFlagStaysClear)
{
    m_Steps->m_ScreenFails = true;
    m_Root->Start();
    EXPECT_EQ(1, m_Steps->m_Reports);
    EXPECT_EQ(std::string::npos, Log().find("inMatch"));
    EXPECT_EQ(std::string::npos, Log().find("handlers"));
    EXPECT_NE(std::string::npos, Log().find("report"));
}

TEST_F(MatchSceneRootFixture, NothingStepsWhileTheGateExistsAndItsLastFrameStepsOnce)
{
    m_Root->Start();
    MatchContext::get_Controller()->m_PhaseTimer->Start(true);
    Log().clear();
    m_Root->Update();
    m_Root->FixedUpdate();
    EXPECT_EQ(0.0f, Elapsed());
    EXPECT_EQ("", Log()) << "no time scale is stored either";
    OpenGate();
    m_Root->Update();
    EXPECT_EQ(nullptr, m_Root->m_StartGate) << "the gate removes itself";
    EXPECT_EQ(0.5f, Elapsed()) << "the match is stepped on the same frame, once";
    EXPECT_EQ(1, MatchContext::get_Controller()->GetModeKind()) << "play began with the info's kind";
    MatchContext::get_Controller()->ChangeState(5, false);
    m_Root->FixedUpdate();
    EXPECT_EQ(5, MatchContext::get_Controller()->GetPlayState());
    m_Root->Update();
    EXPECT_EQ(1.0f, Elapsed());
}

TEST_F(MatchSceneRootFixture, TheLastPositiveTimeScaleIsKept)
{
    m_Root->Start();
    OpenGate();
    // The frame that begins play enters its first play state, whose entry
    // writes the time scale: the frames below are the running match's.
    m_Root->Update();
    Log().clear();
    ControlTesting::Clock().timeScale = 1.5f;
    m_Root->Update();
    ControlTesting::Clock().timeScale = 0.0f;
    m_Root->Update();
    ControlTesting::Clock().timeScale = 3.0f;
    m_Root->Update();
    EXPECT_EQ("scale(15) scale(30) ", Log());
}

TEST_F(MatchSceneRootFixture, ExceptionsOfUpdateAndFixedUpdateAreReportedAndTheNextFrameRuns)
{
    m_Root->Start();
    OpenGate();
    m_Root->Update();
    Game::MatchController* controller = MatchContext::get_Controller();
    Game::FielderGroup* fielders = controller->m_Fielders;
    Game::MatchBall* ball = controller->m_Ball;
    controller->m_Fielders = nullptr;
    controller->m_Ball = nullptr;
    Log().clear();
    m_Root->Update();
    m_Root->FixedUpdate();
    EXPECT_EQ(2, m_Steps->m_Reports);
    controller->m_Fielders = fielders;
    controller->m_Ball = ball;
    // The user's mode asked for the opening state as it started: it takes
    // effect with this fixed step (its entry stops the phase timer).
    m_Root->FixedUpdate();
    controller->m_PhaseTimer->Start(true);
    m_Root->Update();
    m_Root->FixedUpdate();
    EXPECT_EQ(2, m_Steps->m_Reports);
    EXPECT_EQ(0.5f, Elapsed());
}

TEST_F(MatchSceneRootFixture, TeardownRunsInItsOrder)
{
    m_Root->Start();
    Game::MatchRunGate* gate = m_Root->m_StartGate->m_RunGate;
    Log().clear();
    m_Root->OnDestroy();
    EXPECT_EQ("outOfMatch closeScreen clear(2) unload ", Log());
    EXPECT_EQ(nullptr, m_Root->m_StartGate);
    EXPECT_EQ(nullptr, m_Root->m_Screen);
    EXPECT_FALSE(gate->m_Started) << "the gate stopped its run gate";
    EXPECT_EQ(nullptr, MatchSceneRoot::get_Controller());
    EXPECT_EQ(nullptr, MatchSceneRoot::get_Info());
}

TEST_F(MatchSceneRootFixture, TheDefaultStepsSetTheGameUtilitiesTimingValues)
{
    Game::GameUtil* util = Game::GameUtil::get_Instance();
    const float saved[] = {util->FactorA, util->FactorB, util->FactorC};
    Game::MatchSceneSteps* steps = ScriptNew<Game::MatchSceneSteps>();
    steps->SetTimingValues(0.055f, 0.17f, 3.5f);
    EXPECT_EQ(0.055f, util->get_FactorA());
    EXPECT_EQ(0.17f, util->get_FactorB());
    EXPECT_EQ(3.5f, util->get_FactorC());
    util->FactorA = saved[0];
    util->FactorB = saved[1];
    util->FactorC = saved[2];
}

TEST_F(MatchSceneRootFixture, TheStaticHandlers)
{
    m_Root->Start();
    EXPECT_TRUE(MatchSceneRoot::OnModeQuery());
    EXPECT_TRUE(MatchSceneRoot::AnswerTrue());
    ScriptingObject* value = ScriptNew<ScriptingObject>();
    EXPECT_EQ(value, MatchSceneRoot::PassThrough(value));
    EXPECT_EQ(nullptr, MatchSceneRoot::get_Nothing());
    EXPECT_NE(nullptr, MatchSceneRoot::LogValue(7));
}
}  // namespace
