#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/NamedEntryTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using Game::NamedEntryTable;

class NamedEntryTableTest : public ::testing::Test
{
protected:
    void SetUp() override { NamedEntryTable::get_Instance()->Unload(); }
    void TearDown() override { NamedEntryTable::get_Instance()->Unload(); }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(NamedEntryTableTest, RowsLoadByIdAndAMissingIdIsLogged)
{
    m_Assets.Set("NamedEntryTable", "3\t1\t920003\tThird\n1\t2\t920001\tFirst entry\n");
    ASSERT_TRUE(NamedEntryTable::get_Instance()->Load());
    Game::NamedEntryRow* row = NamedEntryTable::GetRow(1);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(2, row->m_Group);
    EXPECT_EQ(920001, row->m_NameTextId);
    EXPECT_EQ("First entry", DataTableTesting::Utf8(row->m_Name));
    EXPECT_EQ(2, NamedEntryTable::get_Rows()->get_Count());
    EXPECT_EQ("NamedEntryTable (2 rows)", DataTableTesting::Utf8(NamedEntryTable::get_Instance()->Describe()));
    GameLogTesting::Recorder log;
    EXPECT_EQ(nullptr, NamedEntryTable::GetRow(2));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"NamedEntryTable (2 rows)", "2"}), log.Entries()[0].args);
    NamedEntryTable::get_Instance()->Clear();
    EXPECT_EQ(0, NamedEntryTable::get_Rows()->get_Count());

    m_Assets.Set("NamedEntryTable", "3\t1\t920003\tThird\n4\tone\t920004\tFourth\n");
    EXPECT_EQ("FormatException: Input string was not in a correct format.",
              ScriptApiTestSupport::RaisedBy([] { NamedEntryTable::get_Instance()->Load(); }));
    EXPECT_EQ(1, NamedEntryTable::get_Rows()->get_Count());
}
}  // namespace
