#include <gtest/gtest.h>
#include "Game/Data/ItemAmount.h"
#include "Runtime/Scripting/ScriptClass.h"

namespace
{
TEST(ItemAmountTest, KeepsItsIdAndAFullSixtyFourBitAmountAndStartsAtZero)
{
    Game::ItemAmount* item = Game::ItemAmount::New(900, 9000000000);
    EXPECT_EQ(900, item->get_ItemId());
    EXPECT_EQ(9000000000, item->get_Amount());
    Game::ItemAmount* empty = ScriptNew<Game::ItemAmount>();
    EXPECT_EQ(0, empty->get_ItemId());
    EXPECT_EQ(0, empty->get_Amount());
}
}  // namespace
