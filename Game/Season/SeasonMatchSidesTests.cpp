#include <gtest/gtest.h>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Data/SetScopedTables.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Setup/MatchSideTestSupport.h"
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
