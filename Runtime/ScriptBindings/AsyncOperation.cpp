#include "Runtime/ScriptBindings/AsyncOperation.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include "Runtime/ScriptBindings/ScriptBindingRegistration.h"

namespace
{
void DestroyOperation(void* memory)
{
    AsyncOperation* operation = static_cast<AsyncOperation*>(memory);
    const MemLabelId label = operation->GetMemoryLabel();
    operation->~AsyncOperation();
    NUVEX_FREE(label, memory);
}
} // namespace

void AsyncOperation::Release()
{
    if (m_RefCount.fetch_sub(1, std::memory_order_seq_cst) == 1)
        ReleaseOnMainThread(&DestroyOperation, this);
}

void AsyncOperation::SetManagedObject(ScriptingObjectPtr object)
{
    ReleaseManagedObject();
    if (object != nullptr)
        m_ManagedHandle = ScriptingGCHandleNew(object, false);
}

ScriptingObjectPtr AsyncOperation::GetManagedObject() const
{
    return m_ManagedHandle != kScriptingGCHandleNone ? ScriptingGCHandleGetTarget(m_ManagedHandle) : nullptr;
}

void AsyncOperation::ReleaseManagedObject()
{
    if (m_ManagedHandle == kScriptingGCHandleNone)
        return;
    ScriptingGCHandleFree(m_ManagedHandle);
    m_ManagedHandle = kScriptingGCHandleNone;
}

void AsyncOperation::Complete()
{
    m_Done = true;
    const AsyncOperationCoroutineCallback callback = m_CoroutineCallback;
    if (callback.call == nullptr)
        return;
    // Forgotten before the coroutine runs: its release drops its reference
    // to this operation, which may be the last, and the coroutine may yield
    // another operation that sets a callback of its own.
    ClearCoroutineCallback();
    Retain();
    if (Object* owner = GetLoadedObjectByInstanceID(callback.ownerInstanceID))
        callback.call(owner, callback.userData);
    if (callback.cleanup != nullptr)
        callback.cleanup(callback.userData);
    Release();
}

ScriptingObjectPtr BindAsyncOperationToManagedObject(AsyncOperation& operation, ScriptingClassPtr managedClass)
{
    if (managedClass == nullptr)
        return nullptr;
    ScriptingObjectPtr object = ScriptingObjectNew(managedClass);
    if (object == nullptr)
        return nullptr;
    ScriptingObjectSetNativePtr(object, &operation);
    operation.SetManagedObject(object);
    return object;
}

void AsyncOperation_InternalDestroy(AsyncOperation* operation)
{
    if (operation == nullptr)
        return;
    operation->ReleaseManagedObject();
    operation->Release();
}

ScriptingObjectPtr WrapAsyncOperation(AsyncOperation* operation)
{
    if (operation == nullptr)
        return nullptr;
    ScriptingObjectPtr object = BindAsyncOperationToManagedObject(*operation, GetScriptBindingClasses().asyncOperation);
    if (object == nullptr)
        operation->Release();
    return object;
}
