#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "Game/Data/Players/StatFormula.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
using Game::StatFormula;

TEST(StatFormula, UnboundedIsTheNearestSinglePrecisionValue)
{
    EXPECT_EQ(static_cast<float>(99.99), StatFormula::kUnbounded);
}

TEST(StatFormula, AtBatsNeverFallBelowZero)
{
    EXPECT_EQ(1, StatFormula::AtBats(4, 1, 1, 1));
    EXPECT_EQ(0, StatFormula::AtBats(4, 0, 5, 0));
    EXPECT_EQ(0, StatFormula::AtBats(0, 0, 0, 0));
}

TEST(StatFormula, QuotientRules)
{
    struct Case
    {
        const char* what;
        float value;
        float expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"average 0/0 is 0", StatFormula::Average(0, 0), 0.0f},
        {"average with hits and no at-bats is 0", StatFormula::Average(3, 0), 0.0f},
        {"average", StatFormula::Average(1, 4), 0.25f},
        {"on-base all zero", StatFormula::OnBase(0, 0, 0, 0, 0), 0.0f},
        {"on-base", StatFormula::OnBase(1, 3, 1, 0, 0), 0.5f},
        {"on-base keeps infinity", StatFormula::OnBase(1, 0, 0, 0, 0), inf},
        {"slugging 0/0", StatFormula::Slugging(0, 0, 0, 0, 0), 0.0f},
        {"slugging", StatFormula::Slugging(4, 4, 1, 1, 1), 10.0f / 4.0f},
        {"slugging keeps infinity", StatFormula::Slugging(1, 0, 0, 0, 0), inf},
        {"innings", StatFormula::Innings(7), static_cast<float>(7 / 3.0)},
        {"era no outs no runs", StatFormula::Era(1, 0, 0), 0.0f},
        {"era no outs one run in a game", StatFormula::Era(1, 1, 0), 99.99f},
        {"era no outs runs but no games", StatFormula::Era(0, 3, 0), 0.0f},
        {"era 1 run over 3 outs", StatFormula::Era(1, 1, 3), 9.0f},
        {"era 10 runs over 1 out, no cap", StatFormula::Era(1, 10, 1), 270.0f},
        {"ratio by 0", StatFormula::Ratio(5, 0), 0.0f},
        {"ratio", StatFormula::Ratio(1, 4), 0.25f},
        {"whip no innings", StatFormula::Whip(1, 3, 4, 0.0f), 0.0f},
        {"whip", StatFormula::Whip(1, 1, 2, 3.0f), 1.0f},
        {"whip infinite", StatFormula::Whip(1, 1, 1, std::numeric_limits<float>::denorm_min()), 99.99f},
        {"whip NaN without games", StatFormula::Whip(0, 0, 0, std::nanf("")), 0.0f},
        {"whip NaN with games", StatFormula::Whip(1, 0, 0, std::nanf("")), 99.99f},
        {"winning pct no wins", StatFormula::WinningPercentage(0, 3), 0.0f},
        {"winning pct", StatFormula::WinningPercentage(3, 1), 0.75f},
        {"per nine no outs", StatFormula::PerNine(4, 0), 0.0f},
        {"per nine no count", StatFormula::PerNine(0, 9), 0.0f},
        {"per nine", StatFormula::PerNine(1, 3), 9.0f},
        {"ratio non-zero a 0", StatFormula::RatioNonZero(0, 4), 0.0f},
        {"ratio non-zero b 0", StatFormula::RatioNonZero(4, 0), 0.0f},
        {"ratio non-zero", StatFormula::RatioNonZero(1, 2), 0.5f},
        {"sum", StatFormula::Sum(0.25f, 0.5f), 0.75f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.value) << c.what;
}

TEST(StatFormula, PerNineDividesBeforeMultiplying)
{
    // count / outs in single precision, then * 3 * 9: 1 over 7 outs gives
    // 3.85714316, where 27 / 7 would give 3.85714293.
    volatile float perOut = 1.0f / 7.0f;
    volatile float stated = perOut * 3.0f;
    stated = stated * 9.0f;
    EXPECT_EQ(stated, StatFormula::PerNine(1, 7));
    EXPECT_NE(27.0f / 7.0f, StatFormula::PerNine(1, 7));
}

TEST(StatFormula, Sum16TruncatesToSixteenBits)
{
    EXPECT_EQ(5, StatFormula::Sum16(2, 3));
    EXPECT_EQ(0, StatFormula::Sum16(65535, 1));
    EXPECT_EQ(65535, StatFormula::Sum16(-1, 0));
}

TEST(StatFormula, InningsTextShowsThirds)
{
    struct Case
    {
        int32_t outs;
        const char* text;
    };
    const Case cases[] = {{0, "0"}, {1, "1/3"}, {2, "2/3"}, {3, "1"}, {7, "2 1/3"}, {27, "9"}};
    for (const Case& c : cases)
        EXPECT_EQ(c.text, ScriptingStringToUtf8(StatFormula::InningsText(c.outs))) << c.outs;
}
// The figures the stat screens rely on, one per rule.
TEST(StatFormula, TheListedEdgeCases)
{
    EXPECT_EQ(0, StatFormula::AtBats(10, 1, 5, 5)) << "not -1";
    EXPECT_EQ(99.99f, StatFormula::Era(3, 2, 0));
    EXPECT_EQ(0.0f, StatFormula::Era(0, 2, 0));
    EXPECT_EQ(3.0f, StatFormula::Era(3, 5, 45));
    EXPECT_EQ(0.0f, StatFormula::Whip(3, 2, 4, 0.0f)) << "zero innings give 0, unlike the earned-run average";
    EXPECT_EQ(0.0f, StatFormula::WinningPercentage(0, 5));
    EXPECT_EQ(0.75f, StatFormula::WinningPercentage(3, 1));
    EXPECT_EQ(9.0f, StatFormula::PerNine(9, 27));
    EXPECT_EQ(9.0f, StatFormula::PerNineB(9, 27));
    EXPECT_EQ(0.0f, StatFormula::PerNineB(9, 0));
}

// The raw forms take plate appearances, sacrifices, walks, hit by pitch,
// singles, doubles, triples and home runs.
TEST(StatFormula, RawRatesFromBatterCounters)
{
    struct Case
    {
        const char* what;
        float value;
        float expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // 10 plate appearances, 1 sacrifice, 2 walks, 1 hbp: 6 at-bats; 1
    // single, 1 double, 0 triples, 1 home run.
    const Case cases[] = {
        {"average", StatFormula::AverageRaw(10, 1, 2, 1, 1, 1, 0, 1), 3.0f / 6.0f},
        {"average without at-bats", StatFormula::AverageRaw(3, 0, 3, 0, 0, 0, 0, 0), 0.0f},
        {"average with hits and no at-bats", StatFormula::AverageRaw(3, 0, 3, 0, 1, 0, 0, 0), 0.0f},
        {"on-base over plate appearances", StatFormula::OnBaseRaw(10, 1, 2, 1, 1, 1, 0, 1), 6.0f / 10.0f},
        {"on-base when the others outnumber the plate appearances", StatFormula::OnBaseRaw(2, 1, 2, 1, 0, 0, 0, 0), 3.0f / 4.0f},
        {"on-base of nothing", StatFormula::OnBaseRaw(0, 0, 0, 0, 0, 0, 0, 0), 0.0f},
        {"on-base keeps infinity", StatFormula::OnBaseRaw(0, 0, 0, 0, 1, 0, 0, 0), inf},
        {"slugging", StatFormula::SluggingRaw(10, 1, 2, 1, 1, 1, 0, 1), (1.0f + 2.0f + 4.0f) / 6.0f},
        {"slugging of triples", StatFormula::SluggingRaw(2, 0, 0, 0, 0, 0, 2, 0), 3.0f},
        {"slugging 0/0", StatFormula::SluggingRaw(1, 1, 0, 0, 0, 0, 0, 0), 0.0f},
        {"slugging keeps infinity", StatFormula::SluggingRaw(1, 1, 0, 0, 1, 0, 0, 0), inf},
        {"ops", StatFormula::OpsRaw(10, 1, 2, 1, 1, 1, 0, 1), 6.0f / 10.0f + 7.0f / 6.0f},
        {"ops of nothing", StatFormula::OpsRaw(0, 0, 0, 0, 0, 0, 0, 0), 0.0f},
        {"ops on-base part over hbp + sacrifices + walks + at-bats", StatFormula::OpsRaw(2, 1, 2, 1, 0, 0, 0, 0), 3.0f / 4.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.value) << c.what;
}
}  // namespace
