// Opening a serialized asset file (header, metadata, 20 stored type trees,
// the object table and ListObjects) from disk through the file reader,
// against reading the same file's bytes into memory with read(2), the
// physical limit of any reader. Files of 5,000 and 50,000 objects show how
// the open grows with the object count.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/AsyncRead/AsyncReadManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/ClassIDRedirection.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/SerializedAssetFile.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Tools/SerializedFileWriter/SerializedFileTestClasses.h"
#include "Tools/SerializedFileWriter/SerializedFileWriter.h"

using namespace serializedfiletools;

namespace
{
constexpr int kSerializedFileBenchTypes = 20;

bool SerializedFileBenchSilence(int, const char*, va_list)
{
    return false;
}

struct SerializedFileBenchFiles
{
    std::string folder;
    std::map<int, std::string> paths; // by object count
};

// A file of `count` objects spread over 20 types (the five test classes,
// each under four script types).
std::vector<uint8_t> SerializedFileBenchWrite(int count)
{
    Object* objects[] = {
        ProduceObject(TypeOf<TestRecord>(), TypeOf<TestRecord>(), 0, kMemBaseObject, kCreateObjectDefault),
        ProduceObject(TypeOf<TestPoint>(), TypeOf<TestPoint>(), 0, kMemBaseObject, kCreateObjectDefault),
        ProduceObject(TypeOf<TestRenamed>(), TypeOf<TestRenamed>(), 0, kMemBaseObject, kCreateObjectDefault),
        ProduceObject(TypeOf<TestBehaviour>(), TypeOf<TestBehaviour>(), 0, kMemBaseObject, kCreateObjectDefault),
        ProduceObject(TypeOf<TestResourceBehaviour>(), TypeOf<TestResourceBehaviour>(), 0, kMemBaseObject, kCreateObjectDefault),
    };
    const int32_t classIDs[] = {kTestRecordClassID, kTestPointClassID, kTestRenamedClassID, kTestBehaviourClassID,
                                kTestResourceBehaviourClassID};
    static_cast<TestRecord*>(objects[0])->SetName("Shortstop");
    std::vector<TypeTree> trees(5);
    std::vector<std::vector<uint8_t>> bytes(5);
    for (int i = 0; i < 5; ++i)
    {
        GenerateTypeTree(*objects[i], trees[i], 0);
        bytes[i] = StoreObjectBytes(*objects[i]);
        DestroyObjectImmediateInternal(objects[i]);
    }
    SerializedFileDescription d;
    d.version = 17;
    for (int t = 0; t < kSerializedFileBenchTypes; ++t)
    {
        WriterType type;
        type.classID = classIDs[t % 5];
        type.scriptTypeIndex = static_cast<int16_t>(t / 5);
        type.tree = &trees[t % 5];
        type.typeHash[0] = static_cast<uint8_t>(t);
        d.types.push_back(type);
    }
    for (int s = 0; s < 4; ++s)
        d.scriptTypes.push_back({0, 1000 + s});
    d.objects.reserve(count);
    for (int i = 0; i < count; ++i)
    {
        WriterObject object;
        object.pathID = 2 * i + 1;
        object.typeIndex = i % kSerializedFileBenchTypes;
        object.bytes = bytes[i % 5];
        d.objects.push_back(std::move(object));
    }
    return WriteSerializedFile(d);
}

SerializedFileBenchFiles& Files()
{
    static SerializedFileBenchFiles* s_Files = [] {
        SetLogConsoleCallback(&SerializedFileBenchSilence);
        ExecuteInitializations();
        RegisterCoreValueTypes();
        RegisterObjectModelClasses();
        RegisterSerializedFileTestClasses();
        InitializeDerivedFromInfo();
        GetMessageHandler().Initialize(TypeOf<Object>());
        InitializeManagerSlotClasses();
        CallInitializeClass();
        CallPostInitializeClass();
        GetMessageHandler().ResolveCallbacks();
        BuildClassIDRedirectionMap();
        CreateFileSystem();
        CreateAsyncReadManager();

        SerializedFileBenchFiles* files = new SerializedFileBenchFiles();
        char folder[] = "/tmp/nuvex-serializedfile-bench-XXXXXX";
        if (mkdtemp(folder) == nullptr)
            abort();
        files->folder = folder;
        for (const int count : {5000, 50000})
        {
            const std::vector<uint8_t> bytes = SerializedFileBenchWrite(count);
            const std::string path = files->folder + "/objects" + std::to_string(count) + ".assets";
            FILE* out = std::fopen(path.c_str(), "wb");
            if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size())
                abort();
            std::fclose(out);
            files->paths[count] = path;
            std::printf("%d objects: %zu bytes\n", count, bytes.size());
        }
        return files;
    }();
    return *s_Files;
}

void OpenSerializedFile(benchmark::State& state)
{
    const std::string& path = Files().paths[static_cast<int>(state.range(0))];
    dynamic_array<int64_t> listed(kMemTempAlloc);
    for (auto _ : state)
    {
        SerializedAssetFile* file = NUVEX_NEW(SerializedAssetFile, kMemSerialization)(kMemFile);
        if (file->Open(path.c_str(), ResourceImageGroup(), 7168, false, 0, 0, -1) != kSerializedFileOpened)
            abort();
        listed.clear();
        file->ListObjects(listed);
        benchmark::DoNotOptimize(listed.data());
        file->Release();
    }
    if (static_cast<int64_t>(listed.size()) != state.range(0))
        abort();
}

void ReadFileBytes(benchmark::State& state)
{
    const std::string& path = Files().paths[static_cast<int>(state.range(0))];
    std::vector<uint8_t> bytes;
    for (auto _ : state)
    {
        const int fd = open(path.c_str(), O_RDONLY);
        const off_t size = lseek(fd, 0, SEEK_END);
        bytes.resize(static_cast<size_t>(size));
        if (pread(fd, bytes.data(), bytes.size(), 0) != size)
            abort();
        close(fd);
        benchmark::DoNotOptimize(bytes.data());
    }
}

#define SERIALIZED_FILE_BENCH(function, name) \
    BENCHMARK(function)->Name(name)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true)

SERIALIZED_FILE_BENCH(OpenSerializedFile, "Nuvex/Open");
SERIALIZED_FILE_BENCH(ReadFileBytes, "Peer/ReadBytes");

#undef SERIALIZED_FILE_BENCH

class SerializedFileBenchReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            m_Times[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
        }
    }
    void PrintRatios() const
    {
        for (const char* count : {"5000", "50000"})
        {
            const double open = Time(std::string("Nuvex/Open/") + count);
            const double read = Time(std::string("Peer/ReadBytes/") + count);
            if (open > 0 && read > 0)
                std::printf("open/read bytes, %6s objects = %.2f\n", count, open / read);
        }
        const double small = Time("Nuvex/Open/5000");
        const double large = Time("Nuvex/Open/50000");
        if (small > 0)
            std::printf("open 50000 / open 5000 = %.2f (10.00 is linear)\n", large / small);
    }

private:
    double Time(const std::string& name) const
    {
        const auto found = m_Times.find(name);
        return found != m_Times.end() ? found->second : 0.0;
    }
    std::map<std::string, double> m_Times;
};
} // namespace

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    Files();
    benchmark::Initialize(&argc, argv);
    SerializedFileBenchReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    for (const auto& [count, path] : Files().paths)
        std::remove(path.c_str());
    rmdir(Files().folder.c_str());
    return 0;
}
