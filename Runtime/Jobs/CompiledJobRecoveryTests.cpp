#include "Runtime/Jobs/CompiledJobRecovery.h"
#include "Runtime/Jobs/JobSystem.h"
#include "Runtime/Testing/LogCapture.h"
#include <gtest/gtest.h>
#include <atomic>

namespace
{
const char kExpectedMessage[] =
    "System.IndexOutOfRangeException: Index was outside the bounds of the array.\n"
    "This Exception was thrown from a job compiled with Kelvo, which has limited exception support. "
    "Turn off kelvo (Jobs -> Enable Kelvo Compiler) to inspect full exceptions & stacktraces.";

struct Guard
{
    std::atomic<int>* destroyed;
    ~Guard() { destroyed->fetch_add(1); }
};

struct JobState
{
    std::atomic<int> destroyed{0};
    std::atomic<int> reachedAfterAbort{0};
};

// A compiled job that raises an exception half way, with an object on its
// stack that must be destroyed on the way out.
void ThrowingJob(void* data)
{
    JobState* state = static_cast<JobState*>(data);
    Guard guard{&state->destroyed};
    KelvoAbort("System.IndexOutOfRangeException", "Index was outside the bounds of the array.");
    state->reachedAfterAbort.fetch_add(1);
}
}

TEST(CompiledJobRecovery, AbortLogsAndUnwindsToTheRecoveryPointRunningDestructors)
{
    JobState state;
    LogCapture log;
    EXPECT_FALSE(ExecuteCompiledJob(&ThrowingJob, &state));
    EXPECT_EQ(1, state.destroyed.load()) << "the job's stack objects are destroyed";
    EXPECT_EQ(0, state.reachedAfterAbort.load());
    ASSERT_EQ(1u, log.Size());
    EXPECT_EQ(kExpectedMessage, log.Entries()[0].message);
    EXPECT_EQ(0x460100, log.Entries()[0].mode);
}

TEST(CompiledJobRecovery, JobThatDoesNotAbortSucceeds)
{
    std::atomic<int> ran{0};
    EXPECT_TRUE(ExecuteCompiledJob([](void* data) { static_cast<std::atomic<int>*>(data)->fetch_add(1); }, &ran));
    EXPECT_EQ(1, ran.load());
}

TEST(CompiledJobRecovery, RecoveryPointsNestAndWorkOnWorkers)
{
    JobQueueInit("Nuvex Job System", "Worker Thread", 2);
    JobState state;
    std::atomic<int> failures{0};
    struct Data
    {
        JobState* state;
        std::atomic<int>* failures;
    } data{&state, &failures};
    LogCapture log;
    JobCompletionFence fence;
    ScheduleJobForEach(fence, [](void* d, unsigned) {
        Data* data = static_cast<Data*>(d);
        // An outer recovery point whose job runs an inner compiled job.
        const bool outer = ExecuteCompiledJob([](void* inner) {
            if (!ExecuteCompiledJob(&ThrowingJob, static_cast<Data*>(inner)->state))
                static_cast<Data*>(inner)->failures->fetch_add(1);
        }, data);
        EXPECT_TRUE(outer) << "the inner point caught the abort";
    }, &data, 8);
    SyncFence(fence);
    EXPECT_EQ(8, failures.load());
    EXPECT_EQ(8, state.destroyed.load());
    EXPECT_EQ(0, state.reachedAfterAbort.load());
    EXPECT_EQ(8, log.Count(kExpectedMessage));
    StopJobSystem();
    DestroyJobSystem();
}

TEST(CompiledJobRecovery, AbortOutsideARecoveryPointOnlyLogs)
{
    LogCapture log;
    KelvoAbort("System.Exception", "lost");
    EXPECT_EQ(1, log.CountContaining("System.Exception: lost\n"));
}
