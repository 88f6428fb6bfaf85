// Managed wrappers of engine objects, over 100,000 objects each:
// - Object::GetOrCreateManagedWrapper on objects that hold a wrapper, against
//   reading the wrapper pointer their handle record keeps (the floor);
// - the first GetOrCreateManagedWrapper of each object (allocation, binding
//   under the object lock, a strong GC handle), against ScriptingObjectNew of
//   the same class alone (the floor): with collections where the allocations
//   bring them, and with every iteration starting from a collected heap
//   (allocation alone, where the lock and the handle weigh most).
// Prints each pair's ratio after the runs; the target is within 2x.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace WrapperBench
{
class Object : public ScriptingObject
{
public:
    void* m_CachedPtr;
    int32_t m_InstanceID;
};
class Tile : public Object
{
};
class Facade : public ScriptingObject
{
};
}  // namespace WrapperBench

NUVEX_SCRIPT_CLASS(WrapperBench::Object, ScriptingObject, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Object");
NUVEX_SCRIPT_FIELD(WrapperBench::Object, m_CachedPtr);
NUVEX_SCRIPT_FIELD(WrapperBench::Object, m_InstanceID);
NUVEX_SCRIPT_CLASS(WrapperBench::Tile, WrapperBench::Object, "NuvexEngine.CoreModule.dll", "NuvexEngine", "WrapperBenchTile");
NUVEX_SCRIPT_CLASS(WrapperBench::Facade, ScriptingObject, "NuvexEngine.dll", "NuvexEngine", "WrapperBenchFacade");

namespace
{
constexpr int kWrapperBenchObjects = 100000;

class WrapperBenchTile : public EditorExtension
{
public:
    WrapperBenchTile(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<WrapperBenchTile>(); }
};

bool WrapperBenchQuiet(int, const char*, va_list)
{
    return false;
}

// The engine's start-up steps for the object model and a script manager
// over the bench's assemblies, once per process.
void StartWrapperBenchEngine()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    RegisterCodeManagerType();
    RegisterNativeClass<WrapperBenchTile, EditorExtension>({"WrapperBenchTile", "", "Core", 32001});
    InitializeDerivedFromInfo();
    GetMessageHandler().Initialize(TypeOf<::Object>());
    InitializeManagerSlotClasses();
    CallInitializeClass();
    CallPostInitializeClass();
    GetMessageHandler().ResolveCallbacks();

    // The core table reports every class the bench does not have.
    SetLogConsoleCallback(&WrapperBenchQuiet);
    CodeManager* manager =
        static_cast<CodeManager*>(ProduceObject(TypeOf<CodeManager>(), TypeOf<CodeManager>(), 0, kMemBaseObject, kCreateObjectDefault));
    const char* names[] = {"NuvexEngine.dll", "NuvexEngine.CoreModule.dll"};
    const int32_t types[] = {0, 2};
    manager->SetAssemblies(names, types, 2);
    manager->PostLoadSetup(kDefaultPostLoadSetup);
    SetLogConsoleCallback(nullptr);
}

std::vector<::Object*> MakeWrapperBenchObjects()
{
    StartWrapperBenchEngine();
    std::vector<::Object*> objects;
    objects.reserve(kWrapperBenchObjects);
    for (int i = 0; i < kWrapperBenchObjects; ++i)
        objects.push_back(ProduceObject(TypeOf<WrapperBenchTile>(), TypeOf<WrapperBenchTile>(), 0, kMemBaseObject, kCreateObjectDefault));
    return objects;
}

// Objects that hold a wrapper for the whole run.
std::vector<::Object*>& WrappedObjects()
{
    static std::vector<::Object*> s_Objects = [] {
        std::vector<::Object*> objects = MakeWrapperBenchObjects();
        for (::Object* object : objects)
            object->GetOrCreateManagedWrapper();
        return objects;
    }();
    return s_Objects;
}

// Objects whose wrappers each iteration makes anew.
std::vector<::Object*>& FreshObjects()
{
    static std::vector<::Object*> s_Objects = MakeWrapperBenchObjects();
    return s_Objects;
}

void GetExistingWrapper(benchmark::State& state)
{
    const std::vector<::Object*>& objects = WrappedObjects();
    for (auto _ : state)
    {
        // Summed, so that each answer is really loaded (a value handed to
        // DoNotOptimize alone may stay the field's address).
        uintptr_t sum = 0;
        for (::Object* object : objects)
            sum += reinterpret_cast<uintptr_t>(object->GetOrCreateManagedWrapper());
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kWrapperBenchObjects);
}
BENCHMARK(GetExistingWrapper)->Unit(benchmark::kMicrosecond);

void ReadKeptPointer(benchmark::State& state)
{
    const std::vector<::Object*>& objects = WrappedObjects();
    for (auto _ : state)
    {
        uintptr_t sum = 0;
        for (::Object* object : objects)
            sum += reinterpret_cast<uintptr_t>(object->GetManagedObjectHandle().object);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kWrapperBenchObjects);
}
BENCHMARK(ReadKeptPointer)->Unit(benchmark::kMicrosecond);

// Each iteration makes the wrappers of 100,000 objects anew. With
// `collectFirst`, every iteration starts from a collected heap (the cost of
// allocation alone); without, collections fall where the allocations bring
// them, as in a running game.
void CreateWrappers(benchmark::State& state, bool collectFirst)
{
    const std::vector<::Object*>& objects = FreshObjects();
    for (auto _ : state)
    {
        state.PauseTiming();
        for (::Object* object : objects)
            object->SetCachedScriptingObject(nullptr);
        if (collectFirst)
            ScriptingCollectGarbage();
        state.ResumeTiming();
        for (::Object* object : objects)
            benchmark::DoNotOptimize(object->GetOrCreateManagedWrapper());
    }
    state.SetItemsProcessed(state.iterations() * kWrapperBenchObjects);
}

void NewManagedObjects(benchmark::State& state, bool collectFirst)
{
    ScriptingClassPtr klass = ScriptingClassOf<WrapperBench::Tile>();
    for (auto _ : state)
    {
        if (collectFirst)
        {
            state.PauseTiming();
            ScriptingCollectGarbage();
            state.ResumeTiming();
        }
        for (int i = 0; i < kWrapperBenchObjects; ++i)
            benchmark::DoNotOptimize(ScriptingObjectNew(klass));
    }
    state.SetItemsProcessed(state.iterations() * kWrapperBenchObjects);
}

void CreateWrapper(benchmark::State& state)
{
    CreateWrappers(state, false);
}
BENCHMARK(CreateWrapper)->Unit(benchmark::kMicrosecond);

void ManagedObjectNew(benchmark::State& state)
{
    NewManagedObjects(state, false);
}
BENCHMARK(ManagedObjectNew)->Unit(benchmark::kMicrosecond);

void CreateWrapperOnCollectedHeap(benchmark::State& state)
{
    CreateWrappers(state, true);
}
BENCHMARK(CreateWrapperOnCollectedHeap)->Unit(benchmark::kMicrosecond);

void ManagedObjectNewOnCollectedHeap(benchmark::State& state)
{
    NewManagedObjects(state, true);
}
BENCHMARK(ManagedObjectNewOnCollectedHeap)->Unit(benchmark::kMicrosecond);

class WrapperRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Single runs, or the median when repetitions are asked for.
        for (const Run& run : runs)
        {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            m_Microseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios()
    {
        PrintRatio("GetOrCreateManagedWrapper, wrapper held / kept pointer read", "GetExistingWrapper", "ReadKeptPointer");
        PrintRatio("GetOrCreateManagedWrapper, first creation / ScriptingObjectNew", "CreateWrapper", "ManagedObjectNew");
        PrintRatio("the same, each iteration on a collected heap", "CreateWrapperOnCollectedHeap", "ManagedObjectNewOnCollectedHeap");
    }

private:
    void PrintRatio(const char* label, const char* a, const char* b)
    {
        if (m_Microseconds.count(a) && m_Microseconds.count(b) && m_Microseconds[b] > 0)
            printf("%s: %.2fx (%.1f us vs %.1f us per %d objects; target within 2x)\n", label, m_Microseconds[a] / m_Microseconds[b],
                   m_Microseconds[a], m_Microseconds[b], kWrapperBenchObjects);
    }

    std::map<std::string, double> m_Microseconds;
};
}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Both sets exist before any case runs, so every case (and its floor)
    // sees the same live heap whichever cases are selected.
    WrappedObjects();
    FreshObjects();
    WrapperRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
