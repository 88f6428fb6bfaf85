#include "Modules/AssetBundle/AssetBundleManager.h"
#include <algorithm>
#include <atomic>
#include <cstring>
#include <set>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Archive/ArchiveStorageReader.h"
#include "Runtime/Archive/AssetBundleFileSystem.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Threads/Mutex.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
std::atomic<AssetBundleManager*> s_AssetBundleManager{nullptr};
Mutex s_AssetBundleManagerCreation;

void AssetBundleManagerStartup(void*)
{
    CreateAssetBundleManager();
}

void AssetBundleManagerShutdown(void*)
{
    DestroyAssetBundleManager();
}

StaticInitCleanup s_AssetBundleManagerNode(&AssetBundleManagerStartup, &AssetBundleManagerShutdown, 0);

// The container keys of a scene bundle, in key order; nothing for others.
void AssetBundleManagerSceneList(const AssetBundle& bundle, std::vector<core::string>& out)
{
    if (bundle.m_IsStreamedSceneAssetBundle == 0)
        return;
    for (const auto& entry : bundle.m_Container)
        out.push_back(entry.first);
}

core::string AssetBundleManagerShortName(const core::string& path)
{
    return DeletePathNameExtension(GetLastPathNameComponent(path));
}

// The class ID of stored scripts.
constexpr int32_t kAssetBundleManagerScriptClassID = 115;

bool AssetBundleManagerIsLoaded(int32_t id)
{
    ObjectLockScope lock;
    return GetLoadedObjectByInstanceID(id) != nullptr;
}

bool AssetBundleManagerUnderAssets(const char* name)
{
    static const char kAssets[] = "assets/";
    for (size_t i = 0; i < sizeof(kAssets) - 1; ++i)
    {
        char c = name[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != kAssets[i])
            return false;
    }
    return true;
}

bool AssetBundleManagerEndsWith(const char* text, const char* suffix)
{
    const size_t length = strlen(text);
    const size_t suffixLength = strlen(suffix);
    return length >= suffixLength && memcmp(text + length - suffixLength, suffix, suffixLength) == 0;
}
} // namespace

AssetBundleManager* GetAssetBundleManager()
{
    return s_AssetBundleManager.load(std::memory_order_acquire);
}

void CreateAssetBundleManager()
{
    Mutex::AutoLock lock(s_AssetBundleManagerCreation);
    if (s_AssetBundleManager.load(std::memory_order_acquire) == nullptr)
        s_AssetBundleManager.store(NUVEX_NEW(AssetBundleManager, kMemManager)(), std::memory_order_release);
}

void DestroyAssetBundleManager()
{
    Mutex::AutoLock lock(s_AssetBundleManagerCreation);
    AssetBundleManager* manager = s_AssetBundleManager.exchange(nullptr, std::memory_order_acq_rel);
    NUVEX_DELETE(manager, kMemManager);
}

size_t AssetBundleManager::LowerBound(const char* name) const
{
    size_t low = 0, high = m_BundlesByName.size();
    while (low < high)
    {
        const size_t middle = (low + high) / 2;
        if (strcmp(m_BundlesByName[middle].first.c_str(), name) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

void AssetBundleManager::RegisterBundle(AssetBundle* bundle)
{
    if (bundle == nullptr)
        return;
    std::vector<core::string> scenes;
    AssetBundleManagerSceneList(*bundle, scenes);
    ReadWriteLock::AutoWriteLock hold(m_Lock);
    if (bundle->m_IsStreamedSceneAssetBundle == 0)
    {
        const char* name = bundle->m_AssetBundleName.c_str();
        const size_t at = LowerBound(name);
        if (at < m_BundlesByName.size() && strcmp(m_BundlesByName[at].first.c_str(), name) == 0)
            m_BundlesByName[at].second = bundle;
        else
            m_BundlesByName.insert(m_BundlesByName.begin() + static_cast<ptrdiff_t>(at),
                                   NamedBundle(bundle->m_AssetBundleName, bundle));
    }
    for (const core::string& path : scenes)
    {
        auto inserted = m_ScenesByPath.emplace(path, bundle);
        if (inserted.second)
        {
            m_ScenesByShortName.emplace(AssetBundleManagerShortName(path), bundle);
            continue;
        }
        WarningString(FormatString("Scene '%s' from AssetBundle '%s' is already registered with another AssetBundle '%s'.",
                                   path.c_str(), bundle->GetName(), inserted.first->second->GetName())
                          .c_str());
    }
}

void AssetBundleManager::UnregisterBundle(AssetBundle* bundle)
{
    if (bundle == nullptr)
        return;
    std::vector<core::string> scenes;
    AssetBundleManagerSceneList(*bundle, scenes);
    ReadWriteLock::AutoWriteLock hold(m_Lock);
    if (bundle->m_IsStreamedSceneAssetBundle == 0)
    {
        const char* name = bundle->m_AssetBundleName.c_str();
        const size_t at = LowerBound(name);
        // The entry may already name a newer bundle of the same name, which
        // stays loaded and must stay findable.
        if (at < m_BundlesByName.size() && strcmp(m_BundlesByName[at].first.c_str(), name) == 0 &&
            m_BundlesByName[at].second == bundle)
            m_BundlesByName.erase(m_BundlesByName.begin() + static_cast<ptrdiff_t>(at));
    }
    for (const core::string& path : scenes)
    {
        SceneMap::iterator byPath = m_ScenesByPath.find(path);
        if (byPath != m_ScenesByPath.end() && byPath->second == bundle)
            m_ScenesByPath.erase(byPath);
        SceneMap::iterator byName = m_ScenesByShortName.find(AssetBundleManagerShortName(path));
        if (byName != m_ScenesByShortName.end() && byName->second == bundle)
            m_ScenesByShortName.erase(byName);
    }
}

AssetBundle* AssetBundleManager::FindBundleByName(const char* name)
{
    if (name == nullptr)
        return nullptr;
    ReadWriteLock::AutoReadLock hold(m_Lock);
    const size_t at = LowerBound(name);
    if (at < m_BundlesByName.size() && strcmp(m_BundlesByName[at].first.c_str(), name) == 0)
        return m_BundlesByName[at].second;
    return nullptr;
}

const AssetBundle* AssetBundleManager::FindHolder(int32_t id, const AssetBundle* bundle,
                                                  const std::vector<ConstantString>& names)
{
    if (bundle != nullptr && bundle->FindAssetInfo(id) != nullptr)
        return bundle;
    for (const ConstantString& name : names)
    {
        const size_t at = LowerBound(name.c_str());
        if (at < m_BundlesByName.size() && strcmp(m_BundlesByName[at].first.c_str(), name.c_str()) == 0 &&
            m_BundlesByName[at].second->FindAssetInfo(id) != nullptr)
            return m_BundlesByName[at].second;
    }
    return nullptr;
}

void AssetBundleManager::CollectDependencies(const AssetBundle* startingBundle,
                                             const std::vector<ConstantString>& dependencyNames,
                                             dynamic_array<int32_t>& ids, bool scriptsOnly)
{
    if (ids.empty() || (startingBundle != nullptr && startingBundle->m_ExplicitDataLayout != 0))
        return;
    struct Work
    {
        int32_t id;
        const AssetBundle* bundle;
        const std::vector<ConstantString>* names;
    };
    std::set<int32_t> visited;
    std::vector<Work> stack;
    auto seed = [&](const int32_t* list, size_t count, const AssetBundle* bundle, const std::vector<ConstantString>* names) {
        for (size_t i = 0; i < count; ++i)
        {
            if (visited.insert(list[i]).second && !AssetBundleManagerIsLoaded(list[i]))
                stack.push_back(Work{list[i], bundle, names});
        }
    };
    seed(ids.data(), ids.size(), startingBundle, &dependencyNames);
    dynamic_array<int32_t> preload(kMemTempAlloc);
    while (!stack.empty())
    {
        const Work work = stack.back();
        stack.pop_back();
        preload.clear();
        const AssetBundle* holder = nullptr;
        {
            ReadWriteLock::AutoReadLock hold(m_Lock);
            holder = FindHolder(work.id, work.bundle, *work.names);
            if (holder != nullptr)
                holder->AppendPreloadRange(work.id, preload);
        }
        if (holder != nullptr)
            seed(preload.data(), preload.size(), holder, &holder->m_Dependencies);
    }
    ids.clear();
    for (int32_t id : visited)
        ids.push_back(id);
    SortInstanceIDsForPreload(ids, scriptsOnly);
}

bool AssetBundleManager::ResolveScenePath(const char* sceneName, core::string& scenePath, core::string& sceneFilePath,
                                          core::string& sharedAssetsPath)
{
    if (sceneName == nullptr)
        return false;
    core::string prefix;
    core::string sceneFileName;
    {
        ReadWriteLock::AutoReadLock hold(m_Lock);
        AssetBundle* bundle = nullptr;
        if (strchr(sceneName, '/') == nullptr)
        {
            SceneMap::const_iterator found = m_ScenesByShortName.find(core::string(sceneName));
            if (found != m_ScenesByShortName.end())
            {
                bundle = found->second;
                for (const auto& entry : bundle->m_Container)
                {
                    if (AssetBundleManagerShortName(entry.first) == sceneName)
                    {
                        scenePath = entry.first;
                        break;
                    }
                }
            }
        }
        else
        {
            core::string key;
            if (!AssetBundleManagerUnderAssets(sceneName))
                key = "Assets/";
            key += sceneName;
            if (!AssetBundleManagerEndsWith(sceneName, ".nuvex"))
                key += ".nuvex";
            SceneMap::const_iterator found = m_ScenesByPath.find(key);
            if (found != m_ScenesByPath.end())
            {
                scenePath = found->first;
                bundle = found->second;
            }
        }
        ArchiveStorageReader* reader = bundle != nullptr ? bundle->GetArchiveReader() : nullptr;
        if (reader == nullptr || !reader->IsDirectoryKnown() || reader->GetNodes().empty())
            return false;
        prefix = AppendPathName(kArchiveProtocol, reader->GetMountPrefix());
        if (!bundle->FindSceneFileName(scenePath, sceneFileName))
        {
            sceneFileName = "BuildPlayer-";
            sceneFileName += AssetBundleManagerShortName(core::string(sceneName));
        }
    }
    sceneFilePath = AppendPathName(prefix, sceneFileName);
    sharedAssetsPath = AppendPathNameExtension(sceneFilePath, "sharedAssets");
    return true;
}

void AssetBundleManager::CollectRetainedObjects(dynamic_array<int32_t>& out)
{
    if (m_RequestTable.empty())
        return;
    std::set<int32_t> kept;
    {
        ReadWriteLock::AutoReadLock hold(m_Lock);
        for (const auto& request : m_RequestTable)
            for (int32_t id : *request.second)
                kept.insert(id);
    }
    for (int32_t id : kept)
        out.push_back(id);
}

size_t AssetBundleManager::GetNamedBundleCount()
{
    ReadWriteLock::AutoReadLock hold(m_Lock);
    return m_BundlesByName.size();
}

size_t AssetBundleManager::GetScenePathCount()
{
    ReadWriteLock::AutoReadLock hold(m_Lock);
    return m_ScenesByPath.size();
}

void SortInstanceIDsForPreload(dynamic_array<int32_t>& ids, bool scriptsOnly)
{
    PersistentManager* manager = GetPersistentManagerIfCreated();
    if (manager == nullptr || ids.empty())
        return;
    dynamic_array<const NativeTypeRecord*> types(kMemTempAlloc);
    dynamic_array<SerializedObjectIdentifier> identifiers(kMemTempAlloc);
    manager->InstanceIDsToTypes(ids.data(), ids.size(), types, &identifiers);
    struct Item
    {
        SerializedObjectIdentifier identifier;
        int32_t id;
        bool known;
    };
    std::vector<Item> items;
    items.reserve(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
    {
        const NativeTypeRecord* type = i < types.size() ? types[i] : nullptr;
        if (scriptsOnly && (type == nullptr || type->persistentTypeID != kAssetBundleManagerScriptClassID))
            continue;
        const bool known = i < identifiers.size() && identifiers[i].serializedFileIndex != -1;
        items.push_back(Item{known ? identifiers[i] : SerializedObjectIdentifier(), ids[i], known});
    }
    // The persistent manager reads by file, then by local identifier.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.known != b.known)
            return a.known;
        return a.known && a.identifier < b.identifier;
    });
    ids.clear();
    for (const Item& item : items)
        ids.push_back(item.id);
}
