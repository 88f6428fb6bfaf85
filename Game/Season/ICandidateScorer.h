#pragma once
// ICandidateScorer: the season's data source scores players for the
// candidate pools: each operation gives the int score of one stat line,
// higher is better. The season modes' data source objects implement it; the
// pools rely on nothing else (no range, no sign).
#include <cstdint>

namespace Game
{
class BatterStatLine;
class PitcherStatLine;

class ICandidateScorer
{
public:
    // A batter's season.
    virtual int32_t ScoreBatter(BatterStatLine* line) = 0;
    // A starting pitcher's season.
    virtual int32_t ScoreStarter(PitcherStatLine* line) = 0;
    // A relief pitcher's season (closers too).
    virtual int32_t ScoreReliever(PitcherStatLine* line) = 0;
    // A batter's single match.
    virtual int32_t ScoreMatchBatter(BatterStatLine* line) = 0;
    // A pitcher's single match.
    virtual int32_t ScoreMatchPitcher(PitcherStatLine* line) = 0;

protected:
    ~ICandidateScorer() = default;
};
}  // namespace Game
