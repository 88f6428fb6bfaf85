// Small-block allocate/free churn through the memory manager with labels,
// next to glibc malloc and mimalloc in the same run. Prints, at the end, the
// manager's time per operation as a ratio of each peer's.
//
// mimalloc is loaded with dlopen rather than linked: its shared library
// exports malloc and free, so linking it would put glibc's calls and the
// manager's own system heap on mimalloc too.
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Threads/Thread.h"
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{
typedef void* (*MiMalloc)(size_t);
typedef void (*MiFree)(void*);
MiMalloc s_MiMalloc = nullptr;
MiFree s_MiFree = nullptr;

bool LoadMimalloc()
{
    void* library = dlopen(NUVEX_MIMALLOC_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return false;
    s_MiMalloc = reinterpret_cast<MiMalloc>(dlsym(library, "mi_malloc"));
    s_MiFree = reinterpret_cast<MiFree>(dlsym(library, "mi_free"));
    return s_MiMalloc != nullptr && s_MiFree != nullptr;
}

// Request sizes between 16 and 512 bytes, most of them small, from a fixed
// seed so every heap sees the same sequence.
const std::vector<uint32_t>& Sizes()
{
    static const std::vector<uint32_t> s_Sizes = [] {
        std::vector<uint32_t> sizes(4096);
        uint32_t x = 2463534242u;
        for (uint32_t& size : sizes)
        {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            const uint32_t r = x % 100;
            size = r < 60 ? 16 + x % 48 : (r < 90 ? 64 + x % 192 : 256 + x % 256);
        }
        return sizes;
    }();
    return s_Sizes;
}

struct Glibc
{
    static void* Allocate(size_t size) { return malloc(size); }
    static void Free(void* p) { free(p); }
};

struct Mimalloc
{
    static void* Allocate(size_t size) { return s_MiMalloc(size); }
    static void Free(void* p) { s_MiFree(p); }
};

template<MemLabelIdentifier Label>
struct Labelled
{
    static void* Allocate(size_t size) { return MallocInternal(size, 16, MemLabelId(Label), kAllocateOptionNone, "", __LINE__); }
    static void Free(void* p) { FreeAllocInternal(p, MemLabelId(Label)); }
};

struct GlobalNew
{
    static void* Allocate(size_t size) { return ::operator new(size); }
    static void Free(void* p) { ::operator delete(p); }
};

// A ring of live blocks: each step frees the oldest and allocates a new one.
template<class Heap>
void Churn(benchmark::State& state)
{
    constexpr size_t kLive = 1024;
    const std::vector<uint32_t>& sizes = Sizes();
    std::vector<void*> live(kLive, nullptr);
    size_t step = 0;
    for (auto _ : state)
    {
        const size_t slot = step % kLive;
        if (live[slot] != nullptr)
            Heap::Free(live[slot]);
        char* p = static_cast<char*>(Heap::Allocate(sizes[step % sizes.size()]));
        p[0] = 1;
        live[slot] = p;
        ++step;
    }
    for (void* p : live)
    {
        if (p != nullptr)
            Heap::Free(p);
    }
    state.SetItemsProcessed(state.iterations());
}

// Scoped temporary memory: a few blocks taken and given back in reverse.
template<class Heap>
void Scoped(benchmark::State& state)
{
    constexpr size_t kDepth = 8;
    const std::vector<uint32_t>& sizes = Sizes();
    void* blocks[kDepth];
    size_t step = 0;
    for (auto _ : state)
    {
        for (size_t i = 0; i < kDepth; ++i)
        {
            blocks[i] = Heap::Allocate(sizes[(step + i) % sizes.size()]);
            static_cast<char*>(blocks[i])[0] = 1;
        }
        for (size_t i = kDepth; i-- > 0;)
            Heap::Free(blocks[i]);
        ++step;
    }
    state.SetItemsProcessed(state.iterations() * kDepth * 2);
}

// Keeps the console output and remembers each run's time per item.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            m_NanosecondsPerIteration[run.benchmark_name()] = run.cpu_accumulated_time * 1e9 / static_cast<double>(run.iterations);
        }
    }

    void PrintRatios(const std::string& pattern, const std::vector<std::string>& subjects) const
    {
        const double mimalloc = Time(pattern + "/mimalloc");
        const double glibc = Time(pattern + "/glibc");
        for (const std::string& subject : subjects)
        {
            const double t = Time(pattern + "/" + subject);
            if (t <= 0 || mimalloc <= 0 || glibc <= 0)
                continue;
            printf("%-8s %-24s %7.2f ns/iter = %5.2fx mimalloc (%.2f ns), %5.2fx glibc (%.2f ns)\n", pattern.c_str(), subject.c_str(), t,
                t / mimalloc, mimalloc, t / glibc, glibc);
        }
    }

private:
    double Time(const std::string& name) const
    {
        auto found = m_NanosecondsPerIteration.find(name);
        return found == m_NanosecondsPerIteration.end() ? -1.0 : found->second;
    }
    std::map<std::string, double> m_NanosecondsPerIteration;
};
}

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    if (!LoadMimalloc())
    {
        fprintf(stderr, "mimalloc could not be loaded from %s\n", NUVEX_MIMALLOC_LIBRARY);
        return 1;
    }

    const std::vector<std::string> churnSubjects = {"Manager:Default", "Manager:BaseObject", "Manager:NewDelete", "operator new"};
    benchmark::RegisterBenchmark("Churn/glibc", &Churn<Glibc>);
    benchmark::RegisterBenchmark("Churn/mimalloc", &Churn<Mimalloc>);
    benchmark::RegisterBenchmark("Churn/Manager:Default", &Churn<Labelled<kMemDefaultId>>);
    benchmark::RegisterBenchmark("Churn/Manager:BaseObject", &Churn<Labelled<kMemBaseObjectId>>);
    benchmark::RegisterBenchmark("Churn/Manager:NewDelete", &Churn<Labelled<kMemNewDeleteId>>);
    benchmark::RegisterBenchmark("Churn/operator new", &Churn<GlobalNew>);

    const std::vector<std::string> scopedSubjects = {"Manager:TempAlloc", "Manager:TempJobAlloc", "Manager:Default"};
    benchmark::RegisterBenchmark("Scoped/glibc", &Scoped<Glibc>);
    benchmark::RegisterBenchmark("Scoped/mimalloc", &Scoped<Mimalloc>);
    benchmark::RegisterBenchmark("Scoped/Manager:TempAlloc", &Scoped<Labelled<kMemTempAllocId>>);
    benchmark::RegisterBenchmark("Scoped/Manager:TempJobAlloc", &Scoped<Labelled<kMemTempJobAllocId>>);
    benchmark::RegisterBenchmark("Scoped/Manager:Default", &Scoped<Labelled<kMemDefaultId>>);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printf("\nTime per iteration relative to the peers (same run):\n");
    reporter.PrintRatios("Churn", churnSubjects);
    reporter.PrintRatios("Scoped", scopedSubjects);
    benchmark::Shutdown();
    return 0;
}
