#pragma once
// State of Marsaglia's xorshift128 generator and its seeding rule. The users
// advance it themselves with the published step
//   t = x ^ (x << 11); x = y; y = z; z = w; w = w ^ (w >> 19) ^ t ^ (t >> 8)
// and turn the low 23 bits of w into a float in 0..1.
#include <cstdint>

struct RandomState
{
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t z = 0;
    uint32_t w = 0;

    // x = seed, then each further word is 1812433253 * previous + 1 (mod 2^32).
    void Seed(uint32_t seed);
};

// Four independent lanes for the vectorised generators, stored interleaved:
// x of lanes 0..3, then y, z and w of lanes 0..3.
struct RandomState4
{
    uint32_t x[4] = {};
    uint32_t y[4] = {};
    uint32_t z[4] = {};
    uint32_t w[4] = {};

    // Lane k is seeded as RandomState::Seed(seed + 367 * k).
    void Seed(uint32_t seed);
};

// The process-wide state behind the script API's random functions, seeded at
// start-up (static initialisation) from the seed clock. Not locked: main
// thread only.
RandomState& GetGlobalRandom();

// The clock the start-up seed reads: whole seconds, 32-bit. The default is
// the calendar time; tests install their own. Null restores the default.
using RandomSeedClock = uint32_t (*)();
void SetGlobalRandomSeedClock(RandomSeedClock clock);
// Seeds the global state from the seed clock, as start-up does.
void SeedGlobalRandomFromClock();
