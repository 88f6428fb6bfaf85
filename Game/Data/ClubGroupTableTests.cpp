#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/ClubGroupTable.h"
#include "Game/Data/DataTableTestSupport.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::ClubGroupTable;
using GameLogTesting::Recorder;

class ClubGroupTableTest : public ::testing::Test
{
protected:
    void SetUp() override { ClubGroupTable::get_Instance()->Unload(); }
    void TearDown() override { ClubGroupTable::get_Instance()->Unload(); }
    ScopedTableAssets m_Assets;
};

TEST_F(ClubGroupTableTest, GroupsAnswerTheirValueAndZeroOrBelowIsSilent)
{
    m_Assets.Set("ClubGroupTable", "1\t100\n2\t-7\textra\n");
    ASSERT_TRUE(ClubGroupTable::get_Instance()->Load());
    EXPECT_EQ(100, ClubGroupTable::GetRow(1)->m_Value);
    EXPECT_EQ(-7, ClubGroupTable::GetRow(2)->m_Value);
    Recorder log;
    EXPECT_EQ(nullptr, ClubGroupTable::GetRow(0));
    EXPECT_EQ(nullptr, ClubGroupTable::GetRow(-1));
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ(nullptr, ClubGroupTable::GetRow(3));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"ClubGroupTable (2 rows)", "3"}), log.Entries()[0].args);
    ClubGroupTable::get_Instance()->Unload();
    EXPECT_EQ(nullptr, ClubGroupTable::GetRow(1));
}

TEST_F(ClubGroupTableTest, AOneColumnLineOrARepeatedIdStopsTheLoad)
{
    m_Assets.Set("ClubGroupTable", "1\t100\n2\n");
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { ClubGroupTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    EXPECT_EQ(100, ClubGroupTable::GetRow(1)->m_Value);
    ClubGroupTable::get_Instance()->Unload();
    m_Assets.Set("ClubGroupTable", "1\t100\n1\t200\n");
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { ClubGroupTable::get_Instance()->Load(); }).find("same key"));
    EXPECT_EQ(100, ClubGroupTable::GetRow(1)->m_Value);
}
}  // namespace
