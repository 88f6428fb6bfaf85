// Main-thread time of deleting 100,000 objects by instance ID: inline
// deletion batches (unregister, destruct and free under the object lock)
// against the same batches with the "BatchDeleteObjects" thread running,
// where the main thread only unregisters and hands the objects over. The
// thread drains between iterations, outside the timing. Prints
// threaded/inline.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Misc/BatchDeleteObjects.h"
#include "Runtime/Misc/DestroyObject.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
constexpr size_t kBatchDeleteBenchObjects = 100000;

// A component with some memory of its own, as most engine objects have.
class BatchDeletePayload : public Nuvex::Component
{
public:
    BatchDeletePayload(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode), m_Data(64, 1) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<BatchDeletePayload>(); }

private:
    std::vector<int> m_Data;
};

void BatchDeleteStartObjectModel()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    ExecuteInitializations();
    RegisterAllNativeClasses();
    RegisterNativeClass<BatchDeletePayload, Nuvex::Component>({"BatchDeletePayload", "", "Bench", 20101});
    InitializeDerivedFromInfo();
    GetMessageHandler().Initialize(TypeOf<Object>());
    InitializeManagerSlotClasses();
    CallInitializeClass();
    CallPostInitializeClass();
    GetMessageHandler().ResolveCallbacks();
}

std::vector<int32_t> BatchDeleteMakeObjects()
{
    std::vector<int32_t> ids;
    ids.reserve(kBatchDeleteBenchObjects);
    for (size_t i = 0; i < kBatchDeleteBenchObjects; ++i)
        ids.push_back(ProduceObject(TypeOf<BatchDeletePayload>(), TypeOf<BatchDeletePayload>(), 0, kMemBaseObject,
                                    kCreateObjectDefault)
                          ->GetInstanceID());
    return ids;
}

void RunBatchDelete(benchmark::State& state, bool threaded)
{
    BatchDeleteStartObjectModel();
    for (auto _ : state)
    {
        state.PauseTiming();
        if (threaded)
            CreateBatchDeleteThread();
        std::vector<int32_t> ids = BatchDeleteMakeObjects();
        state.ResumeTiming();
        DeleteObjectsByInstanceID(ids.data(), ids.size());
        state.PauseTiming();
        DestroyBatchDeleteThread(); // drains what is queued
        state.ResumeTiming();
    }
    if (GetRegisteredObjectCount() > 64)
        state.SkipWithError("objects left after deletion");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kBatchDeleteBenchObjects));
}

void DeleteInlineBatches(benchmark::State& state)
{
    RunBatchDelete(state, false);
}
void DeleteThroughBatchDeleteThread(benchmark::State& state)
{
    RunBatchDelete(state, true);
}

class BatchDeleteReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            m_Times[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }
    void PrintRatio() const
    {
        double engine = 0;
        double peer = 0;
        for (const auto& [name, time] : m_Times)
        {
            if (name.rfind("Nuvex/BatchDeleteThread100k", 0) == 0)
                engine = time;
            else if (name.rfind("Peer/InlineBatches100k", 0) == 0)
                peer = time;
        }
        if (engine > 0 && peer > 0)
            printf("Delete100k main thread: thread/inline = %.2f (target at most 0.5)\n", engine / peer);
    }

private:
    std::map<std::string, double> m_Times;
};
} // namespace

BENCHMARK(DeleteThroughBatchDeleteThread)->Name("Nuvex/BatchDeleteThread100k")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(DeleteInlineBatches)->Name("Peer/InlineBatches100k")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    benchmark::Initialize(&argc, argv);
    BatchDeleteReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}
