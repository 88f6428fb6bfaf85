#include <gtest/gtest.h>
#include "Game/Core/GameLogRecorder.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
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
