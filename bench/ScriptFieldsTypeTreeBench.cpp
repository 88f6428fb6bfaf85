// Script fields read through stored type trees and visited for references.
//
// 1. 10,000 instances of the 30-field script class (ten ints, ten floats,
//    eight vectors, a 64-int array, a string) read through the class's
//    stored tree (each field found by name), against the sequential read of
//    the same bytes through the class's command list. Target: within 4x.
// 2. A collecting reference pass (PPtrRemapTransfer, no write-back) over
//    10,000 objects holding 20 references each (one field and an array of
//    19), against a hand-written loop that walks the same references and
//    offers each instance ID to the same functor. Target: within 2x.
// Prints the ratios of CPU times after the runs (the machine is shared: CPU
// time is steadier than wall time).
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Scripting/Behaviours/CodeScriptCache.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestClassRegistrations.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/PPtrRemapTransfer.h"
#include "Runtime/Serialize/StandardConverters.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
using namespace ScriptFieldTest;
constexpr int kTreeBenchInstances = 10000;
constexpr int kTreeBenchReferences = 20;

struct TreeBenchData
{
    dynamic_array<uint8_t> bytes{kMemTempAlloc};
    std::vector<uint64_t> starts;  // instance n: [starts[n], starts[n + 1])
    TypeTree tree;
    std::vector<ScriptingGCHandle> handles;
    std::vector<Game::Bench*> objects;
    std::vector<Game::References*> holders;
    CodeScriptCache* cache = nullptr;
    CodeScriptCache* holderCache = nullptr;
};

TreeBenchData& TreeBenchSetUp()
{
    static TreeBenchData s_Data;
    if (!s_Data.objects.empty())
        return s_Data;
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    InitializeDerivedFromInfo();
    InstallScriptFieldTables();
    RegisterStandardConverters();

    StoredBytes bytes;
    for (int n = 0; n < kTreeBenchInstances; ++n)
    {
        s_Data.starts.push_back(bytes.Get().size());
        for (int i = 0; i < 10; ++i)
            bytes.Int32(n + i);
        for (int i = 0; i < 10; ++i)
            bytes.Float(static_cast<float>(n) * 0.5f + i);
        for (int i = 0; i < 24; ++i)
            bytes.Float(static_cast<float>(i));
        bytes.Int32(64);
        for (int i = 0; i < 64; ++i)
            bytes.Int32(i * n);
        bytes.Align().Text("bench object");
    }
    s_Data.starts.push_back(bytes.Get().size());
    s_Data.bytes.assign(bytes.Get().data(), bytes.Get().data() + bytes.Get().size());
    for (int n = 0; n < kTreeBenchInstances; ++n)
    {
        Game::Bench* object = ScriptNew<Game::Bench>();
        object->values = ScriptNewArray<int32_t>(64);
        s_Data.handles.push_back(ScriptingGCHandleNew(object, false));
        s_Data.objects.push_back(object);
    }
    TypeTreeBuildTransfer build(s_Data.tree, 0, nullptr, 0);
    build.BeginTransfer("Base", "Bench", nullptr, 0);
    TransferScriptObjectTypeTreeBuild(build, s_Data.objects[0], ScriptingClassOf<Game::Bench>(), nullptr);
    build.EndTransfer();
    s_Data.cache = CodeScriptCache::Create(ScriptingClassOf<Game::Bench>());

    // Twenty live engine objects and their wrappers, referenced in turn.
    std::vector<Engine::Texture*> wrappers;
    for (int i = 0; i < kTreeBenchReferences; ++i)
    {
        GameObject* native =
            static_cast<GameObject*>(ProduceObject(TypeOf<GameObject>(), TypeOf<GameObject>(), 0, kMemBaseObject, kCreateObjectDefault));
        Engine::Texture* wrapper = ScriptNew<Engine::Texture>();
        wrapper->m_CachedPtr = native;
        native->SetCachedScriptingObject(wrapper);
        s_Data.handles.push_back(ScriptingGCHandleNew(wrapper, false));
        wrappers.push_back(wrapper);
    }
    for (int n = 0; n < kTreeBenchInstances; ++n)
    {
        Game::References* holder = ScriptNew<Game::References>();
        holder->texture = wrappers[n % kTreeBenchReferences];
        holder->textures = ScriptNewArray<Engine::Texture*>(kTreeBenchReferences - 1);
        for (int i = 0; i < kTreeBenchReferences - 1; ++i)
            (*holder->textures)[i] = wrappers[(n + i + 1) % kTreeBenchReferences];
        s_Data.handles.push_back(ScriptingGCHandleNew(holder, false));
        s_Data.holders.push_back(holder);
    }
    s_Data.holderCache = CodeScriptCache::Create(ScriptingClassOf<Game::References>());
    return s_Data;
}

void ScriptFieldsTypeTreeRead(benchmark::State& state)
{
    TreeBenchData& data = TreeBenchSetUp();
    ScriptingClassPtr klass = ScriptingClassOf<Game::Bench>();
    MemoryCacheReader source(data.bytes);
    for (auto _ : state)
    {
        TypeTreeReadTransfer read;
        read.GetCachedReader().InitRead(source, 0, data.bytes.size());
        for (int n = 0; n < kTreeBenchInstances; ++n)
        {
            read.Setup(data.tree.Root(), data.starts[n], data.starts[n + 1] - data.starts[n], 0, kMemTempAlloc);
            read.BeginTransfer("Base", "Bench", nullptr, 0);
            TransferScriptObjectTypeTreeRead(read, data.objects[n], klass, data.cache);
            read.EndTransfer();
        }
        read.GetCachedReader().End();
    }
    state.SetItemsProcessed(state.iterations() * kTreeBenchInstances);
}
BENCHMARK(ScriptFieldsTypeTreeRead)->Unit(benchmark::kMillisecond);

void ScriptFieldsSequentialRead(benchmark::State& state)
{
    TreeBenchData& data = TreeBenchSetUp();
    ScriptingClassPtr klass = ScriptingClassOf<Game::Bench>();
    MemoryCacheReader source(data.bytes);
    for (auto _ : state)
    {
        SequentialReadTransfer read;
        read.GetCachedReader().InitRead(source, 0, data.bytes.size());
        for (Game::Bench* object : data.objects)
            TransferScriptObjectSequentialRead(read, object, klass, data.cache);
        read.GetCachedReader().End();
    }
    state.SetItemsProcessed(state.iterations() * kTreeBenchInstances);
}
BENCHMARK(ScriptFieldsSequentialRead)->Unit(benchmark::kMillisecond);

// Counts what it is offered; keeps every ID.
class TreeBenchCollector : public GenerateIDFunctor
{
public:
    int64_t sum = 0;
    int32_t GenerateInstanceID(int32_t instanceID, int32_t) override
    {
        sum += instanceID;
        return instanceID;
    }
};

void ScriptFieldsRemapCollect(benchmark::State& state)
{
    TreeBenchData& data = TreeBenchSetUp();
    ScriptingClassPtr klass = ScriptingClassOf<Game::References>();
    TreeBenchCollector collector;
    for (auto _ : state)
    {
        PPtrRemapTransfer transfer(0, &collector, false);
        for (Game::References* holder : data.holders)
            TransferScriptObjectPPtrRemap(transfer, holder, klass, data.holderCache);
    }
    benchmark::DoNotOptimize(collector.sum);
    state.SetItemsProcessed(state.iterations() * kTreeBenchInstances * kTreeBenchReferences);
}
BENCHMARK(ScriptFieldsRemapCollect)->Unit(benchmark::kMillisecond);

void ScriptFieldsReferenceLoop(benchmark::State& state)
{
    TreeBenchData& data = TreeBenchSetUp();
    TreeBenchCollector collector;
    GenerateIDFunctor& functor = collector;
    for (auto _ : state)
    {
        for (Game::References* holder : data.holders)
        {
            functor.GenerateInstanceID(ScriptingObjectGetInstanceID(holder->texture), 0);
            ScriptingArrayOf<Engine::Texture*>* textures = holder->textures;
            const int count = textures != nullptr ? textures->Length() : 0;
            for (int i = 0; i < count; ++i)
                functor.GenerateInstanceID(ScriptingObjectGetInstanceID((*textures)[i]), 0);
        }
    }
    benchmark::DoNotOptimize(collector.sum);
    state.SetItemsProcessed(state.iterations() * kTreeBenchInstances * kTreeBenchReferences);
}
BENCHMARK(ScriptFieldsReferenceLoop)->Unit(benchmark::kMillisecond);

class TreeBenchRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            m_Milliseconds[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios()
    {
        const double tree = m_Milliseconds["ScriptFieldsTypeTreeRead"];
        const double sequential = m_Milliseconds["ScriptFieldsSequentialRead"];
        if (sequential > 0)
            printf("Type-tree read / sequential read, %d instances of 30 fields: %.2fx (%.1f ns vs %.1f ns per instance; target "
                   "within 4x)\n",
                   kTreeBenchInstances, tree / sequential, tree * 1e6 / kTreeBenchInstances, sequential * 1e6 / kTreeBenchInstances);
        const double remap = m_Milliseconds["ScriptFieldsRemapCollect"];
        const double loop = m_Milliseconds["ScriptFieldsReferenceLoop"];
        if (loop > 0)
            printf("Collecting remap pass / hand-written loop, %d objects of %d references: %.2fx (%.1f ns vs %.1f ns per object; "
                   "target within 2x)\n",
                   kTreeBenchInstances, kTreeBenchReferences, remap / loop, remap * 1e6 / kTreeBenchInstances,
                   loop * 1e6 / kTreeBenchInstances);
    }

private:
    std::map<std::string, double> m_Milliseconds;
};
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    TreeBenchRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    return 0;
}
