#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/IconSetTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::Utf8;
using Game::IconSetRow;
using Game::IconSetTable;
using GameLogTesting::Recorder;
using ScriptApiTestSupport::RaisedBy;

// An icon-set line: id, value, then names "n2-<id>" to "n14-<id>".
std::string IconSetTestLine(int id, int columns = 15)
{
    std::string line = std::to_string(id) + "\t" + std::to_string(id * 10);
    for (int c = 2; c < columns; ++c)
        line += "\tn" + std::to_string(c) + "-" + std::to_string(id);
    return line + "\n";
}

class IconSetTableTest : public ::testing::Test
{
protected:
    void SetUp() override { IconSetTable::get_Instance()->Unload(); }
    void TearDown() override { IconSetTable::get_Instance()->Unload(); }
    ScopedTableAssets m_Assets;
};

TEST_F(IconSetTableTest, FifteenColumnsGiveTheIdTheValueAndThirteenNamesInOrder)
{
    m_Assets.Set("IconSetTable", IconSetTestLine(2301) + IconSetTestLine(2401, 17));
    ASSERT_TRUE(IconSetTable::get_Instance()->Load());
    EXPECT_EQ(2, IconSetTable::get_Count());
    IconSetRow* row = IconSetTable::Get(2301);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(2301, row->m_Id);
    EXPECT_EQ(23010, row->m_Value);
    const std::vector<std::string> names = {Utf8(row->m_Name2),  Utf8(row->m_Name3),  Utf8(row->m_Name4),  Utf8(row->m_Name5),
                                            Utf8(row->m_Name6),  Utf8(row->m_Name7),  Utf8(row->m_Name8),  Utf8(row->m_Name9),
                                            Utf8(row->m_Name10), Utf8(row->m_Name11), Utf8(row->m_Name12), Utf8(row->m_Name13),
                                            Utf8(row->m_Name14)};
    for (int c = 2; c <= 14; ++c)
        EXPECT_EQ("n" + std::to_string(c) + "-2301", names[c - 2]);
    EXPECT_EQ("n14-2401", Utf8(IconSetTable::Get(2401)->m_Name14)) << "further columns are ignored";
    EXPECT_EQ("IconSetTable (2 rows)", Utf8(IconSetTable::get_Instance()->Describe()));
}

TEST_F(IconSetTableTest, AMissingIdLogsOnceAndLeavesTheTableAsItWas)
{
    m_Assets.Set("IconSetTable", IconSetTestLine(5));
    ASSERT_TRUE(IconSetTable::get_Instance()->Load());
    Recorder log;
    EXPECT_EQ(nullptr, IconSetTable::Get(6));
    EXPECT_EQ(nullptr, IconSetTable::Get(0));
    ASSERT_EQ(2u, log.Entries().size()) << "every miss, 0 included";
    EXPECT_EQ((std::vector<std::string>{"IconSetTable (1 rows)", "0"}), log.Entries()[1].args);
    EXPECT_EQ(1, IconSetTable::get_Count());
    IconSetTable::get_Instance()->Unload();
    EXPECT_EQ(nullptr, IconSetTable::Get(5)) << "after unload";
}

TEST_F(IconSetTableTest, AnEmptyFirstLineGivesAnEmptyTable)
{
    m_Assets.Set("IconSetTable", "\n" + IconSetTestLine(5));
    EXPECT_TRUE(IconSetTable::get_Instance()->Load());
    EXPECT_EQ(0, IconSetTable::get_Count());
}

TEST_F(IconSetTableTest, AShortLineABadIdOrARepeatedIdStopsTheLoadKeepingEarlierRows)
{
    m_Assets.Set("IconSetTable", IconSetTestLine(1) + IconSetTestLine(2, 14) + IconSetTestLine(3));
    EXPECT_NE(std::string::npos, RaisedBy([] { IconSetTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    EXPECT_EQ(1, IconSetTable::get_Count());

    IconSetTable::get_Instance()->Unload();
    m_Assets.Set("IconSetTable", IconSetTestLine(1) + "x\t0\n");
    EXPECT_EQ("FormatException: Input string was not in a correct format.", RaisedBy([] { IconSetTable::get_Instance()->Load(); }));
    EXPECT_EQ(1, IconSetTable::get_Count());

    IconSetTable::get_Instance()->Unload();
    m_Assets.Set("IconSetTable", IconSetTestLine(1) + IconSetTestLine(2) + IconSetTestLine(1));
    EXPECT_NE(std::string::npos, RaisedBy([] { IconSetTable::get_Instance()->Load(); }).find("same key"));
    EXPECT_EQ(2, IconSetTable::get_Count());
}
}  // namespace
