#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/MoverConstants.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::GameLogKind;
using Game::MoverConstants;
using GameLogTesting::Recorder;

// Cells 0.5, 1.5, 2.5, ... of `count` cells, then a newline.
std::string MoverConstantsTestLine(int count)
{
    std::string line;
    for (int i = 0; i < count; ++i)
        line += (i == 0 ? "" : "\t") + std::to_string(0.5f + static_cast<float>(i));
    return line + "\n";
}

class MoverConstantsTest : public ::testing::Test
{
protected:
    void SetUp() override { Zero(); }
    void TearDown() override { Zero(); }
    static void Zero()
    {
        for (int32_t i = 0; i < MoverConstants::kCount; ++i)
            MoverConstants::get_Instance()->Set(i, 0.0f);
    }
    ScopedTableAssets m_Assets;
};

TEST_F(MoverConstantsTest, OneRowFillsTheValuesAndLaterRowsAreNeverRead)
{
    m_Assets.Set("MoverConstants", MoverConstantsTestLine(65) + "9\t9\t9\n");
    Recorder log;
    ASSERT_TRUE(MoverConstants::get_Instance()->Load());
    EXPECT_FLOAT_EQ(0.5f, MoverConstants::Get(0));
    EXPECT_FLOAT_EQ(39.5f, MoverConstants::Get(39));
    EXPECT_FLOAT_EQ(64.5f, MoverConstants::Get(64));
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ("MoverConstants (65 values)", DataTableTesting::Utf8(MoverConstants::get_Instance()->Describe()));
}

TEST_F(MoverConstantsTest, ExtraColumnsAreLoggedAndTheRestKept)
{
    m_Assets.Set("MoverConstants", MoverConstantsTestLine(67));
    Recorder log;
    ASSERT_TRUE(MoverConstants::get_Instance()->Load());
    EXPECT_FLOAT_EQ(64.5f, MoverConstants::Get(64));
    ASSERT_EQ(2u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"MoverConstants (65 values)", "65"}), log.Entries()[0].args);
    EXPECT_EQ((std::vector<std::string>{"MoverConstants (65 values)", "66"}), log.Entries()[1].args);
    EXPECT_EQ(65, MoverConstants::get_Instance()->m_Values->Length());
}

TEST_F(MoverConstantsTest, GetOutsideTheTableLogsTheTableAndIndexAndAnswersZero)
{
    m_Assets.Set("MoverConstants", MoverConstantsTestLine(65));
    ASSERT_TRUE(MoverConstants::get_Instance()->Load());
    Recorder log;
    for (int32_t index : {65, 1000, -1})
        EXPECT_EQ(0.0f, MoverConstants::Get(index)) << index;
    ASSERT_EQ(3, log.Count(GameLogKind::ErrorFormat));
    EXPECT_EQ((std::vector<std::string>{"MoverConstants (65 values)", "65"}), log.Entries()[0].args);
    EXPECT_EQ((std::vector<std::string>{"MoverConstants (65 values)", "1000"}), log.Entries()[1].args);
}

TEST_F(MoverConstantsTest, SetRefusesNegativeAndTooLargeIndexes)
{
    MoverConstants* table = MoverConstants::get_Instance();
    const struct
    {
        int32_t index;
        bool stored;
    } cases[] = {{-1, false}, {0, true}, {64, true}, {65, false}, {INT32_MIN, false}, {INT32_MAX, false}};
    for (const auto& c : cases)
        EXPECT_EQ(c.stored, table->Set(c.index, 7.5f)) << c.index;
    EXPECT_FLOAT_EQ(7.5f, MoverConstants::Get(0));
    EXPECT_FLOAT_EQ(7.5f, MoverConstants::Get(64));
    EXPECT_EQ(0.0f, MoverConstants::Get(63));
}

TEST_F(MoverConstantsTest, AMissingAssetAnswersFalseAndUnloadKeepsTheValues)
{
    EXPECT_FALSE(MoverConstants::get_Instance()->Load());
    m_Assets.Set("MoverConstants", MoverConstantsTestLine(65));
    ASSERT_TRUE(MoverConstants::get_Instance()->Load());
    MoverConstants::get_Instance()->Unload();
    EXPECT_FLOAT_EQ(39.5f, MoverConstants::Get(39));
}
}  // namespace
