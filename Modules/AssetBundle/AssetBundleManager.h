#pragma once
// The registry of loaded asset bundles: bundles by name (to follow one
// bundle's dependencies into another), scenes by path and by short name
// (for scene loading) and the preload closure of assets about to load.
//
// One engine-wide object ("AssetBundleManager" in the group "Managers"),
// created at engine start-up and destroyed at shutdown. Bundles register on
// the main thread; scene loading asks from the preload thread, so every
// query takes the read side of the registry's lock and registration the
// write side. The object lock is taken only briefly (to test whether an
// object is loaded), never while waiting for the registry's lock.
#include <unordered_map>
#include <utility>
#include <vector>
#include "Runtime/Threads/ReadWriteLock.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Modules/AssetBundle/AssetBundle.h"

class AssetBundleManager
{
public:
    AssetBundleManager() = default;
    AssetBundleManager(const AssetBundleManager&) = delete;
    AssetBundleManager& operator=(const AssetBundleManager&) = delete;

    // A bundle that is not a streamed-scene bundle is listed under its name
    // (the newest of a name wins); a scene bundle's container keys become
    // its scenes (the first bundle of a path keeps it, with a warning).
    void RegisterBundle(AssetBundle* bundle);
    // Removes the name entry and the scene entries that name this bundle
    // (a newer bundle of the same name keeps its entry). Null does nothing.
    void UnregisterBundle(AssetBundle* bundle);
    AssetBundle* FindBundleByName(const char* name);

    // Replaces `ids` by every ID reachable from them through the preload
    // ranges of objects not loaded yet (each once, in file-reading order;
    // only scripts when `scriptsOnly`). The starting bundle (or none) and its
    // dependency names decide where each ID is looked up. Nothing changes
    // for an empty array or a starting bundle with an explicit data layout.
    void CollectDependencies(const AssetBundle* startingBundle, const std::vector<ConstantString>& dependencyNames,
                             dynamic_array<int32_t>& ids, bool scriptsOnly);
    // The scene's registered path, its scene file inside the bundle's archive
    // and the shared-assets file beside it; false when no loaded bundle
    // holds the scene.
    bool ResolveScenePath(const char* sceneName, core::string& scenePath, core::string& sceneFilePath,
                          core::string& sharedAssetsPath);
    // The instance IDs the request table lists, ascending, each once.
    void CollectRetainedObjects(dynamic_array<int32_t>& out);

    // Tests.
    size_t GetNamedBundleCount();
    size_t GetScenePathCount();
    ReadWriteLock& GetLock() { return m_Lock; }

private:
    typedef std::pair<ConstantString, AssetBundle*> NamedBundle;
    typedef std::unordered_map<core::string, AssetBundle*, AssetBundleStringHash> SceneMap;

    // Under the read lock: the bundle holding the ID, looked up in the
    // given bundle first, then in the named dependencies in order.
    const AssetBundle* FindHolder(int32_t id, const AssetBundle* bundle, const std::vector<ConstantString>& names);
    size_t LowerBound(const char* name) const;

    std::vector<NamedBundle> m_BundlesByName;
    // The objects that hold lists of IDs to keep loaded; nothing adds to it
    // yet.
    std::unordered_map<const void*, const dynamic_array<int32_t>*> m_RequestTable;
    SceneMap m_ScenesByPath;
    SceneMap m_ScenesByShortName;
    ReadWriteLock m_Lock;
};

// The registry, null before engine start-up created it and after shutdown.
AssetBundleManager* GetAssetBundleManager();
// Creates (once) and destroys it; the module's start-up and shutdown
// callbacks call these.
void CreateAssetBundleManager();
void DestroyAssetBundleManager();

// Sorts instance IDs into the order the persistent manager reads them from
// their files (IDs it does not know keep their order at the end); with
// `scriptsOnly` only objects stored as scripts are kept.
void SortInstanceIDsForPreload(dynamic_array<int32_t>& ids, bool scriptsOnly);
