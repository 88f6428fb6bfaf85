#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/IntConstantTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::GameLogKind;
using Game::IntConstantTable;
using GameLogTesting::Recorder;
using ScriptApiTestSupport::RaisedBy;

// Columns 100, 101, ... of `count` columns.
std::string IntConstantTestLine(int count)
{
    std::string line;
    for (int i = 0; i < count; ++i)
        line += (i == 0 ? "" : "\t") + std::to_string(100 + i);
    return line + "\n";
}

// The values persist across loads by design, so each test starts from 0s.
class IntConstantTableTest : public ::testing::Test
{
protected:
    void SetUp() override { Zero(); }
    void TearDown() override { Zero(); }
    static void Zero()
    {
        for (int32_t i = 0; i < IntConstantTable::kSlotCount; ++i)
            IntConstantTable::Set(i, 0);
    }
    ScopedTableAssets m_Assets;
};

TEST_F(IntConstantTableTest, TwentyColumnsSetTheFirstTwentySlotsAndFurtherLinesAreNeverRead)
{
    m_Assets.Set("IntConstantTable", IntConstantTestLine(20) + "not\ta\tnumber\n" + IntConstantTestLine(32));
    Recorder log;
    ASSERT_TRUE(IntConstantTable::get_Instance()->Load());
    for (int32_t i = 0; i < 20; ++i)
        EXPECT_EQ(100 + i, IntConstantTable::Get(i)) << i;
    for (int32_t i = 20; i < 32; ++i)
        EXPECT_EQ(0, IntConstantTable::Get(i)) << i;
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ("IntConstantTable (32 slots)", DataTableTesting::Utf8(IntConstantTable::get_Instance()->Describe()));
}

TEST_F(IntConstantTableTest, ColumnsPastSlot31AreParsedAndLoggedNotStored)
{
    m_Assets.Set("IntConstantTable", IntConstantTestLine(40));
    Recorder log;
    ASSERT_TRUE(IntConstantTable::get_Instance()->Load());
    EXPECT_EQ(131, IntConstantTable::Get(31));
    ASSERT_EQ(8u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"IntConstantTable (32 slots)", "32"}), log.Entries()[0].args);
    EXPECT_EQ((std::vector<std::string>{"IntConstantTable (32 slots)", "39"}), log.Entries()[7].args);

    std::string withBadTail = IntConstantTestLine(33);
    withBadTail.insert(withBadTail.size() - 1, "\tx");
    m_Assets.Set("IntConstantTable", withBadTail);
    EXPECT_EQ("FormatException: Input string was not in a correct format.", RaisedBy([] { IntConstantTable::get_Instance()->Load(); }))
        << "a column past the slots is still parsed";
}

TEST_F(IntConstantTableTest, GetPastTheSlotsLogsAndAnswersZeroAndANegativeIndexRaises)
{
    m_Assets.Set("IntConstantTable", IntConstantTestLine(32));
    ASSERT_TRUE(IntConstantTable::get_Instance()->Load());
    Recorder log;
    EXPECT_EQ(0, IntConstantTable::Get(32));
    EXPECT_EQ(0, IntConstantTable::Get(1000));
    ASSERT_EQ(2, log.Count(GameLogKind::ErrorFormat));
    EXPECT_EQ((std::vector<std::string>{"IntConstantTable (32 slots)", "1000"}), log.Entries()[1].args);
    EXPECT_EQ("IndexOutOfRangeException: Index was outside the bounds of the array.", RaisedBy([] { IntConstantTable::Get(-1); }));
}

TEST_F(IntConstantTableTest, SetRefusesBelowZeroAndFromThirtyTwoOn)
{
    struct Case
    {
        int32_t index;
        bool stored;
    };
    for (const Case& c : {Case{-1, false}, Case{0, true}, Case{31, true}, Case{32, false}, Case{INT32_MIN, false}})
        EXPECT_EQ(c.stored, IntConstantTable::Set(c.index, 7)) << c.index;
    EXPECT_EQ(7, IntConstantTable::Get(0));
    EXPECT_EQ(7, IntConstantTable::Get(31));
    EXPECT_EQ(0, IntConstantTable::Get(30));
}

TEST_F(IntConstantTableTest, UnloadKeepsTheValuesAndAnEmptyAssetKeepsThemToo)
{
    m_Assets.Set("IntConstantTable", IntConstantTestLine(32));
    ASSERT_TRUE(IntConstantTable::get_Instance()->Load());
    IntConstantTable::get_Instance()->Unload();
    EXPECT_EQ(126, IntConstantTable::Get(26));
    m_Assets.Set("IntConstantTable", "");
    EXPECT_TRUE(IntConstantTable::get_Instance()->Load());
    EXPECT_EQ(126, IntConstantTable::Get(26)) << "no row: every slot keeps its value";
    m_Assets.Remove("IntConstantTable");
    EXPECT_FALSE(IntConstantTable::get_Instance()->Load());
    EXPECT_EQ(126, IntConstantTable::Get(26));
}

TEST_F(IntConstantTableTest, AMalformedColumnStopsTheLoadWithTheSlotsBeforeItSet)
{
    m_Assets.Set("IntConstantTable", "5\t6\t7x\t8\n");
    EXPECT_EQ("FormatException: Input string was not in a correct format.", RaisedBy([] { IntConstantTable::get_Instance()->Load(); }));
    EXPECT_EQ(5, IntConstantTable::Get(0));
    EXPECT_EQ(6, IntConstantTable::Get(1));
    EXPECT_EQ(0, IntConstantTable::Get(2));
    EXPECT_EQ(0, IntConstantTable::Get(3));
}
}  // namespace
