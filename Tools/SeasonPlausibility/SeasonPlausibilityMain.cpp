// season-plausibility: plays whole seasons of the sample league through the
// at-bat simulation and prints the league's batting figures, so that the
// sample tuning can be checked against the figures of real leagues
// (average about .240-.275, on-base .310-.345, slugging .380-.450, 6.5-9.5
// strikeouts and 0.8-1.4 home runs per team and game).
//
// Usage: season-plausibility [data folder] [seasons] [seed]
// The data folder holds Tables/ (the sample data sources, Data/, or a
// packed data folder); seasons defaults to 10 (162 games a team each), the
// seed of the engine's generator to 1.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "Game/Core/AssetLoader.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Match/Simulation/SampleLeague.h"
#include "Game/Match/Simulation/SampleSeason.h"
#include "Runtime/Math/Random.h"
#include "Runtime/ScriptBindings/RandomBindings.h"

namespace
{
constexpr int32_t kSeasonPlausibilityDays = 162;
}

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : NUVEX_DATA_DIR;
    const int32_t seasons = argc > 2 ? std::atoi(argv[2]) : 10;
    const uint32_t seed = argc > 3 ? static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 1u;
    if (seasons <= 0)
    {
        std::fprintf(stderr, "season-plausibility: the number of seasons must be 1 or more\n");
        return 2;
    }

    RegisterRandomInternalCalls();
    GetGlobalRandom().Seed(seed);
    Game::FolderTextAssetSource source(folder);
    Game::SetTextAssetSource(&source);
    if (!Game::GameBootstrap::LoadTables() || !Game::SampleLeagueTable::get_Instance()->Load())
    {
        std::fprintf(stderr, "season-plausibility: cannot read the tables under %s\n", folder.c_str());
        return 1;
    }
    const int32_t teams = Game::SampleLeagueTable::GetTeamIds()->m_Size;

    Game::LeagueTotals totals;
    const auto start = std::chrono::steady_clock::now();
    for (int32_t season = 0; season < seasons; ++season)
    {
        if (!Game::SampleSeason::PlaySeason(kSeasonPlausibilityDays, totals))
        {
            std::fprintf(stderr, "season-plausibility: a match of the sample league could not be set up\n");
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("Sample league: %d teams, %d seasons of %d days, seed %u: %lld matches in %.2f s\n", teams, seasons,
                kSeasonPlausibilityDays, seed, static_cast<long long>(totals.games), seconds);
    std::printf("  batting average   %.3f   (.240-.275)\n", totals.BattingAverage());
    std::printf("  on-base           %.3f   (.310-.345)\n", totals.OnBase());
    std::printf("  slugging          %.3f   (.380-.450)\n", totals.Slugging());
    std::printf("  strikeouts / team game  %.2f   (6.5-9.5)\n", totals.PerTeamGame(totals.strikeouts));
    std::printf("  home runs / team game   %.2f   (0.8-1.4)\n", totals.PerTeamGame(totals.homeRuns));
    std::printf("  runs / team game        %.2f\n", totals.PerTeamGame(totals.runs));
    std::printf("  plate appearances / team game %.2f\n", totals.PerTeamGame(totals.plateAppearances));
    std::printf("  walks / team game       %.2f\n", totals.PerTeamGame(totals.walks));
    std::printf("  steals / attempts       %lld / %lld\n", static_cast<long long>(totals.steals), static_cast<long long>(totals.stealAttempts));
    std::printf("  errors / team game      %.2f\n", totals.PerTeamGame(totals.errors));
    if (totals.unfinished > 0)
        std::printf("  matches cut at the step limit: %lld\n", static_cast<long long>(totals.unfinished));
    return 0;
}
