#include <gtest/gtest.h>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/SetCatalogueTables.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::Utf8;
using GameLogTesting::Recorder;

class SetCatalogueTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Game::SeasonTypeTable::get_Instance()->Unload();
        Game::SetSourceTable::get_Instance()->Unload();
    }

    ScopedTableAssets m_Assets;
};

TEST_F(SetCatalogueTablesTest, SeasonTypesAreSortedByIdAndNameTheirSetAssets)
{
    m_Assets.Set("SeasonTypeTable", "5\tCup\t30\tx\tx\tGroupsB\tx\tnone\n"
                                    "2\tLeague\t140\tx\tx\tGroupsA\tx\tVariantsA\n");
    ASSERT_TRUE(Game::SeasonTypeTable::get_Instance()->Load());
    auto* rows = Game::SeasonTypeTable::get_Instance()->m_Rows;
    ASSERT_EQ(2, rows->m_Size);
    EXPECT_EQ(2, rows->m_Items->Begin()[0]->m_Id);
    EXPECT_EQ(5, rows->m_Items->Begin()[1]->m_Id);
    Game::SeasonTypeRow* row = Game::SeasonTypeTable::GetRow(2);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("League", Utf8(row->m_Name));
    EXPECT_EQ(140, row->m_DayCount);
    EXPECT_EQ("GroupsA", Utf8(row->m_GroupAsset));
    EXPECT_EQ("VariantsA", Utf8(row->m_VariantAsset));
    EXPECT_EQ(-1, Game::SeasonTypeRow::CompareById(rows->m_Items->Begin()[0], rows->m_Items->Begin()[1]));
    EXPECT_EQ(1, Game::SeasonTypeRow::CompareById(rows->m_Items->Begin()[1], rows->m_Items->Begin()[0]));
    EXPECT_EQ(0, Game::SeasonTypeRow::CompareById(row, row));

    Recorder log;
    EXPECT_EQ(nullptr, Game::SeasonTypeTable::GetRow(3));
    EXPECT_EQ(1u, log.Entries().size()) << "a missing season type is logged";
}

TEST_F(SetCatalogueTablesTest, SetSourcesNameTheSlotAssetAndLogAMiss)
{
    m_Assets.Set("SetSourceTable", "4\tx\tSlotsA\n");
    ASSERT_TRUE(Game::SetSourceTable::get_Instance()->Load());
    ASSERT_NE(nullptr, Game::SetSourceTable::GetRow(4));
    EXPECT_EQ("SlotsA", Utf8(Game::SetSourceTable::GetRow(4)->m_SlotAsset));
    Recorder log;
    EXPECT_EQ(nullptr, Game::SetSourceTable::GetRow(0));
    EXPECT_EQ(1u, log.Entries().size());
}
}  // namespace
