#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/Hub/SeasonSettings.h"
#include "Game/Data/SeasonScheduleTables.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Season/GameSchedule.h"
#include "Game/Season/PostseasonSeries.h"
#include "Game/Season/ScheduleLoader.h"
#include "Game/Season/ScheduledGame.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonScheduleBuilder.h"
#include "Game/Season/SeasonState.h"
#include "Game/Season/testing/SeasonTestSupport.h"

namespace
{
using Game::GameSchedule;
using Game::PostseasonSeries;
using Game::SeasonScheduleBuilder;

constexpr int32_t kScheduleBuilderUser = 303;

// "day.number away@home user" per game.
std::vector<std::string> BuilderGames(GameSchedule* schedule)
{
    std::vector<std::string> games;
    for (int32_t i = 0; i < schedule->get_Count(); ++i)
    {
        Game::ScheduledGame* g = schedule->GetAt(i);
        games.push_back(std::to_string(g->m_Day) + "." + std::to_string(g->m_Number) + " " + std::to_string(g->m_AwayTeamId) + "@" +
                        std::to_string(g->m_HomeTeamId) + (g->m_IsUserGame ? " user" : ""));
    }
    return games;
}

class SeasonScheduleBuilderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Unload();
        m_State = ScriptNew<Game::SeasonState>();
        m_State->m_Settings->SetSeason(kScheduleBuilderUser, 7);
        m_State->m_Settings->m_BracketFormatId = 4;
        m_State->m_Clubs = SeasonTesting::Clubs({301, 302, 303, 304}, kScheduleBuilderUser);
        for (int32_t i = 0; i < 4; ++i)
            ScriptListGet(m_State->m_Clubs->m_List, i)->m_Seed = i + 1;
    }
    void TearDown() override { Unload(); }
    static void Unload()
    {
        Game::RegularScheduleTable::get_Instance()->Unload();
        Game::SettingsRowTable::get_Instance()->Unload();
        Game::SeriesPairingTable::get_Instance()->Unload();
    }
    void LoadPairings(const std::string& text)
    {
        m_Assets.Set("SeriesPairingTable", text);
        ASSERT_TRUE(Game::SeriesPairingTable::get_Instance()->Load());
    }
    PostseasonSeries* Series(int32_t round, int32_t winsNeeded, int32_t seedA, int32_t seedB)
    {
        PostseasonSeries* series = ScriptNew<PostseasonSeries>();
        series->Init(round, 0, 0, 0, static_cast<uint8_t>(winsNeeded), seedA, seedB, 0);
        return series;
    }

    DataTableTesting::ScopedTableAssets m_Assets;
    Game::SeasonState* m_State = nullptr;
};

TEST_F(SeasonScheduleBuilderTest, TheRegularScheduleNumbersGamesWithinEachRunOfAGroup)
{
    // Groups 1, 1, 2, 1: numbers 1, 2, 1, 1 (the last row's group differs
    // from the one before it). Side B plays away.
    m_Assets.Set("RegularScheduleTable", "7\t1\t301\t302\t0\t0\t5\n"
                                         "7\t1\t303\t304\t1\t0\t0\n"
                                         "7\t2\t304\t301\t0\t1\t0\n"
                                         "7\t1\t302\t303\t0\t0\t0\n"
                                         "8\t1\t301\t302\t0\t0\t0\n");
    ASSERT_TRUE(Game::RegularScheduleTable::get_Instance()->Load());
    GameSchedule* schedule = Game::MatchNew<GameSchedule>(0);
    bool anyFlagged = false;
    ASSERT_TRUE(SeasonScheduleBuilder::BuildRegularSchedule(m_State, schedule, anyFlagged));
    EXPECT_EQ((std::vector<std::string>{"1.1 302@301", "1.2 304@303 user", "2.1 301@304", "1.1 303@302 user"}), BuilderGames(schedule));
    EXPECT_TRUE(anyFlagged) << "the second row has flag A";
    EXPECT_EQ(5, schedule->GetAt(0)->m_RowValue);
    EXPECT_EQ(1, schedule->GetAt(2)->m_StageValueB);

    // Season type 8: no flagged row.
    m_State->m_Settings->SetSeason(kScheduleBuilderUser, 8);
    GameSchedule* other = Game::MatchNew<GameSchedule>(0);
    anyFlagged = true;
    ASSERT_TRUE(SeasonScheduleBuilder::BuildRegularSchedule(m_State, other, anyFlagged));
    EXPECT_FALSE(anyFlagged);

    // No rows for the type, or no schedule: false.
    m_State->m_Settings->SetSeason(kScheduleBuilderUser, 9);
    anyFlagged = true;
    EXPECT_FALSE(SeasonScheduleBuilder::BuildRegularSchedule(m_State, Game::MatchNew<GameSchedule>(0), anyFlagged));
    EXPECT_FALSE(anyFlagged);
    m_State->m_Settings->SetSeason(kScheduleBuilderUser, 7);
    EXPECT_FALSE(SeasonScheduleBuilder::BuildRegularSchedule(m_State, nullptr, anyFlagged));
}

TEST_F(SeasonScheduleBuilderTest, SettingsEntriesTakeTheirSetUpFromTheListedColumns)
{
    // Format 4: round 3 series 1 (seed 1 with a head start of 1 against
    // seed 4, best of three, the winner to series 0 side A); format 5 not
    // read.
    m_Assets.Set("SettingsRowTable", "4\t3\t99\t1\t1\t4\t2\t1\t0\t1\n4\t4\t99\t0\t0\t0\t3\t0\t0\t0\n5\t3\t0\t0\t1\t2\t1\t0\t0\t0\n");
    ASSERT_TRUE(Game::SettingsRowTable::get_Instance()->Load());
    ScriptingListOf<PostseasonSeries*>* list = nullptr;
    ASSERT_TRUE(SeasonScheduleBuilder::BuildSettingsEntries(m_State, list));
    ASSERT_NE(nullptr, list) << "made when none is given";
    ASSERT_EQ(2, list->m_Size);
    PostseasonSeries* first = ScriptListGet(list, 0);
    EXPECT_EQ((std::vector<int32_t>{3, 1, 0, 1, 2, 1, 4, 1}),
              (std::vector<int32_t>{first->m_Round, first->m_Index, first->m_NextIndex, first->m_NextSlot, first->m_WinsNeeded, first->GetSeedA(),
                                    first->GetSeedB(), first->m_SideA->m_AdvantageWins}));
    EXPECT_EQ(4, ScriptListGet(list, 1)->m_Round);
    EXPECT_EQ(3, ScriptListGet(list, 1)->m_WinsNeeded);

    // A given list is appended to; without rows nothing is added, still true.
    ASSERT_TRUE(SeasonScheduleBuilder::BuildSettingsEntries(m_State, list));
    EXPECT_EQ(4, list->m_Size);
    m_State->m_Settings->m_BracketFormatId = 6;
    ASSERT_TRUE(SeasonScheduleBuilder::BuildSettingsEntries(m_State, list));
    EXPECT_EQ(4, list->m_Size);
}

TEST_F(SeasonScheduleBuilderTest, ASeriesRepeatsItsPairingPatternUntilItHasItsMostGames)
{
    // Round 3 pattern of three games: the first side from Home, the second
    // from Away.
    LoadPairings("3\t1\t2\n3\t2\t1\n3\t1\t2\n");
    PostseasonSeries* series = Series(3, 2, 1, 3);  // best of three: 3 games
    GameSchedule* schedule = Game::MatchNew<GameSchedule>(0);
    ASSERT_TRUE(SeasonScheduleBuilder::BuildSeries(m_State, series, schedule));
    const std::vector<std::string> once = {"1.3 301@303 user", "2.3 303@301 user", "3.3 301@303 user"};
    EXPECT_EQ(once, BuilderGames(schedule)) << "day = running number, number = the series' key, user series";

    // Long enough already: nothing; else the pattern once more, numbered on.
    EXPECT_TRUE(SeasonScheduleBuilder::ExtendSeries(series, schedule, 0));
    EXPECT_EQ(once, BuilderGames(schedule));
    EXPECT_TRUE(SeasonScheduleBuilder::ExtendSeries(series, schedule, 1));
    EXPECT_EQ((std::vector<std::string>{"1.3 301@303 user", "2.3 303@301 user", "3.3 301@303 user", "4.3 301@303 user", "5.3 303@301 user",
                                        "6.3 301@303 user"}),
              BuilderGames(schedule));
    EXPECT_TRUE(SeasonScheduleBuilder::ExtendSeries(series, schedule, 3)) << "6 >= 3 + 3";
    EXPECT_EQ(6, schedule->get_Count());

    // A pattern shorter than the series is repeated whole: two rows for a
    // best of three give four games.
    LoadPairings("5\t1\t2\n5\t2\t1\n");
    GameSchedule* repeated = Game::MatchNew<GameSchedule>(0);
    ASSERT_TRUE(SeasonScheduleBuilder::BuildSeries(m_State, Series(5, 2, 2, 4), repeated));
    EXPECT_EQ((std::vector<std::string>{"1.5 302@304", "2.5 304@302", "3.5 302@304", "4.5 304@302"}), BuilderGames(repeated));
}

TEST_F(SeasonScheduleBuilderTest, AMissingGroupPlaysUnderTheRowsOwnNumberAndAnUnfilledSeedFails)
{
    LoadPairings("4\t1\t2\n");
    // Side B waits for a winner: the games name it by the row's value 2.
    PostseasonSeries* waiting = Series(4, 1, 2, 0);
    GameSchedule* schedule = Game::MatchNew<GameSchedule>(0);
    ASSERT_TRUE(SeasonScheduleBuilder::BuildSeries(m_State, waiting, schedule));
    EXPECT_EQ((std::vector<std::string>{"1.4 302@2"}), BuilderGames(schedule));

    // A seed no club holds: the error line, false.
    GameLogTesting::Recorder log;
    PostseasonSeries* unfilled = Series(4, 1, 9, 1);
    EXPECT_FALSE(SeasonScheduleBuilder::BuildSeries(m_State, unfilled, Game::MatchNew<GameSchedule>(0)));
    EXPECT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat));
    PostseasonSeries* unfilledB = Series(4, 1, 1, 9);
    EXPECT_FALSE(SeasonScheduleBuilder::BuildSeries(m_State, unfilledB, Game::MatchNew<GameSchedule>(0))) << "group B likewise";

    // No pairing rows for the key, or no schedule.
    EXPECT_FALSE(SeasonScheduleBuilder::BuildSeries(m_State, Series(6, 1, 1, 2), Game::MatchNew<GameSchedule>(0)));
    EXPECT_FALSE(SeasonScheduleBuilder::BuildSeries(m_State, Series(4, 1, 1, 2), nullptr));
    EXPECT_FALSE(SeasonScheduleBuilder::ExtendSeries(Series(6, 1, 1, 2), Game::MatchNew<GameSchedule>(0), 1));
}

TEST_F(SeasonScheduleBuilderTest, AppendSeriesGamesCodesOneForGroupAAndAnythingElseForGroupB)
{
    PostseasonSeries* series = Series(3, 2, 1, 2);
    series->m_SideA->SetTeam(m_State->m_Clubs->FindBySeed(1));
    series->m_SideB->SetTeam(m_State->m_Clubs->FindBySeed(2));
    LoadPairings("3\t1\t2\n3\t2\t1\n3\t0\t1\n3\t7\t7\n");
    GameSchedule* schedule = Game::MatchNew<GameSchedule>(0);
    SeasonScheduleBuilder::AppendSeriesGames(series, schedule, 5, Game::SeriesPairingTable::GetRows(3));
    EXPECT_EQ((std::vector<std::string>{"5.3 301@302", "6.3 302@301", "7.3 302@301", "8.3 302@302"}), BuilderGames(schedule));
}

TEST_F(SeasonScheduleBuilderTest, TheStaticPairIsTheOpenPairingsPlaceholders)
{
    Game::ScheduleTable::SetPlaceholderTeamIds(11, 12);
    EXPECT_EQ(11, SeasonScheduleBuilder::GetStaticFirst());
    EXPECT_EQ(12, SeasonScheduleBuilder::GetStaticSecond());
    Game::ScheduleTable::SetPlaceholderTeamIds(0, 0);
}
}  // namespace
