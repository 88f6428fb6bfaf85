// AnimationCurve.Evaluate through the script class (its binding wrapper into
// the engine's native) against the engine's AnimationCurve::Evaluate called
// directly, on the same keys and the same times, in the same run: a
// ten-key curve of smooth segments, 1,000 evaluations per iteration, once
// with times walking forward through the curve (each segment's cache reused)
// and once jumping between segments. After the usual table it prints, per
// pair, the native time divided by ours (above 1: ours is faster); the
// target is at least 1/1.5. On a busy machine run it with
// --benchmark_repetitions=N: the ratios then use the fastest run of each.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/ScriptBindings/AnimationCurveBindings.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "ScriptApi/Core/AnimationCurve.h"

namespace
{
const int kCurveBenchEvaluations = 1000;
const int kCurveBenchKeys = 10;

std::vector<Keyframe> CurveBenchKeys()
{
    std::vector<Keyframe> keys;
    for (int i = 0; i < kCurveBenchKeys; ++i)
    {
        Keyframe key(static_cast<float>(i), static_cast<float>((i * 7) % 5));
        key.inSlope = key.outSlope = static_cast<float>(i % 3) - 1.0f;
        keys.push_back(key);
    }
    return keys;
}

std::vector<float> CurveBenchTimes(bool jumping)
{
    std::vector<float> times;
    for (int i = 0; i < kCurveBenchEvaluations; ++i)
    {
        const float forward = static_cast<float>(i) * (kCurveBenchKeys - 1) / kCurveBenchEvaluations;
        times.push_back(jumping ? static_cast<float>((i * 37) % (kCurveBenchKeys - 1)) + 0.5f : forward);
    }
    return times;
}

NuvexEngine::AnimationCurve* NewScriptCurveForBench()
{
    RegisterAnimationCurveInternalCalls();
    const std::vector<Keyframe> keys = CurveBenchKeys();
    auto* array = ScriptNewArray<NuvexEngine::Keyframe>(kCurveBenchKeys);
    static_assert(sizeof(NuvexEngine::Keyframe) == sizeof(Keyframe), "one layout");
    std::memcpy(array->Begin(), keys.data(), keys.size() * sizeof(Keyframe));
    auto* curve = static_cast<NuvexEngine::AnimationCurve*>(ScriptingObjectNew(ScriptingClassOf<NuvexEngine::AnimationCurve>()));
    curve->Construct(array);
    return curve;
}

void RunScriptCurve(benchmark::State& state, bool jumping)
{
    NuvexEngine::AnimationCurve* curve = NewScriptCurveForBench();
    const std::vector<float> times = CurveBenchTimes(jumping);
    float sum = 0.0f;
    for (auto _ : state)
        for (float t : times)
            sum += curve->Evaluate(t);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kCurveBenchEvaluations);
    curve->Finalize();
    ScriptGCSuppressFinalize(curve);
    ProcessPendingMainThreadReleases();
}

void RunNativeCurve(benchmark::State& state, bool jumping)
{
    const std::vector<Keyframe> keys = CurveBenchKeys();
    AnimationCurve curve;
    curve.SetKeys(keys.data(), keys.size());
    const std::vector<float> times = CurveBenchTimes(jumping);
    float sum = 0.0f;
    for (auto _ : state)
        for (float t : times)
            sum += curve.Evaluate(t);
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kCurveBenchEvaluations);
}

void CurveForward_Nuvex(benchmark::State& state) { RunScriptCurve(state, false); }
void CurveForward_Native(benchmark::State& state) { RunNativeCurve(state, false); }
void CurveJumping_Nuvex(benchmark::State& state) { RunScriptCurve(state, true); }
void CurveJumping_Native(benchmark::State& state) { RunNativeCurve(state, true); }
BENCHMARK(CurveForward_Nuvex);
BENCHMARK(CurveForward_Native);
BENCHMARK(CurveJumping_Nuvex);
BENCHMARK(CurveJumping_Native);

// Prints the usual table and remembers each benchmark's CPU time per iteration.
class ScriptCurveRatioReporter : public benchmark::ConsoleReporter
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
        std::printf("\nnative time / script time (above 1: the script class is faster; target >= %.3f)\n", 1.0 / 1.5);
        for (const char* subject : {"CurveForward", "CurveJumping"})
        {
            auto ours = m_Fastest.find(std::string(subject) + "_Nuvex");
            auto peer = m_Fastest.find(std::string(subject) + "_Native");
            if (ours != m_Fastest.end() && peer != m_Fastest.end() && ours->second > 0.0)
                std::printf("  %-14s %8.3f\n", subject, peer->second / ours->second);
        }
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
    ScriptCurveRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
