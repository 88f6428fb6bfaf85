// Base running's decisions, measured against the match's time budget (no
// outside library makes these decisions, so the reference is the budget):
// - Nuvex/Play: one ball in play: the runners of an occupancy reset and
//   placed, steal orders applied and the runners started on the pitch,
//   BeginPlay with an outcome code, the movers run on their clocks to
//   their arrivals, then the end of play and the settling for the next
//   batter. Each iteration takes the next (occupancy, code) pair: all eight
//   occupancies with every outcome code 1 to 13;
// - Nuvex/DecideSteal: one steal decision (run time, the pitcher's and
//   catcher's times, the situation and chance tables, the draw).
// Target: under 20 us a play, so that a match's 80 balls in play and 300
// pitches stay under 10 ms of the 50 ms budget of a nine-inning match
// without rendering. Run in a release build.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>

#include "Game/Data/AiRuleTables.h"
#include "Game/Data/TuningTables.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRecords.h"
#include "Game/Match/Actors/MatchTeam.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Control/MatchController.h"
#include "Game/Match/Control/PlayStateMachine.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Model/MatchState.h"
#include "Game/Match/Running/RunnerAnimDriver.h"
#include "Game/Match/Running/RunnerJudge.h"
#include "Runtime/Math/Random.h"
#include "Runtime/ScriptBindings/RandomBindings.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace RunningBenchSupport
{
// The defence's throws: a little over three seconds to first, longer to the
// bases beyond, a forced runner's base a step quicker.
class Fielders : public Game::FielderGroup
{
public:
    float GetThrowTime(int32_t base, bool forced) override { return 3.0f + 0.4f * static_cast<float>(base) - (forced ? 0.3f : 0.0f); }
    float EstimateThrowTime(Game::MatchPlayer*, int32_t) override { return 1.9f; }
};
}  // namespace RunningBenchSupport

NUVEX_SCRIPT_CLASS(RunningBenchSupport::Fielders, Game::FielderGroup, NUVEX_GAME_ASSEMBLY, "RunningBench", "Fielders");

namespace
{
constexpr float kRunningBenchStep = 0.05f;
constexpr int32_t kRunningBenchSteps = 140;  // 7 s of play on the movers' clocks
constexpr double kRunningBenchBudgetMs = 50.0;
constexpr double kRunningBenchShareMs = 10.0;
constexpr int32_t kRunningBenchPlays = 80;
constexpr int32_t kRunningBenchPitches = 300;


struct RunningBenchMatch
{
    Game::MatchController* controller;
    Game::BaseRunningLogic* running;
    Game::MatchPlayer* players[4];
};

Game::MatchPlayer* RunningBenchPlayer(Game::MatchController* controller, int32_t position, float speed)
{
    Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
    player->m_Controller = controller;
    player->m_Position = position;
    player->m_Abilities = ScriptNew<Game::PlayerAbilities>();
    for (int32_t i = 0; i < Game::PlayerAbilities::kDerivedCount; ++i)
        (*player->m_Abilities->m_Derived)[i] = 0.2f;
    (*player->m_Abilities->m_Derived)[1] = speed;
    Game::FieldMover* mover = ScriptNew<Game::FieldMover>();
    mover->m_Player = player;
    mover->m_AnimDriver = Game::MatchNew<Game::RunnerAnimDriver>(controller, mover);
    player->m_Mover = mover;
    return player;
}

RunningBenchMatch RunningBenchSetUp()
{
    RegisterRandomInternalCalls();
    GetGlobalRandom().Seed(20261217);
    RunningBenchMatch match{};
    Game::MatchController* c = ScriptNew<Game::MatchController>();
    Game::MatchRules* rules = ScriptNew<Game::MatchRules>();
    rules->m_StartInning = 1;
    rules->m_InningCount = 9;
    c->m_State = ScriptNew<Game::MatchState>();
    c->m_State->Setup(rules);
    c->m_ModeSlot = Game::MatchNew<Game::PlayModeSlot>(c);
    c->m_Fielders = ScriptNew<RunningBenchSupport::Fielders>();
    c->m_Defense = Game::MatchNew<Game::DefenseGroup>(c);
    c->m_AwayTeam = Game::MatchNew<Game::MatchTeam>(c);
    c->m_HomeTeam = Game::MatchNew<Game::MatchTeam>(c);
    c->m_AwayTeam->m_AutoPlay = 1;
    c->m_HomeTeam->m_AutoPlay = 1;
    match.controller = c;
    match.running = ScriptNew<Game::BaseRunningLogic>();
    c->m_Running = match.running;
    match.running->Setup(false, c);
    for (int32_t slot = 0; slot <= 3; ++slot)
        match.players[slot] = RunningBenchPlayer(c, 10 + slot, 7.5f + 0.25f * static_cast<float>(slot));
    // The tuning the rules read, and a situation and chance for every steal.
    ScriptingListOf<float>* tuning = Game::RunningTuning::get_Instance()->m_Values;
    ScriptListClear(tuning);
    for (int32_t i = 0; i < 20; ++i)
        ScriptListAdd(tuning, i == 12 ? 0.3f : (i == 17 ? 20.0f : (i == 8 || i == 9 ? 3.5f : 0.2f)));
    for (int32_t bases = 0; bases <= 7; ++bases)
    {
        Game::SituationRule* rule = ScriptNew<Game::SituationRule>();
        rule->m_Value = 100 + bases;
        rule->m_Bases = bases;
        rule->m_Outs = rule->m_Balls = rule->m_Strikes = rule->m_ScoreCode = rule->m_MinLead = rule->m_MaxLead = -1;
        ScriptListAdd(Game::SituationRuleTable::GetRows(), rule);
        for (int32_t slot = 1; slot <= 3; ++slot)
            for (int32_t category = -1; category <= 2; ++category)
            {
                Game::RunnerRule* chance = ScriptNew<Game::RunnerRule>();
                chance->m_KeyA = slot;
                chance->m_KeyB = category;
                chance->m_KeyC = 100 + bases;
                chance->m_ChanceLow = 0.1f;
                chance->m_ChanceHigh = 0.3f;
                ScriptListAdd(Game::RunnerRuleTable::GetRows(), chance);
            }
    }
    return match;
}

RunningBenchMatch& RunningBench()
{
    static RunningBenchMatch match = RunningBenchSetUp();
    return match;
}

// The runners of an occupancy (and the batter-runner) on their bases.
void RunningBenchPlace(RunningBenchMatch& match, int32_t occupancy)
{
    static const bool kOn[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};
    Game::BaseRunningLogic* running = match.running;
    running->Reset(false);
    for (int32_t slot = 0; slot <= 3; ++slot)
    {
        if (slot > 0 && !kOn[occupancy][slot - 1])
            continue;
        Game::MatchPlayer* player = match.players[slot];
        player->m_Position = 10 + slot;
        player->m_Mover->m_Out = false;
        running->RegisterRunner(player);
    }
    running->Reset(true);
    if (Game::FieldMover* batter = running->GetRunnerSlot(0))
        batter->m_Kind = 8;
}

int32_t RunningBenchPlay(RunningBenchMatch& match, int32_t occupancy, int32_t code)
{
    Game::MatchState* state = match.controller->m_State;
    Game::BaseRunningLogic* running = match.running;
    Game::RunDecider* decider = running->get_Decider();
    state->m_Outs = code % 3;
    state->m_SituationCode = 6;
    state->m_Contact = false;
    RunningBenchPlace(match, occupancy);
    decider->ResetRunAnimations();
    if (occupancy == 1 || occupancy == 5)
        state->m_Steals->SetGo(1, code % 2 == 0);
    decider->StartRunnersOnPitch(0);
    decider->ApplyStealOrders(true);
    state->m_Contact = true;
    match.controller->m_Fielders->m_PlanCode = code;
    running->BeginPlay();
    running->OnBatterRunStart();
    for (int32_t step = 0; step < kRunningBenchSteps; ++step)
    {
        if (step == 20)
            running->OnBallFielded(true, code);
        for (int32_t slot = 0; slot <= 3; ++slot)
            if (Game::FieldMover* runner = running->GetRunnerSlot(slot))
                runner->Step(kRunningBenchStep);
    }
    const int32_t runs = running->CountRunners(3);
    decider->EndPlay();
    decider->SettleRunnersAfterPlay();
    state->m_Steals->Clear();
    return runs;
}

void RunningBenchPlayLoop(benchmark::State& bench)
{
    RunningBenchMatch& match = RunningBench();
    int32_t pair = 0;
    int64_t runs = 0;
    for (auto _ : bench)
    {
        runs += RunningBenchPlay(match, pair % 8, 1 + (pair / 8) % 13);
        pair = (pair + 1) % (8 * 13);
    }
    benchmark::DoNotOptimize(runs);
    // Runs scored per play: the plays do move the runners home.
    bench.counters["runs/play"] = static_cast<double>(runs) / static_cast<double>(bench.iterations() > 0 ? bench.iterations() : 1);
    bench.counters["plays/s"] = benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}

void RunningBenchSteal(benchmark::State& bench)
{
    RunningBenchMatch& match = RunningBench();
    RunningBenchPlace(match, 7);
    Game::RunnerJudge* judge = match.running->get_Judge();
    Game::MatchState* state = match.controller->m_State;
    int32_t pitch = 0;
    int64_t steals = 0;
    for (auto _ : bench)
    {
        state->m_Outs = pitch % 3;
        state->m_Balls = pitch % 4;
        state->m_Strikes = pitch % 3;
        steals += judge->DecideSteal(11 + pitch % 3) ? 1 : 0;
        ++pitch;
    }
    benchmark::DoNotOptimize(steals);
    bench.counters["pitches/s"] = benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(RunningBenchPlayLoop)->Name("Nuvex/Play")->Unit(benchmark::kMicrosecond);
BENCHMARK(RunningBenchSteal)->Name("Nuvex/DecideSteal")->Unit(benchmark::kMicrosecond);

// Keeps the mean time per iteration of each benchmark.
class RunningBenchReporter : public benchmark::ConsoleReporter
{
public:
    double playUs = 0.0;
    double stealUs = 0.0;
    bool m_PlayMedian = false;
    bool m_StealMedian = false;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // A plain run counts until the median of repetitions replaces it.
        for (const Run& run : runs)
        {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            const double us = run.GetAdjustedRealTime();
            if (run.run_name.function_name == "Nuvex/Play" && (median || !m_PlayMedian))
            {
                playUs = us;
                m_PlayMedian = median;
            }
            else if (run.run_name.function_name == "Nuvex/DecideSteal" && (median || !m_StealMedian))
            {
                stealUs = us;
                m_StealMedian = median;
            }
        }
    }
};
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RunningBenchReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double matchMs = (kRunningBenchPlays * reporter.playUs + kRunningBenchPitches * reporter.stealUs) / 1000.0;
    std::printf("\nPlay: %.2f us a play (%.0f plays/s; target under 20 us); DecideSteal: %.3f us a pitch\n", reporter.playUs,
                reporter.playUs > 0.0 ? 1e6 / reporter.playUs : 0.0, reporter.stealUs);
    std::printf("A match's %d balls in play and %d pitches: %.3f ms = %.1f%% of the %.0f ms budget of a nine-inning match "
                "(target under %.0f ms, %.0f%%)\n",
                kRunningBenchPlays, kRunningBenchPitches, matchMs, 100.0 * matchMs / kRunningBenchBudgetMs, kRunningBenchBudgetMs,
                kRunningBenchShareMs, 100.0 * kRunningBenchShareMs / kRunningBenchBudgetMs);
    benchmark::Shutdown();
    return 0;
}
