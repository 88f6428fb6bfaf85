// The job system next to oneTBB in the same run, with the same thread counts
// (the job system's workers plus the waiting main thread against a TBB arena
// of as many threads):
//   ParallelFor  a loop over 1,000,000 cheap items, split into per-job blocks;
//   TinyJobs     100,000 independent one-job groups scheduled, then waited for;
//   Chain        1,000 groups of 8 jobs, each group behind the previous one.
// Prints, at the end, the job system's wall time per iteration as a ratio of
// TBB's, and the parallel loop's speed-up over one thread.
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Jobs/JobBlockSplitting.h"
#include "Runtime/Jobs/JobSystem.h"
#include "Runtime/Threads/Thread.h"
#include <benchmark/benchmark.h>
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>
#include <atomic>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
constexpr size_t kItems = 1000000;
constexpr int kTinyJobs = 100000;
constexpr int kChainLength = 1000;
constexpr int kChainWidth = 8;

// Starts the job system with `workers` workers unless it already has them.
void UseWorkers(int workers)
{
    if (GetJobQueueThreadCount() == workers)
        return;
    StopJobSystem();
    DestroyJobSystem();
    JobQueueInit("Nuvex Job System", "Worker Thread", workers);
}

std::vector<float>& Items()
{
    static std::vector<float> s_Items(kItems, 1.0f);
    return s_Items;
}

// A few multiply-adds in registers: cheap, but not bound by memory
// bandwidth, so that the loop can scale with the threads.
inline void CheapItem(float& value)
{
    float x = value;
    for (int i = 0; i < 8; ++i)
        x = x * 0.999f + 0.5f;
    value = x;
}

struct ForData
{
    float* items;
    BlockRange ranges[kMaxJobsPerRange];
};

void ForBlock(void* data, unsigned index)
{
    ForData* d = static_cast<ForData*>(data);
    const BlockRange& range = d->ranges[index];
    for (size_t i = range.startIndex, end = range.startIndex + range.rangeSize; i < end; ++i)
        CheapItem(d->items[i]);
}

void ParallelForJobs(benchmark::State& state)
{
    UseWorkers(static_cast<int>(state.range(0)));
    ForData data;
    data.items = Items().data();
    for (auto _ : state)
    {
        const size_t count = SplitIntoBlockRanges(data.ranges, kItems, 1);
        JobCompletionFence fence;
        ScheduleJobForEach(fence, &ForBlock, &data, static_cast<int>(count));
        SyncFence(fence);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kItems));
}

void ParallelForTbb(benchmark::State& state)
{
    tbb::task_arena arena(static_cast<int>(state.range(0)) + 1);
    float* items = Items().data();
    for (auto _ : state)
    {
        arena.execute([&] {
            tbb::parallel_for(tbb::blocked_range<size_t>(0, kItems), [items](const tbb::blocked_range<size_t>& range) {
                for (size_t i = range.begin(); i != range.end(); ++i)
                    CheapItem(items[i]);
            });
        });
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kItems));
}

void Tiny(void* counter)
{
    static_cast<std::atomic<int>*>(counter)->fetch_add(1, std::memory_order_relaxed);
}

void TinyIndexed(void* counter, unsigned)
{
    Tiny(counter);
}

void TinyJobsJobs(benchmark::State& state)
{
    UseWorkers(static_cast<int>(state.range(0)));
    std::vector<JobCompletionFence> fences(kTinyJobs);
    std::atomic<int> counter{0};
    for (auto _ : state)
    {
        for (JobCompletionFence& fence : fences)
            ScheduleJob(fence, &Tiny, &counter);
        for (JobCompletionFence& fence : fences)
            SyncFence(fence);
    }
    benchmark::DoNotOptimize(counter.load());
    state.SetItemsProcessed(state.iterations() * kTinyJobs);
}

void TinyJobsTbb(benchmark::State& state)
{
    tbb::task_arena arena(static_cast<int>(state.range(0)) + 1);
    std::atomic<int> counter{0};
    for (auto _ : state)
    {
        arena.execute([&] {
            tbb::task_group group;
            for (int i = 0; i < kTinyJobs; ++i)
                group.run([&counter] { Tiny(&counter); });
            group.wait();
        });
    }
    benchmark::DoNotOptimize(counter.load());
    state.SetItemsProcessed(state.iterations() * kTinyJobs);
}

void ChainJobs(benchmark::State& state)
{
    UseWorkers(static_cast<int>(state.range(0)));
    std::vector<JobCompletionFence> fences(kChainLength);
    std::atomic<int> counter{0};
    for (auto _ : state)
    {
        JobCompletionFence previous;
        for (JobCompletionFence& fence : fences)
        {
            ScheduleJobForEachDepends(fence, &TinyIndexed, &counter, kChainWidth, previous);
            previous = fence;
        }
        SyncFence(fences.back());
        for (JobCompletionFence& fence : fences)
            fence.Clear();
    }
    benchmark::DoNotOptimize(counter.load());
    state.SetItemsProcessed(state.iterations() * kChainLength);
}

void ChainTbb(benchmark::State& state)
{
    tbb::task_arena arena(static_cast<int>(state.range(0)) + 1);
    std::atomic<int> counter{0};
    for (auto _ : state)
    {
        arena.execute([&] {
            for (int stage = 0; stage < kChainLength; ++stage)
                tbb::parallel_for(0, kChainWidth, [&counter](int) { Tiny(&counter); });
        });
    }
    benchmark::DoNotOptimize(counter.load());
    state.SetItemsProcessed(state.iterations() * kChainLength);
}

// "<test>/<subject>/<workers>/real_time", as the library names the runs.
std::string RunName(const char* test, const char* subject, int workers)
{
    char name[128];
    snprintf(name, sizeof(name), "%s/%s/%d/real_time", test, subject, workers);
    return name;
}

// Keeps the console output and remembers each run's wall time per iteration.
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
            m_Nanoseconds[run.benchmark_name()] = run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations);
        }
    }

    double Time(const std::string& name) const
    {
        auto found = m_Nanoseconds.find(name);
        return found == m_Nanoseconds.end() ? -1.0 : found->second;
    }

    void PrintRatio(const char* test, int workers) const
    {
        const double jobs = Time(RunName(test, "Jobs", workers));
        const double tbb = Time(RunName(test, "TBB", workers));
        if (jobs > 0 && tbb > 0)
            printf("%-12s %d threads: job system %10.0f ns, TBB %10.0f ns, ratio %5.2fx\n", test, workers + 1, jobs, tbb, jobs / tbb);
    }

private:
    std::map<std::string, double> m_Nanoseconds;
};
}

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();

    // Worker counts; each run also has the main thread.
    const std::vector<int> workerCounts = {1, 3, 7};
    for (int workers : workerCounts)
    {
        benchmark::RegisterBenchmark("ParallelFor/Jobs", &ParallelForJobs)->Arg(workers)->UseRealTime();
        benchmark::RegisterBenchmark("ParallelFor/TBB", &ParallelForTbb)->Arg(workers)->UseRealTime();
    }
    for (int workers : workerCounts)
    {
        benchmark::RegisterBenchmark("TinyJobs/Jobs", &TinyJobsJobs)->Arg(workers)->UseRealTime();
        benchmark::RegisterBenchmark("TinyJobs/TBB", &TinyJobsTbb)->Arg(workers)->UseRealTime();
        benchmark::RegisterBenchmark("Chain/Jobs", &ChainJobs)->Arg(workers)->UseRealTime();
        benchmark::RegisterBenchmark("Chain/TBB", &ChainTbb)->Arg(workers)->UseRealTime();
    }

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    printf("\nJob system wall time relative to TBB (same run; ratio < 1 is faster):\n");
    for (const char* test : {"ParallelFor", "TinyJobs", "Chain"})
        for (int workers : workerCounts)
            reporter.PrintRatio(test, workers);
    const double single = reporter.Time(RunName("ParallelFor", "Jobs", 1));
    const double tbbSingle = reporter.Time(RunName("ParallelFor", "TBB", 1));
    printf("\nParallel-for speed-up over 2 threads (1 worker):\n");
    for (int workers : workerCounts)
    {
        const double t = reporter.Time(RunName("ParallelFor", "Jobs", workers));
        const double tbb = reporter.Time(RunName("ParallelFor", "TBB", workers));
        if (t > 0 && single > 0 && tbb > 0 && tbbSingle > 0)
            printf("  %d threads: job system %.2fx, TBB %.2fx\n", workers + 1, single / t, tbbSingle / tbb);
    }

    StopJobSystem();
    DestroyJobSystem();
    benchmark::Shutdown();
    return 0;
}
