#pragma once
// The small types every user of the job system sees: the completion fence,
// the job function signatures and the scheduling flags. Kept free of includes
// so that any header may carry a fence.
#include <cstdint>

struct JobGroup;

// A job without an index, and the completion function of a group.
typedef void (*JobFunc)(void* userData);
// One index job of a for-each group: called once per index 0..count-1.
typedef void (*JobForEachFunc)(void* userData, unsigned index);

enum JobScheduleFlags : int32_t
{
    kScheduleJobsNone = 0,
    // Place the jobs at once instead of queueing the group for a worker.
    kScheduleJobsStartNow = 1 << 0,
    // Do not depend on the queue's default dependency.
    kScheduleJobsIgnoreDefaultDependency = 1 << 1
};

// Refers to one use of a job group: the work is complete once the group's tag
// is neither `tag - 2` (not started) nor `tag - 1` (running). A null group
// means no work and is always complete. Groups are recycled; the tag makes a
// fence to an earlier use of a reused group read as complete.
struct JobCompletionFence
{
    JobGroup* group = nullptr;
    uint32_t tag = 0;

    // Forgets the work without waiting for it.
    void Clear()
    {
        group = nullptr;
        tag = 0;
    }
    bool HasGroup() const { return group != nullptr; }
};

inline bool operator==(const JobCompletionFence& a, const JobCompletionFence& b)
{
    return a.group == b.group && a.tag == b.tag;
}

// One entry of ScheduleDifferentJobsConcurrent.
struct JobFunctionAndData
{
    JobFunc function;
    void* userData;
};
