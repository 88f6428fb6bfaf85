#include "Runtime/Math/Random.h"

#include <cstring>
#include <ctime>

#include <gtest/gtest.h>

namespace
{
    struct SeedCase
    {
        uint32_t seed;
        uint32_t x, y, z, w;
    };

    // Closed form of the seeding rule: the words are seed * 1812433253^k plus
    // the running sums of powers of the multiplier, modulo 2^32.
    SeedCase ClosedForm(uint32_t s)
    {
        return {s, s, s * 1812433253u + 1u, s * 88293849u + 1812433254u, s * 1790253981u + 1900727103u};
    }

    RandomState Lane(const RandomState4& state, int lane)
    {
        return RandomState{state.x[lane], state.y[lane], state.z[lane], state.w[lane]};
    }

    void ExpectSameState(const RandomState& actual, const RandomState& expected, const char* what)
    {
        EXPECT_EQ(actual.x, expected.x) << what;
        EXPECT_EQ(actual.y, expected.y) << what;
        EXPECT_EQ(actual.z, expected.z) << what;
        EXPECT_EQ(actual.w, expected.w) << what;
    }
}

TEST(RandomState, SeedFollowsTheMultiplierChain)
{
    const SeedCase cases[] = {
        {0u, 0u, 1u, 1812433254u, 1900727103u},
        ClosedForm(1u),
        ClosedForm(12345u),
        ClosedForm(0x80000000u),
        ClosedForm(0xFFFFFFFFu),
    };
    for (const SeedCase& c : cases)
    {
        RandomState state;
        state.Seed(c.seed);
        EXPECT_EQ(state.x, c.x) << "seed " << c.seed;
        EXPECT_EQ(state.y, c.y) << "seed " << c.seed;
        EXPECT_EQ(state.z, c.z) << "seed " << c.seed;
        EXPECT_EQ(state.w, c.w) << "seed " << c.seed;
    }
}

TEST(RandomState, SeedReplacesTheWholeState)
{
    RandomState state{7u, 8u, 9u, 10u};
    state.Seed(0u);
    ExpectSameState(state, RandomState{0u, 1u, 1812433254u, 1900727103u}, "reseeded");
}

TEST(RandomState4, EachLaneIsSeededWithSeedPlus367TimesLane)
{
    for (uint32_t seed : {0u, 42u, 0xFFFFFFFFu, 0xFFFFFF00u})
    {
        RandomState4 state;
        state.Seed(seed);
        for (int lane = 0; lane < 4; ++lane)
        {
            RandomState expected;
            expected.Seed(seed + 367u * static_cast<uint32_t>(lane));
            ExpectSameState(Lane(state, lane), expected, "lane");
        }
    }
    RandomState4 state;
    state.Seed(1000u);
    RandomState lane2;
    lane2.Seed(1734u);
    ExpectSameState(Lane(state, 2), lane2, "lane 2 is seed + 734");
}

TEST(RandomState4, LanesAreStoredInterleavedByWord)
{
    static_assert(sizeof(RandomState4) == 16 * sizeof(uint32_t));
    RandomState4 state;
    state.Seed(5u);
    uint32_t words[16];
    std::memcpy(words, &state, sizeof(words));
    for (int lane = 0; lane < 4; ++lane)
    {
        const RandomState expected = Lane(state, lane);
        EXPECT_EQ(words[0 + lane], expected.x);
        EXPECT_EQ(words[4 + lane], expected.y);
        EXPECT_EQ(words[8 + lane], expected.z);
        EXPECT_EQ(words[12 + lane], expected.w);
    }
}

TEST(RandomState, GlobalStateIsSeededFromTheCalendarTimeAtStartup)
{
    RandomState& global = GetGlobalRandom();
    EXPECT_EQ(&global, &GetGlobalRandom());
    // Seeded from a time in seconds taken before this test ran.
    const uint32_t seed = global.x;
    EXPECT_LE(seed, static_cast<uint32_t>(std::time(nullptr)));
    EXPECT_GT(seed, 1577836800u) << "not seeded from the calendar time";
    RandomState expected;
    expected.Seed(seed);
    ExpectSameState(global, expected, "global state");
}

TEST(RandomState, StartUpSeedReadsTheInstalledClock)
{
    RandomState& global = GetGlobalRandom();
    const RandomState saved = global;
    SetGlobalRandomSeedClock([]() -> uint32_t { return 1000u; });
    SeedGlobalRandomFromClock();
    // x = s, y = s * 1812433253 + 1, z = s * 88293849 + 1812433254,
    // w = s * 1790253981 + 1900727103 (32-bit wrap).
    EXPECT_EQ(global.x, 1000u);
    EXPECT_EQ(global.y, 1000u * 1812433253u + 1u);
    EXPECT_EQ(global.z, 1000u * 88293849u + 1812433254u);
    EXPECT_EQ(global.w, 1000u * 1790253981u + 1900727103u);

    SetGlobalRandomSeedClock(nullptr);
    SeedGlobalRandomFromClock();
    EXPECT_GT(global.x, 1577836800u) << "null restores the calendar clock";
    global = saved;
}
