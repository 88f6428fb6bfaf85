#include <gtest/gtest.h>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/MatchConditionTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using Game::MatchConditionTable;

class MatchConditionTableTest : public ::testing::Test
{
protected:
    void SetUp() override { MatchConditionTable::get_Instance()->Unload(); }
    void TearDown() override { MatchConditionTable::get_Instance()->Unload(); }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(MatchConditionTableTest, RowsLoadByIdAndGroupsComeInFileOrder)
{
    // id, sub mode, group, side, exclusive key, text id, condition id, target, ninth value
    m_Assets.Set("MatchConditionTable", "5\t2\t9\t1\t30\t100\t8003\t2\t0\n3\t2\t4\t2\t10\t101\t9001\t5\t0\n7\t1\t9\t2\t20\t102\t9100\t1\t0\n");
    ASSERT_TRUE(MatchConditionTable::get_Instance()->Load());
    EXPECT_EQ(3, MatchConditionTable::get_Count());
    Game::MatchConditionRow* row = MatchConditionTable::GetRow(3);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(2, row->m_SubMode);
    EXPECT_EQ(4, row->m_Group);
    EXPECT_EQ(2, row->m_Side);
    EXPECT_EQ(10, row->m_ExclusiveKey);
    EXPECT_EQ(9001, row->m_ConditionId);
    EXPECT_EQ(5, row->m_Target);
    ScriptingListOf<Game::MatchConditionRow*>* group = MatchConditionTable::FindByGroup(9);
    ASSERT_EQ(2, group->m_Size);
    EXPECT_EQ(5, ScriptListGet(group, 0)->m_Id);
    EXPECT_EQ(7, ScriptListGet(group, 1)->m_Id);
    EXPECT_EQ(0, MatchConditionTable::FindByGroup(1)->m_Size);
    EXPECT_EQ(nullptr, MatchConditionTable::GetRow(4));
    EXPECT_EQ("MatchConditionTable (3 rows)", DataTableTesting::Utf8(MatchConditionTable::get_Instance()->Describe()));
}

TEST_F(MatchConditionTableTest, ARepeatedIdOrAShortRowEndsTheLoad)
{
    m_Assets.Set("MatchConditionTable", "5\t2\t9\t1\t30\t100\t8003\t2\t0\n5\t2\t9\t1\t30\t100\t8003\t2\t0\n");
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { MatchConditionTable::get_Instance()->Load(); }).find("ArgumentException"));
    EXPECT_EQ(1, MatchConditionTable::get_Count());
    MatchConditionTable::get_Instance()->Unload();
    m_Assets.Set("MatchConditionTable", "5\t2\t9\t1\t30\n");
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { MatchConditionTable::get_Instance()->Load(); }).find("ArgumentOutOfRange"));
    EXPECT_EQ(0, MatchConditionTable::get_Count());
}
}  // namespace
