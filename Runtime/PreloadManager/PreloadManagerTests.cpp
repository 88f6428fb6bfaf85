#include <gtest/gtest.h>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include "Platform/Host/iOS/HostMachTime.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/PreloadManager/PreloadManager.h"
#include "Runtime/Utilities/PlatformTicks.h"

namespace
{
// The tick clock the tests move by hand (nanoseconds: time base 1/1).
std::atomic<uint64_t> s_PreloadTestNow{1000};
constexpr uint64_t kPreloadTestMs = 1000000;

// What the operations did, in order, from both threads.
struct PreloadTestLog
{
    std::mutex mutex;
    std::vector<std::string> entries;
    void Add(const std::string& entry)
    {
        std::lock_guard<std::mutex> lock(mutex);
        entries.push_back(entry);
    }
    std::vector<std::string> Take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<std::string> taken;
        taken.swap(entries);
        return taken;
    }
    bool Has(const std::string& entry)
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const std::string& e : entries)
            if (e == entry)
                return true;
        return false;
    }
};
PreloadTestLog s_PreloadTestLog;
std::atomic<int> s_PreloadTestDestroyed{0};
std::atomic<int> s_PreloadTestIterations{0};
std::vector<bool> s_PreloadTestLoadingSteps;
int s_PreloadTestReleaseCallbacks = 0;

// A gate the thread work waits at until the test opens it.
class PreloadTestGate
{
public:
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Open = true;
        m_Changed.notify_all();
    }
    void Pass()
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_Open; });
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_Open = false;
};

class PreloadTestOperation : public PreloadManagerOperation
{
public:
    PreloadTestOperation(MemLabelId label, const char* name) : PreloadManagerOperation(label), m_Name(name) {}
    ~PreloadTestOperation() override { ++s_PreloadTestDestroyed; }

    void RunOnPreloadThread() override
    {
        s_PreloadTestLog.Add("run " + m_Name);
        if (gate != nullptr)
            gate->Pass();
        s_PreloadTestNow += performMs * kPreloadTestMs;
    }
    bool IntegrateInSlices(int32_t budgetMs) override
    {
        budgets.push_back(budgetMs);
        s_PreloadTestNow += integrateMs * kPreloadTestMs;
        return integrateResult;
    }
    void FinishOnMainThread() override
    {
        s_PreloadTestLog.Add("finish " + m_Name);
        s_PreloadTestNow += finishMs * kPreloadTestMs;
    }
    void ReportTimings(float perform, float mainThread, float sliced, float total) override
    {
        timings = {perform, mainThread, sliced, total};
    }
    void InvokeCompletionEvent() override
    {
        s_PreloadTestLog.Add("complete " + m_Name);
        PreloadManagerOperation::InvokeCompletionEvent();
    }
    bool GetActivationAllowed() const override { return activationAllowed; }
    void SetActivationAllowed(bool allowed) override { activationAllowed = allowed; }
    bool NeedsBlockingCompletion() override { return needsBlocking; }
    bool CanContinueWithoutIntegration() override { return canContinue; }

    std::string m_Name;
    PreloadTestGate* gate = nullptr;
    std::atomic<bool> activationAllowed{true};
    bool needsBlocking = false;
    bool canContinue = true;
    bool integrateResult = true;
    uint64_t performMs = 0;
    uint64_t integrateMs = 0;
    uint64_t finishMs = 0;
    std::vector<int32_t> budgets;
    std::vector<float> timings;
};

class PreloadManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s_PreloadTestNow = 1000;
        s_PreloadTestLog.Take();
        s_PreloadTestDestroyed = 0;
        s_PreloadTestIterations = 0;
        s_PreloadTestLoadingSteps.clear();
        s_PreloadTestReleaseCallbacks = 0;
        m_SavedClock = SetHostAbsoluteTimeFunction([] { return s_PreloadTestNow.load(); });
        m_SavedTimebase = SetPlatformTimebaseForTests({1, 1});
        GetPreloadManagerHooks().sleep = [](double) { std::this_thread::yield(); };
        GetGlobalCallbacks().preloadThreadIteration.Register(&CountIteration);
        GetGlobalCallbacks().loadingStep.Register(&RecordLoadingStep);
        m_Manager = new PreloadManager();
    }
    void TearDown() override
    {
        delete m_Manager;
        GetGlobalCallbacks().preloadThreadIteration.Unregister(&CountIteration);
        GetGlobalCallbacks().loadingStep.Unregister(&RecordLoadingStep);
        GetPreloadManagerHooks() = PreloadManagerHooks();
        SetPlatformTimebaseForTests(m_SavedTimebase);
        SetHostAbsoluteTimeFunction(m_SavedClock);
    }

    static void CountIteration() { ++s_PreloadTestIterations; }
    static void RecordLoadingStep(bool working) { s_PreloadTestLoadingSteps.push_back(working); }

    PreloadTestOperation* Make(const char* name, int32_t priority = 0)
    {
        PreloadTestOperation* operation = NewAsyncOperation<PreloadTestOperation>(kMemDefault, name);
        operation->SetPriority(priority);
        return operation;
    }
    // Waits (yielding, never sleeping) until the thread has finished the
    // operation's thread work. The main thread may already have completed
    // it meanwhile (state 2) when nothing held it back.
    static void WaitPerformed(PreloadTestOperation& operation)
    {
        while (operation.GetState() == kPreloadOperationQueued)
            std::this_thread::yield();
    }
    static void WaitLogged(const std::string& entry)
    {
        while (!s_PreloadTestLog.Has(entry))
            std::this_thread::yield();
    }
    // The entries that start with `prefix`, in order.
    static std::vector<std::string> Entries(const std::vector<std::string>& entries, const char* prefix)
    {
        std::vector<std::string> kept;
        for (const std::string& e : entries)
            if (e.rfind(prefix, 0) == 0)
                kept.push_back(e);
        return kept;
    }

    PreloadManager* m_Manager = nullptr;
    HostAbsoluteTimeFunction m_SavedClock = nullptr;
    PlatformTimebase m_SavedTimebase{};
};
} // namespace

TEST_F(PreloadManagerTest, ThreadIsNamedAndStartsOnlyWhenTheMainThreadFindsWork)
{
    EXPECT_STREQ(m_Manager->GetThread().GetName(), "NuvexPreload");
    EXPECT_EQ(m_Manager->GetThreadPriority(), kThreadPriorityBelowNormal) << "priority 1";
    EXPECT_EQ(m_Manager->GetThread().GetTempAllocatorSize(), 262144u);
    EXPECT_FALSE(m_Manager->IsThreadRunning());

    PreloadTestOperation* a = Make("A");
    m_Manager->Enqueue(*a);
    EXPECT_EQ(a->GetRefCount(), 2) << "the queue holds a reference";
    EXPECT_TRUE(m_Manager->HasWork());
    EXPECT_FALSE(m_Manager->IsThreadRunning()) << "queuing does not start the thread";
    EXPECT_FALSE(m_Manager->IntegrateStep(kPreloadIntegrateStopping, 4));
    EXPECT_FALSE(m_Manager->IsThreadRunning()) << "a stopping step does not start it";

    m_Manager->UpdatePreloading();
    EXPECT_TRUE(m_Manager->IsThreadRunning());
    WaitPerformed(*a);
    m_Manager->UpdatePreloading();
    EXPECT_TRUE(a->IsDone());
    EXPECT_EQ(a->GetProgress(), 0.0f) << "progress is the operation's own";
    EXPECT_EQ(a->GetRefCount(), 1) << "the queue's reference is dropped at completion";
    EXPECT_FALSE(m_Manager->HasWork());
    EXPECT_GE(s_PreloadTestIterations.load(), 1);
    a->Release();
    EXPECT_EQ(s_PreloadTestDestroyed.load(), 1);
}

TEST_F(PreloadManagerTest, HighestPriorityRunsFirstAndTiesKeepTheirOrder)
{
    PreloadTestGate gate;
    PreloadTestOperation* first = Make("First");
    first->gate = &gate;
    m_Manager->Enqueue(*first);
    m_Manager->UpdatePreloading();
    WaitLogged("run First");

    // Queued while First runs: the higher priority overtakes the earlier
    // ones, but not the one already started; equal ones keep their order.
    PreloadTestOperation* a = Make("A", 0);
    PreloadTestOperation* b = Make("B", 0);
    PreloadTestOperation* high = Make("High", 5);
    PreloadTestOperation* c = Make("C", 0);
    for (PreloadTestOperation* op : {a, b, high, c})
        m_Manager->Enqueue(*op);
    gate.Open();
    m_Manager->WaitUntilIdle();
    const std::vector<std::string> log = s_PreloadTestLog.Take();
    EXPECT_EQ(Entries(log, "run "), (std::vector<std::string>{"run First", "run High", "run A", "run B", "run C"}));
    EXPECT_EQ(Entries(log, "complete "), (std::vector<std::string>{"complete First", "complete High", "complete A",
                                                                    "complete B", "complete C"}));
    for (PreloadTestOperation* op : {first, a, b, high, c})
        op->Release();
    EXPECT_EQ(s_PreloadTestDestroyed.load(), 5);
}

TEST_F(PreloadManagerTest, OnlyTheFrontIsIntegratedAndOnlyAfterItsThreadWork)
{
    PreloadTestGate gate;
    PreloadTestOperation* a = Make("A");
    a->gate = &gate;
    a->integrateResult = true;
    m_Manager->Enqueue(*a);
    m_Manager->UpdatePreloading();
    WaitLogged("run A");
    m_Manager->UpdatePreloading();
    EXPECT_FALSE(a->IsDone()) << "state 0: never completed";
    EXPECT_FALSE(a->budgets.empty()) << "integration is asked meanwhile";
    gate.Open();
    WaitPerformed(*a);

    a->integrateResult = false;
    m_Manager->UpdatePreloading();
    EXPECT_FALSE(a->IsDone()) << "integration not finished";
    a->integrateResult = true;
    m_Manager->UpdatePreloading();
    EXPECT_TRUE(a->IsDone());
    a->Release();
}

TEST_F(PreloadManagerTest, ForbiddenActivationHoldsTheFrontAndEverythingBehindIt)
{
    PreloadTestOperation* a = Make("A");
    PreloadTestOperation* b = Make("B");
    a->activationAllowed = false;
    m_Manager->Enqueue(*a);
    m_Manager->Enqueue(*b);
    m_Manager->UpdatePreloading();
    WaitPerformed(*a);
    WaitPerformed(*b);
    for (int frame = 0; frame < 3; ++frame)
        m_Manager->UpdatePreloading();
    EXPECT_FALSE(a->IsDone());
    EXPECT_FALSE(b->IsDone()) << "performed, but behind the front";
    EXPECT_EQ(a->GetState(), kPreloadOperationPerformed);

    a->SetActivationAllowed(true);
    m_Manager->UpdatePreloading();
    EXPECT_TRUE(a->IsDone());
    EXPECT_TRUE(b->IsDone()) << "the clock did not move: both fit the frame";
    a->Release();
    b->Release();
}

TEST_F(PreloadManagerTest, WaitUntilIdleCompletesDespiteForbiddenActivationAtPriorityFour)
{
    PreloadTestOperation* a = Make("A");
    a->activationAllowed = false;
    m_Manager->Enqueue(*a);
    static PreloadManager* s_Waiting = nullptr;
    static std::vector<int32_t> s_PrioritiesWhileWaiting;
    s_Waiting = m_Manager;
    s_PrioritiesWhileWaiting.clear();
    GetPreloadManagerHooks().sleep = [](double) {
        s_PrioritiesWhileWaiting.push_back(s_Waiting->GetThreadPriority());
        std::this_thread::yield();
    };
    m_Manager->WaitUntilIdle();
    EXPECT_TRUE(a->IsDone());
    EXPECT_FALSE(m_Manager->HasWork());
    ASSERT_FALSE(s_PrioritiesWhileWaiting.empty());
    EXPECT_EQ(s_PrioritiesWhileWaiting[0], kThreadPriorityHigh);
    EXPECT_EQ(a->budgets.back(), 16) << "16 ms slices";
    EXPECT_EQ(m_Manager->GetThreadPriority(), kThreadPriorityBelowNormal) << "restored";
    EXPECT_FALSE(s_PreloadTestLoadingSteps.empty());
    EXPECT_FALSE(s_PreloadTestLoadingSteps.back()) << "the last step reports no work left";
    a->Release();
}

TEST_F(PreloadManagerTest, AnOperationThatCannotContinueHoldsTheThreadUntilFinished)
{
    PreloadTestOperation* a = Make("A");
    PreloadTestOperation* b = Make("B");
    a->canContinue = false;
    a->activationAllowed = false;
    m_Manager->Enqueue(*a);
    m_Manager->Enqueue(*b);
    m_Manager->UpdatePreloading();
    WaitPerformed(*a);
    for (int frame = 0; frame < 3; ++frame)
        m_Manager->UpdatePreloading();
    EXPECT_EQ(b->GetState(), kPreloadOperationQueued) << "B is not started before A is finished";
    EXPECT_FALSE(s_PreloadTestLog.Has("run B"));

    a->SetActivationAllowed(true);
    m_Manager->UpdatePreloading();
    EXPECT_TRUE(a->IsDone());
    WaitPerformed(*b);
    m_Manager->UpdatePreloading();
    EXPECT_TRUE(b->IsDone());
    // B starts only once A's main-thread finish has run.
    const std::vector<std::string> log = s_PreloadTestLog.Take();
    std::vector<std::string> order;
    for (const std::string& e : log)
        if (e.rfind("run ", 0) == 0 || e.rfind("finish ", 0) == 0)
            order.push_back(e);
    EXPECT_EQ(order, (std::vector<std::string>{"run A", "finish A", "run B", "finish B"}));
    a->Release();
    b->Release();
}

TEST_F(PreloadManagerTest, FrameBudgetFollowsThePriorityAndShrinksWithElapsedTime)
{
    const int32_t expected[] = {2, 4, 10, 4, 50, 4};
    for (int32_t priority = 0; priority <= 5; ++priority)
        EXPECT_EQ(PreloadManager::GetFrameBudgetMs(priority), expected[priority]) << "priority " << priority;
    EXPECT_EQ(PreloadManager::GetFrameBudgetMs(-1), 4);

    // Priority 1: 4 ms. Each integration takes 3 ms of the injected clock:
    // the second operation gets what is left, the third waits a frame.
    PreloadTestOperation* ops[] = {Make("A"), Make("B"), Make("C")};
    for (PreloadTestOperation* op : ops)
    {
        op->integrateMs = 3;
        op->activationAllowed = false;  // nothing completes before the measured frame
        m_Manager->Enqueue(*op);
    }
    m_Manager->IntegrateStep(0, 0);  // starts the thread
    for (PreloadTestOperation* op : ops)
        WaitPerformed(*op);
    for (PreloadTestOperation* op : ops)
    {
        op->budgets.clear();
        op->activationAllowed = true;
    }
    m_Manager->UpdatePreloading();
    EXPECT_EQ(ops[0]->budgets, std::vector<int32_t>{4});
    EXPECT_EQ(ops[1]->budgets, std::vector<int32_t>{1});
    EXPECT_TRUE(ops[1]->IsDone());
    EXPECT_TRUE(ops[2]->budgets.empty()) << "the frame's budget is spent";
    EXPECT_FALSE(ops[2]->IsDone());

    m_Manager->SetThreadPriority(kThreadPriorityHigh);
    m_Manager->UpdatePreloading();
    EXPECT_EQ(ops[2]->budgets, std::vector<int32_t>{50});
    for (PreloadTestOperation* op : ops)
        op->Release();
}

TEST_F(PreloadManagerTest, TimingsAreReportedInMilliseconds)
{
    PreloadTestOperation* a = Make("A");
    a->performMs = 5;
    a->finishMs = 2;
    a->activationAllowed = false;
    m_Manager->Enqueue(*a);
    m_Manager->IntegrateStep(0, 0);  // starts the thread; this slice takes no time
    WaitPerformed(*a);
    a->integrateMs = 1;
    a->activationAllowed = true;
    m_Manager->UpdatePreloading();
    ASSERT_TRUE(a->IsDone());
    // Perform 5, the finish just measured 2, all integration slices 1, the
    // whole run since the thread began 8.
    EXPECT_EQ(a->timings, (std::vector<float>{5.0f, 2.0f, 1.0f, 8.0f}));
    a->Release();
}

TEST_F(PreloadManagerTest, BlockingCompletionMakesTheFrameWaitForEverything)
{
    PreloadTestOperation* held = Make("Held");
    held->activationAllowed = false;
    PreloadTestOperation* blocking = Make("Blocking");
    blocking->needsBlocking = true;
    m_Manager->Enqueue(*held);
    m_Manager->Enqueue(*blocking);
    m_Manager->UpdatePreloading();
    EXPECT_TRUE(held->IsDone()) << "activation flags notwithstanding";
    EXPECT_TRUE(blocking->IsDone());
    EXPECT_FALSE(m_Manager->HasWork());
    held->Release();
    blocking->Release();
}

TEST_F(PreloadManagerTest, NothingQueuedOnlyReportsALoadingStep)
{
    m_Manager->UpdatePreloading();
    EXPECT_EQ(s_PreloadTestLoadingSteps, std::vector<bool>{false});
    EXPECT_FALSE(m_Manager->IsThreadRunning());
}

TEST_F(PreloadManagerTest, StopFinishesStartedWorkAndCancelsPendingWork)
{
    PreloadTestOperation* started = Make("Started");
    started->canContinue = false;  // the thread waits for it: the others stay pending
    started->activationAllowed = false;
    PreloadTestOperation* pendingA = Make("PendingA");
    PreloadTestOperation* pendingB = Make("PendingB");
    auto release = [](void* userData) {
        ++s_PreloadTestReleaseCallbacks;
        static_cast<AsyncOperation*>(userData)->Release();
    };
    auto resume = [](Object*, void*) -> int32_t { s_PreloadTestLog.Add("resumed"); return 0; };
    for (PreloadTestOperation* op : {pendingA, pendingB})
    {
        op->AddRef();  // the waiting coroutine's reference
        op->SetCoroutineCallback(resume, nullptr, op, release);
    }
    m_Manager->Enqueue(*started);
    m_Manager->Enqueue(*pendingA);
    m_Manager->Enqueue(*pendingB);
    m_Manager->UpdatePreloading();
    WaitPerformed(*started);

    m_Manager->Stop();
    EXPECT_FALSE(m_Manager->IsThreadRunning());
    EXPECT_TRUE(started->IsDone()) << "started work completes, activation notwithstanding";
    EXPECT_FALSE(pendingA->IsDone());
    EXPECT_FALSE(pendingB->IsDone());
    EXPECT_EQ(pendingA->GetState(), kPreloadOperationQueued);
    EXPECT_EQ(s_PreloadTestReleaseCallbacks, 2) << "the waiting coroutines are let go";
    EXPECT_FALSE(s_PreloadTestLog.Has("resumed"));
    EXPECT_FALSE(s_PreloadTestLog.Has("complete PendingA")) << "no completion event for discarded work";
    EXPECT_FALSE(m_Manager->HasWork());
    for (PreloadTestOperation* op : {started, pendingA, pendingB})
        EXPECT_EQ(op->GetRefCount(), 1) << op->m_Name << ": only the creator's reference is left";
    for (PreloadTestOperation* op : {started, pendingA, pendingB})
        op->Release();
    EXPECT_EQ(s_PreloadTestDestroyed.load(), 3) << "nothing leaked";

    // Stopped, the manager runs new work again when asked.
    PreloadTestOperation* later = Make("Later");
    m_Manager->Enqueue(*later);
    m_Manager->WaitUntilIdle();
    EXPECT_TRUE(later->IsDone());
    later->Release();
}

TEST_F(PreloadManagerTest, OperationsMayBeQueuedFromAnyThread)
{
    PreloadTestOperation* a = Make("A");
    std::thread producer([this, a] { m_Manager->Enqueue(*a); });
    producer.join();
    m_Manager->WaitUntilIdle();
    EXPECT_TRUE(a->IsDone());
    a->Release();
}

TEST_F(PreloadManagerTest, TheProcessManagerIsMadeOnFirstUseAndFeedsTheLoopHook)
{
    EXPECT_EQ(GetPreloadManagerPtr(), nullptr);
    StopPreloadManager();  // nothing to stop
    InstallPreloadManagerLoopHooks();
    ASSERT_NE(GetPlayerLoopCoreHooks().updatePreloading, nullptr);
    PreloadTestOperation* a = Make("A");
    EnqueuePreloadOperation(*a);
    ASSERT_NE(GetPreloadManagerPtr(), nullptr);
    GetPreloadManager().WaitUntilIdle();
    GetPlayerLoopCoreHooks().updatePreloading();
    EXPECT_TRUE(a->IsDone());
    ClearPreloadManagerLoopHooks();
    EXPECT_EQ(GetPlayerLoopCoreHooks().updatePreloading, nullptr);
    ReleasePreloadManager();
    EXPECT_EQ(GetPreloadManagerPtr(), nullptr);
    a->Release();
}
