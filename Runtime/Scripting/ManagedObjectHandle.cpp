#include "Runtime/Scripting/ManagedObjectHandle.h"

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
    handle = ScriptingGCHandleNew(target, false);
    object = target;
}

void ManagedObjectHandle::Release()
{
    if (handle != kScriptingGCHandleNone)
        ScriptingGCHandleFree(handle);
    handle = kScriptingGCHandleNone;
    kind = kManagedObjectHandleNone;
    object = nullptr;
}

ScriptingObjectPtr ManagedObjectHandle::GetTarget() const
{
    if (kind == kManagedObjectHandleStrongCached)
        return object;
    return ScriptingGCHandleGetTarget(handle);
}
