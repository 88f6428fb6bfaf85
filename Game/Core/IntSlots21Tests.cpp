#include <gtest/gtest.h>
#include "Game/Core/IntSlots21.h"

namespace
{
TEST(IntSlots21, HoldsTwentyOneZeros)
{
    Game::IntSlots21* slots = ScriptNew<Game::IntSlots21>();
    ASSERT_NE(nullptr, slots->values);
    ASSERT_EQ(21, slots->values->Length());
    for (int32_t i = 0; i < 21; ++i)
        EXPECT_EQ(0, (*slots->values)[i]);
    slots->Accept(1.5f);
    EXPECT_EQ(0, (*slots->values)[0]) << "the generic member does nothing";
}
}  // namespace
