#include <gtest/gtest.h>
#include <fstream>
#include <sstream>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/RunPathTable.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::RunPathRow;
using Game::RunPathTable;

// A row: kind, start base, leg base, then 14 floats 3.0, 4.0, ... (column
// index as its value) unless `tail` replaces them.
std::string RunPathTestRow(int kind, int startBase, int legBase, const std::string& tail = "")
{
    std::string row = std::to_string(kind) + "\t" + std::to_string(startBase) + "\t" + std::to_string(legBase);
    if (!tail.empty())
        return row + "\t" + tail + "\n";
    for (int column = 3; column < 17; ++column)
        row += "\t" + std::to_string(column) + ".5";
    return row + "\n";
}

class RunPathTableTest : public ::testing::Test
{
protected:
    void SetUp() override { RunPathTable::get_Instance()->Unload(); }
    void TearDown() override { RunPathTable::get_Instance()->Unload(); }
    static bool Load() { return RunPathTable::get_Instance()->Load(); }
    static bool Raises()
    {
        try
        {
            Load();
        }
        catch (const ScriptingManagedException&)
        {
            return true;
        }
        return false;
    }
    static RunPathTable::RowList* Rows(int32_t kind, int32_t startBase)
    {
        RunPathTable::BaseMap* bases = nullptr;
        RunPathTable::RowList* rows = nullptr;
        if (!RunPathTable::GetAll()->TryGetValue(kind, bases) || !bases->TryGetValue(startBase, rows))
            return nullptr;
        return rows;
    }
    ScopedTableAssets m_Assets;
};

TEST_F(RunPathTableTest, ColumnsLandInTheirFieldsByMeaning)
{
    m_Assets.Set("RunPathTable", RunPathTestRow(2, 1, 3));
    ASSERT_TRUE(Load());
    RunPathRow* row = Rows(2, 1)->m_Items->Begin()[0];
    EXPECT_EQ(2, row->m_Kind);
    EXPECT_EQ(1, row->m_StartBaseKey);
    EXPECT_EQ(3, row->m_LegBase);
    EXPECT_FLOAT_EQ(3.5f, row->m_Start.x);
    EXPECT_FLOAT_EQ(5.5f, row->m_Start.z);
    EXPECT_FLOAT_EQ(6.5f, row->m_End.x);
    EXPECT_FLOAT_EQ(8.5f, row->m_End.z);
    const struct
    {
        float RunPathRow::*field;
        float column;
        const char* name;
    } cases[] = {
        {&RunPathRow::m_AngleA0, 9.5f, "AngleA0"}, {&RunPathRow::m_DistA0, 10.5f, "DistA0"}, {&RunPathRow::m_AngleB0, 11.5f, "AngleB0"},
        {&RunPathRow::m_DistB0, 12.5f, "DistB0"},  {&RunPathRow::m_AngleA1, 13.5f, "AngleA1"}, {&RunPathRow::m_DistA1, 14.5f, "DistA1"},
        {&RunPathRow::m_AngleB1, 15.5f, "AngleB1"}, {&RunPathRow::m_DistB1, 16.5f, "DistB1"},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(c.column, row->*c.field) << c.name;
    EXPECT_EQ(nullptr, row->m_Segments) << "a template has no computed curve";
}

TEST_F(RunPathTableTest, RowsGroupByKindAndStartBaseInFileOrder)
{
    m_Assets.Set("RunPathTable", RunPathTestRow(2, 0, 0) + RunPathTestRow(3, 0, 0) + RunPathTestRow(2, 0, 1) + RunPathTestRow(2, 1, 1) +
                                     RunPathTestRow(2, 0, 2));
    ASSERT_TRUE(Load());
    RunPathTable::RowList* rows = Rows(2, 0);
    ASSERT_NE(nullptr, rows);
    ASSERT_EQ(3, rows->m_Size);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(i, rows->m_Items->Begin()[i]->m_LegBase) << "file order";
    EXPECT_EQ(1, Rows(2, 1)->m_Size);
    EXPECT_EQ(1, Rows(3, 0)->m_Size);
    EXPECT_EQ(nullptr, Rows(3, 1));
    EXPECT_EQ(nullptr, Rows(0, 0));
    EXPECT_EQ("RunPathTable (2 kinds)", DataTableTesting::Utf8(RunPathTable::get_Instance()->Describe()));
}

TEST_F(RunPathTableTest, AShortOrUnparsableRowStopsTheLoadAndKeepsTheRowsBefore)
{
    for (const std::string& bad : {RunPathTestRow(2, 0, 1, "1\t2\t3"), RunPathTestRow(2, 0, 1, "1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\tx"),
                                   std::string("2\tfirst\t1\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t14\n")})
    {
        RunPathTable::get_Instance()->Unload();
        m_Assets.Set("RunPathTable", RunPathTestRow(2, 0, 0) + bad + RunPathTestRow(2, 0, 2));
        EXPECT_TRUE(Raises()) << bad;
        ASSERT_NE(nullptr, Rows(2, 0)) << bad;
        EXPECT_EQ(1, Rows(2, 0)->m_Size) << "the row before stays, none after: " << bad;
    }
}

TEST_F(RunPathTableTest, AMissingAssetAnswersFalseAndUnloadEmpties)
{
    EXPECT_FALSE(Load());
    EXPECT_EQ(0, RunPathTable::GetAll()->get_Count());
    m_Assets.Set("RunPathTable", RunPathTestRow(2, 0, 0));
    ASSERT_TRUE(Load());
    RunPathTable::get_Instance()->Unload();
    EXPECT_EQ(0, RunPathTable::GetAll()->get_Count());
    EXPECT_EQ("RunPathTable (0 kinds)", DataTableTesting::Utf8(RunPathTable::get_Instance()->Describe()));
}

TEST_F(RunPathTableTest, TheSampleTableHasARoundingAndADefaultLegForEveryStartBase)
{
    std::ifstream file(std::string(NUVEX_DATA_DIR) + "/Tables/RunPathTable.txt");
    ASSERT_TRUE(file.good());
    std::stringstream text;
    text << file.rdbuf();
    m_Assets.Set("RunPathTable", text.str());
    ASSERT_TRUE(Load());
    for (int32_t kind : {2, 3})
        for (int32_t startBase = 0; startBase <= 3; ++startBase)
        {
            RunPathTable::RowList* rows = Rows(kind, startBase);
            ASSERT_NE(nullptr, rows) << kind << "/" << startBase;
            EXPECT_EQ(4 - startBase, rows->m_Size) << "one leg per base still to run";
        }
}
}  // namespace
