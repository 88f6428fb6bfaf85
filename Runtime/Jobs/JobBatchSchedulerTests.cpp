#include "Runtime/Jobs/JobBatchScheduler.h"
#include "Runtime/Jobs/JobSystem.h"
#include "Runtime/Jobs/JobTestHelpers.h"
#include <gtest/gtest.h>
#include <atomic>

namespace
{
constexpr int kTestWorkers = 2;

class JobBatchSchedulerTest : public ::testing::Test
{
protected:
    void SetUp() override { JobQueueInit("Nuvex Job System", "Worker Thread", kTestWorkers); }
    void TearDown() override
    {
        StopJobSystem();
        DestroyJobSystem();
    }
};

void Increment(void* counter)
{
    static_cast<std::atomic<int>*>(counter)->fetch_add(1);
}

void IncrementIndexed(void* counter, unsigned)
{
    static_cast<std::atomic<int>*>(counter)->fetch_add(1);
}
}

TEST_F(JobBatchSchedulerTest, HeldGroupsRunOnlyOnceKickedTogether)
{
    JobBatchScheduler batch(0, -1);
    std::atomic<int> counter{0};
    JobCompletionFence a, b;
    batch.ScheduleJobDepends(a, &Increment, &counter, JobCompletionFence());
    batch.ScheduleJobForEachDepends(b, &IncrementIndexed, &counter, 5, nullptr, a);
    EXPECT_TRUE(a.HasGroup());
    EXPECT_TRUE(b.HasGroup());
    EXPECT_EQ(6, batch.GetPendingJobCount());
    EXPECT_FALSE(IsFenceDone(a));
    EXPECT_EQ(0, counter.load()) << "nothing runs before the kick";
    batch.KickJobs();
    EXPECT_EQ(0, batch.GetPendingJobCount());
    SyncFence(b);
    SyncFence(a);
    EXPECT_EQ(6, counter.load());
}

TEST_F(JobBatchSchedulerTest, BatchSizeKicksAutomatically)
{
    JobBatchScheduler batch(0, -2); // the worker count
    std::atomic<int> counter{0};
    JobCompletionFence a, b;
    batch.ScheduleJobDepends(a, &Increment, &counter, JobCompletionFence());
    EXPECT_EQ(1, batch.GetPendingJobCount());
    batch.ScheduleJobDepends(b, &Increment, &counter, JobCompletionFence());
    EXPECT_EQ(0, batch.GetPendingJobCount()) << "two pending jobs reach the size of 2 workers";
    SyncFence(a);
    SyncFence(b);
    EXPECT_EQ(2, counter.load());
}

TEST_F(JobBatchSchedulerTest, WaitingForAnUnkickedGroupRunsItHere)
{
    JobBatchScheduler batch(0, -1);
    std::atomic<int> counter{0};
    JobCompletionFence fence;
    batch.ScheduleJobForEachDepends(fence, &IncrementIndexed, &counter, 4, &Increment, JobCompletionFence());
    SyncFence(fence);
    EXPECT_EQ(5, counter.load());
    batch.KickJobs(); // the queue finds the group done and recycles it
    EXPECT_EQ(5, counter.load());
}

TEST_F(JobBatchSchedulerTest, DestructorKicksWhatIsPending)
{
    std::atomic<int> counter{0};
    JobCompletionFence fence;
    {
        JobBatchScheduler batch(0, -1);
        batch.ScheduleJobDepends(fence, &Increment, &counter, JobCompletionFence());
    }
    SyncFence(fence);
    EXPECT_EQ(1, counter.load());
}

TEST_F(JobBatchSchedulerTest, CombiningEqualFencesGivesThatFence)
{
    JobBatchScheduler batch(0, -1);
    std::atomic<int> counter{0};
    JobCompletionFence a, b;
    batch.ScheduleJobDepends(a, &Increment, &counter, JobCompletionFence());
    const JobCompletionFence same[] = {a, a, a};
    JobCompletionFence combined;
    batch.CombineDependencies(combined, same, 3);
    EXPECT_TRUE(combined == a);
    EXPECT_EQ(1, batch.GetPendingJobCount()) << "equal fences do not kick the batch";

    batch.ScheduleJobDepends(b, &Increment, &counter, JobCompletionFence());
    const JobCompletionFence different[] = {a, b};
    JobCompletionFence both;
    batch.CombineDependencies(both, different, 2);
    EXPECT_FALSE(both == a);
    EXPECT_FALSE(both == b);
    EXPECT_EQ(0, batch.GetPendingJobCount()) << "different fences kick the batch first";
    SyncFence(both);
    EXPECT_EQ(2, counter.load());
    EXPECT_TRUE(IsFenceDone(a));
    EXPECT_TRUE(IsFenceDone(b));
}

TEST_F(JobBatchSchedulerTest, GlobalBatchHandsItsGroupsToTheJobQueue)
{
    // The fixture's queue has no global batch; make the full system.
    StopJobSystem();
    DestroyJobSystem();
    InitJobSystem();
    ASSERT_NE(nullptr, GetJobBatchScheduler());
    std::atomic<int> counter{0};
    JobCompletionFence fence;
    GetJobBatchScheduler()->ScheduleJobForEachDepends(fence, &IncrementIndexed, &counter, 3, nullptr, JobCompletionFence());
    GetJobBatchScheduler()->KickJobs();
    SyncFence(fence);
    EXPECT_EQ(3, counter.load());
}
