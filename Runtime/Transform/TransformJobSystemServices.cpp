#include "Runtime/Transform/TransformJobSystemServices.h"

#include "Runtime/Jobs/JobBatchScheduler.h"
#include "Runtime/Jobs/JobSystem.h"
#include "Runtime/Jobs/JobTypes.h"
#include "Runtime/Transform/TransformJobs.h"

namespace
{
JobCompletionFence ToJobFence(const TransformJobFence& fence)
{
    JobCompletionFence result;
    result.group = static_cast<JobGroup*>(fence.group);
    result.tag = fence.tag;
    return result;
}

TransformJobFence FromJobFence(const JobCompletionFence& fence)
{
    TransformJobFence result;
    result.group = fence.group;
    result.tag = fence.tag;
    return result;
}

uint32_t WorkerCount()
{
    const int count = GetJobQueueThreadCount();
    return count > 0 ? static_cast<uint32_t>(count) : 0;
}

void ScheduleDepends(TransformJobFence& out, TransformJobFunction function, void* userData,
                     const TransformJobFence& dependency)
{
    JobCompletionFence fence;
    if (JobBatchScheduler* batch = GetJobBatchScheduler())
        batch->ScheduleJobDepends(fence, function, userData, ToJobFence(dependency));
    else
        ScheduleJobDepends(fence, function, userData, ToJobFence(dependency));
    out = FromJobFence(fence);
}

void Combine(TransformJobFence& out, const TransformJobFence* fences, uint32_t count)
{
    // Fences of one batch must be kicked before they can be waited on as one.
    JobCompletionFence stackFences[64];
    JobCompletionFence combined;
    uint32_t done = 0;
    bool first = true;
    while (done < count)
    {
        const uint32_t n = count - done < 63 ? count - done : 63;
        uint32_t used = 0;
        if (!first)
            stackFences[used++] = combined;
        for (uint32_t i = 0; i < n; ++i)
            stackFences[used++] = ToJobFence(fences[done + i]);
        if (JobBatchScheduler* batch = GetJobBatchScheduler())
            batch->CombineDependencies(combined, stackFences, static_cast<int>(used));
        else
            CombineDependencies(combined, stackFences, static_cast<int>(used));
        done += n;
        first = false;
    }
    out = FromJobFence(combined);
}

void Kick()
{
    if (JobBatchScheduler* batch = GetJobBatchScheduler())
        batch->KickJobs();
}

void Sync(TransformJobFence& fence)
{
    Kick();
    JobCompletionFence jobFence = ToJobFence(fence);
    SyncFence(jobFence);
    fence.Clear();
}
}

void InstallJobSystemTransformServices()
{
    TransformJobServices services;
    services.workerCount = WorkerCount;
    services.scheduleJobDepends = ScheduleDepends;
    services.combineDependencies = Combine;
    services.kickJobs = Kick;
    services.syncFence = Sync;
    SetTransformJobServices(services);
}
