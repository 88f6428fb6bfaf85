#pragma once
// The engine's own resources (error shader, default font with its material
// and texture, primitive meshes, the default GUI skin and its textures, the
// skinning compute shader, ...) live in one serialized file, addressed as
// "Library/nuvex default resources". This is the index of what that file
// holds, by (type, name), and the rule for handing objects out: an object is
// loaded through the persistent manager the first time it is asked for.
// Main thread only; the index has no lock and changes only at registration
// and clean-up.
#include <cstddef>
#include <cstdint>
#include "Runtime/BaseClasses/NativeTypeRecord.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class Object;

struct BuiltinResourceEntry
{
    const char* name = nullptr;                // static text, e.g. "Cube.fbx"
    const NativeTypeRecord* type = nullptr;    // the class the object has
    int64_t localIdentifier = 0;               // inside the resource file
    int32_t instanceID = 0;                    // given by the persistent manager

    // Names compared byte by byte; equal names by type: none first, then
    // the smaller persistent type ID (records without one by address).
    bool operator<(const BuiltinResourceEntry& other) const;
};

class BuiltinResourceManager
{
public:
    static constexpr const char* kResourcePath = "Library/nuvex default resources";

    BuiltinResourceManager();
    BuiltinResourceManager(const BuiltinResourceManager&) = delete;
    BuiltinResourceManager& operator=(const BuiltinResourceManager&) = delete;

    // Sets the resource path, allows access and registers every resource of
    // the file in its fixed order, asking the persistent manager for the
    // instance ID of each (which loads nothing); then sorts the index. Also
    // gives the primitive factory its built-in mesh lookup. Once, from the
    // graphics part of engine initialisation.
    void InitializeResources();

    // The object of (type, name), loaded on first request; null when the
    // pair is not in the index, the object cannot be loaded or is not of
    // `type` (or derived), each logging "The resource <name> could not be
    // loaded from the resource file!". Before registration every name but
    // "Soft.psd" answers null silently.
    Object* GetResource(const NativeTypeRecord* type, const char* name);
    template<typename T>
    T* GetResource(const char* name);
    // The instance ID of (type, name), 0 when there is no entry. Loads
    // nothing and logs nothing.
    int32_t GetResourceInstanceID(const NativeTypeRecord* type, const char* name) const;
    // Deletes the loaded object of (type, name), keeping its place in the
    // persistent manager: the next GetResource loads it again under the same
    // instance ID.
    void UnloadResource(const NativeTypeRecord* type, const char* name);
    // Deletes every loaded built-in object (taking each out of the
    // persistent manager) and empties the index; the path and the access
    // flag stay. From the graphics clean-up.
    void DestroyAllResources();

    const dynamic_array<BuiltinResourceEntry>& GetEntries() const { return m_Entries; }
    const core::string& GetResourcePath() const { return m_ResourcePath; }
    bool IsAccessAllowed() const { return m_AccessAllowed; }

private:
    const BuiltinResourceEntry* Find(const NativeTypeRecord* type, const char* name) const;

    dynamic_array<BuiltinResourceEntry> m_Entries;
    core::string m_ResourcePath;
    bool m_AccessAllowed;
};

// The one manager; it exists between the engine's start-up and shut-down
// callback lists (Create/Destroy run from them).
BuiltinResourceManager& GetBuiltinResourceManager();
void CreateBuiltinResourceManager();
void DestroyBuiltinResourceManager();

// The native side of the script call Resources.GetBuiltinResource(type,
// name): an empty name stores ArgumentException "Invalid path" in
// `exception` and consults nothing; otherwise the engine type of `klass`
// (or of its nearest base that has one) is looked up with `name`, and the
// object's wrapper is answered when its class is `klass` or derives from it,
// else null.
ScriptingObjectPtr GetBuiltinResourceFromScript(ScriptingClassPtr klass, const char* name, ScriptingExceptionPtr* exception);

template<typename T>
T* BuiltinResourceManager::GetResource(const char* name)
{
    return static_cast<T*>(GetResource(TypeOf<T>(), name));
}
