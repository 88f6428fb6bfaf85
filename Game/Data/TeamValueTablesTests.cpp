#include <gtest/gtest.h>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/TeamValueTables.h"

namespace
{
using namespace Game;

class TeamValueTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { UnloadAll(); }
    void TearDown() override { UnloadAll(); }
    static void UnloadAll()
    {
        PlayerValueTable::get_Instance()->Unload();
        SlotBonusTable::get_Instance()->Unload();
        GrowthLevelTable::get_Instance()->Unload();
        RateTable::get_Instance()->Unload();
        RewardRowTable::get_Instance()->Unload();
    }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(TeamValueTablesTest, LookupsAnswerTheFirstRowOfTheirKeys)
{
    m_Assets.Set("PlayerValueTable", "501\t1\t2\t3\t4\n501\t9\t9\t9\t9\n502\t5\t6\t7\t8\n");
    m_Assets.Set("SlotBonusTable", "501\t1\t10\t5\n501\t2\t20\t6\n");
    m_Assets.Set("GrowthLevelTable", "1\t0\n2\t15\n");
    m_Assets.Set("RateTable", "7\t150\n");
    m_Assets.Set("RewardRowTable", "1\t900\t0\t0\t100\n2\t901\t1\t7\t2\n1\t901\t1\t8\t3\n");
    ASSERT_TRUE(PlayerValueTable::get_Instance()->Load());
    ASSERT_TRUE(SlotBonusTable::get_Instance()->Load());
    ASSERT_TRUE(GrowthLevelTable::get_Instance()->Load());
    ASSERT_TRUE(RateTable::get_Instance()->Load());
    ASSERT_TRUE(RewardRowTable::get_Instance()->Load());

    PlayerValueRow* value = PlayerValueTable::Find(501);
    ASSERT_NE(nullptr, value);
    EXPECT_EQ(1, value->m_First);
    EXPECT_EQ(2, value->m_Second);
    EXPECT_EQ(3, value->m_Third);
    EXPECT_EQ(4, value->m_TemplateValue) << "the first row of the template";
    EXPECT_EQ(nullptr, PlayerValueTable::Find(503));
    EXPECT_EQ(20, SlotBonusTable::Find(501, 2)->m_First);
    EXPECT_EQ(nullptr, SlotBonusTable::Find(501, 3));
    EXPECT_EQ(nullptr, SlotBonusTable::Find(502, 1));
    EXPECT_EQ(15, GrowthLevelTable::Find(2)->m_Value);
    EXPECT_EQ(150, RateTable::Find(7)->m_Value);
    EXPECT_EQ(nullptr, RateTable::Find(8));
    ScriptingListOf<RewardCountRow*>* rows = RewardRowTable::GetRows(1);
    ASSERT_EQ(2, rows->m_Size);
    EXPECT_EQ(900, ScriptListGet(rows, 0)->m_Key);
    EXPECT_EQ(8, ScriptListGet(rows, 1)->m_SecondKey);
    EXPECT_EQ(3, ScriptListGet(rows, 1)->m_Count);
    EXPECT_EQ(0, RewardRowTable::GetRows(5)->m_Size);
}

TEST_F(TeamValueTablesTest, AShortOrBadRowFailsTheLoadKeepingTheRowsBefore)
{
    struct Case
    {
        const char* asset;
        const char* text;
    };
    const Case cases[] = {
        {"PlayerValueTable", "501\t1\t2\t3\t4\n502\t1\t2\t3\n"},
        {"SlotBonusTable", "501\t1\t10\t5\n501\tx\t10\t5\n"},
        {"GrowthLevelTable", "1\t0\n2\n"},
        {"RateTable", "7\t150\n8\t1.5\n"},
        {"RewardRowTable", "1\t900\t0\t0\t100\n1\t900\t0\t0\n"},
    };
    for (const Case& c : cases)
    {
        UnloadAll();
        m_Assets.Set(c.asset, c.text);
        GameLogTesting::Recorder log;
        const std::string name = c.asset;
        bool loaded = name == "PlayerValueTable"   ? PlayerValueTable::get_Instance()->Load()
                      : name == "SlotBonusTable"   ? SlotBonusTable::get_Instance()->Load()
                      : name == "GrowthLevelTable" ? GrowthLevelTable::get_Instance()->Load()
                      : name == "RateTable"        ? RateTable::get_Instance()->Load()
                                                   : RewardRowTable::get_Instance()->Load();
        EXPECT_FALSE(loaded) << c.asset;
        EXPECT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat)) << c.asset;
    }
    EXPECT_EQ(1, RewardRowTable::GetRows(1)->m_Size) << "the rows before the bad one stay";
}
}  // namespace
