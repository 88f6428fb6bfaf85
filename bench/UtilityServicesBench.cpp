// Small engine services next to their peers in the same run:
// - MemoryPool: allocate/free churn of 32-byte blocks (1,024 live blocks, a
//   fixed pseudo-random slot freed and refilled per step) against mimalloc
//   and glibc malloc on the same pattern;
// - LogStringOnce: an already-seen message among 10,000 remembered ones,
//   against a lookup of the same key in a std::set of std::string keys.
// Prints, at the end, the engine's time per operation as a ratio of each
// peer's.
//
// mimalloc is loaded with dlopen and glibc's malloc and free are looked up in
// the C library itself, so each peer is what it says whichever system heap
// the engine was built with.
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Runtime/Utilities/LogStringOnce.h"
#include "Runtime/Utilities/MemoryPool.h"
#include "Runtime/Utilities/RuntimeStatic.h"
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{
typedef void* (*UtilityBenchMalloc)(size_t);
typedef void (*UtilityBenchFree)(void*);
UtilityBenchMalloc s_UtilityMiMalloc = nullptr;
UtilityBenchFree s_UtilityMiFree = nullptr;
UtilityBenchMalloc s_UtilityGlibcMalloc = nullptr;
UtilityBenchFree s_UtilityGlibcFree = nullptr;

constexpr size_t kUtilityChurnLive = 1024;
constexpr size_t kUtilityChurnSteps = 4096; // per iteration
constexpr size_t kUtilityBlockSize = 32;

bool UtilityBenchLoadHeaps()
{
    void* libc = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
    void* mimalloc = dlopen(NUVEX_MIMALLOC_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (libc == nullptr || mimalloc == nullptr)
        return false;
    s_UtilityGlibcMalloc = reinterpret_cast<UtilityBenchMalloc>(dlsym(libc, "malloc"));
    s_UtilityGlibcFree = reinterpret_cast<UtilityBenchFree>(dlsym(libc, "free"));
    s_UtilityMiMalloc = reinterpret_cast<UtilityBenchMalloc>(dlsym(mimalloc, "mi_malloc"));
    s_UtilityMiFree = reinterpret_cast<UtilityBenchFree>(dlsym(mimalloc, "mi_free"));
    return s_UtilityGlibcMalloc != nullptr && s_UtilityGlibcFree != nullptr && s_UtilityMiMalloc != nullptr &&
           s_UtilityMiFree != nullptr;
}

// The slots freed and refilled, the same for every heap.
const std::vector<uint32_t>& UtilityChurnSlots()
{
    static const std::vector<uint32_t> slots = [] {
        std::vector<uint32_t> out(kUtilityChurnSteps);
        uint32_t state = 0x9E3779B9u;
        for (uint32_t& slot : out)
        {
            state = state * 1664525u + 1013904223u;
            slot = (state >> 8) % kUtilityChurnLive;
        }
        return out;
    }();
    return slots;
}

template<typename Allocate, typename Free>
void UtilityChurn(benchmark::State& state, Allocate allocate, Free release)
{
    void* live[kUtilityChurnLive];
    for (void*& block : live)
    {
        block = allocate();
        *static_cast<uintptr_t*>(block) = 1;
    }
    const std::vector<uint32_t>& slots = UtilityChurnSlots();
    for (auto _ : state)
    {
        for (uint32_t slot : slots)
        {
            release(live[slot]);
            live[slot] = allocate();
            *static_cast<uintptr_t*>(live[slot]) = slot;
        }
        benchmark::ClobberMemory();
    }
    for (void* block : live)
        release(block);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kUtilityChurnSteps));
}

void UtilityChurnPool(benchmark::State& state)
{
    MemoryPool pool(kMemPoolAlloc, false, "MemPoolAlloc", kUtilityBlockSize, 32768, 16);
    UtilityChurn(state, [&] { return pool.Allocate(); }, [&](void* block) { pool.Deallocate(block); });
}

void UtilityChurnMimalloc(benchmark::State& state)
{
    UtilityChurn(state, [] { return s_UtilityMiMalloc(kUtilityBlockSize); }, [](void* block) { s_UtilityMiFree(block); });
}

void UtilityChurnGlibc(benchmark::State& state)
{
    UtilityChurn(state, [] { return s_UtilityGlibcMalloc(kUtilityBlockSize); }, [](void* block) { s_UtilityGlibcFree(block); });
}

constexpr int kUtilityRemembered = 10000;

std::string UtilityMessage(int i)
{
    return "Missing texture on renderer " + std::to_string(i) + " (material slot 0)";
}

// The 10,000 first reports would flood the console.
bool UtilityBenchQuietLog(int, const char*, va_list)
{
    return false;
}

void UtilityLogOnceSeen(benchmark::State& state)
{
    SetLogConsoleCallback(&UtilityBenchQuietLog);
    GetLogMessageSetHolder().Create();
    for (int i = 0; i < kUtilityRemembered; ++i)
        LogStringOnce(UtilityMessage(i).c_str(), kLogModeError, 1000 + i);
    const std::string seen = UtilityMessage(kUtilityRemembered / 2);
    for (auto _ : state)
        LogStringOnce(seen.c_str(), kLogModeError, 1000 + kUtilityRemembered / 2);
    ClearLogStringOnce();
    SetLogConsoleCallback(nullptr);
    state.SetItemsProcessed(state.iterations());
}

void UtilityLogOncePeer(benchmark::State& state)
{
    std::set<std::tuple<int32_t, int32_t, std::string>> keys;
    for (int i = 0; i < kUtilityRemembered; ++i)
        keys.emplace(1000 + i, kLogModeError, UtilityMessage(i));
    const std::string seen = UtilityMessage(kUtilityRemembered / 2);
    for (auto _ : state)
    {
        // The key is built from the caller's text each time, as a caller would.
        bool found = keys.find(std::make_tuple(1000 + kUtilityRemembered / 2, int32_t(kLogModeError), std::string(seen.c_str()))) != keys.end();
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations());
}

class UtilityRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration && run.iterations > 0)
                m_Nanoseconds[run.benchmark_name()] = run.cpu_accumulated_time * 1e9 / static_cast<double>(run.iterations);
    }
    void PrintRatios() const
    {
        const double pool = Time("Churn32/MemoryPool") / kUtilityChurnSteps;
        const double mimalloc = Time("Churn32/mimalloc") / kUtilityChurnSteps;
        const double glibc = Time("Churn32/glibc") / kUtilityChurnSteps;
        if (pool > 0 && mimalloc > 0 && glibc > 0)
            printf("MemoryPool churn (free + allocate) %.2f ns = %.2fx mimalloc (%.2f ns), %.2fx glibc (%.2f ns)\n", pool,
                   pool / mimalloc, mimalloc, pool / glibc, glibc);
        const double once = Time("LogStringOnce/seen");
        const double peer = Time("LogStringOnce/std::set");
        if (once > 0 && peer > 0)
            printf("LogStringOnce of a seen message among %d: %.2f ns per call = %.2fx std::set lookup (%.2f ns)\n",
                   kUtilityRemembered, once, once / peer, peer);
    }

private:
    double Time(const std::string& name) const
    {
        auto found = m_Nanoseconds.find(name);
        return found != m_Nanoseconds.end() ? found->second : -1.0;
    }
    std::map<std::string, double> m_Nanoseconds;
};
} // namespace

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    if (!UtilityBenchLoadHeaps())
    {
        fprintf(stderr, "mimalloc (%s) or glibc's malloc could not be loaded\n", NUVEX_MIMALLOC_LIBRARY);
        return 1;
    }
    benchmark::RegisterBenchmark("Churn32/MemoryPool", &UtilityChurnPool);
    benchmark::RegisterBenchmark("Churn32/mimalloc", &UtilityChurnMimalloc);
    benchmark::RegisterBenchmark("Churn32/glibc", &UtilityChurnGlibc);
    benchmark::RegisterBenchmark("LogStringOnce/seen", &UtilityLogOnceSeen);
    benchmark::RegisterBenchmark("LogStringOnce/std::set", &UtilityLogOncePeer);
    benchmark::Initialize(&argc, argv);
    UtilityRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
