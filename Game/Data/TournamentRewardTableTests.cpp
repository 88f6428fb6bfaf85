#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/TournamentRewardTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::TournamentRewardRow;
using Game::TournamentRewardTable;

class TournamentRewardTableTest : public ::testing::Test
{
protected:
    void SetUp() override { TournamentRewardTable::get_Instance()->Clear(); }
    void TearDown() override { TournamentRewardTable::get_Instance()->Clear(); }
    ScopedTableAssets m_Assets;
};

TEST_F(TournamentRewardTableTest, FourColumnsInFileOrderAndTheFirstRowOfAnIdWins)
{
    m_Assets.Set("TournamentRewardTable", "3\t30\t300\t3000\n1\t10\t100\t1000\n3\t31\t310\t3100\textra\n");
    TournamentRewardTable* table = TournamentRewardTable::get_Instance();
    ASSERT_TRUE(table->Load());
    ASSERT_EQ(3, table->Count()) << "no de-duplication";
    TournamentRewardRow* row = TournamentRewardTable::GetRow(3);
    EXPECT_EQ(3, row->Id);
    EXPECT_EQ(30, row->ValueA);
    EXPECT_EQ(300, row->PerParticipant);
    EXPECT_EQ(3000, row->Value4);
    EXPECT_EQ(row, TournamentRewardTable::FindRow(3));
    EXPECT_EQ(100, TournamentRewardTable::GetRow(1)->PerParticipant);
    EXPECT_EQ("TournamentRewardTable (3 rows)", DataTableTesting::Utf8(table->Describe()));
}

TEST_F(TournamentRewardTableTest, AMissGivesAFreshZeroRowThatIsNotAdded)
{
    m_Assets.Set("TournamentRewardTable", "1\t10\t100\t1000\n");
    ASSERT_TRUE(TournamentRewardTable::get_Instance()->Load());
    TournamentRewardRow* miss = TournamentRewardTable::GetRow(9);
    ASSERT_NE(nullptr, miss);
    EXPECT_EQ(0, miss->Id);
    EXPECT_EQ(0, miss->ValueA);
    EXPECT_EQ(0, miss->PerParticipant);
    EXPECT_EQ(0, miss->Value4);
    EXPECT_NE(miss, TournamentRewardTable::GetRow(9)) << "a fresh row each time";
    EXPECT_EQ(1, TournamentRewardTable::get_Instance()->Count());
    EXPECT_EQ(nullptr, TournamentRewardTable::FindRow(9));
}

TEST_F(TournamentRewardTableTest, ABadRowEndsTheLoadKeepingTheRowsBeforeIt)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1\t10\t100\t1000\n2\t20\t200\n3\t30\t300\t3000\n", "ArgumentOutOfRangeException"},
        {"1\t10\t100\t1000\n2\t20\tmany\t2000\n3\t30\t300\t3000\n", "FormatException"},
        {"1\t10\t100\t1000\n2\t20\t200\t4294967296\n", "OverflowException"},
    };
    TournamentRewardTable* table = TournamentRewardTable::get_Instance();
    for (const Case& c : cases)
    {
        table->Clear();
        m_Assets.Set("TournamentRewardTable", c.text);
        EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([table] { table->Load(); }).find(c.error)) << c.text;
        ASSERT_EQ(1, table->Count()) << c.text;
        EXPECT_EQ(10, TournamentRewardTable::GetRow(1)->ValueA) << c.text;
    }
}

TEST_F(TournamentRewardTableTest, AMissingTableAnswersFalseAndKeepsTheRows)
{
    m_Assets.Set("TournamentRewardTable", "1\t10\t100\t1000\n");
    TournamentRewardTable* table = TournamentRewardTable::get_Instance();
    ASSERT_TRUE(table->Load());
    EXPECT_FALSE(table->LoadFrom(ScriptingStringNew("Tables"), ScriptingStringNew("NoSuchTournamentRewardTable")));
    EXPECT_EQ(1, table->Count());
}
}  // namespace
