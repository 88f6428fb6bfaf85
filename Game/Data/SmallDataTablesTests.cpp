#include <gtest/gtest.h>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/SmallDataTables.h"

namespace
{
using Game::EightColumnTable;
using Game::LevelStepTable;
using Game::PairListTable;

class SmallDataTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { Unload(); }
    void TearDown() override { Unload(); }
    static void Unload()
    {
        LevelStepTable::get_Instance()->Unload();
        PairListTable::get_Instance()->Unload();
        EightColumnTable::get_Instance()->Unload();
    }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(SmallDataTablesTest, LevelStepsCountTheirSecondValuesBySignAndUnloadKeepsTheCounters)
{
    LevelStepTable* table = LevelStepTable::get_Instance();
    table->set_NonPositiveCount(40);
    table->set_PositiveCount(50);
    // level, value, second value: 0 counts as non-positive
    m_Assets.Set("LevelStepTable", "1\t100\t0\n2\t200\t-3\n3\t300\t5\n4\t400\t1\n5\t500\t7\n");
    ASSERT_TRUE(table->Load());
    EXPECT_EQ(2, table->get_NonPositiveCount()) << "the counters start from 0 on each load";
    EXPECT_EQ(3, table->get_PositiveCount());
    Game::LevelStepRow* row = LevelStepTable::GetRow(3);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(3, row->m_Level);
    EXPECT_EQ(3, row->m_LevelCopy);
    EXPECT_EQ(300, row->m_Value1);
    EXPECT_EQ(5, row->m_Value2);
    EXPECT_EQ(nullptr, LevelStepTable::GetRow(6));
    EXPECT_EQ("LevelStepTable (5 rows)", DataTableTesting::Utf8(table->Describe()));
    table->Unload();
    EXPECT_EQ(nullptr, LevelStepTable::GetRow(3));
    EXPECT_EQ(2, table->get_NonPositiveCount());
    EXPECT_EQ(3, table->get_PositiveCount());

    m_Assets.Set("LevelStepTable", "");
    ASSERT_TRUE(table->Load());
    EXPECT_EQ(0, table->get_NonPositiveCount() + table->get_PositiveCount()) << "an empty asset counts nothing";
    m_Assets.Remove("LevelStepTable");
    table->set_PositiveCount(9);
    EXPECT_FALSE(table->Load());
    EXPECT_EQ(9, table->get_PositiveCount()) << "a missing asset changes nothing";
}

TEST_F(SmallDataTablesTest, PairListsAlwaysHoldTwoPairsInColumnOrder)
{
    m_Assets.Set("PairListTable", "7\t1\t10\t2\t20\n8\t0\t0\t0\t0\n");
    ASSERT_TRUE(PairListTable::get_Instance()->Load());
    Game::PairListRow* row = PairListTable::GetRow(7);
    ASSERT_NE(nullptr, row);
    ASSERT_EQ(2, row->m_Pairs->m_Size);
    EXPECT_EQ(1, ScriptListGet(row->m_Pairs, 0).m_First);
    EXPECT_EQ(10, ScriptListGet(row->m_Pairs, 0).m_Second);
    EXPECT_EQ(2, ScriptListGet(row->m_Pairs, 1).m_First);
    EXPECT_EQ(20, ScriptListGet(row->m_Pairs, 1).m_Second);
    EXPECT_EQ(2, PairListTable::GetRow(8)->m_Pairs->m_Size) << "zero pairs are kept";
    EXPECT_EQ(nullptr, PairListTable::GetRow(9));
}

TEST_F(SmallDataTablesTest, EightColumnRowsSkipColumnsFiveAndSixButNeedThem)
{
    m_Assets.Set("EightColumnTable", "3\t1\t2\t3\t4\tnot\tread\t7\n");
    ASSERT_TRUE(EightColumnTable::get_Instance()->Load());
    Game::EightColumnRow* row = EightColumnTable::GetRow(3);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(1, row->m_Col1);
    EXPECT_EQ(4, row->m_Col4);
    EXPECT_EQ(7, row->m_Col7);
    EXPECT_EQ(nullptr, EightColumnTable::GetRow(1));
}

TEST_F(SmallDataTablesTest, BadRowsFailTheLoadKeepingTheRowsBefore)
{
    const struct
    {
        Game::IDataTable* table;
        const char* asset;
        const char* text;
        const char* what;
    } cases[] = {
        {LevelStepTable::get_Instance(), "LevelStepTable", "1\t1\t1\n2\t1\n", "a short level row"},
        {LevelStepTable::get_Instance(), "LevelStepTable", "1\t1\t1\n1\t2\t2\n", "a repeated level"},
        {PairListTable::get_Instance(), "PairListTable", "1\t1\t1\t1\t1\n2\t1\t1\t1\n", "a row with one and a half pairs"},
        {PairListTable::get_Instance(), "PairListTable", "1\t1\t1\t1\t1\n2\t1\t1\t1\t-\n", "a lone minus sign"},
        {EightColumnTable::get_Instance(), "EightColumnTable", "1\t1\t1\t1\t1\t1\t1\t1\n2\t1\t1\t1\t1\t1\t1\n", "seven columns"},
        {EightColumnTable::get_Instance(), "EightColumnTable", "1\t1\t1\t1\t1\t1\t1\t1\n1\t1\t1\t1\t1\t1\t1\t1\n", "a repeated id"},
    };
    for (const auto& c : cases)
    {
        Unload();
        m_Assets.Set(c.asset, c.text);
        GameLogTesting::Recorder log;
        EXPECT_FALSE(c.table->Load()) << c.what;
        EXPECT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat)) << c.what;
        EXPECT_NE(std::string::npos, DataTableTesting::Utf8(c.table->Describe()).find("(1 rows)")) << c.what << ": the row before stays";
    }
}
}  // namespace
