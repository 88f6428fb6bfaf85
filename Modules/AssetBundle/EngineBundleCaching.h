#pragma once
// The engine's bundle cache (Runtime/Misc/CachingManager.h) as the caching
// service of bundle downloads (BundleCachingService.h): the current cache
// for writing, folder names, look-ups in every cache (old flat folders moved
// into the current cache), temporary folders below "NuvexCache/Temp",
// moves into place and the in-use marks of open bundles. The manager is
// reached on first use, so installing creates nothing on disk.
#include "Modules/AssetBundle/BundleCachingService.h"

class CachingManager;

class EngineBundleCaching final : public IBundleCaching
{
public:
    // Null: the engine's manager (GetCachingManager), reached on each call.
    explicit EngineBundleCaching(CachingManager* manager = nullptr) : m_Manager(manager) {}

    IBundleCache* GetCurrentCache() override;
    core::string GetTemporaryFolderPath(IBundleCache& cache) override;
    core::string GetCacheFolderName(const core::string& source, const core::string& name, const Hash128& hash) override;
    // `candidate` is the folder found; nothing is named for deletion when
    // no cache holds a valid folder.
    bool FindCachedBundle(const core::string& source, const core::string& name, const Hash128& hash, IBundleCache*& cache,
                          core::string& folder, std::vector<core::string>& files, core::string& candidate) override;
    core::string EnsureCacheFolder(IBundleCache& cache) override;
    bool MoveFolderIntoPlace(const char* from, const char* to) override;
    void ReleaseFolder(const char* folder) override;
    bool GetCompressionEnabled() override;
    time_t GetCurrentTime() override;

private:
    CachingManager& Manager();

    CachingManager* m_Manager;
};

// Installs one EngineBundleCaching over the engine's manager unless a
// caching service is installed already (the asset-bundle module's
// initialisation); the removal takes it out only when it is still the one.
void InstallEngineBundleCaching();
void RemoveEngineBundleCaching();
