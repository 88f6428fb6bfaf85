// The reference-remapping backend against a hand-written loop over the same
// references: 100,000 hierarchy-like records (four component pairs, a game
// object, two children and a father among plain values), every reference
// rewritten through one mapping, with write-back. The mapping is cheap on
// purpose so that the ratio shows the backend's own cost: the visit of each
// field, the meta-flag stack and the write-back.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/Serialize/GenerateIDFunctor.h"
#include "Runtime/Serialize/PPtrRemapTransfer.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Threads/Thread.h"
#include "bench/PeerRatioReporter.h"

namespace
{
constexpr int kRemapBenchObjects = 100000;
constexpr int kRemapBenchComponents = 4;
constexpr int kRemapBenchChildren = 2;
constexpr int kRemapBenchReferences = kRemapBenchComponents + kRemapBenchChildren + 2;

struct RemapBenchComponentPair
{
    int32_t classID = 0;
    int32_t component = 0;

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(classID, "classID");
        TransferInstanceIDReference(transfer, component, "component", "PPtr<Component>", 0);
    }
};

struct RemapBenchChild
{
    int32_t transform = 0;

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        TransferInstanceIDReference(transfer, transform, "data", "PPtr<Transform>", 0);
    }
};

struct RemapBenchRecord
{
    dynamic_array<RemapBenchComponentPair> components{kMemTempAlloc};
    int32_t layer = 0;
    int32_t gameObject = 0;
    float position[3] = {};
    float rotation[4] = {};
    dynamic_array<RemapBenchChild> children{kMemTempAlloc};
    int32_t father = 0;

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(components, "m_Component", kStrongPPtrMask);
        transfer.Transfer(layer, "m_Layer");
        TransferInstanceIDReference(transfer, gameObject, "m_GameObject", "PPtr<GameObject>", 0);
        for (float& value : position)
            transfer.Transfer(value, "x");
        for (float& value : rotation)
            transfer.Transfer(value, "x");
        transfer.Transfer(children, "m_Children", kStrongPPtrMask);
        TransferInstanceIDReference(transfer, father, "m_Father", "PPtr<Transform>", 0);
    }
};

// Flips one bit of every non-null ID (null stays null), and counts the
// strong references it is offered, so that both sides must pass the flags.
class RemapBenchMapping : public GenerateIDFunctor
{
public:
    int64_t strong = 0;
    int32_t GenerateInstanceID(int32_t instanceID, int32_t metaFlags) override
    {
        strong += (metaFlags & kStrongPPtrMask) != 0;
        return instanceID == 0 ? 0 : instanceID ^ 2;
    }
};

std::vector<RemapBenchRecord>& RemapBenchRecords()
{
    static std::vector<RemapBenchRecord> s_Records = [] {
        std::vector<RemapBenchRecord> records(kRemapBenchObjects);
        int32_t next = 2;
        for (RemapBenchRecord& record : records)
        {
            record.gameObject = next += 2;
            for (int i = 0; i < kRemapBenchComponents; ++i)
                record.components.push_back(RemapBenchComponentPair{4, next += 2});
            for (int i = 0; i < kRemapBenchChildren; ++i)
                record.children.push_back(RemapBenchChild{next += 2});
            record.father = (next / 2) % 7 == 0 ? 0 : next - 40;
        }
        return records;
    }();
    return s_Records;
}

void RemapBenchBackend(benchmark::State& state)
{
    std::vector<RemapBenchRecord>& records = RemapBenchRecords();
    RemapBenchMapping mapping;
    for (auto _ : state)
    {
        PPtrRemapTransfer transfer(0, &mapping, true);
        for (RemapBenchRecord& record : records)
            record.Transfer(transfer);
    }
    benchmark::DoNotOptimize(mapping.strong);
    state.SetItemsProcessed(state.iterations() * kRemapBenchObjects * kRemapBenchReferences);
}

void RemapBenchHandLoop(benchmark::State& state)
{
    std::vector<RemapBenchRecord>& records = RemapBenchRecords();
    RemapBenchMapping mapping;
    GenerateIDFunctor& functor = mapping;
    for (auto _ : state)
    {
        for (RemapBenchRecord& record : records)
        {
            for (RemapBenchComponentPair& pair : record.components)
                pair.component = functor.GenerateInstanceID(pair.component, kStrongPPtrMask);
            record.gameObject = functor.GenerateInstanceID(record.gameObject, 0);
            for (RemapBenchChild& child : record.children)
                child.transform = functor.GenerateInstanceID(child.transform, kStrongPPtrMask);
            record.father = functor.GenerateInstanceID(record.father, 0);
        }
    }
    benchmark::DoNotOptimize(mapping.strong);
    state.SetItemsProcessed(state.iterations() * kRemapBenchObjects * kRemapBenchReferences);
}

BENCHMARK(RemapBenchBackend)->Name("Nuvex/RemapReferences100k")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(RemapBenchHandLoop)->Name("Peer/RemapReferences100k")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    RemapBenchRecords();

    benchmark::Initialize(&argc, argv);
    BenchSupport::PeerRatioReporter reporter(BenchSupport::PeerRatioOptions{.nameWidth = 32});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
