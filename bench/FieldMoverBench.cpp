// The field mover's fixed step:
// - Nuvex/FixedStep: one fixed step of four runners (the batter-runner and
//   the runners on first to third) running in state 7 on their run-path
//   moves: the state's update (done test, the path move's step through the
//   runner's position sink, the tag-up and arrival checks) and the timer's
//   advance, 64 steps a pass over the curve part of each leg;
// - Floor/FixedStep: the same four path moves stepped bare at the same
//   times through the same kind of position sink (the least a mover's step
//   can cost).
// Target: within 2x of the floor, and no allocation per step (counted
// through the labelled allocator and the script runtime, printed).
// Run in a release build.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "Game/Data/MoverConstants.h"
#include "Game/Data/RunPathTable.h"
#include "Game/Match/Actors/MatchActors.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Actors/MatchRandom.h"
#include "Game/Match/Actors/PlayerAbilities.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Running/PathMove.h"
#include "Game/Match/Running/RunPathSet.h"
#include "Game/Match/Running/RunnerAnimDriver.h"
#include "Game/Match/Simulation/PlayTimer.h"
#include "PeerRatioReporter.h"
#include "Platform/Host/ScriptRuntime/ScriptRuntimeForTests.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
constexpr int32_t kFieldMoverBenchRunners = 4;
constexpr int32_t kFieldMoverBenchSteps = 64;
constexpr int32_t kFieldMoverBenchSegments = 32;

uint64_t s_FieldMoverBenchAllocations = 0;
uint64_t s_FieldMoverBenchManagedAllocations = 0;
uint64_t s_FieldMoverBenchStepsRun = 0;

// The rounding legs (kind 2) of every start base, one per base still to run.
void FieldMoverBenchFillTable()
{
    Game::RunPathTable* table = Game::RunPathTable::get_Instance();
    table->Unload();
    for (int32_t startBase = 0; startBase <= 3; ++startBase)
        for (int32_t leg = startBase; leg <= 3; ++leg)
        {
            Game::RunPathRow* row = ScriptNew<Game::RunPathRow>();
            row->m_Kind = 2;
            row->m_StartBaseKey = startBase;
            row->m_LegBase = leg;
            row->m_Start = Game::MatchRandom::GetBasePosition(leg);
            row->m_End = Game::MatchRandom::GetBasePosition(leg + 1);
            row->m_AngleA0 = -25.0f;
            row->m_DistA0 = 14.0f;
            row->m_AngleA1 = -35.0f;
            row->m_DistA1 = 16.0f;
            row->m_AngleB0 = -12.0f;
            row->m_DistB0 = 4.5f;
            row->m_AngleB1 = -20.0f;
            row->m_DistB1 = 6.0f;
            table->AddRow(row);
        }
}

struct FieldMoverBenchRunners
{
    Game::FieldMover* movers[kFieldMoverBenchRunners] = {};
    Game::PathMove* bare[kFieldMoverBenchRunners] = {};
    float start[kFieldMoverBenchRunners] = {};
    float step[kFieldMoverBenchRunners] = {};
};

// Four runners each put on his first leg's curve in state 7 (entered, its
// first-step work done), and four bare moves on the same legs.
FieldMoverBenchRunners& FieldMoverBenchTheRunners()
{
    static FieldMoverBenchRunners runners;
    if (runners.movers[0] != nullptr)
        return runners;
    Game::MoverConstants::get_Instance()->Set(Game::MoverConstants::kSegmentCountIndex, static_cast<float>(kFieldMoverBenchSegments));
    FieldMoverBenchFillTable();
    for (int32_t i = 0; i < kFieldMoverBenchRunners; ++i)
    {
        Game::MatchPlayer* player = ScriptNew<Game::MatchPlayer>();
        ScriptingGCHandleNew(player, false);
        player->m_Position = 10 + i;
        player->m_Abilities = ScriptNew<Game::PlayerAbilities>();
        (*player->m_Abilities->m_Derived)[1] = 7.5f;
        Game::FieldMover* mover = ScriptNew<Game::FieldMover>();
        player->m_Mover = mover;
        mover->m_Player = player;
        mover->m_AnimDriver = Game::MatchNew<Game::RunnerAnimDriver>(static_cast<Game::MatchController*>(nullptr), mover);
        mover->m_Base = i;
        mover->m_TargetBase = mover->m_AssignedBase = i + 1;
        mover->m_Advancing = true;
        mover->m_Paths = ScriptNew<Game::RunPathSet>();
        mover->m_Paths->Build(0.5f, 0.5f, 7.5f);
        mover->StartRun(1, true, Game::MatchRandom::GetBasePosition(i), Game::MatchRandom::GetBasePosition(i + 1));
        mover->m_State = 7;
        mover->m_StateEntered = false;
        runners.movers[i] = mover;
        Game::RunPathRow* row = mover->get_Path()->get_Row();
        runners.start[i] = row->m_LeadTime;
        runners.step[i] = (row->m_TotalTime - row->m_LeadTime) / (kFieldMoverBenchSteps + 1);
        Game::PathMove* bare = Game::MatchNew<Game::PathMove>(static_cast<NuvexEngine::GameObject*>(nullptr), player,
            static_cast<Game::PositionSink*>(ScriptingDelegateCreate(ScriptingClassOf<Game::PositionSink>(), mover,
                ScriptingFindMethodByName(ScriptingClassOf<Game::FieldMover>(), "PlaceFromMove"))));
        ScriptingGCHandleNew(bare, false);
        bare->SetRow(row, true);
        runners.bare[i] = bare;
    }
    return runners;
}

void FieldMoverBenchStep(benchmark::State& state)
{
    FieldMoverBenchRunners& runners = FieldMoverBenchTheRunners();
    const uint64_t before = MemoryManager::GetCurrentThreadAllocationCount();
    const uint64_t managedBefore = GetScriptRuntimeThreadAllocationCount();
    uint64_t steps = 0;
    for (auto _ : state)
    {
        for (int32_t i = 0; i < kFieldMoverBenchRunners; ++i)
            runners.movers[i]->SetTimerElapsed(runners.start[i]);
        for (int32_t s = 0; s < kFieldMoverBenchSteps; ++s)
            for (int32_t i = 0; i < kFieldMoverBenchRunners; ++i)
                runners.movers[i]->Step(runners.step[i]);
        steps += kFieldMoverBenchSteps;
    }
    s_FieldMoverBenchAllocations += MemoryManager::GetCurrentThreadAllocationCount() - before;
    s_FieldMoverBenchManagedAllocations += GetScriptRuntimeThreadAllocationCount() - managedBefore;
    s_FieldMoverBenchStepsRun += steps;
    if (runners.movers[0]->get_State() != 7)
        state.SkipWithError("a runner left his run");
}

void FieldMoverBenchFloor(benchmark::State& state)
{
    FieldMoverBenchRunners& runners = FieldMoverBenchTheRunners();
    for (auto _ : state)
    {
        for (int32_t s = 0; s < kFieldMoverBenchSteps; ++s)
            for (int32_t i = 0; i < kFieldMoverBenchRunners; ++i)
                runners.bare[i]->Step(runners.start[i] + runners.step[i] * static_cast<float>(s));
        benchmark::DoNotOptimize(runners.bare[0]->m_Done);
    }
}

BENCHMARK(FieldMoverBenchStep)->Name("Nuvex/FixedStep")->Unit(benchmark::kMicrosecond);
BENCHMARK(FieldMoverBenchFloor)->Name("Floor/FixedStep")->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchSupport::PeerRatioOptions options;
    options.peerPrefix = "Floor/";
    options.ratioLabel = "mover/bare";
    options.nameWidth = 20;
    BenchSupport::PeerRatioReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nNuvex: FieldMover fixed steps of four runners in state 7 on path moves, %d steps a pass, N = %d / Floor: the four bare\n"
                "path-move steps at the same times (target: within 2x, no allocation per step)\n",
        kFieldMoverBenchSteps, kFieldMoverBenchSegments);
    reporter.PrintRatios();
    const double steps = s_FieldMoverBenchStepsRun > 0 ? static_cast<double>(s_FieldMoverBenchStepsRun) : 1.0;
    std::printf("allocations per fixed step of four runners: %.4f labelled, %.4f managed, over %llu steps\n",
        static_cast<double>(s_FieldMoverBenchAllocations) / steps, static_cast<double>(s_FieldMoverBenchManagedAllocations) / steps,
        static_cast<unsigned long long>(s_FieldMoverBenchStepsRun));
    benchmark::Shutdown();
    return 0;
}
