// Engine string and array against the C++ standard library on the same work:
// short texts (inline in both), texts that need the heap, and array growth.
// Prints engine time / standard time per case after the usual table.
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "bench/PeerRatioReporter.h"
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

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    BenchSupport::PeerRatioReporter reporter(BenchSupport::PeerRatioOptions{.peerPrefix = "Std/", .ratioLabel = "engine/std", .nameWidth = 24, .cpuTime = true});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
