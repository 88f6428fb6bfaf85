// A season of a 12-club league played out quick, side by side in one run:
// - Nuvex/Season972: 162 days of a round-robin schedule the benchmark
//   generates (every club once a day, 6 games a day, 972 games), each day
//   through SeasonState::PrepareStage, PlayOutMatches (quick results) and
//   UpdateStage, then the leaders updated and the awards refreshed. The
//   season state is built and its clubs loaded outside the timing; the
//   sides come from a loader that gives each club a starting pitcher (the
//   preset rosters are the data tables' business);
// - Peer/Season972: the floor: the same draws into plain score arrays and
//   the standings summed from them.
// Both draw from the same xorshift generator. Target: the season under
// 10 s; the cost per day is printed. Run in a release build; with
// --benchmark_repetitions=N the medians count.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "Game/Match/Model/MatchNew.h"
#include "Game/Season/GameSchedule.h"
#include "Game/Season/LeagueStage.h"
#include "Game/Season/SeasonClub.h"
#include "Game/Season/SeasonRules.h"
#include "Game/Season/SeasonState.h"
#include "Game/Season/TeamStanding.h"
#include "Game/Season/testing/SeasonStateTestSupport.h"
#include "PeerRatioReporter.h"

NUVEX_SCRIPT_CLASS(SeasonStateTesting::Mode, ScriptingObject, NUVEX_GAME_ASSEMBLY, "SeasonBench", "Mode");
NUVEX_SCRIPT_IMPLEMENTS(SeasonStateTesting::Mode, Game::ISeasonMode);

namespace
{
constexpr int32_t kSeasonBenchClubs = 12;
constexpr int32_t kSeasonBenchDays = 162;
constexpr int32_t kSeasonBenchFirstClub = 301;

uint32_t g_SeasonBenchState[4];

void SeasonBenchSeed()
{
    g_SeasonBenchState[0] = 123456789u;
    g_SeasonBenchState[1] = 362436069u;
    g_SeasonBenchState[2] = 521288629u;
    g_SeasonBenchState[3] = 88675123u;
}

// xorshift-128, [min, max).
int32_t SeasonBenchRange(int32_t min, int32_t max)
{
    uint32_t t = g_SeasonBenchState[0] ^ (g_SeasonBenchState[0] << 11);
    g_SeasonBenchState[0] = g_SeasonBenchState[1];
    g_SeasonBenchState[1] = g_SeasonBenchState[2];
    g_SeasonBenchState[2] = g_SeasonBenchState[3];
    g_SeasonBenchState[3] = g_SeasonBenchState[3] ^ (g_SeasonBenchState[3] >> 19) ^ t ^ (t >> 8);
    return min + static_cast<int32_t>(g_SeasonBenchState[3] % static_cast<uint32_t>(max - min));
}

const std::vector<SeasonStateTesting::Fixture>& SeasonBenchSchedule()
{
    static const std::vector<SeasonStateTesting::Fixture> schedule = [] {
        std::vector<int32_t> clubs;
        for (int32_t i = 0; i < kSeasonBenchClubs; ++i)
            clubs.push_back(kSeasonBenchFirstClub + i);
        return SeasonStateTesting::RoundRobin(clubs, kSeasonBenchDays);
    }();
    return schedule;
}

Game::SeasonState* SeasonBenchNewSeason(SeasonStateTesting::Mode* mode)
{
    Game::SeasonState* season = ScriptNew<Game::SeasonState>();
    season->Init(6, 0, mode, nullptr);
    season->SetSeason(kSeasonBenchFirstClub, 9, true);
    for (int32_t i = 0; i < kSeasonBenchClubs; ++i)
    {
        const int32_t id = kSeasonBenchFirstClub + i;
        season->m_Clubs->AddUnique(Game::MatchNew<Game::SeasonClub>(id, 0, nullptr, 1, 0, id == kSeasonBenchFirstClub));
    }
    season->LoadTeams();
    season->ChangePhase(1, 1, 0);
    return season;
}

void SeasonBenchNuvex(benchmark::State& state)
{
    SeasonStateTesting::StarterLoader loader;
    Game::SeasonRules::s_RandomRange = &SeasonBenchRange;
    SeasonStateTesting::Mode* mode = ScriptNew<SeasonStateTesting::Mode>();
    mode->schedule = &SeasonBenchSchedule();
    mode->userTeamId = kSeasonBenchFirstClub;
    int32_t games = 0;
    int32_t failedDays = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        SeasonBenchSeed();
        Game::SeasonState* season = SeasonBenchNewSeason(mode);
        state.ResumeTiming();
        for (int32_t day = 1; day <= kSeasonBenchDays; ++day)
        {
            season->ChangePhase(1, day, 0);
            const bool played = season->PrepareStage() && season->PlayOutMatches(false, true) && season->UpdateStage();
            failedDays += played ? 0 : 1;
        }
        season->UpdateLeaders();
        season->RefreshAwards(true);
        benchmark::DoNotOptimize(season);
        state.PauseTiming();
        games = 0;
        for (int32_t i = 0; i < kSeasonBenchClubs; ++i)
            games += ScriptListGet(season->m_Clubs->m_List, i)->m_Standing->GamesPlayed();
        state.ResumeTiming();
    }
    Game::SeasonRules::s_RandomRange = nullptr;
    state.counters["games"] = games / 2;
    state.counters["failedDays"] = failedDays;
    state.counters["perDay_us"] =
        benchmark::Counter(static_cast<double>(kSeasonBenchDays), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                           benchmark::Counter::kIs1000);
}

// The floor: the quick draws of every game into plain arrays, then wins
// and losses summed per club.
void SeasonBenchPeer(benchmark::State& state)
{
    const std::vector<SeasonStateTesting::Fixture>& schedule = SeasonBenchSchedule();
    std::vector<int32_t> awayRuns(schedule.size());
    std::vector<int32_t> homeRuns(schedule.size());
    int32_t wins[kSeasonBenchClubs];
    int32_t losses[kSeasonBenchClubs];
    for (auto _ : state)
    {
        SeasonBenchSeed();
        for (size_t g = 0; g < schedule.size(); ++g)
        {
            SeasonBenchRange(2, 6);
            SeasonBenchRange(0, 2);
            const int32_t b = SeasonBenchRange(3, 5);
            const int32_t c = SeasonBenchRange(0, 3);
            const int32_t d = SeasonBenchRange(1, 4);
            awayRuns[g] = b - c;
            homeRuns[g] = b + d;
        }
        for (int32_t i = 0; i < kSeasonBenchClubs; ++i)
            wins[i] = losses[i] = 0;
        for (size_t g = 0; g < schedule.size(); ++g)
        {
            const int32_t away = schedule[g].away - kSeasonBenchFirstClub;
            const int32_t home = schedule[g].home - kSeasonBenchFirstClub;
            const bool homeWins = homeRuns[g] > awayRuns[g];
            (homeWins ? wins[home] : wins[away]) += 1;
            (homeWins ? losses[away] : losses[home]) += 1;
        }
        benchmark::DoNotOptimize(wins);
        benchmark::DoNotOptimize(losses);
    }
    state.counters["games"] = static_cast<double>(schedule.size());
}
}  // namespace

BENCHMARK(SeasonBenchNuvex)->Name("Nuvex/Season972")->Unit(benchmark::kMillisecond);
BENCHMARK(SeasonBenchPeer)->Name("Peer/Season972")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchSupport::PeerRatioOptions options;
    options.ratioLabel = "season/floor";
    options.nameWidth = 16;
    BenchSupport::PeerRatioReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nSeason972: 162 days of a 12-club league played out quick through the season state / the same draws and standings in plain arrays\n"
                "(target: the season under 10 s; perDay_us is the season state's cost per day)\n");
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
