// Run paths and their timed move:
// - Nuvex/PathStep: PathMove.Step over one 27 m leg (home to first, with its
//   lead-in) with N = 32 curve segments, 64 steps a pass, each walking the
//   leg's precomputed segment table;
// - Floor/PathStep: the same quadratic Bezier evaluated at the same 64
//   parameters, already known (the least any step can do).
// Target: within 3x of the floor, and no allocation per step (counted
// through the labelled allocator and printed). The floor's loop is
// vectorised by the compiler (four parameters at a time, bound by its
// ordered sum); a step is one virtual call per point that also maps the
// time to the parameter and checks its row.
// - Floor/PathPoint: the same points made one at a time (each one whole
//   before the next), as a step must hand each point to its caller; its
//   ratio is printed beside the first.
// - Nuvex/Build: RunPathSet.Build over a full table (the 20 legs of the
//   sample data, two kinds from every start base), reported per row.
// Run in a release build.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "Game/Data/MoverConstants.h"
#include "Game/Data/RunPathTable.h"
#include "Game/Match/Actors/MatchPlayer.h"
#include "Game/Match/Model/MatchNew.h"
#include "Game/Match/Running/PathMove.h"
#include "Game/Match/Running/RunPathSet.h"
#include "PeerRatioReporter.h"
#include "Platform/Host/ScriptRuntime/ScriptRuntimeForTests.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
constexpr int32_t kRunPathBenchSteps = 64;
constexpr int32_t kRunPathBenchSegments = 32;

uint64_t s_RunPathBenchAllocations = 0;
uint64_t s_RunPathBenchManagedAllocations = 0;
uint64_t s_RunPathBenchStepsRun = 0;
int32_t s_RunPathBenchRows = 0;

NuvexEngine::Vector3 RunPathBenchBase(int32_t base)
{
    switch (base)
    {
        case 1: return NuvexEngine::Vector3(19.1f, 0.0f, 19.4f);
        case 2: return NuvexEngine::Vector3(0.0f, 0.0f, 38.5f);
        case 3: return NuvexEngine::Vector3(-19.1f, 0.0f, 19.4f);
        default: return NuvexEngine::Vector3(0.0f, 0.0f, 0.0f);
    }
}

// The sample table's legs: kinds 2 (with a lead-in) and 3, every start base,
// one leg per base still to run.
void RunPathBenchFillTable()
{
    Game::RunPathTable* table = Game::RunPathTable::get_Instance();
    table->Unload();
    s_RunPathBenchRows = 0;
    for (int32_t kind = 2; kind <= 3; ++kind)
        for (int32_t startBase = 0; startBase <= 3; ++startBase)
            for (int32_t leg = startBase; leg <= 3; ++leg)
            {
                Game::RunPathRow* row = ScriptNew<Game::RunPathRow>();
                row->m_Kind = kind;
                row->m_StartBaseKey = startBase;
                row->m_LegBase = leg;
                row->m_Start = RunPathBenchBase(leg);
                row->m_End = RunPathBenchBase(leg + 1);
                row->m_AngleA0 = kind == 2 ? -25.0f : -18.0f;
                row->m_DistA0 = kind == 2 ? 14.0f : 13.0f;
                row->m_AngleA1 = kind == 2 ? -35.0f : -26.0f;
                row->m_DistA1 = kind == 2 ? 16.0f : 15.0f;
                row->m_AngleB0 = -12.0f;
                row->m_DistB0 = kind == 2 ? 4.5f : 0.0f;
                row->m_AngleB1 = -20.0f;
                row->m_DistB1 = kind == 2 ? 6.0f : 0.0f;
                table->AddRow(row);
                ++s_RunPathBenchRows;
            }
}

struct RunPathBenchLeg
{
    Game::RunPathSet* set = nullptr;
    Game::PathMove* move = nullptr;
    Game::RunPathRow* row = nullptr;
    std::vector<float> times;
    std::vector<float> parameters;  // the curve parameter of each step (the floor's input)
};

RunPathBenchLeg& RunPathBenchTheLeg()
{
    static RunPathBenchLeg leg;
    if (leg.set != nullptr)
        return leg;
    Game::MoverConstants::get_Instance()->Set(Game::MoverConstants::kSegmentCountIndex, static_cast<float>(kRunPathBenchSegments));
    RunPathBenchFillTable();
    leg.set = ScriptNew<Game::RunPathSet>();
    ScriptingGCHandleNew(leg.set, false);
    leg.set->Build(0.5f, 0.5f, 7.5f);
    leg.row = leg.set->FindRow(2, 0, 0);
    // No sink and no target: the step's own work, not the actor's setter.
    leg.move = Game::MatchNew<Game::PathMove>(static_cast<NuvexEngine::GameObject*>(nullptr), static_cast<Game::MatchPlayer*>(nullptr),
        static_cast<Game::PositionSink*>(nullptr));
    ScriptingGCHandleNew(leg.move, false);
    leg.move->SetRow(leg.row, true);
    const float lead = NuvexEngine::Vector3::Distance(leg.row->m_ControlB, leg.row->m_Start);
    for (int32_t i = 0; i < kRunPathBenchSteps; ++i)
    {
        // Steps over the curve part of the leg, where the table is walked.
        const float t = leg.row->m_LeadTime + (leg.row->m_TotalTime - leg.row->m_LeadTime) * static_cast<float>(i) / kRunPathBenchSteps;
        const float w = (t - leg.row->m_LeadTime) / (leg.row->m_TotalTime - leg.row->m_LeadTime) * (leg.row->m_PathLength - lead);
        leg.times.push_back(t);
        leg.parameters.push_back(Game::PathMove::CurveParameter(leg.row->m_Segments->Begin(), leg.row->m_Segments->Length(), w));
    }
    return leg;
}

void RunPathBenchStep(benchmark::State& state)
{
    RunPathBenchLeg& leg = RunPathBenchTheLeg();
    const uint64_t before = MemoryManager::GetCurrentThreadAllocationCount();
    const uint64_t managedBefore = GetScriptRuntimeThreadAllocationCount();
    uint64_t steps = 0;
    for (auto _ : state)
    {
        for (float t : leg.times)
            leg.move->Step(t);
        steps += kRunPathBenchSteps;
    }
    s_RunPathBenchAllocations += MemoryManager::GetCurrentThreadAllocationCount() - before;
    s_RunPathBenchManagedAllocations += GetScriptRuntimeThreadAllocationCount() - managedBefore;
    s_RunPathBenchStepsRun += steps;
    benchmark::DoNotOptimize(leg.move->m_Done);
}

void RunPathBenchFloor(benchmark::State& state)
{
    RunPathBenchLeg& leg = RunPathBenchTheLeg();
    const NuvexEngine::Vector3 b = leg.row->m_ControlB, a = leg.row->m_ControlA, end = leg.row->m_End;
    float sink = 0.0f;
    for (auto _ : state)
    {
        for (float u : leg.parameters)
        {
            const NuvexEngine::Vector3 p = Game::RunPathSet::CurvePoint(b, a, end, u);
            sink += p.x + p.z;
        }
        benchmark::DoNotOptimize(sink);
    }
}

// The same points produced one at a time, as a step must: each point is
// made whole before the next parameter is taken, so the loop cannot be
// spread over four parameters at once.
void RunPathBenchPointFloor(benchmark::State& state)
{
    RunPathBenchLeg& leg = RunPathBenchTheLeg();
    const NuvexEngine::Vector3 b = leg.row->m_ControlB, a = leg.row->m_ControlA, end = leg.row->m_End;
    for (auto _ : state)
    {
        for (float u : leg.parameters)
        {
            NuvexEngine::Vector3 p = Game::RunPathSet::CurvePoint(b, a, end, u);
            benchmark::DoNotOptimize(p);
        }
    }
}

void RunPathBenchBuild(benchmark::State& state)
{
    RunPathBenchTheLeg();
    for (auto _ : state)
    {
        Game::RunPathSet* set = ScriptNew<Game::RunPathSet>();
        set->Build(0.5f, 0.5f, 7.5f);
        benchmark::DoNotOptimize(set->m_Paths);
    }
    state.SetItemsProcessed(state.iterations() * s_RunPathBenchRows);
}

BENCHMARK(RunPathBenchStep)->Name("Nuvex/PathStep")->Unit(benchmark::kNanosecond);
BENCHMARK(RunPathBenchFloor)->Name("Floor/PathStep")->Unit(benchmark::kNanosecond);
BENCHMARK(RunPathBenchPointFloor)->Name("Floor/PathPoint")->Unit(benchmark::kNanosecond);
BENCHMARK(RunPathBenchBuild)->Name("Nuvex/Build")->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchSupport::PeerRatioOptions options;
    options.peerPrefix = "Floor/";
    options.ratioLabel = "step/floor";
    options.nameWidth = 20;
    BenchSupport::PeerRatioReporter reporter(options);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nNuvex: PathMove.Step, %d steps over a 27 m leg, N = %d / Floor: the quadratic Bezier at the same %d parameters\n"
                "(target: within 3x, no allocation per step)\n",
        kRunPathBenchSteps, kRunPathBenchSegments, kRunPathBenchSteps);
    reporter.PrintRatios();
    const auto step = reporter.Times().find("Nuvex/PathStep");
    const auto point = reporter.Times().find("Floor/PathPoint");
    if (step != reporter.Times().end() && point != reporter.Times().end() && point->second > 0)
        std::printf("%-20s step/floor = %.2f (one point a call)\n", "PathPoint", step->second / point->second);
    // The leg both sides ran, read back rather than assumed.
    const RunPathBenchLeg& leg = RunPathBenchTheLeg();
    std::printf("leg: %.1f m start to end, %.1f m path, %d curve segments, %zu parameters\n",
        NuvexEngine::Vector3::Distance(leg.row->m_Start, leg.row->m_End), leg.row->m_PathLength, leg.row->m_Segments->Length(), leg.parameters.size());
    const double steps = s_RunPathBenchStepsRun > 0 ? static_cast<double>(s_RunPathBenchStepsRun) : 1.0;
    std::printf("allocations per step: %.4f labelled, %.4f managed, over %llu steps\n", static_cast<double>(s_RunPathBenchAllocations) / steps,
        static_cast<double>(s_RunPathBenchManagedAllocations) / steps, static_cast<unsigned long long>(s_RunPathBenchStepsRun));
    const auto build = reporter.Times().find("Nuvex/Build");
    if (build != reporter.Times().end() && s_RunPathBenchRows > 0)
        std::printf("RunPathSet.Build: %.3f us per row (%d rows, N = %d)\n", build->second / s_RunPathBenchRows, s_RunPathBenchRows, kRunPathBenchSegments);
    benchmark::Shutdown();
    return 0;
}
