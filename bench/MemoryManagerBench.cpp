// Small-block allocate/free churn through the memory manager with labels,
// next to glibc malloc and mimalloc in the same run, on one thread and on
// several at once (each thread churning its own blocks, and each thread
// freeing the blocks its neighbour allocated). Prints, at the end, the
// manager's time per operation as a ratio of each peer's.
//
// mimalloc is loaded with dlopen, and glibc's malloc and free are looked up
// in the C library itself, so each peer is what it says whichever system heap
// the engine was built with (a mimalloc build makes mimalloc the process's
// malloc).
#include "Runtime/Allocator/LowLevelAllocator.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Threads/Thread.h"
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>


namespace
{
typedef void* (*MiMalloc)(size_t);
typedef void (*MiFree)(void*);
MiMalloc s_MiMalloc = nullptr;
MiFree s_MiFree = nullptr;
MiMalloc s_GlibcMalloc = nullptr;
MiFree s_GlibcFree = nullptr;

bool LoadGlibcHeap()
{
    void* library = dlopen("libc.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr)
        return false;
    s_GlibcMalloc = reinterpret_cast<MiMalloc>(dlsym(library, "malloc"));
    s_GlibcFree = reinterpret_cast<MiFree>(dlsym(library, "free"));
    return s_GlibcMalloc != nullptr && s_GlibcFree != nullptr;
}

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
    static void* Allocate(size_t size) { return s_GlibcMalloc(size); }
    static void Free(void* p) { s_GlibcFree(p); }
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

// A reusable rendezvous of a fixed number of threads.
class ChurnBarrier
{
public:
    explicit ChurnBarrier(int count) : m_Count(count) {}
    void arrive_and_wait()
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        const uint64_t generation = m_Generation;
        if (++m_Arrived == m_Count)
        {
            m_Arrived = 0;
            ++m_Generation;
            m_Changed.notify_all();
            return;
        }
        m_Changed.wait(lock, [&] { return m_Generation != generation; });
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    const int m_Count;
    int m_Arrived = 0;
    uint64_t m_Generation = 0;
};

// Threads that run one piece of work together per benchmark iteration; the
// main thread times them from start to the last one's end.
class ChurnTeam
{
public:
    explicit ChurnTeam(int threads)
        : m_Start(threads + 1)
        , m_End(threads + 1)
    {
        for (int i = 0; i < threads; ++i)
            m_Threads.emplace_back([this, i] { Run(i); });
    }
    ~ChurnTeam()
    {
        m_Work = nullptr;
        m_Start.arrive_and_wait();
        for (std::thread& thread : m_Threads)
            thread.join();
    }
    // Runs work(thread index) on every thread; answers the wall time.
    template<class Work>
    double RunOnce(Work& work)
    {
        m_Work = [](void* data, int index) { (*static_cast<Work*>(data))(index); };
        m_Data = &work;
        const auto start = std::chrono::steady_clock::now();
        m_Start.arrive_and_wait();
        m_End.arrive_and_wait();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    void Run(int index)
    {
        for (;;)
        {
            m_Start.arrive_and_wait();
            if (m_Work == nullptr)
                return;
            m_Work(m_Data, index);
            m_End.arrive_and_wait();
        }
    }
    ChurnBarrier m_Start;
    ChurnBarrier m_End;
    void (*m_Work)(void*, int) = nullptr;
    void* m_Data = nullptr;
    std::vector<std::thread> m_Threads;
};

constexpr int kChurnThreads = 4;
constexpr size_t kChurnStepsPerThread = 100000;

// Each thread churns a ring of its own blocks.
template<class Heap>
void ThreadedChurn(benchmark::State& state)
{
    ChurnTeam team(kChurnThreads);
    constexpr size_t kLive = 1024;
    std::vector<std::vector<void*>> rings(kChurnThreads, std::vector<void*>(kLive, nullptr));
    std::vector<size_t> steps(kChurnThreads, 0);
    auto work = [&](int t) {
        const std::vector<uint32_t>& sizes = Sizes();
        std::vector<void*>& live = rings[static_cast<size_t>(t)];
        size_t step = steps[static_cast<size_t>(t)] + static_cast<size_t>(t) * 977;
        for (size_t i = 0; i < kChurnStepsPerThread; ++i, ++step)
        {
            const size_t slot = step % kLive;
            if (live[slot] != nullptr)
                Heap::Free(live[slot]);
            char* p = static_cast<char*>(Heap::Allocate(sizes[step % sizes.size()]));
            p[0] = 1;
            live[slot] = p;
        }
        steps[static_cast<size_t>(t)] = step;
    };
    for (auto _ : state)
        state.SetIterationTime(team.RunOnce(work));
    for (std::vector<void*>& live : rings)
    {
        for (void* p : live)
        {
            if (p != nullptr)
                Heap::Free(p);
        }
    }
}

// A single-producer, single-consumer ring of block pointers between two
// threads.
class BlockHandOff
{
public:
    static constexpr size_t kCapacity = 4096;
    bool Push(void* p)
    {
        const size_t tail = m_Tail.load(std::memory_order_relaxed);
        if (tail - m_Head.load(std::memory_order_acquire) == kCapacity)
            return false;
        m_Slots[tail % kCapacity] = p;
        m_Tail.store(tail + 1, std::memory_order_release);
        return true;
    }
    void* Pop()
    {
        const size_t head = m_Head.load(std::memory_order_relaxed);
        if (head == m_Tail.load(std::memory_order_acquire))
            return nullptr;
        void* p = m_Slots[head % kCapacity];
        m_Head.store(head + 1, std::memory_order_release);
        return p;
    }

private:
    alignas(64) std::atomic<size_t> m_Head{0};
    alignas(64) std::atomic<size_t> m_Tail{0};
    void* m_Slots[kCapacity] = {};
};

// Each thread allocates blocks and hands them to the next thread, which frees
// them: every free is of a block another thread allocated.
template<class Heap>
void CrossThreadChurn(benchmark::State& state)
{
    ChurnTeam team(kChurnThreads);
    std::vector<BlockHandOff> handOffs(kChurnThreads);
    std::atomic<size_t> localFrees{0};
    auto work = [&](int t) {
        const std::vector<uint32_t>& sizes = Sizes();
        BlockHandOff& out = handOffs[static_cast<size_t>(t)];
        BlockHandOff& in = handOffs[static_cast<size_t>((t + kChurnThreads - 1) % kChurnThreads)];
        size_t frees = 0;
        for (size_t i = 0; i < kChurnStepsPerThread; ++i)
        {
            if (void* p = in.Pop())
                Heap::Free(p);
            char* p = static_cast<char*>(Heap::Allocate(sizes[(i + static_cast<size_t>(t) * 977) % sizes.size()]));
            p[0] = 1;
            if (!out.Push(p))
            {
                Heap::Free(p);
                ++frees;
            }
        }
        localFrees.fetch_add(frees, std::memory_order_relaxed);
    };
    for (auto _ : state)
        state.SetIterationTime(team.RunOnce(work));
    for (BlockHandOff& handOff : handOffs)
    {
        while (void* p = handOff.Pop())
            Heap::Free(p);
    }
    state.counters["freed by the allocating thread"] = static_cast<double>(localFrees.load());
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
            // Manually timed runs (the threaded ones) keep their time as real time.
            // An iteration of those is kChurnStepsPerThread steps of every thread.
            const bool manual = run.benchmark_name().find("/manual_time") != std::string::npos;
            const double seconds = manual ? run.real_accumulated_time / kChurnStepsPerThread : run.cpu_accumulated_time;
            m_NanosecondsPerIteration[run.benchmark_name()] = seconds * 1e9 / static_cast<double>(run.iterations);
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
            printf("%-13s %-24s %7.2f ns/iter = %5.2fx mimalloc (%.2f ns), %5.2fx glibc (%.2f ns)\n", pattern.c_str(), subject.c_str(), t,
                t / mimalloc, mimalloc, t / glibc, glibc);
        }
    }

private:
    double Time(const std::string& name) const
    {
        for (const std::string& candidate : {name, name + "/manual_time"})
        {
            auto found = m_NanosecondsPerIteration.find(candidate);
            if (found != m_NanosecondsPerIteration.end())
                return found->second;
        }
        return -1.0;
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
    if (!LoadGlibcHeap())
    {
        fprintf(stderr, "glibc's malloc could not be found\n");
        return 1;
    }

    const std::vector<std::string> churnSubjects = {"Manager:Default", "Manager:BaseObject", "Manager:NewDelete", "operator new"};
    benchmark::RegisterBenchmark("Churn/glibc", &Churn<Glibc>);
    benchmark::RegisterBenchmark("Churn/mimalloc", &Churn<Mimalloc>);
    benchmark::RegisterBenchmark("Churn/Manager:Default", &Churn<Labelled<kMemDefaultId>>);
    benchmark::RegisterBenchmark("Churn/Manager:BaseObject", &Churn<Labelled<kMemBaseObjectId>>);
    benchmark::RegisterBenchmark("Churn/Manager:NewDelete", &Churn<Labelled<kMemNewDeleteId>>);
    benchmark::RegisterBenchmark("Churn/operator new", &Churn<GlobalNew>);

    // Four threads at once; time per step of each thread (wall time / steps).
    const std::vector<std::string> threadedSubjects = {"Manager:Default", "Manager:NewDelete"};
    benchmark::RegisterBenchmark("Churn4T/glibc", &ThreadedChurn<Glibc>)->UseManualTime();
    benchmark::RegisterBenchmark("Churn4T/mimalloc", &ThreadedChurn<Mimalloc>)->UseManualTime();
    benchmark::RegisterBenchmark("Churn4T/Manager:Default", &ThreadedChurn<Labelled<kMemDefaultId>>)->UseManualTime();
    benchmark::RegisterBenchmark("Churn4T/Manager:NewDelete", &ThreadedChurn<Labelled<kMemNewDeleteId>>)->UseManualTime();
    benchmark::RegisterBenchmark("CrossFree4T/glibc", &CrossThreadChurn<Glibc>)->UseManualTime();
    benchmark::RegisterBenchmark("CrossFree4T/mimalloc", &CrossThreadChurn<Mimalloc>)->UseManualTime();
    benchmark::RegisterBenchmark("CrossFree4T/Manager:Default", &CrossThreadChurn<Labelled<kMemDefaultId>>)->UseManualTime();
    benchmark::RegisterBenchmark("CrossFree4T/Manager:NewDelete", &CrossThreadChurn<Labelled<kMemNewDeleteId>>)->UseManualTime();

    const std::vector<std::string> scopedSubjects = {"Manager:TempAlloc", "Manager:TempJobAlloc", "Manager:Default"};
    benchmark::RegisterBenchmark("Scoped/glibc", &Scoped<Glibc>);
    benchmark::RegisterBenchmark("Scoped/mimalloc", &Scoped<Mimalloc>);
    benchmark::RegisterBenchmark("Scoped/Manager:TempAlloc", &Scoped<Labelled<kMemTempAllocId>>);
    benchmark::RegisterBenchmark("Scoped/Manager:TempJobAlloc", &Scoped<Labelled<kMemTempJobAllocId>>);
    benchmark::RegisterBenchmark("Scoped/Manager:Default", &Scoped<Labelled<kMemDefaultId>>);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printf("\nTime per iteration relative to the peers (same run; engine system heap: %s):\n", SystemHeapName());
    reporter.PrintRatios("Churn", churnSubjects);
    reporter.PrintRatios("Churn4T", threadedSubjects);
    reporter.PrintRatios("CrossFree4T", threadedSubjects);
    reporter.PrintRatios("Scoped", scopedSubjects);
    benchmark::Shutdown();
    return 0;
}
