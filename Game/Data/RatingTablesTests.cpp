#include <gtest/gtest.h>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/RangeTables.h"
#include "Game/Data/RatingTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;

// Rows: average (decimal) / hits / counter 6 / counter 7 / counter 13.
const char* const kRatingTestBatterRows =
    "0.000\t0.250\t1\t0\t99\t1\t0\t9\t1\t0\t49\t1\t0\t9\t1\n"
    "0.250\t0.300\t3\t100\t149\t3\t10\t19\t3\t50\t79\t3\t10\t29\t3\n"
    "0.300\t1.001\t5\t150\t999\t5\t20\t99\t5\t80\t999\t5\t30\t999\t5\n"
    "0.000\t1.001\t70\t0\t999\t70\t0\t99\t70\t0\t999\t70\t0\t999\t70\n";
// Rows: ERA / counter 2 / counter 1 / counter 10 / WHIP (decimal).
const char* const kRatingTestPitcherRows =
    "0.00\t3.00\t5\t10\t99\t5\t540\t999\t5\t150\t999\t5\t0.00\t1.10\t5\n"
    "3.00\t99.99\t1\t0\t9\t1\t0\t539\t1\t0\t149\t1\t1.10\t99.99\t1\n";

class RatingTablesTest : public ::testing::Test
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

    ScopedTableAssets m_Assets;
};

TEST_F(RatingTablesTest, EachRatingRowAddsOneBandToEveryContainerInFileOrder)
{
    m_Assets.Set("BatterRatingTable", kRatingTestBatterRows);
    Game::BatterRatingTable* batter = Game::BatterRatingTable::get_Instance();
    ASSERT_TRUE(batter->Load());
    EXPECT_EQ("BatterRatingTable (4, 4, 4, 4, 4 bands)", DataTableTesting::Utf8(batter->Describe()));
    struct Case
    {
        float average;
        int32_t hits, c6, c7, c13;
        int32_t points;
    };
    const Case cases[] = {
        {0.0f, 0, 0, 0, 0, 5},           // the lowest band of each: a batter with no at-bats averages 0
        {0.250f, 100, 10, 50, 10, 15},   // both edges of the second bands
        {0.2999f, 149, 19, 79, 29, 15},
        {0.300f, 150, 20, 80, 30, 25},   // 0.300 is in the third average band, not the second
        {0.300f, 99, 9, 49, 9, 9},       // mixed bands
        {1.5f, 1000, 100, 1000, 1000, 0},  // no band holds any figure
        {0.5f, -1, -1, -1, -1, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.points, batter->Grade(c.average, c.hits, c.c6, c.c7, c.c13)) << c.average << "/" << c.hits;

    // A second load without an unload appends a copy; the first copy answers.
    ASSERT_TRUE(batter->Load());
    EXPECT_EQ("BatterRatingTable (8, 8, 8, 8, 8 bands)", DataTableTesting::Utf8(batter->Describe()));
    EXPECT_EQ(15, batter->Grade(0.25f, 100, 10, 50, 10));
    batter->Unload();
    EXPECT_EQ("BatterRatingTable (0, 0, 0, 0, 0 bands)", DataTableTesting::Utf8(batter->Describe()));
    EXPECT_EQ(0, batter->Grade(0.0f, 0, 0, 0, 0));
}

TEST_F(RatingTablesTest, BothPitcherSheetsReadTheSameFormatWithDecimalWhipBands)
{
    m_Assets.Set("PitcherRatingTableA", kRatingTestPitcherRows);
    m_Assets.Set("PitcherRatingTableB", "0.00\t99.99\t2\t0\t99\t2\t0\t999\t2\t0\t999\t2\t0.00\t99.99\t2\n");
    Game::PitcherRatingTableA* a = Game::PitcherRatingTableA::get_Instance();
    Game::PitcherRatingTableB* b = Game::PitcherRatingTableB::get_Instance();
    ASSERT_TRUE(a->Load());
    ASSERT_TRUE(b->Load());
    EXPECT_EQ("PitcherRatingTableA (2, 2, 2, 2, 2 bands)", DataTableTesting::Utf8(a->Describe()));
    EXPECT_EQ("PitcherRatingTableB (1, 1, 1, 1, 1 bands)", DataTableTesting::Utf8(b->Describe()));
    EXPECT_EQ(25, a->m_Sheet->Grade(2.5f, 10, 540, 150, 1.05f));
    EXPECT_EQ(5, a->m_Sheet->Grade(3.0f, 9, 539, 149, 1.10f)) << "3.00 and 1.10 open the second bands";
    EXPECT_EQ(13, a->m_Sheet->Grade(2.99f, 9, 539, 149, 1.0999f));
    EXPECT_EQ(0, a->m_Sheet->Grade(99.99f, 100, 1000, 1000, 99.99f)) << "upper bounds of decimal bands are open";
    EXPECT_EQ(10, b->m_Sheet->Grade(1.0f, 1, 1, 1, 1.0f));
    a->Unload();
    EXPECT_EQ(0, a->m_Sheet->Grade(2.5f, 10, 540, 150, 1.05f));
    EXPECT_EQ(10, b->m_Sheet->Grade(1.0f, 1, 1, 1, 1.0f)) << "each table owns its sheet";
}

TEST_F(RatingTablesTest, ARowFailingPartWayKeepsTheBandsOfItsEarlierGroups)
{
    Game::BatterRatingTable* batter = Game::BatterRatingTable::get_Instance();
    // Row 2 fails in column 7 (group 3): groups 1 and 2 of it are in.
    m_Assets.Set("BatterRatingTable",
                 "0.0\t1.0\t1\t0\t9\t1\t0\t9\t1\t0\t9\t1\t0\t9\t1\n"
                 "0.0\t1.0\t2\t0\t9\t2\t0\tx\t2\t0\t9\t2\t0\t9\t2\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([&] { batter->Load(); }));
    EXPECT_EQ("BatterRatingTable (2, 2, 1, 1, 1 bands)", DataTableTesting::Utf8(batter->Describe()));
    batter->Unload();
    m_Assets.Set("BatterRatingTable", "0.0\t1.0\t1\t0\t9\t1\t0\t9\t1\t0\t9\t1\t0\t9\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([&] { batter->Load(); })) << "15 columns are read";
    EXPECT_EQ("BatterRatingTable (1, 1, 1, 1, 0 bands)", DataTableTesting::Utf8(batter->Describe()));
    batter->Unload();
    m_Assets.Set("BatterRatingTable", "0.0\t1.0\t1\t0\t9\t1\t0\t9\t1\t0\t9\t1\t0.5\t9\t1\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([&] { batter->Load(); })) << "the batter's fifth bounds are integers";
    Game::PitcherRatingTableA* pitcher = Game::PitcherRatingTableA::get_Instance();
    m_Assets.Set("PitcherRatingTableA", "0.0\t1.0\t1\t0\t9\t1\t0\t9\t1\t0\t9\t1\t0.5\t9.5\t1\n");
    EXPECT_TRUE(pitcher->Load()) << "the pitchers' fifth bounds are decimals";

    // A missing asset leaves the containers as they were.
    m_Assets.Remove("PitcherRatingTableA");
    EXPECT_FALSE(pitcher->Load());
    EXPECT_EQ("PitcherRatingTableA (1, 1, 1, 1, 1 bands)", DataTableTesting::Utf8(pitcher->Describe()));
}

TEST_F(RatingTablesTest, StatPointWeightsSkipOutOfRangeIndexesAndLaterRowsOverwrite)
{
    Game::StatPointTable* points = Game::StatPointTable::get_Instance();
    EXPECT_EQ("StatPointTable (12 weights)", DataTableTesting::Utf8(points->Describe()));
    m_Assets.Set("StatPointTable", "3\t7\n12\t5\n-1\t4\n3\t9\n11\t-2\n0\t1\n");
    ASSERT_TRUE(points->Load());
    EXPECT_EQ(9, Game::StatPointTable::GetWeight(3));
    EXPECT_EQ(-2, Game::StatPointTable::GetWeight(11));
    EXPECT_EQ(1, Game::StatPointTable::GetWeight(0));
    for (int32_t i : {1, 2, 4, 5, 6, 7, 8, 9, 10})
        EXPECT_EQ(0, Game::StatPointTable::GetWeight(i)) << i;

    // Both columns parse before the index is checked.
    points->Unload();
    m_Assets.Set("StatPointTable", "1\t5\n99\tx\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([&] { points->Load(); }));
    EXPECT_EQ(5, Game::StatPointTable::GetWeight(1));
    m_Assets.Set("StatPointTable", "2\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([&] { points->Load(); })) << "two columns are read";

    points->Unload();
    for (int32_t i = 0; i < Game::StatPointTable::kWeightCount; ++i)
        EXPECT_EQ(0, Game::StatPointTable::GetWeight(i)) << i;
    m_Assets.Remove("StatPointTable");
    EXPECT_FALSE(points->Load());
}

TEST_F(RatingTablesTest, WeightedTermsCountOnlyFiguresOfOneOrMoreAndWrap)
{
    m_Assets.Set("StatPointTable", "6\t3\n7\t2147483647\n");
    ASSERT_TRUE(Game::StatPointTable::get_Instance()->Load());
    EXPECT_EQ(10 + 12, Game::StatPointTable::AddWeighted(10, 4, 6));
    EXPECT_EQ(10, Game::StatPointTable::AddWeighted(10, 0, 6));
    EXPECT_EQ(10, Game::StatPointTable::AddWeighted(10, -5, 6));
    EXPECT_EQ(10, Game::StatPointTable::AddWeighted(10, 100, 8)) << "weight 0";
    // 2 x 2147483647 wraps to -2; -2 + 1 = -1.
    EXPECT_EQ(-1, Game::StatPointTable::AddWeighted(1, 2, 7));
    EXPECT_EQ(-2, Game::StatPointTable::AddWeighted(INT32_MAX, 1, 7)) << "the sum wraps too";
}
}  // namespace
