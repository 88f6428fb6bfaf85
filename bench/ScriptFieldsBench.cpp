// Reading script fields: 10,000 instances of a 30-field script class (ten
// ints, ten floats, eight vectors, a 64-int array, a string) from one
// sequential stream through the class's field command list, against a
// hand-written C++ reader of the same bytes into the same objects (the same
// cached reader, the array kept when its length matches, a new string each
// time). Target: within 2x. Prints the ratio after the runs.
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
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
using namespace ScriptFieldTest;
constexpr int kScriptFieldsBenchInstances = 10000;

struct ScriptFieldsBenchData
{
    std::vector<uint8_t> bytes;
    std::vector<ScriptingGCHandle> handles;  // keeps the objects alive
    std::vector<Game::Bench*> objects;
    CodeScriptCache* cache = nullptr;
};

ScriptFieldsBenchData& ScriptFieldsBenchSetUp()
{
    static ScriptFieldsBenchData s_Data;
    if (!s_Data.objects.empty())
        return s_Data;
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    InitializeDerivedFromInfo();
    InstallScriptFieldTables();
    StoredBytes bytes;
    for (int n = 0; n < kScriptFieldsBenchInstances; ++n)
    {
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
    s_Data.bytes = bytes.Get();
    for (int n = 0; n < kScriptFieldsBenchInstances; ++n)
    {
        Game::Bench* object = ScriptNew<Game::Bench>();
        object->values = ScriptNewArray<int32_t>(64);
        s_Data.handles.push_back(ScriptingGCHandleNew(object, false));
        s_Data.objects.push_back(object);
    }
    s_Data.cache = CodeScriptCache::Create(ScriptingClassOf<Game::Bench>());
    return s_Data;
}

template<class ReadOne>
void ScriptFieldsBenchRun(benchmark::State& state, ReadOne readOne)
{
    ScriptFieldsBenchData& data = ScriptFieldsBenchSetUp();
    BlockMemoryCacheWriter blocks(kMemTempAlloc);
    CachedBlockWriter writer;
    writer.InitWrite(blocks);
    writer.Write(data.bytes.data(), data.bytes.size());
    writer.CompleteWriting();
    MemoryCacherReadBlocks cacher(blocks.GetBlocks(), blocks.GetFileLength(), BlockMemoryCacheWriter::kBlockSize);
    for (auto _ : state)
    {
        SequentialReadTransfer read;
        read.GetCachedReader().InitRead(cacher, 0, blocks.GetFileLength());
        for (Game::Bench* object : data.objects)
            readOne(read, object, data);
        read.GetCachedReader().End();
    }
    state.SetItemsProcessed(state.iterations() * kScriptFieldsBenchInstances);
}

void ScriptFieldsCommandList(benchmark::State& state)
{
    ScriptingClassPtr klass = ScriptingClassOf<Game::Bench>();
    ScriptFieldsBenchRun(state, [klass](SequentialReadTransfer& read, Game::Bench* object, ScriptFieldsBenchData& data) {
        TransferScriptObjectSequentialRead(read, object, klass, data.cache);
    });
}
BENCHMARK(ScriptFieldsCommandList)->Unit(benchmark::kMillisecond);

void ScriptFieldsHandWritten(benchmark::State& state)
{
    ScriptFieldsBenchRun(state, [](SequentialReadTransfer& read, Game::Bench* object, ScriptFieldsBenchData&) {
        CachedBlockReader& cache = read.GetCachedReader();
        cache.Read(&object->i0, 4);
        cache.Read(&object->i1, 4);
        cache.Read(&object->i2, 4);
        cache.Read(&object->i3, 4);
        cache.Read(&object->i4, 4);
        cache.Read(&object->i5, 4);
        cache.Read(&object->i6, 4);
        cache.Read(&object->i7, 4);
        cache.Read(&object->i8, 4);
        cache.Read(&object->i9, 4);
        cache.Read(&object->f0, 4);
        cache.Read(&object->f1, 4);
        cache.Read(&object->f2, 4);
        cache.Read(&object->f3, 4);
        cache.Read(&object->f4, 4);
        cache.Read(&object->f5, 4);
        cache.Read(&object->f6, 4);
        cache.Read(&object->f7, 4);
        cache.Read(&object->f8, 4);
        cache.Read(&object->f9, 4);
        cache.Read(&object->v0, 12);
        cache.Read(&object->v1, 12);
        cache.Read(&object->v2, 12);
        cache.Read(&object->v3, 12);
        cache.Read(&object->v4, 12);
        cache.Read(&object->v5, 12);
        cache.Read(&object->v6, 12);
        cache.Read(&object->v7, 12);
        int32_t count = 0;
        cache.Read(count);
        if (count < 0 || static_cast<uint64_t>(count) * 4 > cache.GetBytesLeftInRange())
            return;
        if (object->values == nullptr || object->values->Length() != count)
            object->values = ScriptNewArray<int32_t>(count);
        cache.ReadLarge(object->values->Begin(), static_cast<uint64_t>(count) * 4);
        read.Align();
        int32_t length = 0;
        cache.Read(length);
        if (length < 0 || static_cast<uint64_t>(length) > cache.GetBytesLeftInRange())
            return;
        char text[256];
        const int32_t taken = length < 255 ? length : 255;
        cache.ReadLarge(text, static_cast<uint64_t>(taken));
        cache.Skip(static_cast<uint64_t>(length - taken));
        text[taken] = '\0';
        read.Align();
        object->name = ScriptingStringNew(text);
    });
}
BENCHMARK(ScriptFieldsHandWritten)->Unit(benchmark::kMillisecond);

class ScriptFieldsRatioReporter : public benchmark::ConsoleReporter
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
        const double list = m_Milliseconds["ScriptFieldsCommandList"];
        const double hand = m_Milliseconds["ScriptFieldsHandWritten"];
        if (hand > 0)
            printf("Command list / hand-written reader, %d instances of 30 fields: %.2fx (%.1f ns vs %.1f ns per instance; "
                   "target within 2x)\n",
                   kScriptFieldsBenchInstances, list / hand, list * 1e6 / kScriptFieldsBenchInstances,
                   hand * 1e6 / kScriptFieldsBenchInstances);
    }

private:
    std::map<std::string, double> m_Milliseconds;
};
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    ScriptFieldsRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    return 0;
}
