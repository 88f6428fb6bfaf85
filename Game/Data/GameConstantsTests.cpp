#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/GameConstants.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::GameConstants;
using Game::GameLogKind;
using GameLogTesting::Recorder;
using ScriptApiTestSupport::RaisedBy;

// Cells 0.5, 1.5, 2.5, ... of `count` cells, then a newline.
std::string GameConstantsTestLine(int count, float base = 0.5f)
{
    std::string line;
    for (int i = 0; i < count; ++i)
        line += (i == 0 ? "" : "\t") + std::to_string(base + static_cast<float>(i));
    return line + "\n";
}

// The values persist across loads by design, so each test starts from 0s.
class GameConstantsTest : public ::testing::Test
{
protected:
    void SetUp() override { Zero(); }
    void TearDown() override { Zero(); }
    static void Zero()
    {
        for (int32_t i = 0; i < GameConstants::kCount; ++i)
            GameConstants::get_Instance()->Set(i, 0.0f);
    }
    ScopedTableAssets m_Assets;
};

TEST_F(GameConstantsTest, TenCellsSetTheFirstTenValuesAndLaterRowsAreNeverRead)
{
    m_Assets.Set("GameConstants", GameConstantsTestLine(10) + "not\ta\tnumber\n" + GameConstantsTestLine(28, 100.0f));
    Recorder log;
    ASSERT_TRUE(GameConstants::get_Instance()->Load());
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(0.5f + static_cast<float>(i), GameConstants::Get(i)) << i;
    for (int32_t i = 10; i < 28; ++i)
        EXPECT_EQ(0.0f, GameConstants::Get(i)) << i;
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ("GameConstants (28 values)", DataTableTesting::Utf8(GameConstants::get_Instance()->Describe()));
}

TEST_F(GameConstantsTest, ThirtyCellsStoreTwentyEightAndLogTheTwoExtraIndices)
{
    m_Assets.Set("GameConstants", GameConstantsTestLine(30));
    Recorder log;
    ASSERT_TRUE(GameConstants::get_Instance()->Load());
    EXPECT_FLOAT_EQ(27.5f, GameConstants::Get(27)) << "the last value";
    ASSERT_EQ(2u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"GameConstants (28 values)", "28"}), log.Entries()[0].args);
    EXPECT_EQ((std::vector<std::string>{"GameConstants (28 values)", "29"}), log.Entries()[1].args);
    EXPECT_EQ(28, GameConstants::get_Instance()->m_Values->Length()) << "the array never grows";
}

TEST_F(GameConstantsTest, SignsExponentsAndSpacesParse)
{
    m_Assets.Set("GameConstants", " -1.25 \t+3e2\t.5\t-0\n");
    ASSERT_TRUE(GameConstants::get_Instance()->Load());
    EXPECT_FLOAT_EQ(-1.25f, GameConstants::Get(0));
    EXPECT_FLOAT_EQ(300.0f, GameConstants::Get(1));
    EXPECT_FLOAT_EQ(0.5f, GameConstants::Get(2));
    EXPECT_EQ(0.0f, GameConstants::Get(3));
}

TEST_F(GameConstantsTest, GetPastTheEndLogsAndAnswersZeroAndANegativeIndexRaises)
{
    m_Assets.Set("GameConstants", GameConstantsTestLine(28));
    ASSERT_TRUE(GameConstants::get_Instance()->Load());
    Recorder log;
    EXPECT_EQ(0.0f, GameConstants::Get(28));
    EXPECT_EQ(0.0f, GameConstants::Get(1000));
    ASSERT_EQ(2, log.Count(GameLogKind::ErrorFormat));
    EXPECT_EQ((std::vector<std::string>{"GameConstants (28 values)", "1000"}), log.Entries()[1].args);
    EXPECT_EQ("IndexOutOfRangeException: Index was outside the bounds of the array.", RaisedBy([] { GameConstants::Get(-1); }));
}

TEST_F(GameConstantsTest, SetRefusesBelowZeroAndFromTwentyEightOn)
{
    struct Case
    {
        int32_t index;
        bool stored;
    };
    GameConstants* table = GameConstants::get_Instance();
    for (const Case& c : {Case{-1, false}, Case{0, true}, Case{27, true}, Case{28, false}, Case{INT32_MIN, false}})
        EXPECT_EQ(c.stored, table->Set(c.index, 7.5f)) << c.index;
    EXPECT_FLOAT_EQ(7.5f, GameConstants::Get(0));
    EXPECT_FLOAT_EQ(7.5f, GameConstants::Get(27));
    EXPECT_EQ(0.0f, GameConstants::Get(26));
}

TEST_F(GameConstantsTest, UnloadAnEmptyAssetAndAMissingAssetKeepTheValues)
{
    m_Assets.Set("GameConstants", GameConstantsTestLine(28));
    ASSERT_TRUE(GameConstants::get_Instance()->Load());
    GameConstants::get_Instance()->Unload();
    EXPECT_FLOAT_EQ(26.5f, GameConstants::Get(26));
    m_Assets.Set("GameConstants", "");
    EXPECT_TRUE(GameConstants::get_Instance()->Load()) << "no row: true, every value kept";
    EXPECT_FLOAT_EQ(26.5f, GameConstants::Get(26));
    m_Assets.Set("GameConstants", "9\t8\n");
    EXPECT_TRUE(GameConstants::get_Instance()->Load());
    EXPECT_FLOAT_EQ(8.0f, GameConstants::Get(1)) << "a second load overwrites the cells its row has";
    EXPECT_FLOAT_EQ(26.5f, GameConstants::Get(26)) << "and keeps the others";
    m_Assets.Remove("GameConstants");
    EXPECT_FALSE(GameConstants::get_Instance()->Load());
    EXPECT_FLOAT_EQ(9.0f, GameConstants::Get(0));
}
}  // namespace
