#include "Runtime/Jobs/JobQueue.h"
#include "Runtime/Jobs/JobSystem.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Threads/AtomicNode.h"
#include "Runtime/Threads/AtomicQueue.h"
#include "Runtime/Threads/AtomicStack.h"
#include "Runtime/Threads/CurrentThread.h"
#include "Runtime/Threads/LightweightSemaphore.h"
#include "Runtime/Threads/PlatformSemaphore.h"
#include "Runtime/Threads/TaggedHead.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/BootConfig.h"
#include <sched.h>
#include <cstring>
#include <new>

namespace
{
// The index word of a job node.
constexpr uint32_t kJobIndexMask = 0x1FFFFFFF;
constexpr uint32_t kJobIndexed = 1u << 29;             // call function(userData, index)
constexpr uint32_t kJobOfMultiJobGroup = 1u << 30;     // informational only
constexpr uint32_t kJobDependsOnArrayEntry = 1u << 31; // dependency = group's array[index]

// A group's count word: jobs not finished (+1 while a completion function
// has yet to run) in the low 31 bits; bit 31 = held by a queue or batch.
constexpr uint32_t kGroupCountMask = 0x7FFFFFFF;
constexpr uint32_t kGroupHeld = 0x80000000u;
}

// A job node; also a waiter node (group null, userData its semaphore), which a
// thread sleeping on a fence attaches to the group's waiting list.
struct alignas(64) JobInfo : AtomicNode
{
    union
    {
        JobFunc plain;
        JobForEachFunc indexed;
    } function;
    void* userData;
    uint32_t index;
    JobGroup* group;
};

// Tag parity gives the state: even = idle (the list holds the group's own
// jobs), odd = started (the list holds nodes waiting for the group). The
// completion moves the tag on to the next even value, which is also the
// idle tag of the group's next use.
struct alignas(64) JobGroup
{
    TaggedHead head;
    std::atomic<uint32_t> count{0};
    JobInfo* lastJob = nullptr;
    JobFunc completion = nullptr;
    void* completionUserData = nullptr;
    // The queue node that carries the group through the group queue and the
    // free stack ({next, group, 0, 0}). A dequeue hands back another node
    // carrying the same payload, so whoever dequeues updates this.
    AtomicNode* node = nullptr;
    JobCompletionFence* dependencyArray = nullptr; // TempJobAlloc, one fence per job
    JobCompletionFence dependency;
    uint32_t dependencyCount = 0;
    int32_t startMode = 0;
    // Read through fences that may be stale (the group reused meanwhile), so
    // these two are atomic; what they answer for a stale fence is discarded
    // once its tag is checked.
    std::atomic<JobQueue*> queue{nullptr};
    std::atomic<bool> isDefault{false};
};

namespace
{
AtomicStack* s_FreeGroupNodes = nullptr;
AtomicStack* s_FreeJobNodes = nullptr;
// Node memory is freed only when no queue runs any more: a thread that lost
// a race in a lock-free pop may still read a node it did not get.
std::atomic<int> s_RunningQueues{0};

thread_local int t_JobDepth = 0;
thread_local PlatformSemaphore* t_WaiterSemaphore = nullptr;

BootConfigParameter<int32_t> s_IdleSpinLimit("max-num-loops-no-job-before-going-idle", 10);

inline uint32_t Tag32(uint64_t tag) { return static_cast<uint32_t>(tag); }
inline JobInfo* AsJob(AtomicNode* node) { return static_cast<JobInfo*>(node); }
inline JobGroup* GroupOfNode(AtomicNode* node) { return static_cast<JobGroup*>(node->m_Data[0]); }
inline JobInfo* NextJob(JobInfo* job) { return AsJob(job->Next()); }
inline JobQueue* QueueOf(JobGroup* group) { return group->queue.load(std::memory_order_relaxed); }
inline bool IsDefault(JobGroup* group) { return group->isDefault.load(std::memory_order_relaxed); }

void NoOpJob(void*) {}

void EnsureFreeStacks()
{
    if (s_FreeGroupNodes == nullptr)
        s_FreeGroupNodes = CreateAtomicStack();
    if (s_FreeJobNodes == nullptr)
        s_FreeJobNodes = CreateAtomicStack();
}

JobInfo* AllocateJobNode()
{
    if (AtomicNode* node = s_FreeJobNodes->Pop())
        return AsJob(node);
    void* memory = MallocInternal(sizeof(JobInfo), alignof(JobInfo), kMemThread, kAllocateOptionNone, "", __LINE__);
    return memory ? new (memory) JobInfo() : nullptr;
}

void FreeJobNode(JobInfo* job)
{
    s_FreeJobNodes->Push(job);
}

AtomicNode* AllocateGroupNode()
{
    if (AtomicNode* node = s_FreeGroupNodes->Pop())
        return node;
    // Same size, label and alignment as the group queue's own dummy node, so
    // the two kinds can change places in a dequeue.
    void* nodeMemory = MallocInternal(sizeof(AtomicNode), 16, kMemThread, kAllocateOptionNone, "", __LINE__);
    void* groupMemory = MallocInternal(sizeof(JobGroup), alignof(JobGroup), kMemThread, kAllocateOptionNone, "", __LINE__);
    if (nodeMemory == nullptr || groupMemory == nullptr)
    {
        NUVEX_FREE(kMemThread, nodeMemory);
        NUVEX_FREE(kMemThread, groupMemory);
        return nullptr;
    }
    AtomicNode* node = static_cast<AtomicNode*>(nodeMemory);
    JobGroup* group = new (groupMemory) JobGroup();
    node->m_Next = nullptr;
    node->m_Data[0] = group;
    node->m_Data[1] = nullptr;
    node->m_Data[2] = nullptr;
    group->node = node;
    return node;
}

void FreeAllFreeNodes()
{
    if (s_FreeJobNodes != nullptr)
    {
        for (AtomicNode* node = s_FreeJobNodes->PopAll(); node != nullptr;)
        {
            AtomicNode* next = node->Next();
            JobInfo* job = AsJob(node);
            job->~JobInfo();
            NUVEX_FREE(kMemThread, job);
            node = next;
        }
    }
    if (s_FreeGroupNodes != nullptr)
    {
        for (AtomicNode* node = s_FreeGroupNodes->PopAll(); node != nullptr;)
        {
            AtomicNode* next = node->Next();
            JobGroup* group = GroupOfNode(node);
            group->~JobGroup();
            NUVEX_FREE(kMemThread, group);
            NUVEX_FREE(kMemThread, node);
            node = next;
        }
    }
}

PlatformSemaphore* WaiterSemaphore()
{
    if (t_WaiterSemaphore == nullptr)
    {
        void* memory = MallocInternal(sizeof(PlatformSemaphore), 16, kMemThread, kAllocateOptionNone, "", __LINE__);
        if (memory == nullptr)
            return nullptr;
        PlatformSemaphore* semaphore = new (memory) PlatformSemaphore();
        semaphore->Create();
        t_WaiterSemaphore = semaphore;
    }
    return t_WaiterSemaphore;
}

// Jobs a freshly created (not yet started) group holds.
inline int JobsOf(JobGroup* group)
{
    return static_cast<int>(group->count.load(std::memory_order_relaxed) & kGroupCountMask) - (group->completion ? 1 : 0);
}
}

// The steps that several entry points share, with access to the queue's
// internals.
struct JobQueueAccess
{
    static bool IsPendingDependency(const JobCompletionFence& fence) { return !IsFenceDone(fence); }

    // Runs one job and does the group's bookkeeping; answers whether this job
    // completed its group.
    static bool Execute(JobInfo* job, bool fromGroupQueue)
    {
        JobGroup* group = job->group;
        QueueOf(group)->m_PendingJobs.fetch_sub(1, std::memory_order_relaxed);
        const uint32_t index = job->index;
        const JobCompletionFence& dependency =
            (index & kJobDependsOnArrayEntry) ? group->dependencyArray[index & kJobIndexMask] : group->dependency;
        if (!IsFenceDone(dependency))
            Wait(dependency, false);

        const auto function = job->function;
        void* userData = job->userData;
        const bool hasCompletion = group->completion != nullptr;
        FreeJobNode(job);

        ++t_JobDepth;
        if (index & kJobIndexed)
            function.indexed(userData, index & kJobIndexMask);
        else
            function.plain(userData);
        --t_JobDepth;

        // The first job a worker runs after taking the group from the group
        // queue also releases the queue's hold.
        const uint32_t decrement = fromGroupQueue ? (kGroupHeld | 1u) : 1u;
        uint32_t remaining = group->count.fetch_sub(decrement, std::memory_order_acq_rel) - decrement;
        if (hasCompletion && (remaining & kGroupCountMask) == 1)
        {
            ++t_JobDepth;
            group->completion(group->completionUserData);
            --t_JobDepth;
            remaining = group->count.fetch_sub(1, std::memory_order_acq_rel) - 1;
        }
        if ((remaining & kGroupCountMask) != 0)
            return false;
        Complete(group, (remaining & kGroupHeld) != 0);
        return true;
    }

    static void Complete(JobGroup* group, bool held)
    {
        const uint64_t tag = group->head.LoadTag();
        AtomicNode* waiting = group->head.ExchangeListForTag(tag + 1);
        // A held group belongs to its holder, which recycles it on release.
        if (!held)
            Recycle(group);
        DispatchWaiting(waiting);
    }

    // Wakes the sleeping waiters and hands the jobs of dependent groups to
    // their queues' job stacks.
    static void DispatchWaiting(AtomicNode* list)
    {
        JobQueue* runQueue = nullptr;
        JobInfo* runFirst = nullptr;
        JobInfo* runLast = nullptr;
        int runCount = 0;
        for (AtomicNode* node = list; node != nullptr;)
        {
            AtomicNode* next = node->Next();
            JobInfo* job = AsJob(node);
            if (job->group == nullptr)
            {
                PlatformSemaphore* semaphore = static_cast<PlatformSemaphore*>(job->userData);
                FreeJobNode(job);
                semaphore->Signal();
            }
            else
            {
                JobQueue* queue = QueueOf(job->group);
                if (queue != runQueue && runFirst != nullptr)
                {
                    runQueue->PushJobs(runFirst, runLast, runCount, true);
                    runFirst = nullptr;
                    runCount = 0;
                }
                runQueue = queue;
                job->SetNext(runFirst);
                if (runFirst == nullptr)
                    runLast = job;
                runFirst = job;
                ++runCount;
            }
            node = next;
        }
        if (runFirst != nullptr)
            runQueue->PushJobs(runFirst, runLast, runCount, true);
    }

    static void Recycle(JobGroup* group)
    {
        if (group->dependencyArray != nullptr)
        {
            NUVEX_FREE(kMemTempJobAlloc, group->dependencyArray);
            group->dependencyArray = nullptr;
        }
        group->completion = nullptr;
        group->completionUserData = nullptr;
        s_FreeGroupNodes->Push(group->node);
    }

    // Releases a queue's or batch's hold on a group; recycles the group when
    // its work is already done.
    static void ClearHeld(JobGroup* group)
    {
        const uint32_t old = group->count.fetch_and(~kGroupHeld, std::memory_order_acq_rel);
        if ((old & kGroupCountMask) != 0)
            return;
        // The last job's thread may still be taking the waiting list.
        while (group->head.LoadTag() & 1)
            sched_yield();
        Recycle(group);
    }

    // Starts a group that has not been started, on this thread: its first job
    // runs here. Answers whether that completed the group.
    static bool StartHere(JobGroup* group, AtomicNode* list, uint64_t tag)
    {
        if (list == nullptr || group->head.TakeIfUnchanged(list, tag) == nullptr)
            return false; // someone else started it
        // Started by us: the group cannot complete (or be reused) before its
        // jobs are placed, so its fields hold still from here on.
        const int jobs = JobsOf(group);
        JobInfo* first = AsJob(list);
        JobInfo* last = group->lastJob;
        const JobCompletionFence dependency = group->dependency;
        JobQueue* queue = QueueOf(group);
        if (IsPendingDependency(dependency))
        {
            queue->PlaceChain(first, last, jobs, dependency);
            return false;
        }
        if (first != last)
            queue->PushJobs(NextJob(first), last, jobs - 1, true);
        first->SetNext(nullptr);
        return Execute(first, false);
    }

    // Waits until the fence's work is complete, running ready jobs of its
    // queue meanwhile. Only with `maySleep` does the thread sleep when there is
    // nothing to run; otherwise it yields.
    static void Wait(const JobCompletionFence& fence, bool maySleep)
    {
        JobGroup* group = fence.group;
        if (group == nullptr || IsDefault(group))
            return;
        const uint32_t t = fence.tag;
        JobQueue* queue = QueueOf(group);
        for (;;)
        {
            AtomicNode* list;
            uint64_t tag;
            group->head.Load(&list, &tag);
            if (Tag32(tag) == t - 2)
            {
                if (StartHere(group, list, tag))
                    return;
                continue;
            }
            if (Tag32(tag) != t - 1)
                return;
            if (AtomicNode* node = queue->m_JobStack->Pop())
            {
                JobInfo* job = AsJob(node);
                JobGroup* owner = job->group;
                if (Execute(job, false) && owner == group)
                    return;
                continue;
            }
            if (maySleep)
            {
                PlatformSemaphore* semaphore = WaiterSemaphore();
                JobInfo* waiter = semaphore ? AllocateJobNode() : nullptr;
                if (waiter != nullptr)
                {
                    waiter->group = nullptr;
                    waiter->userData = semaphore;
                    waiter->function.plain = nullptr;
                    waiter->index = 0;
                    // Fails once the group has completed (its tag moved on).
                    if (group->head.PushIfTag(waiter, waiter, tag))
                    {
                        semaphore->WaitForSignal();
                        return;
                    }
                    FreeJobNode(waiter);
                    continue;
                }
            }
            sched_yield();
        }
    }
};

int JobQueueWorkerCountFor(int requested, int processorCount)
{
    int count = requested < 0 ? processorCount - 1 : requested;
    if (count < 0)
        count = 0;
    if (count > JobQueue::kMaxWorkers)
        count = JobQueue::kMaxWorkers;
    return count < 1 ? 1 : count;
}

JobQueue::JobQueue(const char* queueName, const char* threadName, int workerCount, ThreadPriority priority,
                   size_t tempAllocatorSize)
{
    EnsureFreeStacks();
    strncpy(m_QueueName, queueName ? queueName : "", sizeof(m_QueueName) - 1);
    strncpy(m_ThreadName, threadName ? threadName : "", sizeof(m_ThreadName) - 1);
    m_WorkerCount = workerCount < 1 ? 1 : (workerCount > kMaxWorkers ? kMaxWorkers : workerCount);
    m_JobStack = CreateAtomicStack();
    m_GroupQueue = CreateAtomicQueue(kMemThread);
    m_Wake = NUVEX_NEW(LightweightSemaphore, kMemThread)(m_WorkerCount);

    // The default dependency: a group that is never started and counts as no
    // dependency wherever a fence is checked.
    if (AtomicNode* node = AllocateGroupNode())
    {
        JobGroup* group = GroupOfNode(node);
        group->node = node;
        group->isDefault.store(true, std::memory_order_relaxed);
        group->queue.store(this, std::memory_order_relaxed);
        const uint64_t tag = group->head.LoadTag();
        group->head.Store(nullptr, tag);
        m_DefaultDependency = JobCompletionFence{group, Tag32(tag) + 2};
    }
    s_RunningQueues.fetch_add(1);

    m_Threads = static_cast<Thread*>(NUVEX_MALLOC(kMemThread, sizeof(Thread) * static_cast<size_t>(m_WorkerCount)));
    for (int i = 0; i < m_WorkerCount; ++i)
    {
        Thread* thread = new (&m_Threads[i]) Thread();
        thread->SetName(m_ThreadName);
        thread->SetPriority(priority);
        thread->SetTempAllocatorSize(tempAllocatorSize);
        ThreadRun(*thread, &JobQueue::WorkerEntry, this, 0, -1);
    }
}

JobQueue::~JobQueue()
{
    if (!IsStopped())
        Stop(kStopNow);
}

void* JobQueue::WorkerEntry(void* self)
{
    static_cast<JobQueue*>(self)->WorkerLoop();
    return nullptr;
}

void JobQueue::WorkerLoop()
{
    const int spinLimit = s_IdleSpinLimit.Get();
    m_AwakeWorkers.fetch_add(1);
    int spins = 0;
    while (m_QuitMode.load(std::memory_order_acquire) != kStopNow)
    {
        if (AtomicNode* node = m_JobStack->Pop())
        {
            JobQueueAccess::Execute(AsJob(node), false);
            spins = 0;
            continue;
        }
        if (AtomicNode* node = DequeueGroup())
        {
            StartGroupFromQueue(node);
            spins = 0;
            continue;
        }
        if (m_QuitMode.load(std::memory_order_acquire) == kStopWhenIdle)
            break;
        // Work that is scheduled but not on the stack yet (behind a fence
        // about to complete) is worth a few yields before going to sleep.
        if (spins < spinLimit && m_PendingJobs.load(std::memory_order_relaxed) >= m_AwakeWorkers.load(std::memory_order_relaxed))
        {
            sched_yield();
            ++spins;
            continue;
        }
        m_AwakeWorkers.fetch_sub(1);
        m_Wake->WaitForSignal();
        m_AwakeWorkers.fetch_add(1);
        spins = 0;
    }
    m_AwakeWorkers.fetch_sub(1);
}

AtomicNode* JobQueue::DequeueGroup()
{
    // The group queue serves one consumer at a time; workers take turns.
    while (m_GroupQueueLock.exchange(true, std::memory_order_acquire))
    {
        while (m_GroupQueueLock.load(std::memory_order_relaxed))
            sched_yield();
    }
    AtomicNode* node = m_GroupQueue->Dequeue();
    m_GroupQueueLock.store(false, std::memory_order_release);
    return node;
}

void JobQueue::StartGroupFromQueue(AtomicNode* node)
{
    JobGroup* group = GroupOfNode(node);
    group->node = node;
    AtomicNode* list;
    uint64_t tag;
    group->head.Load(&list, &tag);
    if (list != nullptr && (tag & 1) == 0)
    {
        const int jobs = JobsOf(group);
        JobInfo* first = AsJob(list);
        JobInfo* last = group->lastJob;
        const JobCompletionFence dependency = group->dependency;
        if (group->head.TakeIfUnchanged(list, tag) != nullptr)
        {
            if (JobQueueAccess::IsPendingDependency(dependency))
            {
                PlaceChain(first, last, jobs, dependency);
                JobQueueAccess::ClearHeld(group);
                return;
            }
            // The workers were woken when the group was queued.
            if (first != last)
                PushJobs(NextJob(first), last, jobs - 1, false);
            first->SetNext(nullptr);
            JobQueueAccess::Execute(first, true);
            return;
        }
    }
    // Started elsewhere (a waiting thread or a dependent group got to it first).
    JobQueueAccess::ClearHeld(group);
}

void JobQueue::PushJobs(JobInfo* first, JobInfo* last, int count, bool wake)
{
    m_JobStack->PushAll(first, last);
    if (wake)
        ReleaseWorkers(count);
}

void JobQueue::ReleaseWorkers(int jobCount)
{
    if (jobCount > 0)
        m_Wake->Signal(jobCount < m_WorkerCount ? jobCount : m_WorkerCount);
}

void JobQueue::PlaceChain(JobInfo* first, JobInfo* last, int count, JobCompletionFence dependency)
{
    JobQueue* target = this;
    for (;;)
    {
        JobGroup* group = dependency.group;
        if (group == nullptr || IsDefault(group))
            break;
        AtomicNode* list;
        uint64_t tag;
        group->head.Load(&list, &tag);
        const uint32_t t = dependency.tag;
        if (Tag32(tag) == t - 2)
        {
            if (list == nullptr)
                break;
            // The dependency has not started: start it here rather than wait
            // for someone to. Its jobs run only once they are placed, so it
            // cannot complete before our chain is attached, and its fields
            // hold still.
            if (group->head.TakeIfUnchanged(list, tag) == nullptr)
                continue;
            group->head.PushIfTag(first, last, tag + 1);
            first = AsJob(list);
            last = group->lastJob;
            count = JobsOf(group);
            target = QueueOf(group);
            dependency = group->dependency;
            continue;
        }
        if (Tag32(tag) == t - 1 && group->head.PushIfTag(first, last, tag))
            return; // its completion hands the chain on
        break;      // complete, or completed while we looked
    }
    target->PushJobs(first, last, count, true);
}

JobGroup* JobQueue::CreateGroup(int jobCount, const JobCompletionFence& dependency, JobInfo** firstJob)
{
    AtomicNode* node = AllocateGroupNode();
    if (node == nullptr)
        return nullptr;
    JobGroup* group = GroupOfNode(node);
    group->node = node;
    JobInfo* first = nullptr;
    JobInfo* last = nullptr;
    for (int i = 0; i < jobCount; ++i)
    {
        JobInfo* job = AllocateJobNode();
        if (job == nullptr)
        {
            for (JobInfo* j = first; j != nullptr;)
            {
                JobInfo* next = NextJob(j);
                FreeJobNode(j);
                j = next;
            }
            s_FreeGroupNodes->Push(node);
            return nullptr;
        }
        job->SetNext(nullptr);
        job->group = group;
        if (last != nullptr)
            last->SetNext(job);
        else
            first = job;
        last = job;
    }
    group->lastJob = last;
    group->count.store(static_cast<uint32_t>(jobCount), std::memory_order_relaxed);
    group->completion = nullptr;
    group->completionUserData = nullptr;
    group->dependency = dependency;
    group->dependencyCount = 0;
    group->startMode = 0;
    group->queue.store(this, std::memory_order_relaxed);
    group->isDefault.store(false, std::memory_order_relaxed);
    if (group->dependencyArray != nullptr)
    {
        NUVEX_FREE(kMemTempJobAlloc, group->dependencyArray);
        group->dependencyArray = nullptr;
    }
    // A recycled group keeps its tag, which its last completion left even.
    group->head.Store(first, group->head.LoadTag());
    *firstJob = first;
    return group;
}

JobCompletionFence JobQueue::ScheduleGroup(JobGroup* group, int jobCount, int flags)
{
    AtomicNode* list;
    uint64_t tag;
    group->head.Load(&list, &tag);
    if (list == nullptr)
        return JobCompletionFence();
    const JobCompletionFence fence{group, Tag32(tag) + 2};
    m_PendingJobs.fetch_add(jobCount, std::memory_order_relaxed);
    group->startMode = flags & kScheduleJobsStartNow;
    if (flags & kScheduleJobsStartNow)
    {
        JobInfo* last = group->lastJob;
        const JobCompletionFence dependency = group->dependency;
        group->head.TakeIfUnchanged(list, tag);
        // Workers are woken when the jobs reach the stack.
        PlaceChain(AsJob(list), last, jobCount, dependency);
    }
    else
    {
        group->count.fetch_or(kGroupHeld, std::memory_order_relaxed);
        m_GroupQueue->Enqueue(group->node);
        ReleaseWorkers(jobCount);
    }
    return fence;
}

JobCompletionFence JobQueue::ScheduleJob(JobFunc function, void* userData, const JobCompletionFence& dependency, int flags)
{
    JobInfo* job;
    JobGroup* group = CreateGroup(1, dependency, &job);
    if (group == nullptr)
    {
        // Out of memory for nodes: do the work here rather than lose it.
        SyncFenceNoClear(dependency);
        function(userData);
        return JobCompletionFence();
    }
    job->function.plain = function;
    job->userData = userData;
    job->index = 0;
    return ScheduleGroup(group, 1, flags);
}

JobCompletionFence JobQueue::ScheduleJobForEach(JobForEachFunc function, void* userData, int count,
                                                const JobCompletionFence& dependency, JobFunc completion, int flags)
{
    if (count <= 0)
    {
        // Nothing to run, but a completion is still owed once, after the
        // dependency.
        if (completion == nullptr)
            return JobCompletionFence();
        if (!JobQueueAccess::IsPendingDependency(dependency))
        {
            completion(userData);
            return JobCompletionFence();
        }
        return ScheduleJob(completion, userData, dependency, flags);
    }
    if (static_cast<uint32_t>(count) > kJobIndexMask)
    {
        ErrorString("ScheduleJobForEach: the job count does not fit a job index");
        return JobCompletionFence();
    }
    JobInfo* first;
    JobGroup* group = CreateGroup(count, dependency, &first);
    if (group == nullptr)
    {
        RunJobForEachInline(function, userData, count, dependency, completion);
        return JobCompletionFence();
    }
    const uint32_t multi = count > 1 ? kJobOfMultiJobGroup : 0;
    uint32_t index = 0;
    for (JobInfo* job = first; job != nullptr; job = NextJob(job))
    {
        job->function.indexed = function;
        job->userData = userData;
        job->index = index++ | kJobIndexed | multi;
    }
    if (completion != nullptr)
    {
        group->completion = completion;
        group->completionUserData = userData;
        group->count.store(static_cast<uint32_t>(count) + 1, std::memory_order_relaxed);
    }
    return ScheduleGroup(group, count, flags);
}

JobCompletionFence JobQueue::ScheduleDifferentJobsConcurrent(const JobFunctionAndData* jobs, int count,
                                                             const JobCompletionFence& dependency, int flags)
{
    if (count <= 0 || jobs == nullptr)
        return JobCompletionFence();
    JobInfo* first;
    JobGroup* group = CreateGroup(count, dependency, &first);
    if (group == nullptr)
    {
        SyncFenceNoClear(dependency);
        for (int i = 0; i < count; ++i)
            jobs[i].function(jobs[i].userData);
        return JobCompletionFence();
    }
    const uint32_t multi = count > 1 ? kJobOfMultiJobGroup : 0;
    int i = 0;
    for (JobInfo* job = first; job != nullptr; job = NextJob(job), ++i)
    {
        job->function.plain = jobs[i].function;
        job->userData = jobs[i].userData;
        job->index = static_cast<uint32_t>(i) | multi;
    }
    return ScheduleGroup(group, count, flags);
}

JobCompletionFence JobQueue::CombineDependencies(const JobCompletionFence* fences, int count)
{
    if (count <= 0 || fences == nullptr)
        return JobCompletionFence();
    if (static_cast<uint32_t>(count) > kJobIndexMask)
    {
        ErrorString("CombineDependencies: too many fences");
        return JobCompletionFence();
    }
    JobInfo* first;
    JobGroup* group = CreateGroup(count, JobCompletionFence(), &first);
    JobCompletionFence* array = static_cast<JobCompletionFence*>(
        MallocInternal(sizeof(JobCompletionFence) * static_cast<size_t>(count), 16, kMemTempJobAlloc, kAllocateOptionNone, "", __LINE__));
    if (group == nullptr || array == nullptr)
    {
        if (group != nullptr)
        {
            for (JobInfo* job = first; job != nullptr;)
            {
                JobInfo* next = NextJob(job);
                FreeJobNode(job);
                job = next;
            }
            group->head.Store(nullptr, group->head.LoadTag());
            s_FreeGroupNodes->Push(group->node);
        }
        NUVEX_FREE(kMemTempJobAlloc, array);
        // Without a group to stand for them, wait for the fences here.
        for (int i = 0; i < count; ++i)
            SyncFenceNoClear(fences[i]);
        return JobCompletionFence();
    }
    memcpy(array, fences, sizeof(JobCompletionFence) * static_cast<size_t>(count));
    group->dependencyArray = array;
    group->dependencyCount = static_cast<uint32_t>(count);
    const uint32_t multi = count > 1 ? kJobOfMultiJobGroup : 0;
    uint32_t index = 0;
    for (JobInfo* job = first; job != nullptr; job = NextJob(job))
    {
        job->function.plain = &NoOpJob;
        job->userData = nullptr;
        job->index = index++ | kJobDependsOnArrayEntry | multi;
    }

    // The group runs from the start; each of its jobs waits behind its own fence.
    AtomicNode* list;
    uint64_t tag;
    group->head.Load(&list, &tag);
    const JobCompletionFence fence{group, Tag32(tag) + 2};
    m_PendingJobs.fetch_add(count, std::memory_order_relaxed);
    group->head.TakeIfUnchanged(list, tag);
    JobInfo* job = first;
    for (int i = 0; i < count; ++i)
    {
        JobInfo* next = NextJob(job);
        job->SetNext(nullptr);
        PlaceChain(job, job, 1, array[i]);
        job = next;
    }
    return fence;
}

bool JobQueue::ExecuteOneJob()
{
    if (IsStopped())
        return false;
    if (AtomicNode* node = m_JobStack->Pop())
    {
        JobQueueAccess::Execute(AsJob(node), false);
        return true;
    }
    if (AtomicNode* node = DequeueGroup())
    {
        StartGroupFromQueue(node);
        return true;
    }
    return false;
}

JobGroup* JobQueue::CreateBatchGroup(JobFunc function, JobForEachFunc indexedFunction, void* userData, int count,
                                     JobFunc completion, const JobCompletionFence& dependency, JobGroup* previous,
                                     JobCompletionFence& fence)
{
    fence.Clear();
    if (count <= 0 || static_cast<uint32_t>(count) > kJobIndexMask)
        return nullptr;
    JobInfo* first;
    JobGroup* group = CreateGroup(count, dependency, &first);
    if (group == nullptr)
        return nullptr;
    const uint32_t multi = count > 1 ? kJobOfMultiJobGroup : 0;
    uint32_t index = 0;
    for (JobInfo* job = first; job != nullptr; job = NextJob(job))
    {
        if (indexedFunction != nullptr)
        {
            job->function.indexed = indexedFunction;
            job->index = index++ | kJobIndexed | multi;
        }
        else
        {
            job->function.plain = function;
            job->index = index++ | multi;
        }
        job->userData = userData;
    }
    uint32_t jobs = static_cast<uint32_t>(count);
    if (completion != nullptr)
    {
        group->completion = completion;
        group->completionUserData = userData;
        ++jobs;
    }
    group->count.store(jobs | kGroupHeld, std::memory_order_relaxed);
    group->node->SetNext(nullptr);
    if (previous != nullptr)
        previous->node->SetNext(group->node);
    fence = JobCompletionFence{group, Tag32(group->head.LoadTag()) + 2};
    return group;
}

void JobQueue::KickBatch(JobGroup* first, JobGroup* last, int jobCount)
{
    if (first == nullptr || last == nullptr)
        return;
    m_PendingJobs.fetch_add(jobCount, std::memory_order_relaxed);
    m_GroupQueue->EnqueueAll(first->node, last->node);
    ReleaseWorkers(jobCount);
}

void JobQueue::Stop(StopMode mode)
{
    bool expected = false;
    if (!m_Stopped.compare_exchange_strong(expected, true))
        return;
    m_QuitMode.store(mode, std::memory_order_release);
    m_Wake->Signal(m_WorkerCount);
    for (int i = 0; i < m_WorkerCount; ++i)
    {
        m_Threads[i].WaitForExit(true);
        m_Threads[i].~Thread();
    }
    NUVEX_FREE(kMemThread, m_Threads);
    m_Threads = nullptr;

    DrainAfterStop();
    if (JobGroup* group = m_DefaultDependency.group)
        s_FreeGroupNodes->Push(group->node);
    m_DefaultDependency.Clear();
    if (s_RunningQueues.fetch_sub(1) == 1)
        FreeAllFreeNodes();

    DestroyAtomicQueue(m_GroupQueue, kMemThread);
    m_GroupQueue = nullptr;
    DestroyAtomicStack(m_JobStack);
    m_JobStack = nullptr;
    NUVEX_DELETE(m_Wake, kMemThread);
    m_Wake = nullptr;
}

void JobQueue::DrainAfterStop()
{
    // Work a stop-now left behind is dropped; its nodes go back for reuse.
    for (AtomicNode* node = m_JobStack->PopAll(); node != nullptr;)
    {
        AtomicNode* next = node->Next();
        FreeJobNode(AsJob(node));
        node = next;
    }
    while (AtomicNode* node = m_GroupQueue->Dequeue())
    {
        JobGroup* group = GroupOfNode(node);
        group->node = node;
        AtomicNode* list;
        uint64_t tag;
        group->head.Load(&list, &tag);
        if (list != nullptr && (tag & 1) == 0 && group->head.TakeIfUnchanged(list, tag) != nullptr)
        {
            for (AtomicNode* job = list; job != nullptr;)
            {
                AtomicNode* next = job->Next();
                FreeJobNode(AsJob(job));
                job = next;
            }
            // Fences to the dropped group read as complete rather than hang.
            group->head.Store(nullptr, tag + 2);
            group->count.store(kGroupHeld, std::memory_order_relaxed);
        }
        JobQueueAccess::ClearHeld(group);
    }
}

void SyncFenceNoClear(const JobCompletionFence& fence)
{
    if (fence.group == nullptr)
        return;
    // Only the main thread, outside any job, may sleep while it waits.
    JobQueueAccess::Wait(fence, t_JobDepth == 0 && CurrentThreadIsMainThread());
}

void SyncFence(JobCompletionFence& fence)
{
    SyncFenceNoClear(fence);
    fence.Clear();
}

bool IsFenceDone(const JobCompletionFence& fence)
{
    JobGroup* group = fence.group;
    if (group == nullptr || IsDefault(group))
        return true;
    const uint32_t tag = Tag32(group->head.LoadTag());
    return tag != fence.tag - 2 && tag != fence.tag - 1;
}

void RunJobForEachInline(JobForEachFunc function, void* userData, int count, const JobCompletionFence& dependency,
                         JobFunc completion)
{
    SyncFenceNoClear(dependency);
    for (int i = 0; i < count; ++i)
        function(userData, static_cast<unsigned>(i));
    if (completion != nullptr)
        completion(userData);
}

void DestroyJobFreeStacks()
{
    if (s_RunningQueues.load() != 0)
        return;
    FreeAllFreeNodes();
    DestroyAtomicStack(s_FreeGroupNodes);
    DestroyAtomicStack(s_FreeJobNodes);
    s_FreeGroupNodes = nullptr;
    s_FreeJobNodes = nullptr;
}

void DestroyJobWaiterSemaphore()
{
    if (t_WaiterSemaphore == nullptr)
        return;
    t_WaiterSemaphore->~PlatformSemaphore();
    NUVEX_FREE(kMemThread, t_WaiterSemaphore);
    t_WaiterSemaphore = nullptr;
}
