#include <gtest/gtest.h>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Match/Fielding/DefenceFormationTable.h"

namespace
{
using Game::DefenceFormationRow;
using Game::DefenceFormationTable;
using NuvexEngine::Vector3;

// A row of 30 columns: id, set, value, a kept number, a label, the nine
// points (fielder k at (k, 10 k)), a kept number, the hold and the guard.
std::string DefenceFormationTestRow(int32_t id, int32_t set, int32_t value, int32_t hold)
{
    std::string line = std::to_string(id) + "\t" + std::to_string(set) + "\t" + std::to_string(value) + "\t7\tLabel";
    for (int32_t k = 1; k <= 9; ++k)
        line += "\t" + std::to_string(k) + "\t" + std::to_string(10 * k);
    line += "\t3\t" + std::to_string(hold) + "\t18.5\t20.5\t1\t-18\t21\n";
    return line;
}

class DefenceFormationTableTest : public ::testing::Test
{
protected:
    void SetUp() override { DefenceFormationTable::get_Instance()->Clear(); }
    void TearDown() override { SetUp(); }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(DefenceFormationTableTest, ARowPlacesTheNineFieldersAndTheHoldAndGuardSpots)
{
    m_Assets.Set("DefenceFormationTable", DefenceFormationTestRow(5, 0, 2, 1));
    ASSERT_TRUE(DefenceFormationTable::get_Instance()->Load());
    DefenceFormationRow* row = DefenceFormationTable::Find(0, 2);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(5, row->m_Id);
    EXPECT_EQ(7, row->m_ValueA);
    EXPECT_EQ("Label", DataTableTesting::Utf8(row->m_Text));
    for (int32_t k = 1; k <= 9; ++k)
        EXPECT_EQ(Vector3(static_cast<float>(k), 0, 10.0f * k), row->m_StartPoints->Begin()[k - 1]) << k;
    EXPECT_EQ(3, row->m_ValueB);
    EXPECT_EQ(1, row->m_HoldFlag);
    EXPECT_EQ(Vector3(18.5f, 0, 20.5f), row->m_HoldPoint);
    EXPECT_EQ(1, row->m_GuardFlag);
    EXPECT_EQ(Vector3(-18, 0, 21), row->m_GuardPoint);
    EXPECT_EQ("DefenceFormationTable (1 rows)", DataTableTesting::Utf8(DefenceFormationTable::get_Instance()->Describe()));
}

TEST_F(DefenceFormationTableTest, FindTakesTheFirstRowOfTheSetAndValueAndClearForgetsEverySet)
{
    m_Assets.Set("DefenceFormationTable", DefenceFormationTestRow(1, 0, 1, 0) + DefenceFormationTestRow(2, 0, 1, 1) + DefenceFormationTestRow(3, 4, 1, 0));
    ASSERT_TRUE(DefenceFormationTable::get_Instance()->Load());
    EXPECT_EQ(1, DefenceFormationTable::Find(0, 1)->m_Id) << "the first of two";
    EXPECT_EQ(3, DefenceFormationTable::Find(4, 1)->m_Id);
    EXPECT_EQ(nullptr, DefenceFormationTable::Find(0, 2));
    EXPECT_EQ(nullptr, DefenceFormationTable::GetSet(9));
    EXPECT_EQ(nullptr, DefenceFormationTable::Find(9, 1));
    EXPECT_EQ(2, DefenceFormationTable::GetSet(0)->m_Size);
    EXPECT_EQ(1, DefenceFormationTable::GetSet(0)->m_Items->Begin()[0]->m_Id) << "a set keeps its rows in file order";
    EXPECT_EQ(2, DefenceFormationTable::GetSet(0)->m_Items->Begin()[1]->m_Id);
    EXPECT_EQ(3, DefenceFormationTable::get_Instance()->m_Rows->m_Size) << "every row once in the row list";
    DefenceFormationRow* row = nullptr;
    EXPECT_TRUE(DefenceFormationTable::get_Instance()->FindById(2, row));
    EXPECT_EQ(2, row->m_Id);
    EXPECT_FALSE(DefenceFormationTable::get_Instance()->FindById(8, row));
    EXPECT_EQ(nullptr, row);
    DefenceFormationTable::get_Instance()->Clear();
    EXPECT_EQ(nullptr, DefenceFormationTable::Find(0, 1));
    EXPECT_EQ(nullptr, DefenceFormationTable::Find(4, 1));
}

TEST_F(DefenceFormationTableTest, AShortRowFailsTheLoadAndKeepsTheRowsBeforeIt)
{
    std::string shortRow = DefenceFormationTestRow(2, 0, 2, 0);
    shortRow = shortRow.substr(0, shortRow.rfind('\t')) + "\n";
    m_Assets.Set("DefenceFormationTable", DefenceFormationTestRow(1, 0, 1, 0) + shortRow);
    EXPECT_FALSE(DefenceFormationTable::get_Instance()->Load());
    EXPECT_NE(nullptr, DefenceFormationTable::Find(0, 1));
    EXPECT_EQ(nullptr, DefenceFormationTable::Find(0, 2));
}
}  // namespace
