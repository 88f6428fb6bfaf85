#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Game/Data/ClubGroupTable.h"
#include "Game/Data/ClubTable.h"
#include "Game/Data/DataTableTestSupport.h"
#include "Game/Data/IconSetTable.h"
#include "Game/Data/TeamTable.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

namespace
{
using DataTableTesting::ScopedTableAssets;
using DataTableTesting::Utf8;
using Game::ClubTable;
using Game::GameLogKind;
using Game::TeamRow;
using Game::TeamTable;
using GameLogTesting::Recorder;
using ScriptApiTestSupport::RaisedBy;

// team id, club id, 11, 22, "away<id>", "home<id>", look 3, stadium 4, 8, 9.
std::string TeamTestLine(int teamId, int clubId)
{
    const std::string n = std::to_string(teamId);
    return n + "\t" + std::to_string(clubId) + "\t11\t22\taway" + n + "\thome" + n + "\t3\t4\t8\t9\n";
}

std::string TeamTestIconSet(int id)
{
    std::string line = std::to_string(id) + "\t0";
    for (int c = 2; c < 15; ++c)
        line += "\ticon" + std::to_string(id);
    return line + "\n";
}

// Club 23 in group 1 (value 500), club 24 in group 0, club 25 in group 2
// which has no row.
class TeamTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UnloadAll();
        m_Assets.Set("ClubTable", "23\t1\t2\t3\t4\t5\t1\n24\t1\t2\t3\t4\t5\t0\n25\t1\t2\t3\t4\t5\t2\n");
        m_Assets.Set("ClubGroupTable", "1\t500\n");
        m_Assets.Set("IconSetTable", TeamTestIconSet(2301) + TeamTestIconSet(2401));
        ASSERT_TRUE(ClubTable::get_Instance()->Load());
        ASSERT_TRUE(Game::ClubGroupTable::get_Instance()->Load());
        ASSERT_TRUE(Game::IconSetTable::get_Instance()->Load());
    }
    void TearDown() override { UnloadAll(); }
    static void UnloadAll()
    {
        TeamTable::get_Instance()->Unload();
        ClubTable::get_Instance()->Unload();
        Game::ClubGroupTable::get_Instance()->Unload();
        Game::IconSetTable::get_Instance()->Unload();
    }
    void LoadTeams(const std::string& text)
    {
        m_Assets.Set("TeamTable", text);
        ASSERT_TRUE(TeamTable::get_Instance()->Load());
    }
    ScopedTableAssets m_Assets;
};

TEST_F(TeamTableTest, TenColumnsFillTheRowWithAwayInSlotOneAndHomeInSlotZero)
{
    LoadTeams(TeamTestLine(2301, 23));
    TeamRow* row = TeamTable::GetRow(2301);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(2301, row->m_TeamId);
    EXPECT_EQ(23, row->m_ClubId);
    EXPECT_EQ(11, row->m_InfoValue1);
    EXPECT_EQ(22, row->m_InfoValue2);
    ASSERT_EQ(2, row->m_AssetNames->Length());
    EXPECT_EQ("home2301", Utf8(row->m_AssetNames->Begin()[TeamRow::kHomeAsset])) << "slot 0 from column 5";
    EXPECT_EQ("away2301", Utf8(row->m_AssetNames->Begin()[TeamRow::kAwayAsset])) << "slot 1 from column 4";
    EXPECT_EQ(0, TeamRow::kHomeAsset);
    EXPECT_EQ(3, row->m_LookId);
    EXPECT_EQ(4, row->m_StadiumId);
    EXPECT_EQ(8, row->m_Reserved1);
    EXPECT_EQ(9, row->m_Reserved2);
    EXPECT_EQ(1, TeamTable::get_Count());
    EXPECT_EQ("TeamTable (1 teams, 1 clubs)", Utf8(TeamTable::get_Instance()->Describe()));
}

TEST_F(TeamTableTest, ClubAndIconSetAreResolvedOnceAtLoad)
{
    Recorder log;
    LoadTeams(TeamTestLine(2301, 23) + TeamTestLine(2501, 0) + TeamTestLine(2601, -2) + TeamTestLine(2701, 99));
    EXPECT_EQ(ClubTable::GetRow(23), TeamTable::GetRow(2301)->m_Club);
    EXPECT_EQ(Game::IconSetTable::Get(2301), TeamTable::GetRow(2301)->m_IconSet);
    EXPECT_EQ(nullptr, TeamTable::GetRow(2501)->m_Club);
    EXPECT_EQ(nullptr, TeamTable::GetRow(2601)->m_Club);
    EXPECT_EQ(nullptr, TeamTable::GetRow(2701)->m_Club) << "an unknown club loads with no club";
    EXPECT_EQ(nullptr, TeamTable::GetRow(2501)->m_IconSet);
    // Missing icon sets for 2501, 2601 and 2701 and the unknown club 99;
    // club ids of 0 and below are silent.
    EXPECT_EQ(4, log.Count(GameLogKind::ErrorFormat));

    // Reloading the club table later does not refresh the links.
    Game::ClubRow* linked = TeamTable::GetRow(2301)->m_Club;
    ClubTable::get_Instance()->Unload();
    ASSERT_TRUE(ClubTable::get_Instance()->Load());
    EXPECT_EQ(linked, TeamTable::GetRow(2301)->m_Club);
    EXPECT_NE(ClubTable::GetRow(23), linked);
}

TEST_F(TeamTableTest, TheClubMapKeepsTheGreatestTeamIdWhateverTheFileOrder)
{
    const std::string orders[] = {TeamTestLine(2301, 23) + TeamTestLine(2401, 23) + TeamTestLine(2201, 23),
                                  TeamTestLine(2401, 23) + TeamTestLine(2301, 23) + TeamTestLine(2201, 23),
                                  TeamTestLine(2201, 23) + TeamTestLine(2301, 23) + TeamTestLine(2401, 23)};
    for (const std::string& text : orders)
    {
        TeamTable::get_Instance()->Unload();
        LoadTeams(text + TeamTestLine(2402, 24));
        ASSERT_NE(nullptr, TeamTable::GetLatestByClub(23));
        EXPECT_EQ(2401, TeamTable::GetLatestByClub(23)->m_TeamId) << text;
        EXPECT_EQ(2402, TeamTable::GetLatestByClub(24)->m_TeamId);
        EXPECT_EQ(4, TeamTable::get_Count()) << "repeated club ids are no error";
        EXPECT_EQ(2, TeamTable::get_Instance()->m_ClubMap->get_Count());
    }
    Recorder log;
    EXPECT_EQ(nullptr, TeamTable::GetLatestByClub(25));
    EXPECT_EQ(1u, log.Entries().size());
}

TEST_F(TeamTableTest, GetRowLogsEveryMissZeroIncluded)
{
    LoadTeams(TeamTestLine(2301, 23));
    Recorder log;
    for (int32_t id : {0, -1, 2302})
    {
        log.Clear();
        EXPECT_EQ(nullptr, TeamTable::GetRow(id));
        ASSERT_EQ(1u, log.Entries().size()) << id;
        EXPECT_EQ((std::vector<std::string>{"TeamTable (1 teams, 1 clubs)", std::to_string(id)}), log.Entries()[0].args);
    }
}

TEST_F(TeamTableTest, FindByClubAndEditionTakesTheFirstInFileOrderAndLogsAMissWithClubAndEdition)
{
    LoadTeams(TeamTestLine(2350, 23) + TeamTestLine(2301, 23) + TeamTestLine(2320, 24) + TeamTestLine(2201, 23));
    Recorder log;
    ASSERT_NE(nullptr, TeamTable::FindByClubAndEdition(23, 23));
    EXPECT_EQ(2350, TeamTable::FindByClubAndEdition(23, 23)->m_TeamId);
    EXPECT_EQ(2320, TeamTable::FindByClubAndEdition(24, 23)->m_TeamId);
    EXPECT_EQ(2201, TeamTable::FindByClubAndEdition(23, 22)->m_TeamId);
    EXPECT_EQ(0u, log.Entries().size());
    EXPECT_EQ(nullptr, TeamTable::FindByClubAndEdition(23, 24));
    ASSERT_EQ(1u, log.Entries().size());
    EXPECT_EQ((std::vector<std::string>{"TeamTable (4 teams, 2 clubs)", "23", "24"}), log.Entries()[0].args);
}

TEST_F(TeamTableTest, TheGroupValueIsZeroWhenAnyRowOfTheChainIsMissing)
{
    LoadTeams(TeamTestLine(2301, 23) + TeamTestLine(2401, 24) + TeamTestLine(2501, 25) + TeamTestLine(2601, 26));
    EXPECT_EQ(500, TeamTable::GetGroupValue(2301));
    EXPECT_EQ(0, TeamTable::GetGroupValue(2401)) << "group id 0";
    EXPECT_EQ(0, TeamTable::GetGroupValue(2501)) << "group without a row";
    EXPECT_EQ(0, TeamTable::GetGroupValue(2601)) << "club without a row";
    EXPECT_EQ(0, TeamTable::GetGroupValue(2701)) << "team without a row";
}

TEST_F(TeamTableTest, ANineColumnLineStopsTheLoadWithEarlierRowsInBothMaps)
{
    m_Assets.Set("TeamTable", TeamTestLine(2301, 23) + "2401\t24\t1\t2\ta\tb\t3\t4\t5\n" + TeamTestLine(2501, 25));
    EXPECT_NE(std::string::npos, RaisedBy([] { TeamTable::get_Instance()->Load(); }).find("ArgumentOutOfRangeException"));
    EXPECT_EQ(1, TeamTable::get_Count());
    EXPECT_EQ(1, TeamTable::get_Instance()->m_ClubMap->get_Count());
    EXPECT_NE(nullptr, TeamTable::GetLatestByClub(23));
}

TEST_F(TeamTableTest, ARepeatedTeamIdStopsTheLoadAndUnloadEmptiesBothMaps)
{
    m_Assets.Set("TeamTable", TeamTestLine(2301, 23) + TeamTestLine(2401, 24) + TeamTestLine(2301, 25));
    EXPECT_NE(std::string::npos, RaisedBy([] { TeamTable::get_Instance()->Load(); }).find("same key"));
    EXPECT_EQ(2, TeamTable::get_Count());
    EXPECT_EQ(2, TeamTable::get_Instance()->m_ClubMap->get_Count()) << "the repeated row never reached the club map";
    TeamTable::get_Instance()->Unload();
    EXPECT_EQ(0, TeamTable::get_Count());
    EXPECT_EQ(0, TeamTable::get_Instance()->m_ClubMap->get_Count());
}
}  // namespace
