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
#include <cstddef>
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

    // Whether the node was taken from the free stack (and goes back there
    // when its job starts) rather than being one of its group's own nodes
    // (see JobGroup::ownedJobs); kept in a payload word, which only queue
    // nodes use otherwise.
    bool IsPooled() const { return m_Data[2] != nullptr; }

    // Sets what the job runs. A group's own nodes mostly get the same again
    // (the same work scheduled every frame), and a node left unwritten stays
    // shared with the threads that ran it instead of being taken back from
    // them.
    void SetWork(JobFunc plain, void* data, uint32_t indexWord)
    {
        if (function.plain != plain || userData != data || index != indexWord)
        {
            function.plain = plain;
            userData = data;
            index = indexWord;
        }
    }
    void SetWork(JobForEachFunc indexed, void* data, uint32_t indexWord)
    {
        if (function.indexed != indexed || userData != data || index != indexWord)
        {
            function.indexed = indexed;
            userData = data;
            index = indexWord;
        }
    }
    void SetPooled(bool pooled) { m_Data[2] = pooled ? this : nullptr; }
};
static_assert(sizeof(JobInfo) == 64, "a job node fills one cache line");

// Tag parity gives the state: even = idle (the list holds the group's own
// jobs), odd = started (the list holds nodes waiting for the group). The
// completion moves the tag on to the next even value, which is also the
// idle tag of the group's next use.
struct alignas(64) JobGroup
{
    // First line: what scheduling writes. The group was last touched by the
    // thread that completed it, so every line scheduling touches is a
    // transfer between processors; the fields of the second line are only
    // written when used and put back by that thread (Recycle).
    TaggedHead head;
    std::atomic<uint32_t> count{0};
    int32_t startMode = 0;
    JobInfo* lastJob = nullptr;
    JobCompletionFence dependency;
    // Read through fences that may be stale (the group reused meanwhile), so
    // this and isDefault are atomic; what they answer for a stale fence is
    // discarded once its tag is checked.
    std::atomic<JobQueue*> queue{nullptr};
    // The queue node that carries the group through the group queue and the
    // free stack ({next, group, 0, 0}). A dequeue hands back another node
    // carrying the same payload, so whoever dequeues updates this.
    AtomicNode* node = nullptr;

    // Second line: null / zero / false whenever the group is free, except
    // the owned job nodes.
    JobFunc completion = nullptr;
    void* completionUserData = nullptr;
    JobCompletionFence* dependencyArray = nullptr; // TempJobAlloc, one fence per job
    uint32_t dependencyCount = 0;
    std::atomic<bool> isDefault{false};
    // The group's own job nodes: one block of ownedCapacity nodes side by
    // side, which stays with the group while it is free and serves each use
    // of up to that many jobs (larger groups take nodes from the free stack).
    // Nodes recycled through a free stack are linked through their first
    // word by the thread that ran them, and the thread scheduling next reads
    // them back one cache miss after the other; a block is written in one
    // sweep that the processor can run ahead of.
    JobInfo* ownedJobs = nullptr;
    uint32_t ownedCapacity = 0;
};
static_assert(offsetof(JobGroup, completion) == 64, "scheduling writes the group's first line only");

namespace
{
AtomicStack* s_FreeGroupNodes = nullptr;
AtomicStack* s_FreeJobNodes = nullptr;
// Blocks of job nodes that a group outgrew: other threads may still read
// their nodes (a lost race in a stack pop), so they are freed only with the
// free stacks.
AtomicStack* s_RetiredJobBlocks = nullptr;
// Node memory is freed only when no queue runs any more: a thread that lost
// a race in a lock-free pop may still read a node it did not get.
std::atomic<int> s_RunningQueues{0};

thread_local int t_JobDepth = 0;
// The queue whose worker this thread is, and its index there.
thread_local JobQueue* t_WorkerOfQueue = nullptr;
thread_local int t_WorkerIndex = -1;
thread_local PlatformSemaphore* t_WaiterSemaphore = nullptr;

BootConfigParameter<int32_t> s_IdleSpinLimit("max-num-loops-no-job-before-going-idle", 10);

inline uint32_t Tag32(uint64_t tag) { return static_cast<uint32_t>(tag); }

// Tells the processor this is a busy-wait (lets a sibling hardware thread
// run and saves power) without giving the time slice away.
inline void CpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    __asm__ __volatile__("yield" ::: "memory");
#endif
}

// Busy-wait rounds of a worker: per empty loop while jobs are pending, and
// once more before it sleeps (also a waiting thread's, before it sleeps on
// a fence). Work that arrives within a few microseconds then costs neither
// side a system call.
constexpr int kRelaxRoundsPerSpin = 64;
constexpr int kRelaxRoundsBeforeSleep = 256;
// Workers looking for work at once; the others sleep.
constexpr int kMaxSpinningWorkers = 2;
// Most pauses between two looks of a spinning worker.
constexpr int kRelaxRoundsPerLook = 16;
// Most pauses between two looks of a worker waiting for jobs that their owner
// keeps running itself.
constexpr int kRelaxRoundsPerPatientLook = 256;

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
    if (s_RetiredJobBlocks == nullptr)
        s_RetiredJobBlocks = CreateAtomicStack();
}

// Each thread keeps the nodes it freed, and batches it took from the free
// stacks, in a small cache of its own: a job's nodes are usually allocated
// on one thread and freed on another, and going through the shared stacks
// one node at a time would have both sides fight over their heads. Freed
// nodes go to the shared stack in batches of kCachedNodeBatch; an empty
// cache takes the whole shared stack at once.
constexpr int kCachedNodeBatch = 64;

struct NodeList
{
    AtomicNode* first = nullptr;
    AtomicNode* last = nullptr;
    int count = 0;

    void Push(AtomicNode* node)
    {
        node->SetNext(first);
        if (first == nullptr)
            last = node;
        first = node;
        ++count;
    }
    AtomicNode* Pop()
    {
        AtomicNode* node = first;
        if (node != nullptr)
        {
            first = node->Next();
            if (first == nullptr)
                last = nullptr;
            --count;
        }
        return node;
    }
    void FlushTo(AtomicStack* stack)
    {
        if (first != nullptr && stack != nullptr)
            stack->PushAll(first, last);
        first = last = nullptr;
        count = 0;
    }
};

// Bumped when the free stacks go, so a cache filled before then is dropped.
std::atomic<uint32_t> s_FreeStackGeneration{1};

// One kind of node: those this thread freed (handed to the shared stack in
// batches) and a chain it took from the shared stack in one go.
struct NodeCacheKind
{
    NodeList freed;
    AtomicNode* taken = nullptr;

    AtomicNode* Take(AtomicStack* stack)
    {
        if (AtomicNode* node = freed.Pop())
            return node;
        if (taken == nullptr)
            taken = stack->PopAll();
        AtomicNode* node = taken;
        if (node != nullptr)
            taken = node->Next();
        return node;
    }
    void Give(AtomicStack* stack, AtomicNode* node)
    {
        freed.Push(node);
        if (freed.count >= kCachedNodeBatch)
            freed.FlushTo(stack);
    }
    void Flush(AtomicStack* stack)
    {
        freed.FlushTo(stack);
        if (taken != nullptr && stack != nullptr)
        {
            AtomicNode* last = taken;
            while (last->Next() != nullptr)
                last = last->Next();
            stack->PushAll(taken, last);
        }
        taken = nullptr;
    }
};

struct NodeCache
{
    NodeCacheKind jobs;
    NodeCacheKind groups;
    uint32_t generation = 0;

    // A thread that ends gives its nodes back.
    ~NodeCache() { Flush(); }
    void Flush()
    {
        if (generation == s_FreeStackGeneration.load())
        {
            jobs.Flush(s_FreeJobNodes);
            groups.Flush(s_FreeGroupNodes);
        }
        jobs = NodeCacheKind();
        groups = NodeCacheKind();
    }
};
thread_local NodeCache t_NodeCache;

NodeCache& Cache()
{
    NodeCache& cache = t_NodeCache;
    const uint32_t generation = s_FreeStackGeneration.load(std::memory_order_relaxed);
    if (cache.generation != generation)
    {
        cache.jobs = NodeCacheKind();
        cache.groups = NodeCacheKind();
        cache.generation = generation;
    }
    return cache;
}

JobInfo* AllocateJobNode()
{
    if (AtomicNode* node = Cache().jobs.Take(s_FreeJobNodes))
        return AsJob(node);
    void* memory = MallocInternal(sizeof(JobInfo), alignof(JobInfo), kMemThread, kAllocateOptionNone, "", __LINE__);
    return memory ? new (memory) JobInfo() : nullptr;
}

void FreeJobNode(JobInfo* job)
{
    Cache().jobs.Give(s_FreeJobNodes, job);
}

void FreeGroupNode(AtomicNode* node)
{
    Cache().groups.Give(s_FreeGroupNodes, node);
}

AtomicNode* AllocateGroupNode()
{
    if (AtomicNode* node = Cache().groups.Take(s_FreeGroupNodes))
        return node;
    // Same label as the group queue's own dummy node (and at least its size
    // and alignment), so the two kinds can change places in a dequeue.
    // A line of its own: the nodes of groups that different threads queue
    // and dequeue at once must not share one.
    void* nodeMemory = MallocInternal(64, 64, kMemThread, kAllocateOptionNone, "", __LINE__);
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
    if (s_RetiredJobBlocks != nullptr)
    {
        for (AtomicNode* node = s_RetiredJobBlocks->PopAll(); node != nullptr;)
        {
            AtomicNode* next = node->Next();
            NUVEX_FREE(kMemThread, node);
            node = next;
        }
    }
    if (s_FreeGroupNodes != nullptr)
    {
        for (AtomicNode* node = s_FreeGroupNodes->PopAll(); node != nullptr;)
        {
            AtomicNode* next = node->Next();
            JobGroup* group = GroupOfNode(node);
            NUVEX_FREE(kMemThread, group->ownedJobs);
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

// Groups of up to this many jobs run on their own block of job nodes (see
// JobGroup::ownedJobs).
constexpr int kMaxOwnedJobs = 32;

// Gives `group` a block of at least `jobCount` job nodes of its own.
bool GrowOwnedJobs(JobGroup* group, int jobCount)
{
    uint32_t capacity = group->ownedCapacity == 0 ? 1 : group->ownedCapacity;
    while (capacity < static_cast<uint32_t>(jobCount))
        capacity *= 2;
    void* memory = MallocInternal(sizeof(JobInfo) * capacity, alignof(JobInfo), kMemThread, kAllocateOptionNone, "", __LINE__);
    if (memory == nullptr)
        return false;
    JobInfo* block = static_cast<JobInfo*>(memory);
    for (uint32_t i = 0; i < capacity; ++i)
    {
        JobInfo* job = new (&block[i]) JobInfo();
        job->SetNext(nullptr);
        job->group = group;
        job->SetPooled(false);
    }
    if (group->ownedJobs != nullptr)
        s_RetiredJobBlocks->Push(group->ownedJobs);
    group->ownedJobs = block;
    group->ownedCapacity = capacity;
    return true;
}

// Gives the pooled nodes of a job list back to the free stack.
void FreePooledJobs(JobInfo* first)
{
    for (JobInfo* job = first; job != nullptr;)
    {
        JobInfo* next = NextJob(job);
        if (job->IsPooled())
            FreeJobNode(job);
        job = next;
    }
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
        QueueOf(group)->NoteJobStarted();
        const uint32_t index = job->index;
        const JobCompletionFence& dependency =
            (index & kJobDependsOnArrayEntry) ? group->dependencyArray[index & kJobIndexMask] : group->dependency;
        if (!IsFenceDone(dependency))
            Wait(dependency, false);

        const auto function = job->function;
        void* userData = job->userData;
        const bool hasCompletion = group->completion != nullptr;
        if (job->IsPooled())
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
            JobInfo* job = AsJob(node);
            if (job->group == nullptr)
            {
                AtomicNode* next = node->Next();
                PlatformSemaphore* semaphore = static_cast<PlatformSemaphore*>(job->userData);
                FreeJobNode(job);
                semaphore->Signal();
                node = next;
            }
            else
            {
                // A whole chain at once, without walking it (its nodes were
                // written by other threads, each a cache miss on the
                // completion path): a chain on a waiting list is either a
                // combined dependency's single job or all jobs of a group
                // that has not run any (see PlaceChain).
                JobGroup* owner = job->group;
                JobInfo* chainLast = job;
                int chainCount = 1;
                if ((job->index & kJobDependsOnArrayEntry) == 0)
                {
                    chainLast = owner->lastJob;
                    chainCount = JobsOf(owner);
                }
                AtomicNode* next = chainLast->Next();
                JobQueue* queue = QueueOf(owner);
                if (queue != runQueue && runFirst != nullptr)
                {
                    runQueue->HandOverJobs(runFirst, runLast, runCount);
                    runFirst = nullptr;
                    runCount = 0;
                }
                runQueue = queue;
                chainLast->SetNext(runFirst);
                if (runFirst == nullptr)
                    runLast = chainLast;
                runFirst = job;
                runCount += chainCount;
                node = next;
            }
        }
        if (runFirst != nullptr)
            runQueue->HandOverJobs(runFirst, runLast, runCount);
    }

    static void Recycle(JobGroup* group)
    {
        if (group->dependencyArray != nullptr)
        {
            NUVEX_FREE(kMemTempJobAlloc, group->dependencyArray);
            group->dependencyArray = nullptr;
        }
        // Only what was set is put back: the scheduling thread reads this
        // line next, and a line left unwritten is still in its cache.
        if (group->completion != nullptr)
        {
            group->completion = nullptr;
            group->completionUserData = nullptr;
        }
        if (group->dependencyCount != 0)
            group->dependencyCount = 0;
        FreeGroupNode(group->node);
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
        AtomicNode* list;
        uint64_t tag;
        group->head.Load(&list, &tag); // orders its last accesses before ours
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
            queue->PushJobs(NextJob(first), last, jobs - 1);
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
        int idleRounds = 0;
        for (;;)
        {
            uint64_t tag = group->head.LoadTag();
            if (Tag32(tag) == t - 2)
            {
                AtomicNode* list;
                group->head.Load(&list, &tag);
                if (Tag32(tag) == t - 2 && StartHere(group, list, tag))
                    return;
                continue;
            }
            if (Tag32(tag) != t - 1)
            {
                // Complete. The cheap read above polls; this full read of
                // the head is what orders the group's work before ours.
                AtomicNode* list;
                group->head.Load(&list, &tag);
                return;
            }
            if (AtomicNode* node = queue->PopJob(true, nullptr))
            {
                JobInfo* job = AsJob(node);
                JobGroup* owner = job->group;
                if (Execute(job, false) && owner == group)
                    return;
                idleRounds = 0;
                continue;
            }
            // The last jobs are running elsewhere: wait a little before
            // sleeping, which costs both sides a system call. Looks thin out
            // (every look reads the lines the running workers write).
            if (idleRounds < kRelaxRoundsBeforeSleep)
            {
                const int wait = idleRounds < kRelaxRoundsPerLook ? 1 + idleRounds / 2 : kRelaxRoundsPerLook;
                idleRounds += wait;
                for (int i = 0; i < wait; ++i)
                    CpuRelax();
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
    m_LocalJobs = static_cast<AtomicStack**>(NUVEX_MALLOC(kMemThread, sizeof(AtomicStack*) * static_cast<size_t>(m_WorkerCount)));
    for (int i = 0; i < m_WorkerCount; ++i)
        m_LocalJobs[i] = CreateAtomicStack();
    void* cells = MallocInternal(sizeof(PendingCell) * static_cast<size_t>(m_WorkerCount + 1), alignof(PendingCell), kMemThread, kAllocateOptionNone, "", __LINE__);
    m_PendingCells = static_cast<PendingCell*>(cells);
    for (int i = 0; i <= m_WorkerCount; ++i)
        new (&m_PendingCells[i]) PendingCell();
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
    t_WorkerOfQueue = this;
    t_WorkerIndex = m_NextWorkerIndex.fetch_add(1);
    m_AwakeWorkers.fetch_add(1);
    int spins = 0;
    // Set when this worker was the last one looking for work: work scheduled
    // while it looked woke nobody, so once it has taken its own it wakes
    // another worker for whatever is left.
    bool wakeForRest = false;
    // Set while this worker waits for work that another worker holds (on its
    // stack, or while taking a group); it counts as spinning meanwhile, and
    // enters and leaves that count once per wait, not once per look.
    bool looking = false;
    // Pauses between two such looks: longer the longer this worker finds
    // nothing it may take (it starts over once it runs something), so that a
    // worker running through tiny jobs of its own is not slowed by lookers
    // taking its lines.
    int lookWait = kRelaxRoundsPerLook;
    const auto stopLooking = [&] {
        if (looking)
        {
            looking = false;
            wakeForRest = m_SpinningWorkers.fetch_sub(1) == 1;
        }
    };
    while (m_QuitMode.load(std::memory_order_acquire) != kStopNow)
    {
        StealLook look;
        if (AtomicNode* node = PopJob(true, &look))
        {
            stopLooking();
            WakeForRest(wakeForRest);
            // Stolen from a held-up worker that has more: its jobs are not
            // tiny, so more helpers pay off. Each thief wakes two, so the
            // helpers double rather than come one at a time.
            if (look.moreLeft)
                ReleaseWorkers(2);
            JobQueueAccess::Execute(AsJob(node), false);
            spins = 0;
            lookWait = kRelaxRoundsPerLook;
            continue;
        }
        bool busy = false;
        if (AtomicNode* node = TryDequeueGroup(busy))
        {
            // One group per turn: a group taken stays startable by a thread
            // waiting for it only while it is in the queue.
            stopLooking();
            WakeForRest(wakeForRest);
            StartGroupFromQueue(node);
            spins = 0;
            lookWait = kRelaxRoundsPerLook;
            continue;
        }
        if (busy || look.leftToOwner)
        {
            // Another worker is taking a group, or running through jobs it
            // keeps; look again shortly (not at once: every look reads lines
            // that the other side writes).
            if (!looking)
            {
                looking = true;
                m_SpinningWorkers.fetch_add(1);
            }
            int wait = kRelaxRoundsPerLook;
            if (!busy)
            {
                wait = lookWait;
                if (lookWait < kRelaxRoundsPerPatientLook)
                    lookWait *= 2;
            }
            for (int i = 0; i < wait; ++i)
                CpuRelax();
            continue;
        }
        stopLooking();
        WakeForRest(wakeForRest);
        if (m_QuitMode.load(std::memory_order_acquire) == kStopWhenIdle)
            break;
        // Nothing visible. While at least as many jobs are pending as
        // workers are awake (some wait behind a fence about to complete), a
        // few rounds of waiting; then one longer look before sleeping. A
        // worker that is looking counts as spinning: scheduling wakes
        // sleepers only for work the spinning workers cannot take. A few
        // looking workers are enough; more would only take processor time
        // from the threads producing the work.
        const bool pending = spins < spinLimit && GetPendingJobCount() >= m_AwakeWorkers.load(std::memory_order_relaxed);
        bool found = false;
        if (m_SpinningWorkers.fetch_add(1) < kMaxSpinningWorkers)
            found = SpinForWork(pending ? kRelaxRoundsPerSpin : kRelaxRoundsBeforeSleep);
        wakeForRest = m_SpinningWorkers.fetch_sub(1) == 1;
        if (found)
            continue;
        if (pending)
        {
            // Give the processor to whoever produces the pending work.
            sched_yield();
            ++spins;
            continue;
        }
        // Work scheduled while this worker counted as spinning woke nobody:
        // look once more now that it no longer counts.
        if (HasVisibleWork())
            continue;
        wakeForRest = false;
        // Scheduling skips the wake while every worker counts as awake, so
        // look once more after leaving the count: work pushed before then is
        // seen here, work pushed after it sees this worker gone and wakes
        // (the count's change and the pushes of work are read-modify-writes
        // in one total order, and the reads after them come after them).
        m_AwakeWorkers.fetch_sub(1, std::memory_order_seq_cst);
        if (HasVisibleWork())
        {
            m_AwakeWorkers.fetch_add(1);
            continue;
        }
        m_Wake->WaitForSignal();
        m_AwakeWorkers.fetch_add(1);
        spins = 0;
    }
    stopLooking();
    m_AwakeWorkers.fetch_sub(1);
    t_NodeCache.Flush();
    t_WorkerOfQueue = nullptr;
    t_WorkerIndex = -1;
}

std::atomic<int32_t>* JobQueue::PendingCellOfThisThread()
{
    if (t_WorkerOfQueue == this)
        return &m_PendingCells[t_WorkerIndex].count;
    // The main thread, which schedules most work from outside the queue,
    // has a cell of its own after the workers' (a read-modify-write of a
    // line that idle workers read would wait for the line each time).
    if (CurrentThreadIsMainThread())
        return &m_PendingCells[m_WorkerCount].count;
    return nullptr;
}

void JobQueue::AddPendingJobs(int32_t count)
{
    if (std::atomic<int32_t>* cell = PendingCellOfThisThread())
        cell->store(cell->load(std::memory_order_relaxed) + count, std::memory_order_relaxed);
    else
        m_PendingJobs.fetch_add(count, std::memory_order_relaxed);
}

int JobQueue::GetPendingJobCount() const
{
    int32_t count = m_PendingJobs.load(std::memory_order_relaxed);
    for (int i = 0; i <= m_WorkerCount; ++i)
        count += m_PendingCells[i].count.load(std::memory_order_relaxed);
    return count;
}

void JobQueue::NoteJobStarted()
{
    if (t_WorkerOfQueue == this)
    {
        PendingCell& cell = m_PendingCells[t_WorkerIndex];
        cell.count.store(cell.count.load(std::memory_order_relaxed) - 1, std::memory_order_relaxed);
        cell.activity.store(cell.activity.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }
    else
        AddPendingJobs(-1);
}

AtomicNode* JobQueue::PopJob(bool patient, StealLook* look)
{
    int self = -1;
    if (t_WorkerOfQueue == this)
    {
        self = t_WorkerIndex;
        if (AtomicNode* node = m_LocalJobs[self]->Pop())
            return node;
    }
    if (AtomicNode* node = m_JobStack->Pop())
        return node;
    return StealJob(self, patient, look);
}

namespace
{
// Per thread: each worker's activity count as this thread last saw it, by
// worker index (shared by the queues; a mix-up only makes one steal early).
thread_local uint32_t t_SeenActivity[JobQueue::kMaxWorkers];
}

AtomicNode* JobQueue::StealJob(int self, bool patient, StealLook* look)
{
    // Start after the caller's own stack so that thieves spread over their
    // victims instead of all trying the first one.
    const int count = m_WorkerCount;
    int victim = self;
    for (int i = 0; i < count; ++i)
    {
        if (++victim >= count)
            victim = 0;
        if (victim == self || m_LocalJobs[victim]->IsEmpty())
            continue;
        if (patient)
        {
            // Every job the owner starts or makes ready moves its count, so
            // a count unchanged since the previous look means it is held up.
            const uint32_t activity = m_PendingCells[victim].activity.load(std::memory_order_relaxed);
            if (activity != t_SeenActivity[victim])
            {
                t_SeenActivity[victim] = activity;
                if (look != nullptr)
                    look->leftToOwner = true;
                continue;
            }
        }
        if (AtomicNode* node = m_LocalJobs[victim]->Pop())
        {
            if (look != nullptr)
                look->moreLeft = !m_LocalJobs[victim]->IsEmpty();
            return node;
        }
    }
    return nullptr;
}

void JobQueue::WakeForRest(bool& wakeForRest)
{
    if (wakeForRest && HasVisibleWork())
        m_Wake->Signal(1);
    wakeForRest = false;
}

AtomicNode* JobQueue::TryDequeueGroup(bool& busy)
{
    busy = false;
    if (m_GroupQueue->IsEmpty())
        return nullptr;
    // Look before taking: a failed exchange would still take the lock's
    // line away from the worker holding it.
    if (m_GroupQueueLock.load(std::memory_order_relaxed) || m_GroupQueueLock.exchange(true, std::memory_order_acquire))
    {
        busy = true;
        return nullptr;
    }
    AtomicNode* node = m_GroupQueue->Dequeue();
    m_GroupQueueLock.store(false, std::memory_order_release);
    return node;
}

bool JobQueue::HasVisibleWork() const
{
    if (!m_JobStack->IsEmpty() || !m_GroupQueue->IsEmpty())
        return true;
    for (int i = 0; i < m_WorkerCount; ++i)
    {
        if (!m_LocalJobs[i]->IsEmpty())
            return true;
    }
    return false;
}

bool JobQueue::SpinForWork(int rounds)
{
    // Every look reads the lines that scheduling threads write; looking at
    // every pause would make each of their writes wait for the spinners'
    // copies to go. Looks thin out to one per kRelaxRoundsPerLook pauses.
    int wait = 1;
    for (int i = 0; i < rounds; i += wait)
    {
        if (HasVisibleWork())
            return true;
        for (int k = 0; k < wait; ++k)
            CpuRelax();
        if (wait < kRelaxRoundsPerLook)
            wait *= 2;
    }
    return false;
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
            // Queueing the group woke one worker, for starting it; the rest
            // of its jobs can run now.
            if (first != last)
                PushJobs(NextJob(first), last, jobs - 1);
            first->SetNext(nullptr);
            JobQueueAccess::Execute(first, true);
            return;
        }
    }
    // Started elsewhere (a waiting thread or a dependent group got to it first).
    JobQueueAccess::ClearHeld(group);
}

void JobQueue::HandOverJobs(JobInfo* first, JobInfo* last, int count)
{
    if (t_WorkerOfQueue == this)
    {
        // A worker keeps the jobs its completions release and runs them
        // next; it wakes one sleeper in case it gets held up, and thieves
        // that find it held up wake more (see WorkerLoop). A worker of this
        // queue is joined before the queue stops.
        PushJobs(first, last, 1);
        return;
    }
    // The jobs may be all that keeps their fences from completing, and once
    // those complete the queue may be stopped; Stop waits for this count.
    m_HandOvers.fetch_add(1);
    PushJobs(first, last, count);
    m_HandOvers.fetch_sub(1, std::memory_order_release);
}

void JobQueue::PushJobs(JobInfo* first, JobInfo* last, int wake)
{
    // A worker keeps what it makes ready: it runs those jobs next, with the
    // group's data still in its cache, unless it is held up and idle workers
    // steal them.
    if (t_WorkerOfQueue == this)
    {
        std::atomic<uint32_t>& activity = m_PendingCells[t_WorkerIndex].activity;
        activity.store(activity.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        m_LocalJobs[t_WorkerIndex]->PushAll(first, last);
    }
    else
        m_JobStack->PushAll(first, last);
    if (wake > 0)
        ReleaseWorkers(wake);
}

void JobQueue::ReleaseWorkers(int runnable)
{
    // Workers that are looking for work take new work without a wake;
    // sleepers are woken only for the rest, so a steady flow of work costs no
    // system calls. (Two calls may both count on one looking worker; the
    // last one to stop looking wakes another if work is left, see
    // WorkerLoop.)
    // No worker asleep: nobody to wake (and the line of the looking
    // workers' count, which they write all the time, stays unread).
    if (m_AwakeWorkers.load(std::memory_order_seq_cst) >= m_WorkerCount)
        return;
    const int wanted = runnable < m_WorkerCount ? runnable : m_WorkerCount;
    const int wake = wanted - m_SpinningWorkers.load();
    if (wake > 0)
        m_Wake->Signal(wake);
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
    target->HandOverJobs(first, last, count);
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
    if (jobCount <= kMaxOwnedJobs)
    {
        if (group->ownedCapacity < static_cast<uint32_t>(jobCount) && !GrowOwnedJobs(group, jobCount))
        {
            FreeGroupNode(node);
            return nullptr;
        }
        first = group->ownedJobs;
        last = first + (jobCount - 1);
        for (JobInfo* job = first; job != last; ++job)
            job->SetNext(job + 1);
        last->SetNext(nullptr);
    }
    else
    {
        for (int i = 0; i < jobCount; ++i)
        {
            JobInfo* job = AllocateJobNode();
            if (job == nullptr)
            {
                FreePooledJobs(first);
                FreeGroupNode(node);
                return nullptr;
            }
            job->group = group;
            job->SetPooled(true);
            job->SetNext(nullptr);
            if (last != nullptr)
                last->SetNext(job);
            else
                first = job;
            last = job;
        }
    }
    group->lastJob = last;
    group->count.store(static_cast<uint32_t>(jobCount), std::memory_order_relaxed);
    group->dependency = dependency;
    group->startMode = 0;
    group->queue.store(this, std::memory_order_relaxed);
    // The second line's fields (completion, dependency array and count,
    // default mark) were put back when the group was freed.
    // A recycled group keeps its tag, which its last completion left even.
    group->head.Store(first, group->head.LoadTag());
    *firstJob = first;
    return group;
}

JobCompletionFence JobQueue::ScheduleGroup(JobGroup* group, int jobCount, int flags)
{
    // The group is still this thread's alone (other threads only read the
    // tag through old fences), so the two halves need no joint read.
    AtomicNode* list = group->head.LoadList();
    const uint64_t tag = group->head.LoadTag();
    if (list == nullptr)
        return JobCompletionFence();
    const JobCompletionFence fence{group, Tag32(tag) + 2};
    AddPendingJobs(jobCount);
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
        // One worker starts the group; it wakes others for the rest.
        ReleaseWorkers(1);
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
    job->SetWork(function, userData, 0);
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
        job->SetWork(function, userData, index++ | kJobIndexed | multi);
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
        job->SetWork(jobs[i].function, jobs[i].userData, static_cast<uint32_t>(i) | multi);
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
            FreePooledJobs(first);
            group->head.Store(nullptr, group->head.LoadTag());
            FreeGroupNode(group->node);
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
        job->SetWork(&NoOpJob, nullptr, index++ | kJobDependsOnArrayEntry | multi);
    }

    // The group runs from the start; each of its jobs waits behind its own fence.
    AtomicNode* list;
    uint64_t tag;
    group->head.Load(&list, &tag);
    const JobCompletionFence fence{group, Tag32(tag) + 2};
    AddPendingJobs(count);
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
    if (AtomicNode* node = PopJob(false, nullptr))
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
            job->SetWork(indexedFunction, userData, index++ | kJobIndexed | multi);
        else
            job->SetWork(function, userData, index++ | multi);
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
    AddPendingJobs(jobCount);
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
    // A thread of another queue (or any thread completing a group) may still
    // be waking this queue's workers for jobs it just handed over.
    while (m_HandOvers.load(std::memory_order_acquire) != 0)
        sched_yield();

    DrainAfterStop();
    if (JobGroup* group = m_DefaultDependency.group)
    {
        group->isDefault.store(false, std::memory_order_relaxed);
        FreeGroupNode(group->node);
    }
    m_DefaultDependency.Clear();
    if (s_RunningQueues.fetch_sub(1) == 1)
        FreeAllFreeNodes();

    DestroyAtomicQueue(m_GroupQueue, kMemThread);
    m_GroupQueue = nullptr;
    DestroyAtomicStack(m_JobStack);
    m_JobStack = nullptr;
    for (int i = 0; i < m_WorkerCount; ++i)
        DestroyAtomicStack(m_LocalJobs[i]);
    NUVEX_FREE(kMemThread, m_LocalJobs);
    m_LocalJobs = nullptr;
    NUVEX_FREE(kMemThread, m_PendingCells);
    m_PendingCells = nullptr;
    NUVEX_DELETE(m_Wake, kMemThread);
    m_Wake = nullptr;
}

void JobQueue::DrainAfterStop()
{
    // Work a stop-now left behind is dropped; pooled nodes go back for reuse.
    for (int i = -1; i < m_WorkerCount; ++i)
    {
        AtomicStack* stack = i < 0 ? m_JobStack : m_LocalJobs[i];
        FreePooledJobs(AsJob(stack->PopAll()));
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
            FreePooledJobs(AsJob(list));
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
    uint64_t tag = group->head.LoadTag();
    if (Tag32(tag) == fence.tag - 2 || Tag32(tag) == fence.tag - 1)
        return false;
    // Done: a full read of the head orders the group's work before the
    // caller's (the quick read of the tag alone does not).
    AtomicNode* list;
    group->head.Load(&list, &tag);
    return true;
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
    t_NodeCache.Flush();
    FreeAllFreeNodes();
    s_FreeStackGeneration.fetch_add(1);
    DestroyAtomicStack(s_FreeGroupNodes);
    DestroyAtomicStack(s_FreeJobNodes);
    DestroyAtomicStack(s_RetiredJobBlocks);
    s_RetiredJobBlocks = nullptr;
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
