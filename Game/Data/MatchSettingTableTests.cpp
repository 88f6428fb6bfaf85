#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/MatchSettingTable.h"

namespace
{
using Game::MatchSettingRow;
using Game::MatchSettingTable;

// id, weight, two values, flag, sprite, name text id.
std::string MatchSettingTestRow(int32_t id, int32_t weight, int32_t flag = 0)
{
    return std::to_string(id) + "\t" + std::to_string(weight) + "\t" + std::to_string(id * 10) + "\t" + std::to_string(id * 100) + "\t" +
           std::to_string(flag) + "\tSprite" + std::to_string(id) + "\t" + std::to_string(900000 + id) + "\n";
}

std::vector<int32_t> MatchSettingIds()
{
    std::vector<int32_t> ids;
    ScriptingListOf<MatchSettingRow*>* rows = MatchSettingTable::GetRowList();
    for (int32_t i = 0; i < rows->m_Size; ++i)
        ids.push_back(ScriptListGet(rows, i)->m_Id);
    return ids;
}

class MatchSettingTableTest : public ::testing::Test
{
protected:
    void SetUp() override { MatchSettingTable::get_Instance()->Clear(); }
    void TearDown() override { SetUp(); }
    DataTableTesting::ScopedTableAssets m_Assets;
    DataTableTesting::ScriptedRandom m_Random;
};

TEST_F(MatchSettingTableTest, TheRowListIsTheTablesOwnListBeforeAndAfterLoadsAndReloads)
{
    ScriptingListOf<MatchSettingRow*>* list = MatchSettingTable::GetRowList();
    ASSERT_NE(nullptr, list) << "an empty list before any load, never nothing";
    EXPECT_EQ(0, list->m_Size);

    m_Assets.Set("MatchSettingTable", MatchSettingTestRow(3, 5) + MatchSettingTestRow(1, 2, 1) + MatchSettingTestRow(7, 4));
    ASSERT_TRUE(MatchSettingTable::get_Instance()->Load());
    EXPECT_EQ(list, MatchSettingTable::GetRowList()) << "the same list object";
    EXPECT_EQ((std::vector<int32_t>{3, 1, 7}), MatchSettingIds()) << "file order";
    EXPECT_EQ(11, MatchSettingTable::get_Instance()->m_TotalWeight);

    MatchSettingRow* row = MatchSettingTable::GetRow(1);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(0, row->m_EnvironmentIndex);
    EXPECT_EQ(2, row->m_Weight);
    EXPECT_EQ(10, row->m_ValueA);
    EXPECT_EQ(100, row->m_ValueB);
    EXPECT_TRUE(row->m_Flag);
    EXPECT_EQ("Sprite1", DataTableTesting::Utf8(row->m_SpriteName));
    EXPECT_EQ(900001, row->m_NameTextId);
    EXPECT_FALSE(MatchSettingTable::GetRow(3)->m_Flag);
    EXPECT_EQ(nullptr, MatchSettingTable::GetRow(2));

    // An unload and a reload of the same table: each row once.
    MatchSettingTable::get_Instance()->Unload();
    EXPECT_EQ(0, list->m_Size);
    ASSERT_TRUE(MatchSettingTable::get_Instance()->Load());
    EXPECT_EQ((std::vector<int32_t>{3, 1, 7}), MatchSettingIds());
    EXPECT_EQ(11, MatchSettingTable::get_Instance()->m_TotalWeight) << "the total starts again at 0";
}

TEST_F(MatchSettingTableTest, TheEnvironmentIndexFollowsTheId)
{
    struct Case
    {
        int32_t id, index;
    };
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 3}, Case{0, 3}, Case{-1, 3}, Case{99, 3}})
        EXPECT_EQ(c.index, MatchSettingRow::EnvironmentIndexOf(c.id)) << c.id;
}

TEST_F(MatchSettingTableTest, AShortRowOrARepeatedIdFailsTheLoad)
{
    std::string shortRow = MatchSettingTestRow(2, 1);
    shortRow = shortRow.substr(0, shortRow.rfind('\t')) + "\n";
    m_Assets.Set("MatchSettingTable", MatchSettingTestRow(1, 1) + shortRow);
    EXPECT_FALSE(MatchSettingTable::get_Instance()->Load());
    EXPECT_EQ((std::vector<int32_t>{1}), MatchSettingIds()) << "the rows before stay";

    MatchSettingTable::get_Instance()->Clear();
    m_Assets.Set("MatchSettingTable", MatchSettingTestRow(1, 1) + MatchSettingTestRow(1, 3));
    EXPECT_FALSE(MatchSettingTable::get_Instance()->Load());
    EXPECT_EQ((std::vector<int32_t>{1}), MatchSettingIds()) << "the repeated id is not listed";

    m_Assets.Remove("MatchSettingTable");
    EXPECT_FALSE(MatchSettingTable::get_Instance()->Load());
}

TEST_F(MatchSettingTableTest, DrawRandomWalksTheWeights)
{
    EXPECT_EQ(nullptr, MatchSettingTable::DrawRandom()) << "nothing to draw";
    m_Assets.Set("MatchSettingTable", MatchSettingTestRow(3, 5) + MatchSettingTestRow(1, 2) + MatchSettingTestRow(7, 4));
    ASSERT_TRUE(MatchSettingTable::get_Instance()->Load());
    struct Case
    {
        int32_t r, id;
    };
    for (const Case& c : {Case{0, 3}, Case{4, 3}, Case{5, 1}, Case{6, 1}, Case{7, 7}, Case{10, 7}})
    {
        m_Random.SetNext(c.r);
        MatchSettingRow* row = MatchSettingTable::DrawRandom();
        ASSERT_NE(nullptr, row) << c.r;
        EXPECT_EQ(c.id, row->m_Id) << c.r;
        EXPECT_EQ(0, m_Random.LastMin());
        EXPECT_EQ(11, m_Random.LastMax());
    }
}
}  // namespace
