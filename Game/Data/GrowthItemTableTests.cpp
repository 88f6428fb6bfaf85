#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/GrowthItemTable.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::GrowthItemRow;
using Game::GrowthItemTable;

class GrowthItemTableTest : public ::testing::Test
{
protected:
    void SetUp() override { GrowthItemTable::get_Instance()->Unload(); }
    void TearDown() override { GrowthItemTable::get_Instance()->Unload(); }
    ScopedTableAssets m_Assets;
};

TEST_F(GrowthItemTableTest, TheFirstRowOfAKindAndLevelAnswersWithItsCostAndSixtyFourBitAmount)
{
    m_Assets.Set("GrowthItemTable", "1\t1\t100\t5000000\n1\t2\t250\t12345678901\n2\t1\t0\t0\n1\t2\t999\t1\n");
    ASSERT_TRUE(GrowthItemTable::get_Instance()->Load());
    EXPECT_EQ("GrowthItemTable (4 rows)", DataTableTesting::Utf8(GrowthItemTable::get_Instance()->Describe()));
    struct Case
    {
        int32_t kind;
        int32_t level;
        int32_t cost;    // -1: no row
        int64_t amount;
    };
    const Case cases[] = {
        {1, 1, 100, 5000000},
        {1, 2, 250, 12345678901LL},  // the first of two rows, beyond 32 bits
        {2, 1, 0, 0},
        {2, 2, -1, 0},
        {3, 1, -1, 0},
        {1, 0, -1, 0},
    };
    for (const Case& c : cases)
    {
        GameLogTesting::Recorder log;
        GrowthItemRow* row = GrowthItemTable::Get(c.kind, c.level);
        if (c.cost < 0)
        {
            EXPECT_EQ(nullptr, row) << c.kind << "/" << c.level;
            EXPECT_EQ(1u, log.Entries().size()) << "a miss is logged";
            continue;
        }
        ASSERT_NE(nullptr, row) << c.kind << "/" << c.level;
        EXPECT_EQ(c.cost, row->m_Cost);
        EXPECT_EQ(c.amount, row->m_Amount);
    }
    GrowthItemTable::get_Instance()->Unload();
    EXPECT_EQ(nullptr, GrowthItemTable::Get(1, 1));
}

TEST_F(GrowthItemTableTest, ABadRowFailsTheLoadWithALogNamingTheTableAndKeepsTheRowsBefore)
{
    for (const char* text : {"1\t1\t100\t5\n1\t2\t100\n", "1\t1\t100\t5\n1\t2\tmany\t5\n", "1\t1\t100\t5\n1\t2\t1\t99999999999999999999\n"})
    {
        GrowthItemTable::get_Instance()->Unload();
        m_Assets.Set("GrowthItemTable", text);
        GameLogTesting::Recorder log;
        EXPECT_FALSE(GrowthItemTable::get_Instance()->Load()) << text;
        ASSERT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat)) << text;
        bool named = false;
        for (const std::string& arg : log.Entries()[0].args)
            named = named || arg == "GrowthItemTable";
        EXPECT_TRUE(named) << text;
        EXPECT_EQ(1, GrowthItemTable::get_Instance()->m_Rows->m_Size) << text;
    }
    m_Assets.Remove("GrowthItemTable");
    EXPECT_FALSE(GrowthItemTable::get_Instance()->Load()) << "a missing asset";
    EXPECT_EQ(1, GrowthItemTable::get_Instance()->m_Rows->m_Size);
}
}  // namespace
