#include "Runtime/Utilities/testing/ScopedCommaDecimalLocale.h"
#include <gtest/gtest.h>
#include <climits>
#include <clocale>
#include <string>
#include <vector>
#include "Game/Data/AiConstTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::GameLogKind;
using GameLogTesting::Recorder;

// One row of `count` columns: column i holds i + 0.5.
std::string ConstTestRow(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i > 0 ? "\t" : "") + std::to_string(i) + ".5";
    return text + "\n";
}

template<class T>
void ConstTestReset()
{
    T* table = T::get_Instance();
    for (int32_t i = 0; i < T::kSize; ++i)
        table->Set(i, 0.0f);
}

class AiConstTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ConstTestReset<Game::PlayConstTable>();
        ConstTestReset<Game::ResultConstTable>();
    }
    void TearDown() override { SetUp(); }

    ScopedTableAssets m_Assets;
};

TEST_F(AiConstTablesTest, AFreshTableHoldsItsSizeOfZeros)
{
    EXPECT_EQ(128, Game::PlayConstTable::kSize);
    EXPECT_EQ(54, Game::ResultConstTable::kSize);
    EXPECT_EQ(0.0f, Game::PlayConstTable::Get(127));
    EXPECT_EQ("PlayConstTable (128 values)", DataTableTesting::Utf8(Game::PlayConstTable::get_Instance()->Describe()));
    EXPECT_EQ("ResultConstTable (54 values)", DataTableTesting::Utf8(Game::ResultConstTable::get_Instance()->Describe()));
}

TEST_F(AiConstTablesTest, OnlyTheFirstRowIsReadExtraColumnsDroppedMissingOnesKept)
{
    // 130 columns: entries 0-127, the last two dropped; the second row is never read.
    m_Assets.Set("PlayConstTable", ConstTestRow(130) + "9\t9\t9\n");
    ASSERT_TRUE(Game::PlayConstTable::get_Instance()->Load());
    EXPECT_EQ(0.5f, Game::PlayConstTable::Get(0));
    EXPECT_EQ(127.5f, Game::PlayConstTable::Get(127));
    EXPECT_EQ(0.0f, Game::PlayConstTable::Get(128));

    // 3 columns: entries 0-2 set, the rest keep what they held.
    m_Assets.Set("PlayConstTable", "7\t8\t9\n");
    ASSERT_TRUE(Game::PlayConstTable::get_Instance()->Load());
    EXPECT_EQ(8.0f, Game::PlayConstTable::Get(1));
    EXPECT_EQ(3.5f, Game::PlayConstTable::Get(3));

    m_Assets.Set("ResultConstTable", "0.25\t-1.75\n");
    ASSERT_TRUE(Game::ResultConstTable::get_Instance()->Load());
    EXPECT_EQ(0.25f, Game::ResultConstTable::Get(0));
    EXPECT_EQ(-1.75f, Game::ResultConstTable::Get(1));
    EXPECT_EQ(0.0f, Game::ResultConstTable::Get(2)) << "missing columns stay 0";
    EXPECT_EQ(0.0f, Game::ResultConstTable::Get(53));
}

TEST_F(AiConstTablesTest, AnEmptyAssetLoadsAndAMissingOneFails)
{
    m_Assets.Set("ResultConstTable", "");
    EXPECT_TRUE(Game::ResultConstTable::get_Instance()->Load());
    for (int32_t i : {0, 26, 53})
        EXPECT_EQ(0.0f, Game::ResultConstTable::Get(i)) << i;
    m_Assets.Remove("ResultConstTable");
    EXPECT_FALSE(Game::ResultConstTable::get_Instance()->Load());
}

TEST_F(AiConstTablesTest, SetRefusesIndexesOutsideTheArray)
{
    Game::ResultConstTable* table = Game::ResultConstTable::get_Instance();
    struct Case
    {
        int32_t index;
        bool stored;
    };
    for (const Case& c : {Case{0, true}, Case{53, true}, Case{54, false}, Case{-1, false}, Case{INT32_MIN, false}, Case{INT32_MAX, false}})
        EXPECT_EQ(c.stored, table->Set(c.index, 4.0f)) << c.index;
    EXPECT_EQ(4.0f, Game::ResultConstTable::Get(0));
    EXPECT_EQ(4.0f, Game::ResultConstTable::Get(53));
}

TEST_F(AiConstTablesTest, GetPastTheSizeLogsAndAnswersZeroANegativeIndexRaises)
{
    Game::PlayConstTable::get_Instance()->Set(127, 2.0f);
    {
        Recorder log;
        EXPECT_EQ(2.0f, Game::PlayConstTable::Get(127));
        EXPECT_EQ(0u, log.Entries().size());
        EXPECT_EQ(0.0f, Game::PlayConstTable::Get(128));
        ASSERT_EQ(1u, log.Entries().size());
        EXPECT_EQ(GameLogKind::ErrorFormat, log.Entries()[0].kind);
        EXPECT_EQ((std::vector<std::string>{"PlayConstTable (128 values)", "128"}), log.Entries()[0].args);
    }
    EXPECT_EQ("IndexOutOfRangeException: Index was outside the bounds of the array.",
              ScriptApiTestSupport::RaisedBy([] { Game::PlayConstTable::Get(-1); }));
}

TEST_F(AiConstTablesTest, UnloadKeepsTheValues)
{
    m_Assets.Set("PlayConstTable", "1.5\t2.5\n");
    ASSERT_TRUE(Game::PlayConstTable::get_Instance()->Load());
    Game::PlayConstTable::get_Instance()->Unload();
    EXPECT_EQ(2.5f, Game::PlayConstTable::Get(1));
}

TEST_F(AiConstTablesTest, ABadNumberRaisesAfterTheColumnsBeforeItWereSet)
{
    m_Assets.Set("PlayConstTable", "1.5\tfast\t3\n");
    EXPECT_EQ("FormatException: Input string was not in a correct format.",
              ScriptApiTestSupport::RaisedBy([] { Game::PlayConstTable::get_Instance()->Load(); }));
    EXPECT_EQ(1.5f, Game::PlayConstTable::Get(0));
    EXPECT_EQ(0.0f, Game::PlayConstTable::Get(2));
    std::string row = ConstTestRow(54);
    row.pop_back();
    m_Assets.Set("ResultConstTable", row + "\tx\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([] { Game::ResultConstTable::get_Instance()->Load(); }))
        << "a dropped column is still converted";
}

TEST_F(AiConstTablesTest, DecimalsReadTheSameUnderACommaDecimalLocale)
{
    ScopedCommaDecimalLocale german;
    NUVEX_NEED_COMMA_LOCALE(german);
    m_Assets.Set("ResultConstTable", "0.125\t-2.5\n");
    ASSERT_TRUE(Game::ResultConstTable::get_Instance()->Load());
    EXPECT_EQ(0.125f, Game::ResultConstTable::Get(0));
    EXPECT_EQ(-2.5f, Game::ResultConstTable::Get(1));
}
}  // namespace
