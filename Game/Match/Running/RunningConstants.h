#pragma once
// RunningConstants: the fixed numbers of base running (seconds and
// metres), read by index: 1 the lead below which a named runner stands on
// its base at once, 16 the close-play window, 20 the automatic steal start,
// 27 the hold move's time, 28 the swing step's delay, 29 to 34 the batter's
// phase and swing times, 47 to 64 the swing times by batting zone and hand.
// Compiled in, like the fielding constants: the same in every match.
#include <cstdint>

namespace Game
{
class RunningConstants
{
public:
    static constexpr int32_t kCount = 65;

    // The value at the index; 0 (and an error log) for an index outside
    // 0..64.
    static float Get(int32_t index);
};
}  // namespace Game
