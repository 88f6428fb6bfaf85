#include <gtest/gtest.h>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/TemplateFlagTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;

class TemplateFlagTableTest : public ::testing::Test
{
protected:
    void SetUp() override { Game::TemplateFlagTable::get_Instance()->Unload(); }
    void TearDown() override { Game::TemplateFlagTable::get_Instance()->Unload(); }

    ScopedTableAssets m_Assets;
};

TEST_F(TemplateFlagTableTest, RowsAboveZeroAreFlaggedAndTheFirstRowOfAnIdAnswers)
{
    m_Assets.Set("TemplateFlagTable", "10\t0\n11\t-1\n12\t1\n13\t5\n10\t1\n");
    ASSERT_TRUE(Game::TemplateFlagTable::get_Instance()->Load());
    EXPECT_FALSE(Game::TemplateFlagTable::IsFlagged(10)) << "first unflagged, later flagged: the first row answers";
    EXPECT_FALSE(Game::TemplateFlagTable::IsFlagged(11));
    EXPECT_TRUE(Game::TemplateFlagTable::IsFlagged(12));
    EXPECT_TRUE(Game::TemplateFlagTable::IsFlagged(13));
    EXPECT_FALSE(Game::TemplateFlagTable::IsFlagged(14));

    ScriptingListOf<Game::TemplateFlagRow*>* flagged = Game::TemplateFlagTable::GetFlaggedRows();
    ScriptingListOf<Game::TemplateFlagRow*>* rows = Game::TemplateFlagTable::get_Instance()->m_Rows;
    ASSERT_EQ(3, flagged->m_Size);
    EXPECT_EQ(rows->m_Items->Begin()[2], flagged->m_Items->Begin()[0]) << "the rows themselves";
    EXPECT_EQ(rows->m_Items->Begin()[3], flagged->m_Items->Begin()[1]);
    EXPECT_EQ(rows->m_Items->Begin()[4], flagged->m_Items->Begin()[2]) << "the later flagged row of id 10";
    EXPECT_NE(rows, flagged) << "a new list";
}

TEST_F(TemplateFlagTableTest, AnEmptyOrBrokenTableFlagsNothing)
{
    EXPECT_EQ(0, Game::TemplateFlagTable::GetFlaggedRows()->m_Size);
    EXPECT_FALSE(Game::TemplateFlagTable::IsFlagged(0));
    EXPECT_FALSE(Game::TemplateFlagTable::IsFlagged(12));

    m_Assets.Set("TemplateFlagTable", "12\t1\n13\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([] { Game::TemplateFlagTable::get_Instance()->Load(); }));
    EXPECT_TRUE(Game::TemplateFlagTable::IsFlagged(12)) << "the rows before stay";
    Game::TemplateFlagTable::get_Instance()->Unload();
    m_Assets.Set("TemplateFlagTable", "12\tyes\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([] { Game::TemplateFlagTable::get_Instance()->Load(); }));
    EXPECT_EQ(0, Game::TemplateFlagTable::GetFlaggedRows()->m_Size);
    m_Assets.Remove("TemplateFlagTable");
    EXPECT_FALSE(Game::TemplateFlagTable::get_Instance()->Load());
}
}  // namespace
