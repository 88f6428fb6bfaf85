#include "Runtime/Jobs/JobSystem.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Jobs/BackgroundWorker.h"
#include "Runtime/Jobs/JobBatchScheduler.h"
#include "Runtime/Jobs/JobQueue.h"
#include "Runtime/Threads/ProcessorCount.h"
#include "Runtime/Threads/Thread.h"

namespace
{
constexpr size_t kWorkerTempAllocatorSize = 262144;

JobQueue* s_JobQueue = nullptr;
JobBatchScheduler* s_BatchScheduler = nullptr;

// The queue that takes new work, or null when the work runs inline.
JobQueue* RunningQueue()
{
    return s_JobQueue != nullptr && !s_JobQueue->IsStopped() ? s_JobQueue : nullptr;
}

JobCompletionFence DependencyFor(JobQueue* queue, const JobCompletionFence& dependency, int flags)
{
    if (dependency.HasGroup())
        return dependency;
    if (flags & kScheduleJobsIgnoreDefaultDependency)
        return JobCompletionFence();
    return queue->GetDefaultDependency();
}

void PrepareFence(JobCompletionFence& fence)
{
    if (fence.HasGroup())
        SyncFence(fence);
}

void ScheduleForEach(JobCompletionFence& fence, JobForEachFunc function, void* userData, int count,
                     const JobCompletionFence& dependency, JobFunc completion, int flags)
{
    PrepareFence(fence);
    JobQueue* queue = RunningQueue();
    if (queue == nullptr)
    {
        RunJobForEachInline(function, userData, count, dependency, completion);
        return;
    }
    fence = queue->ScheduleJobForEach(function, userData, count, DependencyFor(queue, dependency, flags), completion, flags);
}
}

void JobQueueInit(const char* queueName, const char* threadName, int workerCount)
{
    if (s_JobQueue != nullptr)
        return;
    const int workers = JobQueueWorkerCountFor(workerCount, GetProcessorCount());
    s_JobQueue = NUVEX_NEW(JobQueue, kMemNewDelete)(queueName, threadName, workers, kThreadPriorityNormal,
                                                    kWorkerTempAllocatorSize);
}

void InitJobSystem()
{
    if (s_JobQueue != nullptr)
        return;
    JobQueueInit("Nuvex Job System", "Worker Thread", -1);
    CreateBackgroundWorker();
    s_BatchScheduler = NUVEX_NEW(JobBatchScheduler, kMemJobScheduler)(0, -1);
}

void StopJobSystem()
{
    if (s_BatchScheduler != nullptr)
        s_BatchScheduler->KickJobs();
    if (s_JobQueue != nullptr)
        s_JobQueue->Stop(JobQueue::kStopNow);
    if (BackgroundWorker* worker = GetBackgroundWorker())
        worker->Stop();
}

void DestroyJobSystem()
{
    NUVEX_DELETE(s_BatchScheduler, kMemJobScheduler);
    s_BatchScheduler = nullptr;
    DestroyBackgroundWorker();
    NUVEX_DELETE(s_JobQueue, kMemNewDelete);
    s_JobQueue = nullptr;
    DestroyJobFreeStacks();
    DestroyJobWaiterSemaphore();
}

JobQueue* GetJobQueue()
{
    return s_JobQueue;
}

int GetJobQueueThreadCount()
{
    return s_JobQueue != nullptr ? s_JobQueue->GetWorkerCount() : 0;
}

bool ExecuteOneJobQueueJob()
{
    JobQueue* queue = RunningQueue();
    return queue != nullptr && queue->ExecuteOneJob();
}

JobBatchScheduler* GetJobBatchScheduler()
{
    return s_BatchScheduler;
}

void ScheduleJob(JobCompletionFence& fence, JobFunc function, void* userData, int flags)
{
    ScheduleJobDepends(fence, function, userData, JobCompletionFence(), flags);
}

void ScheduleJobDepends(JobCompletionFence& fence, JobFunc function, void* userData,
                        const JobCompletionFence& dependency, int flags)
{
    PrepareFence(fence);
    JobQueue* queue = RunningQueue();
    if (queue == nullptr)
    {
        SyncFenceNoClear(dependency);
        function(userData);
        return;
    }
    fence = queue->ScheduleJob(function, userData, DependencyFor(queue, dependency, flags), flags);
}

void ScheduleJobForEach(JobCompletionFence& fence, JobForEachFunc function, void* userData, int count,
                        JobFunc completion, int flags)
{
    ScheduleForEach(fence, function, userData, count, JobCompletionFence(), completion, flags);
}

void ScheduleJobForEachDepends(JobCompletionFence& fence, JobForEachFunc function, void* userData, int count,
                               const JobCompletionFence& dependency, JobFunc completion, int flags)
{
    ScheduleForEach(fence, function, userData, count, dependency, completion, flags);
}

void ScheduleDifferentJobsConcurrent(JobCompletionFence& fence, const JobFunctionAndData* jobs, int count,
                                     const JobCompletionFence& dependency, int flags)
{
    PrepareFence(fence);
    JobQueue* queue = RunningQueue();
    if (queue == nullptr)
    {
        SyncFenceNoClear(dependency);
        for (int i = 0; i < count && jobs != nullptr; ++i)
            jobs[i].function(jobs[i].userData);
        return;
    }
    fence = queue->ScheduleDifferentJobsConcurrent(jobs, count, DependencyFor(queue, dependency, flags), flags);
}

void CombineDependencies(JobCompletionFence& out, const JobCompletionFence* fences, int count)
{
    PrepareFence(out);
    JobQueue* queue = RunningQueue();
    if (queue == nullptr)
    {
        for (int i = 0; i < count && fences != nullptr; ++i)
            SyncFenceNoClear(fences[i]);
        return;
    }
    out = queue->CombineDependencies(fences, count);
}
