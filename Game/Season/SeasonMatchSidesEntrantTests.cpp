#include <gtest/gtest.h>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/Tournament.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Setup/MatchSideTestSupport.h"
#include "Game/Season/SeasonMatchSides.h"

using Game::MatchNew;
using Game::SeasonMatchSides;

namespace
{
Game::TournamentSlot* SeasonEntrantSlot(Game::PlayerRecord* record, int32_t seed, int32_t teamId, bool user)
{
    return MatchNew<Game::TournamentSlot>(MatchNew<Game::TournamentEntrant>(record, seed, teamId, user));
}
}  // namespace

TEST(SeasonMatchSides, AKnockoutEntrantWithoutMatchOrPlayerAddsNoSide)
{
    GameLogTesting::Recorder log;
    Game::MatchInfo* info = MatchNew<Game::MatchInfo>(6);
    EXPECT_FALSE(SeasonMatchSides::LoadEntrant(nullptr, 0, SeasonEntrantSlot(nullptr, 1, 501, false), nullptr, 0));
    EXPECT_FALSE(SeasonMatchSides::LoadEntrant(info, 0, nullptr, nullptr, 0));
    EXPECT_FALSE(SeasonMatchSides::LoadEntrant(info, 1, SeasonEntrantSlot(nullptr, 1, 501, false), nullptr, 0)) << "no player";
    EXPECT_EQ(3, log.Count(Game::GameLogKind::ErrorFormat));
    EXPECT_EQ(0, info->get_Teams()->get_Count());
}

// Each entrant is a side of its own player, club and user flag; two
// entrants of one club make two sides.
TEST(SeasonMatchSides, AKnockoutEntrantBecomesASideOfOnePlayer)
{
    MatchSideTesting::SideTables tables;
    Game::PlayerRecord* user = Game::PlayerRecord::Create(MatchSideTesting::kFirstFielder, MatchSideTesting::kFirstFielder);
    Game::PlayerRecord* other = Game::PlayerRecord::Create(MatchSideTesting::kFirstFielder + 1, MatchSideTesting::kFirstFielder + 1);
    ASSERT_NE(nullptr, user);
    ASSERT_NE(nullptr, other);
    Game::MatchInfo* info = MatchNew<Game::MatchInfo>(6);
    ASSERT_TRUE(SeasonMatchSides::LoadEntrant(info, 0, SeasonEntrantSlot(user, 3, 501, true), nullptr, 0));
    ASSERT_TRUE(SeasonMatchSides::LoadEntrant(info, 1, SeasonEntrantSlot(other, 6, 501, false), nullptr, 0));
    EXPECT_EQ(2, info->get_Teams()->get_Count());
    Game::TeamInfo* side0 = info->get_Teams()->FindSide(0);
    Game::TeamInfo* side1 = info->get_Teams()->FindSide(1);
    ASSERT_NE(nullptr, side0);
    ASSERT_NE(nullptr, side1);
    EXPECT_EQ(501, side0->get_TeamId());
    EXPECT_TRUE(side0->get_IsUser());
    EXPECT_FALSE(side1->get_IsUser());
}
