#include <gtest/gtest.h>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Season/SeasonState.h"
#include "Game/Data/Hub/SeasonSettings.h"
#include "Game/Season/GameSchedule.h"
#include "Game/Season/GameSlot.h"
#include "Game/Season/ISeasonMode.h"
#include "Game/Season/LeagueStage.h"
#include "Game/Season/Matchday.h"
#include "Game/Season/ScheduleLoader.h"
#include "Game/Season/StandingsGroup.h"
#include "Game/Season/TeamStanding.h"
#include "Game/Season/testing/SeasonTestSupport.h"

namespace LeagueStageTest
{
// A season mode whose schedule comes from rows given by the test.
class FakeMode : public ScriptingObject, public Game::ISeasonMode
{
public:
    // The test's rows (a script object is never destroyed, so it keeps
    // none of its own).
    const std::vector<Game::ScheduleRow>* rows = nullptr;
    bool fails = false;
    int32_t userTeamId = 0;

    int32_t get_AwayTeamId() override { return 0; }
    int32_t get_HomeTeamId() override { return 0; }
    bool FillSchedule(Game::SeasonState*, Game::GameSchedule* schedule, bool& hasThresholdGames) override
    {
        if (fails)
            return false;
        hasThresholdGames = Game::ScheduleLoader::Fill(schedule, *rows, userTeamId);
        return true;
    }
    bool FillBracket(Game::SeasonState*, ScriptingListOf<Game::PostseasonSeries*>*) override { return false; }
    bool FillSeriesSchedule(Game::SeasonState*, Game::PostseasonSeries*, Game::GameSchedule*) override { return false; }
    bool ExtendSeriesSchedule(Game::PostseasonSeries*, Game::GameSchedule*, int32_t) override { return false; }
};
}  // namespace LeagueStageTest

NUVEX_SCRIPT_CLASS(LeagueStageTest::FakeMode, ScriptingObject, NUVEX_GAME_ASSEMBLY, "LeagueStageTest", "FakeMode");
NUVEX_SCRIPT_IMPLEMENTS(LeagueStageTest::FakeMode, Game::ISeasonMode);

using Game::LeagueStage;
using Game::MatchNew;

namespace
{
constexpr int32_t kLeagueStageUser = 301;

class LeagueStageFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::TeamTable::get_Instance()->Unload();
        m_Mode = ScriptNew<LeagueStageTest::FakeMode>();
        m_Mode->userTeamId = kLeagueStageUser;
        // Day 1: 303 at 304, the user at 302; day 2: 302 at the user.
        m_Rows = {{1, 303, 304, 0, 0, 0}, {1, 301, 302, 0, 0, 0}, {2, 302, 301, 0, 0, 0}};
        m_Mode->rows = &m_Rows;
        m_State = ScriptNew<Game::SeasonState>();
        m_State->m_Settings->SetSeason(kLeagueStageUser, 9);
        m_State->m_Settings->m_Day = 1;
        m_State->m_Mode = m_Mode;
        m_State->m_NextMatch = MatchNew<Game::MatchInfo>(6);
        m_State->m_Clubs = SeasonTesting::Clubs({301, 302, 303, 304}, kLeagueStageUser);
        m_State->m_Standings = MatchNew<Game::StandingsGroupList>(1);
        for (int32_t i = 0; i < m_State->m_Clubs->Count(); ++i)
            m_State->m_Standings->AddStanding(ScriptListGet(m_State->m_Clubs->m_List, i)->m_Standing, 0, false);
        m_Stage = ScriptNew<LeagueStage>();
    }
    void TearDown() override { Game::TeamTable::get_Instance()->Unload(); }

    // The prepared match played out with that score.
    void PlayPrepared(int32_t awayRuns, int32_t homeRuns)
    {
        Game::MatchInfo* info = m_State->m_NextMatch;
        const int32_t away = info->get_Side0TeamId();
        const int32_t home = info->get_Side1TeamId();
        SeasonTesting::Played(away, awayRuns, home, homeRuns)->CopyTo(info->m_Result);
    }

    std::vector<Game::ScheduleRow> m_Rows;
    LeagueStageTest::FakeMode* m_Mode = nullptr;
    Game::SeasonState* m_State = nullptr;
    LeagueStage* m_Stage = nullptr;
};
}  // namespace

TEST_F(LeagueStageFixture, StartLoadsAndNumbersTheScheduleOrStaysNotReady)
{
    EXPECT_EQ(0, m_Stage->get_LastDay()) << "before Start";
    EXPECT_EQ(0, m_Stage->get_CurrentDay());
    EXPECT_EQ(0, m_Stage->GetGameCodeOfTeam(301));

    m_Mode->fails = true;
    GameLogTesting::Recorder log;
    EXPECT_FALSE(m_Stage->Start(m_State));
    EXPECT_FALSE(m_Stage->m_IsReady);
    ASSERT_NE(nullptr, m_Stage->m_Schedule) << "the empty schedule is kept";
    EXPECT_EQ(0, m_Stage->m_Schedule->get_Count());
    EXPECT_EQ(1, log.Count(Game::GameLogKind::WarningFormat));

    m_Mode->fails = false;
    m_Rows.clear();
    EXPECT_FALSE(m_Stage->Start(m_State)) << "no game";

    Game::SeasonState* noMode = ScriptNew<Game::SeasonState>();
    EXPECT_FALSE(m_Stage->Start(noMode));

    m_Rows = {{1, 303, 304, 0, 0, 0}, {1, 301, 302, 0, 0, 0}, {2, 302, 301, 0, 0, 0}};
    ASSERT_TRUE(m_Stage->Start(m_State));
    EXPECT_TRUE(m_Stage->m_IsReady);
    EXPECT_FALSE(m_Stage->m_HasThresholdGames);
    EXPECT_EQ(2, m_Stage->get_LastDay());
    EXPECT_EQ(1, m_Stage->m_Schedule->GetAt(1)->m_UserGameNumber);
    EXPECT_EQ(2, m_Stage->m_Schedule->GetAt(2)->m_UserGameNumber);
    ASSERT_NE(nullptr, m_Stage->m_Today);
    EXPECT_EQ(5, ScriptListCapacity(m_Stage->m_Today->m_Slots));

    m_Rows.push_back({3, 303, 304, 1, 0, 0});
    ASSERT_TRUE(m_Stage->Start(m_State));
    EXPECT_TRUE(m_Stage->m_HasThresholdGames);
}

TEST_F(LeagueStageFixture, ADayRunsFromStartToFinish)
{
    ASSERT_TRUE(m_Stage->Start(m_State));
    SeasonTesting::LoaderRecorder loader;
    ASSERT_TRUE(m_Stage->StartDay(m_State));
    EXPECT_EQ(1, m_Stage->get_CurrentDay());
    EXPECT_EQ(102, m_Stage->GetGameCodeOfTeam(301));
    EXPECT_EQ(101, m_Stage->GetGameCodeOfTeam(304));
    EXPECT_EQ(0, m_Stage->GetGameCodeOfTeam(305)) << "no game that day";

    GameLogTesting::Recorder log;
    EXPECT_FALSE(m_Stage->FinishDay(m_State)) << "games left";
    EXPECT_EQ(1, log.Count(Game::GameLogKind::WarningFormat));
    EXPECT_FALSE(m_Stage->ApplyFinishedMatch(m_State)) << "nothing played yet";

    ASSERT_TRUE(m_Stage->PrepareMatch(m_State));
    EXPECT_EQ(102, m_State->m_NextMatch->m_Rules->m_FirstValue) << "the user's game first";
    PlayPrepared(5, 3);
    ASSERT_TRUE(m_Stage->ApplyFinishedMatch(m_State));
    ASSERT_TRUE(m_Stage->PrepareMatch(m_State));
    EXPECT_EQ(101, m_State->m_NextMatch->m_Rules->m_FirstValue);
    PlayPrepared(0, 1);
    ASSERT_TRUE(m_Stage->ApplyFinishedMatch(m_State));

    log.Clear();
    EXPECT_FALSE(m_Stage->PrepareMatch(m_State)) << "every game is played";
    EXPECT_EQ(1, log.Count(Game::GameLogKind::WarningFormat));

    ASSERT_TRUE(m_Stage->FinishDay(m_State));
    EXPECT_TRUE(m_Stage->m_Schedule->GetAt(1)->m_IsPlayed);
    EXPECT_EQ(5, m_Stage->m_Schedule->GetAt(1)->m_AwayScore);
    Game::SeasonClub* user = m_State->m_Clubs->FindById(301);
    EXPECT_EQ(1, user->m_Standing->m_Wins);
    EXPECT_EQ(1, user->m_Standing->m_Rank) << "the standings are re-ranked";
    EXPECT_EQ(1, m_State->m_Clubs->FindById(304)->m_Standing->m_Rank) << "tied on 1-0 with the user";
    EXPECT_EQ(3, m_State->m_Clubs->FindById(302)->m_Standing->m_Rank) << "tied on 0-1 with 303, after two clubs";
    EXPECT_TRUE(m_Stage->m_Schedule->AllPlayed(2, false));
}

TEST_F(LeagueStageFixture, ADayWithoutGamesFailsAndAStageWithoutDayRefusesEveryStep)
{
    GameLogTesting::Recorder log;
    EXPECT_FALSE(m_Stage->StartDay(m_State)) << "not started";
    EXPECT_FALSE(m_Stage->PrepareMatch(m_State));
    EXPECT_FALSE(m_Stage->ApplyFinishedMatch(m_State));
    EXPECT_FALSE(m_Stage->FinishDay(m_State));
    EXPECT_EQ(4, log.Count(Game::GameLogKind::WarningFormat));

    ASSERT_TRUE(m_Stage->Start(m_State));
    m_State->m_Settings->m_Day = 7;
    log.Clear();
    EXPECT_FALSE(m_Stage->StartDay(m_State));
    EXPECT_EQ(2, log.Count(Game::GameLogKind::WarningFormat)) << "the missing games, then the failure";
    EXPECT_EQ(0, ScriptListCount(m_Stage->m_Today->m_Slots));
}

TEST_F(LeagueStageFixture, BelowTheMatchdayLimitTheDayIsAnOpenPairing)
{
    m_Rows = {{1, 303, 304, 0, 2, 0}};
    ASSERT_TRUE(m_Stage->Start(m_State));
    m_State->m_Settings->m_MatchdayLimit = 1;
    ASSERT_TRUE(m_Stage->StartDay(m_State));
    EXPECT_TRUE(m_Stage->m_Today->m_IsOpenPairingDay);
    m_State->m_Settings->m_MatchdayLimit = 2;
    ASSERT_TRUE(m_Stage->StartDay(m_State));
    EXPECT_FALSE(m_Stage->m_Today->m_IsOpenPairingDay);
}

TEST_F(LeagueStageFixture, ClearAndDisposeEndTheSeason)
{
    ASSERT_TRUE(m_Stage->Start(m_State));
    ASSERT_TRUE(m_Stage->StartDay(m_State));
    m_Stage->Clear();
    EXPECT_FALSE(m_Stage->m_IsReady);
    EXPECT_EQ(nullptr, m_Stage->m_Schedule->m_Games);
    EXPECT_EQ(nullptr, m_Stage->m_Today->m_Slots);
    EXPECT_EQ(0, m_Stage->GetGameCodeOfTeam(301));
    ASSERT_TRUE(m_Stage->Start(m_State)) << "a new Start builds them again";
    m_Stage->Dispose();
    EXPECT_EQ(nullptr, m_Stage->m_Schedule);
    EXPECT_EQ(nullptr, m_Stage->m_Today);
    EXPECT_EQ(0, m_Stage->get_LastDay());
}
