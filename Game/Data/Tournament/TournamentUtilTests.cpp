#include <gtest/gtest.h>
#include <climits>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/TextTables.h"
#include "Game/Data/Tournament/TournamentUtil.h"

namespace
{
using Game::TournamentUtil;

TEST(TournamentUtilTest, TeamsInRoundIsTwoToTheRoundsLeftTruncated)
{
    struct Case
    {
        int32_t round;
        int32_t roundCount;
        int32_t teams;
    };
    const Case cases[] = {
        {1, 5, 32}, {5, 5, 2}, {6, 5, 1}, {7, 5, 0}, {1, 0, 1}, {20, 5, 0},
        // A round far below the count saturates instead of overflowing.
        {1, 30, 1073741824}, {1, 31, INT_MAX}, {-100, 5, INT_MAX}, {INT_MIN, INT_MAX, INT_MAX}, {INT_MAX, INT_MIN, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.teams, TournamentUtil::TeamsInRound(c.round, c.roundCount)) << c.round << " of " << c.roundCount;
}

class TournamentUtilTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::GameTextTable::get_Instance()->Unload();
        m_Assets.Set("GameText", "950054\tround of {0}\n950055\tfinal\n930172\tsolo\n");
        m_Assets.Set("GameText2", "");
        ASSERT_TRUE(Game::GameTextTable::get_Instance()->Load());
    }
    void TearDown() override { Game::GameTextTable::get_Instance()->Unload(); }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(TournamentUtilTextTest, TheFinalUpToTwoTeamsElseTheRoundOfTheCount)
{
    EXPECT_EQ("final", DataTableTesting::Utf8(TournamentUtil::GetRoundLabel(2)));
    EXPECT_EQ("final", DataTableTesting::Utf8(TournamentUtil::GetRoundLabel(1)));
    EXPECT_EQ("final", DataTableTesting::Utf8(TournamentUtil::GetRoundLabel(-3)));
    EXPECT_EQ("round of 4", DataTableTesting::Utf8(TournamentUtil::GetRoundLabel(4)));
    EXPECT_EQ("round of 3", DataTableTesting::Utf8(TournamentUtil::GetRoundLabel(3)));
}

TEST_F(TournamentUtilTextTest, OnlyModeOneHasALabel)
{
    EXPECT_EQ("solo", DataTableTesting::Utf8(TournamentUtil::GetModeLabel(1)));
    EXPECT_EQ("", DataTableTesting::Utf8(TournamentUtil::GetModeLabel(0)));
    EXPECT_EQ("", DataTableTesting::Utf8(TournamentUtil::GetModeLabel(2)));
}
}  // namespace
