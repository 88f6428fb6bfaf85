#include <gtest/gtest.h>
#include <string>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Control/PlayFlowHandler.h"
#include "Game/Match/Model/MatchCondition.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "Game/Match/Control/PitchCycleStates.h"
#include "Game/Match/Stage/MatchStage.h"
#include "Game/Match/Stage/StageTables.h"
#include "Game/Match/Stage/testing/StageTestSupport.h"

namespace PlayFlowTest
{
using ControlTesting::Note;

// Writes every step of the flow into the shared log.
class RecordingSteps : public Game::PlayFlowSteps
{
public:
    int32_t m_PitcherHand;

    void ResetAnnouncer(Game::MatchController* controller) override
    {
        Note("announcer.reset");
        PlayFlowSteps::ResetAnnouncer(controller);
    }
    void RestartIdleHint(Game::MatchController* controller) override
    {
        Note("hint.restart");
        PlayFlowSteps::RestartIdleHint(controller);
    }
    void PlayAnnouncerLine(Game::MatchController*, int32_t line, int32_t position) override
    {
        Note("line(" + std::to_string(line) + "," + std::to_string(position) + ")");
    }
    void PlayMusic(Game::MatchController*, int32_t channel, bool loop, float fadeIn, float delay) override
    {
        Note("music(" + std::to_string(channel) + (loop ? ",loop" : "") + (fadeIn == 0.0f && delay == 0.0f ? ",0,0" : ",?") + ")");
    }
    void StopMusic(Game::MatchController*, int32_t channel, float fade) override
    {
        Note("stopMusic(" + std::to_string(channel) + (fade == 0.5f ? ",0.5" : ",?") + ")");
    }
    void ResetPitchingDecisions() override { Note("decisions.reset"); }
    void ResetDefense(Game::MatchController*) override { Note("defense.reset"); }
    void BindFielders(Game::MatchController*) override { Note("fielders.bind"); }
    void SetupBaseCoverage(Game::MatchController*, int32_t kind) override { Note("coverage(" + std::to_string(kind) + ")"); }
    void ResetForNextPitch(Game::MatchController*) override { Note("nextPitch"); }
    void RefreshAbilities(Game::MatchController*) override { Note("abilities"); }
    void RebindStatLines(Game::MatchController*) override { Note("statLines"); }
    void PlaceTiebreakRunners(Game::MatchController*) override { Note("tiebreak"); }
    void TriggerEvent(Game::MatchController*, int32_t id, int32_t argument) override
    {
        Note("event(" + std::to_string(id) + "," + std::to_string(argument) + ")");
    }
    int32_t GetPitcherHand(Game::MatchController*) override { return m_PitcherHand; }
    Game::MatchPlayer* GetPitcher(Game::MatchTeam* team) override { return team->GetCurrentBatter(); }
    void SetCameraViewC(Game::MatchController*, int32_t view) override { Note("viewC(" + std::to_string(view) + ")"); }
    void HideTeamModels(Game::MatchTeam* team) override { Note("hide(" + std::to_string(team->m_Info->m_Side) + ")"); }
    void SetHandItem(Game::MatchController*, bool pitcher, bool show, bool attach) override
    {
        Note(std::string("hand(") + (pitcher ? "pitcher" : "batter") + (show ? ",show" : ",hide") + (attach ? ",attach" : "") + ")");
    }
};

// The default flow with the time scale 0.5 for every state.
class HalfSpeedFlow : public Game::PlayFlowHandler
{
public:
    float GetTimeScale(int32_t) override { return 0.5f; }
};

#define PLAY_FLOW_TEST_TRIPLE(s) \
    void Enter##s() override { Note("E" #s); } \
    void Fixed##s() override { Note("F" #s); } \
    void Exit##s() override { Note("X" #s); }

// Every per-state operation replaced by a log entry (the enter of 1 and 2,
// EnterReady, shows as its announcer line).
class DispatchFlow : public Game::PlayFlowHandler
{
public:
    void FixedReady() override { Note("Fready"); }
    void ExitReady() override { Note("Xready"); }
    PLAY_FLOW_TEST_TRIPLE(3)
    PLAY_FLOW_TEST_TRIPLE(4)
    PLAY_FLOW_TEST_TRIPLE(5)
    PLAY_FLOW_TEST_TRIPLE(6)
    PLAY_FLOW_TEST_TRIPLE(7)
    PLAY_FLOW_TEST_TRIPLE(8)
    PLAY_FLOW_TEST_TRIPLE(9)
    PLAY_FLOW_TEST_TRIPLE(10)
    PLAY_FLOW_TEST_TRIPLE(11)
    PLAY_FLOW_TEST_TRIPLE(12)
    PLAY_FLOW_TEST_TRIPLE(13)
    PLAY_FLOW_TEST_TRIPLE(14)
    PLAY_FLOW_TEST_TRIPLE(15)
    PLAY_FLOW_TEST_TRIPLE(16)
    PLAY_FLOW_TEST_TRIPLE(17)
    PLAY_FLOW_TEST_TRIPLE(18)
    PLAY_FLOW_TEST_TRIPLE(19)
    PLAY_FLOW_TEST_TRIPLE(20)
    PLAY_FLOW_TEST_TRIPLE(21)
    PLAY_FLOW_TEST_TRIPLE(22)
    PLAY_FLOW_TEST_TRIPLE(23)
    PLAY_FLOW_TEST_TRIPLE(24)
    PLAY_FLOW_TEST_TRIPLE(25)
    PLAY_FLOW_TEST_TRIPLE(26)
    PLAY_FLOW_TEST_TRIPLE(28)
    PLAY_FLOW_TEST_TRIPLE(29)
    PLAY_FLOW_TEST_TRIPLE(30)
    PLAY_FLOW_TEST_TRIPLE(31)
    PLAY_FLOW_TEST_TRIPLE(32)
    PLAY_FLOW_TEST_TRIPLE(33)
    PLAY_FLOW_TEST_TRIPLE(34)
    PLAY_FLOW_TEST_TRIPLE(35)
    PLAY_FLOW_TEST_TRIPLE(36)
};

#undef PLAY_FLOW_TEST_TRIPLE

// Counts the fixed steps of state 9 that reach its own operation.
// The flow with the pitch cycle's bodies and those after a play (states 16
// to 25 and 28 to 36, which need a whole match of players, ball and
// fielders; PitchCycleStates and PlayResultStates test them) left out: for
// tests that only walk the flow's chain of states and its own exit steps.
class NoPitchCycleFlow : public Game::PlayFlowHandler
{
public:
    void Enter16() override {}
    void Fixed16() override {}
    void Enter17() override {}
    void Fixed17() override {}
    void Exit17() override {}
    void Exit28() override {}
    void Enter31() override {}
    void Exit31() override {}
    void Enter33() override {}
    void Exit33() override {}
    void Enter35() override {}
    void Enter36() override {}
};

class CountingFlow : public Game::PlayFlowHandler
{
public:
    int32_t m_Fixed9;
    void Fixed9() override
    {
        ++m_Fixed9;
        PlayFlowHandler::Fixed9();
    }
};

inline void NoteScale(float scale)
{
    Note("scale(" + std::to_string(scale).substr(0, 3) + ")");
}
}  // namespace PlayFlowTest

NUVEX_SCRIPT_CLASS(PlayFlowTest::RecordingSteps, Game::PlayFlowSteps, NUVEX_GAME_ASSEMBLY, "PlayFlowTest", "RecordingSteps");
NUVEX_SCRIPT_CLASS(PlayFlowTest::HalfSpeedFlow, Game::PlayFlowHandler, NUVEX_GAME_ASSEMBLY, "PlayFlowTest", "HalfSpeedFlow");
NUVEX_SCRIPT_CLASS(PlayFlowTest::DispatchFlow, Game::PlayFlowHandler, NUVEX_GAME_ASSEMBLY, "PlayFlowTest", "DispatchFlow");
NUVEX_SCRIPT_CLASS(PlayFlowTest::CountingFlow, Game::PlayFlowHandler, NUVEX_GAME_ASSEMBLY, "PlayFlowTest", "CountingFlow");
NUVEX_SCRIPT_CLASS(PlayFlowTest::NoPitchCycleFlow, Game::PlayFlowHandler, NUVEX_GAME_ASSEMBLY, "PlayFlowTest", "NoPitchCycleFlow");

namespace
{
using ControlTesting::Log;
using Game::PlayFlowHandler;
using Game::PlayTimingTable;
using PlayFlowTest::RecordingSteps;

bool PlayFlowTestOption58(int32_t key)
{
    return key == 58;
}

class PlayFlowHandlerTest : public ControlTesting::ControlFixture
{
protected:
    RecordingSteps* m_Steps = nullptr;

    void SetUp() override
    {
        ControlFixture::SetUp();
        ControlTesting::Clock().onSetScale = &PlayFlowTest::NoteScale;
        Game::MatchInfo* info = Game::MatchContext::s_Info;
        m_Controller->m_AwayTeam = Game::MatchNew<Game::MatchTeam>(m_Controller);
        m_Controller->m_AwayTeam->Setup(info->m_Teams->FindSide(0));
        m_Controller->m_HomeTeam = Game::MatchNew<Game::MatchTeam>(m_Controller);
        m_Controller->m_HomeTeam->Setup(info->m_Teams->FindSide(1));
        m_Steps = ScriptNew<RecordingSteps>();
        Game::PlayFlowSteps::set_Current(m_Steps);
        ControlTesting::RemoveOptions();
        PlayTimingTable::Clear();
        for (int32_t row = 1; row <= 16; ++row)
            PlayTimingTable::SetRow(row, 100 + row);
        Game::GameIntConstants::Clear();
        Game::GameIntConstants::Set(13, 7);
    }
    void TearDown() override
    {
        Game::PlayFlowSteps::set_Current(nullptr);
        ControlTesting::RemoveOptions();
        PlayTimingTable::Clear();
        Game::GameIntConstants::Clear();
        Game::PlayState::s_Controller = nullptr;
        ControlTesting::Clock().onSetScale = nullptr;
        ControlFixture::TearDown();
    }
    template<class T>
    T* Attach()
    {
        T* handler = ScriptNew<T>();
        handler->Attach(m_Controller);
        Log().clear();
        return handler;
    }
    // The handler as the mode of the play-state machine, in `state` with
    // its timer started.
    template<class T>
    T* RunIn(int32_t state)
    {
        T* handler = Attach<T>();
        m_Controller->m_ModeSlot->m_Mode = handler;
        m_Machine->m_Current = state;
        handler->EnterState(state);
        Log().clear();
        return handler;
    }
};

TEST_F(PlayFlowHandlerTest, AttachWritesTheControllerTheAccessorsRead)
{
    PlayFlowHandler* handler = ScriptNew<PlayFlowHandler>();
    Game::PlayState::s_Controller = nullptr;
    EXPECT_TRUE(handler->Attach(m_Controller));
    EXPECT_EQ(m_Controller, Game::PlayState::s_Controller);
    EXPECT_EQ(m_Controller->m_State, PlayFlowHandler::get_State());
    EXPECT_EQ(m_Controller->m_Announcer, PlayFlowHandler::get_Announcer());
    EXPECT_EQ(m_Controller->m_AwayTeam, PlayFlowHandler::get_BattingTeam()) << "top half: the away team bats";
    EXPECT_EQ(m_Controller->m_HomeTeam, PlayFlowHandler::get_FieldingTeam());
    EXPECT_EQ(Game::MatchContext::s_Info->m_Result, PlayFlowHandler::get_CurrentResult());
    Game::MatchPlayer* batter = ScriptNew<Game::MatchPlayer>();
    Game::MatchPlayer* pitcher = ScriptNew<Game::MatchPlayer>();
    ControlTesting::SetCurrentBatter(m_Controller->m_AwayTeam, batter);
    ControlTesting::SetCurrentBatter(m_Controller->m_HomeTeam, pitcher);  // the recording steps' pitcher of a team
    EXPECT_EQ(batter, PlayFlowHandler::get_Batter());
    EXPECT_EQ(pitcher, PlayFlowHandler::get_Pitcher()) << "the fielding team's pitcher";
    EXPECT_EQ(0, handler->GetKind());
    EXPECT_FALSE(handler->m_Timer->m_Running) << "a new handler's timer is not running";
    EXPECT_EQ(0.0f, handler->m_Timer->m_Elapsed);
}

TEST_F(PlayFlowHandlerTest, EveryStateDispatchesToItsOwnTriple)
{
    PlayFlowTest::DispatchFlow* handler = Attach<PlayFlowTest::DispatchFlow>();
    for (int32_t state = 0; state <= 37; ++state)
    {
        Log().clear();
        handler->EnterState(state);
        handler->FixedUpdateState(state);
        handler->ExitState(state);
        const std::string common = "scale(1.0) announcer.reset hint.restart ";
        std::string expected;
        if (state == 1 || state == 2)
            expected = common + "line(2,21) Fready Xready ";
        else if (state < 3 || state == 27 || state > 36)
            expected = common;
        else
        {
            const std::string s = std::to_string(state);
            expected = common + "E" + s + " F" + s + " X" + s + " ";
        }
        EXPECT_EQ(expected, Log()) << "state " << state;
    }
}

TEST_F(PlayFlowHandlerTest, EnterRunsTheCommonStepsInOrder)
{
    PlayFlowTest::HalfSpeedFlow* handler = Attach<PlayFlowTest::HalfSpeedFlow>();
    m_Controller->m_Announcer->m_NextLine = 5;
    handler->m_Timer->m_Elapsed = 4.0f;
    handler->EnterState(27);
    EXPECT_EQ("scale(0.5) announcer.reset hint.restart ", Log());
    EXPECT_EQ(0.5f, ControlTesting::Clock().timeScale);
    EXPECT_TRUE(handler->m_Timer->m_Running);
    EXPECT_EQ(0.0f, handler->m_Timer->m_Elapsed);
    EXPECT_EQ(71, m_Controller->m_Announcer->m_NextLine) << "back to the idle line";
    EXPECT_TRUE(m_Controller->m_IdleHint->m_Started);

    // Option 58 forces 3.0 whatever the mode asks.
    ControlTesting::InstallOptions(&PlayFlowTestOption58);
    PlayFlowTest::NoPitchCycleFlow* walker = Attach<PlayFlowTest::NoPitchCycleFlow>();
    for (int32_t state : {0, 3, 16, 27, 37})
    {
        Log().clear();
        walker->EnterState(state);
        EXPECT_EQ(0, Log().find("scale(3.0) announcer.reset hint.restart ")) << state;
    }
}

TEST_F(PlayFlowHandlerTest, FixedStepAdvancesTheTimerOnlyWhileItRuns)
{
    PlayFlowTest::DispatchFlow* handler = Attach<PlayFlowTest::DispatchFlow>();
    ControlTesting::Clock().deltaTime = 0.25f;
    handler->FixedUpdateState(5);
    EXPECT_EQ("", Log()) << "a stopped timer runs nothing";
    EXPECT_EQ(0.0f, handler->m_Timer->m_Elapsed);

    handler->m_Timer->Start(true);
    handler->FixedUpdateState(5);
    handler->FixedUpdateState(27);
    EXPECT_EQ("F5 ", Log()) << "27 only advances the timer";
    EXPECT_EQ(0.5f, handler->m_Timer->m_Elapsed);
}

TEST_F(PlayFlowHandlerTest, DurationTable)
{
    PlayFlowHandler* handler = Attach<PlayFlowHandler>();
    struct Case
    {
        int32_t state;
        float duration;
    };
    const Case cases[] = {
        {2, 10.0f}, {3, 101}, {4, 102}, {5, 103}, {6, 104}, {7, 105}, {8, 106}, {9, 107}, {13, 107}, {15, 107},
        {10, 108}, {12, 108}, {14, 108}, {11, 3.0f}, {16, 109}, {19, 2.0f}, {25, 2.0f}, {22, 0.7f}, {26, 7.0f},
        {28, 1.0f}, {29, 110}, {30, 111}, {31, 112}, {33, 113}, {34, 114}, {35, 115}, {36, 116},
        {1, 0.0f}, {17, 0.0f}, {18, 0.0f}, {20, 0.0f}, {21, 0.0f}, {24, 0.0f}, {27, 0.0f}, {32, 0.0f}, {0, 0.0f}, {37, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.duration, handler->GetStateDuration(c.state)) << "state " << c.state;

    Game::MatchState* state = m_Controller->m_State;
    state->m_SituationCode = 5;
    state->m_Outs = 2;
    EXPECT_EQ(2.0f, handler->GetStateDuration(23)) << "a strikeout before the third out";
    state->m_Outs = 3;
    EXPECT_EQ(1.0f, handler->GetStateDuration(23)) << "the third out";
    state->m_SituationCode = 2;
    state->m_Outs = 0;
    EXPECT_EQ(1.0f, handler->GetStateDuration(23));
}

TEST_F(PlayFlowHandlerTest, AMissingTimingRowIsLogged)
{
    PlayFlowHandler* handler = Attach<PlayFlowHandler>();
    PlayTimingTable::Clear();
    GameLogTesting::Recorder recorder;
    EXPECT_EQ(0.0f, handler->GetStateDuration(3));
    EXPECT_EQ(1, recorder.Count(Game::GameLogKind::ErrorFormat));
}

TEST_F(PlayFlowHandlerTest, ATimedStateMovesOnlyPastItsDurationAtTheEndOfTheSameFixedStep)
{
    PlayTimingTable::SetRow(1, 3);
    RunIn<PlayFlowHandler>(3);
    ControlTesting::Clock().deltaTime = 1.0f;
    for (int32_t step = 1; step <= 3; ++step)
    {
        m_Machine->FixedUpdate();
        EXPECT_EQ(3, m_Machine->m_Current) << "elapsed " << step << " is not past 3";
    }
    m_Machine->FixedUpdate();
    EXPECT_EQ(4, m_Machine->m_Current) << "elapsed 4: moved in the same fixed step";
    EXPECT_EQ(0, m_Machine->m_Pending);
}

TEST_F(PlayFlowHandlerTest, TheOpeningChainRunsThroughItsTimedStates)
{
    for (int32_t row = 1; row <= 16; ++row)
        PlayTimingTable::SetRow(row, 0);
    RunIn<PlayFlowTest::NoPitchCycleFlow>(3);
    ControlTesting::Clock().deltaTime = 0.5f;
    std::string visited;
    for (int32_t step = 0; step < 8; ++step)
    {
        m_Machine->FixedUpdate();
        visited += std::to_string(m_Machine->m_Current) + " ";
    }
    EXPECT_EQ("4 5 6 7 8 9 10 16 ", visited) << "10 skips 11 without conditions";

    RunIn<PlayFlowTest::NoPitchCycleFlow>(12);
    visited.clear();
    for (int32_t step = 0; step < 4; ++step)
    {
        m_Machine->FixedUpdate();
        visited += std::to_string(m_Machine->m_Current) + " ";
    }
    EXPECT_EQ("13 14 15 16 ", visited);

    ControlTesting::Clock().deltaTime = 3.5f;  // past state 11's fixed 3.0
    const int32_t pairs[][2] = {{31, 32}, {33, 17}, {35, 36}, {11, 16}};
    for (const auto& pair : pairs)
    {
        RunIn<PlayFlowTest::NoPitchCycleFlow>(pair[0]);
        m_Machine->FixedUpdate();
        EXPECT_EQ(pair[1], m_Machine->m_Current) << pair[0];
    }
}

TEST_F(PlayFlowHandlerTest, StateTenShowsTheConditionsOnlyWhenThereAreAny)
{
    PlayTimingTable::SetRow(8, 0);
    Game::MatchContext::s_Info->m_Modifiers->Add(Game::MatchCondition::New(1, 0));
    RunIn<PlayFlowHandler>(10);
    m_Machine->FixedUpdate();
    EXPECT_EQ(11, m_Machine->m_Current);
}

TEST_F(PlayFlowHandlerTest, AStoppedTimedStateGetsNoFurtherFixedSteps)
{
    PlayTimingTable::SetRow(7, 1);
    ControlTesting::Clock().deltaTime = 1.0f;
    PlayFlowTest::CountingFlow* handler = RunIn<PlayFlowTest::CountingFlow>(9);
    handler->FixedUpdateState(9);
    EXPECT_TRUE(handler->m_Timer->m_Running);
    handler->FixedUpdateState(9);
    EXPECT_FALSE(handler->m_Timer->m_Running) << "stopped when it moved";
    EXPECT_EQ(10, m_Machine->m_Pending);

    // Another request replaces its own (here: the request is withdrawn), so
    // the state stays; its fixed steps no longer run.
    m_Controller->ChangeState(0, false);
    m_Machine->FixedUpdate();
    m_Machine->FixedUpdate();
    EXPECT_EQ(9, m_Machine->m_Current);
    EXPECT_EQ(2, handler->m_Fixed9);
    EXPECT_EQ(0.0f, handler->m_Timer->m_Elapsed);
}

TEST_F(PlayFlowHandlerTest, OpeningEnterStepsInOrder)
{
    PlayFlowHandler* handler = Attach<PlayFlowHandler>();
    const std::string common = "scale(1.0) announcer.reset hint.restart ";
    struct Case
    {
        int32_t state;
        int32_t pitcherHand;
        const char* steps;
    };
    const Case cases[] = {
        {3, 0,
         "music(10,loop,0,0) decisions.reset defense.reset fielders.bind nextPitch abilities statLines line(5,21) event(1,0) "},
        {8, 0, "line(7,21) "},
        {9, 0, "nextPitch line(9,21) viewC(22) "},
        {9, 1, "nextPitch line(8,21) viewC(22) "},
        {10, 0, "line(6,21) "},
        {13, 0, "line(9,21) "},
        {15, 2, "line(8,21) "},
        {19, 0, "coverage(1) "},
    };
    for (const Case& c : cases)
    {
        m_Steps->m_PitcherHand = c.pitcherHand;
        Log().clear();
        handler->EnterState(c.state);
        EXPECT_EQ(common + c.steps, Log()) << "state " << c.state << " hand " << c.pitcherHand;
    }
}

TEST_F(PlayFlowHandlerTest, TeamIntroductionsSetTheHalfAndHideBothTeams)
{
    PlayFlowHandler* handler = Attach<PlayFlowHandler>();
    Game::Scoreboard* board = m_Controller->m_State->m_Scoreboard;
    handler->EnterState(12);
    EXPECT_EQ(1, board->m_Half);
    EXPECT_EQ("scale(1.0) announcer.reset hint.restart hide(1) hide(0) defense.reset fielders.bind nextPitch line(6,21) ", Log())
        << "bottom half: the home team bats, then the away team fields";
    Log().clear();
    handler->EnterState(14);
    EXPECT_EQ(0, board->m_Half);
    EXPECT_EQ("scale(1.0) announcer.reset hint.restart hide(0) hide(1) defense.reset fielders.bind nextPitch line(6,21) ", Log());
}

TEST_F(PlayFlowHandlerTest, ExitStepsAndTiebreakRunnersUnderRuleFlagTwo)
{
    PlayFlowHandler* handler = Attach<PlayFlowTest::NoPitchCycleFlow>();
    for (bool rule : {false, true})
    {
        m_Controller->m_State->m_RuleFlag2 = rule;
        std::string seen;
        for (int32_t state = 1; state <= 36; ++state)
        {
            Log().clear();
            handler->ExitState(state);
            if (!Log().empty())
                seen += std::to_string(state) + ":" + Log();
        }
        const std::string always = "16:stopMusic(10,0.5) 21:hand(pitcher,hide,attach) 22:hand(batter,hide) ";
        if (rule)
            EXPECT_EQ("9:tiebreak " + always + "32:tiebreak ", seen);
        else
            EXPECT_EQ(always, seen);
    }
}
}  // namespace

namespace
{
TEST_F(PlayFlowHandlerTest, DefaultStepsResetTheAnnouncerAndRestartTheHintAndAQuickMatchHasNoAnnouncer)
{
    Game::PlayFlowSteps::set_Current(nullptr);
    PlayFlowHandler* handler = Attach<PlayFlowHandler>();
    m_Controller->m_Announcer->m_NextLine = 5;
    m_Controller->m_IdleHint->m_Started = false;
    handler->EnterState(8);
    EXPECT_EQ(71, m_Controller->m_Announcer->m_NextLine);
    EXPECT_TRUE(m_Controller->m_IdleHint->m_Started);

    m_Controller->m_Announcer = nullptr;
    m_Controller->m_IdleHint->m_Started = false;
    handler->EnterState(9);
    EXPECT_TRUE(m_Controller->m_IdleHint->m_Started) << "the other steps run";
    EXPECT_TRUE(handler->m_Timer->m_Running);
}
}  // namespace

namespace
{
class PlayFlowSoundService : public Game::IMatchSoundService
{
public:
    std::string calls;
    void PlaySound(int32_t key, bool restart, float fadeIn, float delay) override
    {
        calls += "play(" + std::to_string(key) + "," + (restart ? "1" : "0") + "," + StageTesting::Num(fadeIn) + "," + StageTesting::Num(delay) + ") ";
    }
    void StopSound(int32_t key, float fadeTime) override { calls += "stop(" + std::to_string(key) + "," + StageTesting::Num(fadeTime) + ") "; }
    void StopAllSounds() override { calls += "stopAll "; }
};

TEST_F(PlayFlowHandlerTest, DefaultStepsReachTheAnnouncerTheSoundServiceAndTheCamera)
{
    StageTesting::InstallRandomAndClock();
    Game::PlayFlowSteps::set_Current(nullptr);
    Game::PitchCycleSteps::set_Current(nullptr);
    Game::PlayFlowSteps* steps = Game::PlayFlowSteps::get_Current();

    // Announcer line 7 of state 8 plays through the controller's announcer.
    Game::AnnouncerLineTable::Clear();
    auto* row = ScriptNew<Game::AnnouncerRow>();
    row->m_Duration = 2.5f;
    row->m_Weight = 100;
    row->m_NextLine = 71;
    Game::AnnouncerLineTable::AddRow(7, 1, row);
    PlayFlowHandler* handler = Attach<PlayFlowHandler>();
    handler->EnterState(8);
    EXPECT_EQ(2.5f, m_Controller->m_Announcer->m_Interval) << "the line's entry played";
    Game::AnnouncerLineTable::Clear();

    // Music through the match audio's sound service; none in a quick match.
    PlayFlowSoundService service;
    Game::MatchAudio::set_Service(&service);
    m_Controller->m_Audio = nullptr;
    steps->PlayMusic(m_Controller, 10, true, 0.0f, 0.0f);
    m_Controller->m_Audio = ScriptNew<Game::MatchAudio>();
    steps->PlayMusic(m_Controller, 10, true, 0.0f, 0.0f);
    steps->StopMusic(m_Controller, 10, 0.5f);
    EXPECT_EQ("play(10,1,0,0) stop(10,0.5) ", service.calls);
    Game::MatchAudio::ClearService();

    // The camera director's cycle C and its field-of-view pulse.
    StageTesting::CameraRig rig;
    Game::SetMatchCameraRig(&rig);
    auto* camera = Game::MatchNew<Game::MatchCameraDirector>(m_Controller);
    m_Controller->m_CameraDirector = camera;
    camera->m_ViewC = 25;
    steps->SetCameraViewC(m_Controller, 22);
    EXPECT_EQ(22, camera->m_ViewC);
    camera->m_CameraObject = rig.MakeCamera();
    Game::PitchCycleSteps::get_Current()->BeginFovPulse(m_Controller);
    EXPECT_FLOAT_EQ(0.3f, camera->m_PulseTimer);
    EXPECT_EQ(rig.fov, camera->m_PulseBaseFov);
    Game::SetMatchCameraRig(nullptr);
    m_Controller->m_CameraDirector = nullptr;
    Game::PitchCycleSteps::get_Current()->BeginFovPulse(m_Controller);
    steps->SetCameraViewC(m_Controller, 22);
}
}  // namespace
