#include <gtest/gtest.h>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/EffectStyleTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::GameLogKind;
using GameLogTesting::Recorder;

class EffectStyleTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::EffectStyleTable1::get_Instance()->Unload();
        Game::EffectStyleTable2::get_Instance()->Unload();
        Game::EffectStyleTable3::get_Instance()->Unload();
    }
    void TearDown() override { SetUp(); }
    ScopedTableAssets m_Assets;
};

TEST_F(EffectStyleTablesTest, ColourRowsAreKeyedAndAMissingKeyGivesNullAfterALogEntry)
{
    m_Assets.Set("EffectStyleTable3", "1\t2\t7\n5\t0\t9\n");
    ASSERT_TRUE(Game::EffectStyleTable3::get_Instance()->Load());
    Game::EffectColorRow* row = Game::EffectStyleTable3::GetRow(5);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(5, row->m_Key);
    EXPECT_EQ(0, row->m_ColorA);
    EXPECT_EQ(9, row->m_ColorB);
    EXPECT_EQ("EffectStyleTable3 (2 rows)", DataTableTesting::Utf8(Game::EffectStyleTable3::get_Instance()->Describe()));
    Recorder log;
    EXPECT_EQ(nullptr, Game::EffectStyleTable3::GetRow(4));
    EXPECT_EQ(1, log.Count(GameLogKind::ErrorFormat)) << "the miss is logged";
}

TEST_F(EffectStyleTablesTest, OffsetRowsOfBothTablesReadColourAndOffsetPair)
{
    m_Assets.Set("EffectStyleTable1", "3\t4\t-2\t6\n");
    m_Assets.Set("EffectStyleTable2", "3\t8\t1\t-1\n");
    ASSERT_TRUE(Game::EffectStyleTable1::get_Instance()->Load());
    ASSERT_TRUE(Game::EffectStyleTable2::get_Instance()->Load());
    Game::EffectOffsetRow* first = Game::EffectStyleTable1::GetRow(3);
    Game::EffectOffsetRow* second = Game::EffectStyleTable2::GetRow(3);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(4, first->m_ColorId);
    EXPECT_EQ(-2, first->m_OffsetX);
    EXPECT_EQ(6, first->m_OffsetY);
    EXPECT_EQ(8, second->m_ColorId) << "each table has its own rows";
    EXPECT_EQ(-1, second->m_OffsetY);
}

TEST_F(EffectStyleTablesTest, ADuplicateKeyOrAShortRowEndsTheLoadKeepingEarlierRows)
{
    Game::EffectStyleTable3* table = Game::EffectStyleTable3::get_Instance();
    m_Assets.Set("EffectStyleTable3", "1\t2\t3\n1\t4\t5\n2\t6\t7\n");
    EXPECT_EQ("ArgumentException: An item with the same key has already been added. Key: 1",
              ScriptApiTestSupport::RaisedBy([&] { table->Load(); }));
    ASSERT_NE(nullptr, Game::EffectStyleTable3::GetRow(1));
    EXPECT_EQ(2, Game::EffectStyleTable3::GetRow(1)->m_ColorA) << "the first row stays";
    Recorder log;
    EXPECT_EQ(nullptr, Game::EffectStyleTable3::GetRow(2)) << "rows after the duplicate are not read";

    Game::EffectStyleTable1* offsets = Game::EffectStyleTable1::get_Instance();
    m_Assets.Set("EffectStyleTable1", "1\t2\t3\t4\n2\t5\t6\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([&] { offsets->Load(); })) << "column 3 is read";
    EXPECT_NE(nullptr, Game::EffectStyleTable1::GetRow(1));
    m_Assets.Remove("EffectStyleTable1");
    EXPECT_FALSE(offsets->Load()) << "a missing asset fails";
}
}  // namespace
