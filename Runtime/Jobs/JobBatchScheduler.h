#pragma once
// Collects job groups and hands them to the job queue together, so that a
// system scheduling many small groups wakes the workers once. Each group's
// fence is valid at once: waiting for a group that has not been kicked yet
// starts it on the waiting thread. The destructor kicks what is pending.
//
// One thread uses a scheduler at a time.
#include "Runtime/Jobs/JobTypes.h"

class JobQueue;

class JobBatchScheduler
{
public:
    enum Flags : int
    {
        kNoDefaultDependency = 1 << 1
    };
    // `batchSize`: kick automatically once this many jobs are pending; -1 for
    // no limit, -2 for the job queue's worker count (at least 1). Works on the
    // process-wide job queue unless given another.
    JobBatchScheduler(int flags, int batchSize, JobQueue* queue = nullptr);
    ~JobBatchScheduler();
    JobBatchScheduler(const JobBatchScheduler&) = delete;
    JobBatchScheduler& operator=(const JobBatchScheduler&) = delete;

    // One job behind `dependency` (or the default dependency), held in the batch.
    void ScheduleJobDepends(JobCompletionFence& fence, JobFunc function, void* userData,
                            const JobCompletionFence& dependency);
    // `count` index jobs and an optional completion, held in the batch. A count
    // of 0 holds nothing; the completion then runs once as the job system's
    // ScheduleJobForEachDepends runs it.
    void ScheduleJobForEachDepends(JobCompletionFence& fence, JobForEachFunc function, void* userData, int count,
                                   JobFunc completion, const JobCompletionFence& dependency);
    // Hands every collected group to the queue at once.
    void KickJobs();
    // When all fences are the same, that fence; otherwise kicks the batch and
    // combines them.
    void CombineDependencies(JobCompletionFence& out, const JobCompletionFence* fences, int count);

    int GetPendingJobCount() const { return m_PendingJobs; }

private:
    JobQueue* Queue() const;
    JobCompletionFence DependencyFor(const JobCompletionFence& dependency) const;
    void Hold(JobGroup* group, int jobCount);

    JobGroup* m_FirstGroup = nullptr;
    JobGroup* m_LastGroup = nullptr;
    JobCompletionFence m_DefaultDependency;
    int m_BatchSize = -1;
    int m_PendingJobs = 0;
    JobQueue* m_Queue = nullptr;
};
