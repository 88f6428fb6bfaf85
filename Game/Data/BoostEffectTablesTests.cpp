#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/BoostEffectTables.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/PlayerPriceTable.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::ItemBoostRow;
using Game::ItemBoostTable;
using Game::PlayerPriceRow;
using Game::PlayerPriceTable;
using Game::TimedEffectRow;
using Game::TimedEffectTable;

class BoostEffectTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { UnloadAll(); }
    void TearDown() override { UnloadAll(); }
    static void UnloadAll()
    {
        ItemBoostTable::get_Instance()->Unload();
        TimedEffectTable::get_Instance()->Unload();
        PlayerPriceTable::get_Instance()->Unload();
    }
    ScopedTableAssets m_Assets;
};

TEST_F(BoostEffectTablesTest, AnItemsLinesMakeOneRowWithItsPairsInFileOrder)
{
    m_Assets.Set("ItemBoostTable", "7001\t3\t10\n7002\t1\t11\n7001\t-1\t12\n7001\t2\t13\n");
    ASSERT_TRUE(ItemBoostTable::get_Instance()->Load());
    ItemBoostRow* row = ItemBoostTable::Get(7001);
    ASSERT_NE(nullptr, row);
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (int32_t i = 0; i < row->m_Pairs->m_Size; ++i)
        pairs.emplace_back(ScriptListGet(row->m_Pairs, i)->m_ConditionId, ScriptListGet(row->m_Pairs, i)->m_EffectId);
    EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{3, 10}, {-1, 12}, {2, 13}}), pairs);
    ASSERT_NE(nullptr, ItemBoostTable::Get(7002));
    GameLogTesting::Recorder log;
    EXPECT_EQ(nullptr, ItemBoostTable::Get(7003));
    EXPECT_EQ(1u, log.Entries().size()) << "a miss is logged";
}

TEST_F(BoostEffectTablesTest, TimedEffectRowsCarryTheirValueAndTwoColumns)
{
    m_Assets.Set("TimedEffectTable", "1\t1.5\t20\t30\n2\t0.25\t0\t1\n");
    ASSERT_TRUE(TimedEffectTable::get_Instance()->Load());
    TimedEffectRow* row = TimedEffectTable::Get(1);
    ASSERT_NE(nullptr, row);
    EXPECT_FLOAT_EQ(1.5f, TimedEffectRow::GetValue(row));
    EXPECT_EQ(20, row->m_ColumnA);
    EXPECT_EQ(30, row->m_ColumnB);
    EXPECT_FLOAT_EQ(0.25f, TimedEffectRow::GetValue(TimedEffectTable::Get(2)));
    EXPECT_FLOAT_EQ(0.0f, TimedEffectRow::GetValue(nullptr));
    EXPECT_EQ(nullptr, TimedEffectTable::Get(3));
}

TEST_F(BoostEffectTablesTest, PriceRowsKeepFiveColumnsAndTheFlagIsTrueAboveZero)
{
    m_Assets.Set("PlayerPriceTable", "100\t5\t1\t0\t1000\n100\t7\t0\t2\t2000\n101\t3\t1\t-1\t300\n102\t0\t0\t1\t50\n");
    ASSERT_TRUE(PlayerPriceTable::get_Instance()->Load());
    ASSERT_EQ(4, PlayerPriceTable::get_Instance()->m_Rows->m_Size);
    struct Case
    {
        int32_t templateId;
        bool flag;
        int32_t perOverall;  // -1: no row
        int32_t mode;
        int32_t basePrice;
    };
    const Case cases[] = {
        {100, false, 5, 1, 1000},  // "0" is false
        {100, true, 7, 0, 2000},   // "2" is true
        {101, false, 3, 1, 300},   // "-1" is false
        {101, true, -1, 0, 0},     // present only with the other flag
        {102, true, 0, 0, 50},
        {102, false, -1, 0, 0},
        {999, false, -1, 0, 0},
    };
    for (const Case& c : cases)
    {
        PlayerPriceRow* row = PlayerPriceTable::Find(c.templateId, c.flag);
        if (c.perOverall < 0)
        {
            EXPECT_EQ(nullptr, row) << c.templateId << " " << c.flag;
            continue;
        }
        ASSERT_NE(nullptr, row) << c.templateId << " " << c.flag;
        EXPECT_EQ(c.templateId, row->m_TemplateId);
        EXPECT_EQ(c.perOverall, row->m_PerOverall);
        EXPECT_EQ(c.mode, row->m_Mode);
        EXPECT_EQ(c.flag, row->m_Flag);
        EXPECT_EQ(c.basePrice, row->m_BasePrice);
    }
    PlayerPriceTable::get_Instance()->Clear();
    EXPECT_EQ(nullptr, PlayerPriceTable::Find(100, false));
}

TEST_F(BoostEffectTablesTest, BadRowsFailTheLoadWithALogNamingTheTable)
{
    struct Case
    {
        const char* asset;
        const char* text;
        int32_t rowsKept;  // -1: not counted
    };
    const Case cases[] = {
        {"PlayerPriceTable", "100\t5\t1\t0\t1000\n101\t5\t1\t0\n", 1},          // a short row
        {"PlayerPriceTable", "100\t5\t1\t0\t1000\n101\t5\tone\t0\t1\n", 1},     // not a number
        {"PlayerPriceTable", "100\t5\t1\t0x1\t1000\n", 0},                      // not decimal
        {"ItemBoostTable", "7001\t3\t10\n7002\t1\n", -1},
        {"TimedEffectTable", "1\t1.5\t20\t30\n1\t1.5\t20\t30\n", -1},            // a repeated id
        {"TimedEffectTable", "1\tfast\t20\t30\n", -1},
    };
    for (const Case& c : cases)
    {
        UnloadAll();
        m_Assets.Set(c.asset, c.text);
        GameLogTesting::Recorder log;
        bool loaded = true;
        if (std::string(c.asset) == "PlayerPriceTable")
            loaded = PlayerPriceTable::get_Instance()->Load();
        else if (std::string(c.asset) == "ItemBoostTable")
            loaded = ItemBoostTable::get_Instance()->Load();
        else
            loaded = TimedEffectTable::get_Instance()->Load();
        EXPECT_FALSE(loaded) << c.text;
        ASSERT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat)) << c.text;
        bool named = false;
        for (const std::string& arg : log.Entries()[0].args)
            named = named || arg == c.asset;
        EXPECT_TRUE(named) << "the log names the table: " << c.text;
        if (c.rowsKept >= 0)
        {
            EXPECT_EQ(c.rowsKept, PlayerPriceTable::get_Instance()->m_Rows->m_Size) << c.text;
        }
    }
}

TEST_F(BoostEffectTablesTest, AMissingPriceAssetLoadsNothingAndKeepsTheRows)
{
    m_Assets.Set("PlayerPriceTable", "100\t5\t1\t0\t1000\n");
    ASSERT_TRUE(PlayerPriceTable::get_Instance()->Load());
    m_Assets.Remove("PlayerPriceTable");
    EXPECT_FALSE(PlayerPriceTable::get_Instance()->Load());
    EXPECT_EQ(1, PlayerPriceTable::get_Instance()->m_Rows->m_Size);
}
}  // namespace
