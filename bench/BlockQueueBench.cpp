// The loading operations' single-producer, single-consumer queue next to a
// peer doing the same work in the same run: 10,000,000 instance IDs moved
// from a producer thread to a consumer thread, through BlockQueue against
// boost::lockfree::spsc_queue (a ring of 65,536 entries; its producer spins
// while the ring is full). Prints engine time / peer time after the table.
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Threads/BlockQueue.h"
#include "Runtime/Threads/Thread.h"
#include "bench/PeerRatioReporter.h"
#include <benchmark/benchmark.h>
#include <boost/lockfree/spsc_queue.hpp>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

namespace
{
constexpr int32_t kBlockQueueBenchCount = 10000000;

void BlockQueueEngine(benchmark::State& state)
{
    for (auto _ : state)
    {
        BlockQueue<int32_t> queue;
        int64_t sum = 0;
        std::thread producer([&queue] {
            for (int32_t i = 1; i <= kBlockQueueBenchCount; ++i)
                queue.Push(i);
        });
        for (int32_t received = 0; received < kBlockQueueBenchCount;)
        {
            int32_t value;
            if (queue.TryPop(value))
            {
                sum += value;
                ++received;
            }
        }
        producer.join();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kBlockQueueBenchCount);
}

void BlockQueuePeer(benchmark::State& state)
{
    for (auto _ : state)
    {
        auto* queue = new boost::lockfree::spsc_queue<int32_t, boost::lockfree::capacity<65536>>();
        int64_t sum = 0;
        std::thread producer([queue] {
            for (int32_t i = 1; i <= kBlockQueueBenchCount; ++i)
                while (!queue->push(i))
                {
                }
        });
        for (int32_t received = 0; received < kBlockQueueBenchCount;)
        {
            int32_t value;
            if (queue->pop(value))
            {
                sum += value;
                ++received;
            }
        }
        producer.join();
        benchmark::DoNotOptimize(sum);
        delete queue;
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kBlockQueueBenchCount);
}

BENCHMARK(BlockQueueEngine)->Name("Nuvex/SpscMove_10M")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BlockQueuePeer)->Name("Peer/SpscMove_10M")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    benchmark::Initialize(&argc, argv);
    BenchSupport::PeerRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
