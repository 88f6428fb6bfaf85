#include "Game/Match/Simulation/SampleSeason.h"
#include "Game/Data/Players/StatLines.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/PlayerMatchStats.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Model/Scoreboard.h"
#include "Game/Match/Model/ScoreTotals.h"
#include "Game/Match/Simulation/PlayResultProcessor.h"
#include "Game/Match/Simulation/SampleLeague.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
namespace
{
constexpr int32_t kSampleSeasonRotation = 5;

void SampleSeasonAddTeam(MatchTeam* team, LeagueTotals& totals)
{
    for (int32_t slot = 0; slot < MatchTeam::kLineupSize; ++slot)
    {
        MatchPlayer* player = (*team->m_BattingOrder)[slot];
        PlayerMatchStats* stats = player != nullptr ? player->get_Stats() : nullptr;
        if (stats == nullptr)
            continue;
        auto get = [&](BatterStat stat) { return static_cast<int64_t>(stats->GetBatting(stat)); };
        const int64_t pa = get(BatterStat::PlateAppearances);
        const int64_t walks = get(BatterStat::Walks);
        const int64_t sacrifices = get(BatterStat::Sacrifices);
        const int64_t hitByPitch = get(BatterStat::HitByPitch);
        const int64_t hits = get(BatterStat::Singles) + get(BatterStat::Doubles) + get(BatterStat::Triples) + get(BatterStat::HomeRuns);
        totals.plateAppearances += pa;
        totals.atBats += pa - walks - sacrifices - hitByPitch;
        totals.hits += hits;
        totals.doubles += get(BatterStat::Doubles);
        totals.triples += get(BatterStat::Triples);
        totals.homeRuns += get(BatterStat::HomeRuns);
        totals.walks += walks + hitByPitch;
        totals.sacrifices += sacrifices;
        totals.strikeouts += get(BatterStat::Strikeouts);
        totals.runs += get(BatterStat::Runs);
        totals.steals += get(BatterStat::Steals);
        totals.stealAttempts += get(BatterStat::StealAttempts);
    }
}
}  // namespace

double LeagueTotals::BattingAverage() const
{
    return atBats > 0 ? static_cast<double>(hits) / static_cast<double>(atBats) : 0.0;
}

double LeagueTotals::OnBase() const
{
    const int64_t chances = atBats + walks + sacrifices;
    return chances > 0 ? static_cast<double>(hits + walks) / static_cast<double>(chances) : 0.0;
}

double LeagueTotals::Slugging() const
{
    const int64_t bases = hits + doubles + 2 * triples + 3 * homeRuns;
    return atBats > 0 ? static_cast<double>(bases) / static_cast<double>(atBats) : 0.0;
}

double LeagueTotals::PerTeamGame(int64_t count) const
{
    return teamGames > 0 ? static_cast<double>(count) / static_cast<double>(teamGames) : 0.0;
}

bool SampleSeason::PlayMatch(int32_t awayTeamId, int32_t homeTeamId, int32_t awayStarter, int32_t homeStarter, LeagueTotals& totals)
{
    if (!SampleLeague::StartMatch(awayTeamId, homeTeamId, awayStarter, homeStarter))
    {
        MatchContext::EndMatch();
        return false;
    }
    const int32_t result = MatchContext::get_Simulator()->RunToEnd();
    MatchController* controller = MatchContext::get_Controller();
    ++totals.games;
    totals.teamGames += 2;
    if (result != StepResult::MatchOver)
        ++totals.unfinished;
    SampleSeasonAddTeam(controller->m_AwayTeam, totals);
    SampleSeasonAddTeam(controller->m_HomeTeam, totals);
    Scoreboard* board = controller->m_State->m_Scoreboard;
    totals.errors += board->get_AwayTotals()->m_Errors + board->get_HomeTotals()->m_Errors;
    MatchContext::EndMatch();
    return true;
}

bool SampleSeason::PlaySeason(int32_t days, LeagueTotals& totals)
{
    ScriptingListOf<int32_t>* ids = SampleLeagueTable::GetTeamIds();
    const int32_t count = ids->m_Size;
    if (count < 2)
        return false;
    // The circle method: team 0 stays, the others turn one place a day; a
    // team left over in an odd league rests.
    const int32_t slots = count % 2 == 0 ? count : count + 1;
    for (int32_t day = 0; day < days; ++day)
    {
        const int32_t round = day % (slots - 1);
        for (int32_t pair = 0; pair < slots / 2; ++pair)
        {
            const int32_t a = pair == 0 ? 0 : 1 + (round + pair - 1) % (slots - 1);
            const int32_t b = 1 + (round + slots - 2 - pair) % (slots - 1);
            if (a >= count || b >= count)
                continue;
            const bool swap = (day / (slots - 1) + pair) % 2 == 1;
            const int32_t away = ScriptListGet(ids, swap ? b : a);
            const int32_t home = ScriptListGet(ids, swap ? a : b);
            const int32_t starter = 1 + day % kSampleSeasonRotation;
            if (!PlayMatch(away, home, starter, starter, totals))
                return false;
        }
    }
    return true;
}
}  // namespace Game
