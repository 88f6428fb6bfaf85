#pragma once
// Engine requests that run over several frames and that script code can
// wait for (scene loads and unloads, unloading unused assets, asset-bundle
// loads, web requests).
//
// One operation is shared by up to four holders: its creator, the preload
// manager's queue, a waiting coroutine and the script-side wrapper object.
// It is counted atomically; the creator holds the first reference. The
// release that reaches 0 destroys the operation and frees it under its
// memory label on the main thread: a release from any other thread (the
// preload thread, the script runtime's finaliser) is carried out by the main
// thread at its next processing point (MainThreadRelease.h), so an
// operation is never freed while the main thread still works with it.
//
// Completion (InvokeCompletionEvent) runs on the main thread: it resumes a
// waiting coroutine and calls the wrapper's "InvokeCompletionEvent" script
// method, then forgets both, so that a second completion does nothing.
// Callbacks and the wrapper handle are touched on the main thread only.
#include <atomic>
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Scripting/ManagedObjectHandle.h"
#include "Runtime/Scripting/ScriptingForward.h"

class Object;

// Resumes the coroutine that waits (the behaviour running it, its data).
using AsyncOperationCoroutineFunction = int32_t (*)(Object* target, void* userData);
// Frees what the waiting coroutine registered (its data).
using AsyncOperationReleaseFunction = void (*)(void* userData);

class AsyncOperation
{
public:
    explicit AsyncOperation(MemLabelId label) : m_Label(label) {}
    // Releases the wrapper handle when one is held.
    virtual ~AsyncOperation();
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    // Any thread.
    void AddRef() { m_RefCount.fetch_add(1, std::memory_order_seq_cst); }
    void Release();
    int32_t GetRefCount() const { return m_RefCount.load(std::memory_order_seq_cst); }
    MemLabelId GetMemoryLabel() const { return m_Label; }

    // Stores the four values; the target becomes the behaviour's instance ID
    // (0 without one). All nulls clear the registration.
    void SetCoroutineCallback(AsyncOperationCoroutineFunction callback, Object* behaviour, void* userData,
                              AsyncOperationReleaseFunction releaseCallback);
    bool HasCoroutineCallback() const { return m_CoroutineCallback != nullptr; }
    void* GetCallbackUserData() const { return m_CallbackUserData; }
    int32_t GetCallbackTarget() const { return m_CallbackTarget; }
    // For an operation discarded before it completes: when a coroutine
    // callback is set, calls the release callback (when set) with the user
    // data and clears the coroutine callback; the coroutine is not resumed.
    void CancelCallback();

    // Takes a strong handle on the script wrapper with its pointer kept
    // (kind 2); a handle held before is released first.
    void SetManagedWrapper(ScriptingObjectPtr wrapper);
    // Releases the handle (number -1 afterwards); nothing without one.
    void ReleaseManagedWrapper();
    const ManagedObjectHandle& GetManagedWrapper() const { return m_ManagedWrapper; }

    virtual bool IsDone() const = 0;
    virtual float GetProgress() const = 0;
    // Operations without priorities or activation ignore the setters.
    virtual int32_t GetPriority() const { return 0; }
    virtual void SetPriority(int32_t priority) { (void)priority; }
    virtual bool GetActivationAllowed() const { return true; }
    virtual void SetActivationAllowed(bool allowed) { (void)allowed; }

    // Main thread. When a coroutine callback is set: resolves the target
    // (loading it if needed) and resumes the coroutine when the target
    // exists, then calls the release callback either way, once. Then, when
    // there is a wrapper object, invokes its "InvokeCompletionEvent" (a
    // thrown script exception is logged) and releases the wrapper handle.
    virtual void InvokeCompletionEvent();

private:
    std::atomic<int32_t> m_RefCount{1};
    MemLabelId m_Label;
    AsyncOperationCoroutineFunction m_CoroutineCallback = nullptr;
    AsyncOperationReleaseFunction m_ReleaseCallback = nullptr;
    void* m_CallbackUserData = nullptr;
    int32_t m_CallbackTarget = 0;
    ManagedObjectHandle m_ManagedWrapper;
};

// The contract of every operation the preload manager runs
// (PreloadManager.h): its heavy work on the preload thread, its integration
// on the main thread in time slices, its completion on the main thread.
enum PreloadOperationState : int32_t
{
    kPreloadOperationQueued = 0,
    // The preload thread has finished RunOnPreloadThread; integration may
    // still be under way.
    kPreloadOperationPerformed = 1,
    kPreloadOperationDone = 2
};

class PreloadManagerOperation : public AsyncOperation
{
public:
    // State 0, counters 0, priority 0, progress 0.
    explicit PreloadManagerOperation(MemLabelId label) : AsyncOperation(label) {}

    bool IsDone() const override { return GetState() == kPreloadOperationDone; }
    float GetProgress() const override { return m_Progress; }
    int32_t GetPriority() const override { return m_Priority; }
    void SetPriority(int32_t priority) override { m_Priority = priority; }

    // Milliseconds: the preload thread's work, the main-thread integration
    // just measured (FinishOnMainThread), all time-sliced integration, and
    // the whole run since the preload thread began.
    virtual void ReportTimings(float performMs, float mainThreadIntegrationMs, float timeSlicedIntegrationMs,
                               float totalMs);
    // On the preload thread.
    virtual void RunOnPreloadThread() = 0;
    // On the main thread, within `budgetMs`; true when integration is finished.
    virtual bool IntegrateInSlices(int32_t budgetMs);
    virtual void FinishOnMainThread() {}
    // True makes the next per-frame preloading step wait until every queued
    // and started operation has completed.
    virtual bool NeedsBlockingCompletion() { return false; }
    // False keeps the preload thread from starting the next operation until
    // this one's FinishOnMainThread has run.
    virtual bool CanContinueWithoutIntegration() { return true; }
    virtual const char* GetDebugName() { return ""; }

    // The state is written by the preload thread (1) and the main thread
    // (2), each after a full barrier; any thread may read it.
    PreloadOperationState GetState() const
    {
        return static_cast<PreloadOperationState>(m_State.load(std::memory_order_acquire));
    }
    void SetState(PreloadOperationState state)
    {
        std::atomic_thread_fence(std::memory_order_seq_cst);
        m_State.store(state, std::memory_order_release);
    }

    void SetProgress(float progress) { m_Progress = progress; }

    // Platform ticks (PlatformTicks.h), kept by the preload manager.
    uint64_t m_StartTicks = 0;
    uint64_t m_IntegrationTicks = 0;
    uint64_t m_PerformTicks = 0;

private:
    std::atomic<int32_t> m_State{kPreloadOperationQueued};
    int32_t m_Priority = 0;
    float m_Progress = 0.0f;
};

// Allocates T under `label` and constructs it with (label, args...): one
// reference, the caller's.
template<typename T, typename... Args>
T* NewAsyncOperation(MemLabelId label, Args&&... args);

// Creating a wrapper for a new operation: a new script object of
// `managedClass` whose native pointer field holds the operation, held by
// the operation (SetManagedWrapper). Null when there is no class or the
// object cannot be made.
ScriptingObjectPtr BindAsyncOperationToManagedObject(AsyncOperation& operation, ScriptingClassPtr managedClass);
// A started operation (one reference, handed over) as a new script
// AsyncOperation (GetScriptBindingClasses().asyncOperation): the wrapper
// owns the creator's reference and gives it up in its finaliser. Null for
// null; when no wrapper can be made the reference is given up here and the
// answer is null.
ScriptingObjectPtr WrapAsyncOperation(AsyncOperation* operation);
// The wrapper's finaliser ("NuvexEngine.AsyncOperation::InternalDestroy"):
// the wrapper handle is released, then one reference. Nothing for null.
void AsyncOperation_InternalDestroy(AsyncOperation* operation);
// "NuvexEngine.AsyncOperation::get_isDone" and "get_progress" over the
// wrapper: a wrapper without an operation raises System.ArgumentNullException
// naming the native pointer.
bool AsyncOperation_GetIsDone(ScriptingObjectPtr wrapper);
float AsyncOperation_GetProgress(ScriptingObjectPtr wrapper);

#include "Runtime/Allocator/MemoryMacros.h"
template<typename T, typename... Args>
T* NewAsyncOperation(MemLabelId label, Args&&... args)
{
    void* memory = NUVEX_MALLOC_ALIGNED(label, sizeof(T), alignof(T) < 16 ? 16 : alignof(T));
    return memory != nullptr ? new (memory) T(label, static_cast<Args&&>(args)...) : nullptr;
}
