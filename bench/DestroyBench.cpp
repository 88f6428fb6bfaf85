// Destroying whole game object hierarchies through the checked entry: the
// deactivation pass, the marking pass (every component told), detaching from
// the parent and the batched deletion (256 objects per lock). Each game
// object holds its Transform and one more component; the tree has ten
// children per node. Run at 10,000 and 100,000 game objects; the complexity
// fit should read O(N).
#include <benchmark/benchmark.h>
#include <vector>
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Interfaces/RegistrationLists.h"
#include "Runtime/Misc/DestroyObject.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
class BenchPayload : public Nuvex::Component
{
public:
    BenchPayload(MemLabelId label, ObjectCreationMode mode) : Nuvex::Component(label, mode) {}
    const NativeTypeRecord* GetType() const override { return TypeOf<BenchPayload>(); }
};

void StartObjectModel()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    ExecuteInitializations();
    RegisterAllNativeClasses();
    RegisterNativeClass<BenchPayload, Nuvex::Component>({"BenchPayload", "", "Bench", 20100});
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

GameObject* MakeNode(Transform* parent)
{
    GameObject* go = Make<GameObject>();
    go->SetName("Node");
    go->AddComponentAtEnd(Make<Transform>());
    go->AddComponentAtEnd(Make<BenchPayload>());
    go->Activate();
    if (parent != nullptr)
        static_cast<Transform&>(go->GetComponentAtIndex(0)).SetParent(parent, kLocalPositionStays);
    return go;
}

// A tree of `count` game objects, ten children per node, breadth first.
GameObject* MakeTree(size_t count)
{
    std::vector<Transform*> nodes;
    nodes.reserve(count);
    GameObject* root = MakeNode(nullptr);
    nodes.push_back(&static_cast<Transform&>(root->GetComponentAtIndex(0)));
    for (size_t i = 1; i < count; ++i)
    {
        GameObject* go = MakeNode(nodes[(i - 1) / 10]);
        nodes.push_back(&static_cast<Transform&>(go->GetComponentAtIndex(0)));
    }
    return root;
}

void DestroyHierarchy(benchmark::State& state)
{
    StartObjectModel();
    const size_t n = static_cast<size_t>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        GameObject* root = MakeTree(n);
        state.ResumeTiming();
        DestroyObjectHighLevelChecked(root, false);
    }
    if (GetRegisteredObjectCount() > 64)
        state.SkipWithError("objects left after destruction");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
    state.SetComplexityN(static_cast<int64_t>(n));
}
} // namespace

BENCHMARK(DestroyHierarchy)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
