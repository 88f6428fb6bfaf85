// A mode-0 session match, side by side in one run:
// - Nuvex/SessionMatch: the session model set up for mode 0 (both sides'
//   teams with their players loaded, the match settings), the match's team
//   list built from the sides, the quick match started, run to its end by
//   the at-bat simulation, ended and the model back in the lobby;
// - Peer/SessionMatch: its floor: the same match from teams prepared once
//   (the MatchInfo built before the loop), started, run and ended;
// - Nuvex/Season162 and Peer/Season162: 162 such matches back to back, the
//   sides and teams rebuilt for each (Nuvex) or prepared once (Peer).
// Targets: a match under 50 ms, 162 under 10 s. The tables are the sample
// data's (Data/Tables); the generator is seeded the same for every
// iteration. Run in a release build.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

#include "Game/Core/AssetLoader.h"
#include "Game/Data/GameBootstrap.h"
#include "Game/Match/Actors/MatchContext.h"
#include "Game/Match/Actors/MatchSessionState.h"
#include "Game/Match/Model/MatchInfo.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Session/SessionFlow.h"
#include "Game/Match/Simulation/PlayResultProcessor.h"
#include "PeerRatioReporter.h"
#include "Runtime/Math/Random.h"
#include "Runtime/ScriptBindings/RandomBindings.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
constexpr uint32_t kSessionBenchSeed = 20261217u;
constexpr int32_t kSessionBenchSeasonGames = 162;
// The floor's prepared description, in static storage the collector scans.
Game::MatchInfo* s_PreparedKeeper = nullptr;

bool SessionBenchSetUp()
{
    static bool ready = false;
    static Game::FolderTextAssetSource* source = nullptr;
    if (ready)
        return true;
    RegisterRandomInternalCalls();
    source = new Game::FolderTextAssetSource(NUVEX_DATA_DIR);
    Game::SetTextAssetSource(source);
    if (!Game::GameBootstrap::LoadTables())
        return false;
    Game::MatchSessionState::get_Instance()->Init();
    ready = true;
    return ready;
}

// One match from the session model; false when it could not be set up or
// did not end.
bool SessionBenchPlayFromModel(int32_t game)
{
    // Home and away swap from one game to the next.
    const int32_t first = game % 2 == 0 ? 2101 : 2102;
    const int32_t second = game % 2 == 0 ? 2102 : 2101;
    if (!Game::SessionFlow::SetUpModeZero(first, second, 5, 1, 1, 1) || !Game::SessionFlow::StartSessionMatch())
        return false;
    const int32_t result = Game::SessionFlow::ResolveSessionMatch();
    Game::SessionFlow::EndSessionMatch();
    return result == Game::StepResult::MatchOver;
}

// The match's team list built once from the model, for the floor.
Game::MatchInfo* SessionBenchPreparedInfo()
{
    Game::MatchInfo*& info = s_PreparedKeeper;
    if (info != nullptr)
        return info;
    if (!Game::SessionFlow::SetUpModeZero(2101, 2102, 5, 1, 1, 1))
        return nullptr;
    Game::MatchSessionState* state = Game::MatchSessionState::get_Instance();
    if (!Game::MatchRecordBuilder::Build(state))
        return nullptr;
    info = state->m_MatchInfo;
    // Kept by the model's singleton: the next set-ups replace its teams, so
    // the floor takes its own prepared description from here on.
    state->m_MatchInfo = Game::MatchNew<Game::MatchInfo>(1);
    state->m_MatchInfo->ResetForSetup();
    return info;
}

bool SessionBenchPlayPrepared()
{
    Game::MatchInfo* info = SessionBenchPreparedInfo();
    if (info == nullptr || !Game::MatchContext::StartMatch(info, nullptr, true))
    {
        Game::MatchContext::EndMatch();
        return false;
    }
    const int32_t result = Game::MatchContext::get_Simulator()->RunToEnd();
    Game::MatchContext::EndMatch();
    return result == Game::StepResult::MatchOver;
}

void SessionBenchRun(benchmark::State& state, int32_t games, bool fromModel)
{
    if (!SessionBenchSetUp())
    {
        state.SkipWithError("the sample data's tables could not be read");
        return;
    }
    for (auto _ : state)
    {
        GetGlobalRandom().Seed(kSessionBenchSeed);
        for (int32_t game = 0; game < games; ++game)
        {
            if (!(fromModel ? SessionBenchPlayFromModel(game) : SessionBenchPlayPrepared()))
            {
                state.SkipWithError("a session match did not run to its end");
                return;
            }
        }
    }
}

void SessionBenchMatchNuvex(benchmark::State& state)
{
    SessionBenchRun(state, 1, true);
}
void SessionBenchMatchPeer(benchmark::State& state)
{
    SessionBenchRun(state, 1, false);
}
void SessionBenchSeasonNuvex(benchmark::State& state)
{
    SessionBenchRun(state, kSessionBenchSeasonGames, true);
}
void SessionBenchSeasonPeer(benchmark::State& state)
{
    SessionBenchRun(state, kSessionBenchSeasonGames, false);
}

BENCHMARK(SessionBenchMatchNuvex)->Name("Nuvex/SessionMatch")->Unit(benchmark::kMillisecond);
BENCHMARK(SessionBenchMatchPeer)->Name("Peer/SessionMatch")->Unit(benchmark::kMillisecond);
BENCHMARK(SessionBenchSeasonNuvex)->Name("Nuvex/Season162")->Unit(benchmark::kMillisecond);
BENCHMARK(SessionBenchSeasonPeer)->Name("Peer/Season162")->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchSupport::PeerRatioOptions options;
    options.ratioLabel = "session/simulation";
    options.nameWidth = 22;
    BenchSupport::PeerRatioReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nSessionMatch: a mode-0 session match from the model's set-up to its result / the same match from prepared teams\n"
                "Season162: 162 such matches, sides and teams rebuilt each time / prepared once (targets: a match under 50 ms, 162 under 10 s)\n");
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
