#include <gtest/gtest.h>
#include <string>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/ItemAmount.h"
#include "Game/Data/MissionTables.h"

namespace
{
using Game::MissionGroupTable;
using Game::MissionTable;
using Game::RewardTable;
using GameLogTesting::Recorder;

class MissionTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { Unload(); }
    void TearDown() override { Unload(); }
    static void Unload()
    {
        MissionGroupTable::get_Instance()->Unload();
        MissionTable::get_Instance()->Unload();
        RewardTable::get_Instance()->Unload();
    }
    DataTableTesting::ScopedTableAssets m_Assets;
};

TEST_F(MissionTablesTest, GroupsLoadInFileOrderAndTheCountOutlivesUnload)
{
    MissionGroupTable::s_Count = 0;
    // group id, value, title text id, two values; the empty line ends the table
    m_Assets.Set("MissionGroupTable", "20\t1\t990700\t0\t0\n10\t2\t990701\t0\t0\n20\t3\t990702\t0\t0\n\n30\t4\t990703\t0\t0\n");
    ASSERT_TRUE(MissionGroupTable::get_Instance()->Load());
    EXPECT_EQ(3, MissionGroupTable::get_Count()) << "rows after the empty line are not loaded";
    ASSERT_EQ(3, MissionGroupTable::GetRows()->m_Size);
    EXPECT_EQ(20, MissionGroupTable::GetRowByIndex(0)->m_GroupId);
    EXPECT_EQ(990702, MissionGroupTable::GetRowByIndex(2)->m_TitleTextId) << "the last index gives the last row";
    EXPECT_EQ(nullptr, MissionGroupTable::GetRowByIndex(3)) << "the row count is past the end";
    EXPECT_EQ(nullptr, MissionGroupTable::GetRowByIndex(-1));
    EXPECT_EQ(1, MissionGroupTable::FindRow(20)->m_Param1) << "the first row of the group";
    EXPECT_EQ(nullptr, MissionGroupTable::FindRow(30));
    EXPECT_EQ("MissionGroupTable (3 rows)", DataTableTesting::Utf8(MissionGroupTable::get_Instance()->Describe()));

    MissionGroupTable::get_Instance()->Unload();
    EXPECT_EQ(3, MissionGroupTable::get_Count()) << "Unload keeps the count";
    EXPECT_EQ(nullptr, MissionGroupTable::GetRowByIndex(0)) << "lookups go by the rows held";
    EXPECT_EQ(nullptr, MissionGroupTable::FindRow(20));
}

TEST_F(MissionTablesTest, MissionsLoadIntoTheirGroupsListInFileOrder)
{
    // id, group, step, text id, three values, target, reward id, shortcut id
    m_Assets.Set("MissionTable",
                 "101\t1\t2\t990801\t0\t0\t0\t10\t501\t9001\n"
                 "102\t1\t1\t990802\t0\t0\t0\t5\t502\t9002\n"
                 "201\t2\t1\t990803\t4\t5\t6\t1\t503\t9101\n"
                 "103\t1\t3\t990804\t0\t0\t0\t20\t504\t9003\n");
    ASSERT_TRUE(MissionTable::get_Instance()->Load());
    ScriptingListOf<Game::MissionRow*>* group = MissionTable::GetGroup(1);
    ASSERT_NE(nullptr, group);
    ASSERT_EQ(3, group->m_Size);
    EXPECT_EQ(101, ScriptListGet(group, 0)->m_Id);
    EXPECT_EQ(102, ScriptListGet(group, 1)->m_Id) << "file order, not step order";
    EXPECT_EQ(103, ScriptListGet(group, 2)->m_Id);
    EXPECT_EQ(group, MissionTable::GetGroup(1)) << "the table's own list";
    Game::MissionRow* row = MissionTable::FindMission(2, 201);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(2, row->m_GroupId);
    EXPECT_EQ(1, row->m_Step);
    EXPECT_EQ(990803, row->m_TextId);
    EXPECT_EQ(4, row->m_Param4);
    EXPECT_EQ(6, row->m_Param6);
    EXPECT_EQ(1, row->m_Target);
    EXPECT_EQ(503, row->m_RewardId);
    EXPECT_EQ(9101, row->m_ShortcutId);
    EXPECT_EQ(nullptr, MissionTable::FindMission(1, 201)) << "the id is only in another group";
    EXPECT_EQ(nullptr, MissionTable::FindMission(3, 201)) << "a missing group";
    EXPECT_EQ(nullptr, MissionTable::GetGroup(3));
    EXPECT_EQ("MissionTable (2 groups)", DataTableTesting::Utf8(MissionTable::get_Instance()->Describe()));
}

TEST_F(MissionTablesTest, RewardsLoadByIdWithTheirItemBuilt)
{
    m_Assets.Set("RewardTable", "501\t9001\t300\t0\t0\n502\t0\t0\t1\t2\n");
    ASSERT_TRUE(RewardTable::get_Instance()->Load());
    Game::RewardRow* row = RewardTable::GetRow(501);
    ASSERT_NE(nullptr, row);
    ASSERT_NE(nullptr, row->m_Item);
    EXPECT_EQ(9001, row->m_Item->get_ItemId());
    EXPECT_EQ(300, row->m_Item->get_Amount());
    EXPECT_EQ(2, RewardTable::GetRow(502)->m_Param4);
    EXPECT_NE(nullptr, RewardTable::GetRow(502)->m_Item) << "built for every row";
    EXPECT_EQ(nullptr, RewardTable::GetRow(503));
}

TEST_F(MissionTablesTest, BadRowsFailTheLoadKeepingTheRowsBefore)
{
    const struct
    {
        const char* asset;
        const char* text;
        const char* what;
    } cases[] = {
        {"MissionGroupTable", "1\t0\t0\t0\t0\n2\t0\t0\t0\n", "a short group row"},
        {"MissionGroupTable", "1\t0\t0\t0\t0\n2\t0\tx\t0\t0\n", "a group column that is not a number"},
        {"MissionTable", "1\t1\t1\t0\t0\t0\t0\t1\t1\t1\n2\t1\t2\t0\t0\t0\t0\t1\t1\n", "a short mission row"},
        {"MissionTable", "1\t1\t1\t0\t0\t0\t0\t1\t1\t1\n2\t1\t2\t0\t0\t0\t0\t1\t99999999999\t1\n", "a number past int32"},
        {"RewardTable", "1\t9001\t5\t0\t0\n1\t9002\t6\t0\t0\n", "a repeated reward id"},
        {"RewardTable", "1\t9001\t5\t0\t0\n2\t9001\t5.5\t0\t0\n", "a decimal point in an int column"},
    };
    for (const auto& c : cases)
    {
        SetUp();
        MissionGroupTable::s_Count = -1;
        m_Assets.Set(c.asset, c.text);
        Game::IDataTable* table = std::string(c.asset) == "MissionGroupTable" ? static_cast<Game::IDataTable*>(MissionGroupTable::get_Instance())
                                  : std::string(c.asset) == "MissionTable"    ? static_cast<Game::IDataTable*>(MissionTable::get_Instance())
                                                                              : static_cast<Game::IDataTable*>(RewardTable::get_Instance());
        Recorder log;
        EXPECT_FALSE(table->Load()) << c.what;
        EXPECT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat)) << c.what;
        EXPECT_EQ(-1, MissionGroupTable::get_Count()) << c.what << ": the count is set only after the last row";
        EXPECT_NE(std::string::npos, DataTableTesting::Utf8(table->Describe()).find("(1 ")) << c.what << ": the row before stays";
    }
    MissionGroupTable::s_Count = 0;
}

TEST_F(MissionTablesTest, AMissingAssetFailsTheLoad)
{
    Recorder log;
    EXPECT_FALSE(MissionGroupTable::get_Instance()->Load());
    EXPECT_FALSE(MissionTable::get_Instance()->Load());
    EXPECT_FALSE(RewardTable::get_Instance()->Load());
    EXPECT_EQ(nullptr, MissionTable::GetGroup(1));
}
}  // namespace
