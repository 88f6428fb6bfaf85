#include <gtest/gtest.h>
#include <cstdlib>
#include "Game/Match/Fielding/FieldingConstants.h"

namespace
{
using Game::FieldingConstants;

TEST(FieldingConstants, EachEntryIsTheFloatNearestItsDecimal)
{
    // The table as written down, index 1 to 83: each must equal the float
    // that parsing the decimal gives (the nearest one).
    const char* const decimals[] = {
        "0.8",  "0.1",  "180",  "0.9",  "0.4", "9",   "18.8", "30",  "30",  "5",   "5",   "2.5", "3",   "40",  "30",  "0.1", "2",
        "0.1",  "0.5",  "0.4",  "0.1",  "0.4", "0.7", "0.3",  "0.45", "0.8", "0.1", "0.45", "0.5", "0.5", "0.2", "0.3", "0.1", "0.5",
        "0.1",  "1",    "7",    "0.3",  "0.5", "0.3", "1",    "2",   "1.2", "40",  "1.5", "1.5", "0.8", "0.6", "5",   "2",   "0.75",
        "75",   "150",  "225",  "1",    "1.5", "40",  "70",   "0.05", "0.15", "55", "75",  "0.95", "30",  "100", "0.5", "10",  "0.2",
        "0.4",  "3",    "5",    "1",    "4",   "3",   "10",   "1.5", "3",   "1.5", "0.25", "1.5", "0.5", "2.5", "2",
    };
    static_assert(sizeof(decimals) / sizeof(decimals[0]) == 83, "83 entries");
    for (int32_t index = 1; index <= 83; ++index)
        EXPECT_EQ(std::strtof(decimals[index - 1], nullptr), FieldingConstants::Get(index)) << "entry " << index;
}

TEST(FieldingConstants, EntryZeroIsZeroAndIndicesOutsideTheTableAnswerZero)
{
    EXPECT_EQ(0.0f, FieldingConstants::Get(0));
    EXPECT_EQ(0.0f, FieldingConstants::Get(-1));
    EXPECT_EQ(0.0f, FieldingConstants::Get(84));
    EXPECT_EQ(std::strtof("18.8", nullptr), FieldingConstants::Get(7)) << "the facing point's distance from home plate";
}
}  // namespace
