#include <gtest/gtest.h>
#include <vector>
#include "Game/Data/AbilitySet.h"
#include "Game/Data/PlayerGrowth.h"
#include "Game/Data/PlayerProgress.h"
#include "Game/Data/Players/PlayerAbilitySet.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Match/Model/LineupEntry.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace
{
using Game::LineupPlayerEntry;
using Game::PlayerRecord;

TEST(LineupPlayerEntry, ToIndexKeepsZeroTo254AndMakesEverythingElseNone)
{
    struct Case
    {
        int32_t n;
        int32_t expected;
    };
    for (const Case& c : {Case{0, 0}, Case{8, 8}, Case{254, 254}, Case{255, -1}, Case{300, -1}, Case{-1, -1}, Case{-200, -1}})
        EXPECT_EQ(c.expected, LineupPlayerEntry::ToIndex(c.n)) << c.n;
}

TEST(LineupPlayerEntry, ANewEntryHasNoPlacesNoProgressAndNoValues)
{
    LineupPlayerEntry* entry = ScriptNew<LineupPlayerEntry>();
    EXPECT_EQ((std::vector<int32_t>{0, 0, 0, 0, 0, -1, -1, -1, -1, -1}),
              (std::vector<int32_t>{entry->m_InstanceId, entry->m_PlayerId, entry->m_Stamina, entry->m_Condition, entry->m_FormCode,
                                    entry->m_BatterPosition, entry->m_BattingOrder, entry->m_PitcherPosition, entry->m_PitcherSlot,
                                    entry->m_ProgressValue}));
    EXPECT_EQ(nullptr, entry->GetGroup(3));
}

TEST(LineupPlayerEntry, SetMasksToAByteAddKeepsTheSumAndABadIndexStillMakesTheGroup)
{
    LineupPlayerEntry* entry = ScriptNew<LineupPlayerEntry>();
    entry->SetGroupValue(3, 5, 300);
    ASSERT_NE(nullptr, entry->GetGroup(3));
    EXPECT_EQ(21, entry->GetGroup(3)->Length());
    EXPECT_EQ(44, (*entry->GetGroup(3))[5]) << "300 & 0xFF";
    entry->AddValue(4, 2, 200);
    entry->AddValue(4, 2, 200);
    EXPECT_EQ(400, (*entry->GetGroup(4))[2]) << "the sum is not masked";
    entry->AddValue(4, 2, 0x1FF);
    EXPECT_EQ(655, (*entry->GetGroup(4))[2]) << "each amount is masked: 400 + 255";
    for (int32_t index : {-1, 21})
    {
        entry->SetGroupValue(7, index, 9);
        entry->AddValue(8, index, 9);
    }
    ASSERT_NE(nullptr, entry->GetGroup(7)) << "an index outside 0..20 still makes the key's group";
    ASSERT_NE(nullptr, entry->GetGroup(8));
    for (int32_t i = 0; i < 21; ++i)
        EXPECT_EQ(0, (*entry->GetGroup(7))[i] + (*entry->GetGroup(8))[i]) << i;
}

// Players 1001 (a fielder) and 1002 (a pitcher, position 10).
class LineupEntryRecordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PlayerRecordTesting::PlayerRowDesc fielder;
        fielder.id = 1001;
        fielder.position = 6;
        m_Tables.AddCompletePlayer(fielder);
        PlayerRecordTesting::PlayerRowDesc pitcher;
        pitcher.id = 1002;
        pitcher.position = 10;
        m_Tables.AddCompletePlayer(pitcher);
        m_Tables.Load();
    }
    static LineupPlayerEntry* Entry(int32_t playerId)
    {
        LineupPlayerEntry* entry = ScriptNew<LineupPlayerEntry>();
        entry->m_PlayerId = playerId;
        return entry;
    }

    PlayerRecordTesting::PlayerRecordTables m_Tables;
};

TEST_F(LineupEntryRecordTest, CreateRecordCarriesTheEntrysValuesWithOrdersThroughToIndex)
{
    LineupPlayerEntry* entry = Entry(1002);
    entry->m_InstanceId = 70001;
    entry->m_Stamina = 61;
    entry->m_Condition = 3;
    entry->m_FormCode = 4;
    entry->m_BatterPosition = 13;
    entry->m_BattingOrder = 255;
    entry->m_PitcherPosition = 10;
    entry->m_PitcherSlot = 254;
    PlayerRecord* record = entry->CreateRecord();
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(70001, record->get_InstanceId());
    EXPECT_EQ(1002, record->get_Id());
    EXPECT_EQ(61, record->m_Stamina);
    EXPECT_EQ(3, record->m_Condition);
    EXPECT_EQ(4, record->get_FormCode());
    EXPECT_EQ((std::vector<int32_t>{13, -1, 10, 254}),
              (std::vector<int32_t>{record->m_BatterPosition, record->m_BattingOrder, record->m_PitcherPosition, record->m_PitcherOrder}));
    EXPECT_FALSE(record->HasProgress()) << "progress value -1: untouched";
    EXPECT_EQ(nullptr, Entry(4242)->CreateRecord()) << "no player row";
}

TEST_F(LineupEntryRecordTest, AnEntryWithoutInstanceIdKeepsThePlayerIdAsInstanceId)
{
    PlayerRecord* record = Entry(1001)->CreateRecord();
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(1001, record->get_InstanceId());
}

TEST_F(LineupEntryRecordTest, AProgressValueOfZeroOrMoreBuildsTheProgressAndSetsItsPoints)
{
    for (int32_t value : {0, 340})
    {
        LineupPlayerEntry* entry = Entry(1001);
        entry->m_ProgressValue = value;
        PlayerRecord* record = entry->CreateRecord();
        ASSERT_TRUE(record->HasProgress()) << value;
        EXPECT_EQ(value, record->get_Progress()->get_State()->get_Points()) << value;
    }
}

TEST_F(LineupEntryRecordTest, EveryValueGroupIsWrittenUnderItsKeyAndCountsInTheRatings)
{
    LineupPlayerEntry* entry = Entry(1001);
    for (int32_t i = 0; i < 21; ++i)
        entry->SetGroupValue(3, i, 10 + i);
    entry->AddValue(4, 0, 200);
    entry->AddValue(4, 0, 200);
    PlayerRecord* record = entry->CreateRecord();
    ASSERT_NE(nullptr, record);
    Game::PlayerAbilitySet* table = record->get_ValueTable();
    for (int32_t key : {3, 4})
    {
        EXPECT_TRUE(table->get_PresentMask().IsSet(key)) << key;
        EXPECT_TRUE(table->get_ActiveMask().IsSet(key)) << "the dirty mark: key " << key << " counts";
    }
    EXPECT_TRUE(table->get_Dirty());
    ASSERT_NE(nullptr, table->TryGet(3));
    EXPECT_EQ(10, table->TryGet(3)->Get(0));
    EXPECT_EQ(30, table->TryGet(3)->Get(20));
    ASSERT_NE(nullptr, table->TryGet(4));
    EXPECT_EQ(400, table->TryGet(4)->Get(0)) << "the unmasked sum reaches the record";
    EXPECT_EQ(0, table->TryGet(4)->Get(1));
}
}  // namespace
