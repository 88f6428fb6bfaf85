#pragma once
// The set of asset bundle caches: the default cache "Shared" below the
// Library folder's "NuvexCache" (the only place searched for bundles under
// the old flat naming), caches added by scripts, the current cache for
// writing, and the temporary download folders under "NuvexCache/Temp".
// Thread-safe: bundle downloads ask from their data threads while scripts add
// caches and pick the current one on the main thread. Caches are never
// removed before the manager goes, so the pointers it hands out stay valid.
#include <atomic>
#include <cstdint>
#include <vector>
#include "Runtime/Threads/Mutex.h"
#include "Runtime/Utilities/CoreString.h"

class Cache;
struct Hash128;

// A script exception a call raises: the exception class and its message.
struct CachingError
{
    const char* exceptionClass = nullptr; // null: no error
    core::string message;
};

// A bundle found in a cache.
struct CachedBundle
{
    Cache* cache = nullptr; // not referenced
    core::string folder;
    std::vector<core::string> files;
};

class CachingManager
{
public:
    // `basePath` is the "NuvexCache" folder; empty when it cannot be known.
    explicit CachingManager(core::string basePath);
    ~CachingManager();
    CachingManager(const CachingManager&) = delete;
    CachingManager& operator=(const CachingManager&) = delete;

    int32_t AddCachePath(core::string_ref path, bool readOnly);
    // -1 when no cache has the path (ASCII case ignored, "\" read as "/");
    // an empty path is ArgumentException "Invalid empty input cache path.".
    int32_t GetCacheHandleByPath(core::string_ref path, CachingError& error) const;
    // InvalidOperationException "The input cache is invalid." or "The input
    // cache '%s' is readonly."; the current cache is left unchanged then.
    void SetCurrentCacheByHandle(int32_t handle, CachingError& error);
    bool IsValidHandle(int32_t handle) const;

    // The first cache holding a valid folder for the bundle; otherwise an old
    // flat folder of the default cache, moved into the current cache.
    bool FindCachedBundle(core::string_ref url, core::string_ref bundleName, const Hash128& hash, CachedBundle& out);
    bool IsCached(core::string_ref url, core::string_ref bundleName, const Hash128& hash);
    // Rewrites the folder index with the current time and moves its record.
    bool MarkAsUsed(core::string_ref url, core::string_ref bundleName, const Hash128& hash);
    void ReleaseInUse(const core::string& folder);
    // A new folder below "Temp" ("Temp" itself is made; the folder too with
    // `create`); empty, after logging "Failed to get Caching Temp
    // directory!", when the base is unknown.
    core::string GetTemporaryFolder(bool create = true);

    Cache* GetCurrentCacheForWriting() const;
    Cache* GetDefaultCache() const { return m_DefaultCache; }
    bool IsCompressionEnabled() const { return m_CompressionEnabled.load(std::memory_order_relaxed); }
    void SetCompressionEnabled(bool enabled) { m_CompressionEnabled.store(enabled, std::memory_order_relaxed); }
    // A copy: other threads may add caches meanwhile.
    std::vector<Cache*> GetCaches() const;

private:
    Cache* FindCache(int32_t handle) const;
    void CleanTemporaryFolders();

    core::string m_BasePath;
    std::vector<Cache*> m_Caches; // one reference each
    Cache* m_CurrentCacheForWriting = nullptr;
    Cache* m_DefaultCache = nullptr;
    std::atomic<bool> m_CompressionEnabled{true};
    mutable Mutex m_Mutex; // m_Caches, m_CurrentCacheForWriting
};

// Moves a finished bundle folder into place: fails, logging "Unable to move
// cache file '%s' to '%s': destination exists" or "...: error code - %d",
// when the destination exists or the rename fails.
bool MoveCacheFolder(const core::string& from, const core::string& to);

// The manager, created on first use below the Library folder.
CachingManager& GetCachingManager();
void DestroyCachingManager();
