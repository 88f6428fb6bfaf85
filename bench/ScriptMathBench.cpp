// The script API's random draws and matrix arithmetic against their floors
// in the same run: Random.Range (float) and the integer range through their
// binding wrappers into the engine's natives against a bare xorshift-128
// loop computing the same values inline; the script Matrix4x4 product and
// point transforms against the engine's native Matrix4x4f over the same
// 10,000 matrices and points. After the usual table it prints, per pair,
// the floor's time divided by ours (above 1: ours is faster); the target is
// 1/1.5 for each. On a busy machine run it with --benchmark_repetitions=N:
// the ratios then use the fastest run of each.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Random.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/ScriptBindings/RandomBindings.h"
#include "ScriptApi/Core/Matrix4x4.h"
#include "ScriptApi/Core/Random.h"

namespace
{
const int kDrawsPerIteration = 1000;
const size_t kMatrixCount = 10000;

// ---------------------------------------------------------------------------
// Random draws
// ---------------------------------------------------------------------------

// The published step and unit float, inline.
inline uint32_t BenchXorshiftStep(RandomState& s)
{
    const uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

inline float BenchXorshiftUnit(RandomState& s)
{
    return static_cast<float>(BenchXorshiftStep(s) & 0x7FFFFFu) * std::bit_cast<float>(0x34000001u);
}

void SeedGlobalRandomForBench()
{
    RegisterRandomInternalCalls();
    GetGlobalRandom() = RandomState{123456789u, 362436069u, 521288629u, 88675123u};
}

void RandomRange_Nuvex(benchmark::State& state)
{
    SeedGlobalRandomForBench();
    float sum = 0.0f;
    for (auto _ : state)
        for (int i = 0; i < kDrawsPerIteration; ++i)
            sum += NuvexEngine::Random::Range(-2.0f, 5.0f);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kDrawsPerIteration);
}

void RandomRange_Bare(benchmark::State& state)
{
    RandomState random{123456789u, 362436069u, 521288629u, 88675123u};
    float sum = 0.0f;
    for (auto _ : state)
        for (int i = 0; i < kDrawsPerIteration; ++i)
        {
            const float f = BenchXorshiftUnit(random);
            sum += f * -2.0f + (1.0f - f) * 5.0f;
        }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kDrawsPerIteration);
}

// The same loop over the engine's global state in memory, without the
// calls: shows how much of the wrapper's cost is the state living in memory
// across calls rather than in registers.
void RandomRange_GlobalState(benchmark::State& state)
{
    SeedGlobalRandomForBench();
    RandomState& global = GetGlobalRandom();
    float sum = 0.0f;
    for (auto _ : state)
        for (int i = 0; i < kDrawsPerIteration; ++i)
        {
            const float f = BenchXorshiftUnit(global);
            sum += f * -2.0f + (1.0f - f) * 5.0f;
            benchmark::ClobberMemory();
        }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kDrawsPerIteration);
}

void RandomRangeInt_Nuvex(benchmark::State& state)
{
    SeedGlobalRandomForBench();
    int32_t sum = 0;
    for (auto _ : state)
        for (int i = 0; i < kDrawsPerIteration; ++i)
            sum += NuvexEngine::Random::Range(3, 1000);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kDrawsPerIteration);
}

void RandomRangeInt_Bare(benchmark::State& state)
{
    RandomState random{123456789u, 362436069u, 521288629u, 88675123u};
    int32_t sum = 0;
    // The range as a run-time value, as the wrapper sees it.
    volatile int32_t minValue = 3, maxValue = 1000;
    for (auto _ : state)
    {
        const int32_t lo = minValue, hi = maxValue;
        for (int i = 0; i < kDrawsPerIteration; ++i)
            sum += static_cast<int32_t>(static_cast<uint32_t>(lo) + BenchXorshiftStep(random) % (static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo)));
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kDrawsPerIteration);
}

// ---------------------------------------------------------------------------
// Matrices
// ---------------------------------------------------------------------------

// The same data for both sides: a fixed sequence of affine matrices and points.
struct MatrixBenchData
{
    std::vector<Matrix4x4f> native;
    std::vector<NuvexEngine::Matrix4x4> script;
    std::vector<Vector3f> nativePoints;
    std::vector<NuvexEngine::Vector3> scriptPoints;
};

const MatrixBenchData& GetMatrixBenchData()
{
    static const MatrixBenchData data = [] {
        MatrixBenchData d;
        uint32_t seed = 12345u;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / 16777216.0f * 2.0f - 1.0f;
        };
        for (size_t i = 0; i < kMatrixCount; ++i)
        {
            Matrix4x4f m;
            float* values = m.GetPtr();
            for (int k = 0; k < 16; ++k)
                values[k] = next();
            values[3] = values[7] = values[11] = 0.0f;
            values[15] = 1.0f;
            d.native.push_back(m);
            NuvexEngine::Matrix4x4 s;
            for (int k = 0; k < 16; ++k)
                s[k] = values[k];
            d.script.push_back(s);
            const float x = next(), y = next(), z = next();
            d.nativePoints.push_back(Vector3f(x, y, z));
            d.scriptPoints.push_back(NuvexEngine::Vector3(x, y, z));
        }
        return d;
    }();
    return data;
}

void MatrixProduct_Nuvex(benchmark::State& state)
{
    const MatrixBenchData& d = GetMatrixBenchData();
    std::vector<NuvexEngine::Matrix4x4> out(kMatrixCount);
    for (auto _ : state)
    {
        for (size_t i = 0; i + 1 < kMatrixCount; ++i)
            out[i] = d.script[i] * d.script[i + 1];
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kMatrixCount - 1));
}

void MatrixProduct_Native(benchmark::State& state)
{
    const MatrixBenchData& d = GetMatrixBenchData();
    std::vector<Matrix4x4f> out(kMatrixCount);
    for (auto _ : state)
    {
        for (size_t i = 0; i + 1 < kMatrixCount; ++i)
            MultiplyMatrices4x4(&d.native[i], &d.native[i + 1], &out[i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kMatrixCount - 1));
}

void MultiplyPoint_Nuvex(benchmark::State& state)
{
    const MatrixBenchData& d = GetMatrixBenchData();
    std::vector<NuvexEngine::Vector3> out(kMatrixCount);
    for (auto _ : state)
    {
        for (size_t i = 0; i < kMatrixCount; ++i)
            out[i] = d.script[i].MultiplyPoint(d.scriptPoints[i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kMatrixCount));
}

void MultiplyPoint_Native(benchmark::State& state)
{
    const MatrixBenchData& d = GetMatrixBenchData();
    std::vector<Vector3f> out(kMatrixCount);
    for (auto _ : state)
    {
        for (size_t i = 0; i < kMatrixCount; ++i)
            d.native[i].PerspectiveMultiplyPoint3(d.nativePoints[i], out[i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kMatrixCount));
}

void MultiplyPoint3x4_Nuvex(benchmark::State& state)
{
    const MatrixBenchData& d = GetMatrixBenchData();
    std::vector<NuvexEngine::Vector3> out(kMatrixCount);
    for (auto _ : state)
    {
        for (size_t i = 0; i < kMatrixCount; ++i)
            out[i] = d.script[i].MultiplyPoint3x4(d.scriptPoints[i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kMatrixCount));
}

void MultiplyPoint3x4_Native(benchmark::State& state)
{
    const MatrixBenchData& d = GetMatrixBenchData();
    std::vector<Vector3f> out(kMatrixCount);
    for (auto _ : state)
    {
        for (size_t i = 0; i < kMatrixCount; ++i)
            out[i] = d.native[i].MultiplyPoint3(d.nativePoints[i]);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kMatrixCount));
}

BENCHMARK(RandomRange_Nuvex);
BENCHMARK(RandomRange_Bare);
BENCHMARK(RandomRange_GlobalState);
BENCHMARK(RandomRangeInt_Nuvex);
BENCHMARK(RandomRangeInt_Bare);
BENCHMARK(MatrixProduct_Nuvex);
BENCHMARK(MatrixProduct_Native);
BENCHMARK(MultiplyPoint_Nuvex);
BENCHMARK(MultiplyPoint_Native);
BENCHMARK(MultiplyPoint3x4_Nuvex);
BENCHMARK(MultiplyPoint3x4_Native);

// Prints the usual table and remembers each benchmark's CPU time per iteration.
class ScriptMathRatioReporter : public benchmark::ConsoleReporter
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
            else if (run.aggregate_name == "median")
                m_Median[name] = time;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        const std::map<std::string, double>& times = m_Fastest.empty() ? m_Median : m_Fastest;
        std::printf("\nfloor time / nuvex time (above 1: nuvex is faster; target >= %.3f)\n", 1.0 / 1.5);
        for (const auto& [name, time] : times)
        {
            const std::string suffix = "_Nuvex";
            if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const std::string subject = name.substr(0, name.size() - suffix.size());
            for (const char* peerSuffix : {"_Bare", "_GlobalState", "_Native"})
            {
                auto peer = times.find(subject + peerSuffix);
                if (peer != times.end() && time > 0.0)
                    std::printf("  %-18s vs %-12s %8.3f\n", subject.c_str(), peerSuffix + 1, peer->second / time);
            }
        }
    }

private:
    std::map<std::string, double> m_Fastest;
    std::map<std::string, double> m_Median;
};
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ScriptMathRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
