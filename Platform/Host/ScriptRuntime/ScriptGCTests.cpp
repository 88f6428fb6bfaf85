#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <thread>
#include <vector>
#include "Platform/Host/ScriptRuntime/ScriptTestClasses.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

using namespace TestGame;

namespace TestGame
{
// 48 bytes: a multiple of the collector's granule, with a reference in its
// last word.
class Tail : public ScriptingObject
{
public:
    int64_t m_A, m_B, m_C;
    ScriptingStringPtr m_Last;
};
static_assert(sizeof(Tail) == 48);
}  // namespace TestGame
NUVEX_SCRIPT_CLASS(TestGame::Tail, ScriptingObject, "Assembly-CSharp.dll", "Game", "Tail");

namespace
{
// Runs `body` on a fresh attached thread. A conservative collector treats any
// word on a live stack as a reference, so objects meant to die are made on a
// thread whose stack is gone before the collection.
template<class F>
void OnOtherThread(F body)
{
    std::thread thread([&] {
        ScriptingThreadAttachIfNeeded();
        body();
    });
    thread.join();
}

class ScriptGC : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NE(ScriptingRuntimeInitialize("Test Domain"), nullptr); }
};
}  // namespace

TEST_F(ScriptGC, StrongHandleKeepsObjectAlive)
{
    ScriptingGCHandle handle = kScriptingGCHandleNone;
    ScriptingGCHandle weak = kScriptingGCHandleNone;
    OnOtherThread([&] {
        Actor* actor = ScriptNew<Actor>();
        actor->m_Health = 77;
        actor->m_Name = ScriptingStringNew("kept");
        handle = ScriptingGCHandleNew(actor, true);
        weak = ScriptingGCHandleNewWeak(actor, false);
    });
    ScriptingCollectGarbage();
    ScriptingCollectGarbage();
    Actor* actor = static_cast<Actor*>(ScriptingGCHandleGetTarget(handle));
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->m_Health, 77);
    EXPECT_EQ(ScriptingStringToUtf8(actor->m_Name), "kept") << "what the object references survives too";
    EXPECT_EQ(ScriptingGCHandleGetTarget(weak), actor) << "a weak handle sees a live object";
    ScriptingGCHandleFree(handle);
    ScriptingGCHandleFree(weak);
}

TEST_F(ScriptGC, WeakHandleIsClearedAfterFullCollection)
{
    ScriptingGCHandle weak = kScriptingGCHandleNone;
    OnOtherThread([&] { weak = ScriptingGCHandleNewWeak(ScriptNew<Actor>(), false); });
    ASSERT_NE(weak, kScriptingGCHandleNone);
    ScriptingCollectGarbage();
    EXPECT_EQ(ScriptingGCHandleGetTarget(weak), nullptr);
    ScriptingGCHandleFree(weak);
}

TEST_F(ScriptGC, FreedAndInvalidHandlesGiveNull)
{
    ScriptingObjectPtr object = ScriptingObjectNew(ScriptingClassOf<Actor>());
    ScriptingGCHandle strong = ScriptingGCHandleNew(object, true);
    ScriptingGCHandle weak = ScriptingGCHandleNewWeak(object, false);
    EXPECT_NE(strong, weak);
    EXPECT_EQ(ScriptingGCHandleGetTarget(strong), object);
    ScriptingGCHandleFree(strong);
    ScriptingGCHandleFree(weak);
    EXPECT_EQ(ScriptingGCHandleGetTarget(strong), nullptr);
    EXPECT_EQ(ScriptingGCHandleGetTarget(weak), nullptr);
    ScriptingGCHandleFree(strong);  // twice: ignored
    EXPECT_EQ(ScriptingGCHandleGetTarget(kScriptingGCHandleNone), nullptr);
    EXPECT_EQ(ScriptingGCHandleGetTarget(0x7FFFFFF0u), nullptr) << "never issued";
    EXPECT_EQ(ScriptingGCHandleNew(nullptr, true), kScriptingGCHandleNone);
    EXPECT_EQ(ScriptingGCHandleNewWeak(nullptr, false), kScriptingGCHandleNone);
}

TEST_F(ScriptGC, ManyHandlesStayDistinct)
{
    std::vector<ScriptingGCHandle> handles;
    std::vector<ScriptingObjectPtr> objects;
    for (int i = 0; i < 3000; ++i)  // more than one page of slots
    {
        objects.push_back(ScriptingObjectNew(ScriptingClassOf<Actor>()));
        handles.push_back(ScriptingGCHandleNew(objects.back(), true));
    }
    for (size_t i = 0; i < handles.size(); ++i)
        ASSERT_EQ(ScriptingGCHandleGetTarget(handles[i]), objects[i]);
    for (ScriptingGCHandle h : handles)
        ScriptingGCHandleFree(h);
}

// Strong handles come from per-thread caches of free slots: handles made on
// several threads at once stay distinct, and a handle freed on another
// thread than its maker's is gone and its slot reused safely.
TEST_F(ScriptGC, StrongHandlesOfManyThreadsStayDistinctAndMayBeFreedAnywhere)
{
    constexpr int kThreads = 4;
    constexpr int kPerThread = 1500;  // beyond several batches of cached slots
    ScriptingObjectPtr target = ScriptingObjectNew(ScriptingClassOf<Actor>());
    std::vector<std::vector<ScriptingGCHandle>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            ScriptingThreadAttachIfNeeded();
            for (int i = 0; i < kPerThread; ++i)
                made[t].push_back(ScriptingGCHandleNew(target, true));
        });
    for (std::thread& thread : threads)
        thread.join();
    std::vector<ScriptingGCHandle> all;
    for (const std::vector<ScriptingGCHandle>& handles : made)
        all.insert(all.end(), handles.begin(), handles.end());
    std::vector<ScriptingGCHandle> sorted = all;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << "no number given out twice";
    for (ScriptingGCHandle h : all)
        ASSERT_EQ(ScriptingGCHandleGetTarget(h), target);

    // Freed on a thread that did not make them (and exits with their slots).
    OnOtherThread([&] {
        for (ScriptingGCHandle h : all)
            ScriptingGCHandleFree(h);
    });
    for (ScriptingGCHandle h : all)
        ASSERT_EQ(ScriptingGCHandleGetTarget(h), nullptr);
    std::vector<ScriptingGCHandle> again;
    for (int i = 0; i < kThreads * kPerThread; ++i)
        again.push_back(ScriptingGCHandleNew(target, true));
    for (ScriptingGCHandle h : again)
        ASSERT_EQ(ScriptingGCHandleGetTarget(h), target);
    for (ScriptingGCHandle h : again)
        ScriptingGCHandleFree(h);
}

TEST_F(ScriptGC, FinalizerRunsOnTheFinalizerThread)
{
    Finalizable::s_Finalized = 0;
    Finalizable::s_RanOnTestThread = false;
    Finalizable::s_TestThread = std::this_thread::get_id();
    OnOtherThread([] {
        for (int i = 0; i < 4; ++i)
            ScriptingObjectNew(ScriptingClassOf<Finalizable>());
    });
    ScriptingCollectGarbage();
    ScriptingWaitForPendingFinalizers();
    EXPECT_EQ(Finalizable::s_Finalized.load(), 4);
    EXPECT_FALSE(Finalizable::s_RanOnTestThread.load());
}

TEST_F(ScriptGC, ClassesWithoutFinalizerAreNotFinalized)
{
    Finalizable::s_Finalized = 0;
    OnOtherThread([] { ScriptingObjectNew(ScriptingClassOf<Actor>()); });
    ScriptingCollectGarbage();
    ScriptingWaitForPendingFinalizers();
    EXPECT_EQ(Finalizable::s_Finalized.load(), 0);
}

TEST_F(ScriptGC, ThreadsAttachOnDemand)
{
    EXPECT_TRUE(ScriptingThreadIsAttached()) << "the main thread is attached from the start";
    bool before = true, after = false;
    ScriptingThreadPtr thread = nullptr;
    std::thread worker([&] {
        before = ScriptingThreadIsAttached();
        thread = ScriptingThreadAttach();
        after = ScriptingThreadIsAttached();
        ScriptingThreadDetachIfNeeded();
        ScriptingCollectGarbage();  // a collection from an attached worker
    });
    worker.join();
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
    EXPECT_NE(thread, nullptr);
}

TEST_F(ScriptGC, LivenessWalkFindsReachableObjectsOfAClass)
{
    Actor* root = ScriptNew<Actor>();
    Actor* target = ScriptNew<Pitcher>();
    root->m_Target = target;
    target->m_Target = root;  // a cycle is walked once
    target->m_Name = ScriptingStringNew("x");
    Actor* unrelated = ScriptNew<Actor>();

    struct Found { std::vector<ScriptingObjectPtr> objects; int reports = 0; } found;
    static int s_Stops = 0, s_Starts = 0;
    s_Stops = s_Starts = 0;
    ScriptingLivenessState* state = ScriptingLivenessBegin(ScriptingClassOf<Actor>(), 1,
        [](ScriptingObjectPtr* objects, int count, void* user) {
            auto* f = static_cast<Found*>(user);
            f->objects.insert(f->objects.end(), objects, objects + count);
            f->reports++;
        },
        &found, [] { s_Stops++; }, [] { s_Starts++; });
    ASSERT_NE(state, nullptr);
    ScriptingLivenessFromRoot(root, state);
    ScriptingLivenessEnd(state);
    EXPECT_EQ(s_Stops, 1);
    EXPECT_EQ(s_Starts, 1);
    ASSERT_EQ(found.objects.size(), 2u);
    EXPECT_EQ(found.reports, 2) << "reported in arrays of at most the maximum count";
    EXPECT_NE(std::find(found.objects.begin(), found.objects.end(), target), found.objects.end());
    EXPECT_EQ(std::find(found.objects.begin(), found.objects.end(), unrelated), found.objects.end());
}

TEST_F(ScriptGC, LivenessFromStaticsStartsAtStaticFields)
{
    Actor::s_Main = ScriptNew<Actor>();
    Actor::s_Main->m_Target = ScriptNew<Catcher>();
    std::vector<ScriptingObjectPtr> found;
    ScriptingLivenessState* state = ScriptingLivenessBegin(ScriptingClassOf<Catcher>(), 16,
        [](ScriptingObjectPtr* objects, int count, void* user) {
            auto* f = static_cast<std::vector<ScriptingObjectPtr>*>(user);
            f->insert(f->end(), objects, objects + count);
        },
        &found, nullptr, nullptr);
    ScriptingLivenessFromStatics(state);
    ScriptingLivenessEnd(state);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], Actor::s_Main->m_Target);
    Actor::s_Main = nullptr;
}

TEST_F(ScriptGC, ConcurrentAllocationKeepsEverythingReachable)
{
    constexpr int kThreads = 4;
    constexpr int kLength = 5000;
    std::vector<ScriptingGCHandle> heads(kThreads, kScriptingGCHandleNone);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &heads] {
            // Not attached beforehand: allocation attaches the thread.
            Actor* head = nullptr;
            for (int i = 0; i < kLength; ++i)
            {
                Actor* actor = ScriptNew<Actor>();
                actor->m_Health = i;
                actor->m_Name = ScriptingStringNew(std::to_string(t * kLength + i).c_str());
                actor->m_Target = head;
                head = actor;
                if (i % 1000 == 0)
                    ScriptingCollectGarbage();
            }
            heads[t] = ScriptingGCHandleNew(head, true);
        });
    for (std::thread& thread : threads)
        thread.join();
    ScriptingCollectGarbage();
    for (int t = 0; t < kThreads; ++t)
    {
        int expected = kLength - 1;
        for (Actor* a = static_cast<Actor*>(ScriptingGCHandleGetTarget(heads[t])); a != nullptr; a = a->m_Target, --expected)
        {
            ASSERT_EQ(a->m_Health, expected);
            ASSERT_EQ(ScriptingStringToUtf8(a->m_Name), std::to_string(t * kLength + expected));
        }
        EXPECT_EQ(expected, -1) << "thread " << t << " kept its whole list";
        ScriptingGCHandleFree(heads[t]);
    }
}

TEST_F(ScriptGC, ReferenceInTheLastWordKeepsItsTarget)
{
    constexpr int kCount = 2000;
    ScriptingGCHandle array = kScriptingGCHandleNone;
    OnOtherThread([&] {
        auto* tails = ScriptNewArray<Tail*>(kCount);
        for (int i = 0; i < kCount; ++i)
        {
            Tail* tail = ScriptNew<Tail>();
            tail->m_Last = ScriptingStringNew(("tail " + std::to_string(i)).c_str());
            (*tails)[i] = tail;
        }
        array = ScriptingGCHandleNew(tails->AsArray(), true);
    });
    ScriptingCollectGarbage();
    OnOtherThread([] {
        for (int i = 0; i < 20000; ++i)  // reuse whatever was freed
            ScriptingStringNew("garbage garbage");
    });
    auto* tails = ScriptingArrayOf<Tail*>::From(static_cast<ScriptingArrayPtr>(ScriptingGCHandleGetTarget(array)));
    for (int i = 0; i < kCount; ++i)
        ASSERT_EQ(ScriptingStringToUtf8((*tails)[i]->m_Last), "tail " + std::to_string(i));
    ScriptingGCHandleFree(array);
}

TEST_F(ScriptGC, SuppressedFinalizerDoesNotRun)
{
    Finalizable::s_Finalized = 0;
    OnOtherThread([] {
        ScriptingObjectPtr kept = ScriptingObjectNew(ScriptingClassOf<Finalizable>());
        ScriptGCSuppressFinalize(kept);
        ScriptingObjectNew(ScriptingClassOf<Finalizable>());
        ScriptGCSuppressFinalize(nullptr);  // ignored
    });
    ScriptingCollectGarbage();
    ScriptingWaitForPendingFinalizers();
    EXPECT_EQ(Finalizable::s_Finalized.load(), 1) << "only the object whose finalizer was not withdrawn";
}
