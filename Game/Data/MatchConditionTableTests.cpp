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
    // id, sub mode, group, side, exclusive key, text id, condition id, target, ninth value, reward id
    m_Assets.Set("MatchConditionTable",
                 "5\t2\t9\t1\t30\t100\t8003\t2\t0\t41\n3\t2\t4\t2\t10\t101\t9001\t5\t0\t42\n7\t1\t9\t2\t20\t102\t9100\t1\t0\t43\n");
    ASSERT_TRUE(MatchConditionTable::get_Instance()->Load());
    EXPECT_EQ(3, MatchConditionTable::get_Count());
    Game::MatchConditionRow* row = MatchConditionTable::GetRow(3);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(2, row->m_SubMode);
    EXPECT_EQ(4, row->m_Group);
    EXPECT_EQ(2, row->m_Side);
    EXPECT_EQ(10, row->m_ExclusiveKey);
    EXPECT_EQ(101, row->m_TextId);
    EXPECT_EQ(9001, row->m_ConditionId);
    EXPECT_EQ(5, row->m_Target);
    EXPECT_EQ(42, row->m_RewardId);
    ScriptingListOf<Game::MatchConditionRow*>* group = MatchConditionTable::FindByGroup(9);
    ASSERT_EQ(2, group->m_Size);
    EXPECT_EQ(5, ScriptListGet(group, 0)->m_Id);
    EXPECT_EQ(7, ScriptListGet(group, 1)->m_Id);
    EXPECT_NE(MatchConditionTable::GetRows(), group) << "a new list, not the table's";
    EXPECT_EQ(0, MatchConditionTable::FindByGroup(1)->m_Size) << "a group without rows gives an empty list";
    EXPECT_EQ(nullptr, MatchConditionTable::GetRow(4));
    ASSERT_EQ(3, MatchConditionTable::GetRows()->m_Size);
    EXPECT_EQ(3, ScriptListGet(MatchConditionTable::GetRows(), 1)->m_Id) << "the list in file order";
    EXPECT_EQ(3, MatchConditionTable::GetMap()->get_Count());
    EXPECT_EQ("MatchConditionTable (3 rows)", DataTableTesting::Utf8(MatchConditionTable::get_Instance()->Describe()));
}

TEST_F(MatchConditionTableTest, ARepeatedIdAShortRowOrABadNumberFailsTheLoadKeepingTheRowsBefore)
{
    const struct
    {
        const char* text;
        int32_t kept;
    } cases[] = {
        {"5\t2\t9\t1\t30\t100\t8003\t2\t0\t41\n5\t2\t9\t1\t30\t100\t8003\t2\t0\t41\n", 1},
        {"5\t2\t9\t1\t30\t100\t8003\t2\t0\n", 0},
        {"5\t2\t9\t1\t30\t100\t8003\t2\t0\t41\n6\t2\t9\t1\t30\t100\t8003\ttwo\t0\t41\n", 1},
        {"5\t2\t9\t1\t30\t100\t8003\t2\t0\t41\n\n6\t2\t9\t1\t30\t100\t8003\t2\t0\t41\n", -1},
    };
    for (const auto& c : cases)
    {
        MatchConditionTable::get_Instance()->Unload();
        m_Assets.Set("MatchConditionTable", c.text);
        EXPECT_EQ(c.kept < 0, MatchConditionTable::get_Instance()->Load()) << c.text;
        EXPECT_EQ(c.kept < 0 ? 1 : c.kept, MatchConditionTable::get_Count()) << c.text;
    }
}
}  // namespace
