#include "Runtime/Transform/TransformJobs.h"

namespace
{
TransformJobServices s_Services;
}

const TransformJobServices& GetTransformJobServices()
{
    return s_Services;
}

void SetTransformJobServices(const TransformJobServices& services)
{
    s_Services = services;
}

uint32_t GetTransformJobWorkerCount()
{
    return s_Services.workerCount != nullptr ? s_Services.workerCount() : 0;
}

void ScheduleTransformJobDepends(TransformJobFence& out, TransformJobFunction function, void* userData,
                                 const TransformJobFence& dependency)
{
    if (s_Services.scheduleJobDepends != nullptr)
    {
        s_Services.scheduleJobDepends(out, function, userData, dependency);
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
    if (s_Services.combineDependencies != nullptr)
    {
        s_Services.combineDependencies(out, fences, count);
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
    if (s_Services.kickJobs != nullptr)
        s_Services.kickJobs();
}

void SyncTransformJobFence(TransformJobFence& fence)
{
    if (fence.IsEmpty())
        return;
    if (s_Services.syncFence != nullptr)
        s_Services.syncFence(fence);
    fence.Clear();
}
