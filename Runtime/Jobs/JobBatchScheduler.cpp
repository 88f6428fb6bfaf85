#include "Runtime/Jobs/JobBatchScheduler.h"
#include "Runtime/Jobs/JobQueue.h"
#include "Runtime/Jobs/JobSystem.h"
#include "Runtime/Logging/LogAssert.h"

JobBatchScheduler::JobBatchScheduler(int flags, int batchSize, JobQueue* queue)
    : m_Queue(queue)
{
    JobQueue* q = Queue();
    if (batchSize == -2)
    {
        const int workers = q != nullptr ? q->GetWorkerCount() : 0;
        batchSize = workers < 1 ? 1 : workers;
    }
    m_BatchSize = batchSize;
    if ((flags & kNoDefaultDependency) == 0 && q != nullptr)
        m_DefaultDependency = q->GetDefaultDependency();
}

JobBatchScheduler::~JobBatchScheduler()
{
    KickJobs();
}

JobQueue* JobBatchScheduler::Queue() const
{
    JobQueue* queue = m_Queue != nullptr ? m_Queue : GetJobQueue();
    return queue != nullptr && !queue->IsStopped() ? queue : nullptr;
}

JobCompletionFence JobBatchScheduler::DependencyFor(const JobCompletionFence& dependency) const
{
    return dependency.HasGroup() ? dependency : m_DefaultDependency;
}

void JobBatchScheduler::Hold(JobGroup* group, int jobCount)
{
    if (m_FirstGroup == nullptr)
        m_FirstGroup = group;
    m_LastGroup = group;
    m_PendingJobs += jobCount;
    if (m_BatchSize > 0 && m_PendingJobs >= m_BatchSize)
        KickJobs();
}

void JobBatchScheduler::ScheduleJobDepends(JobCompletionFence& fence, JobFunc function, void* userData,
                                           const JobCompletionFence& dependency)
{
    if (fence.HasGroup())
        SyncFence(fence);
    JobQueue* queue = Queue();
    JobGroup* group = nullptr;
    if (queue != nullptr)
        group = queue->CreateBatchGroup(function, nullptr, userData, 1, nullptr, DependencyFor(dependency), m_LastGroup, fence);
    if (group == nullptr)
    {
        // No queue to hold the work for: do it here.
        SyncFenceNoClear(dependency);
        function(userData);
        return;
    }
    Hold(group, 1);
}

void JobBatchScheduler::ScheduleJobForEachDepends(JobCompletionFence& fence, JobForEachFunc function, void* userData,
                                                  int count, JobFunc completion, const JobCompletionFence& dependency)
{
    if (fence.HasGroup())
        SyncFence(fence);
    if (count <= 0)
    {
        ::ScheduleJobForEachDepends(fence, function, userData, 0, dependency, completion);
        return;
    }
    JobQueue* queue = Queue();
    JobGroup* group = nullptr;
    if (queue != nullptr)
        group = queue->CreateBatchGroup(nullptr, function, userData, count, completion, DependencyFor(dependency), m_LastGroup, fence);
    if (group == nullptr)
    {
        RunJobForEachInline(function, userData, count, dependency, completion);
        return;
    }
    Hold(group, count);
}

void JobBatchScheduler::KickJobs()
{
    if (m_FirstGroup == nullptr)
        return;
    JobGroup* first = m_FirstGroup;
    JobGroup* last = m_LastGroup;
    const int jobs = m_PendingJobs;
    m_FirstGroup = nullptr;
    m_LastGroup = nullptr;
    m_PendingJobs = 0;
    JobQueue* queue = Queue();
    if (queue == nullptr)
    {
        // Stopping the job system kicks the global batch first; a batch of
        // another owner must be kicked before that too.
        AssertString("JobBatchScheduler: jobs kicked after their job queue stopped");
        return;
    }
    queue->KickBatch(first, last, jobs);
}

void JobBatchScheduler::CombineDependencies(JobCompletionFence& out, const JobCompletionFence* fences, int count)
{
    if (count > 0 && fences != nullptr)
    {
        bool allEqual = true;
        for (int i = 1; i < count && allEqual; ++i)
            allEqual = fences[i] == fences[0];
        if (allEqual)
        {
            if (out.HasGroup() && !(out == fences[0]))
                SyncFence(out);
            out = fences[0];
            return;
        }
    }
    KickJobs();
    ::CombineDependencies(out, fences, count);
}
