#pragma once
// A native holder of a managed object: a GC handle of the script runtime,
// its kind, and (for strong handles) the object pointer itself, so that
// readers skip the handle table. Every engine object holds one for its
// script wrapper (Object.h); native records that script code sees outside
// the object tree begin with their own. A handle keeps its object from being
// collected unless it is weak.
//
// Not synchronised: one owner acquires, reads and releases (an engine
// object's wrapper is bound under the object lock). The holder has no
// destructor, so it may live in static storage; release it explicitly.
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"

enum ManagedObjectHandleKind : int32_t
{
    kManagedObjectHandleNone = 0,
    kManagedObjectHandleWeak = 1,
    // Strong, with the object pointer kept; any kind but 1 is strong.
    kManagedObjectHandleStrongCached = 2
};

struct ManagedObjectHandle
{
    // The runtime's handle number; kScriptingGCHandleNone (all ones, -1) for none.
    ScriptingGCHandle handle = kScriptingGCHandleNone;
    int32_t kind = kManagedObjectHandleNone;
    // The object, kept unless the handle is weak.
    ScriptingObjectPtr object = nullptr;

    // Stores the kind; no object gives no handle and a null pointer;
    // otherwise takes a weak (kind 1, no resurrection tracking) or a strong,
    // pinned (any other kind) handle on the object and keeps the pointer
    // unless the handle is weak. A handle held before is released first.
    void Acquire(ScriptingObjectPtr target, int32_t handleKind);
    void AcquireWeak(ScriptingObjectPtr target) { Acquire(target, kManagedObjectHandleWeak); }
    // Acquire with kind 2: strong, pointer kept.
    void AcquireStrongCached(ScriptingObjectPtr target) { Acquire(target, kManagedObjectHandleStrongCached); }
    // Frees the runtime handle when there is one, then kind 0, no handle,
    // null pointer. Releasing the none state does nothing.
    void Release();
    // Frees the runtime handle when there is one and leaves the fields as
    // they are (for a record about to be thrown away).
    void Free();

    bool HasHandle() const { return handle != kScriptingGCHandleNone; }
    // The wrapper the record holds: the kept pointer for kind 2, else null
    // without a handle and the handle's target with one (null for a
    // collected weak target).
    ScriptingObjectPtr GetTarget() const;
};
