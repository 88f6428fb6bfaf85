// Engine string and array against the C++ standard library on the same work:
// short texts (inline in both), texts that need the heap, and array growth.
// Prints engine time / standard time per case after the usual table.
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
const char kShort[] = "PlayerLoop";
const char kLong[] = "PostLateUpdate.ProcessWebSendMessages";

template<typename String>
void AppendShort(benchmark::State& state)
{
    const char* text = kShort;
    const char* suffix = ".Tick";
    for (auto _ : state)
    {
        // Opaque inputs: the compiler may not fold the work away.
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(suffix);
        String s(text);
        s += suffix;
        benchmark::DoNotOptimize(s.data());
    }
}

template<typename String>
void AppendLong(benchmark::State& state)
{
    const char* text = kLong;
    const char* piece = kShort;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(piece);
        String s(text);
        for (int i = 0; i < 8; ++i)
            s += piece;
        benchmark::DoNotOptimize(s.data());
    }
}

template<typename Array>
void PushBack(benchmark::State& state)
{
    for (auto _ : state)
    {
        Array a;
        for (int i = 0; i < 1000; ++i)
            a.push_back(i);
        benchmark::DoNotOptimize(a.data());
    }
}

BENCHMARK_TEMPLATE(AppendShort, core::string)->Name("Nuvex/AppendShort");
BENCHMARK_TEMPLATE(AppendShort, std::string)->Name("Std/AppendShort");
BENCHMARK_TEMPLATE(AppendLong, core::string)->Name("Nuvex/AppendLong");
BENCHMARK_TEMPLATE(AppendLong, std::string)->Name("Std/AppendLong");
BENCHMARK_TEMPLATE(PushBack, dynamic_array<int>)->Name("Nuvex/PushBack1000");
BENCHMARK_TEMPLATE(PushBack, std::vector<int>)->Name("Std/PushBack1000");

// Collects per-iteration times to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            m_Times[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    void PrintRatios() const
    {
        for (const auto& [name, time] : m_Times)
        {
            if (name.rfind("Nuvex/", 0) != 0)
                continue;
            auto peer = m_Times.find("Std/" + name.substr(6));
            if (peer != m_Times.end() && peer->second > 0)
                printf("%-24s engine/std = %.2f\n", name.substr(6).c_str(), time / peer->second);
        }
    }

private:
    std::map<std::string, double> m_Times;
};
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
