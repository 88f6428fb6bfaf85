#include "Runtime/Scripting/ManagedObjectHandle.h"
#include "Runtime/Scripting/ScriptingApi.h"

void ManagedObjectHandle::Acquire(ScriptingObjectPtr target, int32_t handleKind)
{
    // Overwriting a held handle would leak it and pin its object for good.
    Release();
    kind = handleKind;
    if (target == nullptr)
        return;
    if (handleKind == kManagedObjectHandleWeak)
    {
        handle = ScriptingGCHandleNewWeak(target, false);
        return;
    }
    handle = ScriptingGCHandleNew(target, true);
    object = target;
}

void ManagedObjectHandle::Release()
{
    Free();
    handle = kScriptingGCHandleNone;
    kind = kManagedObjectHandleNone;
    object = nullptr;
}

void ManagedObjectHandle::Free()
{
    if (handle != kScriptingGCHandleNone)
        ScriptingGCHandleFree(handle);
}

ScriptingObjectPtr ManagedObjectHandle::GetTarget() const
{
    if (kind == kManagedObjectHandleStrongCached)
        return object;
    return ScriptingGCHandleGetTarget(handle);
}
