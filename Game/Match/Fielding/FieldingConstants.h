#pragma once
// FieldingConstants: the 83 fixed numbers of the fielding play (times in
// seconds, distances in metres, angles in degrees, speeds, chances and
// ratios), read by index 1 to 83 wherever a fielding rule needs one. Index
// 0 exists and holds 0. The values are compiled in: no table loads them
// and nothing writes them, so they are the same in every match and after a
// reload of the data tables.
#include <cstdint>

namespace Game
{
class FieldingConstants
{
public:
    static constexpr int32_t kCount = 84;

    // The value at the index; 0 for an index outside 0..83 (such a read is
    // the caller's fault, answered with the neutral value).
    static float Get(int32_t index);
};
}  // namespace Game
