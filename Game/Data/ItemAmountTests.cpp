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

namespace
{
int g_ItemAmountLookups = 0;
ScriptingObject* g_ItemAmountRow = nullptr;

ScriptingObject* ItemAmountTestLookup(int32_t)
{
    ++g_ItemAmountLookups;
    return g_ItemAmountRow;
}

TEST(ItemAmountTest, LooksItsRowUpOnlyForAnIdAboveZero)
{
    g_ItemAmountRow = ScriptNew<ScriptingObject>();
    g_ItemAmountLookups = 0;
    Game::ItemAmount::s_RowLookup = &ItemAmountTestLookup;
    EXPECT_EQ(g_ItemAmountRow, Game::ItemAmount::New(12, 1)->get_Row());
    EXPECT_EQ(nullptr, Game::ItemAmount::New(0, 5)->get_Row());
    EXPECT_EQ(nullptr, Game::ItemAmount::New(-3, 5)->get_Row());
    EXPECT_EQ(nullptr, ScriptNew<Game::ItemAmount>()->get_Row());
    EXPECT_EQ(1, g_ItemAmountLookups);
    Game::ItemAmount::s_RowLookup = nullptr;
    EXPECT_EQ(nullptr, Game::ItemAmount::New(12, 1)->get_Row()) << "no item table: no row";
    g_ItemAmountRow = nullptr;
}
}  // namespace
