// An event with 10 runtime listeners invoked 1,000,000 times against a
// vector of 10 std::function calling the same methods on the same objects,
// in the same run. After the usual table it prints the event's time divided
// by the peer's (target: at most 4) and the managed bytes the event's steady
// invocations allocated (target: 0). On a busy machine run it with
// --benchmark_repetitions=N: the ratio then uses the fastest run of each.
#include <benchmark/benchmark.h>

#include <gc.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Runtime/Scripting/ScriptDelegate.h"
#include "ScriptApi/Core/Events/NuvexEvent.h"
#include "ScriptApi/Core/Object.h"

namespace EventBench
{
// A listener component: an engine object whose method adds the value.
class Counter : public NuvexEngine::Object
{
public:
    int64_t m_Total;
    int32_t m_Native;
    __attribute__((noinline)) void OnValue(int32_t value) { m_Total += value; }
};
}  // namespace EventBench

NUVEX_SCRIPT_CLASS(EventBench::Counter, NuvexEngine::Object, "Nuvex.EventBench.dll", "EventBench", "Counter");
NUVEX_SCRIPT_METHOD(EventBench::Counter, OnValue);

namespace
{
using EventBench::Counter;
using NuvexEngine::Events::NuvexAction;
using NuvexEngine::Events::NuvexEvent;

const int kListenerCount = 10;
const int kInvocations = 1000000;

// Managed objects stay reachable from this static array (the collector
// scans statics).
Counter* g_Counters[kListenerCount];
NuvexEvent<int32_t>* g_Event;
size_t g_SteadyBytes = 0;

void EventBenchSetUp()
{
    if (g_Event != nullptr)
        return;
    ScriptingMethodPtr method = ScriptingFindMethodByName(ScriptingClassOf<Counter>(), "OnValue");
    g_Event = ScriptNew<NuvexEvent<int32_t>>();
    for (int i = 0; i < kListenerCount; ++i)
    {
        g_Counters[i] = ScriptNew<Counter>();
        g_Counters[i]->m_CachedPtr = &g_Counters[i]->m_Native;  // a live engine object
        g_Event->AddListener(static_cast<NuvexAction<int32_t>*>(ScriptingDelegateCreate(ScriptingClassOf<NuvexAction<int32_t>>(), g_Counters[i], method)));
    }
    g_Event->Invoke(0);  // the snapshot is built by the first invocation
}

void EventInvoke_Nuvex(benchmark::State& state)
{
    EventBenchSetUp();
    for (auto _ : state)
    {
        const size_t before = GC_get_total_bytes();
        for (int i = 0; i < kInvocations; ++i)
            g_Event->Invoke(i);
        g_SteadyBytes += GC_get_total_bytes() - before;
    }
    benchmark::DoNotOptimize(g_Counters[0]->m_Total);
}

void EventInvoke_StdFunction(benchmark::State& state)
{
    EventBenchSetUp();
    std::vector<std::function<void(int32_t)>> listeners;
    for (int i = 0; i < kListenerCount; ++i)
    {
        Counter* counter = g_Counters[i];
        listeners.emplace_back([counter](int32_t value) { counter->OnValue(value); });
    }
    for (auto _ : state)
        for (int i = 0; i < kInvocations; ++i)
            for (const std::function<void(int32_t)>& listener : listeners)
                listener(i);
    benchmark::DoNotOptimize(g_Counters[0]->m_Total);
}

BENCHMARK(EventInvoke_Nuvex)->Unit(benchmark::kMillisecond);
BENCHMARK(EventInvoke_StdFunction)->Unit(benchmark::kMillisecond);

class EventRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            const std::string name = run.run_name.str();
            const double time = run.GetAdjustedCPUTime();
            if (run.run_type == Run::RT_Iteration)
            {
                auto found = m_Fastest.find(name);
                if (found == m_Fastest.end() || time < found->second)
                    m_Fastest[name] = time;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        auto ours = m_Fastest.find("EventInvoke_Nuvex");
        auto peer = m_Fastest.find("EventInvoke_StdFunction");
        if (ours != m_Fastest.end() && peer != m_Fastest.end() && peer->second > 0.0)
            std::printf("\nevent time / std::function time: %.3f (target: at most 4)\n", ours->second / peer->second);
        std::printf("managed bytes allocated by steady invocations: %zu (target: 0)\n", g_SteadyBytes);
    }

private:
    std::map<std::string, double> m_Fastest;
};
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    EventRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
