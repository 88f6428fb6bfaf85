// Script components and the lazy method cache.
// - One Update pass of the behaviour manager over 1,000, 10,000 and 100,000
//   script components (CodeBehaviour: its per-phase call, the method read
//   from the class's message cache, the call through ScriptMethodCall and
//   the script runtime), against calling the same C++ Update of the same
//   script objects through plain virtual calls (the floor). Targets: the
//   time per component stays the same at every size (linear growth) and
//   under 100 ns.
// - The lazy method cache against std::unordered_map on the same keys: the
//   stored entries by (class, name hash), and the by-name lookup (name hash,
//   find, the name check on a hit) over real script classes. Target: at or
//   ahead of the standard map.
// Prints the ratios after the runs.
#include <benchmark/benchmark.h>
#include <xxhash.h>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Behaviour/BehaviourManager.h"
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/Behaviours/CodeBehaviour.h"
#include "Runtime/Scripting/Behaviours/LazyScriptMethodCache.h"
#include "Runtime/Scripting/CodeManager.h"
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace ComponentBench
{
class Object : public ScriptingObject
{
public:
    void* m_CachedPtr;
    int32_t m_InstanceID;
};
class Component : public Object
{
};
class Behaviour : public Component
{
};
class CodeBehaviour : public Behaviour
{
};
// The floor calls Update through this class's virtual function.
class Ticking : public CodeBehaviour
{
public:
    virtual void Update() {}
};
class Ticker : public Ticking
{
public:
    __attribute__((noinline)) void Update() override { ++m_Ticks; }
    int64_t m_Ticks;
};

// Classes with many methods for the by-name lookups.
#define COMPONENT_BENCH_METHODS(X) X(M0) X(M1) X(M2) X(M3) X(M4) X(M5) X(M6) X(M7) X(M8) X(M9) X(M10) X(M11)
#define COMPONENT_BENCH_DECLARE(name) \
    void name() {}
class NamedA : public ScriptingObject
{
public:
    COMPONENT_BENCH_METHODS(COMPONENT_BENCH_DECLARE)
};
class NamedB : public NamedA
{
public:
    COMPONENT_BENCH_METHODS(COMPONENT_BENCH_DECLARE)
};
#undef COMPONENT_BENCH_DECLARE
} // namespace ComponentBench

#define COMPONENT_BENCH_CORE "NuvexEngine.CoreModule.dll"
NUVEX_SCRIPT_CLASS(ComponentBench::Object, ScriptingObject, COMPONENT_BENCH_CORE, "NuvexEngine", "Object");
NUVEX_SCRIPT_FIELD(ComponentBench::Object, m_CachedPtr);
NUVEX_SCRIPT_FIELD(ComponentBench::Object, m_InstanceID);
NUVEX_SCRIPT_CLASS(ComponentBench::Component, ComponentBench::Object, COMPONENT_BENCH_CORE, "NuvexEngine", "Component");
NUVEX_SCRIPT_CLASS(ComponentBench::Behaviour, ComponentBench::Component, COMPONENT_BENCH_CORE, "NuvexEngine", "Behaviour");
NUVEX_SCRIPT_CLASS(ComponentBench::CodeBehaviour, ComponentBench::Behaviour, COMPONENT_BENCH_CORE, "NuvexEngine", "CodeBehaviour");
NUVEX_SCRIPT_CLASS(ComponentBench::Ticking, ComponentBench::CodeBehaviour, "Bench.Scripts.dll", "Bench", "Ticking");
NUVEX_SCRIPT_CLASS(ComponentBench::Ticker, ComponentBench::Ticking, "Bench.Scripts.dll", "Bench", "Ticker");
NUVEX_SCRIPT_FIELD(ComponentBench::Ticker, m_Ticks);
NUVEX_SCRIPT_METHOD(ComponentBench::Ticker, Update);
NUVEX_SCRIPT_CLASS(ComponentBench::NamedA, ScriptingObject, "Bench.Scripts.dll", "Bench", "NamedA");
NUVEX_SCRIPT_CLASS(ComponentBench::NamedB, ComponentBench::NamedA, "Bench.Scripts.dll", "Bench", "NamedB");
#define COMPONENT_BENCH_REGISTER_A(name) NUVEX_SCRIPT_METHOD(ComponentBench::NamedA, name);
#define COMPONENT_BENCH_REGISTER_B(name) NUVEX_SCRIPT_METHOD(ComponentBench::NamedB, name);
COMPONENT_BENCH_METHODS(COMPONENT_BENCH_REGISTER_A)
COMPONENT_BENCH_METHODS(COMPONENT_BENCH_REGISTER_B)
#undef COMPONENT_BENCH_REGISTER_A
#undef COMPONENT_BENCH_REGISTER_B
#undef COMPONENT_BENCH_METHODS
#undef COMPONENT_BENCH_CORE

namespace
{
bool ComponentBenchQuiet(int, const char*, va_list)
{
    return false;
}

// The engine's start-up for the object model, the behaviour managers, the
// script components and a script manager over the bench's assemblies.
void StartComponentBenchEngine()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    SetLogConsoleCallback(&ComponentBenchQuiet);  // the core table reports every class the bench lacks
    ExecuteInitializations();
    RegisterAllNativeClasses();
    InitializeDerivedFromInfo();
    GetMessageHandler().Initialize(TypeOf<::Object>());
    InitializeManagerSlotClasses();
    CallInitializeClass();
    CallPostInitializeClass();
    GetMessageHandler().ResolveCallbacks();
    CodeManager* manager =
        static_cast<CodeManager*>(ProduceObject(TypeOf<CodeManager>(), TypeOf<CodeManager>(), 0, kMemBaseObject, kCreateObjectDefault));
    const char* names[] = {"NuvexEngine.CoreModule.dll", "Bench.Scripts.dll"};
    const int32_t types[] = {0, 0};
    manager->SetAssemblies(names, types, 2);
    manager->PostLoadSetup(kDefaultPostLoadSetup);
    SetLogConsoleCallback(nullptr);
}

template<typename T>
T* ComponentBenchMake()
{
    return static_cast<T*>(ProduceObject(TypeOf<T>(), TypeOf<T>(), 0, kMemBaseObject, kCreateObjectDefault));
}

struct ComponentSet
{
    std::vector<CodeBehaviour*> behaviours;
    std::vector<ComponentBench::Ticking*> scripts;
};

std::map<int, ComponentSet>& ComponentSets()
{
    static std::map<int, ComponentSet> s_Sets;
    return s_Sets;
}

// Only the set of `count` components is in the managers: each on a game
// object of its own, loaded enabled on an active game object.
ComponentSet& UseComponentSet(int count)
{
    StartComponentBenchEngine();
    for (auto& [size, set] : ComponentSets())
        if (size != count)
            for (CodeBehaviour* behaviour : set.behaviours)
                behaviour->SetEnabled(false);
    ComponentSet& set = ComponentSets()[count];
    if (set.behaviours.empty())
    {
        for (int i = 0; i < count; ++i)
        {
            GameObject* go = ComponentBenchMake<GameObject>();
            go->AddComponentAtEnd(static_cast<Nuvex::Component*>(ComponentBenchMake<Transform>()));
            go->Activate();
            CodeBehaviour* behaviour = ComponentBenchMake<CodeBehaviour>();
            go->AppendComponentPair(behaviour);
            behaviour->SetScriptClass(ScriptingClassOf<ComponentBench::Ticker>(), nullptr);
            behaviour->PostLoadSetup(kDidLoadFromDisk);
            set.behaviours.push_back(behaviour);
            set.scripts.push_back(static_cast<ComponentBench::Ticking*>(behaviour->GetInstance()));
        }
    }
    for (CodeBehaviour* behaviour : set.behaviours)
        behaviour->SetEnabled(true);
    // The first pass takes the newly added ones into the live lists (and
    // runs Start, which the class does not have).
    GetBehaviourManager()->Update();
    return set;
}

void ScriptUpdatePass(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    UseComponentSet(count);
    BehaviourManager* manager = GetBehaviourManager();
    for (auto _ : state)
        manager->Update();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ScriptUpdatePass)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void VirtualUpdateFloor(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::vector<ComponentBench::Ticking*>& scripts = UseComponentSet(count).scripts;
    for (auto _ : state)
        for (ComponentBench::Ticking* script : scripts)
            script->Update();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(VirtualUpdateFloor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// --- the lazy method cache ---------------------------------------------------

constexpr int kLazyBenchKeys = 4096;
constexpr int kLazyBenchQueries = 65536;

struct LazyBenchKey
{
    ScriptingClassPtr klass;
    uint32_t nameHash;
    bool operator==(const LazyBenchKey& other) const { return klass == other.klass && nameHash == other.nameHash; }
};
struct LazyBenchKeyHash
{
    size_t operator()(const LazyBenchKey& key) const
    {
        return std::hash<uintptr_t>()(reinterpret_cast<uintptr_t>(key.klass)) ^ (static_cast<size_t>(key.nameHash) * 0x9E3779B97F4A7C15ull);
    }
};
using LazyBenchStdMap = std::unordered_map<LazyBenchKey, ScriptingMethodPtr, LazyBenchKeyHash>;

// Stored entries: keys of 64 classes (fake, never dereferenced) and random
// name hashes; queries drawn from them.
struct LazyStoredEntries
{
    std::vector<LazyBenchKey> keys;
    std::vector<int> queries;
    LazyScriptMethodCache cache;
    LazyBenchStdMap map;
};

LazyStoredEntries& StoredEntries()
{
    static LazyStoredEntries* s_Entries = [] {
        StartComponentBenchEngine();
        LazyStoredEntries* entries = new LazyStoredEntries();
        std::mt19937 random(12345);
        for (int i = 0; i < kLazyBenchKeys; ++i)
        {
            LazyBenchKey key{reinterpret_cast<ScriptingClassPtr>(static_cast<uintptr_t>(0x10000 + (i % 64) * 256)),
                             static_cast<uint32_t>(random())};
            ScriptingMethodPtr value = reinterpret_cast<ScriptingMethodPtr>(static_cast<uintptr_t>(0x1000 + i * 16));
            entries->keys.push_back(key);
            entries->cache.Insert(key.klass, key.nameHash, value);
            entries->map.emplace(key, value);
        }
        for (int i = 0; i < kLazyBenchQueries; ++i)
            entries->queries.push_back(static_cast<int>(random() % kLazyBenchKeys));
        return entries;
    }();
    return *s_Entries;
}

void LazyCacheFind(benchmark::State& state)
{
    LazyStoredEntries& entries = StoredEntries();
    for (auto _ : state)
    {
        uintptr_t sum = 0;
        for (int q : entries.queries)
        {
            ScriptingMethodPtr method = nullptr;
            entries.cache.Find(entries.keys[q].klass, entries.keys[q].nameHash, method);
            sum += reinterpret_cast<uintptr_t>(method);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kLazyBenchQueries);
}
BENCHMARK(LazyCacheFind)->Unit(benchmark::kMicrosecond);

void StdMapFind(benchmark::State& state)
{
    LazyStoredEntries& entries = StoredEntries();
    for (auto _ : state)
    {
        uintptr_t sum = 0;
        for (int q : entries.queries)
        {
            auto found = entries.map.find(entries.keys[q]);
            sum += found != entries.map.end() ? reinterpret_cast<uintptr_t>(found->second) : 0;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kLazyBenchQueries);
}
BENCHMARK(StdMapFind)->Unit(benchmark::kMicrosecond);

// By name over real classes: two classes, twelve methods each, and as many
// names they lack (cached misses).
struct LazyNamedQueries
{
    std::vector<ScriptingClassPtr> classes;
    std::vector<std::string> names;
    std::vector<std::pair<int, int>> queries;
    LazyScriptMethodCache cache;
    LazyBenchStdMap map;
};

LazyNamedQueries& NamedQueries()
{
    static LazyNamedQueries* s_Queries = [] {
        StartComponentBenchEngine();
        LazyNamedQueries* queries = new LazyNamedQueries();
        queries->classes = {ScriptingClassOf<ComponentBench::NamedA>(), ScriptingClassOf<ComponentBench::NamedB>()};
        for (int i = 0; i < 12; ++i)
        {
            queries->names.push_back("M" + std::to_string(i));
            queries->names.push_back("Missing" + std::to_string(i));
        }
        std::mt19937 random(777);
        for (int i = 0; i < kLazyBenchQueries; ++i)
            queries->queries.emplace_back(static_cast<int>(random() % queries->classes.size()),
                                          static_cast<int>(random() % queries->names.size()));
        for (ScriptingClassPtr klass : queries->classes)
            for (const std::string& name : queries->names)
            {
                queries->cache.Lookup(klass, name.c_str());
                queries->map.emplace(LazyBenchKey{klass, LazyScriptMethodCache::HashName(name.c_str())},
                                     ScriptingFindMethod(klass, name.c_str(), -1, 0));
            }
        return queries;
    }();
    return *s_Queries;
}

void LazyCacheLookupByName(benchmark::State& state)
{
    LazyNamedQueries& queries = NamedQueries();
    for (auto _ : state)
    {
        uintptr_t sum = 0;
        for (const auto& [klass, name] : queries.queries)
            sum += reinterpret_cast<uintptr_t>(queries.cache.Lookup(queries.classes[klass], queries.names[name].c_str()));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kLazyBenchQueries);
}
BENCHMARK(LazyCacheLookupByName)->Unit(benchmark::kMicrosecond);

void StdMapLookupByName(benchmark::State& state)
{
    LazyNamedQueries& queries = NamedQueries();
    for (auto _ : state)
    {
        uintptr_t sum = 0;
        for (const auto& [klass, nameIndex] : queries.queries)
        {
            // The same work: the name's hash, the find, the name check.
            const char* name = queries.names[nameIndex].c_str();
            auto found = queries.map.find(LazyBenchKey{queries.classes[klass], XXH32(name, strlen(name), kLazyScriptMethodHashSeed)});
            ScriptingMethodPtr method = found != queries.map.end() ? found->second : nullptr;
            if (method != nullptr && strcmp(ScriptingMethodGetName(method), name) != 0)
                method = ScriptingFindMethod(queries.classes[klass], name, -1, 0);
            sum += reinterpret_cast<uintptr_t>(method);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kLazyBenchQueries);
}
BENCHMARK(StdMapLookupByName)->Unit(benchmark::kMicrosecond);

class ComponentRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            m_Microseconds[run.run_name.function_name + "/" + run.run_name.args] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios()
    {
        for (int count : {1000, 10000, 100000})
        {
            const std::string script = "ScriptUpdatePass/" + std::to_string(count);
            const std::string floor = "VirtualUpdateFloor/" + std::to_string(count);
            if (!m_Microseconds.count(script) || !m_Microseconds.count(floor) || m_Microseconds[floor] <= 0)
                continue;
            printf("Update pass over %d script components / virtual calls: %.2fx (%.1f ns vs %.1f ns per component; "
                   "target under 100 ns and the same at every size)\n",
                   count, m_Microseconds[script] / m_Microseconds[floor], m_Microseconds[script] * 1000.0 / count,
                   m_Microseconds[floor] * 1000.0 / count);
        }
        PrintRatio("Lazy method cache / std::unordered_map, stored entries", "LazyCacheFind/", "StdMapFind/");
        PrintRatio("Lazy method cache / std::unordered_map, lookups by name", "LazyCacheLookupByName/", "StdMapLookupByName/");
    }

private:
    void PrintRatio(const char* label, const std::string& a, const std::string& b)
    {
        if (m_Microseconds.count(a) && m_Microseconds.count(b) && m_Microseconds[b] > 0)
            printf("%s: %.2fx (%.2f ns vs %.2f ns per query; target at most 1x)\n", label, m_Microseconds[a] / m_Microseconds[b],
                   m_Microseconds[a] * 1000.0 / kLazyBenchQueries, m_Microseconds[b] * 1000.0 / kLazyBenchQueries);
    }

    std::map<std::string, double> m_Microseconds;
};
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    ComponentRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    return 0;
}
