#include <gtest/gtest.h>
#include <string>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/ProgressTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using Game::LevelCurveTable;
using Game::ProgressKindTable;
using ScriptApiTestSupport::RaisedBy;

// A curve row whose value at level i is base + i.
std::string ProgressTablesCurveRow(int id, int base, int valueCount = LevelCurveTable::kValueCount)
{
    std::string row = std::to_string(id);
    for (int i = 0; i < valueCount; ++i)
        row += "\t" + std::to_string(base + i);
    return row + "\n";
}

class ProgressTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { UnloadBoth(); }
    void TearDown() override
    {
        UnloadBoth();
        Game::SetPlayerGrowthRowLookups(nullptr, nullptr);
    }
    static void UnloadBoth()
    {
        LevelCurveTable::get_Instance()->Unload();
        ProgressKindTable::get_Instance()->Unload();
    }
    void LoadBoth()
    {
        m_Assets.Set("LevelCurveTable", ProgressTablesCurveRow(1, 1000) + ProgressTablesCurveRow(2, 2000));
        m_Assets.Set("ProgressKindTable", "10001\t9\t2\t60\t4\t5\t6\t7\n10002\t0\t3\t50\t0\t0\t0\t0\n");
        ASSERT_TRUE(LevelCurveTable::get_Instance()->Load());
        ASSERT_TRUE(ProgressKindTable::get_Instance()->Load());
    }

    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(ProgressTablesTest, LevelCurveValuesAnswerLevelsOneTo98Only)
{
    LoadBoth();
    EXPECT_EQ(99, LevelCurveTable::get_ValueCount());
    EXPECT_EQ(2, LevelCurveTable::get_Count());
    struct Case
    {
        int curve;
        int level;
        int expected;
        const char* why;
    };
    const Case cases[] = {
        {1, 1, 1001, "level 1 is the second value"},
        {2, 50, 2050, ""},
        {1, 98, 1098, "level 98 gives the 99th value"},
        {1, 99, 0, "99 is past the levels although the row holds 99 values"},
        {1, 0, 0, "level 0 answers 0 without reading the row"},
        {1, -3, 0, "a negative level too"},
        {7, 5, 0, "no row"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, LevelCurveTable::GetValue(c.curve, c.level)) << c.curve << "/" << c.level << " " << c.why;

    Game::LevelCurveRow* row = LevelCurveTable::GetRow(1);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(1, row->get_Id());
    EXPECT_EQ(99, row->m_Values->m_Size);
    EXPECT_EQ(1000, row->GetValue(0)) << "the row itself answers level 0";
    EXPECT_NE("nothing raised", RaisedBy([row] { row->GetValue(99); })) << "the list's range check";
}

TEST_F(ProgressTablesTest, AMissIsLoggedOnceAndLevelsOutsideTheCurveAskNothing)
{
    LoadBoth();
    GameLogTesting::Recorder log;
    EXPECT_EQ(0, LevelCurveTable::GetValue(7, 99));
    EXPECT_EQ(0u, log.Entries().size()) << "a level outside the curve does not look the row up";
    EXPECT_EQ(0, LevelCurveTable::GetValue(7, 5));
    EXPECT_EQ(nullptr, ProgressKindTable::GetRow(4));
    ASSERT_EQ(2, log.Count(Game::GameLogKind::ErrorFormat));
    EXPECT_EQ((std::vector<std::string>{"LevelCurveTable (2 rows)", "7"}), log.Entries()[0].args);
    EXPECT_EQ((std::vector<std::string>{"ProgressKindTable (2 rows)", "4"}), log.Entries()[1].args);
}

TEST_F(ProgressTablesTest, ProgressKindRowsKeepTheirColumnsInOrder)
{
    LoadBoth();
    Game::ProgressKindRow* row = ProgressKindTable::GetRow(10001);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(10001, row->get_Id());
    EXPECT_EQ(9, row->m_FirstValue);
    EXPECT_EQ(2, row->get_CurveId());
    EXPECT_EQ(60, row->get_MaxLevel());
    ASSERT_EQ(3, row->m_Values->Length());
    EXPECT_EQ(4, (*row->m_Values)[0]);
    EXPECT_EQ(6, (*row->m_Values)[2]);
    EXPECT_EQ(7, row->m_LastValue);
    EXPECT_EQ(3, ScriptNew<Game::ProgressKindRow>()->m_Values->Length()) << "a new row has its three values";
    ProgressKindTable::get_Instance()->Unload();
    EXPECT_EQ(0, ProgressKindTable::get_Count());
}

TEST_F(ProgressTablesTest, ShortRowsRepeatedIdsAndBadNumbersStopTheLoad)
{
    struct Case
    {
        const char* table;
        std::string text;
        const char* error;
    };
    const std::string outOfRange = "ArgumentOutOfRangeException: Index was out of range. Must be non-negative and less than the size of the collection. (index)";
    const Case cases[] = {
        {"LevelCurveTable", ProgressTablesCurveRow(1, 0) + ProgressTablesCurveRow(2, 0, 98), outOfRange.c_str()},
        {"LevelCurveTable", ProgressTablesCurveRow(1, 0) + ProgressTablesCurveRow(1, 5),
         "ArgumentException: An item with the same key has already been added. Key: 1"},
        {"ProgressKindTable", "1\t0\t1\t10\t0\t0\t0\t0\n2\t0\t1\t10\t0\t0\t0\n", outOfRange.c_str()},
        {"ProgressKindTable", "1\t0\tx\t10\t0\t0\t0\t0\n", "FormatException: Input string was not in a correct format."},
        {"ProgressKindTable", "1\t0\t1\t10\t0\t0\t0\t0\n1\t0\t1\t10\t0\t0\t0\t0\n",
         "ArgumentException: An item with the same key has already been added. Key: 1"},
    };
    for (const Case& c : cases)
    {
        UnloadBoth();
        m_Assets.Set(c.table, c.text);
        const std::string table = c.table;
        EXPECT_EQ(c.error, RaisedBy([table] {
                      if (table == "LevelCurveTable")
                          LevelCurveTable::get_Instance()->Load();
                      else
                          ProgressKindTable::get_Instance()->Load();
                  })) << c.table;
    }
    EXPECT_EQ(1, ProgressKindTable::get_Count()) << "rows before the bad one stay";
}

TEST_F(ProgressTablesTest, TheInstalledLookupsGiveAProgressStateItsKindAndCurveRowsQuietly)
{
    LoadBoth();
    Game::InstallProgressLookups();
    Game::PlayerGrowthState* state = Game::PlayerGrowthState::New(10001, 5);
    EXPECT_EQ(ProgressKindTable::GetRow(10001), state->get_GrowthRow());
    EXPECT_EQ(LevelCurveTable::GetRow(2), state->get_Curve()) << "the curve the kind row names";

    GameLogTesting::Recorder log;
    Game::PlayerGrowthState* noCurve = Game::PlayerGrowthState::New(10002, 0);
    EXPECT_NE(nullptr, noCurve->get_GrowthRow());
    EXPECT_EQ(nullptr, noCurve->get_Curve()) << "curve 3 is not in the table";
    Game::PlayerGrowthState* unknown = Game::PlayerGrowthState::New(4, 0);
    EXPECT_EQ(nullptr, unknown->get_GrowthRow());
    EXPECT_EQ(nullptr, unknown->get_Curve());
    EXPECT_EQ(0u, log.Entries().size()) << "the state's lookups do not log";
}
}  // namespace
