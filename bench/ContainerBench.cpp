// The engine's small containers next to peers doing the same work in the
// same run:
//   CollisionCache  ParticleCollisionCache storing then looking up 1,000,000
//                   particle positions, against absl::flat_hash_map keyed by
//                   the same 64-bit keys (both compute the keys);
//   HandleChurn     HandlePool with 65,536 live handles: each step validates
//                   a handle, frees it and allocates a new one, against a
//                   std::vector free list with a vector of generation bytes;
//   SoAAllocFree    SoAStorage with six bit columns and three value columns:
//                   allocating then freeing 10,000, 100,000 and 1,000,000
//                   indices from an empty storage (no peer: the cost per
//                   index, which should not grow with the count).
// Prints engine time / peer time, and the cost per index of each size, after
// the usual table.
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/HandlePool.h"
#include "Runtime/Utilities/ParticleCollisionCache.h"
#include "Runtime/Utilities/SoAStorage.h"
#include <absl/container/flat_hash_map.h>
#include "bench/PeerRatioReporter.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr size_t kCachePositions = 1000000;
constexpr float kCacheCellSize = 0.5f;
constexpr uint32_t kLiveHandles = 65536;

struct CacheQuery
{
    Vector3f position;
    Vector3f direction;
};

// Particles spread over a 400 x 100 x 400 box, so most fall into cells of
// their own, moving in random directions.
const std::vector<CacheQuery>& CacheQueries()
{
    static const std::vector<CacheQuery> s_Queries = [] {
        std::vector<CacheQuery> queries(kCachePositions);
        std::mt19937 random(5);
        std::uniform_real_distribution<float> across(-200.0f, 200.0f), up(0.0f, 100.0f), unit(-1.0f, 1.0f);
        for (CacheQuery& q : queries)
        {
            q.position = Vector3f(across(random), up(random), across(random));
            q.direction = Vector3f(unit(random), unit(random), unit(random));
        }
        return queries;
    }();
    return s_Queries;
}

void CollisionCacheEngine(benchmark::State& state)
{
    const std::vector<CacheQuery>& queries = CacheQueries();
    for (auto _ : state)
    {
        ParticleCollisionCache cache;
        int32_t n = 0;
        for (const CacheQuery& q : queries)
            cache.Store(q.position, q.direction, q.position, q.direction, n, -n, kCacheCellSize), ++n;
        int32_t found = 0;
        for (const CacheQuery& q : queries)
        {
            Vector3f point, normal;
            int32_t a = 0, b = 0;
            found += cache.Lookup(q.position, q.direction, point, normal, a, b, kCacheCellSize);
            benchmark::DoNotOptimize(a);
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kCachePositions) * 2);
}

void CollisionCachePeer(benchmark::State& state)
{
    const std::vector<CacheQuery>& queries = CacheQueries();
    for (auto _ : state)
    {
        absl::flat_hash_map<uint64_t, ParticleCollisionCache::Value> map;
        int32_t n = 0;
        for (const CacheQuery& q : queries)
        {
            const uint64_t key = ParticleCollisionCache::ComputeKey(q.position, q.direction, kCacheCellSize);
            map.insert_or_assign(key, ParticleCollisionCache::Value{q.position, q.direction, n, -n});
            ++n;
        }
        int32_t found = 0;
        for (const CacheQuery& q : queries)
        {
            auto it = map.find(ParticleCollisionCache::ComputeKey(q.position, q.direction, kCacheCellSize));
            if (it != map.end())
            {
                ++found;
                benchmark::DoNotOptimize(it->second.firstInteger);
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(kCachePositions) * 2);
}

// The order in which the churn visits its live handles.
const std::vector<uint32_t>& ChurnOrder()
{
    static const std::vector<uint32_t> s_Order = [] {
        std::vector<uint32_t> order(kLiveHandles);
        for (uint32_t i = 0; i < kLiveHandles; ++i)
            order[i] = i;
        std::shuffle(order.begin(), order.end(), std::mt19937(11));
        return order;
    }();
    return s_Order;
}

void HandleChurnEngine(benchmark::State& state)
{
    HandlePool pool(kMemDefault);
    std::vector<uint32_t> live(kLiveHandles);
    for (uint32_t& h : live)
        h = pool.Allocate();
    const std::vector<uint32_t>& order = ChurnOrder();
    uint32_t valid = 0;
    for (auto _ : state)
    {
        for (uint32_t slot : order)
        {
            valid += pool.IsValid(live[slot]);
            pool.Free(live[slot]);
            live[slot] = pool.Allocate();
        }
    }
    benchmark::DoNotOptimize(valid);
    state.SetItemsProcessed(int64_t(state.iterations()) * kLiveHandles);
}

// The usual hand-written pool: generations in a byte vector, free indices
// in a vector used as a stack; a handle is index | generation << 24.
class VectorHandlePool
{
public:
    VectorHandlePool() : m_Generations(1, 0) {} // index 0 reserved

    uint32_t Allocate()
    {
        uint32_t index;
        if (!m_Free.empty())
        {
            index = m_Free.back();
            m_Free.pop_back();
        }
        else
        {
            index = static_cast<uint32_t>(m_Generations.size());
            m_Generations.push_back(0);
        }
        const uint8_t generation = ++m_Generations[index];
        return index | (uint32_t(generation) << 24);
    }
    void Free(uint32_t handle)
    {
        const uint32_t index = handle & 0xFFFFFFu;
        ++m_Generations[index]; // stale at once
        m_Free.push_back(index);
    }
    bool IsValid(uint32_t handle) const
    {
        const uint32_t index = handle & 0xFFFFFFu;
        return index != 0 && index < m_Generations.size() && m_Generations[index] == (handle >> 24);
    }

private:
    std::vector<uint8_t> m_Generations;
    std::vector<uint32_t> m_Free;
};

void HandleChurnPeer(benchmark::State& state)
{
    VectorHandlePool pool;
    std::vector<uint32_t> live(kLiveHandles);
    for (uint32_t& h : live)
        h = pool.Allocate();
    const std::vector<uint32_t>& order = ChurnOrder();
    uint32_t valid = 0;
    for (auto _ : state)
    {
        for (uint32_t slot : order)
        {
            valid += pool.IsValid(live[slot]);
            pool.Free(live[slot]);
            live[slot] = pool.Allocate();
        }
    }
    benchmark::DoNotOptimize(valid);
    state.SetItemsProcessed(int64_t(state.iterations()) * kLiveHandles);
}

// A record layout like the skinned-mesh renderer manager's.
struct BenchSoARecords
{
    SoAStorage storage;
    SoABitColumn visible{storage, true, true};
    SoABitColumn dirty{storage, false, true};
    SoABitColumn culled{storage, false, true};
    SoABitColumn skinned{storage, false, true};
    SoABitColumn updated{storage, false, true};
    SoABitColumn live{storage, false, false};
    SoAValueColumn<uint64_t> mesh{storage, 0};
    SoAValueColumn<uint64_t> root{storage, 0};
    SoAValueColumn<int32_t> slot{storage, -1};
};

void SoAAllocFree(benchmark::State& state)
{
    const uint32_t count = static_cast<uint32_t>(state.range(0));
    for (auto _ : state)
    {
        BenchSoARecords records;
        for (uint32_t i = 0; i < count; ++i)
            benchmark::DoNotOptimize(records.storage.Allocate());
        for (uint32_t i = 0; i < count; ++i)
            records.storage.Free(i);
        benchmark::DoNotOptimize(records.visible.GetCount());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * count);
}

// Three repetitions each, compared by their medians.
BENCHMARK(CollisionCacheEngine)->Name("Nuvex/CollisionCache_1M")->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(CollisionCachePeer)->Name("Peer/CollisionCache_1M")->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(HandleChurnEngine)->Name("Nuvex/HandleChurn_64K")->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(HandleChurnPeer)->Name("Peer/HandleChurn_64K")->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(SoAAllocFree)->Name("Nuvex/SoAAllocFree")->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The pairs' ratios, then the allocate + free cost per index of the
// structure-of-arrays sizes (they run in milliseconds).
void PrintContainerBenchResults(const BenchSupport::PeerRatioReporter& reporter)
{
    reporter.PrintRatios();
    const std::string prefix = "Nuvex/SoAAllocFree/";
    for (const auto& [fullName, time] : reporter.Times())
    {
        const std::string name = fullName.substr(0, fullName.find("/repeats"));
        if (name.rfind(prefix, 0) != 0)
            continue;
        const double count = std::stod(name.substr(prefix.size())); // the argument, before "/repeats"
        printf("%-28s %.2f ns per index (allocate + free)\n", name.substr(6).c_str(), time * 1e6 / count);
    }
}
} // namespace

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    CacheQueries();
    benchmark::Initialize(&argc, argv);
    BenchSupport::PeerRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintContainerBenchResults(reporter);
    benchmark::Shutdown();
    return 0;
}
