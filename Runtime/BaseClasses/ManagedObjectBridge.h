#pragma once
// What the object model asks of the script runtime about managed wrappers
// of native objects. The scripting bridge installs the real runtime; until
// then no handle is ever taken and no managed object exists.
#include <cstdint>

class Object;
struct ScriptingObject;

class IManagedObjectBridge
{
public:
    virtual ~IManagedObjectBridge() = default;

    // A weak (kind 1) or strong handle on the managed object; -1 for none.
    virtual int64_t AcquireHandle(ScriptingObject* object, int32_t kind);
    virtual void ReleaseHandle(int64_t handle);
    // The managed object a handle holds; null for a collected weak target.
    virtual ScriptingObject* GetHandleTarget(int64_t handle);
    // The wrapper's native-object field (`m_CachedPtr`).
    virtual void SetNativePtr(ScriptingObject* object, Object* native);
    virtual Object* GetNativePtr(ScriptingObject* object);
};

IManagedObjectBridge& GetManagedObjectBridge();
// Installs a bridge (null restores the stand-in). The caller keeps it alive.
void SetManagedObjectBridge(IManagedObjectBridge* bridge);
