#include <gtest/gtest.h>
#include "Game/Data/Players/StatLines.h"
#include "Game/Season/SeasonRules.h"

using Game::BatterStat;
using Game::BatterStatLine;
using Game::PitcherStat;
using Game::PitcherStatLine;
using Game::SeasonRules;

// The thresholds are compared in single precision with <=: 10 games need
// 31 plate appearances (10 x 3.0999999 rounds to 31) and 30 outs.
TEST(SeasonRulesTest, QualificationThresholdsInSinglePrecision)
{
    EXPECT_FLOAT_EQ(3.1f, SeasonRules::get_BatterQualifyFactor());
    EXPECT_EQ(3.0f, SeasonRules::get_PitcherQualifyFactor());

    struct Case
    {
        int32_t games;
        int32_t count;
        bool batter;
        bool pitcher;
    };
    const Case cases[] = {
        {10, 30, false, true},
        {10, 31, true, true},
        {10, 29, false, false},
        {0, 0, true, true},
        {100, 310, true, true},
        {100, 309, false, true},
        {100, 299, false, false},
    };
    for (const Case& c : cases)
    {
        BatterStatLine* batter = BatterStatLine::New(1, 2, 3);
        batter->SetStat(static_cast<int32_t>(BatterStat::PlateAppearances), c.count);
        PitcherStatLine* pitcher = PitcherStatLine::New(1, 2, 3);
        pitcher->SetStat(static_cast<int32_t>(PitcherStat::Outs), c.count);
        EXPECT_EQ(c.batter, SeasonRules::IsQualifiedBatter(batter, c.games)) << c.games << " games, " << c.count;
        EXPECT_EQ(c.pitcher, SeasonRules::IsQualifiedPitcher(pitcher, c.games)) << c.games << " games, " << c.count;
    }
    EXPECT_FALSE(SeasonRules::IsQualifiedBatter(nullptr, 0));
    EXPECT_FALSE(SeasonRules::IsQualifiedPitcher(nullptr, 0));
}
