#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/ScriptBindings/BindingConventions.h"
#include "Runtime/ScriptBindings/MainThreadRelease.h"
#include "Runtime/ScriptBindings/ScriptBindingRegistration.h"
#include "Runtime/Scripting/CoreScriptingClasses.h"
#include "Runtime/Scripting/ScriptMethodCall.h"

namespace
{
void AsyncOperationDestroy(void* memory)
{
    AsyncOperation* operation = static_cast<AsyncOperation*>(memory);
    const MemLabelId label = operation->GetMemoryLabel();
    operation->~AsyncOperation();
    NUVEX_FREE(label, memory);
}
} // namespace

AsyncOperation::~AsyncOperation()
{
    ReleaseManagedWrapper();
}

void AsyncOperation::Release()
{
    // fetch_sub is a full barrier: everything the releasing thread wrote is
    // visible to the destructor.
    if (m_RefCount.fetch_sub(1, std::memory_order_seq_cst) == 1)
        ReleaseOnMainThread(&AsyncOperationDestroy, this);
}

void AsyncOperation::SetCoroutineCallback(AsyncOperationCoroutineFunction callback, Object* behaviour, void* userData,
                                          AsyncOperationReleaseFunction releaseCallback)
{
    m_CoroutineCallback = callback;
    m_CallbackTarget = behaviour != nullptr ? behaviour->GetInstanceID() : 0;
    m_CallbackUserData = userData;
    m_ReleaseCallback = releaseCallback;
}

void AsyncOperation::CancelCallback()
{
    if (m_CoroutineCallback == nullptr)
        return;
    const AsyncOperationReleaseFunction release = m_ReleaseCallback;
    void* const userData = m_CallbackUserData;
    SetCoroutineCallback(nullptr, nullptr, nullptr, nullptr);
    if (release != nullptr)
        release(userData);
}

void AsyncOperation::SetManagedWrapper(ScriptingObjectPtr wrapper)
{
    m_ManagedWrapper.AcquireStrongCached(wrapper);
}

void AsyncOperation::ReleaseManagedWrapper()
{
    if (m_ManagedWrapper.HasHandle())
        m_ManagedWrapper.Release();
}

void AsyncOperation::InvokeCompletionEvent()
{
    // The coroutine's release callback drops its reference to this
    // operation, which may be the last one; the operation must outlive this
    // call.
    AddRef();
    if (m_CoroutineCallback != nullptr)
    {
        // Forgotten before anything runs: the resumed coroutine may yield
        // another operation, and a second completion must find nothing.
        const AsyncOperationCoroutineFunction callback = m_CoroutineCallback;
        const AsyncOperationReleaseFunction release = m_ReleaseCallback;
        void* const userData = m_CallbackUserData;
        const int32_t target = m_CallbackTarget;
        SetCoroutineCallback(nullptr, nullptr, nullptr, nullptr);
        if (Object* behaviour = ResolvePPtr(&target))
            callback(behaviour, userData);
        if (release != nullptr)
            release(userData);
    }

    ScriptingObjectPtr wrapper = m_ManagedWrapper.GetTarget();
    if (wrapper != nullptr)
    {
        const CoreScriptingClasses* core = GetCoreScriptingClasses();
        ScriptMethodCall call;
        call.InitWithObjectAndMethod(wrapper, core != nullptr ? core->asyncOperation_InvokeCompletionEvent : nullptr);
        InvokeScriptMethod(call, nullptr);
        ReleaseManagedWrapper();
    }
    Release();
}

void PreloadManagerOperation::ReportTimings(float performMs, float mainThreadIntegrationMs,
                                            float timeSlicedIntegrationMs, float totalMs)
{
    (void)performMs;
    (void)mainThreadIntegrationMs;
    (void)timeSlicedIntegrationMs;
    (void)totalMs;
}

bool PreloadManagerOperation::IntegrateInSlices(int32_t budgetMs)
{
    (void)budgetMs;
    return true;
}

ScriptingObjectPtr BindAsyncOperationToManagedObject(AsyncOperation& operation, ScriptingClassPtr managedClass)
{
    if (managedClass == nullptr)
        return nullptr;
    ScriptingObjectPtr object = ScriptingObjectNew(managedClass);
    if (object == nullptr)
        return nullptr;
    ScriptingObjectSetNativePtr(object, &operation);
    operation.SetManagedWrapper(object);
    return object;
}

void AsyncOperation_InternalDestroy(AsyncOperation* operation)
{
    if (operation == nullptr)
        return;
    operation->ReleaseManagedWrapper();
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

bool AsyncOperation_GetIsDone(ScriptingObjectPtr wrapper)
{
    return static_cast<AsyncOperation*>(BindingNativeSelf(wrapper))->IsDone();
}

float AsyncOperation_GetProgress(ScriptingObjectPtr wrapper)
{
    return static_cast<AsyncOperation*>(BindingNativeSelf(wrapper))->GetProgress();
}
