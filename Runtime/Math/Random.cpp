#include "Runtime/Math/Random.h"

#include <ctime>

namespace
{
    constexpr uint32_t kSeedMultiplier = 1812433253u;
    constexpr uint32_t kLaneSeedStep = 367u;

    RandomState gGlobalRandom;

    uint32_t CalendarSeconds()
    {
        return static_cast<uint32_t>(std::time(nullptr));
    }
    RandomSeedClock gRandomSeedClock = &CalendarSeconds;

    // Every run starts from a different sequence.
    struct SeedGlobalRandomAtStartup
    {
        SeedGlobalRandomAtStartup() { SeedGlobalRandomFromClock(); }
    } gSeedGlobalRandomAtStartup;
}

void RandomState::Seed(uint32_t seed)
{
    // Unsigned arithmetic wraps modulo 2^32 as the rule wants.
    x = seed;
    y = kSeedMultiplier * x + 1u;
    z = kSeedMultiplier * y + 1u;
    w = kSeedMultiplier * z + 1u;
}

void RandomState4::Seed(uint32_t seed)
{
    for (uint32_t lane = 0; lane < 4; ++lane)
    {
        RandomState state;
        state.Seed(seed + kLaneSeedStep * lane);
        x[lane] = state.x;
        y[lane] = state.y;
        z[lane] = state.z;
        w[lane] = state.w;
    }
}

RandomState& GetGlobalRandom()
{
    return gGlobalRandom;
}

void SetGlobalRandomSeedClock(RandomSeedClock clock)
{
    gRandomSeedClock = clock != nullptr ? clock : &CalendarSeconds;
}

void SeedGlobalRandomFromClock()
{
    gGlobalRandom.Seed(gRandomSeedClock());
}
