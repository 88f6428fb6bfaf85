#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/IdValueTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::IdValueTable;

class IdValueTableTest : public ::testing::Test
{
protected:
    void SetUp() override { IdValueTable::get_Instance()->Clear(); }
    void TearDown() override { IdValueTable::get_Instance()->Clear(); }
    ScopedTableAssets m_Assets;
};

TEST_F(IdValueTableTest, LoadAppendsRowsInFileOrderAfterThoseHeld)
{
    m_Assets.Set("IdValueTable", "7\t9000000000\n-2\t-5\textra\n");
    IdValueTable* table = IdValueTable::get_Instance();
    ASSERT_TRUE(table->Load());
    ASSERT_TRUE(table->Load()) << "a second load appends, it does not clear";
    ASSERT_EQ(4, table->Count());
    const int64_t expected[][2] = {{7, 9000000000LL}, {-2, -5}, {7, 9000000000LL}, {-2, -5}};
    for (int32_t i = 0; i < 4; ++i)
    {
        Game::IdValueRow* row = IdValueTable::get_Rows()->m_Items->Begin()[i];
        EXPECT_EQ(expected[i][0], row->Id) << i;
        EXPECT_EQ(expected[i][1], row->Value) << i;
    }
    EXPECT_EQ("IdValueTable (4 rows)", DataTableTesting::Utf8(table->Describe()));
    table->Clear();
    EXPECT_EQ(0, table->Count());
    EXPECT_EQ(table->Rows, IdValueTable::get_Rows());
}

TEST_F(IdValueTableTest, AMissingTableAnswersFalseAndKeepsTheRows)
{
    m_Assets.Set("IdValueTable", "1\t2\n");
    IdValueTable* table = IdValueTable::get_Instance();
    ASSERT_TRUE(table->Load());
    EXPECT_FALSE(table->LoadFrom(ScriptingStringNew("Tables"), ScriptingStringNew("NoSuchIdValueTable")));
    EXPECT_EQ(1, table->Count());
}

TEST_F(IdValueTableTest, AMalformedRowRaisesAndKeepsTheRowsReadBeforeIt)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1\t10\n2\n3\t30\n", "ArgumentOutOfRangeException"},
        {"1\t10\n2\tmany\n3\t30\n", "FormatException"},
        {"1\t10\n2.5\t20\n3\t30\n", "FormatException"},
        {"1\t10\n4294967296\t20\n", "OverflowException"},
    };
    IdValueTable* table = IdValueTable::get_Instance();
    for (const Case& c : cases)
    {
        table->Clear();
        m_Assets.Set("IdValueTable", c.text);
        EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([table] { table->Load(); }).find(c.error)) << c.text;
        ASSERT_EQ(1, table->Count()) << c.text;
        EXPECT_EQ(10, IdValueTable::get_Rows()->m_Items->Begin()[0]->Value) << c.text;
    }
}
}  // namespace
