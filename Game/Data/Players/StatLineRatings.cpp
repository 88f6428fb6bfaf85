// The rating operations of the rating tables that read a stat line: the
// tables themselves (loading, bands, weights) live with the data tables;
// the figures they grade come from the stat lines here.
#include "Game/Data/Players/StatLines.h"
#include "Game/Data/RatingTables.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
int32_t BatterRatingTable::Rate(ScriptingObject* line)
{
    BatterStatLine* batter = ScriptAs<BatterStatLine>(line);
    if (batter == nullptr)
        return 0;
    return get_Instance()->Grade(batter->GetAverage(), batter->GetHits(), batter->GetStat(static_cast<int32_t>(BatterStat::HomeRuns)),
                                 batter->GetStat(static_cast<int32_t>(BatterStat::RunsBattedIn)),
                                 batter->GetStat(static_cast<int32_t>(BatterStat::Steals)));
}

int32_t PitcherRatingSheet::Rate(ScriptingObject* line)
{
    PitcherStatLine* pitcher = ScriptAs<PitcherStatLine>(line);
    if (pitcher == nullptr)
        return 0;
    return Grade(pitcher->GetEra(), pitcher->GetStat(static_cast<int32_t>(PitcherStat::Wins)),
                 pitcher->GetStat(static_cast<int32_t>(PitcherStat::Outs)), pitcher->GetStat(static_cast<int32_t>(PitcherStat::Strikeouts)),
                 pitcher->GetWhip());
}

int32_t PitcherRatingTableA::Rate(ScriptingObject* line)
{
    return get_Instance()->m_Sheet->Rate(line);
}

int32_t PitcherRatingTableB::Rate(ScriptingObject* line)
{
    return get_Instance()->m_Sheet->Rate(line);
}

int32_t StatPointTable::BatterPoints(BatterStatLine* line)
{
    ScriptNotNull(line);
    int32_t sum = AddWeighted(0, line->GetHits(), 6);
    sum = AddWeighted(sum, line->GetStat(static_cast<int32_t>(BatterStat::Doubles)), 7);
    sum = AddWeighted(sum, line->GetStat(static_cast<int32_t>(BatterStat::Triples)), 8);
    sum = AddWeighted(sum, line->GetStat(static_cast<int32_t>(BatterStat::HomeRuns)), 9);
    sum = AddWeighted(sum, line->GetStat(static_cast<int32_t>(BatterStat::RunsBattedIn)), 10);
    return AddWeighted(sum, line->GetStat(static_cast<int32_t>(BatterStat::Steals)), 11);
}

int32_t StatPointTable::PitcherPoints(PitcherStatLine* line)
{
    ScriptNotNull(line);
    int32_t sum = AddWeighted(0, line->GetStat(static_cast<int32_t>(PitcherStat::Wins)), 1);
    sum = AddWeighted(sum, line->GetStat(static_cast<int32_t>(PitcherStat::Saves)), 2);
    sum = AddWeighted(sum, line->GetStat(static_cast<int32_t>(PitcherStat::Holds)), 3);
    sum = AddWeighted(sum, line->GetStat(static_cast<int32_t>(PitcherStat::Outs)), 4);
    return AddWeighted(sum, line->GetStat(static_cast<int32_t>(PitcherStat::Strikeouts)), 5);
}
}  // namespace Game

NUVEX_SCRIPT_METHOD(Game::BatterRatingTable, Rate);
NUVEX_SCRIPT_METHOD(Game::PitcherRatingSheet, Rate);
NUVEX_SCRIPT_METHOD(Game::PitcherRatingTableA, Rate);
NUVEX_SCRIPT_METHOD(Game::PitcherRatingTableB, Rate);
NUVEX_SCRIPT_METHOD(Game::StatPointTable, BatterPoints);
NUVEX_SCRIPT_METHOD(Game::StatPointTable, PitcherPoints);
