// A whole nine-inning match without rendering, side by side in one run:
// - Nuvex/Match9: the match started through the match context and played
//   from a script of plate appearances through the real play-state machine,
//   the play flow's state bodies, the scoreboard, the pitching decisions and
//   the play log (the clock's delta time is above every duration, so each
//   timed state moves at its first fixed step), then ended;
// - Peer/Match9: the floor: a bare loop applying the same outcomes to plain
//   integers (bases, outs, runs by inning).
// Target: under 50 ms per match. When the play resolution, ball flight,
// actors and defence land, the same benchmark runs with their resolution.
// Run in a release build; with --benchmark_repetitions=N the medians count.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "Game/Match/Control/ScriptedMatchSupport.h"
#include "PeerRatioReporter.h"
#include "Runtime/Scripting/ScriptingApi.h"

NUVEX_SCRIPTED_MATCH_CLASSES();

namespace
{
// Each timed state moves at its first fixed step: every duration is below it.
float MatchBenchDeltaTime()
{
    return 0.5f;
}
float MatchBenchFixedDeltaTime()
{
    return 0.02f;
}
float MatchBenchTimeScale()
{
    return 1.0f;
}
void MatchBenchSetTimeScale(float)
{
}

// The match scene has no ball object: the ball stays unbound.
ScriptingObjectPtr MatchBenchFindObject(ScriptingStringPtr)
{
    return nullptr;
}

void MatchBenchInstallClock()
{
    AddInternalCall("NuvexEngine.GameObject::Find(System.String)", reinterpret_cast<const void*>(&MatchBenchFindObject));
    AddInternalCall("NuvexEngine.Time::get_deltaTime", reinterpret_cast<const void*>(&MatchBenchDeltaTime));
    AddInternalCall("NuvexEngine.Time::get_fixedDeltaTime", reinterpret_cast<const void*>(&MatchBenchFixedDeltaTime));
    AddInternalCall("NuvexEngine.Time::get_timeScale", reinterpret_cast<const void*>(&MatchBenchTimeScale));
    AddInternalCall("NuvexEngine.Time::set_timeScale", reinterpret_cast<const void*>(&MatchBenchSetTimeScale));
}

// Nine innings with hits, walks, sacrifices and a double play on both sides:
// away 4, home 5, decided after the top of the ninth.
ScriptedMatch::Script MatchBenchScript()
{
    ScriptedMatch::Script script;
    script.Set(1, 0, "1 K 2 F G");
    script.Set(1, 1, "1 R K K K");
    script.Set(2, 0, "W 2 K S F");
    script.Set(2, 1, "3 G F K");
    script.Set(3, 0, "R K K K");
    script.Set(3, 1, "1 D K");
    script.Set(4, 0, "H 1 3 K K K");
    script.Set(4, 1, "G K K");
    script.Set(5, 0, "1 1 D F");
    script.Set(5, 1, "2 B 1 K K");
    script.Set(6, 0, "W K G F");
    script.Set(6, 1, "R R K K K");
    script.Set(7, 0, "2 F F K");
    script.Set(7, 1, "1 W G K F");
    script.Set(8, 0, "H K 1 D");
    script.Set(8, 1, "3 K K F");
    script.Set(9, 0, "1 2 K F K");
    return script;
}

void MatchBenchNuvex(benchmark::State& state)
{
    MatchBenchInstallClock();
    const ScriptedMatch::Script script = MatchBenchScript();
    int32_t home = 0;
    int32_t away = 0;
    for (auto _ : state)
    {
        Game::MatchController* controller = ScriptedMatch::StartMatch(script, 12, false);
        if (controller == nullptr || ScriptedMatch::PlayToEnd(controller, 10000) < 0)
        {
            state.SkipWithError("the match did not end");
            break;
        }
        home = controller->m_State->get_HomeScore();
        away = controller->m_State->get_AwayScore();
        ScriptedMatch::EndMatch();
    }
    state.counters["away"] = away;
    state.counters["home"] = home;
}

// The same outcomes on plain integers: the bases, the outs and the runs.
struct MatchBenchFloor
{
    int32_t runs[2][16] = {};
    int32_t total[2] = {};
};

int32_t MatchBenchPlay(char token, bool bases[4], int32_t& outs)
{
    int32_t runs = 0;
    auto advance = [&](int32_t by) {
        for (int32_t base = 3; base >= 1; --base)
        {
            if (!bases[base])
                continue;
            bases[base] = false;
            if (base + by >= 4)
                ++runs;
            else
                bases[base + by] = true;
        }
    };
    switch (token)
    {
        case 'K': case 'F': ++outs; break;
        case 'W': case 'H':
        {
            int32_t base = 1;
            while (base <= 3 && bases[base])
                ++base;
            if (base == 4)
                ++runs;
            for (int32_t b = base < 4 ? base : 3; b >= 2; --b)
                bases[b] = bases[b] || bases[b - 1];
            bases[1] = true;
            break;
        }
        case '1': case '2': case '3':
            advance(token - '0');
            bases[token - '0'] = true;
            break;
        case 'R':
            advance(4);
            ++runs;
            break;
        case 'G': case 'B': ++outs; advance(1); break;
        case 'S':
            ++outs;
            if (bases[3])
            {
                bases[3] = false;
                ++runs;
            }
            break;
        case 'D':
            ++outs;
            if (bases[1])
            {
                bases[1] = false;
                ++outs;
            }
            break;
        default: break;
    }
    return runs;
}

MatchBenchFloor MatchBenchPlayFloor(const ScriptedMatch::Script& script)
{
    MatchBenchFloor floor;
    ScriptedMatch::Source source;
    source.script = script;
    for (int32_t inning = 1; inning <= 12; ++inning)
    {
        for (int32_t half = 0; half <= 1; ++half)
        {
            if (inning >= 9 && half == 1 && floor.total[1] > floor.total[0])
                return floor;
            bool bases[4] = {};
            int32_t outs = 0;
            while (outs < 3)
            {
                const int32_t runs = MatchBenchPlay(source.Next(inning, half), bases, outs);
                floor.runs[half][inning] += runs;
                floor.total[half] += runs;
                if (inning >= 9 && half == 1 && floor.total[1] > floor.total[0])
                    return floor;
            }
        }
        if (inning >= 9 && floor.total[0] != floor.total[1])
            return floor;
    }
    return floor;
}

void MatchBenchPeer(benchmark::State& state)
{
    const ScriptedMatch::Script script = MatchBenchScript();
    MatchBenchFloor floor;
    for (auto _ : state)
    {
        floor = MatchBenchPlayFloor(script);
        benchmark::DoNotOptimize(floor);
    }
    state.counters["away"] = floor.total[0];
    state.counters["home"] = floor.total[1];
}

BENCHMARK(MatchBenchNuvex)->Name("Nuvex/Match9")->Unit(benchmark::kMillisecond);
BENCHMARK(MatchBenchPeer)->Name("Peer/Match9")->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchSupport::PeerRatioOptions options;
    options.ratioLabel = "match/floor";
    options.nameWidth = 16;
    BenchSupport::PeerRatioReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nMatch9: a scripted nine-inning match through the match flow / the same outcomes on plain integers\n"
                "(target: the match under 50 ms; both report the final score as counters)\n");
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
