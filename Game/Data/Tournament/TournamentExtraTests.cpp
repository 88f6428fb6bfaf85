#include <gtest/gtest.h>
#include "Game/Data/Tournament/TournamentExtra.h"

namespace
{
using Game::TournamentExtra;
using Game::TournamentValues;

TEST(TournamentExtraTest, ANewExtraHoldsAZeroValuesBlockNeverNull)
{
    TournamentExtra* extra = ScriptNew<TournamentExtra>();
    ASSERT_NE(nullptr, extra->get_Values());
    TournamentValues* values = extra->get_Values();
    EXPECT_EQ(0, values->get_Value1());
    EXPECT_EQ(0, values->get_Value2());
    EXPECT_EQ(0, values->get_Value3());
    EXPECT_EQ(0, values->get_Value4());
    EXPECT_EQ(0, extra->get_Value1());
    EXPECT_EQ(nullptr, extra->get_Link());
    EXPECT_NE(values, ScriptNew<TournamentExtra>()->get_Values()) << "each record its own block";

    extra->set_Value1(1);
    extra->set_Value2(2);
    extra->set_Value3(3);
    extra->set_Link(values);
    EXPECT_EQ(1, extra->get_Value1());
    EXPECT_EQ(2, extra->get_Value2());
    EXPECT_EQ(3, extra->get_Value3());
    EXPECT_EQ(values, extra->get_Link());
}

TEST(TournamentExtraTest, ThreeValuesLeaveTheFourthAtZero)
{
    TournamentValues* values = TournamentValues::Create(1, 2, 3);
    EXPECT_EQ(1, values->get_Value1());
    EXPECT_EQ(2, values->get_Value2());
    EXPECT_EQ(3, values->get_Value3());
    EXPECT_EQ(0, values->get_Value4());
    values->set_Value4(-4);
    EXPECT_EQ(-4, values->get_Value4());
}
}  // namespace
