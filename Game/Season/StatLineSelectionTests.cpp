#include <gtest/gtest.h>
#include <vector>
#include "Game/Season/StatLeaders.h"
#include "Game/Season/StatLineSelection.h"
#include "Game/Season/testing/LeadersTestSupport.h"

using namespace LeadersTesting;
using Game::BatterStatLine;
using Game::StatLineSelection;

namespace
{
constexpr int32_t kSelectionUser = 301;

// Home runs of the selected lines in order.
std::vector<int32_t> StatLineSelectionHomeRuns(StatLineSelection* selection)
{
    std::vector<int32_t> values;
    for (int32_t i = 0; i < ScriptListCount(selection->m_Lines); ++i)
        values.push_back(ScriptListGet(selection->m_Lines, i)->GetStat(kHomeRuns));
    return values;
}

class StatLineSelectionFixture : public ::testing::Test
{
protected:
    // The user's club 301 with lines of 3 and 1 home runs; clubs 302 and 303
    // with lines of 20, 19, ... 11 home runs (ten lines, alternating clubs).
    void SetUp() override
    {
        m_Clubs = NewClubs();
        m_User = AddClub(m_Clubs, kSelectionUser, 1, 10, true);
        m_Other = AddClub(m_Clubs, 302, 1, 10);
        m_Third = AddClub(m_Clubs, 303, 2, 10);
        AddBatter(m_User, 1, {{kPlateAppearances, 1}, {kHomeRuns, 3}});
        AddBatter(m_User, 2, {{kPlateAppearances, 1}, {kHomeRuns, 1}});
        for (int32_t i = 0; i < 10; ++i)
            AddBatter(i % 2 == 0 ? m_Other : m_Third, 10 + i, {{kPlateAppearances, 1}, {kHomeRuns, 20 - i}});
    }

    Game::StatLeadersList* LeadersOf(std::initializer_list<int32_t> leagues)
    {
        Game::StatLeadersList* list = Game::MatchNew<Game::StatLeadersList>(2);
        for (int32_t league : leagues)
        {
            Game::StatLeaders* leaders = Game::MatchNew<Game::StatLeaders>(league);
            leaders->Setup(m_Clubs, 5);
            ScriptListAdd(list->m_List, leaders);
        }
        return list;
    }

    Game::SeasonClubList* m_Clubs = nullptr;
    Game::SeasonClub* m_User = nullptr;
    Game::SeasonClub* m_Other = nullptr;
    Game::SeasonClub* m_Third = nullptr;
};
}  // namespace

TEST_F(StatLineSelectionFixture, OneLeagueTakesTheUsersBestAndTheSevenBestOthers)
{
    StatLineSelection* selection = Game::MatchNew<StatLineSelection>(8);
    EXPECT_EQ(8, ScriptListCapacity(selection->m_Lines));
    EXPECT_FALSE(selection->IsComplete());
    ASSERT_TRUE(selection->Select(LeadersOf({1}), kSelectionUser, 1));
    EXPECT_TRUE(selection->IsComplete());
    EXPECT_EQ((std::vector<int32_t>{20, 19, 18, 17, 16, 15, 14, 3}), StatLineSelectionHomeRuns(selection));

    int32_t index = 0;
    BatterStatLine* line = nullptr;
    ASSERT_TRUE(selection->FindTeamLine(kSelectionUser, index, line));
    EXPECT_EQ(7, index);
    EXPECT_EQ(1, line->m_InstanceId);
    EXPECT_FALSE(selection->FindTeamLine(399, index, line));
    EXPECT_EQ(-1, index);
    EXPECT_EQ(nullptr, line);
    ASSERT_TRUE(selection->GetAt(0, line));
    EXPECT_EQ(10, line->m_InstanceId);
    EXPECT_FALSE(selection->GetAt(8, line));
    EXPECT_EQ(nullptr, line);
    EXPECT_FALSE(selection->GetAt(-1, line));

    BatterStatLine* copy = BatterStatLine::New(1, 1001, kSelectionUser);
    EXPECT_TRUE(selection->Contains(copy)) << "same club, instance and player";
    EXPECT_FALSE(selection->AddUnique(copy));
    BatterStatLine* other = BatterStatLine::New(1, 1001, 302);
    EXPECT_FALSE(selection->Contains(other));
    EXPECT_TRUE(selection->AddUnique(other));
}

TEST_F(StatLineSelectionFixture, WithoutAUserLineTheSelectionIsNotAccepted)
{
    ScriptListClear(m_User->m_SeasonStats->m_Batters);
    StatLineSelection* selection = Game::MatchNew<StatLineSelection>(8);
    EXPECT_FALSE(selection->Select(LeadersOf({1}), kSelectionUser, 1));
    EXPECT_EQ((std::vector<int32_t>{20, 19, 18, 17, 16, 15, 14, 13}), StatLineSelectionHomeRuns(selection));
}

// The target is shared among the leagues: 4 each with two, 2 each with
// three (8 / 3); every league lists the lines of every club.
TEST_F(StatLineSelectionFixture, TheTargetIsSharedAmongTheLeagues)
{
    StatLineSelection* selection = Game::MatchNew<StatLineSelection>(8);
    ASSERT_TRUE(selection->Select(LeadersOf({1, 2}), kSelectionUser, 1));
    EXPECT_EQ((std::vector<int32_t>{20, 19, 18, 17, 16, 15, 14, 3}), StatLineSelectionHomeRuns(selection))
        << "the user's and 3 more, then the next 4";

    EXPECT_FALSE(selection->Select(LeadersOf({1, 2, 3}), kSelectionUser, 4)) << "six lines";
    EXPECT_EQ((std::vector<int32_t>{20, 19, 18, 17, 16, 15}), StatLineSelectionHomeRuns(selection)) << "no league of the user's: no user line";

    EXPECT_FALSE(selection->Select(LeadersOf({1, 2, 3}), kSelectionUser, 1));
    EXPECT_EQ((std::vector<int32_t>{20, 19, 18, 17, 16, 3}), StatLineSelectionHomeRuns(selection));
}

// A walk adds at least one line: with a share of 1 the user's line and one
// more; with a share of 0 still one line per league.
TEST_F(StatLineSelectionFixture, AWalkAddsAtLeastOneLine)
{
    StatLineSelection* one = Game::MatchNew<StatLineSelection>(1);
    ASSERT_TRUE(one->Select(LeadersOf({1}), kSelectionUser, 1));
    EXPECT_EQ((std::vector<int32_t>{20, 3}), StatLineSelectionHomeRuns(one));

    StatLineSelection* none = Game::MatchNew<StatLineSelection>(1);
    ASSERT_TRUE(none->Select(LeadersOf({1, 2}), kSelectionUser, 1));
    EXPECT_EQ((std::vector<int32_t>{20, 19, 3}), StatLineSelectionHomeRuns(none));
}
