#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Data/LocalizedText.h"
#include "Game/Data/PlayerStatTable.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStatSummary.h"

namespace
{
using Game::PlayerStatSummary;

int32_t StatSummaryRowValue(int32_t key)
{
    return key + 1000000;
}

class PlayerStatSummaryTest : public ::testing::Test
{
protected:
    void SetUp() override { Game::LocalizedText::s_RowValueLookup = &StatSummaryRowValue; }
    void TearDown() override
    {
        Game::LocalizedText::s_RowValueLookup = nullptr;
        Game::PlayerStatTable::get_Instance()->Unload();
    }
    PlayerRecordTesting::PlayerRecordTables m_Tables;
};

TEST_F(PlayerStatSummaryTest, ARecordGivesItsIdsAndThePositiveFiguresOfItsStatRow)
{
    m_Tables.AddPlayer({.id = 5, .position = 11});
    m_Tables.Load();
    std::string row = "5";
    for (int i = 0; i < 22; ++i)
        row += "\t" + std::string(i == 3 ? "-1" : i == 4 ? "0" : std::to_string(i) + ".5");
    m_Tables.SetAsset("PlayerStatTable", row + "\n");
    ASSERT_TRUE(Game::PlayerStatTable::get_Instance()->Load());

    Game::PlayerRecord* record = Game::PlayerRecord::New(77, 5);
    PlayerStatSummary* summary = PlayerStatSummary::FromRecord(record);
    EXPECT_EQ(77, summary->get_InstanceId());
    EXPECT_EQ(5, summary->get_PlayerId());
    EXPECT_EQ(506 + 1000000, summary->get_NameValue()) << "the row value of the row code (column 6)";
    EXPECT_EQ(11, summary->get_Position());
    EXPECT_EQ(505, summary->get_BackNumber());
    EXPECT_TRUE(summary->get_IsPitcher());
    EXPECT_EQ(3, summary->get_Kind());
    EXPECT_EQ(0.5f, summary->GetValue(0));
    EXPECT_EQ(0.0f, summary->GetValue(3)) << "-1 leaves 0";
    EXPECT_EQ(0.0f, summary->GetValue(4)) << "0 leaves 0";
    EXPECT_EQ(21.5f, summary->GetValue(21));

    // A player without a stat row keeps every figure at 0 (the miss is
    // logged by the table).
    m_Tables.AddPlayer({.id = 6, .position = 3});
    m_Tables.Load();
    Game::PlayerRecord* bareRecord = Game::PlayerRecord::New(78, 6);
    GameLogTesting::Recorder log;
    PlayerStatSummary* bare = PlayerStatSummary::FromRecord(bareRecord);
    EXPECT_EQ(6, bare->get_PlayerId());
    EXPECT_FALSE(bare->get_IsPitcher());
    for (int32_t i = 0; i < PlayerStatSummary::kValueCount; ++i)
        EXPECT_EQ(0.0f, bare->GetValue(i)) << i;
    EXPECT_EQ(1u, log.Entries().size());
}

TEST_F(PlayerStatSummaryTest, IndexesPastTheFiguresReadZeroAndWriteNothing)
{
    PlayerStatSummary* summary = PlayerStatSummary::New(1, 2, 3);
    summary->SetValue(21, 4.0f);
    summary->SetValue(22, 9.0f);
    EXPECT_EQ(4.0f, summary->GetValueOrZero(21));
    EXPECT_EQ(0.0f, summary->GetValueOrZero(22));
    EXPECT_EQ(0.0f, summary->GetValueOrZero(1000));
    summary->SetValueIfPositive(2, -3.0f);
    summary->SetValueIfPositive(2, 0.0f);
    EXPECT_EQ(0.0f, summary->GetValue(2));
    summary->SetValueIfPositive(2, 0.25f);
    EXPECT_EQ(0.25f, summary->GetValue(2));
    summary->ClearValues();
    EXPECT_EQ(0.0f, summary->GetValue(21));
    EXPECT_EQ(0.0f, summary->GetValue(2));
}

TEST_F(PlayerStatSummaryTest, InningsTextOfTheDecimalInnings)
{
    struct Case
    {
        float innings;
        const char* text;
    };
    PlayerStatSummary* summary = PlayerStatSummary::New(1, 2, 3);
    for (const Case& c : std::vector<Case>{{6.3333f, "6 1/3"}, {0.0f, "0"}, {1.0f, "1"}, {0.6667f, "2/3"}, {2.3333f, "2 1/3"}, {9.0f, "9"}})
    {
        summary->SetValue(PlayerStatSummary::kInningsIndex, c.innings);
        EXPECT_EQ(c.innings, summary->GetInningsPitched());
        EXPECT_EQ(c.text, ScriptingStringToUtf8(summary->GetInningsText())) << c.innings;
    }
}

TEST_F(PlayerStatSummaryTest, CloneAndCopyToCarryEveryField)
{
    PlayerStatSummary* summary = PlayerStatSummary::New(1, 2, 3);
    summary->SetPositionAndNumber(12, 18);
    GameLogTesting::Recorder log;
    summary->SetFlagLogged(4);
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"2", "4"}), log.Entries()[0].args) << "the player id and the new flag";
    EXPECT_TRUE(summary->get_HasFlag());
    summary->SetValue(0, 0.3f);
    summary->SetValue(21, 7.0f);

    PlayerStatSummary* copy = summary->Clone();
    ASSERT_NE(summary, copy);
    EXPECT_NE(summary->m_Values, copy->m_Values) << "its own figures";
    for (PlayerStatSummary* other : {copy, PlayerStatSummary::New(9, 9, 9)})
    {
        if (other != copy)
            summary->CopyTo(other);
        EXPECT_EQ(1, other->get_InstanceId());
        EXPECT_EQ(2, other->get_PlayerId());
        EXPECT_EQ(3, other->get_NameValue());
        EXPECT_EQ(12, other->get_Position());
        EXPECT_EQ(4, other->get_Flag());
        EXPECT_EQ(18, other->get_BackNumber());
        EXPECT_EQ(0.3f, other->GetValue(0));
        EXPECT_EQ(7.0f, other->GetValue(21));
    }
    summary->SetValue(0, 1.0f);
    EXPECT_EQ(0.3f, copy->GetValue(0));
}
}  // namespace
