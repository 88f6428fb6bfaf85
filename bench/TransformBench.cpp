// One frame of transform work over hierarchies of 1,000, 10,000 and 100,000
// transforms (trees of 100, up to 8 levels deep): 10% of the transforms get
// a new local position, a change system collects what moved (each move
// marks its whole subtree), and every world position is read; once with
// whole trees moving and systems reading through their accesses, once with
// scattered moves and reads through the Transform components. After the
// table it prints the time per transform of each size: equal figures mean
// the frame grows linearly with the number of transforms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Transform/TransformAccessArrayRegistry.h"
#include "Runtime/Transform/TransformChangeDispatch.h"
#include "Runtime/Transform/TransformHierarchy.h"
#include "Runtime/Transform/TransformRegistration.h"
#include "Runtime/Transform/TransformSpatial.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

namespace
{
constexpr int kTreeSize = 100;
constexpr int kMaxDepth = 8;

// A fixed linear congruential sequence, so every run builds the same trees.
struct Sequence
{
    uint32_t state = 12345u;
    uint32_t Next(uint32_t count)
    {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % count;
    }
    float NextFloat(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Next(1u << 16)) / 65536.0f; }
};

Transform* MakeTransform()
{
    GameObject* go = static_cast<GameObject*>(
        ProduceObject(TypeOf<GameObject>(), TypeOf<GameObject>(), 0, kMemBaseObject, kCreateObjectDefault));
    Transform* t = static_cast<Transform*>(
        ProduceObject(TypeOf<Transform>(), TypeOf<Transform>(), 0, kMemBaseObject, kCreateObjectDefault));
    go->AddComponentAtEnd(t);
    return t;
}

struct Scene
{
    std::vector<Transform*> transforms; // tree by tree, in creation order
    int32_t system = -1;
};

// Trees of kTreeSize: each new node hangs under a random earlier node that
// is less than kMaxDepth - 1 levels deep, with a random local pose. A
// translation system is interested in every transform.
void Build(Scene& scene, int count)
{
    Sequence s;
    scene.transforms.reserve(count);
    for (int tree = 0; tree < count / kTreeSize; ++tree)
    {
        std::vector<std::pair<Transform*, int>> nodes;
        for (int i = 0; i < kTreeSize; ++i)
        {
            Transform* t = MakeTransform();
            int depth = 0;
            if (!nodes.empty())
            {
                std::pair<Transform*, int> parent;
                do
                    parent = nodes[s.Next(static_cast<uint32_t>(nodes.size()))];
                while (parent.second >= kMaxDepth - 1);
                t->SetParent(parent.first, kLocalPositionStays);
                depth = parent.second + 1;
            }
            t->SetLocalPosition(Vector3f(s.NextFloat(-5, 5), s.NextFloat(-5, 5), s.NextFloat(-5, 5)));
            t->SetLocalRotation(Quaternionf(s.NextFloat(-1, 1), s.NextFloat(-1, 1), s.NextFloat(-1, 1), 1));
            t->SetLocalScale(Vector3f(s.NextFloat(0.5f, 2), s.NextFloat(0.5f, 2), s.NextFloat(0.5f, 2)));
            nodes.emplace_back(t, depth);
            scene.transforms.push_back(t);
        }
    }
    TransformChangeDispatch& dispatch = *GetTransformChangeDispatch();
    scene.system = dispatch.RegisterSystem("bench", KindBit(kTransformChangeTranslation));
    for (Transform* t : scene.transforms)
    {
        const TransformAccess a = t->GetTransformAccess();
        dispatch.SetSystemInterested(*a.hierarchy, a.index, scene.system, true);
    }
    dispatch.ClearChanged(~0ull);
}

void Teardown(Scene& scene)
{
    GetTransformChangeDispatch()->UnregisterSystem(scene.system);
    ObjectPtrArray objects(kMemTempAlloc);
    FindObjectsOfTypeIncludingDerived(TypeOf<Object>(), objects);
    for (Object* object : objects)
        DestroyObjectImmediateInternal(object);
    scene.transforms.clear();
}

// How a frame touches the transforms.
enum FrameKind
{
    // Whole trees move (animated characters: every transform of a tenth of
    // the trees, a different tenth each frame), and systems read the world
    // positions through their transform accesses in storage order.
    kTreesMoveSystemsRead = 0,
    // Every tenth transform moves, scattered over all trees, and every world
    // position is read through its Transform component (script-style).
    kScatteredMovesComponentReads = 1
};

void Frame(benchmark::State& state)
{
    const FrameKind kind = static_cast<FrameKind>(state.range(1));
    Scene scene;
    Build(scene, static_cast<int>(state.range(0)));
    TransformChangeDispatch& dispatch = *GetTransformChangeDispatch();
    const size_t count = scene.transforms.size();

    // The systems' view: one access per transform, kept valid by the
    // access-array registry, walked in block and slot order.
    dynamic_array<TransformAccess> accesses(kMemDefault);
    accesses.resize_initialized(count);
    TransformAccessArrayStorage storage{accesses.data(), static_cast<uint32_t>(count), false};
    for (size_t i = 0; i < count; ++i)
        RegisterTransformAccessArrayElement(storage, static_cast<uint32_t>(i), *scene.transforms[i]);
    dynamic_array<uint32_t> order(kMemDefault);
    order.resize_uninitialized(count);
    SortTransformAccessIndices(accesses.data(), order.data(), count);
    dynamic_array<TransformAccess> sorted(accesses);
    ApplyTransformAccessPermutation(order.data(), sorted.data(), count);

    dynamic_array<TransformAccess> changed(kMemDefault);
    uint32_t frame = 0;
    size_t collected = 0;
    for (auto _ : state)
    {
        const float offset = static_cast<float>(frame % 7);
        const size_t tenth = count / 10;
        const bool trees = kind == kTreesMoveSystemsRead;
        const size_t first = trees ? (frame % 10) * tenth : frame % 10;
        const size_t end = trees ? first + tenth : count;
        const size_t step = trees ? 1 : 10;
        for (size_t i = first; i < end; i += step)
        {
            Transform* t = scene.transforms[i];
            Vector3f p = t->GetLocalPosition();
            p.x = offset;
            t->SetLocalPosition(p);
        }
        collected += dispatch.GetChangedTransforms(scene.system, changed);
        Vector3f sum(0, 0, 0);
        if (trees)
        {
            for (const TransformAccess& a : sorted)
                sum += CalculateWorldPosition(*a.hierarchy, a.index);
        }
        else
        {
            for (Transform* t : scene.transforms)
                sum += t->GetPosition();
        }
        benchmark::DoNotOptimize(sum);
        ++frame;
    }
    state.counters["transforms"] = static_cast<double>(count);
    state.counters["kind"] = static_cast<double>(kind);
    state.counters["collected/frame"] = static_cast<double>(collected) / static_cast<double>(frame);
    UnregisterTransformAccessArray(storage);
    Teardown(scene);
}

// Keeps the time of each size and kind to print the time per transform.
class LinearityReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!single && run.aggregate_name != "median")
                continue;
            auto transforms = run.counters.find("transforms");
            auto kind = run.counters.find("kind");
            if (transforms == run.counters.end() || kind == run.counters.end() || run.iterations == 0)
                continue;
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            m_Nanoseconds[{static_cast<int>(kind->second.value), static_cast<int>(transforms->second.value)}] = seconds * 1e9;
        }
    }
    void PrintLinearity() const
    {
        static const char* const kKinds[] = {"whole trees move, systems read through accesses",
                                             "scattered moves, reads through the components"};
        int lastKind = -1;
        for (const auto& entry : m_Nanoseconds)
        {
            if (entry.first.first != lastKind)
            {
                lastKind = entry.first.first;
                printf("\nPer frame (move 10%%, collect changes, read every world position), %s:\n", kKinds[lastKind]);
            }
            printf("%7d transforms: %10.1f us/frame, %6.1f ns per transform\n", entry.first.second, entry.second / 1000.0,
                   entry.second / entry.first.second);
        }
    }

private:
    std::map<std::pair<int, int>, double> m_Nanoseconds;
};
} // namespace

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();

    // The object model with the transform classes, as engine start-up sets it up.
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

    benchmark::RegisterBenchmark("TransformFrame", &Frame)
        ->ArgNames({"transforms", "scattered"})
        ->ArgsProduct({{1000, 10000, 100000}, {kTreesMoveSystemsRead, kScatteredMovesComponentReads}})
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    LinearityReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintLinearity();
    benchmark::Shutdown();

    GetMessageHandler().Cleanup();
    CallCleanupClass();
    ExecuteCleanups();
    return 0;
}
