#include "Game/Season/SeasonRules.h"

#include "Game/Data/Players/StatLines.h"

namespace Game
{
bool SeasonRules::IsQualifiedBatter(BatterStatLine* line, int32_t teamGames)
{
    if (line == nullptr)
        return false;
    const int32_t plateAppearances = line->GetStatChecked(static_cast<int32_t>(BatterStat::PlateAppearances));
    return static_cast<float>(teamGames) * get_BatterQualifyFactor() <= static_cast<float>(plateAppearances);
}

bool SeasonRules::IsQualifiedPitcher(PitcherStatLine* line, int32_t teamGames)
{
    if (line == nullptr)
        return false;
    const int32_t outs = line->GetStatChecked(static_cast<int32_t>(PitcherStat::Outs));
    return static_cast<float>(teamGames) * get_PitcherQualifyFactor() <= static_cast<float>(outs);
}
}  // namespace Game
