#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/BoardMissionTables.h"
#include "Game/Data/DataTableTestSupport.h"

namespace
{
using Game::BoardGroupTable;
using Game::BoardMissionTable;
using Game::MissionRewardTable;

class BoardMissionTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { Unload(); }
    void TearDown() override { Unload(); }
    static void Unload()
    {
        BoardGroupTable::get_Instance()->Unload();
        BoardMissionTable::get_Instance()->Unload();
        MissionRewardTable::get_Instance()->Unload();
    }
    template<class R>
    static std::vector<int32_t> Ids(ScriptingListOf<R*>* rows)
    {
        std::vector<int32_t> ids;
        for (int32_t i = 0; i < rows->m_Size; ++i)
            ids.push_back(ScriptListGet(rows, i)->m_Id);
        return ids;
    }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(BoardMissionTablesTest, GroupsSplitByParentAndTheMostSubGroupsOfOneParentIsKeptByUnload)
{
    // id, value, name id, order, parent
    m_Assets.Set("BoardGroupTable", "1\t0\t10\t0\t0\n11\t0\t11\t5\t1\n2\t0\t20\t0\t0\n12\t0\t12\t1\t1\n21\t0\t21\t0\t2\n");
    ASSERT_TRUE(BoardGroupTable::get_Instance()->Load());
    EXPECT_EQ((std::vector<int32_t>{1, 2}), Ids(BoardGroupTable::GetGroups()));
    EXPECT_EQ((std::vector<int32_t>{11, 12, 21}), Ids(BoardGroupTable::GetSubGroupRows()));
    EXPECT_NE(BoardGroupTable::GetGroups(), BoardGroupTable::GetGroups()) << "a new list each time";
    EXPECT_EQ(2, BoardGroupTable::get_MaxPerParent());
    EXPECT_EQ("BoardGroupTable (5 rows)", DataTableTesting::Utf8(BoardGroupTable::get_Instance()->Describe()));
    BoardGroupTable::get_Instance()->Unload();
    EXPECT_EQ(0, BoardGroupTable::GetRows()->m_Size);
    EXPECT_EQ(2, BoardGroupTable::get_MaxPerParent()) << "Unload keeps the maximum";

    m_Assets.Set("BoardGroupTable", "1\t0\t10\t0\t0\n2\t0\t20\t0\t0\n");
    ASSERT_TRUE(BoardGroupTable::get_Instance()->Load());
    EXPECT_EQ(0, BoardGroupTable::get_MaxPerParent()) << "groups never count";
}

TEST_F(BoardMissionTablesTest, MissionsReadEveryColumnWithA64BitTargetAndAnswerTheirChains)
{
    // id, sub-group, chain, step, title, description, two values, target, reward set, shortcut
    m_Assets.Set("BoardMissionTable",
                 "1\t11\t100\t2\t1\t2\t6\t7\t5000000000\t3\t9001\n"
                 "2\t11\t100\t1\t1\t2\t0\t0\t5\t3\t9001\n"
                 "3\t11\t200\t1\t1\t2\t0\t0\t5\t3\t9001\n"
                 "4\t12\t300\t1\t1\t2\t0\t0\t5\t3\t9001\n"
                 "5\t11\t100\t3\t1\t2\t0\t0\t5\t3\t9001\n"
                 "6\t12\t100\t4\t1\t2\t0\t0\t5\t3\t9001\n");
    ASSERT_TRUE(BoardMissionTable::get_Instance()->Load());
    Game::BoardMissionRow* row = ScriptListGet(BoardMissionTable::GetRows(), 0);
    EXPECT_EQ(11, row->m_SubGroupId);
    EXPECT_EQ(100, row->m_ChainId);
    EXPECT_EQ(2, row->m_Step);
    EXPECT_EQ(6, row->m_Value6);
    EXPECT_EQ(7, row->m_Value7);
    EXPECT_EQ(5000000000LL, row->m_Target);
    EXPECT_EQ(3, row->m_RewardSetId);
    EXPECT_EQ(9001, row->m_ShortcutId);
    EXPECT_TRUE(row->IsStepOfSubGroup(11, 2));
    EXPECT_FALSE(row->IsStepOfSubGroup(11, 1));
    EXPECT_TRUE(row->IsStepOfChain(100, 2));
    EXPECT_FALSE(row->IsStepOfChain(200, 2));
    EXPECT_EQ(2, BoardMissionTable::get_MaxPerSubGroup()) << "step-1 rows of sub-group 11";

    EXPECT_EQ((std::vector<int32_t>{1, 5}), Ids(BoardMissionTable::FindSteps(11, 100, 1))) << "file order, other sub-groups left out";
    EXPECT_EQ(4, BoardMissionTable::LastStep(100)) << "over every row of the chain";
    EXPECT_EQ(-1, BoardMissionTable::LastStep(999));
    EXPECT_TRUE(BoardMissionTable::IsLastStep(100, 4));
    EXPECT_FALSE(BoardMissionTable::IsLastStep(100, 3));
    EXPECT_TRUE(BoardMissionTable::IsLastStep(999, 0));
    EXPECT_EQ("BoardMissionTable (6 rows)", DataTableTesting::Utf8(BoardMissionTable::get_Instance()->Describe()));
    BoardMissionTable::get_Instance()->Unload();
    EXPECT_EQ(2, BoardMissionTable::get_MaxPerSubGroup()) << "Unload keeps the maximum";
    EXPECT_EQ(-1, BoardMissionTable::LastStep(100));
}

TEST_F(BoardMissionTablesTest, RewardPairsEnterOnlyWhenBothArePositiveAndAMissingSetLogsAndIsEmpty)
{
    // id, item, amount, item, amount
    m_Assets.Set("MissionRewardTable", "1\t5\t0\t7\t3\n2\t0\t9\t8\t6000000000\n3\t4\t1\t-2\t5\n");
    ASSERT_TRUE(MissionRewardTable::get_Instance()->Load());
    struct Case
    {
        int32_t id;
        std::vector<std::pair<int32_t, int64_t>> items;
    };
    for (const Case& c : {Case{1, {{7, 3}}}, Case{2, {{8, 6000000000LL}}}, Case{3, {{4, 1}}}})
    {
        Game::MissionRewardSet* set = MissionRewardTable::Get(c.id);
        EXPECT_EQ(c.id, set->m_Id);
        std::vector<std::pair<int32_t, int64_t>> items;
        for (int32_t i = 0; i < set->m_Items->m_Size; ++i)
            items.emplace_back(ScriptListGet(set->m_Items, i)->m_ItemId, ScriptListGet(set->m_Items, i)->m_Amount);
        EXPECT_EQ(c.items, items) << c.id;
    }
    GameLogTesting::Recorder log;
    Game::MissionRewardSet* missing = MissionRewardTable::Get(42);
    ASSERT_NE(nullptr, missing);
    EXPECT_EQ(0, missing->m_Items->m_Size);
    EXPECT_NE(missing, MissionRewardTable::Get(42)) << "a new empty set each time";
    EXPECT_EQ(2, log.Count(Game::GameLogKind::ErrorFormat));
    EXPECT_EQ("MissionRewardTable (3 sets)", DataTableTesting::Utf8(MissionRewardTable::get_Instance()->Describe()));
}

TEST_F(BoardMissionTablesTest, BadRowsEndTheLoadKeepingTheRowsBefore)
{
    GameLogTesting::Recorder log;
    m_Assets.Set("MissionRewardTable", "1\t5\t1\t0\t0\n1\t6\t1\t0\t0\n2\t5\t1\t0\t0\n");
    EXPECT_FALSE(MissionRewardTable::get_Instance()->Load()) << "a repeated set id";
    EXPECT_EQ(1, MissionRewardTable::get_Instance()->m_Sets->get_Count());
    m_Assets.Set("BoardGroupTable", "11\t0\t1\t0\t1\n12\t0\t1\t0\t1\n13\t0\t1\t0\n");
    EXPECT_FALSE(BoardGroupTable::get_Instance()->Load()) << "a short row";
    EXPECT_EQ(2, BoardGroupTable::GetRows()->m_Size);
    EXPECT_EQ(2, BoardGroupTable::get_MaxPerParent()) << "counted over the rows read";
    m_Assets.Set("BoardMissionTable", "1\t11\t100\t1\t1\t2\t0\t0\tmany\t3\t9001\n");
    EXPECT_FALSE(BoardMissionTable::get_Instance()->Load()) << "a column that is not a number";
    EXPECT_EQ(0, BoardMissionTable::GetRows()->m_Size);
    m_Assets.Remove("BoardMissionTable");
    EXPECT_FALSE(BoardMissionTable::get_Instance()->Load()) << "a missing asset";
}
}  // namespace
