#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/ColorSetTable.h"
#include "Game/Data/DataTableTestSupport.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::Utf8;
using Game::ColorSetRow;
using Game::ColorSetTable;
using ScriptApiTestSupport::RaisedBy;

// Set 0: ids 1 (red) and 2 (half grey); set 5: ids 2 (blue) and 3 (green);
// set 6: id 3 (black).
constexpr const char* kColorSetSample =
    "1\t0\tred\t1\t0\t0\n"
    "2\t0\tgrey\t0.5\t0.5\t0.5\n"
    "2\t5\tblue\t0\t0\t1\n"
    "3\t5\tgreen\t0\t1\t0\n"
    "3\t6\tblack\t0\t0\t0\n";

class ColorSetTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ColorSetTable::get_Instance()->Unload();
        m_Assets.Set("ColorSetTable", kColorSetSample);
    }
    void TearDown() override { ColorSetTable::get_Instance()->Unload(); }
    ScopedTableAssets m_Assets;
};

TEST_F(ColorSetTableTest, RowsGoIntoTheirSetsWithSetZeroShared)
{
    ASSERT_TRUE(ColorSetTable::get_Instance()->Load());
    EXPECT_EQ("ColorSetTable (3 sets)", Utf8(ColorSetTable::get_Instance()->GetName()));
    ASSERT_NE(nullptr, ColorSetTable::GetSet(0));
    EXPECT_EQ(ColorSetTable::GetSet(0), ColorSetTable::get_Instance()->m_SharedSet);
    EXPECT_EQ(2, ColorSetTable::GetSet(5)->get_Count());
    EXPECT_EQ(nullptr, ColorSetTable::GetSet(7));
    ColorSetRow* row = nullptr;
    ASSERT_TRUE(ColorSetTable::TryGetShared(2, row));
    EXPECT_EQ("grey", Utf8(row->m_Name));
    EXPECT_EQ(1.0f, row->m_Color.a) << "alpha is always 1";
    EXPECT_FALSE(ColorSetTable::TryGetShared(3, row));
    EXPECT_EQ(nullptr, row);
}

TEST_F(ColorSetTableTest, GetRowPrefersSetZeroThenTheCurrentSet)
{
    ASSERT_TRUE(ColorSetTable::get_Instance()->Load());
    // Before a set is selected only set 0 resolves.
    EXPECT_EQ(nullptr, ColorSetTable::GetCurrentSet());
    EXPECT_EQ(nullptr, ColorSetTable::GetRow(3));
    EXPECT_EQ(NuvexEngine::Color(1, 1, 1, 1), ColorSetTable::GetColor(3));
    const NuvexEngine::Color32 white = ColorSetTable::GetByteColor(3);
    EXPECT_EQ((std::vector<int>{255, 255, 255, 255}), (std::vector<int>{white.r, white.g, white.b, white.a}));
    EXPECT_EQ("FFFFFF", Utf8(ColorSetTable::GetHex(3)));

    ColorSetTable::SelectSet(5);
    EXPECT_EQ(ColorSetTable::GetSet(5), ColorSetTable::GetCurrentSet());
    EXPECT_EQ("grey", Utf8(ColorSetTable::GetRow(2)->m_Name)) << "set 0 wins over the current set";
    EXPECT_EQ("green", Utf8(ColorSetTable::GetRow(3)->m_Name));
    EXPECT_EQ("00FF00", Utf8(ColorSetTable::GetHex(3)));
    EXPECT_EQ("7F7F7F", Utf8(ColorSetTable::GetHex(2))) << "0.5 x 255 truncates to 127";
    EXPECT_EQ("<color=#FF0000>out</color>", Utf8(ColorSetTable::Colorize(1, ScriptingStringNew("out"))));
    EXPECT_EQ("<color=#FFFFFF>out</color>", Utf8(ColorSetTable::Colorize(9, ScriptingStringNew("out"))));

    ColorSetTable::SelectSet(6);
    EXPECT_EQ("black", Utf8(ColorSetTable::GetRow(3)->m_Name));
    ColorSetTable::SelectSet(9);
    EXPECT_EQ(nullptr, ColorSetTable::GetRow(3)) << "a missing set selects nothing";
    EXPECT_NE(nullptr, ColorSetTable::GetRow(1));
}

TEST_F(ColorSetTableTest, AShortRowABadNumberOrARepeatedIdInASetEndsTheLoadKeepingEarlierRows)
{
    const struct
    {
        const char* text;
        const char* error;
    } cases[] = {
        {"1\t0\tred\t1\t0\t0\n2\t0\tgrey\t0.5\t0.5\n",
         "ArgumentOutOfRangeException: Index was out of range. Must be non-negative and less than the size of the collection. (index)"},
        {"1\t0\tred\t1\t0\t0\n2\t0\tgrey\tx\t0.5\t0.5\n", "FormatException: Input string was not in a correct format."},
        {"1\t0\tred\t1\t0\t0\n1\t0\tred again\t1\t0\t0\n", "ArgumentException: An item with the same key has already been added. Key: 1"},
    };
    for (const auto& c : cases)
    {
        ColorSetTable::get_Instance()->Unload();
        m_Assets.Set("ColorSetTable", c.text);
        EXPECT_EQ(c.error, RaisedBy([] { ColorSetTable::get_Instance()->Load(); })) << c.text;
        EXPECT_EQ("red", Utf8(ColorSetTable::GetRow(1)->m_Name)) << "the first row stays";
        EXPECT_EQ(1, ColorSetTable::GetSet(0)->get_Count());
    }
    // The same id in two sets is no repeat.
    ColorSetTable::get_Instance()->Unload();
    m_Assets.Set("ColorSetTable", "1\t0\tred\t1\t0\t0\n1\t5\tred\t1\t0\t0\n");
    EXPECT_TRUE(ColorSetTable::get_Instance()->Load());
    m_Assets.Remove("ColorSetTable");
    EXPECT_FALSE(ColorSetTable::get_Instance()->Load());
}

TEST_F(ColorSetTableTest, UnloadForgetsTheSharedAndCurrentSets)
{
    ASSERT_TRUE(ColorSetTable::get_Instance()->Load());
    ColorSetTable::SelectSet(5);
    ColorSetTable::get_Instance()->Unload();
    EXPECT_EQ(nullptr, ColorSetTable::GetRow(1));
    EXPECT_EQ(nullptr, ColorSetTable::GetRow(3));
    EXPECT_EQ(nullptr, ColorSetTable::GetCurrentSet());
    ASSERT_TRUE(ColorSetTable::get_Instance()->Load());
    EXPECT_NE(nullptr, ColorSetTable::GetRow(1)) << "a new set 0 is shared again";
}
}  // namespace
