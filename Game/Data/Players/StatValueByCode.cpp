#include "Game/Data/Players/StatValueByCode.h"
#include "Game/Data/Players/StatLines.h"

namespace Game
{
float StatValueByCode::Batter(int32_t code, BatterStatLine* line)
{
    if (line == nullptr || !IsBatterCode(code))
        return 0.0f;
    if (code <= 113)
        return static_cast<float>(line->GetStat(code - 101));
    switch (code)
    {
        case 115:
        case 116:
            return static_cast<float>(line->GetStat(code - 102));
        case 117:
            return static_cast<float>(line->GetHits());
        case 118:
            return line->GetAverage();
        case 119:
            return line->GetOnBase();
        case 120:
            return line->GetSlugging();
        default:
            return line->GetOps();
    }
}

float StatValueByCode::Pitcher(int32_t code, PitcherStatLine* line)
{
    if (line == nullptr)
        return 0.0f;
    if (code >= 201 && code <= 218)
        return static_cast<float>(line->GetStat(code - 201));
    switch (code)
    {
        case 219:
            return line->GetEra();
        case 220:
            return line->GetOpponentAverage();
        case 221:
            return line->GetWhip();
        default:
            return 0.0f;
    }
}
}  // namespace Game
