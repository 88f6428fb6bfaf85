#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/ExpBoostTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::ExpBoostTable;

class ExpBoostTableTest : public ::testing::Test
{
protected:
    void SetUp() override { ExpBoostTable::get_Instance()->Unload(); }
    void TearDown() override { ExpBoostTable::get_Instance()->Unload(); }
    ScopedTableAssets m_Assets;
};

TEST_F(ExpBoostTableTest, GetAllListsTheRowsInFileOrderRepeatsIncluded)
{
    m_Assets.Set("ExpBoostTable", "3\t2\t50\n1\t1\t10\textra\n3\t3\t100\n");
    ASSERT_TRUE(ExpBoostTable::get_Instance()->Load());
    ScriptingListOf<Game::ExpBoostRow*>* rows = ExpBoostTable::GetAll();
    ASSERT_EQ(3, rows->m_Size);
    const int32_t expected[][3] = {{3, 2, 50}, {1, 1, 10}, {3, 3, 100}};
    for (int32_t i = 0; i < 3; ++i)
    {
        Game::ExpBoostRow* row = rows->m_Items->Begin()[i];
        EXPECT_EQ(expected[i][0], row->m_Id);
        EXPECT_EQ(expected[i][1], row->m_Kind);
        EXPECT_EQ(expected[i][2], row->m_Percent);
    }
    EXPECT_EQ("ExpBoostTable (3 rows)", DataTableTesting::Utf8(ExpBoostTable::get_Instance()->Describe()));
    ExpBoostTable::get_Instance()->Unload();
    EXPECT_EQ(0, ExpBoostTable::GetAll()->m_Size);
}

TEST_F(ExpBoostTableTest, AShortOrBadRowStopsTheLoad)
{
    m_Assets.Set("ExpBoostTable", "1\t1\t10\n2\t1\n");
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { ExpBoostTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    EXPECT_EQ(1, ExpBoostTable::GetAll()->m_Size);
    m_Assets.Set("ExpBoostTable", "2\t1\t1.5\n");
    EXPECT_EQ("FormatException: Input string was not in a correct format.",
              ScriptApiTestSupport::RaisedBy([] { ExpBoostTable::get_Instance()->Load(); }));
}

TEST(ExpBoostAmount, NeedTimesPercentRoundsHalvesToEvenAndIsZeroWithoutNeedOrRate)
{
    struct Case
    {
        int32_t need;
        int32_t percent;
        int32_t amount;
    };
    const Case cases[] = {
        {5, 50, 2},      // 2.5 -> 2
        {7, 50, 4},      // 3.5 -> 4
        {9, 50, 4},      // 4.5 -> 4
        {11, 50, 6},     // 5.5 -> 6
        {1000, 15, 150},
        {333, 10, 33},   // 33.3
        {337, 10, 34},   // 33.7
        {120, 100, 120},
        {120, 250, 300},
        {0, 50, 0},
        {-10, 50, 0},
        {100, 0, 0},
        {100, -20, 0},
        {INT32_MAX, 200, INT32_MAX},  // beyond the 32-bit range
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.amount, ExpBoostTable::GetBoostAmount(c.need, c.percent)) << c.need << " x " << c.percent << "%";
}
}  // namespace
