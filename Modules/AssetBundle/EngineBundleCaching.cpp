#include "Modules/AssetBundle/EngineBundleCaching.h"
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include "Runtime/Misc/AssetBundleCache.h"
#include "Runtime/Misc/AssetBundleCacheFormats.h"
#include "Runtime/Misc/CachingManager.h"

namespace
{
// One engine cache as a counted bundle cache: holds a reference of the
// cache for as long as it lives.
class EngineBundleCacheFolder final : public IBundleCache
{
public:
    explicit EngineBundleCacheFolder(Cache& cache) : m_Cache(cache) { m_Cache.AddRef(); }
    ~EngineBundleCacheFolder() override { m_Cache.Release(); }

    Cache& GetCache() { return m_Cache; }

    core::string GetPath() override { return m_Cache.GetPath(); }
    uint64_t GetFreeSpace() override { return static_cast<uint64_t>(std::max<int64_t>(0, m_Cache.GetAvailableSpace())); }
    bool FreeSpace(uint64_t bytes) override
    {
        const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
        return m_Cache.FreeSpace(static_cast<int64_t>(std::min(bytes, limit)));
    }
    uint64_t WriteHeaderFile(const char* folder, const std::vector<core::string>& files, time_t time) override
    {
        return WriteCacheFolderIndex(folder, static_cast<int64_t>(time), files);
    }
    void UpdateFolderTime(const char* folder, time_t time) override { m_Cache.UpdateLastUse(folder, static_cast<int64_t>(time)); }
    void MarkFolderInUse(const char* folder) override { m_Cache.AddInUse(folder); }
    void AddFolderSize(const char* folder, uint64_t bytes) override
    {
        m_Cache.AddFolder(folder, static_cast<int64_t>(std::min<uint64_t>(bytes, std::numeric_limits<int64_t>::max())));
    }
    bool ReleaseFolder(const char* folder) override { return m_Cache.RemoveInUse(folder); }

private:
    Cache& m_Cache;
};

// The installed one: nothing to tear down, so it lives for the process.
EngineBundleCaching& EngineBundleCachingInstance()
{
    static EngineBundleCaching s_Caching;
    return s_Caching;
}
} // namespace

CachingManager& EngineBundleCaching::Manager()
{
    return m_Manager != nullptr ? *m_Manager : GetCachingManager();
}

IBundleCache* EngineBundleCaching::GetCurrentCache()
{
    Cache* cache = Manager().GetCurrentCacheForWriting();
    return cache != nullptr ? new EngineBundleCacheFolder(*cache) : nullptr;
}

core::string EngineBundleCaching::GetTemporaryFolderPath(IBundleCache&)
{
    return Manager().GetTemporaryFolder(false);
}

core::string EngineBundleCaching::GetCacheFolderName(const core::string& source, const core::string& name, const Hash128& hash)
{
    return ::GetCacheFolderName(source, name, hash);
}

bool EngineBundleCaching::FindCachedBundle(const core::string& source, const core::string& name, const Hash128& hash,
                                           IBundleCache*& cache, core::string& folder, std::vector<core::string>& files,
                                           core::string& candidate)
{
    cache = nullptr;
    candidate.clear();
    CachedBundle found;
    if (!Manager().FindCachedBundle(source, name, hash, found) || found.cache == nullptr)
        return false;
    cache = new EngineBundleCacheFolder(*found.cache);
    folder = found.folder;
    candidate = found.folder;
    files = std::move(found.files);
    return true;
}

core::string EngineBundleCaching::EnsureCacheFolder(IBundleCache& cache)
{
    const core::string path = cache.GetPath();
    if (path.empty())
        return core::string();
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path.c_str()), error);
    return std::filesystem::is_directory(std::filesystem::path(path.c_str()), error) ? path : core::string();
}

bool EngineBundleCaching::MoveFolderIntoPlace(const char* from, const char* to)
{
    return MoveCacheFolder(from, to);
}

void EngineBundleCaching::ReleaseFolder(const char* folder)
{
    Manager().ReleaseInUse(folder);
}

bool EngineBundleCaching::GetCompressionEnabled()
{
    return Manager().IsCompressionEnabled();
}

time_t EngineBundleCaching::GetCurrentTime()
{
    return static_cast<time_t>(GetCacheTime());
}

void InstallEngineBundleCaching()
{
    if (GetBundleCaching() == nullptr)
        SetBundleCaching(&EngineBundleCachingInstance());
}

void RemoveEngineBundleCaching()
{
    if (GetBundleCaching() == &EngineBundleCachingInstance())
        SetBundleCaching(nullptr);
}
