#include "Runtime/Jobs/JobQueue.h"
#include "Runtime/Jobs/JobSystem.h"
#include "Runtime/Jobs/JobTestHelpers.h"
#include "Runtime/Threads/Thread.h"
#include <gtest/gtest.h>
#include <atomic>
#include <string>

namespace
{
void JobQueueIncrement(void* counter)
{
    static_cast<std::atomic<int>*>(counter)->fetch_add(1);
}
}

TEST(JobQueue, WorkerCountIsTheProcessorsMinusOneClampedTo1Through128)
{
    struct Case
    {
        int requested;
        int processors;
        int expected;
    };
    const Case cases[] = {
        {-1, 1, 1},   // one processor still gets a worker
        {-1, 2, 1},   {-1, 8, 7}, {-1, 200, 128}, // the default is processors - 1, at most 128
        {0, 8, 1},    {3, 1, 3},  {500, 8, 128},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, JobQueueWorkerCountFor(c.requested, c.processors)) << c.requested << " on " << c.processors;
}

TEST(JobQueue, StopWhenIdleFinishesTheWorkItFinds)
{
    JobQueue queue("Test Queue", "Test Worker", 2, kThreadPriorityNormal, 65536);
    std::atomic<int> counter{0};
    JobCompletionFence fences[20];
    for (JobCompletionFence& fence : fences)
        fence = queue.ScheduleJob(&JobQueueIncrement, &counter, JobCompletionFence(), 0);
    queue.Stop(JobQueue::kStopWhenIdle);
    EXPECT_EQ(20, counter.load());
    EXPECT_TRUE(queue.IsStopped());
    queue.Stop(JobQueue::kStopNow); // only the first stop acts
}

TEST(JobQueue, WorkersCarryTheThreadName)
{
    JobQueue queue("Test Queue", "Test Worker", 1, kThreadPriorityNormal, 65536);
    struct Where
    {
        PlatformSemaphore ran;
        std::string name;
    } where;
    where.ran.Create();
    JobCompletionFence fence = queue.ScheduleJob([](void* data) {
        Where* w = static_cast<Where*>(data);
        w->name = jobtest::CurrentThreadName();
        w->ran.Signal();
    }, &where, JobCompletionFence(), 0);
    where.ran.WaitForSignal();
    SyncFence(fence);
    EXPECT_EQ("Test Worker", where.name);
    queue.Stop(JobQueue::kStopWhenIdle);
}

TEST(JobQueue, JobBehindAnotherQueuesFenceRunsOnItsOwnQueue)
{
    JobQueue first("First", "First Worker", 1, kThreadPriorityNormal, 65536);
    JobQueue second("Second", "Second Worker", 1, kThreadPriorityNormal, 65536);
    struct State
    {
        PlatformSemaphore gate;
        PlatformSemaphore ran;
        std::atomic<int> order{0};
        int firstAt = -1;
        int secondAt = -1;
        std::string secondThread;
    } state;
    state.gate.Create();
    state.ran.Create();
    JobCompletionFence a = first.ScheduleJob([](void* data) {
        State* s = static_cast<State*>(data);
        s->gate.WaitForSignal();
        s->firstAt = s->order.fetch_add(1);
    }, &state, JobCompletionFence(), kScheduleJobsStartNow);
    JobCompletionFence b = second.ScheduleJob([](void* data) {
        State* s = static_cast<State*>(data);
        s->secondAt = s->order.fetch_add(1);
        s->secondThread = jobtest::CurrentThreadName();
        s->ran.Signal();
    }, &state, a, 0);
    state.gate.Signal();
    state.ran.WaitForSignal();
    SyncFence(b);
    SyncFence(a);
    EXPECT_EQ(0, state.firstAt);
    EXPECT_EQ(1, state.secondAt);
    EXPECT_EQ("Second Worker", state.secondThread);
    second.Stop(JobQueue::kStopWhenIdle);
    first.Stop(JobQueue::kStopWhenIdle);
}

TEST(JobQueue, DefaultDependencyCountsAsNone)
{
    JobQueue queue("Test Queue", "Test Worker", 1, kThreadPriorityNormal, 65536);
    const JobCompletionFence defaultDependency = queue.GetDefaultDependency();
    EXPECT_TRUE(defaultDependency.HasGroup());
    EXPECT_TRUE(IsFenceDone(defaultDependency));
    SyncFenceNoClear(defaultDependency);
    std::atomic<int> counter{0};
    JobCompletionFence fence = queue.ScheduleJob(&JobQueueIncrement, &counter, defaultDependency, 0);
    SyncFence(fence);
    EXPECT_EQ(1, counter.load());
    queue.Stop(JobQueue::kStopWhenIdle);
}
