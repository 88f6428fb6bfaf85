#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Match/Fielding/CatchMotionTables.h"

namespace
{
using Game::CatchConditionRow;
using Game::CatchConditionTable1;
using Game::CatchConditionTable5;
using Game::CatchMotionRow;
using Game::CatchMotionTable;

class CatchMotionTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CatchMotionTable::get_Instance()->Clear();
        CatchConditionTable1::get_Instance()->Clear();
        CatchConditionTable5::get_Instance()->Clear();
    }
    void TearDown() override { SetUp(); }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(CatchMotionTablesTest, AMotionRowReadsItsFifteenColumnsByIdAndAMissingIdIsNull)
{
    m_Assets.Set("CatchMotionTable", "104\tRunningScoop\t0.4\t-0.06\t0.06\t0\t2\t1\t2\t0.2\t0.6\t0.3\t0.7\t0.1\t1\n"
                                     "1\tStandard\t0.5\t-0.1\t0.1\t1\t1\t0\t0\t0\t0\t0.3\t0.4\t0\t0\n");
    ASSERT_TRUE(CatchMotionTable::get_Instance()->Load());
    CatchMotionRow* row = CatchMotionTable::GetRow(104);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("RunningScoop", DataTableTesting::Utf8(row->m_Label));
    EXPECT_FLOAT_EQ(0.4f, row->m_Lead);
    EXPECT_FLOAT_EQ(-0.06f, row->m_WindowStart);
    EXPECT_FLOAT_EQ(0.06f, row->m_WindowEnd);
    EXPECT_EQ(0, row->m_AllowsPlayEnd);
    EXPECT_EQ(2, row->m_Kind);
    EXPECT_EQ(1, row->m_RunningCatch);
    EXPECT_EQ(2, row->m_FinishMode);
    EXPECT_FLOAT_EQ(0.2f, row->m_StepSide);
    EXPECT_FLOAT_EQ(0.6f, row->m_StepDepth);
    EXPECT_FLOAT_EQ(0.3f, row->m_ReachSide);
    EXPECT_FLOAT_EQ(0.7f, row->m_ReachDepth);
    EXPECT_FLOAT_EQ(0.1f, row->m_Extension);
    EXPECT_EQ(1, row->m_TurnToMound);
    EXPECT_EQ(nullptr, CatchMotionTable::GetRow(2));
    EXPECT_EQ("CatchMotionTable (2 rows)", DataTableTesting::Utf8(CatchMotionTable::get_Instance()->Describe()));
}

TEST_F(CatchMotionTablesTest, AConditionRowTakesItsKindsByNameAndItsValuesFromThePairedColumns)
{
    m_Assets.Set("CatchConditionTable5", "1\t101\t0\n2\t102\t2\tGloveSide\t1\tMaxBallSpeed\t140\n");
    ASSERT_TRUE(CatchConditionTable5::get_Instance()->Load());
    ScriptingListOf<CatchConditionRow*>* rows = CatchConditionTable5::GetRows();
    ASSERT_EQ(2, rows->m_Size);
    EXPECT_EQ(0, ScriptListGet(rows, 0)->m_ConditionKinds->m_Size);
    CatchConditionRow* row = ScriptListGet(rows, 1);
    EXPECT_EQ(2, row->m_Id);
    EXPECT_EQ(102, row->m_MotionId);
    ASSERT_EQ(2, row->m_ConditionCount);
    ASSERT_EQ(2, row->m_ConditionKinds->m_Size);
    EXPECT_EQ(17, ScriptListGet(row->m_ConditionKinds, 0));
    EXPECT_EQ(1, ScriptListGet(row->m_ConditionValues, 0));
    EXPECT_EQ(7, ScriptListGet(row->m_ConditionKinds, 1));
    EXPECT_EQ(140, ScriptListGet(row->m_ConditionValues, 1));
    EXPECT_EQ("CatchConditionTable5 (2 rows)", DataTableTesting::Utf8(CatchConditionTable5::get_Instance()->Describe()));
}

TEST_F(CatchMotionTablesTest, BadLinesEndTheLoadAsADataErrorKeepingTheRowsBefore)
{
    const std::string good = "1\t101\t1\tCentred\t0\n";
    const struct
    {
        const char* what;
        std::string text;
    } conditionCases[] = {
        {"a negative count", good + "2\t102\t-1\n"},
        {"a count the line does not hold", good + "2\t102\t2\tGloveSide\t1\n"},
        {"a huge count", good + "2\t102\t2147483647\tGloveSide\t1\n"},
        {"an unknown kind", good + "2\t102\t1\tSideways\t1\n"},
        {"a malformed value", good + "2\t102\t1\tGloveSide\tone\n"},
        {"a short line", good + "2\t102\n"},
    };
    for (const auto& c : conditionCases)
    {
        CatchConditionTable1::get_Instance()->Clear();
        m_Assets.Set("CatchConditionTable1", c.text);
        EXPECT_FALSE(CatchConditionTable1::get_Instance()->Load()) << c.what;
        EXPECT_EQ(1, CatchConditionTable1::GetRows()->m_Size) << c.what;
    }
    const std::string motion = "1\tA\t0.5\t-0.1\t0.1\t1\t1\t0\t0\t0\t0\t0.3\t0.4\t0\t0\n";
    const std::string motionCases[] = {motion + motion, motion + "2\tB\t0.5\t-0.1\t0.1\t1\t1\t0\t0\t0\t0\t0.3\t0.4\t0\n",
                                       motion + "2\tB\tx\t-0.1\t0.1\t1\t1\t0\t0\t0\t0\t0.3\t0.4\t0\t0\n"};
    for (const std::string& text : motionCases)
    {
        CatchMotionTable::get_Instance()->Clear();
        m_Assets.Set("CatchMotionTable", text);
        EXPECT_FALSE(CatchMotionTable::get_Instance()->Load()) << text;
        EXPECT_EQ(1, CatchMotionTable::get_Instance()->get_Count()) << text;
        EXPECT_NE(nullptr, CatchMotionTable::GetRow(1));
    }
}

TEST_F(CatchMotionTablesTest, AMissingAssetAnswersFalseAndClearEmptiesBothKindsOfTable)
{
    m_Assets.Set("CatchConditionTable1", "1\t105\t0\n");
    m_Assets.Set("CatchMotionTable", "105\tA\t0.5\t-0.1\t0.1\t1\t4\t0\t0\t0\t0\t0\t0.3\t0\t1\n");
    ASSERT_TRUE(CatchConditionTable1::get_Instance()->Load());
    ASSERT_TRUE(CatchMotionTable::get_Instance()->Load());
    m_Assets.Remove("CatchConditionTable1");
    m_Assets.Remove("CatchMotionTable");
    EXPECT_FALSE(CatchConditionTable1::get_Instance()->Load());
    EXPECT_FALSE(CatchMotionTable::get_Instance()->Load());
    EXPECT_EQ(1, CatchConditionTable1::GetRows()->m_Size) << "a missing asset leaves the rows as they were";
    EXPECT_NE(nullptr, CatchMotionTable::GetRow(105));
    CatchConditionTable1::get_Instance()->Clear();
    CatchMotionTable::get_Instance()->Clear();
    EXPECT_EQ(0, CatchConditionTable1::GetRows()->m_Size);
    EXPECT_EQ(nullptr, CatchMotionTable::GetRow(105));
}

std::string CatchMotionTablesSample(const std::string& name)
{
    std::ifstream file(std::string(NUVEX_DATA_DIR) + "/Tables/" + name + ".txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(CatchMotionTablesTest, TheSampleTablesLoadAndHoldTheMotionsReadById)
{
    m_Assets.Set("CatchMotionTable", CatchMotionTablesSample("CatchMotionTable"));
    ASSERT_TRUE(CatchMotionTable::get_Instance()->Load());
    for (int32_t id : {1, 101, 102, 103, 104, 105, 106, 107, 108, 109, 10101, 10105})
        EXPECT_NE(nullptr, CatchMotionTable::GetRow(id)) << id;
    m_Assets.Set("CatchConditionTable1", CatchMotionTablesSample("CatchConditionTable1"));
    m_Assets.Set("CatchConditionTable5", CatchMotionTablesSample("CatchConditionTable5"));
    ASSERT_TRUE(CatchConditionTable1::get_Instance()->Load());
    ASSERT_TRUE(CatchConditionTable5::get_Instance()->Load());
    for (ScriptingListOf<CatchConditionRow*>* rows : {CatchConditionTable1::GetRows(), CatchConditionTable5::GetRows()})
    {
        ASSERT_GT(rows->m_Size, 0);
        for (int32_t i = 0; i < rows->m_Size; ++i)
            EXPECT_NE(nullptr, CatchMotionTable::GetRow(ScriptListGet(rows, i)->m_MotionId));
    }
}
}  // namespace
