#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/RangeTables.h"
#include "Game/Data/RatingTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::BatterStat;
using Game::BatterStatLine;
using Game::PitcherStat;
using Game::PitcherStatLine;

Game::BatterStatLine* RatingsBatter(std::initializer_list<std::pair<BatterStat, int32_t>> counters)
{
    BatterStatLine* line = BatterStatLine::New(1, 2, 0);
    for (const auto& [stat, value] : counters)
        (*line->m_Counters)[static_cast<int32_t>(stat)] = value;
    return line;
}

Game::PitcherStatLine* RatingsPitcher(std::initializer_list<std::pair<PitcherStat, int32_t>> counters)
{
    PitcherStatLine* line = PitcherStatLine::New(1, 2, 0);
    for (const auto& [stat, value] : counters)
        (*line->m_Counters)[static_cast<int32_t>(stat)] = value;
    return line;
}

class StatLineRatingsTest : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Game::BatterRatingTable::get_Instance()->Unload();
        Game::PitcherRatingTableA::get_Instance()->Unload();
        Game::PitcherRatingTableB::get_Instance()->Unload();
        Game::StatPointTable::get_Instance()->Unload();
    }
    void LoadRatings()
    {
        // Average / hits / home runs / runs batted in / steals.
        m_Assets.Set("BatterRatingTable",
                     "0.000\t0.300\t1\t0\t9\t1\t0\t9\t1\t0\t9\t1\t0\t9\t1\n"
                     "0.300\t1.001\t5\t10\t99\t5\t10\t99\t5\t10\t99\t5\t10\t99\t5\n");
        // ERA / wins / outs / strikeouts / WHIP.
        m_Assets.Set("PitcherRatingTableA",
                     "0.00\t3.00\t5\t10\t99\t5\t540\t999\t5\t150\t999\t5\t0.00\t1.10\t5\n"
                     "3.00\t99.99\t1\t0\t9\t1\t0\t539\t1\t0\t149\t1\t1.10\t99.99\t1\n");
        m_Assets.Set("PitcherRatingTableB", "0.00\t99.99\t2\t0\t99\t2\t0\t999\t2\t0\t999\t2\t0.00\t99.99\t2\n");
        ASSERT_TRUE(Game::BatterRatingTable::get_Instance()->Load());
        ASSERT_TRUE(Game::PitcherRatingTableA::get_Instance()->Load());
        ASSERT_TRUE(Game::PitcherRatingTableB::get_Instance()->Load());
    }

    ScopedTableAssets m_Assets;
};

TEST_F(StatLineRatingsTest, ABatterIsGradedOnAverageHitsHomeRunsRunsBattedInAndSteals)
{
    LoadRatings();
    // 10 at-bats, 4 hits (.400): the upper average band; the rest low.
    BatterStatLine* hitter = RatingsBatter({{BatterStat::PlateAppearances, 10}, {BatterStat::Singles, 2}, {BatterStat::Doubles, 1},
                                            {BatterStat::HomeRuns, 1}});
    EXPECT_EQ(5 + 1 + 1 + 1 + 1, Game::BatterRatingTable::Rate(hitter));
    BatterStatLine* slugger = RatingsBatter({{BatterStat::PlateAppearances, 40}, {BatterStat::HomeRuns, 12},
                                             {BatterStat::RunsBattedIn, 30}, {BatterStat::Steals, 10}});
    EXPECT_EQ(5 + 5 + 5 + 5 + 5, Game::BatterRatingTable::Rate(slugger));
    // No at-bats: an average of 0, graded by the band holding 0.
    EXPECT_EQ(5, Game::BatterRatingTable::Rate(RatingsBatter({})));
    EXPECT_EQ(5, Game::BatterRatingTable::Rate(RatingsBatter({{BatterStat::PlateAppearances, 3}, {BatterStat::Walks, 3}})));
}

TEST_F(StatLineRatingsTest, APitcherIsGradedOnEraWinsOutsStrikeoutsAndWhipBySheet)
{
    LoadRatings();
    // Nine innings, 3 earned runs (ERA 3.00), 8 hits and a walk (WHIP 1.00).
    PitcherStatLine* starter = RatingsPitcher({{PitcherStat::Games, 1}, {PitcherStat::Outs, 27}, {PitcherStat::EarnedRuns, 3},
                                               {PitcherStat::HitsAllowed, 8}, {PitcherStat::Walks, 1}, {PitcherStat::Wins, 1},
                                               {PitcherStat::Strikeouts, 10}});
    EXPECT_EQ(1 + 1 + 1 + 1 + 5, Game::PitcherRatingTableA::Rate(starter)) << "3.00 opens the second ERA band";
    EXPECT_EQ(10, Game::PitcherRatingTableB::Rate(starter));
    EXPECT_EQ(Game::PitcherRatingTableA::Rate(starter), Game::PitcherRatingTableA::get_Instance()->m_Sheet->Rate(starter));
}

TEST_F(StatLineRatingsTest, NullAndLinesOfTheOtherKindAreWorthNothing)
{
    LoadRatings();
    BatterStatLine* batter = RatingsBatter({});
    PitcherStatLine* pitcher = RatingsPitcher({});
    ASSERT_GT(Game::BatterRatingTable::Rate(batter), 0);
    ASSERT_GT(Game::PitcherRatingTableB::Rate(pitcher), 0);
    EXPECT_EQ(0, Game::BatterRatingTable::Rate(nullptr));
    EXPECT_EQ(0, Game::BatterRatingTable::Rate(pitcher));
    EXPECT_EQ(0, Game::PitcherRatingTableA::Rate(nullptr));
    EXPECT_EQ(0, Game::PitcherRatingTableA::Rate(batter));
    EXPECT_EQ(0, Game::PitcherRatingTableB::Rate(batter));
    EXPECT_EQ(0, Game::PitcherRatingTableB::Rate(ScriptNew<Game::FloatRangeTable>()));

    Reset();
    EXPECT_EQ(0, Game::BatterRatingTable::Rate(batter)) << "after Unload nothing is graded";
    EXPECT_EQ(0, Game::PitcherRatingTableB::Rate(pitcher));
}

TEST_F(StatLineRatingsTest, WeightedPointsAddOnlyFiguresOfOneOrMoreInWrappingArithmetic)
{
    m_Assets.Set("StatPointTable", "1\t10\n2\t20\n3\t30\n4\t1\n5\t2\n6\t1\n7\t2\n8\t3\n9\t4\n10\t5\n11\t6\n");
    ASSERT_TRUE(Game::StatPointTable::get_Instance()->Load());
    // Doubles count once inside hits and once more with their own weight.
    EXPECT_EQ(2 * 1 + 2 * 2, Game::StatPointTable::BatterPoints(RatingsBatter({{BatterStat::Doubles, 2}})));
    EXPECT_EQ(3 * 1 + 1 * 3 + 1 * 4 + 2 * 5 + 3 * 6,
              Game::StatPointTable::BatterPoints(RatingsBatter({{BatterStat::Singles, 1}, {BatterStat::Triples, 1}, {BatterStat::HomeRuns, 1},
                                                                {BatterStat::RunsBattedIn, 2}, {BatterStat::Steals, 3}})));
    EXPECT_EQ(0, Game::StatPointTable::BatterPoints(RatingsBatter({{BatterStat::RunsBattedIn, -4}, {BatterStat::Walks, 9}})))
        << "negative figures and unweighted counters add nothing";
    EXPECT_EQ(1 * 10 + 2 * 20 + 3 * 30 + 27 * 1 + 9 * 2,
              Game::StatPointTable::PitcherPoints(RatingsPitcher({{PitcherStat::Wins, 1}, {PitcherStat::Saves, 2}, {PitcherStat::Holds, 3},
                                                                  {PitcherStat::Outs, 27}, {PitcherStat::Strikeouts, 9},
                                                                  {PitcherStat::Losses, 5}})));
    EXPECT_EQ(0, Game::StatPointTable::PitcherPoints(RatingsPitcher({{PitcherStat::Wins, -1}, {PitcherStat::Outs, 0}})));

    // Sums past the 32-bit range wrap instead of overflowing.
    m_Assets.Set("StatPointTable", "4\t2147483647\n5\t2\n");
    ASSERT_TRUE(Game::StatPointTable::get_Instance()->Load());
    EXPECT_EQ(static_cast<int32_t>(3u * 2147483647u + 2u * 2147483647u),
              Game::StatPointTable::PitcherPoints(RatingsPitcher({{PitcherStat::Outs, 3}, {PitcherStat::Strikeouts, 2147483647}})));

    Game::StatPointTable::get_Instance()->Unload();
    EXPECT_EQ(0, Game::StatPointTable::BatterPoints(RatingsBatter({{BatterStat::Doubles, 2}})));
    EXPECT_EQ(0, Game::StatPointTable::PitcherPoints(RatingsPitcher({{PitcherStat::Outs, 27}})));
    EXPECT_EQ("NullReferenceException: ",
              ScriptApiTestSupport::RaisedBy([] { Game::StatPointTable::BatterPoints(nullptr); }));
}
}  // namespace
