#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/SeasonScheduleTables.h"

namespace
{
using Game::RegularScheduleTable;
using Game::SeriesPairingTable;
using Game::SettingsRowTable;

class SeasonScheduleTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegularScheduleTable::get_Instance()->Unload();
        SettingsRowTable::get_Instance()->Unload();
        SeriesPairingTable::get_Instance()->Unload();
    }
    void TearDown() override { SetUp(); }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(SeasonScheduleTablesTest, RowsAreListedPerKeyInFileOrder)
{
    m_Assets.Set("RegularScheduleTable", "1\t1\t301\t302\t1\t0\t7\n2\t1\t305\t306\t0\t0\t0\n1\t2\t303\t304\t0\t2\t9\n");
    ASSERT_TRUE(RegularScheduleTable::get_Instance()->Load());
    ScriptingListOf<Game::RegularScheduleRow*>* rows = RegularScheduleTable::GetRows(1);
    ASSERT_NE(nullptr, rows);
    ASSERT_EQ(2, rows->m_Size);
    Game::RegularScheduleRow* first = ScriptListGet(rows, 0);
    EXPECT_EQ((std::vector<int32_t>{1, 1, 301, 302, 1, 0, 7}),
              (std::vector<int32_t>{first->m_SeasonTypeId, first->m_Group, first->m_SideA, first->m_SideB, first->m_FlagA, first->m_FlagB, first->m_ValueA}));
    EXPECT_EQ(2, ScriptListGet(rows, 1)->m_Group) << "file order within the key";
    EXPECT_EQ(1, RegularScheduleTable::GetRows(2)->m_Size);
    EXPECT_EQ(nullptr, RegularScheduleTable::GetRows(3)) << "no rows: none";
    EXPECT_EQ("RegularScheduleTable (3 rows)", DataTableTesting::Utf8(RegularScheduleTable::get_Instance()->Describe()));
    RegularScheduleTable::get_Instance()->Unload();
    EXPECT_EQ(nullptr, RegularScheduleTable::GetRows(1));

    m_Assets.Set("SettingsRowTable", "4\t1\t0\t0\t1\t4\t2\t1\t0\t1\n4\t2\t0\t0\t0\t0\t3\t0\t0\t0\n");
    ASSERT_TRUE(SettingsRowTable::get_Instance()->Load());
    ScriptingListOf<Game::SettingsRow*>* settings = SettingsRowTable::GetRows(4);
    ASSERT_EQ(2, settings->m_Size);
    Game::SettingsRow* setting = ScriptListGet(settings, 0);
    EXPECT_EQ(4, setting->get_Key());
    EXPECT_EQ(4, setting->Column(6)) << "columns counted from 1";
    EXPECT_EQ(1, setting->Column(10));
    EXPECT_EQ(0, setting->Column(0));
    EXPECT_EQ(0, setting->Column(11));

    m_Assets.Set("SeriesPairingTable", "3\t1\t2\n3\t2\t1\n");
    ASSERT_TRUE(SeriesPairingTable::get_Instance()->Load());
    ASSERT_EQ(2, SeriesPairingTable::GetRows(3)->m_Size);
    EXPECT_EQ(2, ScriptListGet(SeriesPairingTable::GetRows(3), 1)->m_Home);
    EXPECT_EQ(1, ScriptListGet(SeriesPairingTable::GetRows(3), 1)->m_Away);
}

TEST_F(SeasonScheduleTablesTest, AShortRowOrABadNumberFailsTheLoadKeepingTheRowsBefore)
{
    m_Assets.Set("RegularScheduleTable", "1\t1\t301\t302\t0\t0\t0\n1\t1\t301\t302\t0\t0\n");
    EXPECT_FALSE(RegularScheduleTable::get_Instance()->Load());
    EXPECT_EQ(1, RegularScheduleTable::GetRows(1)->m_Size);
    m_Assets.Set("SettingsRowTable", "4\t1\t0\t0\t1\t4\t2\t1\t0\n");
    EXPECT_FALSE(SettingsRowTable::get_Instance()->Load()) << "nine columns";
    EXPECT_EQ(nullptr, SettingsRowTable::GetRows(4));
    m_Assets.Set("SeriesPairingTable", "3\tx\t2\n");
    EXPECT_FALSE(SeriesPairingTable::get_Instance()->Load());
    EXPECT_EQ(nullptr, SeriesPairingTable::GetRows(3));
    m_Assets.Remove("SeriesPairingTable");
    EXPECT_FALSE(SeriesPairingTable::get_Instance()->Load()) << "a missing table";
}
}  // namespace
