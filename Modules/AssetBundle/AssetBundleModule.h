#pragma once
// The asset-bundle module's entry points: its class registration, its
// module callbacks (which install and clear the engine-wide IAssetBundle and
// the unused-asset collector's view of bundles) and the interface itself.
#include "Runtime/Interfaces/ModuleInterfaces.h"

// The module's IAssetBundle: one static instance.
class AssetBundleInterfaceImpl final : public IAssetBundle
{
public:
    const char* GetArchiveProtocol() const override;
    bool ResolveScenePath(const char* sceneName, core::string& scenePath, core::string& sceneFilePath,
                          core::string& sharedAssetsPath) override;
    // With no starting bundle.
    void CollectDependencies(const std::vector<ConstantString>& dependencyNames, dynamic_array<int32_t>& ids,
                             bool scriptsOnly) override;
    void CollectRetainedObjects(dynamic_array<int32_t>& out) override;
    bool IsAssetBundleType(const NativeTypeRecord* type) const override;
    bool CollectPreloadForName(Object* object, const char* name, dynamic_array<int32_t>& out) override;
};

AssetBundleInterfaceImpl& GetAssetBundleInterfaceImpl();

// Registers the module's native classes (player start-up, in place of the
// module's empty entry of the registration list).
void RegisterAssetBundleModuleTypes();
// Registers the module's callbacks with the module registry (player start-up,
// in place of the module's do-nothing entry of RegisterLinkedEngineModules):
// initialisation installs the interface and the engine's bundle caching
// (unless a caching service is installed), cleanup clears them.
void RegisterAssetBundleModuleCallbacks();
// The two callbacks (tests call them directly).
void InitializeAssetBundleModule();
void CleanupAssetBundleModule();
