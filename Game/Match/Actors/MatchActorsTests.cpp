#include <gtest/gtest.h>
#include "Game/Match/Actors/MatchActors.h"

namespace
{
TEST(MatchActors, TeamBattingIndexKeepsOnlyLineupIndexesUnlessStoredRaw)
{
    Game::MatchTeam* team = ScriptNew<Game::MatchTeam>();
    const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {8, 8}, {9, 0}, {14, 0}, {-1, 0}, {-20, 0}};
    for (const auto& [given, stored] : cases)
    {
        team->SetBatterIndex(given);
        EXPECT_EQ(stored, team->get_BatterIndex()) << given;
    }
    team->set_BatterIndexRaw(-1);
    EXPECT_EQ(-1, team->get_BatterIndex()) << "the raw setter does not test";
}
}  // namespace
