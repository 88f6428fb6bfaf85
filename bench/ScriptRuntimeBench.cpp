// The script runtime against plain C++ on the same work:
// - a method invoked through the runtime by its handle vs a direct call;
// - managed allocation (collected heap) vs malloc/free of the same size.
// Prints each pair's ratio after the runs.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>
#include "Runtime/Scripting/ScriptClass.h"

namespace BenchGame
{
class Counter : public ScriptingObject
{
public:
    int64_t m_Total;
    int64_t m_Pad[2];
    __attribute__((noinline)) void Accumulate(int32_t value) { m_Total += value; }
    __attribute__((noinline)) int32_t Twice(int32_t value) { return value * 2; }
};
}  // namespace BenchGame

NUVEX_SCRIPT_CLASS(BenchGame::Counter, ScriptingObject, "Bench.dll", "Bench", "Counter");
NUVEX_SCRIPT_METHOD(BenchGame::Counter, Accumulate);
NUVEX_SCRIPT_METHOD(BenchGame::Counter, Twice);

namespace
{
using BenchGame::Counter;

void DirectCall(benchmark::State& state)
{
    Counter* counter = ScriptNew<Counter>();
    int32_t value = 3;
    for (auto _ : state)
    {
        counter->Accumulate(value);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counter->m_Total);
}
BENCHMARK(DirectCall);

void InvokeByHandle(benchmark::State& state)
{
    Counter* counter = ScriptNew<Counter>();
    ScriptingMethodPtr method = ScriptingFindMethodByName(ScriptingClassOf<Counter>(), "Accumulate");
    int32_t value = 3;
    void* args[] = {&value};
    ScriptingExceptionPtr exception = nullptr;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(ScriptingInvokeMethod(method, counter, args, &exception));
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counter->m_Total);
}
BENCHMARK(InvokeByHandle);

// With a value result, which the runtime returns boxed (one allocation).
void InvokeBoxedResult(benchmark::State& state)
{
    Counter* counter = ScriptNew<Counter>();
    ScriptingMethodPtr method = ScriptingFindMethodByName(ScriptingClassOf<Counter>(), "Twice");
    int32_t value = 3;
    void* args[] = {&value};
    for (auto _ : state)
        benchmark::DoNotOptimize(ScriptingInvokeMethod(method, counter, args, nullptr));
}
BENCHMARK(InvokeBoxedResult);

void DirectBoxedResult(benchmark::State& state)
{
    Counter* counter = ScriptNew<Counter>();
    for (auto _ : state)
        benchmark::DoNotOptimize(counter->Twice(3));
}
BENCHMARK(DirectBoxedResult);

void Malloc(benchmark::State& state)
{
    const size_t size = sizeof(Counter);
    for (auto _ : state)
    {
        void* p = malloc(size);
        benchmark::DoNotOptimize(p);
        free(p);
    }
}
BENCHMARK(Malloc);

// Objects that live a while before they are freed, as script objects do:
// each allocation frees the one made 4096 allocations earlier.
void MallocLiveWindow(benchmark::State& state)
{
    const size_t size = sizeof(Counter);
    constexpr size_t kWindow = 4096;
    std::vector<void*> window(kWindow, nullptr);
    size_t i = 0;
    for (auto _ : state)
    {
        free(window[i]);
        window[i] = malloc(size);
        benchmark::DoNotOptimize(window[i]);
        i = (i + 1) & (kWindow - 1);
    }
    for (void* p : window)
        free(p);
}
BENCHMARK(MallocLiveWindow);

// The collector frees in its collections, so their cost is in the figure.
void ManagedNew(benchmark::State& state)
{
    ScriptingClassPtr klass = ScriptingClassOf<Counter>();
    for (auto _ : state)
        benchmark::DoNotOptimize(ScriptingObjectNew(klass));
}
BENCHMARK(ManagedNew);

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Single runs, or the median when repetitions are asked for.
        for (const Run& run : runs)
        {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const std::string& name = run.run_name.function_name;
            m_Nanoseconds[name] = run.GetAdjustedRealTime();
            m_CpuNanoseconds[name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios()
    {
        PrintRatio("invoke by handle / direct call", "InvokeByHandle", "DirectCall");
        PrintRatio("invoke, boxed result / direct call", "InvokeBoxedResult", "DirectBoxedResult");
        PrintRatio("managed new / malloc+free at once", "ManagedNew", "Malloc");
        PrintRatio("managed new / malloc+free 4096 later", "ManagedNew", "MallocLiveWindow");
        auto overhead = [&](const char* a, const char* b) { return m_Nanoseconds[a] - m_Nanoseconds[b]; };
        printf("invocation overhead: %.1f ns per call (target < 50 ns)\n", overhead("InvokeByHandle", "DirectCall"));
    }

private:
    void PrintRatio(const char* label, const char* a, const char* b)
    {
        if (m_Nanoseconds.count(a) && m_Nanoseconds.count(b) && m_Nanoseconds[b] > 0 && m_CpuNanoseconds[b] > 0)
            printf("%s: %.2fx wall (%.1f ns vs %.1f ns), %.2fx CPU (%.1f ns vs %.1f ns)\n", label,
                m_Nanoseconds[a] / m_Nanoseconds[b], m_Nanoseconds[a], m_Nanoseconds[b],
                m_CpuNanoseconds[a] / m_CpuNanoseconds[b], m_CpuNanoseconds[a], m_CpuNanoseconds[b]);
    }

    std::map<std::string, double> m_Nanoseconds;
    std::map<std::string, double> m_CpuNanoseconds;
};
}  // namespace

int main(int argc, char** argv)
{
    ScriptingRuntimeInitialize("Bench");
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    ScriptingRuntimeShutdown();
    return 0;
}
