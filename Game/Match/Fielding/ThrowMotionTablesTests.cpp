#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Match/Fielding/ThrowMotionTables.h"

namespace
{
using Game::ReceiveMotionRow;
using Game::ReceiveMotionRule;
using Game::ReceiveMotionRuleTable;
using Game::ReceiveMotionTable;
using Game::ThrowMotionRow;
using Game::ThrowMotionRule;
using Game::ThrowMotionRuleTable;
using Game::ThrowMotionTable;

class ThrowMotionTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ThrowMotionRuleTable::get_Instance()->Clear();
        ThrowMotionTable::get_Instance()->Clear();
        ReceiveMotionRuleTable::get_Instance()->Clear();
        ReceiveMotionTable::get_Instance()->Clear();
    }
    void TearDown() override { SetUp(); }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(ThrowMotionTablesTest, TheMotionRowsReadTheirColumnsAndBoolsAreTrueExactlyForOne)
{
    m_Assets.Set("ThrowMotionTable", "7\tSidearm\t0.55\t1.25\t3\n");
    m_Assets.Set("ReceiveMotionTable", "4\tLow\t0.45\t0.35\t1\t0\n5\tHigh\t0.5\t0.4\t2\t-1\n");
    ASSERT_TRUE(ThrowMotionTable::get_Instance()->Load());
    ASSERT_TRUE(ReceiveMotionTable::get_Instance()->Load());
    ThrowMotionRow* throwRow = ThrowMotionTable::GetRow(7);
    ASSERT_NE(nullptr, throwRow);
    EXPECT_EQ("Sidearm", DataTableTesting::Utf8(throwRow->m_StateName));
    EXPECT_FLOAT_EQ(0.55f, throwRow->m_ReleaseDelay);
    EXPECT_FLOAT_EQ(1.25f, throwRow->m_Param3);
    EXPECT_EQ(3, throwRow->m_TurnClass);
    EXPECT_EQ(nullptr, ThrowMotionTable::GetRow(1));
    ReceiveMotionRow* low = ReceiveMotionTable::GetRow(4);
    ASSERT_NE(nullptr, low);
    EXPECT_EQ("Low", DataTableTesting::Utf8(low->m_StateName));
    EXPECT_FLOAT_EQ(0.45f, low->m_Lead);
    EXPECT_FLOAT_EQ(0.35f, low->m_ReadyDelay);
    EXPECT_TRUE(low->m_Flag4);
    EXPECT_FALSE(low->m_Flag5);
    ReceiveMotionRow* high = ReceiveMotionTable::GetRow(5);
    ASSERT_NE(nullptr, high);
    EXPECT_FALSE(high->m_Flag4) << "2 is not 1";
    EXPECT_FALSE(high->m_Flag5);
    EXPECT_EQ("ThrowMotionTable (1 rows)", DataTableTesting::Utf8(ThrowMotionTable::get_Instance()->Describe()));
    EXPECT_EQ("ReceiveMotionTable (2 rows)", DataTableTesting::Utf8(ReceiveMotionTable::get_Instance()->Describe()));
}

TEST_F(ThrowMotionTablesTest, RulesKeepFileOrderAndTakeTheirKindsByNameOrNumber)
{
    m_Assets.Set("ThrowMotionRuleTable", "5\t3\t2\t2\tInfielder\t1\tMaxDistance\t30\n2\t1\t2\t0\n9\t4\t4\t1\t13\t2\n");
    m_Assets.Set("ReceiveMotionRuleTable", "1\t5\t1\tCutoffMan\t1\n2\t3\t2\tAtBase\t1\t15\t0\n");
    ASSERT_TRUE(ThrowMotionRuleTable::get_Instance()->Load());
    ASSERT_TRUE(ReceiveMotionRuleTable::get_Instance()->Load());
    ScriptingListOf<ThrowMotionRule*>* rules = ThrowMotionRuleTable::get_Rules();
    ASSERT_EQ(3, rules->m_Size);
    ThrowMotionRule* first = ScriptListGet(rules, 0);
    EXPECT_EQ(5, first->m_Id);
    EXPECT_EQ(3, first->m_Result);
    EXPECT_EQ(2, first->m_LongResult);
    ASSERT_EQ(2, first->m_Count);
    EXPECT_EQ(5, ScriptListGet(first->m_Kinds, 0));
    EXPECT_EQ(1, ScriptListGet(first->m_Values, 0));
    EXPECT_EQ(7, ScriptListGet(first->m_Kinds, 1));
    EXPECT_EQ(30, ScriptListGet(first->m_Values, 1));
    EXPECT_EQ(0, ScriptListGet(rules, 1)->m_Kinds->m_Size);
    EXPECT_EQ(13, ScriptListGet(ScriptListGet(rules, 2)->m_Kinds, 0)) << "a kind given by number";
    ScriptingListOf<ReceiveMotionRule*>* receive = ReceiveMotionRuleTable::get_Rules();
    ASSERT_EQ(2, receive->m_Size);
    EXPECT_EQ(16, ScriptListGet(ScriptListGet(receive, 0)->m_Kinds, 0));
    ReceiveMotionRule* second = ScriptListGet(receive, 1);
    EXPECT_EQ(3, second->m_Result);
    ASSERT_EQ(2, second->m_Count);
    EXPECT_EQ(10, ScriptListGet(second->m_Kinds, 0));
    EXPECT_EQ(15, ScriptListGet(second->m_Kinds, 1));
    EXPECT_EQ(0, ScriptListGet(second->m_Values, 1));
    EXPECT_EQ("ThrowMotionRuleTable (3 rows)", DataTableTesting::Utf8(ThrowMotionRuleTable::get_Instance()->Describe()));
    EXPECT_EQ("ReceiveMotionRuleTable (2 rows)", DataTableTesting::Utf8(ReceiveMotionRuleTable::get_Instance()->Describe()));
}

TEST_F(ThrowMotionTablesTest, BadLinesEndTheLoadAsADataErrorKeepingTheRowsBefore)
{
    const struct
    {
        const char* what;
        std::string throwRule;
        std::string receiveRule;
    } ruleCases[] = {
        {"a negative count", "2\t1\t1\t-1\n", "2\t1\t-1\n"},
        {"a count the line does not hold", "2\t1\t1\t2\tInfielder\t1\n", "2\t1\t2\tAtBase\t1\n"},
        {"a huge count", "2\t1\t1\t2147483647\tInfielder\t1\n", "2\t1\t2147483647\tAtBase\t1\n"},
        {"an unknown kind", "2\t1\t1\t1\tSideways\t1\n", "2\t1\t1\tSideways\t1\n"},
        {"a malformed value", "2\t1\t1\t1\tInfielder\tone\n", "2\t1\t1\tAtBase\tone\n"},
        {"a short line", "2\t1\n", "2\n"},
    };
    for (const auto& c : ruleCases)
    {
        ThrowMotionRuleTable::get_Instance()->Clear();
        ReceiveMotionRuleTable::get_Instance()->Clear();
        m_Assets.Set("ThrowMotionRuleTable", "1\t1\t2\t1\tInfielder\t1\n" + c.throwRule);
        m_Assets.Set("ReceiveMotionRuleTable", "1\t1\t1\tAtBase\t1\n" + c.receiveRule);
        EXPECT_FALSE(ThrowMotionRuleTable::get_Instance()->Load()) << c.what;
        EXPECT_FALSE(ReceiveMotionRuleTable::get_Instance()->Load()) << c.what;
        EXPECT_EQ(1, ThrowMotionRuleTable::get_Rules()->m_Size) << c.what;
        EXPECT_EQ(1, ReceiveMotionRuleTable::get_Rules()->m_Size) << c.what;
    }
    const std::string throwRow = "1\tA\t0.7\t0\t0\n";
    const std::string receiveRow = "1\tA\t0.4\t0.3\t0\t0\n";
    const struct
    {
        const char* what;
        std::string throwText;
        std::string receiveText;
    } rowCases[] = {
        {"a repeated id", throwRow + throwRow, receiveRow + receiveRow},
        {"a short line", throwRow + "2\tB\t0.7\t0\n", receiveRow + "2\tB\t0.4\t0.3\t0\n"},
        {"a malformed number", throwRow + "2\tB\tx\t0\t0\n", receiveRow + "2\tB\t0.4\tx\t0\t0\n"},
    };
    for (const auto& c : rowCases)
    {
        ThrowMotionTable::get_Instance()->Clear();
        ReceiveMotionTable::get_Instance()->Clear();
        m_Assets.Set("ThrowMotionTable", c.throwText);
        m_Assets.Set("ReceiveMotionTable", c.receiveText);
        EXPECT_FALSE(ThrowMotionTable::get_Instance()->Load()) << c.what;
        EXPECT_FALSE(ReceiveMotionTable::get_Instance()->Load()) << c.what;
        EXPECT_EQ(1, ThrowMotionTable::get_Instance()->get_Count()) << c.what;
        EXPECT_EQ(1, ReceiveMotionTable::get_Instance()->get_Count()) << c.what;
    }
}

TEST_F(ThrowMotionTablesTest, AMissingAssetKeepsTheRowsAndClearEmptiesEveryTableTheRuleListsToo)
{
    m_Assets.Set("ThrowMotionRuleTable", "1\t1\t2\t0\n");
    m_Assets.Set("ThrowMotionTable", "1\tA\t0.7\t0\t0\n");
    m_Assets.Set("ReceiveMotionRuleTable", "1\t2\t0\n");
    m_Assets.Set("ReceiveMotionTable", "2\tB\t0.4\t0.3\t0\t0\n");
    ASSERT_TRUE(ThrowMotionRuleTable::get_Instance()->Load());
    ASSERT_TRUE(ThrowMotionTable::get_Instance()->Load());
    ASSERT_TRUE(ReceiveMotionRuleTable::get_Instance()->Load());
    ASSERT_TRUE(ReceiveMotionTable::get_Instance()->Load());
    for (const char* name : {"ThrowMotionRuleTable", "ThrowMotionTable", "ReceiveMotionRuleTable", "ReceiveMotionTable"})
        m_Assets.Remove(name);
    EXPECT_FALSE(ThrowMotionRuleTable::get_Instance()->Load());
    EXPECT_FALSE(ThrowMotionTable::get_Instance()->Load());
    EXPECT_FALSE(ReceiveMotionRuleTable::get_Instance()->Load());
    EXPECT_FALSE(ReceiveMotionTable::get_Instance()->Load());
    EXPECT_EQ(1, ThrowMotionRuleTable::get_Rules()->m_Size);
    EXPECT_NE(nullptr, ThrowMotionTable::GetRow(1));
    EXPECT_EQ(1, ReceiveMotionRuleTable::get_Rules()->m_Size);
    EXPECT_NE(nullptr, ReceiveMotionTable::GetRow(2));
    // Unload (the data-table base's clear) and load again: no rule twice.
    ThrowMotionRuleTable::get_Instance()->Unload();
    ThrowMotionTable::get_Instance()->Unload();
    ReceiveMotionRuleTable::get_Instance()->Unload();
    ReceiveMotionTable::get_Instance()->Unload();
    EXPECT_EQ(0, ThrowMotionRuleTable::get_Rules()->m_Size) << "the throw rule list is emptied too";
    EXPECT_EQ(nullptr, ThrowMotionTable::GetRow(1));
    EXPECT_EQ(0, ReceiveMotionRuleTable::get_Rules()->m_Size);
    EXPECT_EQ(nullptr, ReceiveMotionTable::GetRow(2));
    m_Assets.Set("ThrowMotionRuleTable", "1\t1\t2\t0\n");
    ASSERT_TRUE(ThrowMotionRuleTable::get_Instance()->Load());
    EXPECT_EQ(1, ThrowMotionRuleTable::get_Rules()->m_Size);
}

std::string ThrowMotionTablesSample(const std::string& name)
{
    std::ifstream file(std::string(NUVEX_DATA_DIR) + "/Tables/" + name + ".txt", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST_F(ThrowMotionTablesTest, TheSampleTablesLoadWithRowsOneAndTwoAndEveryRuleNamesARow)
{
    for (const char* name : {"ThrowMotionRuleTable", "ThrowMotionTable", "ReceiveMotionRuleTable", "ReceiveMotionTable"})
        m_Assets.Set(name, ThrowMotionTablesSample(name));
    ASSERT_TRUE(ThrowMotionRuleTable::get_Instance()->Load());
    ASSERT_TRUE(ThrowMotionTable::get_Instance()->Load());
    ASSERT_TRUE(ReceiveMotionRuleTable::get_Instance()->Load());
    ASSERT_TRUE(ReceiveMotionTable::get_Instance()->Load());
    for (int32_t id : {1, 2})
    {
        EXPECT_NE(nullptr, ThrowMotionTable::GetRow(id)) << id;
        EXPECT_NE(nullptr, ReceiveMotionTable::GetRow(id)) << id;
    }
    ScriptingListOf<ThrowMotionRule*>* throwRules = ThrowMotionRuleTable::get_Rules();
    ASSERT_GT(throwRules->m_Size, 0);
    for (int32_t i = 0; i < throwRules->m_Size; ++i)
    {
        EXPECT_NE(nullptr, ThrowMotionTable::GetRow(ScriptListGet(throwRules, i)->m_Result)) << i;
        EXPECT_NE(nullptr, ThrowMotionTable::GetRow(ScriptListGet(throwRules, i)->m_LongResult)) << i;
    }
    ScriptingListOf<ReceiveMotionRule*>* receiveRules = ReceiveMotionRuleTable::get_Rules();
    ASSERT_GT(receiveRules->m_Size, 0);
    for (int32_t i = 0; i < receiveRules->m_Size; ++i)
        EXPECT_NE(nullptr, ReceiveMotionTable::GetRow(ScriptListGet(receiveRules, i)->m_Result)) << i;
}
}  // namespace
