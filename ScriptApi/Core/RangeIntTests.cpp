#include <gtest/gtest.h>
#include <climits>
#include "ScriptApi/Core/RangeInt.h"

using NuvexEngine::RangeInt;

TEST(RangeInt, EndIsStartPlusLengthWithWrap)
{
    EXPECT_EQ(RangeInt(3, 4).get_end(), 7);
    EXPECT_EQ(RangeInt(INT_MAX, 1).get_end(), INT_MIN);
    EXPECT_EQ(sizeof(RangeInt), 8u);
}
