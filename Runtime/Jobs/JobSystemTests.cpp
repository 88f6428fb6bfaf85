#include "Runtime/Jobs/JobSystem.h"
#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Jobs/BackgroundWorker.h"
#include "Runtime/Jobs/JobBatchScheduler.h"
#include "Runtime/Jobs/JobQueue.h"
#include "Runtime/Jobs/JobTestHelpers.h"
#include "Runtime/Testing/LogCapture.h"
#include "Runtime/Threads/ProcessorCount.h"
#include <gtest/gtest.h>
#include <pthread.h>
#include <array>
#include <atomic>
#include <set>
#include <vector>

namespace
{
constexpr int kJobSystemTestWorkers = 2;

// Every test starts a small process-wide queue and tears it down again.
class JobSystemTest : public ::testing::Test
{
protected:
    void SetUp() override { JobQueueInit("Nuvex Job System", "Worker Thread", kJobSystemTestWorkers); }
    void TearDown() override
    {
        StopJobSystem();
        DestroyJobSystem();
    }
};

struct IndexVisits
{
    explicit IndexVisits(int count) : visits(static_cast<size_t>(count)) {}
    std::vector<std::atomic<int>> visits;
    std::atomic<int> done{0};
    std::atomic<int> completions{0};
    std::atomic<int> doneAtCompletion{-1};
    std::atomic<pthread_t> completionThread{};

    static void Visit(void* self, unsigned index)
    {
        IndexVisits* v = static_cast<IndexVisits*>(self);
        v->visits[index].fetch_add(1);
        v->done.fetch_add(1);
    }
    static void Complete(void* self)
    {
        IndexVisits* v = static_cast<IndexVisits*>(self);
        v->doneAtCompletion.store(v->done.load());
        v->completionThread.store(pthread_self());
        v->completions.fetch_add(1);
    }
};

void JobSystemIncrement(void* counter)
{
    static_cast<std::atomic<int>*>(counter)->fetch_add(1);
}

void JobSystemIncrementIndexed(void* counter, unsigned)
{
    static_cast<std::atomic<int>*>(counter)->fetch_add(1);
}

// A chain of jobs, each recording the position at which it ran.
struct Sequence
{
    std::atomic<int> next{0};
    std::array<int, 64> ranAt{};
    struct Step
    {
        Sequence* sequence;
        int index;
    };
    std::array<Step, 64> steps{};

    static void Run(void* data)
    {
        Step* step = static_cast<Step*>(data);
        step->sequence->ranAt[step->index] = step->sequence->next.fetch_add(1);
    }
};

size_t ThreadLabelAllocations()
{
    return static_cast<size_t>(GetMemoryManager().GetAllocator(kMemThread)->GetNumberOfAllocations());
}
}

TEST(JobSystem, InitStartsTheNamedQueueTheBackgroundWorkerAndTheBatchScheduler)
{
    InitJobSystem();
    ASSERT_NE(nullptr, GetJobQueue());
    EXPECT_STREQ("Nuvex Job System", GetJobQueue()->GetName());
    EXPECT_STREQ("Worker Thread", GetJobQueue()->GetThreadName());
    EXPECT_EQ(JobQueueWorkerCountFor(-1, GetProcessorCount()), GetJobQueueThreadCount());
    ASSERT_NE(nullptr, GetBackgroundWorker());
    EXPECT_EQ(BackgroundWorker::kWorkerCount, GetBackgroundWorker()->GetQueue()->GetWorkerCount());
    EXPECT_NE(nullptr, GetJobBatchScheduler());

    // Off the main thread, a job runs on one of the queue's workers (or on the
    // main thread helping); block the main thread from helping by not waiting
    // until the job reported.
    struct Where
    {
        PlatformSemaphore ran;
        std::string name;
    } where;
    where.ran.Create();
    JobCompletionFence fence;
    ScheduleJob(fence, [](void* data) {
        Where* w = static_cast<Where*>(data);
        w->name = jobtest::CurrentThreadName();
        w->ran.Signal();
    }, &where);
    where.ran.WaitForSignal();
    SyncFence(fence);
    EXPECT_EQ("Worker Thread", where.name);

    StopJobSystem();
    DestroyJobSystem();
    EXPECT_EQ(nullptr, GetJobQueue());
    EXPECT_EQ(nullptr, GetBackgroundWorker());
    EXPECT_EQ(nullptr, GetJobBatchScheduler());
}

TEST_F(JobSystemTest, QueueHasTheRequestedWorkers)
{
    EXPECT_EQ(kJobSystemTestWorkers, GetJobQueueThreadCount());
}

TEST_F(JobSystemTest, ForEachVisitsEveryIndexOnceAndCompletesOnce)
{
    for (int round = 0; round < 20; ++round)
    {
        const int count = 1 + round * 37;
        IndexVisits v(count);
        JobCompletionFence fence;
        ScheduleJobForEach(fence, &IndexVisits::Visit, &v, count, &IndexVisits::Complete, round % 2 ? kScheduleJobsStartNow : 0);
        EXPECT_TRUE(fence.HasGroup());
        SyncFence(fence);
        EXPECT_FALSE(fence.HasGroup()) << "SyncFence clears the fence";
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(1, v.visits[i].load()) << "index " << i;
        EXPECT_EQ(1, v.completions.load());
        EXPECT_EQ(count, v.doneAtCompletion.load()) << "the completion runs after every index job";
    }
}

TEST_F(JobSystemTest, ForEachOfZeroGivesAnEmptyFenceAndStillCompletesOnce)
{
    IndexVisits v(1);
    JobCompletionFence fence;
    ScheduleJobForEach(fence, &IndexVisits::Visit, &v, 0, &IndexVisits::Complete);
    EXPECT_FALSE(fence.HasGroup());
    EXPECT_TRUE(IsFenceDone(fence));
    EXPECT_EQ(1, v.completions.load());
    EXPECT_EQ(0, v.done.load());

    ScheduleJobForEach(fence, &IndexVisits::Visit, &v, 0);
    EXPECT_FALSE(fence.HasGroup());
    EXPECT_EQ(1, v.completions.load());
}

TEST_F(JobSystemTest, ForEachOfZeroCompletesAfterItsDependency)
{
    jobtest::BusyWorkers busy(kJobSystemTestWorkers);
    std::atomic<int> before{0};
    JobCompletionFence dependency;
    ScheduleJob(dependency, &JobSystemIncrement, &before);

    struct Order
    {
        std::atomic<int>* before;
        int seen = -1;
        int completions = 0;
    } order{&before};
    JobCompletionFence fence;
    ScheduleJobForEachDepends(fence, &JobSystemIncrementIndexed, &order, 0, dependency, [](void* data) {
        Order* o = static_cast<Order*>(data);
        o->seen = o->before->load();
        ++o->completions;
    });
    EXPECT_EQ(0, order.completions) << "the dependency has not run yet";
    SyncFence(fence);
    EXPECT_EQ(1, order.completions);
    EXPECT_EQ(1, order.seen);
    SyncFence(dependency);
}

TEST(JobSystem, ForEachOfZeroWithCompletionLeavesNoGroupBehind)
{
    // Every node the job system allocates is freed when it is destroyed,
    // except one a scheduling call kept for itself. (Destroying first frees
    // what queues of earlier tests left on the free lists.)
    DestroyJobSystem();
    const size_t baseline = ThreadLabelAllocations();
    JobQueueInit("Nuvex Job System", "Worker Thread", kJobSystemTestWorkers);
    for (int i = 0; i < 200; ++i)
    {
        std::atomic<int> counter{0};
        JobCompletionFence dependency;
        ScheduleJob(dependency, &JobSystemIncrement, &counter);
        JobCompletionFence fence;
        ScheduleJobForEachDepends(fence, &JobSystemIncrementIndexed, &counter, 0, dependency, &JobSystemIncrement);
        ScheduleJobForEach(fence, &JobSystemIncrementIndexed, &counter, 0, &JobSystemIncrement);
        SyncFence(fence);
        SyncFence(dependency);
        ASSERT_EQ(3, counter.load());
    }
    StopJobSystem();
    DestroyJobSystem();
    EXPECT_EQ(baseline, ThreadLabelAllocations());
}

TEST_F(JobSystemTest, JobRunsAfterItsDependency)
{
    for (int round = 0; round < 50; ++round)
    {
        struct State
        {
            std::atomic<int> first{0};
            int seenByDependent = -1;
        } state;
        JobCompletionFence first;
        ScheduleJobForEach(first, [](void* data, unsigned) {
            static_cast<State*>(data)->first.fetch_add(1);
        }, &state, 8);
        JobCompletionFence second;
        ScheduleJobDepends(second, [](void* data) {
            State* s = static_cast<State*>(data);
            s->seenByDependent = s->first.load();
        }, &state, first, round % 2 ? kScheduleJobsStartNow : 0);
        SyncFence(second);
        EXPECT_EQ(8, state.seenByDependent);
        SyncFence(first);
    }
}

TEST_F(JobSystemTest, ChainOfDependentGroupsRunsInOrder)
{
    Sequence sequence;
    JobCompletionFence previous;
    std::array<JobCompletionFence, 64> fences;
    for (int i = 0; i < 64; ++i)
    {
        sequence.steps[i] = {&sequence, i};
        ScheduleJobDepends(fences[i], &Sequence::Run, &sequence.steps[i], previous, i % 3 == 0 ? kScheduleJobsStartNow : 0);
        previous = fences[i];
    }
    SyncFence(fences[63]);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(i, sequence.ranAt[i]);
    for (JobCompletionFence& fence : fences)
        SyncFence(fence);
}

TEST_F(JobSystemTest, CombinedFenceCompletesAfterEveryPart)
{
    for (int round = 0; round < 30; ++round)
    {
        struct State
        {
            std::atomic<int> parts{0};
            int seen = -1;
        } state;
        std::array<JobCompletionFence, 3> parts;
        for (JobCompletionFence& part : parts)
            ScheduleJobForEach(part, [](void* data, unsigned) { static_cast<State*>(data)->parts.fetch_add(1); }, &state, 4);
        JobCompletionFence combined;
        CombineDependencies(combined, parts.data(), 3);
        ASSERT_TRUE(combined.HasGroup());
        JobCompletionFence after;
        ScheduleJobDepends(after, [](void* data) {
            State* s = static_cast<State*>(data);
            s->seen = s->parts.load();
        }, &state, combined);
        SyncFence(after);
        EXPECT_EQ(12, state.seen);
        EXPECT_TRUE(IsFenceDone(combined));
        for (JobCompletionFence& part : parts)
            EXPECT_TRUE(IsFenceDone(part));
        SyncFence(combined);
    }
}

TEST_F(JobSystemTest, CombiningNoFencesGivesAnEmptyFence)
{
    JobCompletionFence combined;
    CombineDependencies(combined, nullptr, 0);
    EXPECT_FALSE(combined.HasGroup());

    // Fences already complete (or empty) combine into a fence that completes.
    std::atomic<int> counter{0};
    JobCompletionFence done;
    ScheduleJob(done, &JobSystemIncrement, &counter);
    SyncFenceNoClear(done);
    const JobCompletionFence fences[] = {done, JobCompletionFence()};
    CombineDependencies(combined, fences, 2);
    SyncFence(combined);
    EXPECT_EQ(1, counter.load());
}

TEST_F(JobSystemTest, DifferentJobsEachRunOnce)
{
    std::array<std::atomic<int>, 5> counters{};
    std::array<JobFunctionAndData, 5> jobs;
    for (size_t i = 0; i < jobs.size(); ++i)
        jobs[i] = {&JobSystemIncrement, &counters[i]};
    JobCompletionFence fence;
    ScheduleDifferentJobsConcurrent(fence, jobs.data(), 5, JobCompletionFence());
    SyncFence(fence);
    for (std::atomic<int>& counter : counters)
        EXPECT_EQ(1, counter.load());
}

TEST_F(JobSystemTest, WaitingMainThreadRunsTheJobsItselfWhenEveryWorkerIsBusy)
{
    jobtest::BusyWorkers busy(kJobSystemTestWorkers);
    IndexVisits v(10);
    std::array<pthread_t, 10> threads{};
    struct Data
    {
        IndexVisits* visits;
        std::array<pthread_t, 10>* threads;
    } data{&v, &threads};
    JobCompletionFence fence;
    ScheduleJobForEach(fence, [](void* d, unsigned index) {
        Data* data = static_cast<Data*>(d);
        (*data->threads)[index] = pthread_self();
        IndexVisits::Visit(data->visits, index);
    }, &data, 10, nullptr);
    SyncFence(fence);
    for (pthread_t thread : threads)
        EXPECT_TRUE(pthread_equal(thread, pthread_self()));
    EXPECT_EQ(10, v.done.load());

    // The completion runs on the thread that finished the last job: here too.
    IndexVisits w(3);
    ScheduleJobForEach(fence, &IndexVisits::Visit, &w, 3, &IndexVisits::Complete);
    SyncFence(fence);
    EXPECT_TRUE(pthread_equal(w.completionThread.load(), pthread_self()));
}

TEST_F(JobSystemTest, ExecuteOneJobRunsQueuedWorkOnTheCallingThread)
{
    jobtest::BusyWorkers busy(kJobSystemTestWorkers);
    EXPECT_FALSE(ExecuteOneJobQueueJob()) << "nothing to run";
    std::atomic<int> counter{0};
    JobCompletionFence fence;
    ScheduleJobForEach(fence, &JobSystemIncrementIndexed, &counter, 3);
    int runs = 0;
    while (ExecuteOneJobQueueJob())
        ++runs;
    EXPECT_EQ(3, counter.load());
    EXPECT_EQ(3, runs);
    EXPECT_TRUE(IsFenceDone(fence));
    SyncFence(fence);
}

TEST_F(JobSystemTest, SchedulingIntoAnUnfinishedFenceWaitsForItFirst)
{
    for (int round = 0; round < 20; ++round)
    {
        std::atomic<int> counter{0};
        JobCompletionFence fence;
        ScheduleJobForEach(fence, &JobSystemIncrementIndexed, &counter, 200);
        ScheduleJob(fence, &JobSystemIncrement, &counter);
        EXPECT_GE(counter.load(), 200) << "the first group completed before the call returned";
        SyncFence(fence);
        EXPECT_EQ(201, counter.load());
    }
}

TEST_F(JobSystemTest, JobDependingOnAnUnstartedGroupStartsIt)
{
    // A batch holds its groups until it is kicked; a job behind one must not
    // wait for the kick.
    JobBatchScheduler batch(0, -1);
    std::atomic<int> counter{0};
    JobCompletionFence held;
    batch.ScheduleJobDepends(held, &JobSystemIncrement, &counter, JobCompletionFence());
    EXPECT_EQ(0, counter.load());
    struct Seen
    {
        std::atomic<int>* counter;
        int value = -1;
    } seen{&counter};
    JobCompletionFence dependent;
    ScheduleJobDepends(dependent, [](void* data) {
        Seen* s = static_cast<Seen*>(data);
        s->value = s->counter->load();
    }, &seen, held, kScheduleJobsStartNow);
    SyncFence(dependent);
    EXPECT_EQ(1, seen.value);
    EXPECT_TRUE(IsFenceDone(held));
    batch.KickJobs();
    EXPECT_EQ(1, counter.load()) << "kicking a group that already ran does not run it again";
}

TEST_F(JobSystemTest, FencesOfRecycledGroupsStayComplete)
{
    std::atomic<int> counter{0};
    JobCompletionFence old;
    ScheduleJob(old, &JobSystemIncrement, &counter);
    const JobCompletionFence kept = old;
    SyncFence(old);
    // Reuse groups many times; the kept fence refers to a group now serving
    // other work.
    for (int i = 0; i < 100; ++i)
    {
        JobCompletionFence fence;
        ScheduleJob(fence, &JobSystemIncrement, &counter);
        EXPECT_TRUE(IsFenceDone(kept));
        SyncFence(fence);
    }
    EXPECT_EQ(101, counter.load());
}

TEST_F(JobSystemTest, NestedWaitInsideAJobHelpsInsteadOfBlocking)
{
    struct Outer
    {
        std::atomic<int> inner{0};
        int seen = -1;
    } outer;
    JobCompletionFence fence;
    ScheduleJobForEach(fence, [](void* data, unsigned) {
        Outer* o = static_cast<Outer*>(data);
        JobCompletionFence innerFence;
        ScheduleJobForEach(innerFence, &JobSystemIncrementIndexed, &o->inner, 16);
        SyncFence(innerFence);
    }, &outer, 4);
    SyncFence(fence);
    EXPECT_EQ(64, outer.inner.load());
}

TEST_F(JobSystemTest, JobTempAllocationsOlderThanFourFramesAreReportedOnce)
{
    const char kOld[] = "Internal: JobTempAlloc has allocations that are more than 4 frames old - this is not allowed and likely a leak";
    // Age out whatever earlier frames left behind.
    for (int i = 0; i < 4; ++i)
        AllocatorFrameMaintenanceCallback();

    struct Temp
    {
        void* kept = nullptr;
    } temp;
    JobCompletionFence fence;
    ScheduleJobForEach(fence, [](void* data, unsigned index) {
        void* memory = NUVEX_MALLOC(kMemTempJobAlloc, 64);
        if (index == 0)
            static_cast<Temp*>(data)->kept = memory; // outlives its frame
        else
            NUVEX_FREE(kMemTempJobAlloc, memory);
    }, &temp, 8);
    SyncFence(fence);
    ASSERT_NE(nullptr, temp.kept);

    LogCapture log;
    for (int frame = 0; frame < 3; ++frame)
        AllocatorFrameMaintenanceCallback();
    EXPECT_EQ(0, log.Count(kOld)) << "three frame boundaries are allowed";
    AllocatorFrameMaintenanceCallback();
    EXPECT_EQ(1, log.Count(kOld));
    EXPECT_EQ(1, log.CountContaining("TLA_DEBUG_STACK_LEAK"));
    for (int frame = 0; frame < 8; ++frame)
        AllocatorFrameMaintenanceCallback();
    EXPECT_EQ(1, log.Count(kOld)) << "each allocation is reported once";
    NUVEX_FREE(kMemTempJobAlloc, temp.kept);
}

TEST_F(JobSystemTest, JobTempAllocationsFreedWithinTheirFrameAreNotReported)
{
    LogCapture log;
    for (int frame = 0; frame < 6; ++frame)
    {
        JobCompletionFence fence;
        ScheduleJobForEach(fence, [](void*, unsigned) {
            void* memory = NUVEX_MALLOC(kMemTempJobAlloc, 128);
            NUVEX_FREE(kMemTempJobAlloc, memory);
        }, nullptr, 8);
        SyncFence(fence);
        AllocatorFrameMaintenanceCallback();
    }
    EXPECT_EQ(0, log.CountContaining("JobTempAlloc"));
}

TEST(JobSystem, WithoutAQueueWorkRunsOnTheCallingThread)
{
    ASSERT_EQ(nullptr, GetJobQueue());
    IndexVisits v(5);
    JobCompletionFence fence;
    ScheduleJobForEach(fence, &IndexVisits::Visit, &v, 5, &IndexVisits::Complete);
    EXPECT_FALSE(fence.HasGroup());
    EXPECT_EQ(5, v.done.load());
    EXPECT_EQ(1, v.completions.load());
    EXPECT_EQ(0, GetJobQueueThreadCount());
    EXPECT_FALSE(ExecuteOneJobQueueJob());
}
