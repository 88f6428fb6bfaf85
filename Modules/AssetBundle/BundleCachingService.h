#pragma once
// What bundle downloads need of the caching service, which player start-up
// owns: the current cache folder and its bookkeeping, as interfaces the
// engine's cache (Runtime/Misc/CachingManager.h) is to be adapted to. Until
// one is installed there is no cache, and bundle loads keep their data in
// memory ("mem:/").
//
// Main thread installs it; the load operations call it from the thread that
// delivers their data (the converter's worker for the header callback).
#include <cstdint>
#include <ctime>
#include <atomic>
#include <vector>
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/Hash128.h"

// One cache folder. Counted: holders Retain and Release; the last Release
// deletes it.
class IBundleCache
{
public:
    virtual ~IBundleCache() = default;
    void Retain() { m_References.fetch_add(1, std::memory_order_relaxed); }
    void Release()
    {
        if (m_References.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }

    // The cache's root folder.
    virtual core::string GetPath() = 0;
    virtual uint64_t GetFreeSpace() = 0;
    // Deletes least recently used unlocked folders until `bytes` are free;
    // false when that is impossible.
    virtual bool FreeSpace(uint64_t bytes) = 0;
    // Rewrites a folder's header file listing `files` with `time`; the bytes
    // written, 0 on failure.
    virtual uint64_t WriteHeaderFile(const char* folder, const std::vector<core::string>& files, time_t time) = 0;
    virtual void UpdateFolderTime(const char* folder, time_t time) = 0;
    virtual void MarkFolderInUse(const char* folder) = 0;
    virtual void AddFolderSize(const char* folder, uint64_t bytes) = 0;
    // Hands a folder back; true when this cache held it.
    virtual bool ReleaseFolder(const char* folder) = 0;

private:
    std::atomic<int32_t> m_References{1};
};

class IBundleCaching
{
public:
    virtual ~IBundleCaching() = default;
    // The current cache with one reference for the caller, or null.
    virtual IBundleCache* GetCurrentCache() = 0;
    // A new folder path in the cache's temporary area (not created).
    virtual core::string GetTemporaryFolderPath(IBundleCache& cache) = 0;
    // The folder name of a bundle, relative to a cache's root.
    virtual core::string GetCacheFolderName(const core::string& source, const core::string& name, const Hash128& hash) = 0;
    // A cached folder of the bundle in any cache: true with the cache (one
    // reference for the caller), the folder and its files. `candidate` is
    // the folder looked at (set also when the answer is false; empty when
    // there was none).
    virtual bool FindCachedBundle(const core::string& source, const core::string& name, const Hash128& hash, IBundleCache*& cache,
                                  core::string& folder, std::vector<core::string>& files, core::string& candidate) = 0;
    // Makes sure a cache's root exists (with its parents); empty on failure.
    virtual core::string EnsureCacheFolder(IBundleCache& cache) = 0;
    // Moves a folder into place; refused when the destination exists.
    virtual bool MoveFolderIntoPlace(const char* from, const char* to) = 0;
    // The first cache that holds the folder releases it.
    virtual void ReleaseFolder(const char* folder) = 0;
    // Cached bundles are written with LZ4 blocks when on.
    virtual bool GetCompressionEnabled() = 0;
    virtual time_t GetCurrentTime() { return time(nullptr); }
};

// Null until start-up (or a test) installs one; the caller keeps ownership.
void SetBundleCaching(IBundleCaching* manager);
IBundleCaching* GetBundleCaching();
