#pragma once
// The index of the assets in the project's Resources folders (the global
// manager of slot 12): a multimap from lower-case path to asset, and for each
// asset with dependencies the objects it needs, so that loading one asset
// loads what it needs first. Filled when the global managers file is read;
// every read replaces it. While it exists it answers the script Resources
// bindings (it installs itself as their IResourceTable). Main thread only.
//
// Serialized form: "m_Container" ("map" of "pair": "first" "string",
// "second" "PPtr<Object>"), then "m_DependentAssets" ("vector" of
// "ResourceManager_Dependency": "m_Object" "PPtr<Object>", "m_Dependencies"
// "vector" of "PPtr<Object>", aligned after it).
#include <cstdint>
#include <utility>
#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

// One container entry: a path and the asset (as an instance ID once read).
struct ResourceContainerEntry
{
    core::string first;
    SettingsObjectReference second;

    static const char* GetTypeString() { return "pair"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
};

struct ResourceManager_Dependency
{
    SettingsObjectReference m_Object;
    dynamic_array<SettingsObjectReference> m_Dependencies;

    static const char* GetTypeString() { return "ResourceManager_Dependency"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
};

class ResourceManager : public GlobalGameManager
{
public:
    using Entry = ResourceContainerEntry;
    using Range = std::pair<const Entry*, const Entry*>;

    ResourceManager(MemLabelId label, ObjectCreationMode mode);
    ~ResourceManager() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<ResourceManager>(); }
    // Yes for the index (the object model's flag; no for Object).
    bool HasNoObjectReferences() const override { return true; }

    // Every entry, in key order (bytes compared unsigned, a prefix first;
    // equal keys in the order they were read).
    Range GetAll() const;
    // The entries whose key equals `path` with ASCII capitals lowered (other
    // bytes compared as they are); empty when none.
    Range GetPathRange(core::string_ref path) const;
    // Loads the dependency closure of the asset: first every script asset of
    // the closure, then the rest depth first in record order; each ID is
    // visited once per pass and the asset itself is not loaded. Walks with
    // an explicit stack, so long chains cannot exhaust the thread's stack.
    void PreloadDependencies(int32_t instanceID);

    // Replaces the index (tests and the readers): entries are put in key
    // order, records sorted by instance ID.
    void SetContainer(dynamic_array<Entry> entries);
    void SetDependentAssets(dynamic_array<ResourceManager_Dependency> records);
    const dynamic_array<ResourceManager_Dependency>& GetDependentAssets() const { return m_DependentAssets; }

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    NUVEX_DECLARE_TRANSFER_ENTRIES

private:
    class Table;
    void SortAfterRead();
    const ResourceManager_Dependency* FindRecord(int32_t instanceID) const;

    dynamic_array<Entry> m_Container;
    dynamic_array<ResourceManager_Dependency> m_DependentAssets;
    Table* m_Table;
};

// The manager of slot 12, or null.
ResourceManager* GetResourceManagerPtr();
ResourceManager& GetResourceManager();

// The type the persistent manager recorded for a not yet loaded object
// (null: unknown). Installed by engine initialisation; until then objects
// that are not loaded count as not being scripts in the scripts-first pass.
using ResourceStoredTypeQuery = const NativeTypeRecord* (*)(int32_t instanceID);
void SetResourceStoredTypeQuery(ResourceStoredTypeQuery query);

// Registers "ResourceManager" (persistent type ID 147, module "Core") under
// GlobalGameManager.
void RegisterResourceManagerClass();
