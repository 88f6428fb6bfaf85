// Cloning and the unused-asset collector. CloneHierarchy clones a prefab-like
// hierarchy (a quarter of its objects game objects, each with a transform and
// two components that refer to other objects of the hierarchy and to a shared
// asset) 100 times per iteration, at 250, 1,000 and 4,000 objects, keeping
// the 100 clones alive until the iteration ends; CloneHierarchyOneAtATime
// destroys each clone before the next.
// CollectUnusedAssets runs one collection over a scene of game objects whose
// renderers use half of the loaded assets, at 10,000 and 100,000 objects;
// the other half is deleted by the pass (remade outside the timing). Both
// report their complexity fit, which should read O(N).
#include <benchmark/benchmark.h>
#include <vector>
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/ComponentTransfer.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/GameCode/CloneObject.h"
#include "Runtime/GarbageCollector/GarbageCollectSharedAssets.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Transform/TransformRegistration.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
class BenchMaterial : public NamedObject
{
public:
    BenchMaterial(MemLabelId label, ObjectCreationMode mode) : NamedObject(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<BenchMaterial>(); }
};

// A component with a value, a reference and a small array.
class BenchLink : public Nuvex::Component
{
public:
    BenchLink(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode), m_Values(label) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<BenchLink>(); }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        Nuvex::Component::Transfer(transfer);
        transfer.Transfer(m_Weight, "m_Weight");
        TransferObjectPointer(transfer, m_Target, "m_Target", "PPtr<Object>", 0, TypeOf<Object>());
        transfer.Transfer(m_Values, "m_Values");
    }
    using Object::VirtualTransfer;
    void VirtualTransfer(SequentialWriteTransfer& t) override { Transfer(t); }
    void VirtualTransfer(SequentialReadTransfer& t) override { Transfer(t); }
    void VirtualTransfer(PPtrRemapTransfer& t) override { Transfer(t); }

    float m_Weight = 0.0f;
    Object* m_Target = nullptr;
    dynamic_array<int32_t> m_Values;
};

bool Silence(int, const char*, va_list)
{
    return false;
}

void StartEngine()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    SetLogConsoleCallback(&Silence);
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    RegisterTransformClasses();
    RegisterNativeClass<NamedObject, EditorExtension>({"NamedObject", "", "Core", 130, true});
    RegisterNativeClass<BenchMaterial, NamedObject>({"BenchMaterial", "", "Bench", 23001});
    RegisterNativeClass<BenchLink, Nuvex::Component>({"BenchLink", "", "Bench", 23002});
    InitializeDerivedFromInfo();
    GetMessageHandler().Initialize(TypeOf<Object>());
    InitializeManagerSlotClasses();
    CallInitializeClass();
    CallPostInitializeClass();
    GetMessageHandler().ResolveCallbacks();
}

template<typename T>
T* Make()
{
    return static_cast<T*>(ProduceObject(TypeOf<T>(), TypeOf<T>(), 0, kMemBaseObject, kCreateObjectDefault));
}

GameObject* MakeNode(Transform* parent, Object* shared)
{
    GameObject* go = Make<GameObject>();
    go->SetName("Node");
    go->AddComponentAtEnd(Make<Transform>());
    for (int i = 0; i < 2; ++i)
    {
        BenchLink* link = Make<BenchLink>();
        link->m_Weight = 1.5f;
        link->m_Target = shared;
        link->m_Values.push_back(i);
        go->AddComponentAtEnd(link);
    }
    go->Activate();
    if (parent != nullptr)
        go->QueryComponent<Transform>()->SetParent(parent, kLocalPositionStays);
    return go;
}

// A tree of objectCount / 4 game objects, four children per node, whose
// second component refers to the root.
GameObject* MakePrefab(size_t objectCount, Object* shared)
{
    const size_t nodes = objectCount / 4;
    std::vector<GameObject*> made;
    made.push_back(MakeNode(nullptr, shared));
    for (size_t i = 1; i < nodes; ++i)
    {
        GameObject* go = MakeNode(made[(i - 1) / 4]->QueryComponent<Transform>(), shared);
        static_cast<BenchLink&>(go->GetComponentAtIndex(2)).m_Target = made[0];
        made.push_back(go);
    }
    return made[0];
}

void CollectSubtree(GameObject& go, std::vector<Object*>& out)
{
    out.push_back(&go);
    for (int32_t i = 0; i < go.GetComponentCount(); ++i)
        out.push_back(&go.GetComponentAtIndex(i));
    Transform* t = go.QueryComponent<Transform>();
    for (int32_t c = 0; c < t->GetChildrenCount(); ++c)
        CollectSubtree(t->GetChild(c)->GetGameObject(), out);
}

void DestroyAll(std::vector<Object*>& objects)
{
    for (Object* o : objects)
        DestroyObjectImmediateInternal(o);
    objects.clear();
}

void CloneHierarchy(benchmark::State& state)
{
    StartEngine();
    const size_t objectCount = static_cast<size_t>(state.range(0));
    constexpr int kClonesPerIteration = 100;
    BenchMaterial* shared = Make<BenchMaterial>();
    GameObject* prefab = MakePrefab(objectCount, shared);
    std::vector<GameObject*> clones;
    std::vector<Object*> doomed;
    for (auto _ : state)
    {
        for (int i = 0; i < kClonesPerIteration; ++i)
            clones.push_back(static_cast<GameObject*>(CloneObject(*prefab)));
        state.PauseTiming();
        for (GameObject* clone : clones)
            CollectSubtree(*clone, doomed);
        clones.clear();
        DestroyAll(doomed);
        state.ResumeTiming();
    }
    CollectSubtree(*prefab, doomed);
    doomed.push_back(shared);
    DestroyAll(doomed);
    state.SetItemsProcessed(state.iterations() * kClonesPerIteration * static_cast<int64_t>(objectCount));
    state.SetComplexityN(static_cast<int64_t>(objectCount));
}

// The same clones, each destroyed (outside the timing) before the next is
// made: the object registry stays at the prefab's size, so this shows the
// cost of cloning itself without the registry's growth.
void CloneHierarchyOneAtATime(benchmark::State& state)
{
    StartEngine();
    const size_t objectCount = static_cast<size_t>(state.range(0));
    constexpr int kClonesPerIteration = 100;
    BenchMaterial* shared = Make<BenchMaterial>();
    GameObject* prefab = MakePrefab(objectCount, shared);
    std::vector<Object*> doomed;
    for (auto _ : state)
    {
        for (int i = 0; i < kClonesPerIteration; ++i)
        {
            GameObject* clone = static_cast<GameObject*>(CloneObject(*prefab));
            state.PauseTiming();
            CollectSubtree(*clone, doomed);
            DestroyAll(doomed);
            state.ResumeTiming();
        }
    }
    CollectSubtree(*prefab, doomed);
    doomed.push_back(shared);
    DestroyAll(doomed);
    state.SetItemsProcessed(state.iterations() * kClonesPerIteration * static_cast<int64_t>(objectCount));
    state.SetComplexityN(static_cast<int64_t>(objectCount));
}

void CollectUnusedAssets(benchmark::State& state)
{
    StartEngine();
    const size_t objectCount = static_cast<size_t>(state.range(0));
    // Per scene node: game object, transform and two links, each link using a
    // material of its own; as many materials again are used by nothing.
    const size_t nodes = objectCount / 8;
    std::vector<Object*> scene;
    std::vector<BenchMaterial*> used;
    for (size_t i = 0; i < nodes; ++i)
    {
        GameObject* go = MakeNode(nullptr, nullptr);
        for (int c = 1; c <= 2; ++c)
        {
            BenchMaterial* material = Make<BenchMaterial>();
            material->SetIsPersistent(true);
            static_cast<BenchLink&>(go->GetComponentAtIndex(c)).m_Target = material;
            used.push_back(material);
        }
        CollectSubtree(*go, scene);
    }
    const size_t unusedCount = objectCount - scene.size() - used.size();
    for (auto _ : state)
    {
        state.PauseTiming();
        for (size_t i = 0; i < unusedCount; ++i)
            Make<BenchMaterial>()->SetIsPersistent(true);
        state.ResumeTiming();
        CollectAndUnloadUnusedObjects(false, false);
    }
    for (BenchMaterial* m : used)
        scene.push_back(m);
    DestroyAll(scene);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(objectCount));
    state.SetComplexityN(static_cast<int64_t>(objectCount));
}
} // namespace

BENCHMARK(CloneHierarchy)->Arg(250)->Arg(1000)->Arg(4000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(CloneHierarchyOneAtATime)->Arg(250)->Arg(1000)->Arg(4000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
BENCHMARK(CollectUnusedAssets)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
