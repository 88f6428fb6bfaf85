// Loading a whole serialized file of game objects with transforms through
// the persistent manager (open, produce, read through the block cache,
// resolve the references between the pairs, integrate in post-load order),
// with preallocated instance IDs and with per-object mapping (and the
// loading half alone, without integration), against
// reading the file's bytes into memory with pread(2), the physical limit of
// any loader. Files of 1,000, 10,000, 100,000 and 1,000,000 objects (half
// game objects, half transforms) show how the load grows.
// Nuvex/Reload loads one file and unloads it again (its objects destroyed,
// the file closed) in one process without any restart; the first and the
// tenth cycle are timed, so a cost that grows with the loads done before
// shows as their ratio.
// Prints objects per second, the cost per object, engine time / peer time,
// the growth ratios and the tenth / first reload ratio after the usual table
// (medians of three).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/AsyncRead/AsyncReadManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/ObjectVectorCopy.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Transform/TransformRegistration.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Tools/SerializedFileWriter/SerializedFileWriter.h"

using namespace serializedfiletools;

namespace
{
bool PersistentBenchSilence(int, const char*, va_list)
{
    return false;
}

// While the file is written: the objects' references become (0, path ID).
class PersistentBenchWriterIDs : public IPersistentManager
{
public:
    void InstanceIDToLocalIdentifier(int32_t instanceID, LocalIdentifier& out) override
    {
        const auto found = pathIDs.find(instanceID);
        out = LocalIdentifier();
        if (found != pathIDs.end())
            out.pathID = found->second;
    }
    std::unordered_map<int32_t, int64_t> pathIDs;
};

struct PersistentBenchFiles
{
    std::string folder;
    std::map<int, std::string> paths; // by object count
};

template<typename T>
T* PersistentBenchMake()
{
    return static_cast<T*>(ProduceObject(TypeOf<T>(), TypeOf<T>(), 0, kMemBaseObject, kCreateObjectDefault));
}

// `pairs` game objects (odd path IDs), each with its transform (the next
// even path ID).
std::vector<uint8_t> PersistentBenchWrite(int pairs)
{
    PersistentBenchWriterIDs ids;
    SetPersistentManager(&ids);
    GameObject* go = PersistentBenchMake<GameObject>();
    go->SetName("Fielder");
    Transform* transform = PersistentBenchMake<Transform>();
    go->AddComponentAtEnd(transform);
    TypeTree gameObjectTree(kMemTempAlloc);
    TypeTree transformTree(kMemTempAlloc);
    GenerateTypeTree(*go, gameObjectTree, 0);
    GenerateTypeTree(*transform, transformTree, 0);
    SerializedFileDescription d;
    d.version = 17;
    WriterType gameObjectType;
    gameObjectType.classID = TypeOf<GameObject>()->persistentTypeID;
    gameObjectType.tree = &gameObjectTree;
    WriterType transformType;
    transformType.classID = TypeOf<Transform>()->persistentTypeID;
    transformType.tree = &transformTree;
    d.types = {gameObjectType, transformType};
    d.objects.reserve(2 * pairs);
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    for (int i = 0; i < pairs; ++i)
    {
        ids.pathIDs[go->GetInstanceID()] = 2 * i + 1;
        ids.pathIDs[transform->GetInstanceID()] = 2 * i + 2;
        for (int k = 0; k < 2; ++k)
        {
            Object& object = k == 0 ? static_cast<Object&>(*go) : static_cast<Object&>(*transform);
            bytes.clear();
            WriteObjectToVector(object, bytes, kTransferFromSerializedFile);
            WriterObject stored;
            stored.pathID = 2 * i + 1 + k;
            stored.typeIndex = k;
            stored.bytes.assign(bytes.begin(), bytes.end());
            d.objects.push_back(std::move(stored));
        }
    }
    std::vector<uint8_t> file = WriteSerializedFile(d);
    const int32_t transformID = transform->GetInstanceID();
    DestroyObjectImmediateInternal(go);
    if (Object* left = GetLoadedObjectByInstanceID(transformID))
        DestroyObjectImmediateInternal(left);
    SetPersistentManager(nullptr);
    return file;
}

// The object model as engine start-up makes it, and its shutdown.
void PersistentBenchStartObjectModel()
{
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    RegisterTransformClasses();
    InitializeDerivedFromInfo();
    GetMessageHandler().Initialize(TypeOf<Object>());
    InitializeManagerSlotClasses();
    CallInitializeClass();
    CallPostInitializeClass();
    GetMessageHandler().ResolveCallbacks();
}

void PersistentBenchStopObjectModel()
{
    GetMessageHandler().Cleanup();
    CallCleanupClass();
    ExecuteCleanups();
}

PersistentBenchFiles& Files()
{
    static PersistentBenchFiles* s_Files = [] {
        SetLogConsoleCallback(&PersistentBenchSilence);
        PersistentBenchStartObjectModel();
        CreateFileSystem();
        CreateAsyncReadManager();

        PersistentBenchFiles* files = new PersistentBenchFiles();
        char folder[] = "/tmp/nuvex-persistent-bench-XXXXXX";
        if (mkdtemp(folder) == nullptr)
            abort();
        files->folder = folder;
        InitPersistentManager();
        return files;
    }();
    return *s_Files;
}

// The file of `objects` objects, written the first time a benchmark asks
// for it (so that a filtered run writes only the sizes it loads).
const std::string& PersistentBenchPath(int objects)
{
    PersistentBenchFiles& files = Files();
    auto found = files.paths.find(objects);
    if (found != files.paths.end())
        return found->second;
    IPersistentManager* loader = GetPersistentManagerIfCreated();
    const std::vector<uint8_t> bytes = PersistentBenchWrite(objects / 2);
    SetPersistentManager(loader);
    const std::string path = files.folder + "/objects" + std::to_string(objects) + ".assets";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size())
        abort();
    std::fclose(out);
    std::printf("%d objects: %zu bytes\n", objects, bytes.size());
    return files.paths[objects] = path;
}

// Destroys what a load made and starts the object model and the manager
// again, so that every load starts from nothing: the instance-ID map keeps
// a deleted marker for every object destroyed, and later lookups of absent
// IDs (which loading makes for every object) probe through them until the
// map is next rebuilt; the restart keeps that out of the loader's figures.
void PersistentBenchReset()
{
    InstanceIDArray ids(kMemTempAlloc);
    FindObjectIDsOfTypeIncludingDerived(TypeOf<Object>(), ids);
    for (int32_t id : ids)
        if (Object* object = GetLoadedObjectByInstanceID(id))
            DestroyObjectImmediateInternal(object);
    CleanupPersistentManager();
    PersistentBenchStopObjectModel();
    PersistentBenchStartObjectModel();
    InitPersistentManager();
}

void PersistentBenchLoad(benchmark::State& state, int32_t options, bool integrate = true)
{
    const int objects = static_cast<int>(state.range(0));
    const std::string& path = PersistentBenchPath(objects);
    for (auto _ : state)
    {
        PersistentManager& manager = *GetPersistentManagerIfCreated();
        LoadProgress progress;
        if (manager.LoadFileCompletely(path.c_str(), nullptr, nullptr, -1, options, progress, kPersistentLockNone))
        {
            std::fprintf(stderr, "%s did not open\n", path.c_str());
            abort();
        }
        if (integrate)
            manager.IntegrateAllThreadedObjects();
        state.PauseTiming();
        const size_t made = integrate ? GetRegisteredObjectCount() : manager.GetActivationQueueCount();
        if (made != static_cast<size_t>(objects))
        {
            std::fprintf(stderr, "%zu objects loaded, %d expected\n", made, objects);
            abort();
        }
        PersistentBenchReset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * objects);
}

// Loads the file and integrates it; aborts when not every object came.
void PersistentBenchLoadOnce(const std::string& path, int objects, int32_t options)
{
    PersistentManager& manager = *GetPersistentManagerIfCreated();
    LoadProgress progress;
    if (manager.LoadFileCompletely(path.c_str(), nullptr, nullptr, -1, options, progress, kPersistentLockNone))
        abort();
    manager.IntegrateAllThreadedObjects();
    if (GetRegisteredObjectCount() != static_cast<size_t>(objects))
    {
        std::fprintf(stderr, "%zu objects loaded, %d expected\n", GetRegisteredObjectCount(), objects);
        abort();
    }
}

// Unloads what a load of the file made as a bundle or scene unload does:
// every object destroyed, then the file closed.
void PersistentBenchUnload(const std::string& path)
{
    InstanceIDArray ids(kMemTempAlloc);
    FindObjectIDsOfTypeIncludingDerived(TypeOf<Object>(), ids);
    for (int32_t id : ids)
        if (Object* object = GetLoadedObjectByInstanceID(id))
            DestroyObjectImmediateInternal(object);
    GetPersistentManagerIfCreated()->UnloadStream(path.c_str(), true);
}

// One measured cycle, kept out of line so that a profiler can collect it
// alone (callgrind --toggle-collect='*PersistentBenchMeasuredCycle*').
[[gnu::noinline]] void PersistentBenchMeasuredCycle(const std::string& path, int objects, int32_t options)
{
    PersistentBenchLoadOnce(path, objects, options);
    PersistentBenchUnload(path);
}

// The load of cycle `range(1)` of loading and unloading one file in a
// process that loaded and unloaded it `range(1) - 1` times before; the
// object model starts afresh before each measurement.
void PersistentBenchReload(benchmark::State& state, int32_t options)
{
    const int objects = static_cast<int>(state.range(0));
    const int cycle = static_cast<int>(state.range(1));
    const std::string& path = PersistentBenchPath(objects);
    for (auto _ : state)
    {
        state.PauseTiming();
        for (int i = 1; i < cycle; ++i)
        {
            PersistentBenchLoadOnce(path, objects, options);
            PersistentBenchUnload(path);
        }
        state.ResumeTiming();
        PersistentBenchMeasuredCycle(path, objects, options);
        state.PauseTiming();
        PersistentBenchReset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * objects);
}

void ReloadPreallocated(benchmark::State& state)
{
    PersistentBenchReload(state, kLoadFilePreallocateIDs);
}

void ReloadMapped(benchmark::State& state)
{
    PersistentBenchReload(state, 0);
}

void LoadPreallocated(benchmark::State& state)
{
    PersistentBenchLoad(state, kLoadFilePreallocateIDs);
}

void LoadMapped(benchmark::State& state)
{
    PersistentBenchLoad(state, 0);
}

// The loading half alone (produce, read, resolve), without integration.
void ReadPreallocated(benchmark::State& state)
{
    PersistentBenchLoad(state, kLoadFilePreallocateIDs, false);
}

void ReadFileBytes(benchmark::State& state)
{
    const std::string& path = PersistentBenchPath(static_cast<int>(state.range(0)));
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

#define PERSISTENT_BENCH(function, name)                                                                       \
    BENCHMARK(function)->Name(name)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond) \
        ->UseRealTime()->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true)
#define PERSISTENT_RELOAD_BENCH(function, name)                                                              \
    BENCHMARK(function)->Name(name)->Args({100000, 1})->Args({100000, 10})->Unit(benchmark::kMillisecond)    \
        ->UseRealTime()->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true)

PERSISTENT_BENCH(LoadPreallocated, "Nuvex/LoadFile/Preallocated");
PERSISTENT_BENCH(LoadMapped, "Nuvex/LoadFile/Mapped");
PERSISTENT_BENCH(ReadPreallocated, "Nuvex/LoadFile/ReadOnly");
PERSISTENT_BENCH(ReadFileBytes, "Peer/ReadBytes");
PERSISTENT_RELOAD_BENCH(ReloadPreallocated, "Nuvex/Reload/Preallocated");
PERSISTENT_RELOAD_BENCH(ReloadMapped, "Nuvex/Reload/Mapped");

#undef PERSISTENT_BENCH
#undef PERSISTENT_RELOAD_BENCH

class PersistentBenchReporter : public benchmark::ConsoleReporter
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
        static const char* const kSizes[] = {"1000", "10000", "100000", "1000000"};
        for (const char* variant : {"Preallocated", "Mapped", "ReadOnly"})
        {
            for (const char* objects : kSizes)
            {
                const double load = Time(std::string("Nuvex/LoadFile/") + variant + "/" + objects);
                const double read = Time(std::string("Peer/ReadBytes/") + objects);
                if (load > 0 && read > 0)
                    std::printf("%-12s %7s objects: %.0f objects/s, %.0f ns per object, load/read bytes = %.1f\n",
                                variant, objects, std::atof(objects) / (load / 1000.0),
                                load * 1e6 / std::atof(objects), load / read);
            }
            for (int i = 0; i + 1 < 4; ++i)
            {
                const double small = Time(std::string("Nuvex/LoadFile/") + variant + "/" + kSizes[i]);
                const double large = Time(std::string("Nuvex/LoadFile/") + variant + "/" + kSizes[i + 1]);
                if (small > 0 && large > 0)
                    std::printf("%-12s %7s / %s objects = %.2f (10.00 is linear)\n", variant, kSizes[i + 1],
                                kSizes[i], large / small);
            }
        }
        const double pre = Time("Nuvex/LoadFile/Preallocated/100000");
        const double mapped = Time("Nuvex/LoadFile/Mapped/100000");
        if (pre > 0)
            std::printf("mapped / preallocated, 100000 objects = %.2f\n", mapped / pre);
        for (const char* variant : {"Preallocated", "Mapped"})
        {
            const double first = Time(std::string("Nuvex/Reload/") + variant + "/100000/1");
            const double tenth = Time(std::string("Nuvex/Reload/") + variant + "/100000/10");
            if (first > 0 && tenth > 0)
                std::printf("reload %-12s 100000 objects: tenth / first load = %.2f (first %.1f ms)\n", variant,
                            tenth / first, first);
        }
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
    PersistentBenchReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    for (const auto& [pairs, path] : Files().paths)
        std::remove(path.c_str());
    rmdir(Files().folder.c_str());
    return 0;
}
