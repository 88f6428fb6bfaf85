#pragma once
// StatFormula: the derived statistics of batting and pitching counters, all
// single precision. A quotient that is not a number becomes 0; 99.99 stands
// for an unbounded earned-run average or WHIP. Counter sums wrap in 32 bits
// as the script code's unchecked arithmetic does.
#include <cstdint>
#include "Game/Core/GameScriptClass.h"

namespace Game
{
class StatFormula : public ScriptingObject
{
public:
    // The nearest single-precision value to 99.99.
    static constexpr float kUnbounded = 99.99f;

    // max(0, plate appearances - sacrifices - walks - hit by pitch).
    static int32_t AtBats(int32_t plateAppearances, int32_t sacrifices, int32_t walks, int32_t hitByPitch);
    static int32_t Hits(int32_t a, int32_t b, int32_t c, int32_t d);
    // a / b; 0 when the quotient is NaN or infinite.
    static float Average(int32_t a, int32_t b);
    // (hits + walks + hbp) / (at-bats + walks + hbp + sacrifices); 0 when NaN.
    static float OnBase(int32_t hits, int32_t atBats, int32_t walks, int32_t hitByPitch, int32_t sacrifices);
    // (hits + doubles + 2 triples + 3 home runs) / at-bats; 0 when NaN.
    static float Slugging(int32_t hits, int32_t atBats, int32_t doubles, int32_t triples, int32_t homeRuns);
    static float Sum(float a, float b) { return a + b; }
    // Whole innings as digits when outs is a multiple of 3; otherwise the
    // remaining outs as thirds ("1/3", "4 2/3").
    static ScriptingStringPtr InningsText(int32_t outs);
    // outs / 3.0; 0 when NaN.
    static float Innings(int32_t outs);
    // (a + b) truncated to an unsigned 16-bit value.
    static uint16_t Sum16(int32_t a, int32_t b);
    static float Era(int32_t games, int32_t earnedRuns, int32_t outs);
    // 0 when b is 0; else a / b, 0 when NaN.
    static float Ratio(int32_t a, int32_t b);
    static float Whip(int32_t games, int32_t walks, int32_t hits, float innings);
    // 0 when wins is 0, else wins / (wins + losses).
    static float WinningPercentage(int32_t wins, int32_t losses);
    // 0 when either is 0, else count / outs * 3 * 9 in that order.
    static float PerNine(int32_t count, int32_t outs);
    // 0 when either is 0, else a / b.
    static float RatioNonZero(int32_t a, int32_t b);

    // The same rates from a batter's raw counters: plate appearances,
    // sacrifices, walks, hit by pitch, singles, doubles, triples, home runs.
    // Average(singles + doubles + triples + home runs, AtBats).
    static float AverageRaw(int32_t plateAppearances, int32_t sacrifices, int32_t walks, int32_t hitByPitch, int32_t singles, int32_t doubles,
                            int32_t triples, int32_t homeRuns);
    // (walks + hbp + hits) over the plate appearances, or over sacrifices +
    // walks + hbp when those outnumber the plate appearances; 0 when NaN.
    static float OnBaseRaw(int32_t plateAppearances, int32_t sacrifices, int32_t walks, int32_t hitByPitch, int32_t singles, int32_t doubles,
                           int32_t triples, int32_t homeRuns);
    // Total bases (1, 2, 3 and 4 per hit) over AtBats; 0 when NaN.
    static float SluggingRaw(int32_t plateAppearances, int32_t sacrifices, int32_t walks, int32_t hitByPitch, int32_t singles, int32_t doubles,
                             int32_t triples, int32_t homeRuns);
    // (walks + hbp + hits) / (hbp + sacrifices + walks + AtBats) plus
    // SluggingRaw, each part 0 when NaN.
    static float OpsRaw(int32_t plateAppearances, int32_t sacrifices, int32_t walks, int32_t hitByPitch, int32_t singles, int32_t doubles,
                        int32_t triples, int32_t homeRuns);
    // PerNine under the second name its callers use.
    static float PerNineB(int32_t count, int32_t outs) { return PerNine(count, outs); }
};
}  // namespace Game
