#include <gtest/gtest.h>
#include "Game/Data/Mode5LevelTable.h"

using Game::Mode5LevelTable;

namespace
{
TEST(Mode5LevelTable, FirstAndLastValueOfALevelAndKindAndZeroWithoutARow)
{
    Mode5LevelTable::s_Instance = nullptr;
    EXPECT_EQ(0, Mode5LevelTable::FirstValue(1, 1)) << "no rows";
    EXPECT_EQ(0, Mode5LevelTable::LastValue(1, 1));
    Mode5LevelTable* table = Mode5LevelTable::get_Instance();
    table->AddRow(1, 1, 10);
    table->AddRow(1, 2, 20);
    table->AddRow(1, 1, 11);
    table->AddRow(2, 1, 30);
    table->AddRow(1, 1, 12);
    struct Case
    {
        int32_t level, kind, first, last;
    };
    for (const Case& c : {Case{1, 1, 10, 12}, Case{1, 2, 20, 20}, Case{2, 1, 30, 30}, Case{2, 2, 0, 0}, Case{3, 1, 0, 0}})
    {
        EXPECT_EQ(c.first, Mode5LevelTable::FirstValue(c.level, c.kind)) << c.level << "/" << c.kind;
        EXPECT_EQ(c.last, Mode5LevelTable::LastValue(c.level, c.kind)) << c.level << "/" << c.kind;
    }
    table->Clear();
    EXPECT_EQ(0, Mode5LevelTable::LastValue(1, 1));
    Mode5LevelTable::s_Instance = nullptr;
}
}  // namespace
