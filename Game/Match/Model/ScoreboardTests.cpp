#include <gtest/gtest.h>
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Model/Scoreboard.h"

namespace
{
using Game::Scoreboard;

Scoreboard* ScoreboardAt(int32_t inning, int32_t half, int32_t maxInnings, int32_t away, int32_t home)
{
    Scoreboard* board = ScriptNew<Scoreboard>();
    board->Init(1, maxInnings);
    board->m_Inning = inning;
    board->m_Half = half;
    board->m_AwayTotals->m_Runs = away;
    board->m_HomeTotals->m_Runs = home;
    return board;
}

TEST(Scoreboard, InitStartsTheTopHalfWithEmptyLinesAndZeroTotals)
{
    Scoreboard* board = ScriptNew<Scoreboard>();
    EXPECT_EQ(nullptr, board->m_AwayLine) << "the constructor leaves everything empty";
    board->Init(1, 12);
    EXPECT_EQ(1, board->m_Inning);
    EXPECT_EQ(0, board->m_Half);
    EXPECT_EQ(12, board->m_MaxInnings);
    EXPECT_EQ(0, board->m_AwayLine->Total());
    EXPECT_EQ(0, board->m_HomeTotals->m_Hits);
    EXPECT_NE(board->m_AwayTotals, board->m_HomeTotals);
}

TEST(Scoreboard, NextHalfAlternatesHalvesAndAdvancesTheInningWithoutBound)
{
    Scoreboard* board = ScriptNew<Scoreboard>();
    board->Init(1, 12);
    board->NextHalf();
    board->NextHalf();
    board->NextHalf();
    EXPECT_EQ(2, board->m_Inning);
    EXPECT_EQ(1, board->m_Half);
    board->Init(12, 12);
    board->NextHalf();
    board->NextHalf();
    EXPECT_EQ(13, board->m_Inning) << "no bound is applied";
    EXPECT_EQ(0, board->m_Half);
}

TEST(Scoreboard, IsGameOverFollowsTheEndOfGameRule)
{
    struct Case
    {
        int32_t inning, half, maxInnings, away, home, outs;
        bool over;
        const char* what;
    };
    const Case cases[] = {
        {9, 1, 12, 3, 4, 1, true, "walk-off in the bottom of the ninth"},
        {10, 1, 12, 3, 4, 0, true, "walk-off in an extra inning, no outs"},
        {9, 0, 12, 2, 4, 3, true, "home leads after the top of the ninth"},
        {9, 0, 12, 4, 2, 3, false, "away leads after the top: the bottom is played"},
        {9, 0, 12, 3, 3, 3, false, "tie after the top"},
        {9, 0, 12, 2, 4, 2, false, "home leads in the top with two outs"},
        {9, 1, 12, 3, 3, 3, false, "tie after the bottom of the ninth with innings left"},
        {12, 1, 12, 3, 3, 3, true, "tie after the bottom of the last inning"},
        {13, 1, 12, 3, 3, 3, true, "tie beyond the maximum"},
        {9, 1, 12, 5, 3, 3, true, "away leads after the bottom"},
        {9, 1, 12, 5, 3, 2, false, "away leads with two outs in the bottom"},
        {8, 1, 6, 1, 5, 3, false, "inning below nine whatever the maximum"},
        {8, 1, 12, 1, 5, 1, false, "home leads in the eighth"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.over, ScoreboardAt(c.inning, c.half, c.maxInnings, c.away, c.home)->IsGameOver(c.outs)) << c.what;
}

TEST(Scoreboard, AddRunsCreditsTheCurrentInningEvenPastTheMaximum)
{
    Scoreboard* board = ScriptNew<Scoreboard>();
    board->Init(13, 12);
    board->AddRuns(2, true);
    EXPECT_EQ(2, board->HomeRuns());
    EXPECT_EQ(0, board->GetInningRuns(13, false)) << "inning 13 reads 0 past the maximum";
    EXPECT_EQ(0, board->AwayRuns());
}

TEST(Scoreboard, SetInningRunsReplacesTheEntryAndKeepsTheTotalTheSumOfTheLine)
{
    Scoreboard* board = ScriptNew<Scoreboard>();
    board->Init(3, 12);
    board->AddRuns(2, false);
    board->SetInningRuns(1, 0, 1);
    EXPECT_EQ(3, board->AwayRuns());
    board->SetInningRuns(3, 0, 5);
    EXPECT_EQ(5, board->GetInningRuns(3, true));
    EXPECT_EQ(6, board->AwayRuns()) << "the runs counter rises by 3";
    board->SetInningRuns(3, 1, 4);
    EXPECT_EQ(4, board->HomeRuns());
}

TEST(Scoreboard, InningAndSideArgumentsOutsideTheirRangeDoNothingOrReadZero)
{
    Scoreboard* board = ScriptNew<Scoreboard>();
    board->Init(1, 9);
    board->AddRuns(3, false);
    const int32_t innings[] = {0, -1, 10};
    for (int32_t inning : innings)
    {
        board->SetInningRuns(inning, 0, 7);
        EXPECT_EQ(0, board->GetInningRuns(inning, true)) << inning;
        EXPECT_EQ(0, board->GetHalfRuns(inning, 0)) << inning;
        board->SetInning(inning);
        EXPECT_EQ(1, board->m_Inning) << inning;
    }
    board->SetInningRuns(1, 2, 7);
    EXPECT_EQ(3, board->AwayRuns()) << "side 2 is no side";
    EXPECT_EQ(3, board->GetHalfRuns(1, 0));
    EXPECT_EQ(0, board->GetHalfRuns(1, 1));
    EXPECT_EQ(0, board->GetHalfRuns(1, 3));
    board->SetInning(9);
    EXPECT_EQ(9, board->m_Inning);
}

TEST(Scoreboard, SetHalfRefusesTwoAndStoresAnyOtherValue)
{
    Scoreboard* board = ScriptNew<Scoreboard>();
    board->Init(1, 9);
    board->SetHalf(1);
    board->SetHalf(2);
    EXPECT_EQ(1, board->m_Half);
    board->SetHalf(5);
    EXPECT_EQ(5, board->m_Half);
    EXPECT_EQ(0, board->GetCurrentHalfRuns()) << "a half outside 0 and 1 reads 0";
}

TEST(Scoreboard, CopyIsIndependentOfItsSource)
{
    Scoreboard* board = ScriptNew<Scoreboard>();
    board->Init(4, 10);
    board->m_Half = 1;
    board->AddRuns(2, true);
    board->m_HomeTotals->m_Hits = 6;
    board->m_AwayTotals->m_Errors = 1;
    Scoreboard* copy = board->Copy();
    EXPECT_EQ(4, copy->m_Inning);
    EXPECT_EQ(1, copy->m_Half);
    EXPECT_EQ(10, copy->m_MaxInnings);
    EXPECT_EQ(2, copy->GetInningRuns(4, false));
    EXPECT_EQ(6, copy->m_HomeTotals->m_Hits);
    EXPECT_EQ(1, copy->m_AwayTotals->m_Errors);

    copy->AddRuns(3, true);
    copy->m_HomeTotals->m_Hits = 9;
    copy->NextHalf();
    EXPECT_EQ(2, board->HomeRuns());
    EXPECT_EQ(2, board->GetInningRuns(4, false));
    EXPECT_EQ(6, board->m_HomeTotals->m_Hits);
    EXPECT_EQ(4, board->m_Inning);
}
}  // namespace
