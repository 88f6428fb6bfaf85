#include <gtest/gtest.h>
#include "Game/Data/LeagueTierTable.h"
#include "Runtime/Scripting/ScriptingApi.h"

TEST(LeagueTierTable, TheFirstRowOfTheKindWhoseInclusiveRangeHoldsTheScore)
{
    Game::LeagueTierTable* table = Game::LeagueTierTable::get_Instance();
    table->Clear();
    EXPECT_EQ(nullptr, Game::LeagueTierTable::Find(3, 10));
    Game::LeagueTierRow* low = table->AddRow(3, 1, ScriptingStringNew("low"), 0, 99);
    Game::LeagueTierRow* other = table->AddRow(4, 1, ScriptingStringNew("other"), 0, 99);
    table->AddRow(3, 2, ScriptingStringNew("shadowed"), 50, 150);
    EXPECT_EQ(low, Game::LeagueTierTable::Find(3, 99)) << "both ends inclusive, table order";
    EXPECT_EQ(other, Game::LeagueTierTable::Find(4, 0));
    EXPECT_EQ(2, Game::LeagueTierTable::Find(3, 100)->m_Level);
    EXPECT_EQ(nullptr, Game::LeagueTierTable::Find(3, 151));
    EXPECT_EQ(nullptr, Game::LeagueTierTable::Find(5, 10));
    table->Clear();
}
