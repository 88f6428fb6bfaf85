#pragma once
// Slow work that must not compete with frame jobs (decompression, web and
// analytics requests, video and audio preparation) runs on the background
// worker: a job queue of its own, "BackgroundWorker", with low-priority
// workers whose temporary stacks are small. Its jobs hand small callbacks
// back to the main thread, which runs them once per frame from the player
// loop (BackgroundWorkerCallbacksCallback).
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Jobs/JobTypes.h"
#include <cstddef>

class JobQueue;
class AtomicQueue;
class AtomicStack;

class BackgroundWorker
{
public:
    static constexpr int kWorkerCount = 16;
    static constexpr size_t kWorkerTempAllocatorSize = 32768;

    // Starts the queue's workers (background priority, any processor).
    explicit BackgroundWorker(int workerCount = kWorkerCount);
    // Stops the queue (workers finish the work they find), then drops the
    // callbacks still queued without running them.
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    // One job on the background queue behind `dependency` (even when empty:
    // the background queue has no default dependency). Any thread.
    JobCompletionFence ScheduleJob(JobFunc function, void* userData, const JobCompletionFence& dependency,
                                   int flags = kScheduleJobsNone);
    // Queues function(userData) for the main thread's next processing pass.
    // Any thread.
    void QueueMainThreadCallback(JobFunc function, void* userData);
    // Runs the queued callbacks in the order they were queued, including any
    // queued while this runs. Main thread, once per frame.
    void ProcessMainThreadCallbacks();
    // Stops the background queue: workers finish the work they find, then exit.
    void Stop();

    JobQueue* GetQueue() const { return m_Queue; }

private:
    JobQueue* m_Queue = nullptr;
    AtomicQueue* m_MainThreadCallbacks = nullptr;
    AtomicStack* m_FreeNodes = nullptr;
    MemLabelId m_NodeLabel;
};

// The process-wide worker: created and destroyed with the job system.
void CreateBackgroundWorker(int workerCount = BackgroundWorker::kWorkerCount);
void DestroyBackgroundWorker();
BackgroundWorker* GetBackgroundWorker();

// Player-loop callback: runs the process-wide worker's main-thread callbacks.
void BackgroundWorkerCallbacksCallback();
