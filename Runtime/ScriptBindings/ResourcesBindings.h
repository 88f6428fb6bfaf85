#pragma once
// The native sides of the script Resources class over the resource
// manager's table of lowercased paths, and of the TextAsset, ScriptableObject,
// LayerMask and SortingLayer classes. Functions with an `exception` slot
// store a managed exception there instead of raising it. Main thread only.
#include <cstdint>
#include "Runtime/Scripting/ScriptingApi.h"

class AsyncOperation;
class Object;
template<typename T, size_t Align>
class dynamic_array;

// What the bindings ask of the resource manager (manager slot 12), which
// installs itself when it loads. The stand-in has no resources and cannot
// unload. Built-in resources come from the built-in resource index
// (Runtime/Misc/BuiltinResourceManager.h).
class IResourceTable
{
public:
    virtual ~IResourceTable() = default;
    virtual int32_t GetEntryCount() { return 0; }
    // Entries in key order: a lowercased path and an object's instance ID.
    virtual const char* GetEntryPath(int32_t index) { (void)index; return ""; }
    virtual int32_t GetEntryInstanceID(int32_t index) { (void)index; return 0; }
    // Loads what the entry's object depends on before it is used.
    virtual void LoadDependencies(int32_t instanceID) { (void)instanceID; }
    // Starts unloading the unused assets; a new operation (one reference for
    // the caller), or null when none could be started.
    virtual AsyncOperation* UnloadUnusedAssets() { return nullptr; }
};

IResourceTable& GetResourceTable();
void SetResourceTable(IResourceTable* table);

namespace Resources_Bindings
{
// The first object at exactly `path` ("\\" read as "/", ASCII capitals
// lowered; null read as empty) whose wrapper is of `systemType`'s class, or
// the matching component of a game object there; null when nothing matches.
// A null type is System.ArgumentNullException "systemTypeInstance". An
// exception of the component search lands in `exception` and ends the
// search.
ScriptingObjectPtr Load(const char* path, ScriptingSystemTypeObjectPtr systemType, ScriptingExceptionPtr* exception);
// Every matching object at or below the folder `path` (IsPathUnderFolder),
// in table order. A null path or type is System.ArgumentNullException
// ("path", "systemTypeInstance").
void LoadAll(const char* path, ScriptingSystemTypeObjectPtr systemType,
             dynamic_array<Object*, alignof(Object*)>& out, ScriptingExceptionPtr* exception);
// The built-in resource's wrapper (GetBuiltinResourceFromScript), null when
// there is none or it is not of the type's class; a null type is
// System.ArgumentNullException "type", an empty path System.ArgumentException
// "Invalid path".
ScriptingObjectPtr GetBuiltinResource(ScriptingSystemTypeObjectPtr type, const char* path, ScriptingExceptionPtr* exception);
// The started unload as a script AsyncOperation, or null.
ScriptingObjectPtr UnloadUnusedAssets();
} // namespace Resources_Bindings

// Registers the Resources, TextAsset, ScriptableObject, LayerMask and
// SortingLayer internal calls.
void RegisterResourcesInternalCalls();
