#pragma once
// The transform code's door to the job system. Collecting transform changes
// runs as jobs over the queued hierarchy blocks, and every block carries the
// fence of the last job that reads or writes it. Both go through the table
// below, so the transform code does not depend on the job system's headers:
// the job system installs its own operations at start-up, and until then (or
// when a default-constructed table is installed) every job runs at once on
// the calling thread and every fence is already complete.
//
// Main thread only: install the table before any job is scheduled.
#include <cstdint>

// A fence of the job system held opaquely: the job group and the tag it was
// scheduled with. Without a group there is nothing to wait for.
struct TransformJobFence
{
    void* group = nullptr;
    uint32_t tag = 0;

    bool IsEmpty() const { return group == nullptr; }
    void Clear()
    {
        group = nullptr;
        tag = 0;
    }
};

inline bool operator==(const TransformJobFence& a, const TransformJobFence& b)
{
    return a.group == b.group && a.tag == b.tag;
}
inline bool operator!=(const TransformJobFence& a, const TransformJobFence& b)
{
    return !(a == b);
}

using TransformJobFunction = void (*)(void* userData);

struct TransformJobServices
{
    // The number of job worker threads; 0 when jobs run on the calling thread.
    uint32_t (*workerCount)() = nullptr;
    // Schedules function(userData) to run once `dependency` (empty: none) is
    // complete, as part of the current batch: it may not start before
    // kickJobs. `out` becomes the fence of the job.
    void (*scheduleJobDepends)(TransformJobFence& out, TransformJobFunction function, void* userData,
                               const TransformJobFence& dependency) = nullptr;
    // A fence that completes when every one of the `count` fences completes.
    void (*combineDependencies)(TransformJobFence& out, const TransformJobFence* fences, uint32_t count) = nullptr;
    // Starts every job scheduled since the last kick.
    void (*kickJobs)() = nullptr;
    // Waits for the fence (the waiting thread may run jobs meanwhile) and
    // clears it.
    void (*syncFence)(TransformJobFence& fence) = nullptr;
};

// The installed operations; entries left null run inline.
const TransformJobServices& GetTransformJobServices();
void SetTransformJobServices(const TransformJobServices& services);

// Thin callers of the table.
uint32_t GetTransformJobWorkerCount();
void ScheduleTransformJobDepends(TransformJobFence& out, TransformJobFunction function, void* userData,
                                 const TransformJobFence& dependency);
void CombineTransformJobFences(TransformJobFence& out, const TransformJobFence* fences, uint32_t count);
void KickTransformJobs();
// Nothing for an empty fence.
void SyncTransformJobFence(TransformJobFence& fence);
