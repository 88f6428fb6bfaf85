#pragma once
// Runs PreloadManagerOperations (AsyncOperation.h) strictly one after
// another in priority order: each does its heavy work on the background
// thread "NuvexPreload" (RunOnPreloadThread), is integrated on the main
// thread in time slices (IntegrateInSlices), and completes on the main
// thread (FinishOnMainThread, timing report, completion event). Scene
// loads and unloads, unloading unused assets and asset-bundle loads all
// queue here.
//
// Threads: the main thread calls UpdatePreloading (once per frame, from
// "EarlyUpdate/UpdatePreloading"), IntegrateStep, WaitUntilIdle and Stop;
// the preload thread runs the operations' thread work; Enqueue and HasWork
// may be called from any thread. The queue lock guards the pending queue and
// the integration list and is held only for list edits and the
// NeedsBlockingCompletion scan, never across an operation's work.
//
// Invariants: an operation is in at most one of the two lists; a pending
// operation has state 0; only the front of the integration list is
// integrated and completed. Each listed operation holds one reference of
// the queue.
#include <cstdint>
#include "Runtime/Threads/Mutex.h"
#include "Runtime/Threads/PlatformSemaphore.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/DynamicArray.h"

class PreloadManagerOperation;

// IntegrateStep flags.
enum PreloadIntegrateFlags : uint32_t
{
    // Stopping: the thread is not started, and the front operation completes
    // even when it forbids activation.
    kPreloadIntegrateStopping = 1u << 0,
    // Waiting for all: the front operation completes even when it forbids
    // activation.
    kPreloadIntegrateWaitForAll = 1u << 1
};

class PreloadManager
{
public:
    static constexpr size_t kTempAllocatorSize = 262144;

    // The thread is not started: the first main-thread step that finds
    // work starts it. Priority 1 (a 4 ms frame budget).
    PreloadManager();
    // Stop, then frees the lists.
    ~PreloadManager();
    PreloadManager(const PreloadManager&) = delete;
    PreloadManager& operator=(const PreloadManager&) = delete;

    // Any thread: takes a reference, appends the operation to the pending
    // queue and signals the thread's work semaphore. Does not start the thread.
    void Enqueue(PreloadManagerOperation& operation);
    // The per-frame step: waits until idle when an operation asks for a
    // blocking completion, else integrates within the frame budget of the
    // thread's priority (0: 2 ms, 1: 4 ms, 2: 10 ms, 3: 4 ms, 4: 50 ms,
    // other: 4 ms); then invokes GlobalCallbacks::loadingStep with false.
    void UpdatePreloading();
    // Integrates the front operation within `budgetMs` and completes it when
    // its thread work is done and it may complete (see the flags). True
    // when an operation completed.
    bool IntegrateStep(uint32_t flags, int32_t budgetMs);
    // Blocks until both lists are empty, integrating in 16 ms slices at
    // priority 4, activation flags notwithstanding.
    void WaitUntilIdle();
    // True when either list holds an operation.
    bool HasWork();
    // Ends the thread: started operations are finished and completed,
    // pending ones are cancelled (their coroutine release callbacks run)
    // and released without completing.
    void Stop();

    // The thread's priority, which chooses the frame budget.
    ThreadPriority GetThreadPriority() const { return m_Thread.GetPriority(); }
    void SetThreadPriority(ThreadPriority priority) { m_Thread.SetPriority(priority); }
    bool IsThreadRunning() const { return m_Thread.IsRunning(); }
    const Thread& GetThread() const { return m_Thread; }
    // The frame budget in milliseconds for a thread priority.
    static int32_t GetFrameBudgetMs(int32_t priority);

private:
    static void* ThreadEntry(void* self);
    void RunThreadLoop();
    void ProcessOneOperation();
    void StartThreadIfNeeded(uint32_t flags);

    Thread m_Thread;
    PlatformSemaphore m_WorkSemaphore;
    PlatformSemaphore m_IntegrationSemaphore;
    Mutex m_QueueMutex;
    dynamic_array<PreloadManagerOperation*> m_PendingQueue;
    dynamic_array<PreloadManagerOperation*> m_IntegrationList;
    void* m_ScriptDomain = nullptr;
};

// The process's preload manager, created on first use.
PreloadManager& GetPreloadManager();
// The instance when it exists, else null.
PreloadManager* GetPreloadManagerPtr();
// The quit sequence: Stop, when the instance exists.
void StopPreloadManager();
// Player clean-up: destroys the instance (Stop first) when it exists.
void ReleasePreloadManager();
// Enqueue on the process's preload manager (the shape of the unused-asset
// collector's queue seam).
void EnqueuePreloadOperation(PreloadManagerOperation& operation);

// Fills the player loop's "EarlyUpdate/UpdatePreloading" hook with the
// process's preload manager's UpdatePreloading; clearing empties it.
void InstallPreloadManagerLoopHooks();
void ClearPreloadManagerLoopHooks();

// Hooks the preload manager calls in other subsystems, null until their
// owners install them.
struct PreloadManagerHooks
{
    // Hands the current quality level's asynchronous-upload time slice and
    // buffer size to the graphics device.
    void (*configureAsyncUpload)() = nullptr;
    // Sleeps the main thread while it waits (seconds); null sleeps for real
    // (Thread::Sleep). Tests install one that never sleeps.
    void (*sleep)(double seconds) = nullptr;
};
PreloadManagerHooks& GetPreloadManagerHooks();
