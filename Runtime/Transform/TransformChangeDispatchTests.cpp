#include "Runtime/Transform/TransformChangeDispatch.h"
#include "Runtime/Jobs/JobSystem.h"
#include "Runtime/Transform/TransformJobSystemServices.h"
#include <algorithm>
#include <atomic>
#include <set>
#include <thread>
#include "Runtime/Transform/TransformTestFixture.h"

using namespace transformtests;

namespace
{
class TransformChangeDispatchTest : public TransformTest
{
protected:
    static void Interest(Transform* t, int32_t system)
    {
        const TransformAccess a = t->GetTransformAccess();
        Dispatch().SetSystemInterested(*a.hierarchy, a.index, system, true);
    }
    static std::set<Transform*> Changed(int32_t system)
    {
        dynamic_array<TransformAccess> out(kMemTempAlloc);
        Dispatch().GetChangedTransforms(system, out);
        std::set<Transform*> result;
        for (const TransformAccess& a : out)
            result.insert(a.hierarchy->transforms[a.index]);
        EXPECT_EQ(result.size(), out.size()) << "each transform once";
        return result;
    }
    static int32_t RegisterTranslation(const char* name)
    {
        return Dispatch().RegisterSystem(name, KindBit(kTransformChangeTranslation));
    }
};

// Jobs that run when kicked, last scheduled first, recording what they were
// given: a stand-in for worker threads that finish in any order.
struct DeferredJobs
{
    struct Job
    {
        TransformJobFunction function;
        void* userData;
        TransformJobFence dependency;
        bool done;
    };
    static inline std::vector<Job> jobs;
    static inline std::vector<std::vector<TransformJobFence>> combined;
    static inline std::vector<TransformJobFence> synced;
    static inline int kicks = 0;
    static inline uint32_t workers = 3;
    static inline char groups[64];

    static void Install()
    {
        jobs.clear();
        combined.clear();
        synced.clear();
        kicks = 0;
        TransformJobServices s;
        s.workerCount = []() { return workers; };
        s.scheduleJobDepends = [](TransformJobFence& out, TransformJobFunction f, void* user, const TransformJobFence& dep) {
            jobs.push_back(Job{f, user, dep, false});
            out.group = &groups[jobs.size() % 64];
            out.tag = static_cast<uint32_t>(jobs.size());
        };
        s.combineDependencies = [](TransformJobFence& out, const TransformJobFence* fences, uint32_t count) {
            combined.emplace_back(fences, fences + count);
            out.group = &groups[63];
            out.tag = 1000 + static_cast<uint32_t>(combined.size());
        };
        s.kickJobs = []() {
            ++kicks;
            for (size_t i = jobs.size(); i-- > 0;)
                if (!jobs[i].done)
                {
                    jobs[i].done = true;
                    jobs[i].function(jobs[i].userData);
                }
        };
        s.syncFence = [](TransformJobFence& fence) { synced.push_back(fence); };
        SetTransformJobServices(s);
    }
};

// Jobs on real threads, started when kicked and joined when synced.
struct ThreadedJobs
{
    static inline std::vector<std::pair<TransformJobFunction, void*>> pending;
    static inline std::vector<std::thread*> threads;

    static void Install()
    {
        pending.clear();
        threads.clear();
        TransformJobServices s;
        s.workerCount = []() { return 4u; };
        s.scheduleJobDepends = [](TransformJobFence& out, TransformJobFunction f, void* user, const TransformJobFence&) {
            pending.emplace_back(f, user);
            out.group = &pending;
            out.tag = static_cast<uint32_t>(pending.size() - 1);
        };
        s.kickJobs = []() {
            for (auto& job : pending)
                threads.push_back(new std::thread(job.first, job.second));
        };
        s.syncFence = [](TransformJobFence& fence) {
            std::thread*& t = threads[fence.tag];
            if (t != nullptr)
            {
                t->join();
                delete t;
                t = nullptr;
            }
        };
        SetTransformJobServices(s);
    }
};
} // namespace

TEST_F(TransformChangeDispatchTest, RegistersUpTo64SystemsLowestFreeFirst)
{
    std::vector<int32_t> handles;
    for (int i = 0; i < 70; ++i)
    {
        const int32_t h = RegisterTranslation("system");
        if (h < 0)
            break;
        handles.push_back(h);
    }
    EXPECT_EQ(Dispatch().GetRegisteredSystems(), ~0ull) << "all 64 taken";
    EXPECT_EQ(RegisterTranslation("one too many"), -1);
    EXPECT_EQ(m_Log.Count("Only up to 64 systems are supported in TransformChangeDispatch"), 2);

    int32_t freed = handles[3];
    const int32_t freedIndex = freed;
    Dispatch().UnregisterSystem(freed);
    EXPECT_EQ(freed, -1);
    EXPECT_STREQ(Dispatch().GetSystemName(freedIndex), "");
    EXPECT_EQ(Dispatch().GetKindMask(KindBit(kTransformChangeTranslation)) & (1ull << freedIndex), 0u);
    EXPECT_EQ(RegisterTranslation("again"), freedIndex);
    EXPECT_STREQ(Dispatch().GetSystemName(freedIndex), "again");
}

TEST_F(TransformChangeDispatchTest, AFailedRegistrationIsNeverUsedAsABit)
{
    while (RegisterTranslation("filler") >= 0)
    {
    }
    m_Log.Clear();
    const int32_t failed = RegisterTranslation("failed");
    ASSERT_EQ(failed, -1);

    Transform* t = MakeTransform("t");
    const TransformAccess a = t->GetTransformAccess();
    const uint64_t interestBefore = a.hierarchy->interestedSystems[a.index];
    Dispatch().SetSystemInterested(*a.hierarchy, a.index, failed, true);
    EXPECT_EQ(a.hierarchy->interestedSystems[a.index], interestBefore);
    EXPECT_FALSE(Dispatch().IsSystemInterested(*a.hierarchy, a.index, failed));
    Dispatch().SetSystemInterested(*a.hierarchy, a.index, 64, true);
    EXPECT_EQ(a.hierarchy->interestedSystems[a.index], interestBefore) << "out of range is no bit either";

    // Another system's changes stay for that system.
    Interest(t, 5);
    t->SetLocalPosition(Vector3f(1, 0, 0));
    dynamic_array<TransformAccess> out(kMemTempAlloc);
    EXPECT_EQ(Dispatch().GetChangedTransforms(failed, out), 0u);
    EXPECT_EQ(Changed(5).size(), 1u);
    int32_t handle = failed;
    Dispatch().UnregisterSystem(handle);
    EXPECT_EQ(Dispatch().GetRegisteredSystems(), ~0ull);
    EXPECT_GE(m_Log.Count("TransformChangeDispatch::SetSystemInterested: system -1 is not registered; nothing was done."), 1);
}

TEST_F(TransformChangeDispatchTest, ChangesAreCollectedOnce)
{
    const int32_t s = RegisterTranslation("moves");
    Transform* parent = MakeTransform("parent");
    Transform* child = MakeTransform("child", parent);
    Interest(parent, s);
    Interest(child, s);
    parent->SetLocalPosition(Vector3f(1, 2, 3));
    EXPECT_EQ(Changed(s), (std::set<Transform*>{parent, child}));
    EXPECT_TRUE(Changed(s).empty()) << "the second collection finds nothing";
}

TEST_F(TransformChangeDispatchTest, LocalChangeSystemSeesOnlyTheWrittenTransform)
{
    const int32_t s = Dispatch().RegisterSystem("local", KindBit(kTransformChangeLocal));
    Transform* parent = MakeTransform("parent");
    Transform* child = MakeTransform("child", parent);
    Interest(parent, s);
    Interest(child, s);
    parent->SetLocalRotation(Quaternionf(0, 1, 0, 0));
    EXPECT_EQ(Changed(s), (std::set<Transform*>{parent}));
}

TEST_F(TransformChangeDispatchTest, ChangesOfTheHasChangedSystemAloneNeverQueue)
{
    Transform* t = MakeTransform("t");
    const TransformAccess a = t->GetTransformAccess();
    EXPECT_EQ(Dispatch().GetHasChangedSystemMask(), Dispatch().GetSystemBit(Transform::GetHasChangedSystem()));
    EXPECT_STREQ(Dispatch().GetSystemName(Transform::GetHasChangedSystem()), "gHasChangedDeprecatedSystem");
    Dispatch().ClearChanged(~0ull);
    a.hierarchy->changedSystems[a.index] = 0;
    t->SetLocalPosition(Vector3f(4, 0, 0));
    EXPECT_NE(a.hierarchy->changedSystems[a.index] & Dispatch().GetHasChangedSystemMask(), 0u) << "marked...";
    EXPECT_EQ(a.hierarchy->dispatchQueueIndex, -1) << "...but not queued";
    EXPECT_EQ(Dispatch().GetQueueLength(), 0u);
}

TEST_F(TransformChangeDispatchTest, MasksSayWhichSystemsChangedEachTransform)
{
    const int32_t moves = RegisterTranslation("moves");
    const int32_t turns = Dispatch().RegisterSystem("turns", KindBit(kTransformChangeRotation));
    Transform* parent = MakeTransform("parent");
    Transform* child = MakeTransform("child", parent);
    for (Transform* t : {parent, child})
    {
        Interest(t, moves);
        Interest(t, turns);
    }
    parent->SetLocalRotation(Quaternionf(0, 0, 1, 0));
    dynamic_array<TransformAccess> accesses(kMemTempAlloc);
    dynamic_array<uint64_t> masks(kMemTempAlloc);
    const uint64_t asked = Dispatch().GetSystemBit(moves) | Dispatch().GetSystemBit(turns);
    ASSERT_EQ(Dispatch().GetChangedTransformsAndMasks(asked, accesses, masks), 2u);
    for (size_t i = 0; i < 2; ++i)
    {
        Transform* t = accesses[i].hierarchy->transforms[accesses[i].index];
        const uint64_t expected = t == parent ? Dispatch().GetSystemBit(turns) : asked;
        EXPECT_EQ(masks[i], expected) << t->GetName();
    }
}

TEST_F(TransformChangeDispatchTest, ClearChangedAnswersWhetherAnythingWasThere)
{
    const int32_t s = RegisterTranslation("moves");
    Transform* t = MakeTransform("t");
    Interest(t, s);
    t->SetLocalPosition(Vector3f(0, 1, 0));
    EXPECT_TRUE(Dispatch().ClearChanged(Dispatch().GetSystemBit(s)));
    EXPECT_FALSE(Dispatch().ClearChanged(Dispatch().GetSystemBit(s)));
}

TEST_F(TransformChangeDispatchTest, BatchesHoldAtMost32AndCompletionAlwaysComes)
{
    const int32_t s = RegisterTranslation("moves");
    struct Seen
    {
        std::vector<uint32_t> batchSizes;
        int completions = 0;
    } seen;
    auto batch = [](void* user, uint32_t, const TransformAccess*, const uint64_t*, uint32_t count) {
        static_cast<Seen*>(user)->batchSizes.push_back(count);
    };
    auto done = [](void* user) { ++static_cast<Seen*>(user)->completions; };

    Dispatch().CollectChanges(Dispatch().GetSystemBit(s), batch, &seen, done);
    EXPECT_EQ(seen.completions, 1) << "nothing pending, still completed";
    EXPECT_TRUE(seen.batchSizes.empty());

    Transform* root = MakeTransform("root");
    Interest(root, s);
    for (int i = 0; i < 100; ++i)
        Interest(MakeTransform("child", root), s);
    root->SetLocalPosition(Vector3f(1, 1, 1));
    Dispatch().CollectChanges(Dispatch().GetSystemBit(s), batch, &seen, done);
    EXPECT_EQ(seen.batchSizes, (std::vector<uint32_t>{32, 32, 32, 5}));
    EXPECT_EQ(seen.completions, 2);
}

TEST_F(TransformChangeDispatchTest, BlocksStayQueuedWhileOtherSystemsHaveChanges)
{
    const int32_t first = RegisterTranslation("first");
    const int32_t second = RegisterTranslation("second");
    Transform* a = MakeTransform("a");
    Transform* b = MakeTransform("b");
    for (Transform* t : {a, b})
    {
        Interest(t, first);
        Interest(t, second);
        t->SetLocalPosition(Vector3f(2, 0, 0));
    }
    ASSERT_EQ(Dispatch().GetQueueLength(), 2u);
    EXPECT_EQ(Changed(first).size(), 2u);
    EXPECT_EQ(Dispatch().GetQueueLength(), 2u) << "the second system has not collected yet";
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(Dispatch().GetQueuedHierarchy(i)->dispatchQueueIndex, static_cast<int32_t>(i));
    EXPECT_EQ(Changed(second).size(), 2u);
    EXPECT_EQ(Dispatch().GetQueueLength(), 0u);
    EXPECT_EQ(a->GetTransformAccess().hierarchy->dispatchQueueIndex, -1);
}

TEST_F(TransformChangeDispatchTest, CollectionRunsOneJobPerBlockRangeAndCompactsTheQueue)
{
    DeferredJobs::Install();
    const int32_t first = RegisterTranslation("first");
    const int32_t second = RegisterTranslation("second");
    std::vector<Transform*> roots;
    for (int i = 0; i < 10; ++i)
    {
        Transform* t = MakeTransform("root");
        Interest(t, first);
        // Every other block also has a change for the second system.
        if (i % 2 == 0)
            Interest(t, second);
        t->SetLocalPosition(Vector3f(float(i + 1), 0, 0));
        roots.push_back(t);
    }
    ASSERT_EQ(Dispatch().GetQueueLength(), 10u);
    DeferredJobs::jobs.clear();
    EXPECT_EQ(Changed(first).size(), 10u);
    // 3 workers: min(2·3 + 2, 10, 16) = 8 jobs of ceil(10 / 8) = 2 blocks: 5 ranges.
    EXPECT_EQ(DeferredJobs::jobs.size(), 5u);
    EXPECT_GE(DeferredJobs::kicks, 1);
    ASSERT_EQ(Dispatch().GetQueueLength(), 5u) << "the blocks with changes for the second system stay";
    std::set<TransformHierarchy*> kept;
    for (size_t i = 0; i < Dispatch().GetQueueLength(); ++i)
    {
        TransformHierarchy* h = Dispatch().GetQueuedHierarchy(i);
        EXPECT_EQ(h->dispatchQueueIndex, static_cast<int32_t>(i));
        kept.insert(h);
    }
    for (int i = 0; i < 10; i += 2)
        EXPECT_EQ(kept.count(roots[i]->GetTransformAccess().hierarchy), 1u);
    EXPECT_EQ(Changed(second).size(), 5u);
}

TEST_F(TransformChangeDispatchTest, BlockFencesBecomeTheJobsDependencies)
{
    DeferredJobs::Install();
    DeferredJobs::workers = 0; // one job over the whole queue
    const int32_t s = RegisterTranslation("moves");
    std::vector<Transform*> roots;
    for (int i = 0; i < 4; ++i)
    {
        Transform* t = MakeTransform("root");
        Interest(t, s);
        t->SetLocalPosition(Vector3f(1, float(i), 0));
        roots.push_back(t);
    }
    char groupA, groupB;
    const TransformJobFence a{&groupA, 7};
    const TransformJobFence b{&groupB, 9};
    // Queue order: a, a, (none), b.
    Dispatch().GetQueuedHierarchy(0)->fence = a;
    Dispatch().GetQueuedHierarchy(1)->fence = a;
    Dispatch().GetQueuedHierarchy(3)->fence = b;
    DeferredJobs::jobs.clear();
    int collected = 0;
    Dispatch().CollectChanges(
        Dispatch().GetSystemBit(s),
        [](void* user, uint32_t, const TransformAccess*, const uint64_t*, uint32_t count) { *static_cast<int*>(user) += int(count); },
        &collected, nullptr);
    DeferredJobs::workers = 3;
    EXPECT_EQ(collected, 4);
    ASSERT_EQ(DeferredJobs::combined.size(), 1u);
    EXPECT_EQ(DeferredJobs::combined[0], (std::vector<TransformJobFence>{a, b})) << "consecutive equal fences count once";
    ASSERT_EQ(DeferredJobs::jobs.size(), 1u);
    EXPECT_EQ(DeferredJobs::jobs[0].dependency.tag, 1001u) << "the combined fence";
    for (Transform* t : roots)
        EXPECT_TRUE(t->GetTransformAccessNoSync().hierarchy->fence.IsEmpty()) << "the collection took the fences over";
}

TEST_F(TransformChangeDispatchTest, EveryOperationOnABlockWaitsForItsFenceFirst)
{
    DeferredJobs::Install();
    Transform* t = MakeTransform("t");
    char group;
    t->GetTransformAccessNoSync().hierarchy->fence = TransformJobFence{&group, 3};
    EXPECT_TRUE(DeferredJobs::synced.empty());
    (void)t->GetPosition();
    ASSERT_EQ(DeferredJobs::synced.size(), 1u);
    EXPECT_EQ(DeferredJobs::synced[0].group, &group);
    EXPECT_TRUE(t->GetTransformAccessNoSync().hierarchy->fence.IsEmpty());
}

TEST_F(TransformChangeDispatchTest, ParallelCollectionGathersEveryChangeOnce)
{
    ThreadedJobs::Install();
    const int32_t s = RegisterTranslation("moves");
    std::set<Transform*> expected;
    for (int tree = 0; tree < 40; ++tree)
    {
        Transform* root = MakeTransform("root");
        Interest(root, s);
        expected.insert(root);
        for (int i = 0; i < 24; ++i)
        {
            Transform* child = MakeTransform("child", root);
            Interest(child, s);
            expected.insert(child);
        }
        root->SetLocalPosition(Vector3f(0, 0, float(tree + 1)));
    }
    EXPECT_EQ(Changed(s), expected);
    EXPECT_EQ(ThreadedJobs::threads.size(), 10u) << "min(2·4 + 2, 40, 16) jobs";
    EXPECT_TRUE(Changed(s).empty());
}

TEST_F(TransformChangeDispatchTest, CollectDistinctFencesSkipsRepeatsAndClears)
{
    TransformHierarchy* blocks[5];
    char g1, g2;
    const TransformJobFence fences[5] = {{&g1, 1}, {&g1, 1}, {}, {&g2, 2}, {&g1, 1}};
    for (int i = 0; i < 5; ++i)
    {
        blocks[i] = CreateTransformHierarchy(1, kMemTransform);
        blocks[i]->fence = fences[i];
    }
    TransformJobFence out[5];
    ASSERT_EQ(CollectDistinctFences(blocks, 5, out), 3u);
    EXPECT_EQ(out[0], fences[0]);
    EXPECT_EQ(out[1], fences[3]);
    EXPECT_EQ(out[2], fences[4]) << "only consecutive repeats are skipped";
    for (TransformHierarchy* h : blocks)
    {
        EXPECT_TRUE(h->fence.IsEmpty());
        DestroyTransformHierarchy(h);
    }
}

TEST_F(TransformChangeDispatchTest, AccessesSortByBlockThenSlot)
{
    TransformHierarchy* low = CreateTransformHierarchy(1, kMemTransform);
    TransformHierarchy* high = CreateTransformHierarchy(1, kMemTransform);
    if (std::less<TransformHierarchy*>()(high, low))
        std::swap(low, high);
    TransformAccess accesses[] = {{high, 2}, {low, 5}, {high, 0}, {low, 1}};
    uint32_t indices[4];
    SortTransformAccessIndices(accesses, indices, 4);
    EXPECT_EQ(std::vector<uint32_t>(indices, indices + 4), (std::vector<uint32_t>{3, 1, 2, 0}));
    ApplyTransformAccessPermutation(indices, accesses, 4);
    EXPECT_EQ(accesses[0], (TransformAccess{low, 1}));
    EXPECT_EQ(accesses[1], (TransformAccess{low, 5}));
    EXPECT_EQ(accesses[2], (TransformAccess{high, 0}));
    EXPECT_EQ(accesses[3], (TransformAccess{high, 2}));
    DestroyTransformHierarchy(low);
    DestroyTransformHierarchy(high);
}

TEST_F(TransformChangeDispatchTest, InterestFollowsComponentTypes)
{
    const int32_t s = Dispatch().RegisterSystemForType("markers", TypeOf<Marker>(), KindBit(kTransformChangeTranslation));
    EXPECT_NE(Dispatch().GetTypeInterestSystems() & Dispatch().GetSystemBit(s), 0u);
    GameObject* go = MakeGameObject("go");
    Transform* t = &TransformOf(*go);
    const TransformAccess a = t->GetTransformAccess();
    EXPECT_FALSE(Dispatch().IsSystemInterested(*a.hierarchy, a.index, s));

    Marker* marker = Make<Marker>();
    go->AddComponentAtEnd(marker);
    MessageData added(static_cast<Nuvex::Component*>(marker), TypeOf<Nuvex::Component>());
    SendMessage(*go, kOnDidAddComponent, added);
    EXPECT_TRUE(Dispatch().IsSystemInterested(*a.hierarchy, a.index, s));
    t->SetLocalPosition(Vector3f(0, 3, 0));
    EXPECT_EQ(Changed(s), (std::set<Transform*>{t}));

    t->SetLocalPosition(Vector3f(0, 4, 0));
    go->RemoveComponentAtIndex(go->GetComponentIndex(marker));
    EXPECT_FALSE(Dispatch().IsSystemInterested(*a.hierarchy, a.index, s));
    EXPECT_EQ(a.hierarchy->changedSystems[a.index] & Dispatch().GetSystemBit(s), 0u) << "the pending change goes too";
    DestroyObjectImmediateInternal(marker);

    // A transform set up on a game object that already has the component.
    GameObject* other = Make<GameObject>();
    other->AddComponentAtEnd(Make<Marker>());
    other->AddComponentAtFront(Make<Transform>());
    const TransformAccess b = TransformOf(*other).GetTransformAccess();
    EXPECT_TRUE(Dispatch().IsSystemInterested(*b.hierarchy, b.index, s));
}

TEST_F(TransformChangeDispatchTest, SettingInterestRefreshesTheBlocksKindMasks)
{
    Transform* t = MakeTransform("t");
    TransformHierarchy& h = *t->GetTransformAccess().hierarchy;
    const int32_t s = RegisterTranslation("late");
    EXPECT_EQ(h.translationSystems & Dispatch().GetSystemBit(s), 0u) << "registered after the block was made";
    Interest(t, s);
    EXPECT_NE(h.translationSystems & Dispatch().GetSystemBit(s), 0u);
    t->SetLocalPosition(Vector3f(5, 5, 5));
    EXPECT_EQ(Changed(s).size(), 1u);
    Dispatch().SetSystemInterested(h, t->GetTransformAccess().index, s, false);
    t->SetLocalPosition(Vector3f(6, 5, 5));
    EXPECT_TRUE(Changed(s).empty());
}

TEST_F(TransformChangeDispatchTest, CollectionRunsOnTheEngineJobSystem)
{
    InitJobSystem();
    InstallJobSystemTransformServices();
    ASSERT_GT(GetTransformJobWorkerCount(), 0u);
    const int32_t s = RegisterTranslation("moves");
    std::set<Transform*> expected;
    for (int tree = 0; tree < 40; ++tree)
    {
        Transform* root = MakeTransform("root");
        Interest(root, s);
        expected.insert(root);
        for (int i = 0; i < 24; ++i)
        {
            Transform* child = MakeTransform("child", root);
            Interest(child, s);
            expected.insert(child);
        }
        root->SetLocalPosition(Vector3f(0, 0, float(tree + 1)));
    }
    EXPECT_EQ(Changed(s), expected);
    EXPECT_TRUE(Changed(s).empty());
    SetTransformJobServices(TransformJobServices());
    StopJobSystem();
    DestroyJobSystem();
}
