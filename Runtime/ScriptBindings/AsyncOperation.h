#pragma once
// The native side of a script AsyncOperation: a reference-counted operation
// (scene loads and unloads, asset loads) that its managed object keeps alive
// until the object's finalizer releases it. The owner that made it holds
// the first reference.
#include <atomic>
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Scripting/ScriptingApi.h"

class Object;

// What a coroutine that yields an operation leaves with it: the call that
// resumes the coroutine (with the owner found by instance ID), its data, and
// the clean-up that drops the coroutine's reference afterwards.
struct AsyncOperationCoroutineCallback
{
    int32_t (*call)(Object* owner, void* userData) = nullptr;
    int32_t ownerInstanceID = 0;
    void* userData = nullptr;
    void (*cleanup)(void* userData) = nullptr;
};

class AsyncOperation
{
public:
    explicit AsyncOperation(MemLabelId label) : m_Label(label) {}
    virtual ~AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    void Retain() { m_RefCount.fetch_add(1, std::memory_order_seq_cst); }
    // The release that reaches 0 destroys the operation and frees it under
    // its label, on the main thread (MainThreadRelease.h).
    void Release();
    int32_t GetRefCount() const { return m_RefCount.load(); }
    MemLabelId GetMemoryLabel() const { return m_Label; }

    // The managed AsyncOperation object bound to this operation (strong GC
    // handle), or none.
    void SetManagedObject(ScriptingObjectPtr object);
    ScriptingObjectPtr GetManagedObject() const;
    void ReleaseManagedObject();

    // Finished: the completion step has run.
    virtual bool IsDone() const { return m_Done; }
    // The completion step (main thread): marks the operation done, forgets
    // a waiting coroutine's callback and resumes it (its call when the owner
    // is still loaded, then its clean-up).
    void Complete();
    bool HasCoroutineCallback() const { return m_CoroutineCallback.call != nullptr; }
    const AsyncOperationCoroutineCallback& GetCoroutineCallback() const { return m_CoroutineCallback; }
    void SetCoroutineCallback(const AsyncOperationCoroutineCallback& callback) { m_CoroutineCallback = callback; }
    // Forgets the callback without calling anything.
    void ClearCoroutineCallback() { m_CoroutineCallback = AsyncOperationCoroutineCallback(); }

private:
    std::atomic<int32_t> m_RefCount{1};
    MemLabelId m_Label;
    ScriptingGCHandle m_ManagedHandle = kScriptingGCHandleNone;
    AsyncOperationCoroutineCallback m_CoroutineCallback;
    bool m_Done = false;
};

// Allocates T under `label` and constructs it with (label, args...).
template<typename T, typename... Args>
T* NewAsyncOperation(MemLabelId label, Args&&... args);

// Binds a new managed object of `managedClass` to the operation: the native
// pointer goes into the object's first field and the operation keeps the
// object. Null when there is no class or the object cannot be made.
ScriptingObjectPtr BindAsyncOperationToManagedObject(AsyncOperation& operation, ScriptingClassPtr managedClass);
// A started operation (one reference, handed over) as a new script
// AsyncOperation (GetScriptBindingClasses().asyncOperation), whose finaliser
// gives the reference up. Null for null; when no managed object can be made
// the reference is given up here and the answer is null.
ScriptingObjectPtr WrapAsyncOperation(AsyncOperation* operation);
// The script finaliser's InternalDestroy: the managed handle is released,
// then one reference.
void AsyncOperation_InternalDestroy(AsyncOperation* operation);

#include "Runtime/Allocator/MemoryMacros.h"
template<typename T, typename... Args>
T* NewAsyncOperation(MemLabelId label, Args&&... args)
{
    void* memory = NUVEX_MALLOC_ALIGNED(label, sizeof(T), alignof(T) < 16 ? 16 : alignof(T));
    return memory != nullptr ? new (memory) T(label, static_cast<Args&&>(args)...) : nullptr;
}
