#pragma once
// The native side of a script AsyncOperation: a reference-counted operation
// (scene loads and unloads, asset loads) that its managed object keeps alive
// until the object's finalizer releases it. The owner that made it holds
// the first reference.
#include <atomic>
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Scripting/ScriptingApi.h"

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

private:
    std::atomic<int32_t> m_RefCount{1};
    MemLabelId m_Label;
    ScriptingGCHandle m_ManagedHandle = kScriptingGCHandleNone;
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
