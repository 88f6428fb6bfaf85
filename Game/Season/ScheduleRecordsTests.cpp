#include <gtest/gtest.h>
#include "Game/Match/Model/MatchNew.h"
#include "Game/Season/GameSchedule.h"
#include "Game/Season/ScheduleLoader.h"
#include "Game/Season/ScheduledGame.h"
#include "Game/Season/WinLossRecord.h"
#include "Runtime/Scripting/ScriptCollections.h"

using Game::GameSchedule;
using Game::MatchNew;
using Game::ScheduledGame;

namespace
{
ScheduledGame* ScheduleTestGame(int32_t day, int32_t number, int32_t away, int32_t home, bool user = false)
{
    return MatchNew<ScheduledGame>(day, number, away, home, user, 0, 0, 0);
}
}  // namespace

TEST(ScheduledGame, TheCodeIsDayTimesHundredPlusNumberAndBothComparisonsOrderTwoKeys)
{
    ScheduledGame* game = MatchNew<ScheduledGame>(12, 3, 301, 302, true, 4, 5, 77);
    EXPECT_EQ(1203, game->get_Code());
    EXPECT_EQ(77, game->m_RowValue);
    EXPECT_EQ(4, game->m_StageValueA);
    EXPECT_EQ(5, game->m_StageValueB);
    EXPECT_FALSE(game->m_IsPlayed);

    struct Case
    {
        int32_t dayA, numberA, dayB, numberB, expected;
    };
    const Case cases[] = {{1, 5, 2, 1, -1}, {2, 1, 1, 5, 1}, {3, 1, 3, 2, -1}, {3, 2, 3, 1, 1}, {3, 2, 3, 2, 0}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.expected, ScheduledGame::Compare(ScheduleTestGame(c.dayA, c.numberA, 1, 2), ScheduleTestGame(c.dayB, c.numberB, 1, 2)))
            << c.dayA << "/" << c.numberA << " against " << c.dayB << "/" << c.numberB;
        auto* a = ScriptNew<Game::ServerGameResult>();
        auto* b = ScriptNew<Game::ServerGameResult>();
        a->m_Round = c.dayA;
        a->m_Day = c.numberA;
        b->m_Round = c.dayB;
        b->m_Day = c.numberB;
        EXPECT_EQ(c.expected, Game::ServerGameResult::Compare(a, b)) << "round, then day";
    }
}

TEST(ScheduledGame, ScoresOpenPairingSidesAndGetScoreOfATeamOutsideTheGame)
{
    ScheduledGame* game = ScheduleTestGame(1, 1, 301, 302);
    EXPECT_EQ(-1, game->GetScore(999)) << "not played, not in the game";
    EXPECT_EQ(0, game->GetScore(301));
    game->SetScore(4, 2);
    game->SetDesignatedPlayers(11, 22);
    EXPECT_TRUE(game->m_IsPlayed);
    EXPECT_FALSE(game->m_IsClosed);
    EXPECT_EQ(4, game->GetScore(301));
    EXPECT_EQ(2, game->GetScore(302));
    EXPECT_EQ(-1, game->GetScore(999)) << "played, not in the game";
    EXPECT_EQ(11, game->m_AwayDesignatedPlayerId);
    EXPECT_EQ(22, game->m_HomeDesignatedPlayerId);

    ScheduledGame* self = ScheduleTestGame(1, 2, 305, 305);
    self->SetScore(7, 1);
    EXPECT_EQ(7, self->GetScore(305)) << "a team that plays itself gets the away score";

    ScheduledGame* open = ScheduleTestGame(1, 1, 0, 0, true);
    open->SetAwayTeam(401, false);
    open->SetHomeTeam(402, true);
    EXPECT_EQ(401, open->m_AwayTeamId);
    EXPECT_EQ(402, open->m_HomeTeamId);
    EXPECT_TRUE(open->m_IsUserGame) << "the last side set decides the user flag";
    open->MarkPlayedAndClosed();
    EXPECT_TRUE(open->m_IsPlayed && open->m_IsClosed);

    game->Reinitialise(2, 4, 303, 304, true, 1, 2, 3);
    EXPECT_EQ(204, game->get_Code());
    EXPECT_FALSE(game->m_IsPlayed);
    EXPECT_EQ(0, game->m_AwayScore);
    EXPECT_EQ(0, game->m_AwayDesignatedPlayerId);
    EXPECT_TRUE(game->m_IsUserGame);
}

TEST(GameSchedule, LastDayOnlyRisesAndSortLeavesIt)
{
    GameSchedule* schedule = MatchNew<GameSchedule>(0);
    EXPECT_EQ(0, schedule->m_LastDay);
    schedule->Add(ScheduleTestGame(5, 2, 1, 2));
    schedule->Add(ScheduleTestGame(3, 1, 1, 2));
    schedule->Add(ScheduleTestGame(5, 1, 1, 2));
    EXPECT_EQ(5, schedule->m_LastDay) << "a lower day leaves it";
    schedule->Sort();
    EXPECT_EQ(5, schedule->m_LastDay);
    ASSERT_EQ(3, schedule->get_Count());
    EXPECT_EQ(301, schedule->GetAt(0)->get_Code());
    EXPECT_EQ(501, schedule->GetAt(1)->get_Code());
    EXPECT_EQ(502, schedule->GetAt(2)->get_Code());
    EXPECT_EQ(nullptr, schedule->GetAt(-1));
    EXPECT_EQ(nullptr, schedule->GetAt(3));
    schedule->Release();
    EXPECT_EQ(nullptr, schedule->m_Games);
    schedule->Init(4);
    EXPECT_EQ(0, schedule->get_Count());
}

TEST(GameSchedule, AllPlayedLooksBeforeTheDayOrAtEveryGame)
{
    GameSchedule* schedule = MatchNew<GameSchedule>(4);
    EXPECT_TRUE(schedule->AllPlayed(1, true)) << "empty";
    EXPECT_TRUE(schedule->AllPlayed(1, false));
    ScheduledGame* day1 = ScheduleTestGame(1, 1, 1, 2);
    ScheduledGame* day2 = ScheduleTestGame(2, 1, 1, 2);
    ScheduledGame* day3 = ScheduleTestGame(3, 1, 1, 2);
    schedule->Add(day1);
    schedule->Add(day2);
    schedule->Add(day3);
    day1->SetScore(1, 0);
    EXPECT_TRUE(schedule->AllPlayed(2, false)) << "day 2 itself and later are not looked at";
    EXPECT_FALSE(schedule->AllPlayed(3, false));
    EXPECT_FALSE(schedule->AllPlayed(2, true));
    day2->SetScore(1, 0);
    EXPECT_TRUE(schedule->AllPlayed(3, false));
    EXPECT_FALSE(schedule->AllPlayed(0, true)) << "every game, whatever the day";
    day3->SetScore(1, 0);
    EXPECT_TRUE(schedule->AllPlayed(0, true));
}

TEST(GameSchedule, NumberUserGamesCountsOnlyTheUsersGamesInListOrder)
{
    GameSchedule* schedule = MatchNew<GameSchedule>(4);
    schedule->Add(ScheduleTestGame(1, 1, 1, 2));
    schedule->Add(ScheduleTestGame(1, 2, 3, 4));
    EXPECT_FALSE(schedule->NumberUserGames()) << "no user game";
    EXPECT_EQ(0, schedule->GetAt(0)->m_UserGameNumber);
    EXPECT_EQ(0, schedule->GetAt(1)->m_UserGameNumber);

    schedule->GetAt(0)->m_UserGameNumber = 9;
    schedule->Add(ScheduleTestGame(2, 1, 5, 6, true));
    schedule->Add(ScheduleTestGame(3, 1, 5, 7));
    schedule->Add(ScheduleTestGame(4, 1, 8, 5, true));
    EXPECT_TRUE(schedule->NumberUserGames());
    const int32_t expected[] = {0, 0, 1, 0, 2};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(expected[i], schedule->GetAt(i)->m_UserGameNumber) << "game " << i;
}

TEST(GameSchedule, DayLookupsFindTheFirstMatchingGame)
{
    GameSchedule* schedule = MatchNew<GameSchedule>(4);
    ScheduledGame* a = ScheduleTestGame(1, 1, 301, 302);
    ScheduledGame* b = ScheduleTestGame(1, 2, 303, 304, true);
    ScheduledGame* c = ScheduleTestGame(2, 1, 302, 301, true);
    schedule->Add(a);
    schedule->Add(b);
    schedule->Add(c);

    EXPECT_EQ(a, GameSchedule::Find(schedule, 1, 301, 302));
    EXPECT_EQ(nullptr, GameSchedule::Find(schedule, 1, 302, 301)) << "sides matter";
    EXPECT_EQ(c, GameSchedule::Find(schedule, 2, 302, 301));

    ScriptingListOf<ScheduledGame*>* list = ScriptListNew<ScheduledGame*>(2);
    EXPECT_FALSE(GameSchedule::CollectDay(schedule, 9, list));
    ScriptListAdd(list, c);
    EXPECT_TRUE(GameSchedule::CollectDay(schedule, 9, list)) << "entries already in the list count";
    ScriptListClear(list);
    EXPECT_TRUE(GameSchedule::CollectDay(schedule, 1, list));
    ASSERT_EQ(2, ScriptListCount(list));
    EXPECT_EQ(a, ScriptListGet(list, 0));
    EXPECT_EQ(b, ScriptListGet(list, 1));

    ScheduledGame* found = a;
    EXPECT_TRUE(GameSchedule::FindUserGame(schedule, 1, found));
    EXPECT_EQ(b, found);
    EXPECT_FALSE(GameSchedule::FindUserGame(schedule, 3, found));
    EXPECT_EQ(nullptr, found);

    EXPECT_TRUE(GameSchedule::FindTeamGame(schedule, 1, 302, found));
    EXPECT_EQ(a, found) << "as home team";
    EXPECT_TRUE(GameSchedule::FindTeamGame(schedule, 2, 302, found));
    EXPECT_EQ(c, found) << "as away team";
    EXPECT_FALSE(GameSchedule::FindTeamGame(schedule, 2, 303, found));
    EXPECT_EQ(nullptr, found);
}

TEST(WinLossRecord, AddResultCountsWinsDrawsAndLosses)
{
    auto* record = ScriptNew<Game::WinLossRecord>();
    record->AddResult(1);
    record->AddResult(5);
    record->AddResult(0);
    record->AddResult(-3);
    EXPECT_EQ(2, record->m_Wins);
    EXPECT_EQ(1, record->m_Draws);
    EXPECT_EQ(1, record->m_Losses);
    EXPECT_EQ(4, record->get_Games());
    EXPECT_EQ(3, record->get_Decided());
    record->Set(7, 8, 9);
    EXPECT_EQ(24, record->get_Games());
}

TEST(ScheduleLoader, NumbersRestartWithEachNewDayAndANonZeroFirstThresholdIsReported)
{
    GameSchedule* schedule = MatchNew<GameSchedule>(0);
    const std::vector<Game::ScheduleRow> rows = {
        {1, 301, 302, 0, 0, 10}, {1, 303, 304, 0, 0, 11}, {2, 302, 301, 0, 0, 12}, {1, 305, 306, 0, 3, 13}, {1, 307, 308, 0, 0, 14},
    };
    EXPECT_FALSE(Game::ScheduleLoader::Fill(schedule, rows, 304)) << "every first threshold is 0";
    ASSERT_EQ(5, schedule->get_Count());
    EXPECT_GE(ScriptListCapacity(schedule->m_Games), 5);
    const int32_t codes[] = {101, 102, 201, 101, 102};
    const bool user[] = {false, true, false, false, false};
    for (int32_t i = 0; i < 5; ++i)
    {
        EXPECT_EQ(codes[i], schedule->GetAt(i)->get_Code()) << "row " << i;
        EXPECT_EQ(user[i], schedule->GetAt(i)->m_IsUserGame) << "row " << i;
        EXPECT_EQ(10 + i, schedule->GetAt(i)->m_RowValue);
    }
    EXPECT_EQ(3, schedule->GetAt(3)->m_StageValueB);
    EXPECT_EQ(2, schedule->m_LastDay);

    GameSchedule* withThreshold = MatchNew<GameSchedule>(0);
    EXPECT_TRUE(Game::ScheduleLoader::Fill(withThreshold, {{1, 301, 302, 0, 0, 0}, {1, 303, 304, 2, 0, 0}}, 0));
    EXPECT_EQ(2, withThreshold->GetAt(1)->m_StageValueA);
}
