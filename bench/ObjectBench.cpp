// The object model's per-object costs at 10,000 and 100,000 objects: create
// (factory, ID, registration), find by ID, find by type including derived
// types, destroy, and one frame of SendMessage over every game object. Each
// case reports its complexity fit, which should read O(N). The instance-ID map
// is also run against std::unordered_map on the same IDs.
#include <benchmark/benchmark.h>
#include <unordered_map>
#include <vector>
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/HashMap.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
class BenchAsset : public EditorExtension
{
public:
    BenchAsset(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<BenchAsset>(); }
};

class BenchTexture : public BenchAsset
{
public:
    BenchTexture(MemLabelId label, ObjectCreationMode mode) : BenchAsset(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<BenchTexture>(); }
};

// Used only by the find-by-type case, so that their sets never held more
// objects than that case makes: a set keeps its capacity after erasures, and
// a walk visits every bucket.
class BenchShape : public EditorExtension
{
public:
    BenchShape(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<BenchShape>(); }
};

class BenchMesh : public BenchShape
{
public:
    BenchMesh(MemLabelId label, ObjectCreationMode mode) : BenchShape(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<BenchMesh>(); }
};

class BenchLine : public BenchShape
{
public:
    BenchLine(MemLabelId label, ObjectCreationMode mode) : BenchShape(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<BenchLine>(); }
};

class BenchSound : public EditorExtension
{
public:
    BenchSound(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<BenchSound>(); }
};

int64_t s_Received = 0;

class BenchReceiver : public Nuvex::Component
{
public:
    BenchReceiver(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<BenchReceiver>(); }
    void OnParentChanged() { ++s_Received; }
};

class BenchBystander : public Nuvex::Component
{
public:
    BenchBystander(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<BenchBystander>(); }
};

// The engine's start-up steps for the object model, once per process.
void StartObjectModel()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    RegisterNativeClass<BenchAsset, EditorExtension>({"BenchAsset", "", "Bench", 20000, true});
    RegisterNativeClass<BenchTexture, BenchAsset>({"BenchTexture", "", "Bench", 20001});
    RegisterNativeClass<BenchReceiver, Nuvex::Component>({"BenchReceiver", "", "Bench", 20002});
    RegisterNativeClass<BenchBystander, Nuvex::Component>({"BenchBystander", "", "Bench", 20003});
    RegisterNativeClass<BenchShape, EditorExtension>({"BenchShape", "", "Bench", 20006, true});
    RegisterNativeClass<BenchMesh, BenchShape>({"BenchMesh", "", "Bench", 20004});
    RegisterNativeClass<BenchLine, BenchShape>({"BenchLine", "", "Bench", 20007});
    RegisterNativeClass<BenchSound, EditorExtension>({"BenchSound", "", "Bench", 20005});
    InitializeDerivedFromInfo();
    GetMessageHandler().Initialize(TypeOf<Object>());
    InitializeManagerSlotClasses();
    CallInitializeClass();
    RegisterMessageCallback<BenchReceiver, &BenchReceiver::OnParentChanged>(kOnTransformParentChanged);
    CallPostInitializeClass();
    GetMessageHandler().ResolveCallbacks();
}

template<typename T>
T* Make()
{
    return static_cast<T*>(ProduceObject(TypeOf<T>(), TypeOf<T>(), 0, kMemBaseObject, kCreateObjectDefault));
}

void DestroyAll(std::vector<Object*>& objects)
{
    for (Object* o : objects)
        DestroyObjectImmediateInternal(o);
    objects.clear();
}

void CreateObjects(benchmark::State& state)
{
    StartObjectModel();
    const size_t n = static_cast<size_t>(state.range(0));
    std::vector<Object*> objects;
    objects.reserve(n);
    for (auto _ : state)
    {
        for (size_t i = 0; i < n; ++i)
            objects.push_back(Make<BenchTexture>());
        state.PauseTiming();
        DestroyAll(objects);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
    state.SetComplexityN(static_cast<int64_t>(n));
}

void FindObjectsByID(benchmark::State& state)
{
    StartObjectModel();
    const size_t n = static_cast<size_t>(state.range(0));
    std::vector<Object*> objects;
    for (size_t i = 0; i < n; ++i)
        objects.push_back(Make<BenchTexture>());
    std::vector<int32_t> ids;
    for (Object* o : objects)
        ids.push_back(o->GetInstanceID());
    for (auto _ : state)
    {
        for (int32_t id : ids)
            benchmark::DoNotOptimize(ResolvePPtr(&id));
    }
    DestroyAll(objects);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
    state.SetComplexityN(static_cast<int64_t>(n));
}

void FindObjectsByType(benchmark::State& state)
{
    StartObjectModel();
    const size_t n = static_cast<size_t>(state.range(0));
    std::vector<Object*> objects;
    for (size_t i = 0; i < n; ++i)
    {
        // Half meshes, a quarter lines (both shapes), a quarter sounds.
        Object* made = i % 2 == 0 ? static_cast<Object*>(Make<BenchMesh>())
                       : i % 4 == 1 ? static_cast<Object*>(Make<BenchLine>())
                                    : static_cast<Object*>(Make<BenchSound>());
        objects.push_back(made);
    }
    ObjectPtrArray found(kMemTempAlloc);
    for (auto _ : state)
    {
        found.clear();
        // The sounds are never visited.
        FindObjectsOfTypeIncludingDerived(TypeOf<BenchShape>(), found, false);
        benchmark::DoNotOptimize(found.data());
    }
    DestroyAll(objects);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
    state.SetComplexityN(static_cast<int64_t>(n));
}

void DestroyObjects(benchmark::State& state)
{
    StartObjectModel();
    const size_t n = static_cast<size_t>(state.range(0));
    std::vector<Object*> objects;
    for (auto _ : state)
    {
        state.PauseTiming();
        objects.clear();
        for (size_t i = 0; i < n; ++i)
            objects.push_back(Make<BenchTexture>());
        state.ResumeTiming();
        DestroyAll(objects);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
    state.SetComplexityN(static_cast<int64_t>(n));
}

// One frame: a message to every game object, each holding a receiver, a
// component that ignores the message and a second receiver.
void SendMessageFrame(benchmark::State& state)
{
    StartObjectModel();
    const size_t n = static_cast<size_t>(state.range(0));
    std::vector<GameObject*> gameObjects;
    for (size_t i = 0; i < n; ++i)
    {
        GameObject* go = Make<GameObject>();
        go->AddComponentAtEnd(Make<BenchReceiver>());
        go->AddComponentAtEnd(Make<BenchBystander>());
        go->AddComponentAtEnd(Make<BenchReceiver>());
        gameObjects.push_back(go);
    }
    s_Received = 0;
    for (auto _ : state)
    {
        MessageData data;
        for (GameObject* go : gameObjects)
            SendMessage(*go, kOnTransformParentChanged, data);
    }
    if (s_Received != state.iterations() * static_cast<int64_t>(2 * n))
        state.SkipWithError("a receiver was missed");
    for (GameObject* go : gameObjects)
    {
        while (go->GetComponentCount() > 0)
        {
            Nuvex::Component* c = &go->GetComponentAtIndex(0);
            go->RemoveComponentAtIndex(0);
            DestroyObjectImmediateInternal(c);
        }
        DestroyObjectImmediateInternal(go);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
    state.SetComplexityN(static_cast<int64_t>(n));
}

// The instance-ID map's workload on the engine's container and on the
// standard one: insert n runtime IDs, then look each up.
template<typename Map>
void IDMapInsertFind(benchmark::State& state)
{
    const int32_t n = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
    {
        Map map;
        for (int32_t i = 0; i < n; ++i)
            map[-12 - 2 * i] = nullptr;
        int64_t found = 0;
        for (int32_t i = 0; i < n; ++i)
            found += map.find(-12 - 2 * i) != map.end() ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
    state.SetComplexityN(n);
}
void EngineIDMap(benchmark::State& state)
{
    IDMapInsertFind<core::hash_map<int32_t, Object*>>(state);
}
void StdIDMap(benchmark::State& state)
{
    IDMapInsertFind<std::unordered_map<int32_t, Object*>>(state);
}
} // namespace

BENCHMARK(CreateObjects)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK(FindObjectsByID)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK(FindObjectsByType)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK(DestroyObjects)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK(SendMessageFrame)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineIDMap)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
BENCHMARK(StdIDMap)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
