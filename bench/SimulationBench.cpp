// The at-bat simulation over the sample league, side by side in one run:
// - Nuvex/Match9: a quick match of two sample teams set up through the
//   match context and run to its end by the play-result processor (the
//   outcome model, statistics, scoreboard, pitcher decisions), then ended;
// - Peer/Match9: its floor: the same number of draws from the engine's
//   shared generator alone (the draws a match of the same seed made);
// - Nuvex/Season162 and Peer/Season162: 162 such matches, and their draws.
// Targets: a match under 50 ms, a 162-game season under 10 s. The tables
// are the sample data's (Data/Tables); the generator is seeded the same for
// every iteration. Run in a release build; with --benchmark_repetitions=N
// the medians count.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "Game/Core/AssetLoader.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Match/Simulation/SampleLeague.h"
#include "Game/Match/Simulation/SampleSeason.h"
#include "PeerRatioReporter.h"
#include "Runtime/Math/Random.h"
#include "Runtime/ScriptBindings/RandomBindings.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
constexpr uint32_t kSimulationBenchSeed = 20261217u;
constexpr int32_t kSimulationBenchSeasonGames = 162;

// The draws of the shared generator, counted on their way to the engine's
// own natives.
int64_t g_SimulationBenchFloats = 0;
int64_t g_SimulationBenchInts = 0;

float SimulationBenchRange(float min, float max)
{
    ++g_SimulationBenchFloats;
    return Random_Bindings::Range(min, max);
}

int32_t SimulationBenchRangeInt(int32_t min, int32_t max)
{
    ++g_SimulationBenchInts;
    return Random_Bindings::RandomRangeInt(min, max);
}

bool SimulationBenchSetUp()
{
    static bool ready = false;
    static Game::FolderTextAssetSource* source = nullptr;
    if (ready)
        return true;
    RegisterRandomInternalCalls();
    AddInternalCall("NuvexEngine.Random::Range(System.Single,System.Single)", reinterpret_cast<const void*>(&SimulationBenchRange));
    AddInternalCall("NuvexEngine.Random::RandomRangeInt(System.Int32,System.Int32)", reinterpret_cast<const void*>(&SimulationBenchRangeInt));
    source = new Game::FolderTextAssetSource(NUVEX_DATA_DIR);
    Game::SetTextAssetSource(source);
    ready = Game::GameBootstrap::LoadTables() && Game::SampleLeagueTable::get_Instance()->Load() &&
            Game::SampleLeagueTable::GetTeamIds()->m_Size >= 2;
    return ready;
}

// `games` matches: the first is the league's first two teams; the rest go
// round the league, the starters following the rotation.
bool SimulationBenchPlay(int32_t games, Game::LeagueTotals& totals)
{
    ScriptingListOf<int32_t>* ids = Game::SampleLeagueTable::GetTeamIds();
    const int32_t teams = ids->m_Size;
    for (int32_t game = 0; game < games; ++game)
    {
        // Every opponent in turn: an offset of 1 to teams - 1 never meets itself.
        const int32_t offset = 1 + (game / teams) % (teams - 1);
        const int32_t away = ScriptListGet(ids, game % teams);
        const int32_t home = ScriptListGet(ids, (game + offset) % teams);
        if (!Game::SampleSeason::PlayMatch(away, home, 1 + game % 5, 1 + (game + 2) % 5, totals))
            return false;
    }
    return true;
}

// The draws `games` matches make from the benchmark's seed.
int64_t SimulationBenchDraws(int32_t games)
{
    GetGlobalRandom().Seed(kSimulationBenchSeed);
    g_SimulationBenchFloats = 0;
    g_SimulationBenchInts = 0;
    Game::LeagueTotals totals;
    SimulationBenchPlay(games, totals);
    return g_SimulationBenchFloats + g_SimulationBenchInts;
}

void SimulationBenchNuvex(benchmark::State& state, int32_t games)
{
    if (!SimulationBenchSetUp())
    {
        state.SkipWithError("the sample data's tables or league could not be read");
        return;
    }
    Game::LeagueTotals totals;
    for (auto _ : state)
    {
        GetGlobalRandom().Seed(kSimulationBenchSeed);
        totals = Game::LeagueTotals();
        if (!SimulationBenchPlay(games, totals) || totals.unfinished != 0)
        {
            state.SkipWithError("a match did not run to its end");
            break;
        }
    }
    state.counters["runs"] = static_cast<double>(totals.runs);
    state.counters["PA"] = static_cast<double>(totals.plateAppearances);
}

void SimulationBenchPeer(benchmark::State& state, int32_t games)
{
    if (!SimulationBenchSetUp())
    {
        state.SkipWithError("the sample data's tables or league could not be read");
        return;
    }
    const int64_t draws = SimulationBenchDraws(games);
    float sum = 0.0f;
    for (auto _ : state)
    {
        GetGlobalRandom().Seed(kSimulationBenchSeed);
        for (int64_t i = 0; i < draws; ++i)
            sum += Random_Bindings::Range(0.0f, 100.0f);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["draws"] = static_cast<double>(draws);
}

void SimulationBenchMatchNuvex(benchmark::State& state)
{
    SimulationBenchNuvex(state, 1);
}
void SimulationBenchMatchPeer(benchmark::State& state)
{
    SimulationBenchPeer(state, 1);
}
void SimulationBenchSeasonNuvex(benchmark::State& state)
{
    SimulationBenchNuvex(state, kSimulationBenchSeasonGames);
}
void SimulationBenchSeasonPeer(benchmark::State& state)
{
    SimulationBenchPeer(state, kSimulationBenchSeasonGames);
}

BENCHMARK(SimulationBenchMatchNuvex)->Name("Nuvex/Match9")->Unit(benchmark::kMillisecond);
BENCHMARK(SimulationBenchMatchPeer)->Name("Peer/Match9")->Unit(benchmark::kMillisecond);
BENCHMARK(SimulationBenchSeasonNuvex)->Name("Nuvex/Season162")->Unit(benchmark::kMillisecond);
BENCHMARK(SimulationBenchSeasonPeer)->Name("Peer/Season162")->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchSupport::PeerRatioOptions options;
    options.ratioLabel = "simulation/draws";
    options.nameWidth = 20;
    BenchSupport::PeerRatioReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nMatch9: a sample-league match run to its end by the at-bat simulation / its draws from the shared generator alone\n"
                "Season162: 162 such matches / their draws (targets: a match under 50 ms, the season under 10 s)\n");
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
