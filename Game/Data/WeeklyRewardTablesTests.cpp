#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/WeeklyRewardTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using GameLogTesting::Recorder;

class WeeklyRewardTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Game::WeeklyRewardTable::get_Instance()->Unload();
        Game::RewardKindTable::get_Instance()->Unload();
    }

    ScopedTableAssets m_Assets;
};

TEST_F(WeeklyRewardTablesTest, AWeekIsFoundByItsStartDateWithItsCaptionAndFourKinds)
{
    m_Assets.Set("WeeklyRewardTable", "20180702\t20180708\t1\t1\t10\t3\t4\t5\t6\n20180709\t20180715\t2\t3\t4\t6\t5\t4\t3\n");
    ASSERT_TRUE(Game::WeeklyRewardTable::get_Instance()->Load());
    EXPECT_EQ(2, Game::WeeklyRewardTable::get_Instance()->get_Rows()->get_Count());
    Game::WeeklyRewardRow* week = Game::WeeklyRewardTable::Get(20180702);
    ASSERT_NE(nullptr, week);
    EXPECT_EQ(20180708, week->m_EndDate);
    EXPECT_EQ(1, week->m_Value1);
    EXPECT_EQ(1, week->m_Value2) << "first number of the caption";
    EXPECT_EQ(10, week->m_Value3) << "second number of the caption";
    ASSERT_EQ(4, week->m_RewardKindIds->Length());
    EXPECT_EQ((std::vector<int32_t>{3, 4, 5, 6}), std::vector<int32_t>(week->m_RewardKindIds->Begin(), week->m_RewardKindIds->End()));

    Recorder log;
    EXPECT_EQ(nullptr, Game::WeeklyRewardTable::Get(20180708)) << "only the start date is a key";
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"WeeklyRewardTable (2 weeks)", "20180708"}), log.Entries()[0].args);
}

TEST_F(WeeklyRewardTablesTest, EntriesTakeTheKindsTextsAndTheOfferedLineWhenNothingWasReceived)
{
    m_Assets.Set("RewardKindTable", "3\t930100\t930200\n4\t930101\t930201\n");
    ASSERT_TRUE(Game::RewardKindTable::get_Instance()->Load());
    EXPECT_EQ(2, Game::RewardKindTable::Count());

    struct Case
    {
        int32_t kind;
        int32_t count;
        int64_t amount;
        int32_t nameTextId;
        int32_t amountTextId;
        size_t logEntries;
    };
    const Case cases[] = {
        {3, 2, 5000000000, 930100, 930200, 0},
        {3, 0, 0, 930100, Game::WeeklyRewardEntry::kOfferedAmountTextId, 0},
        {4, -1, 7, 930101, 930201, 0},
        // A kind the server names but the data lacks still shows its week.
        {9, 1, 50, 0, 0, 1},
        {9, 0, 0, 0, Game::WeeklyRewardEntry::kOfferedAmountTextId, 1},
    };
    for (const Case& c : cases)
    {
        Recorder log;
        Game::WeeklyRewardEntry* entry = nullptr;
        EXPECT_EQ("nothing raised", ScriptApiTestSupport::RaisedBy([&] { entry = Game::WeeklyRewardEntry::New(c.kind, c.count, c.amount); }));
        ASSERT_NE(nullptr, entry);
        EXPECT_EQ(c.kind, entry->m_KindId);
        EXPECT_EQ(c.count, entry->m_Count);
        EXPECT_EQ(c.amount, entry->m_Amount);
        EXPECT_EQ(c.nameTextId, entry->m_NameTextId) << c.kind << "/" << c.count;
        EXPECT_EQ(c.amountTextId, entry->m_AmountTextId) << c.kind << "/" << c.count;
        EXPECT_EQ(0, entry->m_Value1);
        EXPECT_EQ(0, entry->m_Value2);
        EXPECT_EQ(0, entry->m_Value3);
        EXPECT_EQ(c.logEntries, log.Entries().size()) << "the kind lookup logs its miss";
    }
}

TEST_F(WeeklyRewardTablesTest, ShortRowsBadCellsAndRepeatedKeysEndTheLoad)
{
    Game::WeeklyRewardTable* weeks = Game::WeeklyRewardTable::get_Instance();
    Game::RewardKindTable* kinds = Game::RewardKindTable::get_Instance();
    m_Assets.Set("WeeklyRewardTable", "20180702\t20180708\t1\t1\t10\t3\t4\t5\t6\n20180709\t20180715\t1\t1\t10\t3\t4\t5\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([&] { weeks->Load(); })) << "nine columns are read";
    EXPECT_EQ(1, weeks->get_Rows()->get_Count()) << "the rows before stay";
    weeks->Unload();
    m_Assets.Set("WeeklyRewardTable", "20180702\t20180708\t1\t1\t10\t3\t4\t5\t6\n20180702\t20180708\t1\t1\t10\t3\t4\t5\t6\n");
    EXPECT_EQ("ArgumentException: An item with the same key has already been added. Key: 20180702",
              ScriptApiTestSupport::RaisedBy([&] { weeks->Load(); }));
    m_Assets.Set("RewardKindTable", "3\t930100\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([&] { kinds->Load(); })) << "three columns are read";
    m_Assets.Set("RewardKindTable", "3\t930100\tx\n");
    EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([&] { kinds->Load(); }));
    EXPECT_EQ(0, Game::RewardKindTable::Count());
    m_Assets.Remove("RewardKindTable");
    EXPECT_FALSE(kinds->Load());
}
}  // namespace
