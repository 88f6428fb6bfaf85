#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/HubSlotTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::HubSlotRow;
using Game::HubSlotTable;
using GameLogTesting::Recorder;
using ScriptApiTestSupport::RaisedBy;

class HubSlotTableTest : public ::testing::Test
{
protected:
    void SetUp() override { HubSlotTable::get_Instance()->Unload(); }
    void TearDown() override { HubSlotTable::get_Instance()->Unload(); }
    ScopedTableAssets m_Assets;
};

TEST_F(HubSlotTableTest, RowsAreKeyedByColumnOneAndOpenOnlyForOne)
{
    m_Assets.Set("HubSlotTable", "70\t2\t25\t9000000000\t1\n71\t1\t30\t-5\t0\n72\t3\t35\t0\t2\n73\t4\t40\t0\t255\textra\n");
    ASSERT_TRUE(HubSlotTable::get_Instance()->Load());
    EXPECT_EQ(4, HubSlotTable::get_Count());
    HubSlotRow* row = HubSlotTable::Get(2);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(70, row->m_RowId);
    EXPECT_EQ(2, row->m_Slot);
    EXPECT_EQ(25, row->m_Value);
    EXPECT_EQ(9000000000, row->m_Amount);
    EXPECT_TRUE(row->m_Open);
    EXPECT_FALSE(HubSlotTable::Get(1)->m_Open);
    EXPECT_FALSE(HubSlotTable::Get(3)->m_Open) << "2 starts closed";
    EXPECT_FALSE(HubSlotTable::Get(4)->m_Open);
    EXPECT_EQ(-5, HubSlotTable::Get(1)->m_Amount);
    EXPECT_EQ("HubSlotTable (4 rows)", DataTableTesting::Utf8(HubSlotTable::get_Instance()->Describe()));
}

TEST_F(HubSlotTableTest, ANewRowStartsColumnTwoAtTen)
{
    EXPECT_EQ(10, ScriptNew<HubSlotRow>()->m_Value);
}

TEST_F(HubSlotTableTest, GetIsSilentForZeroOrBelowAndLogsOtherMisses)
{
    m_Assets.Set("HubSlotTable", "1\t1\t0\t0\t1\n2\t2\t0\t0\t1\n4\t4\t0\t0\t1\n");
    ASSERT_TRUE(HubSlotTable::get_Instance()->Load());
    Recorder log;
    EXPECT_EQ(nullptr, HubSlotTable::Get(0));
    EXPECT_EQ(nullptr, HubSlotTable::Get(-2));
    EXPECT_EQ(0u, log.Entries().size());
    // The slot store fills entries 1..count: with slots 1, 2 and 4 the third
    // entry stays empty and slot 4 is never placed.
    ASSERT_EQ(3, HubSlotTable::get_Count());
    EXPECT_NE(nullptr, HubSlotTable::Get(1));
    EXPECT_NE(nullptr, HubSlotTable::Get(2));
    EXPECT_EQ(nullptr, HubSlotTable::Get(3));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"HubSlotTable (3 rows)", "3"}), log.Entries()[0].args);
}

TEST_F(HubSlotTableTest, OpenFlagOutsideAByteOverflowsAndARepeatedSlotIsADuplicate)
{
    const std::string overflow = "OverflowException: Value was either too large or too small for an unsigned byte.";
    for (const char* flag : {"256", "-1"})
    {
        HubSlotTable::get_Instance()->Unload();
        m_Assets.Set("HubSlotTable", std::string("1\t1\t0\t0\t1\n2\t2\t0\t0\t") + flag + "\n");
        EXPECT_EQ(overflow, RaisedBy([] { HubSlotTable::get_Instance()->Load(); })) << flag;
        EXPECT_EQ(1, HubSlotTable::get_Count());
    }
    HubSlotTable::get_Instance()->Unload();
    m_Assets.Set("HubSlotTable", "1\t1\t0\t0\t1\n2\t1\t0\t0\t0\n");
    EXPECT_NE(std::string::npos, RaisedBy([] { HubSlotTable::get_Instance()->Load(); }).find("same key"));
    EXPECT_TRUE(HubSlotTable::Get(1)->m_Open);
    HubSlotTable::get_Instance()->Unload();
    m_Assets.Set("HubSlotTable", "1\t1\t0\t0\n");
    EXPECT_NE(std::string::npos, RaisedBy([] { HubSlotTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    EXPECT_EQ(0, HubSlotTable::get_Count());
}
}  // namespace
