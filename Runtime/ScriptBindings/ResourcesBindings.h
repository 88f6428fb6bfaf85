#pragma once
// The native sides of the script Resources.Load and Resources.LoadAll over
// the resource manager's table of lowercased paths. Main thread only.
#include <cstdint>
#include "Runtime/Scripting/ScriptingApi.h"

template<typename T, size_t Align>
class dynamic_array;

// What the bindings ask of the resource manager (manager slot 12), which
// installs itself when it loads. The stand-in has no resources.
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
};

IResourceTable& GetResourceTable();
void SetResourceTable(IResourceTable* table);

namespace Resources_Bindings
{
// The first object at exactly `path` ("\\" read as "/", compared lowercased)
// whose wrapper is of `systemType`'s class, or the matching component of a
// game object there; null when nothing matches. An exception of the
// component search lands in `exception` and ends the search.
ScriptingObjectPtr Load(const char* path, ScriptingSystemTypeObjectPtr systemType, ScriptingExceptionPtr* exception);
// The instance IDs of every matching object under `path` (a trailing "/" on
// either side ignored), in table order.
void LoadAll(const char* path, ScriptingSystemTypeObjectPtr systemType,
             dynamic_array<int32_t, alignof(int32_t)>& out, ScriptingExceptionPtr* exception);
} // namespace Resources_Bindings
