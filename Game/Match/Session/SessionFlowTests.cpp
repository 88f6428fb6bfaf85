#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>
#include "Game/Core/AssetLoader.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/testing/KeptTableValues.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Actors/PitchingStaff.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/ModeSideRecords.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Session/SessionFlow.h"
#include "Game/Match/Session/SessionMatchReport.h"
#include "Game/Match/Session/SessionRecords.h"
#include "Game/Match/Simulation/PlayResultProcessor.h"
#include "Game/Match/Simulation/testing/SimulationTestSupport.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::MatchSessionState;
using Game::SessionFlow;

// The sample data's session teams: 2101 on the first side (home in mode
// 0), 2102 on the second; level 5 (a whole match), stadium 1.
constexpr int32_t kFlowFirstTeam = 2101;
constexpr int32_t kFlowSecondTeam = 2102;
constexpr int32_t kFlowLevel = 5;

class SessionFlowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_Source = new Game::FolderTextAssetSource(NUVEX_DATA_DIR);
        Game::SetTextAssetSource(s_Source);
        Game::GameBootstrap::UnloadTables();
        ASSERT_TRUE(Game::GameBootstrap::LoadTables());
    }
    static void TearDownTestSuite()
    {
        Game::GameBootstrap::UnloadTables();
        DataTableTesting::ClearKeptTableValues();
        Game::SetTextAssetSource(nullptr);
        delete s_Source;
        s_Source = nullptr;
    }
    void SetUp() override
    {
        SimulationTesting::InstallRandom();
        MatchSessionState::s_Instance = ScriptNew<MatchSessionState>();
        MatchSessionState::s_Instance->Init();
    }
    void TearDown() override
    {
        Game::MatchContext::EndMatch();
        PitchTesting::Randoms() = PitchTesting::RandomScript();
        MatchSessionState::s_Instance = nullptr;
    }
    // The draws of a seed: the test generator's fixed sequence from it.
    static void Seed(uint32_t seed)
    {
        SimulationTesting::Random() = SimulationTesting::Draws();
        SimulationTesting::Random().stream = true;
        SimulationTesting::Random().state = seed;
    }
    // Set-up, start and resolution; the match is left for the test to read.
    void PlayToTheEnd(uint32_t seed)
    {
        Seed(seed);
        ASSERT_TRUE(SessionFlow::SetUpModeZero(kFlowFirstTeam, kFlowSecondTeam, kFlowLevel, 1, 1, 1));
        ASSERT_TRUE(SessionFlow::StartSessionMatch());
        EXPECT_EQ(Game::StepResult::MatchOver, SessionFlow::ResolveSessionMatch());
    }
    std::string PlayedText(uint32_t seed)
    {
        PlayToTheEnd(seed);
        const std::string text = Game::SessionMatchReport::Build(Game::MatchContext::get_Controller());
        SessionFlow::EndSessionMatch();
        return text;
    }

    static inline Game::FolderTextAssetSource* s_Source = nullptr;
};

TEST_F(SessionFlowTest, ModeZeroSetUpPutsATeamOnEachSideWithTheMatchSettings)
{
    MatchSessionState* state = MatchSessionState::get_Instance();
    ASSERT_TRUE(SessionFlow::SetUpModeZero(kFlowFirstTeam, kFlowSecondTeam, kFlowLevel, 7, 1, 1));
    EXPECT_EQ(0, state->GetSessionMode());
    EXPECT_EQ(kFlowSecondTeam, state->AwayTeamId()) << "the first side is home";
    EXPECT_EQ(kFlowFirstTeam, state->HomeTeamId());
    EXPECT_EQ(1, state->m_MatchInfo->m_Rules->m_StartInning);
    EXPECT_EQ(12, state->m_MatchInfo->m_Rules->m_InningCount);
    EXPECT_EQ(1, state->GetStadiumId()) << "stadium 7 is not available";
    EXPECT_EQ(Game::LobbyState::kModeZeroLobby, state->m_LobbyState);
    EXPECT_FALSE(SessionFlow::SetUpModeZero(kFlowFirstTeam, 9999, kFlowLevel, 1, 1, 1)) << "no such team";
}

TEST_F(SessionFlowTest, TheRecordBuilderFillsBothSidesWithCopiesOfTheirPlayers)
{
    MatchSessionState* state = MatchSessionState::get_Instance();
    ASSERT_TRUE(SessionFlow::SetUpModeZero(kFlowFirstTeam, kFlowSecondTeam, kFlowLevel, 1, 1, 1));
    ASSERT_TRUE(Game::MatchRecordBuilder::Build(state));
    Game::MatchTeamList* teams = state->m_MatchInfo->m_Teams;
    ASSERT_EQ(2, teams->get_Count());
    Game::TeamInfo* away = teams->GetAway();
    Game::TeamInfo* home = teams->GetHome();
    ASSERT_NE(nullptr, away);
    ASSERT_NE(nullptr, home);
    EXPECT_EQ(kFlowSecondTeam, away->m_TeamId);
    EXPECT_EQ(kFlowFirstTeam, home->m_TeamId);
    EXPECT_TRUE(home->m_IsUser);
    ASSERT_EQ(10, away->m_Roster->Length());
    EXPECT_EQ(10, away->m_StarterSlot) << "the lowest pitcher slot: the team's one pitcher";
    Game::PlayerRecord* stored = ScriptListGet(state->AwaySide()->m_Players->GetPlayers(Game::PlayerStore::kMainGroup), 0);
    EXPECT_NE(stored, (*away->m_Roster)[0]) << "a copy, not the side's record";
    EXPECT_NE(nullptr, away->GetStartingPitcher());

    state->SetSecondSideTeam(0);
    EXPECT_FALSE(Game::MatchRecordBuilder::Build(state)) << "a side without a team";
    EXPECT_EQ(0, teams->get_Count());
}

TEST_F(SessionFlowTest, ThePlayedMatchAgreesWithItsStatisticsAndChangeLogs)
{
    PlayToTheEnd(20261217u);
    Game::MatchController* controller = Game::MatchContext::get_Controller();
    ASSERT_NE(nullptr, controller);
    Game::Scoreboard* board = controller->m_State->m_Scoreboard;
    EXPECT_GE(board->m_Inning, 9) << "nine innings at least";
    Game::PitchingStaff* staffs[2] = {controller->m_Decisions->m_AwayStaff, controller->m_Decisions->m_HomeStaff};
    const int32_t runs[2] = {board->AwayRuns(), board->HomeRuns()};
    Game::ModeSideRecords* logs = controller->m_ModeRecords;
    ASSERT_NE(nullptr, logs) << "the session match keeps its change logs";
    Game::SideReportRecord* sideLogs[2] = {logs->m_AwayRecord, logs->m_HomeRecord};
    for (int32_t side = 0; side < 2; ++side)
    {
        int32_t scored = 0;
        int32_t changed = 0;
        ScriptingListOf<Game::PlayerMatchStats*>* players = staffs[side]->m_Records;
        for (int32_t i = 0; i < players->m_Size; ++i)
        {
            Game::PlayerMatchStats* stats = ScriptListGet(players, i);
            scored += stats->m_Batting->GetStat(static_cast<int32_t>(Game::BatterStat::Runs));
            // Every changed counter's last value is in the log.
            auto check = [&](ScriptingListOf<Game::StatChange*>* log, Game::StatLineBase* line, int32_t first) {
                for (int32_t counter = first; counter < 18; ++counter)
                {
                    const int32_t value = line->GetStat(counter);
                    if (value == 0)
                        continue;
                    ++changed;
                    bool found = false;
                    for (int32_t k = 0; k < log->m_Size && !found; ++k)
                    {
                        Game::StatChange* change = ScriptListGet(log, k);
                        if (change->m_PlayerId == stats->m_PlayerId && change->m_Counter == counter)
                        {
                            found = true;
                            EXPECT_EQ(value, change->m_Value) << "side " << side << " player " << stats->m_PlayerId << " counter " << counter;
                        }
                    }
                    EXPECT_TRUE(found) << "side " << side << " player " << stats->m_PlayerId << " counter " << counter;
                }
            };
            // Games (counter 0) is set when play starts, without a report.
            check(sideLogs[side]->m_ListA, stats->m_Batting, 1);
            check(sideLogs[side]->m_ListB, stats->m_Pitching, 1);
        }
        EXPECT_EQ(runs[side], scored) << "side " << side << ": the scoreboard and the batters' runs";
        EXPECT_GT(changed, 0);
    }
    EXPECT_NE(runs[0], runs[1]) << "this seed has a winner";
    SessionFlow::EndSessionMatch();
    MatchSessionState* state = MatchSessionState::get_Instance();
    EXPECT_EQ(Game::LobbyState::kModeZeroLobby, state->m_LobbyState);
    EXPECT_EQ(1, state->FirstSideIndex());
    EXPECT_EQ(nullptr, Game::MatchContext::get_Controller());
}

TEST_F(SessionFlowTest, TheReportShowsTheLineScoreTheBoxScoreAndTheWinnerTheSameForOneSeed)
{
    const std::string first = PlayedText(7u);
    const std::string again = PlayedText(7u);
    EXPECT_EQ(first, again) << "one seed, one text";
    const std::string other = PlayedText(8u);
    EXPECT_NE(first, other) << "another seed plays another match";

    std::istringstream lines(first);
    std::vector<std::string> text;
    for (std::string line; std::getline(lines, line);)
        text.push_back(line);
    ASSERT_GE(text.size(), 30u) << first;
    EXPECT_EQ("Line score", text[0]);
    EXPECT_TRUE(std::regex_match(text[1], std::regex(" +1  2  3  4  5  6  7  8  9( +1[0-2])*    R   H   E"))) << text[1];
    // Each side's row: its innings add up to its R.
    for (int row = 2; row <= 3; ++row)
    {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(text[row], match, std::regex("  Team (2101|2102) +((?: +(?:\\d+|x))+)  +(\\d+) +(\\d+) +(\\d+)"))) << text[row];
        std::istringstream cells(match[2].str());
        int sum = 0;
        for (std::string cell; cells >> cell;)
            sum += cell == "x" ? 0 : std::stoi(cell);
        EXPECT_EQ(std::stoi(match[3].str()), sum) << text[row];
    }
    EXPECT_NE(std::string::npos, text[2].find("Team 2102")) << "the away side first";
    EXPECT_NE(std::string::npos, first.find("\nBox score: Team 2102 (away)\n    Batters"));
    EXPECT_NE(std::string::npos, first.find("\nBox score: Team 2101 (home)\n    Batters"));
    EXPECT_TRUE(std::regex_search(first, std::regex("\n    1 [A-Za-z]+ [A-Za-z]+ +\\d+ +\\d+ +\\d+ +\\d+ +\\d+ +\\d+\n"))) << "the lead-off batter";
    EXPECT_TRUE(std::regex_search(first, std::regex("\n    Pitchers +IP +H +R +ER +BB +SO\n")));
    EXPECT_TRUE(std::regex_search(first, std::regex("\n    [A-Za-z]+ [A-Za-z]+ +\\d+\\.[012] +\\d+ +\\d+ +\\d+ +\\d+ +\\d+  W\n"))) << "a winning pitcher";
    EXPECT_TRUE(std::regex_search(first, std::regex("\n    [A-Za-z]+ [A-Za-z]+ +\\d+\\.[012] +\\d+ +\\d+ +\\d+ +\\d+ +\\d+  L\n"))) << "a losing pitcher";
    EXPECT_TRUE(std::regex_match(text.back(), std::regex("Winner: Team (2101|2102), (\\d+)-(\\d+)"))) << text.back();
}
}  // namespace
