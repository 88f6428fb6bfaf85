// The script API's hot paths against their floors and peers in the same run:
// a resolved binding wrapper call against a direct call of the same native
// through a function pointer (an int argument, a getter without arguments and
// an _Injected Vector3 getter), and the vector and rotation operations game
// code runs most (Normalize, Dot, Cross, Lerp, the quaternion product and
// point rotation) over 1,000,000 elements against glm on the same data.
// After the usual table it prints, per pair, the peer's time divided by ours
// (above 1: ours is faster); the targets are 1/1.2 for the wrapper and 1/1.3
// for the math. On a busy machine run it with --benchmark_repetitions=N: the
// ratios then use the fastest run of each.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Runtime/Scripting/ScriptingApi.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Vector3.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace
{
using NuvexEngine::Quaternion;
using NuvexEngine::Vector3;

const size_t kElementCount = 1000000;
const int kCallsPerIteration = 1000;

// ---------------------------------------------------------------------------
// The binding wrapper
// ---------------------------------------------------------------------------

__attribute__((noinline)) int32_t BenchNative(int32_t value)
{
    benchmark::DoNotOptimize(value);
    return value + 1;
}

// The floor: the native's address read from memory each call, then called.
int32_t (*volatile g_DirectNative)(int32_t) = &BenchNative;

BindingWrapper<int32_t(int32_t)>& BenchWrapper()
{
    static constinit BindingWrapper<int32_t(int32_t)> s_Wrapper{"NuvexEngine.Bench::Native(System.Int32)"};
    return s_Wrapper;
}

void ResolvedWrapperCall_Nuvex(benchmark::State& state)
{
    AddInternalCall("NuvexEngine.Bench::Native", reinterpret_cast<const void*>(&BenchNative));
    BindingWrapper<int32_t(int32_t)>& wrapper = BenchWrapper();
    wrapper(0);  // resolved before timing
    int32_t value = 0;
    for (auto _ : state)
        for (int i = 0; i < kCallsPerIteration; ++i)
            value = wrapper(value);
    benchmark::DoNotOptimize(value);
    state.SetItemsProcessed(state.iterations() * kCallsPerIteration);
}

void ResolvedWrapperCall_Direct(benchmark::State& state)
{
    int32_t value = 0;
    for (auto _ : state)
        for (int i = 0; i < kCallsPerIteration; ++i)
            value = g_DirectNative(value);
    benchmark::DoNotOptimize(value);
    state.SetItemsProcessed(state.iterations() * kCallsPerIteration);
}

// A getter without arguments (the receiver only, as "get_layer()") and an
// _Injected getter of a Vector3 (a zeroed local, its address, the local), each
// through its resolved wrapper against a call of the same native through a
// pointer read from memory.
struct BenchReceiver
{
    int32_t layer;
    Vector3 position;
};

__attribute__((noinline)) int32_t BenchGetLayer(BenchReceiver* self)
{
    benchmark::DoNotOptimize(self);
    return self->layer;
}

__attribute__((noinline)) void BenchGetPositionInjected(BenchReceiver* self, Vector3* out)
{
    benchmark::DoNotOptimize(self);
    *out = self->position;
}

int32_t (*volatile g_DirectGetLayer)(BenchReceiver*) = &BenchGetLayer;
void (*volatile g_DirectGetPosition)(BenchReceiver*, Vector3*) = &BenchGetPositionInjected;

__attribute__((noinline)) int32_t BenchWrappedGetLayer(BenchReceiver* self)
{
    static constinit BindingWrapper<int32_t(BenchReceiver*)> s_Native{"NuvexEngine.Bench::get_layer()"};
    return s_Native(self);
}

__attribute__((noinline)) Vector3 BenchWrappedGetPosition(BenchReceiver* self)
{
    static constinit BindingWrapper<void(BenchReceiver*, Vector3*)> s_Native{"NuvexEngine.Bench::get_position_Injected(NuvexEngine.Vector3&)"};
    Vector3 result(0.0f, 0.0f, 0.0f);
    s_Native(self, &result);
    return result;
}

__attribute__((noinline)) int32_t BenchDirectGetLayer(BenchReceiver* self)
{
    return g_DirectGetLayer(self);
}

__attribute__((noinline)) Vector3 BenchDirectGetPosition(BenchReceiver* self)
{
    Vector3 result(0.0f, 0.0f, 0.0f);
    g_DirectGetPosition(self, &result);
    return result;
}

BenchReceiver g_BenchReceiver = {5, Vector3(1.0f, 2.0f, 3.0f)};

void GetterCall_Nuvex(benchmark::State& state)
{
    AddInternalCall("NuvexEngine.Bench::get_layer", reinterpret_cast<const void*>(&BenchGetLayer));
    BenchWrappedGetLayer(&g_BenchReceiver);  // resolved before timing
    int32_t sum = 0;
    for (auto _ : state)
        for (int i = 0; i < kCallsPerIteration; ++i)
            sum += BenchWrappedGetLayer(&g_BenchReceiver);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kCallsPerIteration);
}

void GetterCall_Direct(benchmark::State& state)
{
    int32_t sum = 0;
    for (auto _ : state)
        for (int i = 0; i < kCallsPerIteration; ++i)
            sum += BenchDirectGetLayer(&g_BenchReceiver);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kCallsPerIteration);
}

void InjectedVector3Getter_Nuvex(benchmark::State& state)
{
    AddInternalCall("NuvexEngine.Bench::get_position_Injected", reinterpret_cast<const void*>(&BenchGetPositionInjected));
    BenchWrappedGetPosition(&g_BenchReceiver);
    float sum = 0.0f;
    for (auto _ : state)
        for (int i = 0; i < kCallsPerIteration; ++i)
            sum += BenchWrappedGetPosition(&g_BenchReceiver).y;
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kCallsPerIteration);
}

void InjectedVector3Getter_Direct(benchmark::State& state)
{
    float sum = 0.0f;
    for (auto _ : state)
        for (int i = 0; i < kCallsPerIteration; ++i)
            sum += BenchDirectGetPosition(&g_BenchReceiver).y;
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kCallsPerIteration);
}

// ---------------------------------------------------------------------------
// Vectors and rotations
// ---------------------------------------------------------------------------

// A fixed linear congruential sequence, so every run sees the same data.
struct BenchSequence
{
    uint32_t state = 2024u;
    float Next(float lo, float hi)
    {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
    }
};

struct BenchData
{
    std::vector<Vector3> a, b, vectorsOut;
    std::vector<glm::vec3> glmA, glmB, glmVectorsOut;
    std::vector<float> t, floatsOut;
    std::vector<Quaternion> qa, qb, quaternionsOut;
    std::vector<glm::quat> glmQa, glmQb, glmQuaternionsOut;

    BenchData()
    {
        BenchSequence s;
        for (size_t i = 0; i < kElementCount; ++i)
        {
            const Vector3 va(s.Next(-10, 10), s.Next(-10, 10), s.Next(-10, 10));
            const Vector3 vb(s.Next(-10, 10), s.Next(-10, 10), s.Next(-10, 10));
            a.push_back(va);
            b.push_back(vb);
            glmA.emplace_back(va.x, va.y, va.z);
            glmB.emplace_back(vb.x, vb.y, vb.z);
            t.push_back(s.Next(0, 1));
            Quaternion q1(s.Next(-1, 1), s.Next(-1, 1), s.Next(-1, 1), s.Next(-1, 1));
            Quaternion q2(s.Next(-1, 1), s.Next(-1, 1), s.Next(-1, 1), s.Next(-1, 1));
            qa.push_back(q1);
            qb.push_back(q2);
            glmQa.emplace_back(q1.w, q1.x, q1.y, q1.z);
            glmQb.emplace_back(q2.w, q2.x, q2.y, q2.z);
        }
        vectorsOut.resize(kElementCount);
        glmVectorsOut.resize(kElementCount);
        floatsOut.resize(kElementCount);
        quaternionsOut.resize(kElementCount);
        glmQuaternionsOut.resize(kElementCount);
    }
};

BenchData& Data()
{
    static BenchData s_Data;
    return s_Data;
}

template<class F>
void RunElements(benchmark::State& state, F body)
{
    for (auto _ : state)
    {
        for (size_t i = 0; i < kElementCount; ++i)
            body(i);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kElementCount));
}

void Normalize_Nuvex(benchmark::State& state)
{
    BenchData& d = Data();
    RunElements(state, [&](size_t i) { d.vectorsOut[i] = Vector3::Normalize(d.a[i]); });
}

void Normalize_Glm(benchmark::State& state)
{
    BenchData& d = Data();
    RunElements(state, [&](size_t i) { d.glmVectorsOut[i] = glm::normalize(d.glmA[i]); });
}

void Dot_Nuvex(benchmark::State& state)
{
    BenchData& d = Data();
    RunElements(state, [&](size_t i) { d.floatsOut[i] = Vector3::Dot(d.a[i], d.b[i]); });
}

void Dot_Glm(benchmark::State& state)
{
    BenchData& d = Data();
    RunElements(state, [&](size_t i) { d.floatsOut[i] = glm::dot(d.glmA[i], d.glmB[i]); });
}

void Cross_Nuvex(benchmark::State& state)
{
    BenchData& d = Data();
    RunElements(state, [&](size_t i) { d.vectorsOut[i] = Vector3::Cross(d.a[i], d.b[i]); });
}

void Cross_Glm(benchmark::State& state)
{
    BenchData& d = Data();
    RunElements(state, [&](size_t i) { d.glmVectorsOut[i] = glm::cross(d.glmA[i], d.glmB[i]); });
}

void Lerp_Nuvex(benchmark::State& state)
{
    BenchData& d = Data();
    RunElements(state, [&](size_t i) { d.vectorsOut[i] = Vector3::Lerp(d.a[i], d.b[i], d.t[i]); });
}

void Lerp_Glm(benchmark::State& state)
{
    BenchData& d = Data();
    RunElements(state, [&](size_t i) { d.glmVectorsOut[i] = glm::mix(d.glmA[i], d.glmB[i], d.t[i]); });
}

void QuaternionProduct_Nuvex(benchmark::State& state)
{
    BenchData& d = Data();
    RunElements(state, [&](size_t i) { d.quaternionsOut[i] = d.qa[i] * d.qb[i]; });
}

void QuaternionProduct_Glm(benchmark::State& state)
{
    BenchData& d = Data();
    RunElements(state, [&](size_t i) { d.glmQuaternionsOut[i] = d.glmQa[i] * d.glmQb[i]; });
}

void PointRotation_Nuvex(benchmark::State& state)
{
    BenchData& d = Data();
    RunElements(state, [&](size_t i) { d.vectorsOut[i] = d.qa[i] * d.a[i]; });
}

void PointRotation_Glm(benchmark::State& state)
{
    BenchData& d = Data();
    RunElements(state, [&](size_t i) { d.glmVectorsOut[i] = d.glmQa[i] * d.glmA[i]; });
}

BENCHMARK(ResolvedWrapperCall_Nuvex);
BENCHMARK(ResolvedWrapperCall_Direct);
BENCHMARK(GetterCall_Nuvex);
BENCHMARK(GetterCall_Direct);
BENCHMARK(InjectedVector3Getter_Nuvex);
BENCHMARK(InjectedVector3Getter_Direct);
BENCHMARK(Normalize_Nuvex);
BENCHMARK(Normalize_Glm);
BENCHMARK(Dot_Nuvex);
BENCHMARK(Dot_Glm);
BENCHMARK(Cross_Nuvex);
BENCHMARK(Cross_Glm);
BENCHMARK(Lerp_Nuvex);
BENCHMARK(Lerp_Glm);
BENCHMARK(QuaternionProduct_Nuvex);
BENCHMARK(QuaternionProduct_Glm);
BENCHMARK(PointRotation_Nuvex);
BENCHMARK(PointRotation_Glm);

// Prints the usual table and remembers each benchmark's CPU time per iteration.
class ScriptApiRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With --benchmark_repetitions the fastest repetition counts (other
        // load on the machine only ever adds time); when only aggregates are
        // reported, the median.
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
        std::printf("\npeer time / nuvex time (above 1: nuvex is faster; targets: wrapper >= %.3f, math >= %.3f)\n", 1.0 / 1.2, 1.0 / 1.3);
        for (const auto& [name, time] : times)
        {
            const std::string suffix = "_Nuvex";
            if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const std::string subject = name.substr(0, name.size() - suffix.size());
            for (const char* peerSuffix : {"_Glm", "_Direct"})
            {
                auto peer = times.find(subject + peerSuffix);
                if (peer != times.end() && time > 0.0)
                    std::printf("  %-22s vs %-7s %8.3f\n", subject.c_str(), peerSuffix + 1, peer->second / time);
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
    ScriptApiRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
