#pragma once
// The season's rules for ranking players: a batter or pitcher counts among
// the qualified once his plate appearances or outs reach a fixed multiple of
// his club's games. Other season-wide rules join this class as they are built.
#include <cstdint>

namespace Game
{
class BatterStatLine;
class PitcherStatLine;

class SeasonRules
{
public:
    // Single precision, as the ranking screens compare them: 3.1 is stored as
    // 3.0999999.
    static float get_BatterQualifyFactor() { return 3.1f; }
    static float get_PitcherQualifyFactor() { return 3.0f; }

    // teamGames x 3.1 <= plate appearances, compared in single precision.
    // A null line is never qualified.
    static bool IsQualifiedBatter(BatterStatLine* line, int32_t teamGames);
    // teamGames x 3.0 <= outs, compared in single precision.
    static bool IsQualifiedPitcher(PitcherStatLine* line, int32_t teamGames);
};
}  // namespace Game
