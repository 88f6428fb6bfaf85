#include <gtest/gtest.h>
#include "Game/Data/PlayerTables.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerRecordTestTables.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/TeamRowsTestSupport.h"
#include "Game/Data/TeamTable.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/TeamTotals.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonTeamStatSheet.h"
#include "Game/Season/StandingsGroup.h"
#include "Game/Season/TeamRowLookups.h"
#include "Game/Season/TeamStanding.h"
#include "Game/Season/WinLossRecord.h"
#include "Runtime/Scripting/ScriptCollections.h"

using Game::MatchNew;
using Game::SeasonClub;
using Game::SeasonClubList;
using Game::TeamStanding;

namespace
{
class SeasonClubTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Game::TeamTable::get_Instance()->Unload();
        TeamRowsTesting::AddTeam(301, 31, 0);
    }
    void TearDown() override { Game::TeamTable::get_Instance()->Unload(); }
};

// A roster player of that player id (its row must be loaded).
Game::PlayerRecord* SeasonClubTestPlayer(Game::PlayerStore* store, int32_t instanceId, int32_t playerId)
{
    Game::PlayerRecord* player = Game::PlayerRecord::Create(instanceId, playerId);
    store->AddPlayer(Game::PlayerStore::kMainGroup, player);
    return player;
}

TeamStanding* StandingOf(int32_t teamId, int32_t wins, int32_t losses, int32_t draws, int32_t flag = 1)
{
    TeamStanding* standing = MatchNew<TeamStanding>(teamId, flag, 1, 0);
    for (int32_t i = 0; i < wins; ++i)
        standing->AddResult(1);
    for (int32_t i = 0; i < losses; ++i)
        standing->AddResult(-1);
    for (int32_t i = 0; i < draws; ++i)
        standing->AddResult(0);
    return standing;
}
}  // namespace

TEST_F(SeasonClubTest, AClubTakesItsRowValueAndMakesItsStandingAndSheets)
{
    Game::PlayerStore* roster = ScriptNew<Game::PlayerStore>();
    SeasonClub* club = MatchNew<SeasonClub>(301, 0, roster, 2, 3, true);
    EXPECT_EQ(31, club->m_TeamRowValue) << "the row's club key";
    EXPECT_EQ(301, club->get_Id());
    EXPECT_EQ(roster, club->m_Roster);
    EXPECT_EQ(0, club->m_Seed);
    EXPECT_EQ(0, club->m_StageGames);
    ASSERT_NE(nullptr, club->m_Standing);
    EXPECT_EQ(301, club->m_Standing->m_TeamId);
    EXPECT_EQ(0, club->m_Standing->m_StandingFlag);
    EXPECT_EQ(2, club->m_Standing->m_LeagueId);
    EXPECT_EQ(3, club->m_Standing->m_DivisionId);
    EXPECT_EQ(1, club->m_Standing->m_Rank);
    EXPECT_EQ(0, club->m_Standing->m_Wins);
    ASSERT_NE(nullptr, club->get_Detail());
    EXPECT_NE(nullptr, club->get_Detail()->m_Extras) << "the user's season sheet has the third list";
    EXPECT_EQ(301, club->get_Detail()->m_SheetKey);
    EXPECT_EQ(nullptr, club->m_SecondStats->m_Extras);
    EXPECT_EQ(nullptr, club->m_AttachmentA);
    EXPECT_EQ(nullptr, club->m_AttachmentB);

    SeasonClub* withoutRow = MatchNew<SeasonClub>(999, 1, nullptr, 1, 0, false);
    EXPECT_EQ(0, withoutRow->m_TeamRowValue) << "no team row";
    EXPECT_EQ(nullptr, withoutRow->get_Detail()->m_Extras);
    EXPECT_EQ(0, Game::TeamStadium::Get(999));
}

TEST_F(SeasonClubTest, StageGamesAreRecountedFromTheStandingAndTakenModuloFive)
{
    SeasonClub* club = MatchNew<SeasonClub>(301, 1, nullptr, 1, 0, false);
    for (int32_t i = 0; i < 4; ++i)
        club->m_Standing->AddResult(1);
    club->m_Standing->AddResult(0);
    club->m_Standing->AddResult(-2);
    club->m_Standing->AddResult(-1);
    club->RecountStageGames();
    EXPECT_EQ(7, club->m_StageGames);
    EXPECT_EQ(2, club->StageGamesMod5());
    club->m_StageGames = -6;
    EXPECT_EQ(-1, club->StageGamesMod5()) << "the remainder of signed division";
}

TEST_F(SeasonClubTest, TheListFindsClubsAndAddsEachTeamOnce)
{
    SeasonClubList* clubs = ScriptNew<SeasonClubList>();
    EXPECT_EQ(0, clubs->Count()) << "no list yet";
    EXPECT_EQ(nullptr, clubs->FindBySeed(0));
    EXPECT_EQ(nullptr, clubs->FindUserTeam());
    clubs->Init();
    SeasonClub* zero = MatchNew<SeasonClub>(0, 1, nullptr, 1, 0, false);
    SeasonClub* a = MatchNew<SeasonClub>(301, 1, nullptr, 1, 0, false);
    SeasonClub* b = MatchNew<SeasonClub>(302, 0, nullptr, 1, 0, true);
    EXPECT_EQ(zero, clubs->AddUnique(zero));
    EXPECT_EQ(a, clubs->AddUnique(a));
    EXPECT_EQ(b, clubs->AddUnique(b));
    EXPECT_EQ(a, clubs->AddUnique(MatchNew<SeasonClub>(301, 1, nullptr, 1, 0, false))) << "the entry already listed";
    EXPECT_EQ(nullptr, clubs->AddUnique(nullptr));
    EXPECT_EQ(3, clubs->Count());

    EXPECT_EQ(nullptr, clubs->FindById(0)) << "an id of 0 is not searched, though an entry carries it";
    EXPECT_EQ(nullptr, clubs->FindById(-5));
    EXPECT_EQ(b, clubs->FindById(302));
    EXPECT_EQ(nullptr, clubs->FindById(303));
    EXPECT_EQ(b, clubs->FindUserTeam());
    b->m_Seed = 2;
    EXPECT_EQ(b, clubs->FindBySeed(2));
    EXPECT_EQ(zero, clubs->FindBySeed(0)) << "the first entry of that seed";

    clubs->Init();
    EXPECT_EQ(0, clubs->Count()) << "Init empties an existing list";
    clubs->AddUnique(a);
    clubs->Drop();
    EXPECT_EQ(nullptr, clubs->m_List);
    EXPECT_EQ(0, clubs->Count());
}

TEST(TeamStanding, StreakAndWinningPercentageLeaveDrawsOut)
{
    TeamStanding* standing = StandingOf(301, 3, 0, 0);
    EXPECT_EQ(3, standing->m_Streak);
    EXPECT_FLOAT_EQ(1.0f, standing->m_WinPct);
    standing->AddResult(0);
    EXPECT_EQ(0, standing->m_Streak) << "a draw ends the streak";
    EXPECT_FLOAT_EQ(1.0f, standing->m_WinPct) << "and leaves the percentage";
    standing->AddResult(-4);
    standing->AddResult(-1);
    EXPECT_EQ(-2, standing->m_Streak);
    EXPECT_FLOAT_EQ(0.6f, standing->m_WinPct);
    standing->AddResult(2);
    EXPECT_EQ(1, standing->m_Streak) << "a win after losses starts again at 1";
    EXPECT_EQ(7, standing->GamesPlayed());

    TeamStanding* draws = StandingOf(302, 0, 0, 2);
    EXPECT_FLOAT_EQ(0.0f, draws->m_WinPct) << "no decided game";
}

TEST(StandingsGroupList, AStandingJoinsTheFirstGroupOfItsLeagueWhoseDivisionIsZeroOrEqual)
{
    Game::StandingsGroupList* groups = MatchNew<Game::StandingsGroupList>(0);
    EXPECT_EQ(1, ScriptListCapacity(groups->m_Groups));
    TeamStanding* first = MatchNew<TeamStanding>(301, 1, 1, 0);
    TeamStanding* divisionTwo = MatchNew<TeamStanding>(302, 1, 1, 2);
    TeamStanding* otherLeague = MatchNew<TeamStanding>(303, 1, 2, 4);
    groups->AddStanding(first, 0, false);
    groups->AddStanding(divisionTwo, 0, false);
    groups->AddStanding(otherLeague, 8, true);
    ASSERT_EQ(2, ScriptListCount(groups->m_Groups));
    Game::StandingsGroup* league1 = ScriptListGet(groups->m_Groups, 0);
    EXPECT_EQ(0, league1->m_DivisionId);
    EXPECT_EQ(2, league1->Count()) << "division 2 joins the whole-league group";
    EXPECT_EQ(5, ScriptListCapacity(league1->m_Table));
    Game::StandingsGroup* league2 = ScriptListGet(groups->m_Groups, 1);
    EXPECT_EQ(4, league2->m_DivisionId) << "by division";
    EXPECT_EQ(8, ScriptListCapacity(league2->m_Table));
    EXPECT_EQ(league1, groups->FindGroup(1, 4));
    EXPECT_EQ(nullptr, groups->FindGroup(2, 3));
    EXPECT_EQ(nullptr, groups->FindGroup(3, 0));
    groups->Clear();
    EXPECT_EQ(0, ScriptListCount(groups->m_Groups));
}

TEST(StandingsGroup, RefreshSortsSharesTiedRanksAndLeavesClubsWithoutGamesUnranked)
{
    Game::StandingsGroup* group = MatchNew<Game::StandingsGroup>(1, 0, 0);
    EXPECT_FALSE(group->Refresh()) << "empty";
    TeamStanding* none = StandingOf(310, 0, 0, 0);
    TeamStanding* fourth = StandingOf(304, 1, 3, 0);
    TeamStanding* tiedHigh = StandingOf(303, 2, 2, 0, 1);
    TeamStanding* tiedUser = StandingOf(302, 2, 2, 0, 0);
    TeamStanding* leader = StandingOf(301, 3, 1, 0);
    for (TeamStanding* standing : {none, fourth, tiedHigh, leader, tiedUser})
        group->Add(standing);
    EXPECT_TRUE(group->Refresh());
    ASSERT_EQ(5, group->Count());
    const TeamStanding* order[] = {leader, tiedUser, tiedHigh, fourth, none};
    const int32_t ranks[] = {1, 2, 2, 4, -1};
    const float behind[] = {0.0f, 1.0f, 1.0f, 2.0f, 1.0f};
    for (int32_t i = 0; i < 5; ++i)
    {
        TeamStanding* standing = ScriptListGet(group->m_Table, i);
        EXPECT_EQ(order[i], standing) << "place " << i;
        EXPECT_EQ(ranks[i], standing->m_Rank) << "place " << i;
        EXPECT_EQ(1, standing->m_PreviousRank) << "the rank of creation";
        EXPECT_FLOAT_EQ(behind[i], standing->m_GamesBehind) << "place " << i;
    }
    leader->AddResult(-1);
    tiedUser->AddResult(1);
    Game::StandingsGroupList* groups = MatchNew<Game::StandingsGroupList>(1);
    ScriptListAdd(groups->m_Groups, group);
    groups->RefreshAll();
    EXPECT_EQ(tiedUser, ScriptListGet(group->m_Table, 0)) << "3-2 ahead of 3-2 by the standing flag";
    EXPECT_EQ(2, tiedUser->m_PreviousRank);
    EXPECT_EQ(1, leader->m_Rank);
}

TEST(SeasonTeamStatSheet, AddResultCountsTheRecordByRunDifference)
{
    auto* sheet = MatchNew<Game::SeasonTeamStatSheet>(301, false);
    sheet->AddResult(5, 4);
    sheet->AddResult(2, 2);
    sheet->AddResult(1, 3);
    EXPECT_EQ(1, sheet->m_Record->m_Wins);
    EXPECT_EQ(1, sheet->m_Record->m_Draws);
    EXPECT_EQ(1, sheet->m_Record->m_Losses);
}

TEST(SeasonTeamStatSheet, AbsorbSkipsLinesOfReplacedPlayersAndFeedsTheSecondCollector)
{
    PlayerRecordTesting::PlayerRecordTables tables;
    for (int32_t id : {11, 12, 13, 99})
    {
        PlayerRecordTesting::PlayerRowDesc desc;
        desc.id = id;
        tables.AddPlayer(desc);
    }
    tables.Load();
    Game::PlayerStore* roster = ScriptNew<Game::PlayerStore>();
    SeasonClubTestPlayer(roster, 1001, 11);
    SeasonClubTestPlayer(roster, 1002, 12);
    ASSERT_NE(nullptr, roster->FindPlayer(1001));
    ASSERT_EQ(11, roster->FindPlayer(1001)->get_Id());
    auto* match = MatchNew<Game::TeamStatSheet>(301, 301, true);
    match->AddBatter(1001, 11, 301)->SetFromServer(3, 2);
    match->AddBatter(1002, 99, 301)->SetFromServer(3, 1);  // instance 1002 now holds another player
    match->AddBatter(1003, 13, 301);                          // no longer on the roster
    match->AddPitcher(1001, 11, 301)->SetFromServer(17, 1);
    match->AddExtra(MatchNew<Game::StatSheetExtra>(1001, 11, false), false);

    auto* season = MatchNew<Game::SeasonTeamStatSheet>(301, true);
    season->m_SecondCollector = ScriptNew<Game::StatSheetCollector>();
    season->Absorb(match, roster);
    ASSERT_EQ(1, ScriptListCount(season->m_Batters));
    EXPECT_EQ(11, ScriptListGet(season->m_Batters, 0)->m_PlayerId);
    EXPECT_EQ(1, ScriptListCount(season->m_Pitchers));
    EXPECT_EQ(3, ScriptListCount(season->m_SecondCollector->m_Batters)) << "the collector sees every line";
    EXPECT_EQ(1, ScriptListCount(season->m_SecondCollector->m_Pitchers));
    ASSERT_EQ(1, ScriptListCount(season->m_Extras));
    EXPECT_TRUE(ScriptListGet(season->m_Extras, 0)->m_Flag) << "third-list records join with the flag set";

    season->Absorb(match, nullptr);
    EXPECT_EQ(3, ScriptListCount(season->m_Batters)) << "without a roster every line counts";
    EXPECT_EQ(4, ScriptListGet(season->m_Batters, 0)->GetStat(3)) << "merged into the player's season line";
}
