#pragma once
// StatValueByCode: the value of a numbered statistic read from a stat line,
// as the record and ranking screens number them. Batter codes are 101 to
// 121 except 114: 101 to 113 are batter counters 0 to 12, 115 and 116
// counters 13 and 14, 117 hits, 118 the batting average, 119 the on-base
// rate, 120 the slugging rate, 121 the two added. Pitcher codes: 201 to 218
// pitcher counters 0 to 17, 219 the earned run average, 220 the opponents'
// average, 221 walks and hits per inning. Any other code, a code of the
// other kind or a null line reads 0.
#include <cstdint>

namespace Game
{
class BatterStatLine;
class PitcherStatLine;

class StatValueByCode
{
public:
    static bool IsBatterCode(int32_t code) { return code >= 101 && code <= 121 && code != 114; }
    static float Batter(int32_t code, BatterStatLine* line);
    static float Pitcher(int32_t code, PitcherStatLine* line);
};
}  // namespace Game
