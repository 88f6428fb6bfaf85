#pragma once
// Helpers shared by the job system's tests.
#include "Runtime/Jobs/JobSystem.h"
#include "Runtime/Threads/PlatformSemaphore.h"
#include <pthread.h>
#include <atomic>
#include <string>
#include <vector>

namespace jobtest
{
// Keeps `count` jobs of the process-wide queue busy (one per worker) until
// Release, so that the test knows nobody else runs jobs meanwhile.
class BusyWorkers
{
public:
    explicit BusyWorkers(int count)
        : m_Fences(static_cast<size_t>(count))
    {
        m_Started.Create();
        m_Release.Create();
        for (JobCompletionFence& fence : m_Fences)
            ScheduleJob(fence, &Block, this, kScheduleJobsStartNow);
        for (size_t i = 0; i < m_Fences.size(); ++i)
            m_Started.WaitForSignal();
    }
    ~BusyWorkers() { Release(); }

    void Release()
    {
        if (m_Released)
            return;
        m_Released = true;
        for (size_t i = 0; i < m_Fences.size(); ++i)
            m_Release.Signal();
        for (JobCompletionFence& fence : m_Fences)
            SyncFence(fence);
    }

private:
    static void Block(void* self)
    {
        BusyWorkers* busy = static_cast<BusyWorkers*>(self);
        busy->m_Started.Signal();
        busy->m_Release.WaitForSignal();
    }

    std::vector<JobCompletionFence> m_Fences;
    PlatformSemaphore m_Started;
    PlatformSemaphore m_Release;
    bool m_Released = false;
};

inline std::string CurrentThreadName()
{
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof(name));
    return name;
}
}
