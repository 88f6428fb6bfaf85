// One pass of the player loop's default tree, with each of the 112 system
// slots holding an empty function, against a flat loop calling the same 112
// function pointers. The tree's FixedUpdate phase runs once per pass (its
// condition answers true once, then false), so both sides make the same 112
// calls; the difference is the walk itself: the running flag, the play
// snapshot, the pending-tree check, the descendant counts and the slot reads.
// Also counts the memory manager's allocations during the passes (target 0)
// and prints the ratio (target within 1.5x).
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/PlayerLoop/PlayerLoop.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/DynamicArray.h"

namespace
{
template<int N>
__attribute__((noinline)) void BenchEmptySystem()
{
    asm volatile("");
}

template<int... N>
void BenchFillSlots(PlayerLoopCallback* slots, std::integer_sequence<int, N...>)
{
    ((slots[N] = &BenchEmptySystem<N>), ...);
}

// The same 112 pointers, for the flat loop.
PlayerLoopCallback s_BenchFlatFunctions[kPlayerLoopSystemCount];

bool s_BenchFixedStepDue = false;
bool BenchStepOncePerPass()
{
    s_BenchFixedStepDue = !s_BenchFixedStepDue;
    return s_BenchFixedStepDue;
}

bool BenchSilence(int, const char*, va_list)
{
    return false;
}

uint64_t s_BenchAllocationsInPasses = 0;
uint64_t s_BenchPasses = 0;

void SetUpTree()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    PlayerLoopCallbackTable& table = GetPlayerLoopCallbackTable();
    BenchFillSlots(table.systemCallbacks, std::make_integer_sequence<int, kPlayerLoopSystemCount>());
    for (int i = 0; i < kPlayerLoopSystemCount; ++i)
        s_BenchFlatFunctions[i] = table.systemCallbacks[i];

    // The first pass builds the default tree; a copy of it whose FixedUpdate
    // condition runs the phase once per pass then becomes current (there is
    // no time manager here to make steps due).
    SetLogConsoleCallback(&BenchSilence); // the script classes the bench lacks
    PlayerLoop();
    SetLogConsoleCallback(nullptr);
    const PlayerLoopNodeArray& defaultTree = GetDefaultPlayerLoop();
    PlayerLoopNodeArray& tree = BeginScriptPlayerLoop(defaultTree.size());
    for (size_t i = 0; i < defaultTree.size(); ++i)
        tree[i] = defaultTree[i];
    for (PlayerLoopNode& node : tree)
        if (node.loopCondition != nullptr)
            node.loopCondition = &BenchStepOncePerPass;
    CommitScriptPlayerLoop();
    PlayerLoop();
}

void DefaultTreePass(benchmark::State& state)
{
    SetUpTree();
    const uint64_t before = MemoryManager::GetCurrentThreadAllocationCount();
    uint64_t passes = 0;
    for (auto _ : state)
    {
        PlayerLoop();
        ++passes;
    }
    s_BenchAllocationsInPasses += MemoryManager::GetCurrentThreadAllocationCount() - before;
    s_BenchPasses += passes;
}
BENCHMARK(DefaultTreePass);

void FlatCalls(benchmark::State& state)
{
    SetUpTree();
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(s_BenchFlatFunctions);
        for (PlayerLoopCallback function : s_BenchFlatFunctions)
            function();
    }
}
BENCHMARK(FlatCalls);

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            m_Nanoseconds[run.run_name.function_name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintSummary()
    {
        const double tree = m_Nanoseconds["DefaultTreePass"];
        const double flat = m_Nanoseconds["FlatCalls"];
        if (tree > 0 && flat > 0)
            printf("default tree pass / flat calls: %.2fx CPU (%.1f ns vs %.1f ns; target within 1.5x)\n", tree / flat, tree,
                   flat);
        printf("allocations in %llu passes: %llu (target 0)\n", static_cast<unsigned long long>(s_BenchPasses),
               static_cast<unsigned long long>(s_BenchAllocationsInPasses));
    }

private:
    std::map<std::string, double> m_Nanoseconds;
};
} // namespace

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    CleanupPlayerLoop();
    return 0;
}
