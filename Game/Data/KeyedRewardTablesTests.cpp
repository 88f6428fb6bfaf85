#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/ItemAmount.h"
#include "Game/Data/KeyedRewardTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using GameLogTesting::Recorder;

class KeyedRewardTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Game::RewardByPairTable::get_Instance()->Unload();
        Game::BonusRewardByPairTable::get_Instance()->Unload();
        Game::RewardByTripleTable::get_Instance()->Unload();
        Game::RewardSetTable::get_Instance()->Unload();
    }
    void LoadAll()
    {
        m_Assets.Set("RewardByPairTable", "1\t1\t900\t500\n1\t2\t900\t300\n2\t1\t901\t7\n");
        m_Assets.Set("BonusRewardByPairTable", "5\t2\t900\t10\n");
        m_Assets.Set("RewardByTripleTable", "3\t28\t1\t902\t1\n3\t29\t1\t903\t2\n");
        m_Assets.Set("RewardSetTable", "1\t4\t900\t100\t901\t2\t902\t-3\n");
        ASSERT_TRUE(Game::RewardByPairTable::get_Instance()->Load());
        ASSERT_TRUE(Game::BonusRewardByPairTable::get_Instance()->Load());
        ASSERT_TRUE(Game::RewardByTripleTable::get_Instance()->Load());
        ASSERT_TRUE(Game::RewardSetTable::get_Instance()->Load());
    }

    ScopedTableAssets m_Assets;
};

TEST_F(KeyedRewardTablesTest, KeysArePackedExactlyAsWritten)
{
    struct Case
    {
        int32_t packed;
        int32_t expected;
    };
    const Case cases[] = {
        {Game::RewardByPairTable::PackKey(1, 2), 0x00010002},
        {Game::RewardByPairTable::PackKey(3, 70000), static_cast<int32_t>(0x00030000u | 70000u)},
        {Game::RewardByPairTable::PackKey(0x8000, 1), static_cast<int32_t>(0x80000001u)},
        {Game::RewardByPairTable::PackKey(-1, 0), static_cast<int32_t>(0xFFFF0000u)},
        {Game::BonusRewardByPairTable::PackKey(2, 5), 0x00020005},
        {Game::RewardByTripleTable::PackKey(3, 28, 1), 3 | (28 << 16) | (1 << 8)},
        {Game::RewardByTripleTable::PackKey(0x1FF, 0, 1), 0x1FF},
        {Game::RewardSetTable::PackKey(1, 4), 1 | (4 << 16)},
        {Game::RewardSetTable::PackKey(-1, 1), -1},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].expected, cases[i].packed) << "case " << i;
}

TEST_F(KeyedRewardTablesTest, RewardsAreFoundByTheirKeysAndMissesAreLogged)
{
    LoadAll();
    Game::RewardPairRow* pair = Game::RewardByPairTable::GetRow(1, 2);
    ASSERT_NE(nullptr, pair);
    EXPECT_EQ(900, pair->m_Reward->get_ItemId());
    EXPECT_EQ(300, pair->m_Reward->get_Amount());
    EXPECT_EQ(901, Game::RewardByPairTable::GetRow(2, 1)->m_Reward->get_ItemId());

    // The bonus table's key columns are swapped: (5, 2, ...) is (2, 5).
    Game::RewardPairRow* bonus = Game::BonusRewardByPairTable::GetRow(2, 5);
    ASSERT_NE(nullptr, bonus);
    EXPECT_EQ(2, bonus->m_FirstKey);
    EXPECT_EQ(5, bonus->m_SecondKey);
    EXPECT_EQ(10, bonus->m_Reward->get_Amount());

    Game::RewardByTripleRow* triple = Game::RewardByTripleTable::GetRow(3, 28, 1);
    ASSERT_NE(nullptr, triple);
    EXPECT_EQ(902, triple->m_Reward->get_ItemId());
    EXPECT_EQ(903, Game::RewardByTripleTable::GetRow(3, 29, 1)->m_Reward->get_ItemId());

    Game::RewardSetRow* set = Game::RewardSetTable::GetRow(1, 4);
    ASSERT_NE(nullptr, set);
    ASSERT_EQ(3, set->m_Rewards->Length());
    EXPECT_EQ(900, set->m_Rewards->Begin()[0]->get_ItemId());
    EXPECT_EQ(100, set->m_Rewards->Begin()[0]->get_Amount());
    EXPECT_EQ(901, set->m_Rewards->Begin()[1]->get_ItemId());
    EXPECT_EQ(-3, set->m_Rewards->Begin()[2]->get_Amount());

    Recorder log;
    EXPECT_EQ(nullptr, Game::BonusRewardByPairTable::GetRow(5, 2));
    EXPECT_EQ(nullptr, Game::RewardByTripleTable::GetRow(3, 28, 2));
    EXPECT_EQ(nullptr, Game::RewardSetTable::GetRow(4, 1));
    EXPECT_EQ(nullptr, Game::RewardByPairTable::GetRow(0, 0));
    ASSERT_EQ(4u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"BonusRewardByPairTable (1 rows)", "5", "2"}), log.Entries()[0].args);
    EXPECT_EQ((std::vector<std::string>{"RewardByTripleTable (2 rows)", "3", "28", "2"}), log.Entries()[1].args);
    EXPECT_EQ((std::vector<std::string>{"RewardSetTable (1 rows)", "4", "1"}), log.Entries()[2].args);
    EXPECT_EQ((std::vector<std::string>{"RewardByPairTable (3 rows)", "0", "0"}), log.Entries()[3].args);
}

TEST_F(KeyedRewardTablesTest, EqualPackedKeysAreOneKeyAndTheSecondRowIsRefused)
{
    Game::RewardByPairTable* table = Game::RewardByPairTable::get_Instance();
    // 70000 spills into the first key's field: (1, 70000) packs like (1, 4464).
    m_Assets.Set("RewardByPairTable", "1\t70000\t900\t1\n1\t4464\t901\t2\n2\t1\t902\t3\n");
    EXPECT_EQ("ArgumentException: An item with the same key has already been added. Key: " +
                  std::to_string(Game::RewardByPairTable::PackKey(1, 4464)),
              ScriptApiTestSupport::RaisedBy([&] { table->Load(); }));
    ASSERT_NE(nullptr, Game::RewardByPairTable::GetRow(1, 4464));
    EXPECT_EQ(900, Game::RewardByPairTable::GetRow(1, 4464)->m_Reward->get_ItemId()) << "the first row stays";
    EXPECT_EQ(70000, Game::RewardByPairTable::GetRow(1, 4464)->m_SecondKey);
    Recorder log;
    EXPECT_EQ(nullptr, Game::RewardByPairTable::GetRow(2, 1)) << "the load stopped at the duplicate";
}

TEST_F(KeyedRewardTablesTest, ShortRowsAndBadCellsStopTheLoadAndUnloadEmptiesEveryTable)
{
    struct Case
    {
        const char* asset;
        const char* text;
        Game::IDataTable* table;
        const char* described;  // after the failed load: the rows before stay
    };
    const Case cases[] = {
        {"RewardByPairTable", "1\t1\t900\t5\n1\t2\t900\n", Game::RewardByPairTable::get_Instance(), "RewardByPairTable (1 rows)"},
        {"BonusRewardByPairTable", "1\t1\t900\tx\n", Game::BonusRewardByPairTable::get_Instance(), "BonusRewardByPairTable (0 rows)"},
        {"RewardByTripleTable", "1\t28\t1\t900\n", Game::RewardByTripleTable::get_Instance(), "RewardByTripleTable (0 rows)"},
        {"RewardSetTable", "1\t1\t900\t1\t901\t1\t902\n", Game::RewardSetTable::get_Instance(), "RewardSetTable (0 rows)"},
        {"RewardSetTable", "1\t1\t900\t1\t901\t1\t902\t3000000000\n", Game::RewardSetTable::get_Instance(), "RewardSetTable (0 rows)"},
    };
    for (const Case& c : cases)
    {
        m_Assets.Set(c.asset, c.text);
        EXPECT_NE("nothing raised", ScriptApiTestSupport::RaisedBy([&] { c.table->Load(); })) << c.asset << ": " << c.text;
        EXPECT_EQ(c.described, DataTableTesting::Utf8(c.table->Describe()));
        c.table->Unload();
        m_Assets.Remove(c.asset);
        EXPECT_FALSE(c.table->Load()) << c.asset << " without its asset";
    }

    LoadAll();
    ASSERT_NE(nullptr, Game::RewardByPairTable::GetRow(1, 1));
    Reset();
    EXPECT_EQ(nullptr, Game::RewardByPairTable::GetRow(1, 1));
    EXPECT_EQ(nullptr, Game::BonusRewardByPairTable::GetRow(2, 5));
    EXPECT_EQ(nullptr, Game::RewardByTripleTable::GetRow(3, 28, 1));
    EXPECT_EQ(nullptr, Game::RewardSetTable::GetRow(1, 4));
    EXPECT_EQ("RewardSetTable (0 rows)", DataTableTesting::Utf8(Game::RewardSetTable::get_Instance()->Describe()));
}
}  // namespace
