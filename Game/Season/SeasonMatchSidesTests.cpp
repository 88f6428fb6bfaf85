#include <gtest/gtest.h>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Data/SetScopedTables.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Setup/MatchSideTestSupport.h"
#include "Game/Data/Players/PlayerRecord.h"
#include "Game/Data/Players/PlayerStore.h"
#include "Game/Season/SeasonLineup.h"
#include "Game/Season/SeasonMatchSides.h"

TEST(SeasonMatchSides, AMissingMatchOrAClubWithoutRowsOfTheSeasonTypeAddsNoSide)
{
    GameLogTesting::Recorder log;
    EXPECT_FALSE(Game::SeasonMatchSides::LoadTeam(nullptr, 0, 9, 301, 0, false));
    EXPECT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat));
    Game::MatchInfo* info = Game::MatchNew<Game::MatchInfo>(6);
    EXPECT_FALSE(Game::SeasonMatchSides::LoadTeam(info, 1, 9, 301, 2, true));
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ((std::vector<std::string>{"1", "301", "9"}), log.Entries().back().args) << "the side, the team and the season type";
    EXPECT_EQ(0, info->get_Teams()->get_Count());
}

namespace
{
constexpr int32_t kSeasonSidesSet = 6;

void SeasonSidesAddEntry(int32_t team, int32_t playerId, int32_t placement, int32_t secondPlacement)
{
    Game::SetGroupRow* row = ScriptNew<Game::SetGroupRow>();
    row->m_GroupKey = team;
    row->m_PlayerId = playerId;
    row->m_Placement = placement;
    row->m_SecondPlacement = secondPlacement;
    row->m_FormLevel = 0;
    row->m_Skills = ScriptNewArray<int32_t>(0);
    Game::SetGroupTable* table = Game::SetGroupTable::get_Instance();
    table->m_Store->m_SetId = kSeasonSidesSet;
    table->m_Store->m_AssetName = ScriptingStringNew("SeasonSidesTest");
    table->m_Store->Add(row, table);
}
}  // namespace

TEST(SeasonMatchSides, AClubsPresetRosterOfTheSeasonTypeBecomesTheSideWithTheRotationAsStarter)
{
    MatchSideTesting::SideTables tables;
    Game::SetGroupTable::get_Instance()->m_Store->Clear();
    SeasonSidesAddEntry(501, MatchSideTesting::kFirstPitcher, 0, 1);
    SeasonSidesAddEntry(501, MatchSideTesting::kFirstPitcher + 1, 2, 1);
    SeasonSidesAddEntry(501, MatchSideTesting::kFirstFielder, 1, 2);
    Game::MatchInfo* info = Game::MatchNew<Game::MatchInfo>(6);
    ASSERT_TRUE(Game::SeasonMatchSides::LoadTeam(info, 1, kSeasonSidesSet, 501, 2, false));
    Game::TeamInfo* side = info->get_Teams()->FindSide(1);
    ASSERT_NE(nullptr, side);
    EXPECT_EQ(501, side->get_TeamId());
    EXPECT_EQ(2, side->get_StartingPitcherSlot()) << "the rotation index picks the starter";
    EXPECT_FALSE(side->get_IsUser());
    EXPECT_EQ(501, info->get_Side1TeamId());
    Game::SetGroupTable::get_Instance()->m_Store->Clear();
}

TEST(SeasonMatchSides, ALineupBecomesTheSideWithTheUsersOwnPlayersFromHisRoster)
{
    MatchSideTesting::SideTables tables;
    GameLogTesting::Recorder log;
    Game::SeasonLineup* lineup = Game::MatchNew<Game::SeasonLineup>(501);
    EXPECT_FALSE(Game::SeasonMatchSides::LoadLineup(nullptr, 0, nullptr, lineup, 9, false));
    EXPECT_EQ(1, log.Count(Game::GameLogKind::ErrorFormat));

    Game::PlayerStore* roster = ScriptNew<Game::PlayerStore>();
    Game::PlayerRecord* stored = roster->AddMain(900, MatchSideTesting::kFirstFielder, 0, 2);
    ASSERT_NE(nullptr, stored);
    lineup->Add(Game::MatchNew<Game::LineupEntry>(900, MatchSideTesting::kFirstFielder, 1, 501, 2, 0));
    lineup->Add(Game::MatchNew<Game::LineupEntry>(901, MatchSideTesting::kFirstFielder + 1, 2, 501, 3, 1));  // not in the roster
    lineup->Add(Game::MatchNew<Game::LineupEntry>(0, MatchSideTesting::kFirstFielder + 2, 3, 501, 4, 2));
    lineup->Add(Game::MatchNew<Game::LineupEntry>(0, MatchSideTesting::kFirstPitcher, 4, 501, 10, 0));
    Game::MatchInfo* info = Game::MatchNew<Game::MatchInfo>(6);
    ASSERT_TRUE(Game::SeasonMatchSides::LoadLineup(info, 1, roster, lineup, 9, true));
    Game::TeamInfo* side = info->get_Teams()->FindSide(1);
    ASSERT_NE(nullptr, side);
    EXPECT_EQ(501, side->get_TeamId());
    EXPECT_TRUE(side->get_IsUser()) << "the active club's side";
    Game::PlayerRecord* own = side->FindByOrder(0);
    ASSERT_NE(nullptr, own);
    EXPECT_EQ(900, own->m_InstanceId) << "a copy of the roster's record (a fresh one has the player id)";
    EXPECT_NE(stored, own);
    EXPECT_EQ(2, own->m_BatterPosition);
    EXPECT_EQ(nullptr, side->FindByOrder(1)) << "a user player missing from the roster is left out";
    Game::PlayerRecord* fresh = side->FindByOrder(2);
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ(MatchSideTesting::kFirstFielder + 2, fresh->get_Id());
    EXPECT_EQ(4, fresh->m_BatterPosition);
    Game::PlayerRecord* pitcher = side->FindByPitcherSlot(0);
    ASSERT_NE(nullptr, pitcher);
    EXPECT_EQ(MatchSideTesting::kFirstPitcher, pitcher->get_Id());
    EXPECT_EQ(10, pitcher->m_PitcherPosition);
    EXPECT_EQ(-1, pitcher->m_BattingOrder);

    Game::SeasonLineup* clubless = Game::MatchNew<Game::SeasonLineup>(503);
    clubless->Add(Game::MatchNew<Game::LineupEntry>(0, MatchSideTesting::kFirstFielder, 1, 503, 2, 0));
    EXPECT_FALSE(Game::SeasonMatchSides::LoadLineup(info, 0, roster, clubless, 9, false)) << "team 503 has no club row";
    EXPECT_EQ(nullptr, info->get_Teams()->FindSide(0));
}
