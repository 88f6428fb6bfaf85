#include "Runtime/Transform/TransformJobs.h"

namespace
{
TransformJobServices s_JobServices;
}

const TransformJobServices& GetTransformJobServices()
{
    return s_JobServices;
}

void SetTransformJobServices(const TransformJobServices& services)
{
    s_JobServices = services;
}

uint32_t GetTransformJobWorkerCount()
{
    return s_JobServices.workerCount != nullptr ? s_JobServices.workerCount() : 0;
}

void ScheduleTransformJobDepends(TransformJobFence& out, TransformJobFunction function, void* userData,
                                 const TransformJobFence& dependency)
{
    if (s_JobServices.scheduleJobDepends != nullptr)
    {
        s_JobServices.scheduleJobDepends(out, function, userData, dependency);
        return;
    }
    // Inline: the dependency is waited for first, then the job runs here.
    TransformJobFence wait = dependency;
    SyncTransformJobFence(wait);
    function(userData);
    out.Clear();
}

void CombineTransformJobFences(TransformJobFence& out, const TransformJobFence* fences, uint32_t count)
{
    if (s_JobServices.combineDependencies != nullptr)
    {
        s_JobServices.combineDependencies(out, fences, count);
        return;
    }
    // Inline: jobs run when scheduled, so waiting for every fence now is the
    // same as waiting for their combination later.
    for (uint32_t i = 0; i < count; ++i)
    {
        TransformJobFence wait = fences[i];
        SyncTransformJobFence(wait);
    }
    out.Clear();
}

void KickTransformJobs()
{
    if (s_JobServices.kickJobs != nullptr)
        s_JobServices.kickJobs();
}

void SyncTransformJobFence(TransformJobFence& fence)
{
    if (fence.IsEmpty())
        return;
    if (s_JobServices.syncFence != nullptr)
        s_JobServices.syncFence(fence);
    fence.Clear();
}
