#include "Modules/AssetBundle/AssetBundleModule.h"
#include "Modules/AssetBundle/AssetBundle.h"
#include "Modules/AssetBundle/AssetBundleManager.h"
#include "Modules/AssetBundle/AssetBundleManifest.h"
#include "Runtime/Archive/AssetBundleFileSystem.h"
#include "Modules/AssetBundle/EngineBundleCaching.h"
#include "Runtime/GarbageCollector/GarbageCollectSharedAssets.h"
#include "Runtime/Interfaces/ModuleCallbackRegistry.h"

namespace
{
AssetBundleInterfaceImpl s_AssetBundleInterface;
const ModuleTypePairTable kAssetBundleModuleNoPairs = {nullptr, 0};

bool AssetBundleCollectorIsBundleType(const NativeTypeRecord* type)
{
    return s_AssetBundleInterface.IsAssetBundleType(type);
}

void AssetBundleCollectorKept(dynamic_array<int32_t, alignof(int32_t)>& out)
{
    s_AssetBundleInterface.CollectRetainedObjects(out);
}

const AssetBundleCollectorInterface kAssetBundleCollector = {&AssetBundleCollectorIsBundleType, &AssetBundleCollectorKept};
} // namespace

const char* AssetBundleInterfaceImpl::GetArchiveProtocol() const
{
    return kArchiveProtocol;
}

bool AssetBundleInterfaceImpl::ResolveScenePath(const char* sceneName, core::string& scenePath,
                                                core::string& sceneFilePath, core::string& sharedAssetsPath)
{
    AssetBundleManager* manager = GetAssetBundleManager();
    return manager != nullptr && manager->ResolveScenePath(sceneName, scenePath, sceneFilePath, sharedAssetsPath);
}

void AssetBundleInterfaceImpl::CollectDependencies(const std::vector<ConstantString>& dependencyNames,
                                                   dynamic_array<int32_t>& ids, bool scriptsOnly)
{
    if (AssetBundleManager* manager = GetAssetBundleManager())
        manager->CollectDependencies(nullptr, dependencyNames, ids, scriptsOnly);
}

void AssetBundleInterfaceImpl::CollectRetainedObjects(dynamic_array<int32_t>& out)
{
    if (AssetBundleManager* manager = GetAssetBundleManager())
        manager->CollectRetainedObjects(out);
}

bool AssetBundleInterfaceImpl::IsAssetBundleType(const NativeTypeRecord* type) const
{
    return type != nullptr && type == TypeOf<AssetBundle>();
}

bool AssetBundleInterfaceImpl::CollectPreloadForName(Object* object, const char* name, dynamic_array<int32_t>& out)
{
    if (object == nullptr || !IsDerivedFromTypeIndex(object->GetRuntimeTypeIndex(), TypeOf<AssetBundle>()))
        return false;
    const AssetBundle& bundle = static_cast<const AssetBundle&>(*object);
    const AssetBundle::Range range = bundle.FindContainerRange(name);
    for (auto it = range.first; it != range.second; ++it)
        bundle.AppendPreloadEntries(it->second, out);
    return range.first != range.second;
}

AssetBundleInterfaceImpl& GetAssetBundleInterfaceImpl()
{
    return s_AssetBundleInterface;
}

void InitializeAssetBundleModule()
{
    SetAssetBundleInterface(&s_AssetBundleInterface);
    SetAssetBundleCollectorInterface(&kAssetBundleCollector);
    InstallEngineBundleCaching();
}

void CleanupAssetBundleModule()
{
    SetAssetBundleInterface(nullptr);
    SetAssetBundleCollectorInterface(nullptr);
    RemoveEngineBundleCaching();
}

void RegisterAssetBundleModuleTypes()
{
    RegisterAssetBundleClass();
    RegisterAssetBundleManifestClass();
}

void RegisterAssetBundleModuleCallbacks()
{
    RegisterModuleCallbacks(kAssetBundleModuleNoPairs, &InitializeAssetBundleModule, &CleanupAssetBundleModule);
}
