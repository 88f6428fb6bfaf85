#pragma once
// The season's rules: a batter or pitcher counts among the qualified once
// his plate appearances or outs reach a fixed multiple of his club's games;
// and the result of a season game nobody watches (ScenarioSetup).
#include <cstdint>

namespace Game
{
class BatterStatLine;
class MatchInfo;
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

    // Gives the match its result without display. Quick: a drawn score in
    // which the home side wins by 1 to 5 (away 1 to 4 runs in a drawn inning
    // 2 to 5 and half, home 4 to 7 runs one half later, final inning 9), an
    // empty stat sheet per side keyed by its club, the home starter the
    // winning pitcher and the away starter the losing one; the draws go
    // through DrawRange in a fixed order. Both
    // sides need a starting pitcher (a null-reference fault otherwise).
    // Not quick: the full match run headlessly through the match context; a
    // managed exception of the run is logged with its text, any other
    // passes. True whenever it returns.
    static bool ScenarioSetup(MatchInfo* match, bool quick);

    // The integer draw of the quick result: [min, max), as the script API's
    // Random.Range, which answers when nothing is installed here.
    using RandomRange = int32_t (*)(int32_t min, int32_t max);
    static inline RandomRange s_RandomRange = nullptr;
    static int32_t DrawRange(int32_t min, int32_t max);

private:
    static bool PlayQuick(MatchInfo* match);
    static void PlayFull(MatchInfo* match);
};
}  // namespace Game
