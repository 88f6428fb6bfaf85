#include <gtest/gtest.h>
#include <string>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Match/Ball/BallFlightTuning.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using Game::BallFlightTuning;

class BallFlightTuningTest : public ::testing::Test
{
protected:
    DataTableTesting::ScopedTableAssets m_Assets;

    void SetUp() override
    {
        for (int32_t i = 0; i < BallFlightTuning::kCount; ++i)
            BallFlightTuning::get_Instance()->Set(i, 0.0f);
    }
    void TearDown() override { SetUp(); }
};

TEST_F(BallFlightTuningTest, SevenValuesAllZeroUntilLoaded)
{
    BallFlightTuning* fresh = ScriptNew<BallFlightTuning>();
    ASSERT_EQ(7, fresh->m_Values->Length());
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(0.0f, fresh->m_Values->Begin()[i]) << i;
    EXPECT_EQ("7", DataTableTesting::Utf8(fresh->CountText()));
}

TEST_F(BallFlightTuningTest, GetAndSetKeepToTheSevenIndices)
{
    BallFlightTuning* tuning = BallFlightTuning::get_Instance();
    EXPECT_TRUE(tuning->Set(0, 0.5f));
    EXPECT_TRUE(tuning->Set(6, 6.5f));
    EXPECT_FALSE(tuning->Set(7, 1.0f));
    EXPECT_FALSE(tuning->Set(-1, 1.0f));
    EXPECT_EQ(0.5f, BallFlightTuning::Get(0));
    EXPECT_EQ(6.5f, BallFlightTuning::Get(6));

    GameLogTesting::Recorder log;
    EXPECT_EQ(0.0f, BallFlightTuning::Get(7));
    ASSERT_EQ(1u, log.Entries().size()) << "an error line, written nowhere in the shipped game";
    EXPECT_EQ(Game::GameLogKind::ErrorFormat, log.Entries()[0].kind);
    EXPECT_EQ("7", log.Entries()[0].args.at(1)) << "with the count";
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { BallFlightTuning::Get(-1); }).find("IndexOutOfRangeException"));
}

TEST_F(BallFlightTuningTest, LoadTakesTheFirstSevenRows)
{
    m_Assets.Set(BallFlightTuning::kAssetName, "0.5\n1.5\n2.5\n3.5\n4.5\n5.5\n6.5\n7.5\n8.5\n");
    ASSERT_TRUE(BallFlightTuning::get_Instance()->Load());
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(i + 0.5f, BallFlightTuning::Get(i)) << i;

    SetUp();
    m_Assets.Set(BallFlightTuning::kAssetName, "0.25\t9\n0.75\n");
    ASSERT_TRUE(BallFlightTuning::get_Instance()->Load());
    EXPECT_EQ(0.25f, BallFlightTuning::Get(0)) << "the first column";
    EXPECT_EQ(0.75f, BallFlightTuning::Get(1));
    for (int32_t i = 2; i < 7; ++i)
        EXPECT_EQ(0.0f, BallFlightTuning::Get(i)) << "missing rows stay 0: " << i;
}

TEST_F(BallFlightTuningTest, ATableThatCannotBeOpenedLeavesTheValues)
{
    BallFlightTuning::get_Instance()->Set(2, 3.0f);
    m_Assets.Remove(BallFlightTuning::kAssetName);
    EXPECT_FALSE(BallFlightTuning::get_Instance()->Load());
    EXPECT_EQ(3.0f, BallFlightTuning::Get(2));
    EXPECT_EQ(0.0f, BallFlightTuning::Get(0));
}

TEST_F(BallFlightTuningTest, AMalformedNumberStopsTheLoad)
{
    m_Assets.Set(BallFlightTuning::kAssetName, "1.5\nx\n2.5\n");
    EXPECT_NE(std::string::npos, ScriptApiTestSupport::RaisedBy([] { BallFlightTuning::get_Instance()->Load(); }).find("FormatException"));
    EXPECT_EQ(1.5f, BallFlightTuning::Get(0));
    EXPECT_EQ(0.0f, BallFlightTuning::Get(2));
}
}  // namespace
