#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "Game/Data/RangeTables.h"
#include "Runtime/Scripting/ScriptClass.h"

namespace
{
TEST(RangeTablesTest, IntegerBandsAreClosedAndTheFirstHoldingBandWins)
{
    Game::IntRangeTable* bands = ScriptNew<Game::IntRangeTable>();
    EXPECT_EQ(0, bands->get_Count());
    EXPECT_EQ(0, bands->Find(0)) << "no band gives 0";
    bands->Add(10, 19, 3);
    bands->Add(15, 30, 7);
    bands->Add(INT32_MIN, -1, 9);
    EXPECT_EQ(3, bands->get_Count());
    struct Case
    {
        int32_t x;
        int32_t points;
    };
    for (const Case& c : {Case{10, 3}, Case{19, 3}, Case{15, 3}, Case{20, 7}, Case{30, 7}, Case{31, 0}, Case{0, 0},
                          Case{9, 0}, Case{-1, 9}, Case{INT32_MIN, 9}})
        EXPECT_EQ(c.points, bands->Find(c.x)) << c.x;
    bands->Clear();
    EXPECT_EQ(0, bands->get_Count());
    EXPECT_EQ(0, bands->Find(10));
}

TEST(RangeTablesTest, DecimalBandsAreHalfOpenAndTheFirstHoldingBandWins)
{
    Game::FloatRangeTable* bands = ScriptNew<Game::FloatRangeTable>();
    bands->Add(0.300f, 0.350f, 5);
    bands->Add(0.350f, 1.0f, 8);
    bands->Add(0.0f, 0.400f, 2);
    EXPECT_EQ(3, bands->get_Count());
    struct Case
    {
        float x;
        int32_t points;
    };
    for (const Case& c : {Case{0.300f, 5}, Case{0.3499f, 5}, Case{0.350f, 8}, Case{0.999f, 8}, Case{1.0f, 0},
                          Case{0.0f, 2}, Case{0.2f, 2}, Case{-0.1f, 0}})
        EXPECT_EQ(c.points, bands->Find(c.x)) << c.x;
    EXPECT_EQ(0, bands->Find(std::numeric_limits<float>::quiet_NaN())) << "not a number lies in no band";
    bands->Clear();
    EXPECT_EQ(0, bands->Find(0.3f));
}
}  // namespace
