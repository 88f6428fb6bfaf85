#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/TeamLineupTables.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using Game::GameLogKind;
using Game::TeamChoiceRow;
using Game::TeamChoiceTable;
using Game::TeamLineupRow;
using Game::TeamLineupRows;
using Game::TeamLineupTable;
using GameLogTesting::Recorder;
using ScriptApiTestSupport::RaisedBy;

std::vector<int32_t> TeamLineupPlayerIds(TeamLineupRows* rows)
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < rows->m_Size; ++i)
        ids.push_back(rows->m_Items->Begin()[i]->m_PlayerId);
    return ids;
}

class TeamLineupTablesTest : public ::testing::Test
{
protected:
    void SetUp() override { UnloadAll(); }
    void TearDown() override { UnloadAll(); }
    static void UnloadAll()
    {
        TeamLineupTable::get_Instance()->Unload();
        TeamChoiceTable::get_Instance()->Unload();
    }
    ScopedTableAssets m_Assets;
};

TEST_F(TeamLineupTablesTest, RowsGroupByTeamInFileOrderAndGetLineupAnswersTheSameList)
{
    m_Assets.Set("TeamLineupTable",
                 "2301\t1\t10001\t1\t0\n"
                 "2401\t1\t10003\t6\t1\n"
                 "2301\t2\t10002\t2\t1\n"
                 "2301\t3\t10004\t10\t2\n");
    ASSERT_TRUE(TeamLineupTable::get_Instance()->Load());
    TeamLineupRows* lineup = TeamLineupTable::GetLineup(2301);
    ASSERT_NE(nullptr, lineup);
    EXPECT_EQ((std::vector<int32_t>{10001, 10002, 10004}), TeamLineupPlayerIds(lineup));
    EXPECT_EQ(lineup, TeamLineupTable::GetLineup(2301)) << "the same list object";
    TeamLineupRow* row = lineup->m_Items->Begin()[2];
    EXPECT_EQ(2301, row->m_TeamId);
    EXPECT_EQ(3, row->m_Column1);
    EXPECT_EQ(10, row->m_AssignedPosition);
    EXPECT_EQ(2, row->m_AssignedOrder);
    TeamLineupRow* copy = row->Clone();
    EXPECT_NE(row, copy);
    EXPECT_EQ((std::vector<int32_t>{2301, 3, 10004, 10, 2}),
              (std::vector<int32_t>{copy->m_TeamId, copy->m_Column1, copy->m_PlayerId, copy->m_AssignedPosition, copy->m_AssignedOrder}));
    EXPECT_EQ("TeamLineupTable (2 teams)", DataTableTesting::Utf8(TeamLineupTable::get_Instance()->Describe()));

    Recorder log;
    EXPECT_EQ(nullptr, TeamLineupTable::GetLineup(9999));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"TeamLineupTable (2 teams)", "9999"}), log.Entries()[0].args);
}

TEST_F(TeamLineupTablesTest, AddRowReportsRepeatedLowOrdersAndPlayersAndKeepsEveryRow)
{
    struct Case
    {
        const char* name;
        const char* rows;
        size_t reports;
        std::vector<int32_t> players;
    };
    const Case cases[] = {
        {"order 3 twice", "1\t0\t11\t2\t3\n1\t0\t12\t3\t3\n", 1, {11, 12}},
        {"order 9 twice", "1\t0\t11\t2\t9\n1\t0\t12\t3\t9\n", 1, {11, 12}},
        {"order 12 twice is not checked", "1\t0\t11\t1\t12\n1\t0\t12\t1\t12\n", 0, {11, 12}},
        {"order 10 twice is not checked", "1\t0\t11\t1\t10\n1\t0\t12\t1\t10\n", 0, {11, 12}},
        {"a player twice", "1\t0\t11\t2\t1\n1\t0\t11\t3\t2\n", 1, {11, 11}},
        {"the same player and order", "1\t0\t11\t2\t1\n1\t0\t11\t3\t1\n", 2, {11, 11}},
        {"every earlier row is checked", "1\t0\t11\t2\t4\n1\t0\t12\t3\t4\n1\t0\t13\t3\t4\n", 3, {11, 12, 13}},
        {"other teams are apart", "1\t0\t11\t2\t4\n2\t0\t11\t3\t4\n", 0, {11}},
    };
    for (const Case& c : cases)
    {
        TeamLineupTable::get_Instance()->Unload();
        m_Assets.Set("TeamLineupTable", c.rows);
        Recorder log;
        ASSERT_TRUE(TeamLineupTable::get_Instance()->Load()) << c.name;
        EXPECT_EQ(c.reports, log.Entries().size()) << c.name;
        EXPECT_EQ(c.players, TeamLineupPlayerIds(TeamLineupTable::GetLineup(1))) << c.name;
    }
}

TEST_F(TeamLineupTablesTest, ARepeatedOrderReportsBothPlayers)
{
    m_Assets.Set("TeamLineupTable", "1\t0\t11\t2\t3\n1\t0\t12\t3\t3\n");
    Recorder log;
    ASSERT_TRUE(TeamLineupTable::get_Instance()->Load());
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ(GameLogKind::ErrorFormat, log.Entries()[0].kind);
    EXPECT_EQ((std::vector<std::string>{"1", "11", "12"}), log.Entries()[0].args);
}

TEST_F(TeamLineupTablesTest, LineupLoadStopsAtAShortRowOrABadNumber)
{
    m_Assets.Set("TeamLineupTable", "1\t0\t11\t2\t3\n1\t0\t12\t3\n");
    EXPECT_NE(std::string::npos, RaisedBy([] { TeamLineupTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    EXPECT_EQ(1, TeamLineupTable::GetLineup(1)->m_Size);
    TeamLineupTable::get_Instance()->Unload();
    m_Assets.Set("TeamLineupTable", "1\t0\t11\t2\t3\n1\t0\t12\t3\t3.5\n");
    EXPECT_NE(std::string::npos, RaisedBy([] { TeamLineupTable::get_Instance()->Load(); }).find("FormatException"));
}

TEST_F(TeamLineupTablesTest, ChoiceRowsFillTheMapAndTheListTogether)
{
    EXPECT_EQ(0, TeamChoiceTable::get_Count()) << "no map before the first load";
    m_Assets.Set("TeamChoiceTable",
                 "1\t23\t3\t7\t9000000000\t1\t0\n"
                 "2\t24\t1\t7\t-1\t0\t1\n"
                 "3\t22\t2\t7\t0\t-2\t-5\n"
                 "4\t21\t4\t7\t0\t2\t3\n");
    ASSERT_TRUE(TeamChoiceTable::get_Instance()->Load());
    EXPECT_EQ(4, TeamChoiceTable::get_Count());
    ScriptingListOf<TeamChoiceRow*>* all = TeamChoiceTable::GetAll();
    ASSERT_EQ(4, all->m_Size);
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(TeamChoiceTable::Get(i + 1), all->m_Items->Begin()[i]) << "file order, the same rows";
    TeamChoiceRow* row = TeamChoiceTable::Get(1);
    EXPECT_EQ(23, row->m_ClubId);
    EXPECT_EQ(3, row->m_SortKey);
    EXPECT_EQ(7, row->m_Column3);
    EXPECT_EQ(9000000000, row->m_Column4) << "a 64-bit column";
    EXPECT_EQ((std::vector<bool>{true, false, false, true}),
              (std::vector<bool>{all->m_Items->Begin()[0]->m_Shown, all->m_Items->Begin()[1]->m_Shown, all->m_Items->Begin()[2]->m_Shown,
                                 all->m_Items->Begin()[3]->m_Shown}));
    EXPECT_EQ((std::vector<bool>{false, true, false, true}),
              (std::vector<bool>{all->m_Items->Begin()[0]->m_Default, all->m_Items->Begin()[1]->m_Default, all->m_Items->Begin()[2]->m_Default,
                                 all->m_Items->Begin()[3]->m_Default}));
    EXPECT_EQ("TeamChoiceTable (4 clubs)", DataTableTesting::Utf8(TeamChoiceTable::get_Instance()->Describe()));
    TeamChoiceTable::get_Instance()->Unload();
    EXPECT_EQ(0, TeamChoiceTable::get_Count());
    EXPECT_EQ(0, TeamChoiceTable::GetAll()->m_Size);
}

TEST_F(TeamLineupTablesTest, ChoiceGetIsSilentForZeroOrBelowAndLogsOtherMisses)
{
    Recorder log;
    EXPECT_EQ(nullptr, TeamChoiceTable::Get(5)) << "before any load";
    EXPECT_EQ(1u, log.Entries().size());
    m_Assets.Set("TeamChoiceTable", "1\t23\t3\t7\t0\t1\t0\n");
    ASSERT_TRUE(TeamChoiceTable::get_Instance()->Load());
    log.Clear();
    EXPECT_EQ(nullptr, TeamChoiceTable::Get(0));
    EXPECT_EQ(nullptr, TeamChoiceTable::Get(-1));
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ(nullptr, TeamChoiceTable::Get(2));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"TeamChoiceTable (1 clubs)", "2"}), log.Entries()[0].args);
}

TEST_F(TeamLineupTablesTest, ChoiceLoadStopsAtARepeatedIdAShortRowOrABadNumber)
{
    struct Case
    {
        const char* second;
        const char* error;
    };
    const Case cases[] = {{"1\t24\t3\t7\t0\t1\t0\n", "same key"},
                          {"2\t24\t3\t7\t0\t1\n", "ArgumentOutOfRangeException"},
                          {"2\t24\t3\t7\t99999999999999999999\t1\t0\n", "OverflowException"},
                          {"2\t24\tx\t7\t0\t1\t0\n", "FormatException"}};
    for (const Case& c : cases)
    {
        TeamChoiceTable::get_Instance()->Unload();
        m_Assets.Set("TeamChoiceTable", std::string("1\t23\t3\t7\t0\t1\t0\n") + c.second);
        EXPECT_NE(std::string::npos, RaisedBy([] { TeamChoiceTable::get_Instance()->Load(); }).find(c.error)) << c.second;
        EXPECT_EQ(1, TeamChoiceTable::get_Count()) << c.second;
        EXPECT_EQ(1, TeamChoiceTable::GetAll()->m_Size) << "the list and the map stay together: " << c.second;
    }
}
}  // namespace
