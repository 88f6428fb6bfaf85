// Writing script fields and describing them: 10,000 instances of the
// 30-field script class (ten ints, ten floats, eight vectors, a 64-int
// array, a string) written into one sequential stream through the class's
// field command list, against a hand-written C++ writer of the same bytes
// (the same cached writer; target within 2x); and the class's type tree
// built 10,000 times through its command list, against copying a tree built
// once. Prints both ratios after the runs.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Scripting/Behaviours/CodeScriptCache.h"
#include "Runtime/Scripting/Serialization/ScriptFieldTestClassRegistrations.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
using namespace ScriptFieldTest;
constexpr int kScriptFieldsWriteBenchInstances = 10000;

struct ScriptFieldsWriteBenchData
{
    std::vector<ScriptingGCHandle> handles;  // keeps the objects alive
    std::vector<Game::Bench*> objects;
    CodeScriptCache* cache = nullptr;
};

ScriptFieldsWriteBenchData& ScriptFieldsWriteBenchSetUp()
{
    static ScriptFieldsWriteBenchData s_Data;
    if (!s_Data.objects.empty())
        return s_Data;
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    InitializeDerivedFromInfo();
    InstallScriptFieldTables();
    for (int n = 0; n < kScriptFieldsWriteBenchInstances; ++n)
    {
        Game::Bench* object = ScriptNew<Game::Bench>();
        int32_t* ints = &object->i0;
        float* floats = &object->f0;
        for (int i = 0; i < 10; ++i)
        {
            ints[i] = n + i;
            floats[i] = static_cast<float>(n) * 0.5f + i;
        }
        object->v3 = {1, 2, static_cast<float>(n)};
        object->values = ScriptNewArray<int32_t>(64);
        for (int i = 0; i < 64; ++i)
            (*object->values)[i] = i * n;
        object->name = ScriptingStringNew("bench object");
        s_Data.handles.push_back(ScriptingGCHandleNew(object, false));
        s_Data.objects.push_back(object);
    }
    s_Data.cache = CodeScriptCache::Create(ScriptingClassOf<Game::Bench>());
    return s_Data;
}

template<class WriteOne>
uint64_t ScriptFieldsWriteAll(ScriptFieldsWriteBenchData& data, WriteOne writeOne)
{
    BlockMemoryCacheWriter blocks(kMemTempAlloc);
    SequentialWriteTransfer write(0);
    write.GetCachedWriter().InitWrite(blocks);
    for (Game::Bench* object : data.objects)
        writeOne(write, object, data);
    write.GetCachedWriter().CompleteWriting();
    return blocks.GetFileLength();
}

template<class WriteOne>
void ScriptFieldsWriteRun(benchmark::State& state, WriteOne writeOne)
{
    ScriptFieldsWriteBenchData& data = ScriptFieldsWriteBenchSetUp();
    uint64_t length = 0;
    for (auto _ : state)
        length = ScriptFieldsWriteAll(data, writeOne);
    benchmark::DoNotOptimize(length);
    state.SetItemsProcessed(state.iterations() * kScriptFieldsWriteBenchInstances);
}

void ScriptFieldsWriteCommandList(benchmark::State& state)
{
    ScriptingClassPtr klass = ScriptingClassOf<Game::Bench>();
    ScriptFieldsWriteRun(state, [klass](SequentialWriteTransfer& write, Game::Bench* object, ScriptFieldsWriteBenchData& data) {
        TransferScriptObjectSequentialWrite(write, object, klass, data.cache);
    });
}
BENCHMARK(ScriptFieldsWriteCommandList)->Unit(benchmark::kMillisecond);

void ScriptFieldsWriteHandWrittenOne(SequentialWriteTransfer& write, Game::Bench* object, ScriptFieldsWriteBenchData&)
{
    CachedBlockWriter& cache = write.GetCachedWriter();
    cache.Write(&object->i0, 4);
    cache.Write(&object->i1, 4);
    cache.Write(&object->i2, 4);
    cache.Write(&object->i3, 4);
    cache.Write(&object->i4, 4);
    cache.Write(&object->i5, 4);
    cache.Write(&object->i6, 4);
    cache.Write(&object->i7, 4);
    cache.Write(&object->i8, 4);
    cache.Write(&object->i9, 4);
    cache.Write(&object->f0, 4);
    cache.Write(&object->f1, 4);
    cache.Write(&object->f2, 4);
    cache.Write(&object->f3, 4);
    cache.Write(&object->f4, 4);
    cache.Write(&object->f5, 4);
    cache.Write(&object->f6, 4);
    cache.Write(&object->f7, 4);
    cache.Write(&object->f8, 4);
    cache.Write(&object->f9, 4);
    cache.Write(&object->v0, 12);
    cache.Write(&object->v1, 12);
    cache.Write(&object->v2, 12);
    cache.Write(&object->v3, 12);
    cache.Write(&object->v4, 12);
    cache.Write(&object->v5, 12);
    cache.Write(&object->v6, 12);
    cache.Write(&object->v7, 12);
    const int32_t count = object->values != nullptr ? object->values->Length() : 0;
    cache.Write(count);
    if (count > 0)
        cache.WriteLarge(object->values->Begin(), static_cast<uint64_t>(count) * 4);
    write.Align();
    const std::string name = object->name != nullptr ? ScriptingStringToUtf8(object->name) : std::string();
    const int32_t length = static_cast<int32_t>(name.size());
    cache.Write(length);
    if (length > 0)
        cache.WriteLarge(name.data(), name.size());
    write.Align();
}

void ScriptFieldsWriteHandWritten(benchmark::State& state)
{
    ScriptFieldsWriteRun(state, &ScriptFieldsWriteHandWrittenOne);
}
BENCHMARK(ScriptFieldsWriteHandWritten)->Unit(benchmark::kMillisecond);

void ScriptFieldsTreeBuildOnce(TypeTree& tree, Game::Bench* object, CodeScriptCache* cache)
{
    TypeTreeBuildTransfer build(tree, 0, nullptr, 0);
    build.BeginTransfer("Base", "Bench", nullptr, 0);
    TransferScriptObjectTypeTreeBuild(build, object, ScriptingClassOf<Game::Bench>(), cache);
    build.EndTransfer();
}

void ScriptFieldsTreeBuild(benchmark::State& state)
{
    ScriptFieldsWriteBenchData& data = ScriptFieldsWriteBenchSetUp();
    for (auto _ : state)
    {
        for (int n = 0; n < kScriptFieldsWriteBenchInstances; ++n)
        {
            TypeTree tree;
            ScriptFieldsTreeBuildOnce(tree, data.objects[0], data.cache);
            benchmark::DoNotOptimize(tree.GetNodeCount());
        }
    }
    state.SetItemsProcessed(state.iterations() * kScriptFieldsWriteBenchInstances);
}
BENCHMARK(ScriptFieldsTreeBuild)->Unit(benchmark::kMillisecond);

void ScriptFieldsTreeCopy(benchmark::State& state)
{
    ScriptFieldsWriteBenchData& data = ScriptFieldsWriteBenchSetUp();
    TypeTree built;
    ScriptFieldsTreeBuildOnce(built, data.objects[0], data.cache);
    for (auto _ : state)
    {
        for (int n = 0; n < kScriptFieldsWriteBenchInstances; ++n)
        {
            TypeTree copy(built);
            benchmark::DoNotOptimize(copy.GetNodeCount());
        }
    }
    state.SetItemsProcessed(state.iterations() * kScriptFieldsWriteBenchInstances);
}
BENCHMARK(ScriptFieldsTreeCopy)->Unit(benchmark::kMillisecond);

// The two writers must produce the same stream for the comparison to mean
// anything.
bool ScriptFieldsWritersAgree()
{
    ScriptFieldsWriteBenchData& data = ScriptFieldsWriteBenchSetUp();
    ScriptingClassPtr klass = ScriptingClassOf<Game::Bench>();
    Game::Bench* object = data.objects[1];
    const std::vector<uint8_t> list = WriteScriptObject(object, klass, data.cache);
    BlockMemoryCacheWriter blocks(kMemTempAlloc);
    SequentialWriteTransfer write(0);
    write.GetCachedWriter().InitWrite(blocks);
    ScriptFieldsWriteHandWrittenOne(write, object, data);
    write.GetCachedWriter().CompleteWriting();
    if (blocks.GetFileLength() != list.size())
        return false;
    std::vector<uint8_t> hand(list.size());
    MemoryCacherReadBlocks cacher(blocks.GetBlocks(), blocks.GetFileLength(), BlockMemoryCacheWriter::kBlockSize);
    CachedBlockReader reader;
    reader.InitRead(cacher, 0, blocks.GetFileLength());
    reader.Read(hand.data(), hand.size());
    reader.End();
    return hand == list;
}

class ScriptFieldsWriteRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            m_Milliseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios()
    {
        const double list = m_Milliseconds["ScriptFieldsWriteCommandList"];
        const double hand = m_Milliseconds["ScriptFieldsWriteHandWritten"];
        if (hand > 0)
            printf("Command list / hand-written writer, %d instances of 30 fields: %.2fx (%.1f ns vs %.1f ns per instance; "
                   "target within 2x)\n",
                   kScriptFieldsWriteBenchInstances, list / hand, list * 1e6 / kScriptFieldsWriteBenchInstances,
                   hand * 1e6 / kScriptFieldsWriteBenchInstances);
        const double build = m_Milliseconds["ScriptFieldsTreeBuild"];
        const double copy = m_Milliseconds["ScriptFieldsTreeCopy"];
        if (copy > 0)
            printf("Type tree built / copied, %d times: %.2fx (%.1f ns vs %.1f ns per tree)\n", kScriptFieldsWriteBenchInstances,
                   build / copy, build * 1e6 / kScriptFieldsWriteBenchInstances, copy * 1e6 / kScriptFieldsWriteBenchInstances);
    }

private:
    std::map<std::string, double> m_Milliseconds;
};
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (!ScriptFieldsWritersAgree())
        printf("warning: the hand-written writer's stream differs from the command list's\n");
    ScriptFieldsWriteRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    return 0;
}
