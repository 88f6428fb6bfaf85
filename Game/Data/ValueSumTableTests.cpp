#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/ValueSumTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::ValueSumTable;
using GameLogTesting::Recorder;

// id, owner, group, sub, value
class ValueSumTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ValueSumTable::get_Instance()->Unload();
        m_Assets.Set("ValueSumTable", "1\t5\t1\t7\t1\n2\t5\t1\t8\t2\n3\t5\t2\t7\t40\n4\t6\t1\t7\t100\n5\t0\t1\t7\t9\n");
        ASSERT_TRUE(ValueSumTable::get_Instance()->Load());
    }
    void TearDown() override { ValueSumTable::get_Instance()->Unload(); }
    ScopedTableAssets m_Assets;
};

TEST_F(ValueSumTableTest, FindTakesTheFirstRowOfOwnerAndSubKeyAndLogsAMiss)
{
    Recorder log;
    ASSERT_NE(nullptr, ValueSumTable::Find(5, 7));
    EXPECT_EQ(1, ValueSumTable::Find(5, 7)->m_Id) << "the first of two matches in file order";
    EXPECT_EQ(2, ValueSumTable::Find(5, 8)->m_Id);
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ(nullptr, ValueSumTable::Find(5, 9));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"ValueSumTable (5 rows)", "5", "9"}), log.Entries()[0].args);
    log.Clear();
    EXPECT_EQ(nullptr, ValueSumTable::Find(0, 7)) << "a row with owner 0 exists, yet the lookup is refused";
    EXPECT_EQ(nullptr, ValueSumTable::Find(-1, 7));
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ(5, ValueSumTable::get_Count());
}

TEST_F(ValueSumTableTest, SumValuesAddsTheMatchingValuesAndIsZeroWithoutAMatch)
{
    EXPECT_EQ(3.0f, ValueSumTable::SumValues(5, 1));
    EXPECT_EQ(40.0f, ValueSumTable::SumValues(5, 2));
    EXPECT_EQ(0.0f, ValueSumTable::SumValues(5, 3));
    EXPECT_EQ(9.0f, ValueSumTable::SumValues(0, 1));

    // Single precision, each value narrowed before it is added in file order:
    // 16777216 + 1 + 1 stays 16777216 where a wider sum would give 16777218.
    ValueSumTable::get_Instance()->Unload();
    m_Assets.Set("ValueSumTable", "1\t1\t1\t0\t16777216\n2\t1\t1\t0\t1\n3\t1\t1\t0\t1\n");
    ASSERT_TRUE(ValueSumTable::get_Instance()->Load());
    EXPECT_EQ(16777216.0f, ValueSumTable::SumValues(1, 1));
}

TEST_F(ValueSumTableTest, AShortRowStopsTheLoad)
{
    ValueSumTable::get_Instance()->Unload();
    m_Assets.Set("ValueSumTable", "1\t1\t1\t1\t1\n2\t1\t1\t1\n");
    EXPECT_NE(std::string::npos,
              ScriptApiTestSupport::RaisedBy([] { ValueSumTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    EXPECT_EQ(1, ValueSumTable::get_Count());
}
}  // namespace
