#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include "Game/Season/AutoPlayController.h"
#include "Runtime/Scripting/ScriptGuid.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptTime.h"

namespace
{
using namespace Game;

// The injected clock, in ticks.
int64_t g_AutoPlayTestNow = 0;
int64_t AutoPlayTestClock()
{
    return g_AutoPlayTestNow;
}

std::string AutoPlayTestText(int32_t id)
{
    return std::to_string(id);
}

class AutoPlayTestHost : public AutoPlayHost
{
public:
    int32_t top = -1;
    bool ready = true;
    bool autoTest = true;
    bool pending = true;
    bool stopA = false;
    bool stopB = false;
    int32_t phase = 1;
    bool secondFlag = false;
    bool hasItem = false;
    int32_t itemCount = 0;
    bool resultWaits = false;
    std::vector<float> speeds;
    std::vector<std::string> calls;

    int32_t GetTopScreen() override { return top; }
    void OpenScreen(int32_t id) override { calls.push_back("Open " + std::to_string(id)); }
    void DefaultAction() override { calls.push_back("Default"); }
    void ShowPending() override { calls.push_back("ShowPending"); }
    void StartGame(int32_t mode, int32_t key, int32_t uid, bool withTeams, int32_t a, int32_t b) override
    {
        std::string line = "Start " + std::to_string(mode) + " " + std::to_string(key) + " " + std::to_string(uid);
        if (withTeams)
            line += " " + std::to_string(a) + " " + std::to_string(b);
        calls.push_back(line);
    }
    bool ResultScreenWaits() override { return resultWaits; }
    void ResultScreenRepeat() override { calls.push_back("Repeat"); }
    void SetSpeed(float speed) override { speeds.push_back(speed); }
    bool IsSeasonReady() override { return ready; }
    bool SeasonAutoPlayTest() override { return autoTest; }
    bool HasPendingGame() override { return pending; }
    bool SeasonStopA() override { return stopA; }
    bool SeasonStopB() override { return stopB; }
    int32_t GetSeasonPhase() override { return phase; }
    void SetSeasonStageB(int32_t value) override { calls.push_back("StageB " + std::to_string(value)); }
    bool HasSecondFlag() override { return secondFlag; }
    int32_t GetGameKey() override { return 41; }
    void SetNextMatchMode(int32_t mode, int32_t kind) override
    {
        calls.push_back("Mode " + std::to_string(mode) + " " + std::to_string(kind));
    }
    void GetNextMatchTeams(int32_t& a, int32_t& b) override
    {
        a = 7;
        b = 8;
    }
    bool FindItem(int32_t category, int32_t& uid, int32_t& count) override
    {
        EXPECT_EQ(22, category);
        uid = hasItem ? 99 : 0;
        count = hasItem ? itemCount : 0;
        return hasItem;
    }
};

class AutoPlayTestListener : public IAutoPlayListener
{
public:
    std::vector<std::string> calls;
    AutoPlayController* onStop = nullptr;

    void OnBegin(int32_t limit, AutoPlayController* controller) override
    {
        onStop = controller;
        calls.push_back("Begin " + std::to_string(limit));
    }
    void OnProgress(int32_t played, int32_t limit) override
    {
        calls.push_back("Progress " + std::to_string(played) + "/" + std::to_string(limit));
    }
    void OnEnd() override { calls.push_back("End"); }
    void OnMessage(int32_t state, ScriptingStringPtr text) override
    {
        calls.push_back("Message " + std::to_string(state) + " " + ScriptingStringToUtf8(text));
    }
};

class AutoPlayControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_AutoPlayTestNow = 1000LL * 10000000LL;
        ScriptingSetLocalClock(&AutoPlayTestClock);
        AutoPlayController::set_Host(&m_Host);
        AutoPlayController::s_Instance = ScriptNew<AutoPlayController>();
        m_Controller = AutoPlayController::get_Instance();
        m_Settings = ScriptNew<AutoPlaySettings>();
    }
    void TearDown() override
    {
        AutoPlayController::set_Host(nullptr);
        ScriptingSetLocalClock(nullptr);
        AutoPlayController::s_AutoPlayRunning = false;
    }
    // Into state 2 with the season screen not yet on top.
    void BeginOnSeason()
    {
        m_Host.top = -1;
        m_Controller->Begin(m_Settings, &m_Listener);
        ASSERT_EQ(2, m_Controller->GetState());
    }
    void Step(double seconds)
    {
        g_AutoPlayTestNow += std::llround(seconds * 10000000.0);
        m_Controller->Update();
    }

    AutoPlayTestHost m_Host;
    AutoPlayTestListener m_Listener;
    AutoPlayController* m_Controller = nullptr;
    AutoPlaySettings* m_Settings = nullptr;
};

TEST_F(AutoPlayControllerTest, TheSettingsStartWithTheirDefaults)
{
    AutoPlaySettings* s = m_Settings;
    EXPECT_EQ((std::vector<int32_t>{1, 3, 0, 144, 0, 500}),
              (std::vector<int32_t>{s->m_MaxPhase, s->m_GameMode, s->m_ModeFlags, s->m_RepeatLimit, s->m_StopAtLimitOnResult,
                                    static_cast<int32_t>(s->m_StepMilliseconds)}));
    EXPECT_EQ((std::vector<float>{3.0f, 2.0f, 2.0f}), (std::vector<float>{s->m_Speed, s->m_ResultDelaySeconds, s->m_RepeatDelaySeconds}));
    EXPECT_TRUE(s->m_WaitedOnce && s->m_SkipResultWait && s->m_StopOnConditionA && s->m_StopOnConditionB);
    EXPECT_EQ(0, m_Controller->GetState());
    EXPECT_FALSE(m_Controller->IsRunning());
    EXPECT_EQ(500LL * 10000, m_Controller->GetStepTicks());
}

TEST_F(AutoPlayControllerTest, FrameStatesAreOneTwoThreeFiveAndSix)
{
    const bool expected[] = {false, true, true, true, false, true, true, false, false, false};
    for (int32_t state = 0; state <= 9; ++state)
        EXPECT_EQ(expected[state], AutoPlayController::IsFrameState(state)) << state;
    EXPECT_FALSE(AutoPlayController::IsFrameState(-1));
}

TEST_F(AutoPlayControllerTest, AnUnreadySeasonStopsAtOnceWithItsText)
{
    m_Host.ready = false;
    m_Controller->Begin(m_Settings, &m_Listener);
    EXPECT_EQ(0, m_Controller->GetState());
    EXPECT_FALSE(AutoPlayController::get_AutoPlayRunning());
    EXPECT_EQ((std::vector<std::string>{"Begin 144", "Message 1 " + AutoPlayTestText(911167), "End"}), m_Listener.calls);
    EXPECT_EQ(m_Controller, m_Listener.onStop);
}

TEST_F(AutoPlayControllerTest, AGameRunsThroughTheStatesWithTheSpeedRaisedOnlyInFourSixAndSeven)
{
    BeginOnSeason();
    EXPECT_TRUE(AutoPlayController::get_AutoPlayRunning());
    EXPECT_EQ(1, m_Controller->m_GamesPlayed) << "entering 2 with the season test holding counts a game";

    m_Host.top = 26;
    Step(0.0);
    EXPECT_EQ(3, m_Controller->GetState()) << "a pending game goes to the item check";
    Step(0.0);
    EXPECT_EQ(4, m_Controller->GetState());
    EXPECT_EQ((std::vector<float>{3.0f}), m_Host.speeds);

    Step(0.1);
    EXPECT_EQ(4, m_Controller->GetState()) << "state 4 waits for the step time";
    Step(0.4);
    EXPECT_EQ(5, m_Controller->GetState());
    EXPECT_EQ((std::vector<float>{3.0f, 1.0f}), m_Host.speeds);
    EXPECT_EQ((std::vector<std::string>{"StageB 0", "Mode 3 0", "Start 3 41 0 7 8"}), m_Host.calls);

    m_Host.top = 28;
    Step(0.0);
    EXPECT_EQ(6, m_Controller->GetState());
    m_Settings->m_SkipResultWait = false;
    Step(0.0);
    EXPECT_EQ(7, m_Controller->GetState());
    EXPECT_EQ((std::vector<float>{3.0f, 1.0f, 3.0f, 1.0f, 3.0f}), m_Host.speeds) << "leaving 6 for 7 sets 1.0, entering 7 raises it again";

    m_Controller->Stop();
    EXPECT_EQ(1.0f, m_Host.speeds.back()) << "a stop from 7 restores normal speed";
    EXPECT_EQ("End", m_Listener.calls.back());
}

TEST_F(AutoPlayControllerTest, TheResultWaitRepeatsOnceWhenTheResultScreenAsks)
{
    BeginOnSeason();
    m_Host.top = 28;
    m_Host.resultWaits = true;
    m_Controller->ChangeTo(7);
    EXPECT_FALSE(m_Settings->m_WaitedOnce);
    Step(0.6);
    EXPECT_EQ(7, m_Controller->GetState()) << "the 2 s delay still runs";
    Step(1.5);
    EXPECT_EQ(7, m_Controller->GetState());
    EXPECT_EQ((std::vector<std::string>{"Repeat"}), m_Host.calls);
    EXPECT_TRUE(m_Settings->m_WaitedOnce);
    Step(2.0);
    EXPECT_EQ(8, m_Controller->GetState());
    EXPECT_EQ((std::vector<std::string>{"Repeat", "ShowPending"}), m_Host.calls);

    m_Host.top = 32;
    Step(0.5);
    EXPECT_EQ(0, m_Controller->GetState());
    EXPECT_EQ("Message 8 " + AutoPlayTestText(940065), m_Listener.calls[m_Listener.calls.size() - 2]);
}

TEST_F(AutoPlayControllerTest, StateSevenLeavesAtOnceWithoutTheMatchScreen)
{
    BeginOnSeason();
    m_Host.top = 26;
    m_Controller->ChangeTo(7);
    EXPECT_EQ(8, m_Controller->GetState());
    Step(0.5);
    EXPECT_EQ(2, m_Controller->GetState()) << "back on the season screen";
}

TEST_F(AutoPlayControllerTest, SlowStatesWaitForTheStepTimeAfterTheLastChange)
{
    BeginOnSeason();
    m_Host.top = -1;
    m_Controller->ChangeTo(8);
    m_Host.top = 26;
    Step(0.499);
    EXPECT_EQ(8, m_Controller->GetState());
    Step(0.001);
    EXPECT_EQ(2, m_Controller->GetState());
}

TEST_F(AutoPlayControllerTest, StopConditionsAreTestedInOrderWithTheirTexts)
{
    struct Case
    {
        bool stopA, stopB;
        int32_t phase, played;
        bool atLimitOnResult;
        int32_t top;
        std::string text;  // empty: no stop
    };
    const Case cases[] = {
        {true, true, 9, 200, true, 28, AutoPlayController::kStopTextA},
        {false, true, 9, 200, true, 28, AutoPlayController::kStopTextB},
        {false, false, 2, 200, true, 28, AutoPlayController::kStopTextPhase},
        {false, false, 1, 145, true, 28, AutoPlayController::kStopTextLimit},
        {false, false, 1, 144, true, 28, AutoPlayTestText(911166)},
        {false, false, 1, 144, true, 26, ""},
        {false, false, 1, 144, false, 28, ""},
        {false, false, 1, 143, true, 28, ""},
    };
    for (const Case& c : cases)
    {
        m_Listener.calls.clear();
        m_Host.stopA = c.stopA;
        m_Host.stopB = c.stopB;
        m_Host.phase = c.phase;
        m_Host.top = c.top;
        m_Controller->m_Settings = m_Settings;
        m_Controller->m_Listener = &m_Listener;
        m_Settings->m_StopAtLimitOnResult = c.atLimitOnResult;
        m_Controller->m_GamesPlayed = c.played;
        EXPECT_EQ(!c.text.empty(), m_Controller->StopConditions()) << c.text;
        const std::vector<std::string> told = c.text.empty() ? std::vector<std::string>{} : std::vector<std::string>{"Message 0 " + c.text};
        EXPECT_EQ(told, m_Listener.calls);
    }
    m_Settings->m_StopOnConditionA = false;
    m_Host.stopA = true;
    m_Controller->m_GamesPlayed = 0;
    EXPECT_FALSE(m_Controller->StopConditions()) << "a switched-off condition is not tested";
}

TEST_F(AutoPlayControllerTest, TheRunStopsInStateTwoWhenTheCountPassesTheLimit)
{
    m_Settings->m_RepeatLimit = 2;
    BeginOnSeason();
    for (int32_t game = 2; game <= 3; ++game)
    {
        m_Host.top = 26;
        m_Controller->ChangeTo(8);
        Step(0.5);
    }
    EXPECT_EQ(0, m_Controller->GetState());
    EXPECT_EQ(3, m_Controller->m_GamesPlayed);
    EXPECT_EQ((std::vector<std::string>{"Begin 2", "Progress 1/2", "Progress 2/2", "Progress 3/2",
                                        std::string("Message 2 ") + AutoPlayController::kStopTextLimit, "End"}),
              m_Listener.calls);
}

TEST_F(AutoPlayControllerTest, TheItemCheckNeedsACategory22ItemOnlyForAFlaggedMode)
{
    struct Case
    {
        int32_t flags;
        bool hasItem;
        int32_t count;
        int32_t result;
    };
    const Case cases[] = {
        {0, false, 0, 4},
        {1 << 2, false, 0, 4},   // another mode's bit
        {1 << 3, true, 2, 4},
        {1 << 3, true, 0, 0},
        {1 << 3, false, 0, 0},
    };
    m_Controller->m_Listener = &m_Listener;
    for (const Case& c : cases)
    {
        m_Listener.calls.clear();
        m_Settings->m_ModeFlags = c.flags;
        m_Controller->m_Settings = m_Settings;
        m_Host.hasItem = c.hasItem;
        m_Host.itemCount = c.count;
        EXPECT_EQ(c.result, m_Controller->CheckItem()) << c.flags << " " << c.count;
        EXPECT_EQ(c.result == 0 ? 1u : 0u, m_Listener.calls.size());
    }
    EXPECT_EQ("Message 0 " + AutoPlayTestText(932026), m_Listener.calls[0]);
}

TEST_F(AutoPlayControllerTest, AFailedItemCheckStopsTheRun)
{
    m_Settings->m_ModeFlags = 1 << 3;
    BeginOnSeason();
    m_Host.top = 26;
    Step(0.0);
    ASSERT_EQ(3, m_Controller->GetState());
    Step(0.0);
    EXPECT_EQ(0, m_Controller->GetState());
    EXPECT_FALSE(AutoPlayController::get_AutoPlayRunning());
}

TEST_F(AutoPlayControllerTest, TheStepAfterAGameFollowsTheSeasonTests)
{
    m_Controller->m_Settings = m_Settings;
    m_Host.autoTest = true;
    m_Host.pending = true;
    EXPECT_EQ(3, m_Controller->NextStepAfterGame());
    m_Host.pending = false;
    EXPECT_EQ(8, m_Controller->NextStepAfterGame());
    EXPECT_EQ((std::vector<std::string>{"StageB 2", "Open 27"}), m_Host.calls);
    m_Host.calls.clear();
    m_Host.autoTest = false;
    EXPECT_EQ(5, m_Controller->NextStepAfterGame());
    EXPECT_EQ((std::vector<std::string>{"Default"}), m_Host.calls);
}

TEST_F(AutoPlayControllerTest, TheNextGameTakesTheRemappedKindTheItemAndTheTeamsOnlyWithoutTheSecondFlag)
{
    struct Case
    {
        int32_t mode;
        bool flagged;
        bool hasItem;
        bool secondFlag;
        std::vector<std::string> calls;
        bool message;
    };
    const Case cases[] = {
        {3, false, true, false, {"Mode 3 0", "Start 3 41 0 7 8"}, false},
        {0, false, false, true, {"Mode 0 1", "Start 0 41 0"}, false},
        {2, true, true, false, {"Mode 2 3", "Start 2 41 99 7 8"}, false},
        {5, true, false, true, {"Mode 5 2", "Start 5 41 0"}, true},
    };
    m_Controller->m_Listener = &m_Listener;
    for (const Case& c : cases)
    {
        m_Host.calls.clear();
        m_Listener.calls.clear();
        m_Settings->m_GameMode = c.mode;
        m_Settings->m_ModeFlags = c.flagged ? 1 << c.mode : 0;
        m_Controller->m_Settings = m_Settings;
        m_Host.hasItem = c.hasItem;
        m_Host.itemCount = 1;
        m_Host.secondFlag = c.secondFlag;
        m_Controller->StartNextGame();
        EXPECT_EQ(c.calls, m_Host.calls) << c.mode;
        EXPECT_EQ(c.message, !m_Listener.calls.empty()) << c.mode;
    }
}

TEST_F(AutoPlayControllerTest, AbortTellsTheStateAndStops)
{
    BeginOnSeason();
    m_Controller->Abort();
    EXPECT_EQ(0, m_Controller->GetState());
    EXPECT_EQ((std::vector<std::string>{"Begin 144", "Progress 1/144", "Message 2 " + AutoPlayTestText(932029), "End"}), m_Listener.calls);
    m_Controller->Update();
    EXPECT_EQ(0, m_Controller->GetState()) << "a stopped controller does nothing";
}

TEST_F(AutoPlayControllerTest, ScreensAreOpenedOnlyWhenNotOnTop)
{
    m_Host.top = 27;
    EXPECT_TRUE(AutoPlayController::IsScreen(27));
    EXPECT_FALSE(AutoPlayController::OpenScreen(27));
    EXPECT_TRUE(AutoPlayController::OpenScreen(26));
    EXPECT_EQ((std::vector<std::string>{"Open 26"}), m_Host.calls);
    m_Host.top = -1;
    EXPECT_FALSE(AutoPlayController::IsScreen(-1)) << "no manager, no top screen";
}
}  // namespace
