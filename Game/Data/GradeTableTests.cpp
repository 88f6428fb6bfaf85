#include <gtest/gtest.h>
#include "Game/Data/GradeTable.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
TEST(GradeTable, TheFirstRowWhoseInclusiveRangeHoldsTheValue)
{
    Game::GradeTable* table = Game::GradeTable::get_Instance();
    EXPECT_EQ(nullptr, Game::GradeTable::FindForValue(50));
    table->AddRow(1, 0, 49, ScriptingStringNew("C"));
    table->AddRow(2, 50, 79, ScriptingStringNew("B"));
    table->AddRow(3, 70, 100, ScriptingStringNew("A"));
    EXPECT_EQ(3, table->get_Count());
    EXPECT_EQ(1, Game::GradeTable::FindForValue(49)->m_Rank);
    EXPECT_EQ(2, Game::GradeTable::FindForValue(50)->m_Rank);
    EXPECT_EQ(2, Game::GradeTable::FindForValue(75)->m_Rank) << "the first of two rows";
    EXPECT_EQ(3, Game::GradeTable::FindForValue(100)->m_Rank);
    EXPECT_EQ(nullptr, Game::GradeTable::FindForValue(101));
    EXPECT_EQ(nullptr, Game::GradeTable::FindForValue(-1));
    table->Clear();
}
}  // namespace
