#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/TeamLookTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::Utf8;
using Game::TeamLookRow;
using Game::TeamLookTable;
using GameLogTesting::Recorder;
using ScriptApiTestSupport::RaisedBy;

class TeamLookTableTest : public ::testing::Test
{
protected:
    void SetUp() override { TeamLookTable::get_Instance()->Unload(); }
    void TearDown() override { TeamLookTable::get_Instance()->Unload(); }
    ScopedTableAssets m_Assets;
};

TEST_F(TeamLookTableTest, SevenColumnsGiveTheIdFourNumbersANameAndAFlagSetOnlyByOne)
{
    m_Assets.Set("TeamLookTable", "3\t11\t12\t13\t14\tStripes\t1\n"
                                  "4\t21\t22\t23\t24\tPlain\t0\n"
                                  "5\t31\t32\t33\t34\tOther\t2\textra\n");
    ASSERT_TRUE(TeamLookTable::get_Instance()->Load());
    EXPECT_EQ(3, TeamLookTable::get_Count());
    TeamLookRow* row = TeamLookTable::Get(3);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(3, row->m_Id);
    EXPECT_EQ((std::vector<int32_t>{11, 12, 13, 14}), (std::vector<int32_t>{row->m_Value1, row->m_Value2, row->m_Value3, row->m_Value4}));
    EXPECT_EQ("Stripes", Utf8(row->m_Name));
    EXPECT_TRUE(row->m_Flag);
    EXPECT_FALSE(TeamLookTable::Get(4)->m_Flag);
    EXPECT_FALSE(TeamLookTable::Get(5)->m_Flag) << "only 1 sets the flag";
    EXPECT_EQ("TeamLookTable (3 rows)", Utf8(TeamLookTable::get_Instance()->Describe()));
}

TEST_F(TeamLookTableTest, FindByCodeTakesTheFirstRowWithTheCodeAsEitherLookValueWithoutLogging)
{
    m_Assets.Set("TeamLookTable", "8\t1\t2\t70\t71\tA\t0\n"
                                  "3\t1\t2\t72\t70\tB\t1\n"
                                  "5\t1\t2\t73\t74\tC\t1\n");
    ASSERT_TRUE(TeamLookTable::get_Instance()->Load());
    Recorder log;
    EXPECT_EQ(8, TeamLookTable::FindByCode(70)->m_Id) << "load order, not id order";
    EXPECT_EQ(8, TeamLookTable::FindByCode(71)->m_Id);
    EXPECT_EQ(3, TeamLookTable::FindByCode(72)->m_Id);
    EXPECT_EQ(5, TeamLookTable::FindByCode(74)->m_Id);
    EXPECT_EQ(nullptr, TeamLookTable::FindByCode(1)) << "the first two numbers are not look values";
    EXPECT_EQ(nullptr, TeamLookTable::FindByCode(99));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TeamLookTableTest, EveryMissLogsAndGivesNull)
{
    m_Assets.Set("TeamLookTable", "3\t1\t2\t3\t4\tA\t0\n");
    ASSERT_TRUE(TeamLookTable::get_Instance()->Load());
    Recorder log;
    EXPECT_EQ(nullptr, TeamLookTable::Get(9));
    EXPECT_EQ(nullptr, TeamLookTable::Get(0));
    ASSERT_EQ(2u, log.Entries().size()) << "0 logs too";
    EXPECT_EQ((std::vector<std::string>{"TeamLookTable (1 rows)", "9"}), log.Entries()[0].args);
}

TEST_F(TeamLookTableTest, AMissingAssetLeavesTheTableEmptyAndAShortRowStopsTheLoad)
{
    EXPECT_FALSE(TeamLookTable::get_Instance()->Load());
    EXPECT_EQ(0, TeamLookTable::get_Count());
    m_Assets.Set("TeamLookTable", "1\t1\t2\t3\t4\tA\t0\n2\t1\t2\t3\t4\tB\n");
    EXPECT_NE(std::string::npos, RaisedBy([] { TeamLookTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    EXPECT_EQ(1, TeamLookTable::get_Count()) << "rows before the short one stay";
}
}  // namespace
