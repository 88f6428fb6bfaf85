#pragma once
// A job queue: worker threads that run job groups behind completion fences.
// The engine has two: the job system's queue for frame work ("Nuvex Job
// System", see JobSystem.h) and the background worker's low-priority queue
// (BackgroundWorker.h).
//
// Work is scheduled as groups of jobs. A group may depend on a fence; its
// jobs then run only after that fence completes. A scheduled group either
// waits in the queue's group queue until a worker starts it (the worker runs
// its first job itself and leaves the rest on the job stack for the others),
// or, with kScheduleJobsStartNow, has its jobs placed at once. Waiting for a
// fence helps: the waiting thread runs ready jobs until the fence completes.
//
// Ready jobs live on per-worker stacks: a worker pushes the jobs it makes
// ready (the rest of a group it starts, the jobs of groups that its
// completions release) on its own stack and pops from there first; jobs made
// ready by other threads go on a shared stack. A worker with nothing of its
// own takes from the shared stack, then from the other workers' stacks, but
// only from a worker that has been held up since the previous look (see
// PopJob): a chain of tiny groups stays on one processor, where handing each
// job to another would cost more than running it, while the jobs of a worker
// stuck in a long one are shared out, each thief waking more helpers. A
// waiting thread helps the same way.
//
// Everything here is lock-free except the hand-over of queued groups to
// workers, which takes turns on a tiny spin lock (the group queue has one
// consumer at a time). Groups are recycled
// through process-wide free stacks, with a small cache per thread in front,
// and keep a block of job nodes of their own for their next use (large
// groups take single nodes from a free stack), so scheduling allocates
// nothing after warm-up. Idle workers look for work a little before they
// sleep; scheduling wakes sleepers only for work the looking workers cannot
// take, and a completion that releases dependants onto its worker's own
// stack wakes at most one.
#include "Runtime/Jobs/JobTypes.h"
#include <atomic>
#include <cstddef>
#include <cstdint>

class AtomicStack;
class Thread;
enum ThreadPriority : int32_t;
class AtomicQueue;
class LightweightSemaphore;
struct AtomicNode;
struct JobInfo;

// Workers a queue gets for a requested count: a negative request means the
// processor count - 1; the result is clamped to 0..128, then raised to 1.
int JobQueueWorkerCountFor(int requested, int processorCount);

class JobQueue
{
public:
    static constexpr int kMaxWorkers = 128;

    // Starts `workerCount` workers (see JobQueueWorkerCountFor) named
    // `threadName`, each with the platform's default thread stack, any
    // processor and a TempAlloc stack of `tempAllocatorSize` bytes. The names
    // are copied (at most 63 characters).
    JobQueue(const char* queueName, const char* threadName, int workerCount, ThreadPriority priority,
             size_t tempAllocatorSize);
    // Stops the queue with mode 1 when that has not happened yet.
    ~JobQueue();
    JobQueue(const JobQueue&) = delete;
    JobQueue& operator=(const JobQueue&) = delete;

    enum StopMode : int32_t
    {
        kRunning = 0,
        kStopNow = 1,        // workers leave at their next loop check, even with work left
        kStopWhenIdle = 2    // workers leave once they find no work
    };
    // Only the first call acts: wakes and joins every worker, then returns the
    // queue's nodes to the free stacks. Main thread.
    void Stop(StopMode mode);
    bool IsStopped() const { return m_Stopped.load(std::memory_order_acquire); }

    int GetWorkerCount() const { return m_WorkerCount; }
    const char* GetName() const { return m_QueueName; }
    const char* GetThreadName() const { return m_ThreadName; }
    // The internal empty group that counts as no dependency.
    JobCompletionFence GetDefaultDependency() const { return m_DefaultDependency; }

    // Scheduling. The dependency, when it refers to work, must complete before
    // any job of the new group starts. `flags` are JobScheduleFlags; only
    // kScheduleJobsStartNow matters here (the default dependency is the
    // caller's choice). Any thread.
    JobCompletionFence ScheduleJob(JobFunc function, void* userData, const JobCompletionFence& dependency, int flags);
    // `count` jobs: job i calls function(userData, i); `completion`, when not
    // null, runs once with `userData` after all of them, on the thread that
    // finished the last one. A count of 0 creates no group: the completion
    // runs at once on this thread when the dependency is complete, else
    // behind it as a job of its own.
    JobCompletionFence ScheduleJobForEach(JobForEachFunc function, void* userData, int count,
                                          const JobCompletionFence& dependency, JobFunc completion, int flags);
    // One group of different jobs.
    JobCompletionFence ScheduleDifferentJobsConcurrent(const JobFunctionAndData* jobs, int count,
                                                       const JobCompletionFence& dependency, int flags);
    // A fence that completes when every given fence has; no fences give an
    // empty fence.
    JobCompletionFence CombineDependencies(const JobCompletionFence* fences, int count);

    // Runs one ready job, or starts one queued group; answers whether it did.
    bool ExecuteOneJob();

    // For JobBatchScheduler: a group of `count` jobs (each calls `function`,
    // or `indexedFunction` with its index when that is given), created held
    // and not scheduled, chained behind `previous` (may be null) in the
    // batch. `fence` receives its fence. Null when count is not positive.
    JobGroup* CreateBatchGroup(JobFunc function, JobForEachFunc indexedFunction, void* userData, int count,
                               JobFunc completion, const JobCompletionFence& dependency, JobGroup* previous,
                               JobCompletionFence& fence);
    // Hands the chained groups first..last, holding `jobCount` jobs in all, to
    // the group queue in one step.
    void KickBatch(JobGroup* first, JobGroup* last, int jobCount);

    // Pending jobs: scheduled and not started yet (an idle-decision hint).
    int GetPendingJobCount() const;

private:
    friend struct JobQueueAccess;

    static void* WorkerEntry(void* self);
    void WorkerLoop();

    JobGroup* CreateGroup(int jobCount, const JobCompletionFence& dependency, JobInfo** firstJob);
    JobCompletionFence ScheduleGroup(JobGroup* group, int jobCount, int flags);
    void PlaceChain(JobInfo* first, JobInfo* last, int count, JobCompletionFence dependency);
    // Makes the jobs first..last ready and wakes sleeping workers for up to
    // `wake` of them (see ReleaseWorkers).
    void PushJobs(JobInfo* first, JobInfo* last, int wake);
    // PushJobs from a thread that may outlive the jobs' fences (a completion
    // handing dependent jobs to their queue); the queue's Stop waits for it.
    void HandOverJobs(JobInfo* first, JobInfo* last, int count);
    // What a look at the other workers' stacks found besides a job.
    struct StealLook
    {
        // Jobs were left to a worker that is running through its own.
        bool leftToOwner = false;
        // The stack a job was stolen from holds more.
        bool moreLeft = false;
    };
    // A ready job for the calling thread: its own stack when it is one of
    // this queue's workers, then the shared stack, then the other workers'
    // stacks. A `patient` thread takes from another worker's stack only when
    // that worker has neither started a job nor made one ready since the
    // thread's previous look: a worker going through tiny jobs keeps them
    // (handing each to another processor would cost more than running it),
    // while the jobs of a worker held up in a long one are shared out. Null
    // when none is visible (or all were left to their owners).
    AtomicNode* PopJob(bool patient, StealLook* look);
    AtomicNode* StealJob(int self, bool patient, StealLook* look);
    // Counts a job as started by the calling thread (see AddPendingJobs).
    void NoteJobStarted();
    AtomicNode* DequeueGroup();
    // Without waiting for another consumer: null with `busy` set when one is
    // taking a group right now.
    AtomicNode* TryDequeueGroup(bool& busy);
    // Whether the job stack or the group queue holds anything (a quick look).
    bool HasVisibleWork() const;
    // When `wakeForRest` is set and work is visible, wakes one worker; clears it.
    void WakeForRest(bool& wakeForRest);
    // Busy-waits up to `rounds` rounds for work to show; answers whether it did.
    bool SpinForWork(int rounds);
    void StartGroupFromQueue(AtomicNode* node);
    // Wakes sleeping workers for `runnable` jobs that can run now.
    void ReleaseWorkers(int runnable);
    void DrainAfterStop();
    // Counts jobs scheduled (positive) or started (negative): a worker or
    // the main thread in a cell of its own, any other thread in the shared
    // counter, so the threads running and scheduling jobs never share a line
    // for it.
    void AddPendingJobs(int32_t count);
    // The calling thread's own pending-job cell, or null.
    std::atomic<int32_t>* PendingCellOfThisThread();

    AtomicStack* m_JobStack = nullptr;
    // One stack of ready jobs per worker (see above), by worker index.
    AtomicStack** m_LocalJobs = nullptr;
    std::atomic<int32_t> m_NextWorkerIndex{0};
    AtomicQueue* m_GroupQueue = nullptr;
    JobCompletionFence m_DefaultDependency;
    int m_WorkerCount = 0;
    Thread* m_Threads = nullptr;
    LightweightSemaphore* m_Wake = nullptr;
    // Counters on lines of their own by how they are written: pending jobs
    // by threads outside the queue (workers and the main thread count in
    // cells of their own, the main thread's after the workers'),
    // the worker counts when workers change state, the group queue's lock by
    // its consumers; the quit mode is read by every worker loop and written
    // once.
    alignas(64) std::atomic<int32_t> m_PendingJobs{0};
    // A worker's cell also counts the jobs it started or made ready on its
    // own stack: thieves compare it between two looks (see PopJob).
    struct alignas(64) PendingCell
    {
        std::atomic<int32_t> count{0};
        std::atomic<uint32_t> activity{0};
    };
    PendingCell* m_PendingCells = nullptr;
    alignas(64) std::atomic<int32_t> m_AwakeWorkers{0};
    std::atomic<int32_t> m_SpinningWorkers{0};
    alignas(64) std::atomic<bool> m_GroupQueueLock{false};
    alignas(64) std::atomic<int32_t> m_HandOvers{0};
    alignas(64) std::atomic<int32_t> m_QuitMode{kRunning};
    std::atomic<bool> m_Stopped{false};
    char m_QueueName[64] = {};
    char m_ThreadName[64] = {};
};

// Runs a for-each on the calling thread after its dependency: the fallback
// when no queue can take the work.
void RunJobForEachInline(JobForEachFunc function, void* userData, int count, const JobCompletionFence& dependency,
                         JobFunc completion);

// The job and group nodes are recycled through two process-wide free stacks,
// made by the first queue. Frees them once no queue runs (DestroyJobSystem).
void DestroyJobFreeStacks();
// Frees the calling thread's waiter semaphore, made the first time it slept
// on a fence.
void DestroyJobWaiterSemaphore();
