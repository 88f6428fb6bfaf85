#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchResult.h"
#include "Game/Match/Model/PlayLog.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Simulation/testing/SimulationTestSupport.h"
#include "Game/Match/Model/MatchNew.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace
{
using Game::BatterStat;
using Game::MatchPlayer;
using Game::PlayResultCode;
using Game::StepResult;

// Proposes the pinch hitter it is given and nothing else.
class PlayResultTestPlanner : public Game::SubstitutionPlanner
{
public:
    MatchPlayer* m_Hitter = nullptr;
    MatchPlayer* PickPinchHitter() override { return m_Hitter; }
    MatchPlayer* PickReliefByRules() override { return nullptr; }
    MatchPlayer* PickReliefSimple() override { return nullptr; }
    MatchPlayer* PickPinchRunner(MatchPlayer*& leaving) override
    {
        leaving = nullptr;
        return nullptr;
    }
    MatchPlayer* PickDefensiveSub(MatchPlayer*& leaving) override
    {
        leaving = nullptr;
        return nullptr;
    }
};

// Notes the swaps it is asked for and refuses them when told to.
class PlayResultTestTeam : public Game::SampleLeagueTeam
{
public:
    bool m_Refuse = false;
    std::string m_Swaps;
    bool Substitute(int32_t outgoingId, int32_t incomingId) override
    {
        if (m_Refuse)
            return false;
        m_Swaps += "out " + std::to_string(outgoingId) + " in " + std::to_string(incomingId) + " ";
        return true;
    }
};

// Always steals (or so it says): the loops never see their awaited result.
class PlayResultTestEndless : public Game::PlayResultProcessor
{
public:
    int32_t m_Steps = 0;
    int32_t PlayAtBat() override
    {
        ++m_Steps;
        return Game::StepResult::Stolen;
    }
};

class PlayResultProcessorTest : public SimulationTesting::Fixture
{
protected:
    int32_t Batting(MatchPlayer* player, BatterStat stat) { return player->get_Stats()->GetBatting(stat); }
    // The play-log entries as "kind:player:count".
    std::vector<std::string> LogEntries()
    {
        std::vector<std::string> entries;
        Game::PlayLog* log = m_Controller->m_Plays;
        for (int32_t i = 0; i < log->get_Count(); ++i)
        {
            Game::PlayLogEvent* event = log->GetAt(i);
            entries.push_back(std::to_string(event->m_Type) + ":" + std::to_string(event->m_Player) + ":" + std::to_string(event->m_Value));
        }
        return entries;
    }
};

// The event and the runs of every code, as the play-result table gives
// them (kind, player position, count, runs).
struct CodeRow
{
    int32_t code;
    int32_t kind;
    int32_t position;
    int32_t count;
    int32_t runs;
};
const CodeRow kCodeRows[] = {
    {1, 4, 10, 0, 0},   {2, 4, 10, 1, 1},   {3, 13, 10, 0, 0},  {4, 0, 10, 0, 0},   {5, 0, 10, 1, 1},   {6, 0, 10, 2, 2},
    {7, 1, 10, 0, 0},   {8, 1, 10, 1, 1},   {9, 1, 10, 2, 2},   {10, 1, 10, 3, 3},  {11, 2, 10, 0, 0},  {12, 2, 10, 1, 1},
    {13, 2, 10, 2, 2},  {14, 2, 10, 3, 3},  {15, 15, 10, 0, 0}, {16, 15, 10, 0, 0}, {17, 15, 10, 0, 0}, {18, 15, 10, 0, 0},
    {19, 6, 10, 1, 1},  {20, 6, 10, 1, 1},  {21, 14, 10, 0, 0}, {22, 16, 10, 0, 0}, {23, 14, 10, 0, 0}, {24, 14, 10, 1, 1},
    {25, 14, 10, 0, 0}, {26, 16, 10, 0, 1}, {27, 16, 10, 0, 1}, {28, 16, 10, 0, 1}, {29, 9, 11, 0, 0},  {30, 10, 11, 0, 0},
    {31, 9, 12, 0, 0},  {32, 10, 12, 0, 0}, {33, 9, 13, 1, 1},  {34, 10, 13, 0, 0}, {35, 3, 10, 1, 1},  {36, 3, 10, 2, 2},
    {37, 3, 10, 3, 3},  {38, 3, 10, 4, 4},
};

TEST_F(PlayResultProcessorTest, EveryCodeHasItsEventAndRunsAndCodesOutsideHaveNone)
{
    for (const CodeRow& row : kCodeRows)
    {
        int32_t kind = -1;
        int32_t position = -1;
        int32_t count = -1;
        ASSERT_TRUE(PlayResultCode::EventFor(row.code, kind, position, count)) << row.code;
        EXPECT_EQ(row.kind, kind) << row.code;
        EXPECT_EQ(row.position, position) << row.code;
        EXPECT_EQ(row.count, count) << row.code;
        EXPECT_EQ(row.runs, PlayResultCode::RunsFor(row.code)) << row.code;
    }
    int32_t kind = 0;
    int32_t position = 0;
    int32_t count = 0;
    for (int32_t code : {-1, 0, 39})
    {
        EXPECT_FALSE(PlayResultCode::EventFor(code, kind, position, count)) << code;
        EXPECT_EQ(0, PlayResultCode::RunsFor(code)) << code;
    }
    EXPECT_EQ(0, PlayResultCode::RunsFor(1));
}

TEST_F(PlayResultProcessorTest, ResolvePlayLogsEachCodesEventForTheUsersMatchAndIgnoresOtherCodes)
{
    Away()->m_IsUser = true;
    m_Sim->PrepareBatter();
    MatchPlayer* first = OnBase(2, 1);
    MatchPlayer* second = OnBase(3, 2);
    MatchPlayer* third = OnBase(4, 3);
    ReadRunners();
    const int32_t batter = m_Sim->Batter()->get_PlayerId();
    std::vector<std::string> expected;
    for (const CodeRow& row : kCodeRows)
    {
        m_Sim->ResolvePlay(row.code);
        const int32_t player = row.position == 11 ? first->get_PlayerId() : row.position == 12 ? second->get_PlayerId()
                                                                         : row.position == 13 ? third->get_PlayerId() : batter;
        expected.push_back(std::to_string(row.kind) + ":" + std::to_string(player) + ":" + std::to_string(row.count));
    }
    m_Sim->ResolvePlay(0);
    m_Sim->ResolvePlay(39);
    EXPECT_EQ(expected, LogEntries());
}

TEST_F(PlayResultProcessorTest, ApplyRecordsTheCodesStatisticsAndCreditsRunsToTheLeadRunners)
{
    m_Sim->PrepareBatter();
    MatchPlayer* batter = m_Sim->Batter();
    MatchPlayer* first = OnBase(2, 1);
    MatchPlayer* second = OnBase(3, 2);
    MatchPlayer* third = OnBase(4, 3);
    ReadRunners();

    m_Sim->Apply(38);
    EXPECT_EQ(1, Batting(batter, BatterStat::HomeRuns));
    EXPECT_EQ(4, Batting(batter, BatterStat::RunsBattedIn));
    EXPECT_EQ(1, Batting(batter, BatterStat::Runs));
    for (MatchPlayer* runner : {first, second, third})
        EXPECT_EQ(1, Batting(runner, BatterStat::Runs)) << runner->get_PlayerId();

    // A double with two runs: third and second score (the lead runners).
    m_Sim->Apply(9);
    EXPECT_EQ(1, Batting(batter, BatterStat::Doubles));
    EXPECT_EQ(6, Batting(batter, BatterStat::RunsBattedIn));
    EXPECT_EQ(2, Batting(third, BatterStat::Runs));
    EXPECT_EQ(2, Batting(second, BatterStat::Runs));
    EXPECT_EQ(1, Batting(first, BatterStat::Runs)) << "the third runner of the bases does not score on two runs";

    m_Sim->Apply(19);
    EXPECT_EQ(1, Batting(batter, BatterStat::Sacrifices));
    m_Sim->Apply(33);
    EXPECT_EQ(1, Batting(third, BatterStat::Steals));
    EXPECT_EQ(4, Batting(third, BatterStat::Runs)) << "19 and 33 each credit the runner on third";
    m_Sim->Apply(30);
    EXPECT_EQ(1, Batting(first, BatterStat::StealAttempts));
    EXPECT_EQ(0, Batting(first, BatterStat::Steals));
    const int32_t appearances = Batting(batter, BatterStat::PlateAppearances);
    m_Sim->Apply(0);
    m_Sim->Apply(39);
    EXPECT_EQ(appearances, Batting(batter, BatterStat::PlateAppearances)) << "codes outside 1-38 record nothing";
}

TEST_F(PlayResultProcessorTest, CreditRunsTakesTheRunnerOnThirdThenSecondThenFirst)
{
    m_Sim->PrepareBatter();
    // Runners on second and first only: two runs credit both.
    MatchPlayer* first = OnBase(2, 1);
    MatchPlayer* second = OnBase(3, 2);
    ReadRunners();
    m_Sim->CreditRuns(2);
    EXPECT_EQ(1, Batting(first, BatterStat::Runs));
    EXPECT_EQ(1, Batting(second, BatterStat::Runs));
    // Loaded: two runs credit third and second.
    MatchPlayer* third = OnBase(4, 3);
    ReadRunners();
    m_Sim->CreditRuns(2);
    EXPECT_EQ(1, Batting(third, BatterStat::Runs));
    EXPECT_EQ(2, Batting(second, BatterStat::Runs));
    EXPECT_EQ(1, Batting(first, BatterStat::Runs));
}

TEST_F(PlayResultProcessorTest, GetBaseStateCodesEachOccupancy)
{
    m_Sim->PrepareBatter();
    MatchPlayer* a = AwayBatter(2);
    MatchPlayer* b = AwayBatter(3);
    MatchPlayer* c = AwayBatter(4);
    struct Case
    {
        bool first, second, third;
        int32_t state;
    };
    const Case cases[] = {{false, false, false, 0}, {true, false, false, 1}, {false, true, false, 2}, {false, false, true, 3},
                          {true, true, false, 4},   {false, true, true, 5},  {true, false, true, 6},  {true, true, true, 7}};
    for (const Case& test : cases)
    {
        m_Sim->m_RunnerOnFirst = test.first ? a : nullptr;
        m_Sim->m_RunnerOnSecond = test.second ? b : nullptr;
        m_Sim->m_RunnerOnThird = test.third ? c : nullptr;
        EXPECT_EQ(test.state, m_Sim->GetBaseState()) << test.state;
    }
}

TEST_F(PlayResultProcessorTest, MoveRunnerRemovesARunnerWithoutAMoverAndIgnoresOtherPositions)
{
    m_Sim->PrepareBatter();
    MatchPlayer* first = OnBase(2, 1);
    MatchPlayer* third = OnBase(4, 3);
    ReadRunners();
    third->m_Mover = nullptr;
    m_Sim->MoveRunner(13, 4);
    m_Sim->MoveRunner(11, 2);
    m_Sim->MoveRunner(9, 4);
    m_Sim->MoveRunner(14, 4);
    EXPECT_EQ(std::to_string(first->get_PlayerId()) + " 0 0", Bases())
        << "the runner without a mover left the bases at once; the other moves when the step settles";
    m_Sim->SettlePlay(true);
    EXPECT_EQ("0 " + std::to_string(first->get_PlayerId()) + " 0", Bases());
    EXPECT_EQ(0, m_State->m_Outs);
}

TEST_F(PlayResultProcessorTest, OutsCountOnlyWhenTheStepSettlesAndRunnerOutsGoToThePitcher)
{
    m_Sim->PrepareBatter();
    MatchPlayer* batter = m_Sim->Batter();
    OnBase(2, 1);
    ReadRunners();
    m_Sim->PutOut(10);
    m_Sim->PutOut(11);
    m_Sim->PutOut(12);  // nobody on second
    m_Sim->PutOut(9);
    EXPECT_EQ(2, m_Sim->m_OutList->m_Size);
    EXPECT_EQ(0, m_State->m_Outs) << "nothing counted before the step settles";
    m_Sim->m_ResultCode = 22;
    EXPECT_EQ(StepResult::NextBatter, m_Sim->SettlePlay(true));
    EXPECT_EQ(2, m_State->m_Outs);
    EXPECT_EQ(0, m_Sim->m_OutList->m_Size);
    EXPECT_EQ("0 0 0", Bases()) << "the runner put out left the bases";
    Game::PlayerMatchStats* pitcher = m_Sim->Pitcher()->get_Stats();
    EXPECT_EQ(1, pitcher->GetPitching(Game::PitcherStat::Outs)) << "the runner's out only: the batter's comes with his statistics";
    EXPECT_EQ(10, batter->get_Position());
}

TEST_F(PlayResultProcessorTest, AStealReturnsThreeAndTheNextPrepareOnlyClearsTheFlags)
{
    Game::ResultConstTable* table = Game::ResultConstTable::get_Instance();
    table->Set(36, 100.0f);
    table->Set(37, 100.0f);
    table->Set(38, 100.0f);
    table->Set(39, 100.0f);
    m_Sim->PrepareBatter();
    MatchPlayer* batter = m_Sim->Batter();
    MatchPlayer* runner = OnBase(2, 1);
    SimulationTesting::Random().floats = {10.0f, 10.0f};
    EXPECT_EQ(StepResult::Stolen, m_Sim->PlayAtBat());
    EXPECT_EQ(29, m_Sim->m_ResultCode);
    EXPECT_TRUE(m_Sim->m_BatterStays);
    EXPECT_EQ("0 " + std::to_string(runner->get_PlayerId()) + " 0", Bases());
    EXPECT_EQ(1, Batting(runner, BatterStat::Steals));

    // The batter stays: the next preparation only clears the flags.
    batter->set_Position(3);
    m_Sim->PrepareBatter();
    EXPECT_FALSE(m_Sim->m_BatterStays);
    EXPECT_EQ(0, m_Sim->m_ResultCode);
    EXPECT_EQ(3, batter->get_Position()) << "not prepared again";
    EXPECT_EQ(batter, m_Sim->Batter());
}

TEST_F(PlayResultProcessorTest, AStealOfHomeScoresItsRunInTheSameStep)
{
    Game::ResultConstTable* table = Game::ResultConstTable::get_Instance();
    for (int32_t i = 44; i <= 47; ++i)
        table->Set(i, 100.0f);
    m_Sim->PrepareBatter();
    MatchPlayer* runner = OnBase(4, 3);
    SimulationTesting::Random().floats = {10.0f, 10.0f};
    EXPECT_EQ(StepResult::Stolen, m_Sim->PlayAtBat());
    EXPECT_EQ(33, m_Sim->m_ResultCode);
    EXPECT_EQ(1, m_State->get_AwayScore());
    EXPECT_EQ(1, Batting(runner, BatterStat::Runs));
    EXPECT_EQ("0 0 0", Bases());
}

TEST_F(PlayResultProcessorTest, AfterTheThirdOutTheNextAtBatReturnsFiveBeforeAnyDraw)
{
    m_State->m_Outs = 2;
    SimulationTesting::Random().floats = {0.0f, 100.0f};  // an out, not a strikeout: a ground out
    EXPECT_EQ(StepResult::NextBatter, m_Sim->PlayAtBat());
    EXPECT_EQ(15, m_Sim->m_ResultCode);
    EXPECT_EQ(3, m_State->m_Outs);
    SimulationTesting::Random().log.clear();
    EXPECT_EQ(StepResult::HalfOver, m_Sim->PlayAtBat());
    EXPECT_EQ("", SimulationTesting::Random().log) << "no draw";
    EXPECT_EQ(0, m_Sim->m_ResultCode);
}

TEST_F(PlayResultProcessorTest, StepAdvancesTheBatterAndTheHalfInning)
{
    SimulationTesting::Random().floats = {0.0f, 0.0f};  // strikeout
    int32_t result = 0;
    m_Sim->Step(result);
    EXPECT_EQ(StepResult::NextBatter, result);
    EXPECT_EQ(1, Away()->get_BatterIndex());
    m_State->m_Outs = 3;
    m_Sim->Step(result);
    EXPECT_EQ(StepResult::HalfOver, result);
    EXPECT_EQ(1, m_State->get_HalfFlag()) << "the bottom half";
    EXPECT_EQ(0, m_State->m_Outs);
    EXPECT_EQ(10, Home()->GetCurrentBatter()->get_Position()) << "the home side's batter is placed";
}

TEST_F(PlayResultProcessorTest, AFinishedMatchGivesSixAndSettlesTheErrorsOfBothSides)
{
    // Away fielders' ability 8 at 1 (the low end: 3 errors), the home side's
    // at 50.5 (half the scale: 1.5, truncated to 1).
    for (int32_t key : {4, 5, 6, 7, 8, 9})
    {
        MatchPlayer* away = nullptr;
        MatchPlayer* home = nullptr;
        Away()->m_Positions->TryGetValue(key, away);
        Home()->m_Positions->TryGetValue(key, home);
        SimulationTesting::SetAbility(away, 8, 1.0f);
        SimulationTesting::SetAbility(home, 8, 50.5f);
    }
    // Bottom of the ninth, home ahead.
    Game::Scoreboard* board = m_State->m_Scoreboard;
    board->m_Inning = 9;
    board->m_Half = 1;
    m_State->AddRuns(1, 1);
    SimulationTesting::Random().log.clear();
    EXPECT_EQ(StepResult::MatchOver, m_Sim->PlayAtBat());
    EXPECT_EQ("", SimulationTesting::Random().log);
    EXPECT_EQ(3, board->get_AwayTotals()->m_Errors);
    EXPECT_EQ(1, board->get_HomeTotals()->m_Errors);
}

TEST_F(PlayResultProcessorTest, CountPitchesFollowsTheKindTableAndDrawsOnlyWithTwoOrMorePitches)
{
    m_Sim->PrepareBatter();
    // base 3 (5 - 100 / 50): h = 2, s drawn from [0, 2).
    struct Case
    {
        int32_t kind;
        int32_t drawn;
        int32_t pitches, strikes, balls;
    };
    const Case cases[] = {
        {9, 1, 2, 0, 0},   {10, 0, 2, 0, 0}, {4, 1, 5, 1, 3}, {13, 1, 4, 2, 1}, {0, 1, 2, 1, 1}, {15, 0, 2, 0, 2},
    };
    for (const Case& test : cases)
    {
        SimulationTesting::Random().ints = {test.drawn};
        SimulationTesting::Random().log.clear();
        EXPECT_EQ(test.pitches, m_Sim->CountPitches(test.kind)) << test.kind;
        EXPECT_EQ("i0,2 ", SimulationTesting::Random().log) << test.kind;
        EXPECT_EQ(test.strikes, m_State->m_Strikes) << test.kind;
        EXPECT_EQ(test.balls, m_State->m_Balls) << test.kind;
    }
    // base 1.5 rounds to 2 (halves to even): h = 1, one draw from [0, 1).
    SimulationTesting::SetList<Game::TenValueTuning>({1, 1, 1, 3, 3, 3, 30, 3.5f, 0, 1});
    SimulationTesting::Random().log.clear();
    EXPECT_EQ(1, m_Sim->CountPitches(0));
    EXPECT_EQ("i0,1 ", SimulationTesting::Random().log);
    // base 0.5 rounds to 0: h = -1, no draw.
    SimulationTesting::SetList<Game::TenValueTuning>({1, 1, 1, 3, 3, 3, 30, 2.5f, 0, 1});
    SimulationTesting::Random().log.clear();
    EXPECT_EQ(0, m_Sim->CountPitches(0)) << "never a negative pitch count";
    EXPECT_EQ("", SimulationTesting::Random().log);
    EXPECT_EQ(0, m_State->m_Strikes);
    EXPECT_EQ(0, m_State->m_Balls) << "never negative balls";
    EXPECT_EQ(1, m_Sim->CountPitches(13));
    EXPECT_EQ(2, m_State->m_Strikes);
}

TEST_F(PlayResultProcessorTest, CountPitchesStaysFiniteWhenTheRatingOrTheTuningIsZero)
{
    m_Sim->PrepareBatter();
    // Tuning entry 9 at 0: B / 0 is infinite; the count saturates.
    SimulationTesting::SetList<Game::TenValueTuning>({1, 1, 1, 3, 3, 3, 30, 5, 2, 0});
    const int32_t most = m_Sim->CountPitches(4);
    EXPECT_GT(most, 1000000);
    EXPECT_EQ(3, m_State->m_Balls);
    // Batter rating 0 with entry 8 at 0: 0 * (0 / 1) - 100 / 0 is minus
    // infinity; then 0 * (0 / 0) is not a number: both give no pitches.
    MatchPlayer* batter = m_Sim->Batter();
    SimulationTesting::SetAbility(batter, 0, 0.0f);
    SimulationTesting::SetAbility(batter, 1, 0.0f);
    SimulationTesting::SetList<Game::TenValueTuning>({1, 1, 1, 3, 3, 3, 30, 5, 0, 1});
    for (int32_t kind : {0, 4, 9, 13})
    {
        EXPECT_EQ(0, m_Sim->CountPitches(kind)) << kind;
        EXPECT_GE(m_State->m_Balls, 0) << kind;
        EXPECT_GE(m_State->m_Strikes, 0) << kind;
    }
    SimulationTesting::SetList<Game::TenValueTuning>({1, 1, 1, 3, 3, 3, 30, 5, 0, 0});
    EXPECT_EQ(0, m_Sim->CountPitches(15)) << "not a number counts as 0";
}

TEST_F(PlayResultProcessorTest, CodesSixteenAndEighteenCountPitchesTwice)
{
    m_Sim->PrepareBatter();
    OnBase(3, 2);
    OnBase(4, 3);
    ReadRunners();
    MatchPlayer* pitcher = m_Sim->Pitcher();
    for (int32_t code : {16, 18})
    {
        const int32_t before = pitcher->get_PitchCount();
        SimulationTesting::Random().log.clear();
        m_Sim->ResolvePlay(code);
        m_Sim->Apply(code);
        EXPECT_EQ("i0,2 i0,2 ", SimulationTesting::Random().log) << code;
        EXPECT_EQ(before + 4, pitcher->get_PitchCount()) << code << ": two events of 2 pitches";
    }
}

TEST_F(PlayResultProcessorTest, PinchChangesAreLoggedOutThenInAndARefusedSwapLogsNothing)
{
    PlayResultTestPlanner* planner = ScriptNew<PlayResultTestPlanner>();
    m_Controller->m_SubChooser = planner;
    PlayResultTestTeam* team = Game::MatchNew<PlayResultTestTeam>(m_Controller);
    ASSERT_TRUE(team->Setup(Away()->m_Info));
    m_Controller->m_AwayTeam = team;
    MatchPlayer* bench = ScriptNew<Game::LeaguePlayer>();
    bench->m_PlayerId = 199;
    MatchPlayer* batter = team->GetCurrentBatter();

    planner->m_Hitter = bench;
    team->m_Refuse = true;
    m_Sim->ApplySubstitutions();
    EXPECT_TRUE(LogEntries().empty()) << "a refused swap logs nothing";

    team->m_Refuse = false;
    m_Sim->ApplySubstitutions();
    EXPECT_EQ((std::vector<std::string>{"19:" + std::to_string(batter->get_PlayerId()) + ":0", "18:199:0"}), LogEntries());
    EXPECT_EQ("out " + std::to_string(batter->get_PlayerId()) + " in 199 ", team->m_Swaps);
}

TEST_F(PlayResultProcessorTest, RunToEndPlaysToTheEndWithinTheStepBoundAndCapturesTheResult)
{
    // Every at-bat a strikeout: nine innings, no runs, not over at 0-0
    // before the twelfth (the tie ends at the inning limit).
    SimulationTesting::Random().fallback = 0.0f;
    EXPECT_EQ(StepResult::MatchOver, m_Sim->RunToEnd());
    EXPECT_TRUE(m_State->IsGameOver());
    Game::MatchResult* result = Game::MatchContext::get_Info()->m_Result;
    ASSERT_TRUE(result->HasScoreboard()) << "Finish captured the match";
    EXPECT_EQ(0, result->AwayRuns());
}

TEST_F(PlayResultProcessorTest, TheLoopsStopAfterAThousandSteps)
{
    PlayResultTestEndless* endless = ScriptNew<PlayResultTestEndless>();
    endless->Init(m_Controller, 0);
    EXPECT_EQ(StepResult::Stolen, endless->RunToEnd());
    EXPECT_EQ(1000, endless->m_Steps);
    endless->m_Steps = 0;
    EXPECT_EQ(StepResult::Stolen, endless->SimulateUntilBreak());
    EXPECT_EQ(1000, endless->m_Steps);
}
}  // namespace

NUVEX_SCRIPT_CLASS(PlayResultTestPlanner, Game::SubstitutionPlanner, NUVEX_GAME_ASSEMBLY, "PlayResultTesting", "Planner");
NUVEX_SCRIPT_CLASS(PlayResultTestTeam, Game::SampleLeagueTeam, NUVEX_GAME_ASSEMBLY, "PlayResultTesting", "Team");
NUVEX_SCRIPT_CLASS(PlayResultTestEndless, Game::PlayResultProcessor, NUVEX_GAME_ASSEMBLY, "PlayResultTesting", "Endless");

namespace
{
TEST_F(PlayResultProcessorTest, AQuickMatchStartsWithItsFullSimulationAndEndMatchDropsIt)
{
    ASSERT_EQ(m_Sim, Game::MatchContext::get_Simulator());
    EXPECT_EQ(Game::SimulationMode::Full, m_Sim->m_Mode);
    EXPECT_EQ(m_Controller, m_Sim->m_Controller);
    Game::MatchContext::EndMatch();
    EXPECT_EQ(nullptr, Game::MatchContext::get_Simulator());
    EXPECT_EQ(Game::SimulationMode::None, ScriptNew<Game::PlayResultProcessor>()->m_Mode) << "3 until Init";
}
}  // namespace

namespace
{
TEST_F(PlayResultProcessorTest, AWholeMatchFromAFixedStreamOfDrawsEndsTheSameWay)
{
    auto play = [&]() {
        SimulationTesting::Random() = SimulationTesting::Draws();
        SimulationTesting::Random().stream = true;
        SimulationTesting::Random().state = 12345u;
        Game::MatchContext::EndMatch();
        EXPECT_TRUE(Game::SampleLeague::StartMatch(1, 2, 1, 1));
        Game::PlayResultProcessor* sim = Game::MatchContext::get_Simulator();
        EXPECT_EQ(StepResult::MatchOver, sim->RunToEnd());
        Game::MatchController* controller = Game::MatchContext::get_Controller();
        Game::Scoreboard* board = controller->m_State->m_Scoreboard;
        int32_t appearances = 0;
        for (Game::MatchTeam* team : {controller->m_AwayTeam, controller->m_HomeTeam})
            for (int32_t slot = 0; slot < 9; ++slot)
                appearances += (*team->m_BattingOrder)[slot]->get_Stats()->GetBatting(BatterStat::PlateAppearances);
        return std::to_string(board->get_AwayTotals()->m_Runs) + "-" + std::to_string(board->get_HomeTotals()->m_Runs) + " in " +
               std::to_string(board->m_Inning) + ", " + std::to_string(appearances) + " PA, " + std::to_string(sim->m_AtBatCount) +
               " steps, pitches " + std::to_string(controller->m_AwayTeam->GetPitcher()->get_PitchCount()) + "/" +
               std::to_string(controller->m_HomeTeam->GetPitcher()->get_PitchCount());
    };
    const std::string first = play();
    EXPECT_EQ(first, play()) << "the same draws give the same match";
    // Away 2, home 13 after the top of the ninth; 79 plate appearances and
    // 17 half-inning ends.
    EXPECT_EQ("2-13 in 9, 79 PA, 96 steps, pitches 110/109", first);
    // Finish settled the decisions before the result took the match: the
    // home starter won, the away starter lost.
    Game::MatchResult* result = Game::MatchContext::get_Info()->m_Result;
    EXPECT_EQ(211, result->m_WinningPitcher);
    EXPECT_EQ(111, result->m_LosingPitcher);
}
}  // namespace
