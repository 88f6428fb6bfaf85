#include <gtest/gtest.h>
#include <string>
#include "Game/Data/FloatListTables.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Control/ControlTestSupport.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Control/MatchActions.h"
#include "Game/Match/Control/MatchNotice.h"
#include "Game/Match/Control/MatchParts.h"
#include "Game/Match/Control/Mode1PlayState.h"
#include "Game/Match/Control/ModeSideRecords.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "Runtime/Scripting/ScriptDelegate.h"

namespace Mode1PlayStateTest
{
// The start notices the modes send, in order.
class NoticeFunctions : public ScriptingObject
{
public:
    static Game::ResultCode Start(int32_t value)
    {
        ControlTesting::Note("notice(" + std::to_string(value) + ")");
        return Game::ResultCode::Ok();
    }
};

// Base running that answers fixed runner counts by kind.
class CountingRunning : public Game::BaseRunningLogic
{
public:
    int32_t m_Counts[4];
    int32_t CountRunners(int32_t kind) override { return kind >= 0 && kind < 4 ? m_Counts[kind] : 0; }
};

// A fielder group that notes the pick-off plays it is handed.
class PickoffFielders : public Game::FielderGroup
{
public:
    void Pickoff(int32_t base) override { ControlTesting::Note("pickoff(" + std::to_string(base) + ")"); }
};

// A match notice that is up while m_Up is set.
class HeldNotice : public Game::MatchNotice
{
public:
    bool m_Up;
    bool QueryMode() override
    {
        ControlTesting::Note("query");
        return m_Up;
    }
};
}  // namespace Mode1PlayStateTest

NUVEX_SCRIPT_CLASS(Mode1PlayStateTest::NoticeFunctions, ScriptingObject, NUVEX_GAME_ASSEMBLY, "Mode1PlayStateTest", "NoticeFunctions");
NUVEX_SCRIPT_METHOD(Mode1PlayStateTest::NoticeFunctions, Start);
NUVEX_SCRIPT_CLASS(Mode1PlayStateTest::CountingRunning, Game::BaseRunningLogic, NUVEX_GAME_ASSEMBLY, "Mode1PlayStateTest", "CountingRunning");
NUVEX_SCRIPT_CLASS(Mode1PlayStateTest::PickoffFielders, Game::FielderGroup, NUVEX_GAME_ASSEMBLY, "Mode1PlayStateTest", "PickoffFielders");
NUVEX_SCRIPT_CLASS(Mode1PlayStateTest::HeldNotice, Game::MatchNotice, NUVEX_GAME_ASSEMBLY, "Mode1PlayStateTest", "HeldNotice");

namespace
{
using ControlTesting::Log;
using Game::Mode1PlayState;
using Game::PlayModeSlot;

class Mode1PlayStateFixture : public ControlTesting::ControlFixture
{
protected:
    Mode1PlayStateTest::CountingRunning* m_Running = nullptr;

    void SetUp() override
    {
        ControlFixture::SetUp();
        Game::MatchController* c = m_Controller;
        c->m_Actions = Game::MatchNew<Game::MatchActions>(c);
        c->m_Audio = ScriptNew<Game::MatchAudio>();
        c->m_Director = Game::MatchNew<Game::MatchEventDirector>(c);
        m_Running = ScriptNew<Mode1PlayStateTest::CountingRunning>();
        c->m_Running = m_Running;
        c->m_Fielders = ScriptNew<Mode1PlayStateTest::PickoffFielders>();
        c->m_State->m_Steals = ScriptNew<Game::StealOrders>();
        c->m_AwayTeam = Game::MatchNew<Game::MatchTeam>(c);
        c->m_HomeTeam = Game::MatchNew<Game::MatchTeam>(c);
        Game::MatchTeamList* teams = Game::MatchContext::s_Info->m_Teams;
        c->m_AwayTeam->Setup(teams->FindSide(0));
        c->m_HomeTeam->Setup(teams->FindSide(1));
        ScriptingMethodPtr start = ScriptingFindMethodByName(ScriptingClassOf<Mode1PlayStateTest::NoticeFunctions>(), "Start");
        Game::ModeSideRecords::StartHook = static_cast<Game::ModeStartHook*>(ScriptingDelegateCreate(ScriptingClassOf<Game::ModeStartHook>(), nullptr, start));
        Game::SpeedTuning::get_Instance()->Unload();
        // Entry e of the speed table reads e + 10.
        for (int32_t entry = 0; entry < 9; ++entry)
            ScriptListAdd(Game::SpeedTuning::get_Instance()->m_Values, static_cast<float>(entry + 10));
    }
    void TearDown() override
    {
        Game::ModeSideRecords::StartHook = nullptr;
        Game::MatchNotice::set_Current(nullptr);
        Game::MatchNotice::Clear();
        Game::SpeedTuning::get_Instance()->Unload();
        Game::PlayTimingTable::Clear();
        ControlTesting::RemoveOptions();
        ControlFixture::TearDown();
    }

    template<class T>
    T* Make()
    {
        T* mode = ScriptNew<T>();
        Game::PlayState::s_Controller = m_Controller;
        return mode;
    }

    // A batter at the batting team's current place, with his own stats.
    Game::MatchPlayer* PutBatter()
    {
        Game::MatchPlayer* batter = ScriptNew<Game::MatchPlayer>();
        batter->m_Stats = Game::MatchNew<Game::PlayerMatchStats>(5, 5, 0, 0);
        ControlTesting::SetCurrentBatter(m_Controller->GetBattingTeam(), batter);
        return batter;
    }
};

TEST_F(Mode1PlayStateFixture, CreateModeGivesEachKindItsClass)
{
    EXPECT_NE(nullptr, dynamic_cast<Game::Mode1PlayState*>(PlayModeSlot::CreateMode(1)));
    EXPECT_EQ(nullptr, dynamic_cast<Game::Mode2PlayState*>(PlayModeSlot::CreateMode(1)));
    EXPECT_NE(nullptr, dynamic_cast<Game::Mode2PlayState*>(PlayModeSlot::CreateMode(2)));
    EXPECT_NE(nullptr, dynamic_cast<Game::Mode7PlayState*>(PlayModeSlot::CreateMode(7)));
    EXPECT_NE(nullptr, dynamic_cast<Game::Mode9PlayState*>(PlayModeSlot::CreateMode(9)));
    EXPECT_NE(nullptr, dynamic_cast<Game::Mode11PlayState*>(PlayModeSlot::CreateMode(11)));
    EXPECT_EQ(nullptr, PlayModeSlot::CreateMode(8));
    EXPECT_EQ(nullptr, PlayModeSlot::CreateMode(10));
}

TEST_F(Mode1PlayStateFixture, TimeScalesComeFromTheModesSpeedEntries)
{
    struct Case
    {
        int32_t kind;
        int32_t state;
        int32_t entry;
    };
    const Case cases[] = {
        {1, 17, 6}, {1, 19, 6}, {1, 21, 7}, {1, 18, 8}, {1, 3, 8}, {1, 36, 8},
        {2, 17, 3}, {2, 19, 3}, {2, 21, 4}, {2, 20, 5}, {2, 28, 5},
        {7, 17, 6}, {7, 21, 7}, {9, 19, 6}, {9, 21, 7}, {9, 6, 8}, {11, 21, 7}, {11, 30, 8},
    };
    for (const Case& c : cases)
    {
        Game::PlayState* mode = PlayModeSlot::CreateMode(c.kind);
        EXPECT_FLOAT_EQ(static_cast<float>(c.entry + 10), mode->GetTimeScale(c.state)) << "kind " << c.kind << " state " << c.state;
    }
    Game::SpeedTuning::get_Instance()->Unload();
    EXPECT_FLOAT_EQ(1.0f, PlayModeSlot::CreateMode(1)->GetTimeScale(17)) << "a missing entry keeps the clock running";
}

TEST_F(Mode1PlayStateFixture, OptionFiftyEightRunsEveryStateAtTripleSpeed)
{
    Mode1PlayState* mode = Make<Mode1PlayState>();
    mode->EnterState(2);
    EXPECT_FLOAT_EQ(18.0f, ControlTesting::Clock().timeScale);
    ControlTesting::InstallOptions([](int32_t option) { return option == 58; });
    for (int32_t kind : {1, 2, 9})
    {
        auto* other = static_cast<Game::PlayFlowHandler*>(PlayModeSlot::CreateMode(kind));
        other->EnterState(2);
        EXPECT_FLOAT_EQ(3.0f, ControlTesting::Clock().timeScale) << kind;
    }
}

TEST_F(Mode1PlayStateFixture, UserModeStartsWithEachTeamAutomaticUnlessItIsTheUsers)
{
    m_Controller->m_AwayTeam->m_IsUser = true;
    m_Controller->m_HomeTeam->m_IsUser = false;
    m_Controller->m_AwayTeam->m_AutoPlay = 1;
    m_Machine->m_Current = 0;
    Mode1PlayState* mode = Make<Mode1PlayState>();
    EXPECT_TRUE(mode->Attach(m_Controller));
    EXPECT_EQ(0, m_Controller->m_AwayTeam->m_AutoPlay);
    EXPECT_EQ(1, m_Controller->m_HomeTeam->m_AutoPlay);
    EXPECT_EQ(3, m_Controller->GetPendingPlayState());
    EXPECT_TRUE(mode->m_Started);
    EXPECT_EQ("notice(0) ", Log());

    Log().clear();
    m_Controller->m_State->m_RuleValue2 = 1;
    m_Machine->m_Current = 16;
    m_Machine->m_Pending = 0;
    Make<Mode1PlayState>()->Attach(m_Controller);
    EXPECT_EQ("", Log()) << "the rules' first state value holds the notice back";
    EXPECT_NE(3, m_Controller->GetPendingPlayState()) << "a running match keeps its state";
}

TEST_F(Mode1PlayStateFixture, SelfPlayingModeMakesBothTeamsAutomaticEvenTheUsers)
{
    m_Controller->m_AwayTeam->m_IsUser = true;
    m_Machine->m_Current = 0;
    auto* mode = Make<Game::Mode2PlayState>();
    EXPECT_TRUE(mode->Attach(m_Controller));
    EXPECT_EQ(1, m_Controller->m_AwayTeam->m_AutoPlay);
    EXPECT_EQ(1, m_Controller->m_HomeTeam->m_AutoPlay);
    EXPECT_EQ(3, m_Controller->GetPendingPlayState());
    EXPECT_EQ("notice(0) notice(1) ", Log());
}

TEST_F(Mode1PlayStateFixture, ATimedStepMovesOnlyOnceTheWaitIsExceeded)
{
    // Mode 9 goes from 6 to 8 after the wait of state 6 (row 4).
    Game::PlayTimingTable::SetRow(4, 1);
    Game::PlayTimingTable::SetRow(5, 50);
    auto* mode = Make<Game::Mode9PlayState>();
    mode->EnterState(6);
    m_Machine->m_Pending = 0;
    // The state timer's elapsed time is set directly (a fixed step adds
    // the test clock's 0.25 s).
    mode->m_Timer->m_Elapsed = 0.5f;
    mode->FixedUpdateState(6);
    EXPECT_EQ(0, m_Machine->m_Pending);
    mode->m_Timer->m_Elapsed = 1.0f;
    mode->Fixed6();
    EXPECT_EQ(0, m_Machine->m_Pending) << "a wait only exceeded moves on";
    mode->m_Timer->m_Elapsed = 1.01f;
    mode->Fixed6();
    EXPECT_EQ(8, m_Machine->m_Pending) << "state 7 is skipped";
    EXPECT_FALSE(mode->m_Timer->m_Running);
    EXPECT_FLOAT_EQ(0.0f, mode->m_Timer->m_Elapsed);
}

TEST_F(Mode1PlayStateFixture, TheAtBatCloseChoosesTheNextStateAndMovesTheOrderOn)
{
    struct Case
    {
        int32_t situation;
        int32_t outs;
        int32_t batterIndex;
        int32_t next;
        int32_t nextIndex;
    };
    const Case cases[] = {
        {3, 0, 8, 16, 0},   // at-bat over: the order wraps from 8 to 0
        {3, 2, 4, 16, 5},
        {12, 1, 0, 16, 1},
        {2, 1, 4, 17, 4},   // the at-bat goes on
        {13, 1, 4, 17, 4},  // a foul does not end it
        {3, 3, 4, 31, 5},   // three outs: the half is over
        {0, 3, 4, 31, 4},
    };
    for (const Case& c : cases)
    {
        Game::MatchTeam* batting = m_Controller->GetBattingTeam();
        batting->m_BatterIndex = c.batterIndex;
        PutBatter();
        m_Controller->m_State->m_SituationCode = c.situation;
        m_Controller->m_State->m_Outs = c.outs;
        m_Machine->m_Pending = 0;
        auto* mode = Make<Mode1PlayState>();
        mode->m_Timer->Start(true);
        mode->CloseAtBat();
        EXPECT_EQ(c.next, m_Machine->m_Pending) << c.situation << "/" << c.outs;
        EXPECT_EQ(c.nextIndex, batting->m_BatterIndex) << c.situation << "/" << c.outs;
        EXPECT_FALSE(mode->m_Timer->m_Running);
    }
}

TEST_F(Mode1PlayStateFixture, RunsBattedInAreCreditedOnlyWithAtMostOneOutOnThePlay)
{
    struct Case
    {
        int32_t scored;
        int32_t out;
        int32_t credited;
    };
    const Case cases[] = {{2, 0, 2}, {1, 1, 1}, {1, 2, 0}, {0, 0, 0}, {3, 3, 0}};
    for (const Case& c : cases)
    {
        Game::MatchPlayer* batter = PutBatter();
        m_Running->m_Counts[2] = c.out;
        m_Running->m_Counts[3] = c.scored;
        const int32_t before = m_Controller->m_State->GetRunsThisHalf();
        Make<Mode1PlayState>()->Enter30();
        EXPECT_EQ(before + c.scored, m_Controller->m_State->GetRunsThisHalf()) << c.scored << "/" << c.out;
        EXPECT_EQ(c.credited, batter->m_Stats->GetBatting(Game::BatterStat::RunsBattedIn)) << c.scored << "/" << c.out;
    }
}

TEST_F(Mode1PlayStateFixture, ThePitchOutcomeCodeChoosesThePitchOrThePickoffPlay)
{
    struct Case
    {
        int32_t code;
        int32_t next;
        const char* log;
    };
    const Case cases[] = {{5, 20, ""}, {1, 25, "pickoff(1) "}, {2, 25, "pickoff(2) "}, {3, 25, "pickoff(3) "}, {0, 25, ""}, {7, 25, ""}};
    for (const Case& c : cases)
    {
        m_Controller->m_State->m_PickoffBase = c.code;
        m_Machine->m_Pending = 0;
        Log().clear();
        Make<Mode1PlayState>()->Enter19();
        EXPECT_EQ(c.next, m_Machine->m_Pending) << c.code;
        EXPECT_EQ(c.log, Log()) << c.code;
    }
}

TEST_F(Mode1PlayStateFixture, TheDeliveredPitchIsMarkedUntilThePlayReset)
{
    Game::MatchState* state = m_Controller->m_State;
    EXPECT_EQ(0, state->m_PitchDone);
    Make<Mode1PlayState>()->Exit20();
    EXPECT_EQ(1, state->m_PitchDone);
    state->ResetForPitch();
    EXPECT_EQ(0, state->m_PitchDone);
}

TEST_F(Mode1PlayStateFixture, AfterThePitchsCallTheStealHoldsThePlayWithFewerThanThreeOuts)
{
    // The wait of state 23 is 1 s here (no strikeout).
    struct Case
    {
        bool steal;
        int32_t outs;
        int32_t scored;
        int32_t next;
    };
    const Case cases[] = {
        {true, 0, 0, 0}, {true, 2, 1, 0},  // the steal's play runs on
        {true, 3, 0, 28}, {false, 1, 0, 28}, {false, 1, 1, 30},
    };
    for (const Case& c : cases)
    {
        Game::MatchState* state = m_Controller->m_State;
        state->m_Steals->Clear();
        state->m_Steals->SetGo(2, c.steal);
        state->m_Outs = c.outs;
        m_Running->m_Counts[3] = c.scored;
        m_Machine->m_Pending = 0;
        auto* mode = Make<Mode1PlayState>();
        mode->m_Timer->Start(true);
        mode->m_Timer->m_Elapsed = 1.0f;
        mode->Fixed23();
        EXPECT_EQ(0, m_Machine->m_Pending) << "the wait is not yet exceeded";
        mode->m_Timer->m_Elapsed = 1.01f;
        mode->Fixed23();
        EXPECT_EQ(c.next, m_Machine->m_Pending) << c.steal << "/" << c.outs << "/" << c.scored;
    }
}

TEST_F(Mode1PlayStateFixture, TheChangeOfSidesWaitsWhileAMatchNoticeIsUp)
{
    auto* mode = Make<Mode1PlayState>();
    mode->m_Timer->Start(true);
    m_Machine->m_Pending = 0;
    mode->Fixed32();
    EXPECT_EQ(16, m_Machine->m_Pending) << "without a notice the next at-bat follows at once";
    EXPECT_FALSE(mode->m_Timer->m_Running);

    auto* notice = ScriptNew<Mode1PlayStateTest::HeldNotice>();
    notice->m_Up = true;
    Game::MatchNotice::set_Current(notice);
    mode->m_Timer->Start(true);
    m_Machine->m_Pending = 0;
    Log().clear();
    mode->Fixed32();
    EXPECT_EQ("query ", Log());
    EXPECT_EQ(0, m_Machine->m_Pending);
    EXPECT_TRUE(mode->m_Timer->m_Running);
    notice->m_Up = false;
    mode->Fixed32();
    EXPECT_EQ(16, m_Machine->m_Pending) << "the notice closed";
}

TEST_F(Mode1PlayStateFixture, ShortenedModesJumpOverTheirStates)
{
    m_Machine->m_Pending = 0;
    Make<Game::Mode11PlayState>()->Enter3();
    EXPECT_EQ(16, m_Machine->m_Pending) << "mode 11 starts at the at-bat set-up";

    m_Machine->m_Pending = 0;
    auto* practice = Make<Game::Mode7PlayState>();
    practice->m_Timer->Start(true);
    practice->m_Timer->m_Elapsed = 2.0f;
    practice->Fixed26();
    EXPECT_EQ(0, m_Machine->m_Pending);
    practice->m_Timer->m_Elapsed = 2.01f;
    practice->Fixed26();
    EXPECT_EQ(28, m_Machine->m_Pending);
    practice->Exit28();
    EXPECT_EQ(17, m_Machine->m_Pending) << "no at-bat close: the next pitch";
}
}  // namespace
