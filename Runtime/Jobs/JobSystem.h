#pragma once
// The engine's job system: one process-wide job queue ("Nuvex Job System",
// workers named "Worker Thread"), the background worker, and the global batch
// scheduler. Engine start-up calls InitJobSystem before any other system
// starts; shutdown calls StopJobSystem, then DestroyJobSystem.
//
// Scheduling calls take the fence to fill as their first argument. A fence
// that still refers to a group is waited for (SyncFence) and cleared first.
// Flags are JobScheduleFlags: kScheduleJobsStartNow places the jobs at once
// instead of queueing the group for a worker; kScheduleJobsIgnoreDefaultDependency
// leaves out the queue's default dependency.
//
// Without a running job queue (before InitJobSystem, after StopJobSystem),
// the scheduling calls run the work on the calling thread and give an empty
// fence.
#include "Runtime/Jobs/JobTypes.h"

class JobQueue;
class JobBatchScheduler;

// JobQueueInit("Nuvex Job System", "Worker Thread", -1), then the background
// worker, then the global batch scheduler (flags 0, no size limit). Does
// nothing while the job system exists. Main thread.
void InitJobSystem();
// Creates the process-wide job queue: `workerCount` workers (-1: processors -
// 1; clamped to 1..128), normal priority, a 262144-byte TempAlloc stack each.
void JobQueueInit(const char* queueName, const char* threadName, int workerCount);
// Kicks the global batch, stops the job queue at once (work left is dropped)
// and lets the background worker finish what it has. Main thread.
void StopJobSystem();
// Deletes the batch scheduler, the background worker and the queue, then the
// node free stacks. Main thread.
void DestroyJobSystem();

// The process-wide queue, or null.
JobQueue* GetJobQueue();
// Its worker count; 0 without a queue.
int GetJobQueueThreadCount();
// Runs one ready job or starts one queued group; answers whether it did.
bool ExecuteOneJobQueueJob();

// One job behind the queue's default dependency.
void ScheduleJob(JobCompletionFence& fence, JobFunc function, void* userData, int flags = kScheduleJobsNone);
// One job behind `dependency` when it refers to work, else as ScheduleJob.
void ScheduleJobDepends(JobCompletionFence& fence, JobFunc function, void* userData,
                        const JobCompletionFence& dependency, int flags = kScheduleJobsNone);
// `count` jobs; job i calls function(userData, i). `completion`, when given,
// runs once with `userData` after all of them, on the thread that finished
// the last. A count of 0 gives an empty fence; its completion still runs once
// (at once, or behind the dependency when that is not complete).
void ScheduleJobForEach(JobCompletionFence& fence, JobForEachFunc function, void* userData, int count,
                        JobFunc completion = nullptr, int flags = kScheduleJobsNone);
void ScheduleJobForEachDepends(JobCompletionFence& fence, JobForEachFunc function, void* userData, int count,
                               const JobCompletionFence& dependency, JobFunc completion = nullptr,
                               int flags = kScheduleJobsNone);
// One group of different jobs.
void ScheduleDifferentJobsConcurrent(JobCompletionFence& fence, const JobFunctionAndData* jobs, int count,
                                     const JobCompletionFence& dependency, int flags = kScheduleJobsNone);
// `out` completes when every one of `fences` has; no fences give an empty fence.
void CombineDependencies(JobCompletionFence& out, const JobCompletionFence* fences, int count);

// The global batch scheduler, or null.
JobBatchScheduler* GetJobBatchScheduler();

// Waiting, for a fence of any queue. The waiting thread helps: it runs ready
// jobs of the fence's queue until the fence completes. Only the main thread,
// outside any job, sleeps when there is nothing to run; other threads yield.
// SyncFence then clears the fence; SyncFenceNoClear leaves it.
void SyncFence(JobCompletionFence& fence);
void SyncFenceNoClear(const JobCompletionFence& fence);
bool IsFenceDone(const JobCompletionFence& fence);
