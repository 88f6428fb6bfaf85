#include "Runtime/Threads/Thread.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Allocator/StackAllocator.h"
#include "Runtime/Allocator/TLSAllocator.h"
#include "Runtime/Testing/LogCapture.h"
#include "Runtime/Threads/CurrentThread.h"
#include <gtest/gtest.h>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Platform calls recorded instead of made. Scheduling priorities run from
// 15 to 47 with 31 as the default, so every row of the priority table maps
// to a distinct value.
struct FakePlatform
{
    static constexpr int kMinimum = 15;
    static constexpr int kMaximum = 47;
    static constexpr int kDefault = 31;

    static inline std::vector<int> s_QosClasses;
    static inline std::vector<int> s_PrioritiesSet;
    static inline std::vector<timespec> s_Sleeps;
    static inline std::atomic<int> s_Current{kDefault};
    // When not -1 the system keeps this value whatever is asked.
    static inline int s_SystemChoice = -1;

    static void Reset()
    {
        s_QosClasses.clear();
        s_PrioritiesSet.clear();
        s_Sleeps.clear();
        s_Current = kDefault;
        s_SystemChoice = -1;
    }
    static int SetQos(pthread_attr_t*, int qos, int)
    {
        s_QosClasses.push_back(qos);
        return 0;
    }
    static int SetName(pthread_t, const char*) { return 0; }
    static int GetSched(pthread_t, int* policy, sched_param* param)
    {
        *policy = SCHED_OTHER;
        param->sched_priority = s_Current;
        return 0;
    }
    static int SetSched(pthread_t, int, const sched_param* param)
    {
        s_PrioritiesSet.push_back(param->sched_priority);
        s_Current = s_SystemChoice != -1 ? s_SystemChoice : param->sched_priority;
        return 0;
    }
    static int Minimum(int) { return kMinimum; }
    static int Maximum(int) { return kMaximum; }
    static int NanoSleep(const timespec* duration, timespec*)
    {
        s_Sleeps.push_back(*duration);
        return 0;
    }
    static constexpr ThreadPlatformFunctions kFunctions = {&SetQos, &SetName, &GetSched, &SetSched, &Minimum, &Maximum, &NanoSleep};
};

class FakeThreadPlatform : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FakePlatform::Reset();
        SetThreadPlatformFunctions(&FakePlatform::kFunctions);
    }
    void TearDown() override { SetThreadPlatformFunctions(nullptr); }
};

// Entry that runs until the test lets it go.
std::atomic<bool> s_Release{false};
void* WaitForRelease(void*)
{
    while (!s_Release.load())
        sched_yield();
    return nullptr;
}

void* WaitForQuit(void* self)
{
    Thread* thread = static_cast<Thread*>(self);
    while (!thread->IsQuitSignaled())
        sched_yield();
    return nullptr;
}

std::string CurrentThreadName()
{
    char name[64] = {};
    pthread_getname_np(pthread_self(), name, sizeof(name));
    return name;
}
}

TEST(Thread, RunsTheEntryWithItsUserDataAndJoins)
{
    Thread thread;
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_EQ(kThreadPriorityNormal, thread.GetPriority());
    EXPECT_EQ(65536u, thread.GetTempAllocatorSize());
    int value = 41;
    ThreadRun(thread, [](void* data) -> void* {
        ++*static_cast<int*>(data);
        return nullptr;
    }, &value);
    thread.WaitForExit();
    EXPECT_EQ(42, value);
    EXPECT_FALSE(thread.IsRunning());
}

TEST(Thread, CanRunAgainAfterWaitForExit)
{
    Thread thread;
    std::atomic<int> runs{0};
    for (int i = 0; i < 3; ++i)
    {
        ThreadRun(thread, [](void* data) -> void* {
            ++*static_cast<std::atomic<int>*>(data);
            return nullptr;
        }, &runs);
        thread.WaitForExit();
    }
    EXPECT_EQ(3, runs.load());
}

TEST(Thread, WaitForExitCanAskTheThreadToQuit)
{
    Thread thread;
    ThreadRun(thread, &WaitForQuit, &thread);
    EXPECT_TRUE(thread.IsRunning());
    thread.WaitForExit(true);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_TRUE(thread.IsQuitSignaled());
}

TEST(Thread, NameIsVisibleToTheSystem)
{
    struct Case
    {
        const char* name;
        const char* seen;
    };
    // The system keeps at most 15 characters; longer names are cut.
    const Case cases[] = {{"Worker Thread", "Worker Thread"}, {"BackgroundWorker", "BackgroundWorke"}, {"NuvexPreloadManagerThread", "NuvexPreloadMan"}};
    for (const Case& c : cases)
    {
        Thread thread;
        thread.SetName(c.name);
        std::string seen;
        ThreadRun(thread, [](void* out) -> void* {
            *static_cast<std::string*>(out) = CurrentThreadName();
            return nullptr;
        }, &seen);
        thread.WaitForExit();
        EXPECT_EQ(c.seen, seen) << c.name;
    }
}

TEST(Thread, ThreadWithoutANameKeepsTheSystemDefault)
{
    const std::string inherited = CurrentThreadName();
    Thread thread;
    std::string seen;
    ThreadRun(thread, [](void* out) -> void* {
        *static_cast<std::string*>(out) = CurrentThreadName();
        return nullptr;
    }, &seen);
    thread.WaitForExit();
    EXPECT_EQ(inherited, seen);
}

TEST(Thread, EachThreadHasATemporaryStackOfItsSize)
{
    MemoryManager& manager = GetMemoryManager();
    ASSERT_TRUE(manager.IsInitialized());
    TLSAllocator* temp = static_cast<TLSAllocator*>(manager.GetTempAllocator());
    const size_t reservedBefore = temp->GetReservedMemorySize();
    Thread thread;
    thread.SetTempAllocatorSize(32768);
    struct Seen
    {
        TLSAllocator* temp;
        size_t capacity = 0;
        bool inStack = false;
    } seen{temp};
    ThreadRun(thread, [](void* data) -> void* {
        Seen& s = *static_cast<Seen*>(data);
        StackAllocator* stack = s.temp->GetCurrentThreadAllocator();
        if (stack == nullptr)
            return nullptr;
        s.capacity = stack->GetCapacity();
        void* p = NUVEX_MALLOC(kMemTempAlloc, 100);
        s.inStack = stack->IsInBuffer(p);
        NUVEX_FREE(kMemTempAlloc, p);
        return nullptr;
    }, &seen);
    thread.WaitForExit();
    EXPECT_EQ(32768u, seen.capacity);
    EXPECT_TRUE(seen.inStack);
    EXPECT_EQ(reservedBefore, temp->GetReservedMemorySize()) << "the stack went with the thread";
}

TEST(Thread, JoiningItselfIsReportedAndReturns)
{
    LogCapture log;
    Thread thread;
    thread.SetName("SelfJoiner");
    ThreadRun(thread, [](void* self) -> void* {
        static_cast<Thread*>(self)->WaitForExit();
        return nullptr;
    }, &thread);
    thread.WaitForExit();
    EXPECT_EQ(1, log.Count("***Thread 'SelfJoiner' tried to join itself!***"));
    EXPECT_EQ(1, log.Entries().at(0).mode);
}

TEST_F(FakeThreadPlatform, BackgroundThreadOnTheDefaultStackStartsInTheBackgroundClass)
{
    Thread thread;
    thread.SetPriority(kThreadPriorityBackground);
    s_Release = true;
    ThreadRun(thread, &WaitForRelease, nullptr, 0);
    thread.WaitForExit();
    EXPECT_EQ(std::vector<int>{kThreadQosBackground}, FakePlatform::s_QosClasses);
    EXPECT_EQ(std::vector<int>{FakePlatform::kMinimum}, FakePlatform::s_PrioritiesSet);
}

TEST_F(FakeThreadPlatform, ThreadWithAStackSizeGetsItsPriorityOnlyThroughScheduling)
{
    Thread thread;
    thread.SetPriority(kThreadPriorityBackground);
    s_Release = true;
    ThreadRun(thread, &WaitForRelease, nullptr, 1 << 20);
    thread.WaitForExit();
    EXPECT_TRUE(FakePlatform::s_QosClasses.empty());
    EXPECT_EQ(std::vector<int>{FakePlatform::kMinimum}, FakePlatform::s_PrioritiesSet);
}

TEST_F(FakeThreadPlatform, PrioritiesMapToServiceClassesAndSchedulingPriorities)
{
    struct Row
    {
        ThreadPriority priority;
        int qos;
        int scheduled; // -1: left at the default
    };
    const Row table[] = {
        {kThreadPriorityBackground, kThreadQosBackground, 15},
        {kThreadPriorityBelowNormal, kThreadQosUtility, 23},
        {kThreadPriorityNormal, kThreadQosDefault, -1},
        {kThreadPriorityMinimum, kThreadQosDefault, 15},
        {kThreadPriorityHigh, kThreadQosUserInitiated, 47},
        {kThreadPriorityRealtime, kThreadQosUserInteractive, 47},
        {static_cast<ThreadPriority>(9), kThreadQosDefault, 15},
    };
    for (const Row& row : table)
    {
        FakePlatform::Reset();
        Thread thread;
        thread.SetPriority(row.priority);
        s_Release = true;
        ThreadRun(thread, &WaitForRelease, nullptr);
        thread.WaitForExit();
        EXPECT_EQ(std::vector<int>{row.qos}, FakePlatform::s_QosClasses) << row.priority;
        if (row.scheduled == -1)
            EXPECT_TRUE(FakePlatform::s_PrioritiesSet.empty()) << row.priority;
        else
            EXPECT_EQ(std::vector<int>{row.scheduled}, FakePlatform::s_PrioritiesSet) << row.priority;
    }
}

TEST_F(FakeThreadPlatform, StoredPriorityFollowsWhatTheSystemChose)
{
    struct Row
    {
        ThreadPriority asked;
        int systemChoice;
        ThreadPriority stored;
    };
    const Row table[] = {
        {kThreadPriorityHigh, FakePlatform::kDefault, kThreadPriorityNormal},
        {kThreadPriorityHigh, FakePlatform::kMinimum, kThreadPriorityBackground},
        {kThreadPriorityBackground, 23, kThreadPriorityBelowNormal},
        {kThreadPriorityBackground, FakePlatform::kMaximum, kThreadPriorityHigh},
        {kThreadPriorityBackground, 40, kThreadPriorityBackground},
    };
    for (const Row& row : table)
    {
        FakePlatform::Reset();
        FakePlatform::s_SystemChoice = row.systemChoice;
        s_Release = false;
        Thread thread;
        ThreadRun(thread, &WaitForRelease, nullptr);
        thread.SetPriority(row.asked);
        EXPECT_EQ(row.stored, thread.GetPriority()) << row.asked << " kept as " << row.systemChoice;
        s_Release = true;
        thread.WaitForExit();
    }
}

TEST_F(FakeThreadPlatform, SettingTheSamePriorityChangesNothing)
{
    s_Release = false;
    Thread thread;
    ThreadRun(thread, &WaitForRelease, nullptr);
    thread.SetPriority(kThreadPriorityNormal);
    EXPECT_TRUE(FakePlatform::s_PrioritiesSet.empty());
    thread.SetPriority(kThreadPriorityHigh);
    thread.SetPriority(kThreadPriorityHigh);
    EXPECT_EQ(std::vector<int>{FakePlatform::kMaximum}, FakePlatform::s_PrioritiesSet);
    s_Release = true;
    thread.WaitForExit();
}

TEST_F(FakeThreadPlatform, SleepSplitsSecondsAndMicroseconds)
{
    struct Row
    {
        double seconds;
        long wholeSeconds;
        long nanoseconds;
    };
    const Row table[] = {{1.5, 1, 500000000}, {0.25, 0, 250000000}, {2.0, 2, 0}, {0.000001, 0, 1000}};
    for (const Row& row : table)
    {
        FakePlatform::s_Sleeps.clear();
        Thread::Sleep(row.seconds);
        ASSERT_EQ(1u, FakePlatform::s_Sleeps.size()) << row.seconds;
        EXPECT_EQ(row.wholeSeconds, FakePlatform::s_Sleeps[0].tv_sec) << row.seconds;
        EXPECT_NEAR(row.nanoseconds, FakePlatform::s_Sleeps[0].tv_nsec, 1000) << row.seconds;
    }
    FakePlatform::s_Sleeps.clear();
    Thread::Sleep(0.0);
    Thread::Sleep(-1.0);
    EXPECT_TRUE(FakePlatform::s_Sleeps.empty()) << "nothing to wait for";
}

TEST(Thread, MainThreadIdentityFollowsSetMainThreadID)
{
    EXPECT_TRUE(CurrentThreadIsMainThread()) << "tests run on the main thread";
    bool workerIsMain = true;
    std::thread other([&] { workerIsMain = CurrentThreadIsMainThread(); });
    other.join();
    EXPECT_FALSE(workerIsMain);
    EXPECT_FALSE(PlatformFlagQuery());
}
