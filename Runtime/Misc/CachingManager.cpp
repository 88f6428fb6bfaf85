#include "Runtime/Misc/CachingManager.h"
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Misc/AssetBundleCache.h"
#include "Runtime/Misc/AssetBundleCacheFormats.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/GUID.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/PlatformShell.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace cachefs = std::filesystem;

namespace
{
std::atomic<CachingManager*> s_CachingManager{nullptr};
// Download threads may ask first.
Mutex s_CachingManagerCreation;

// The manager goes with the engine's shutdown.
void CachingManagerCleanup(void*)
{
    DestroyCachingManager();
}
StaticInitCleanup s_CachingManagerLifetime(nullptr, &CachingManagerCleanup, 0);

std::string CachingSlashes(core::string_ref path)
{
    std::string text(path.data(), path.size());
    for (char& c : text)
        if (c == '\\')
            c = '/';
    return text;
}

bool CachingEqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
    {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// Whether another holder keeps an exclusive advisory lock on the path.
bool CachingPathIsLocked(const cachefs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (!locked)
        ::flock(fd, LOCK_UN);
    ::close(fd);
    return locked;
}
} // namespace

bool MoveCacheFolder(const core::string& from, const core::string& to)
{
    std::error_code error;
    if (cachefs::exists(cachefs::path(to.c_str()), error))
    {
        ErrorString(FormatString("Unable to move cache file '%s' to '%s': destination exists", from.c_str(), to.c_str()).c_str());
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) != 0)
    {
        ErrorString(FormatString("Unable to move cache file '%s' to '%s': error code - %d", from.c_str(), to.c_str(), errno).c_str());
        return false;
    }
    // In place, the folder is no longer a temporary file.
    SetFileFlagsAtPath(to.c_str(), 1, 0);
    return true;
}

CachingManager::CachingManager(core::string basePath) : m_BasePath(std::move(basePath))
{
    core::string shared = m_BasePath.empty() ? core::string() : AppendPathName(m_BasePath, kCacheDefaultFolderName);
    m_DefaultCache = new Cache(shared, core::string(kCacheDefaultFolderName), false, std::numeric_limits<int64_t>::max());
    m_Caches.push_back(m_DefaultCache);
    m_DefaultCache->StartIndexReading();
    m_CurrentCacheForWriting = m_DefaultCache;
    CleanTemporaryFolders();
}

CachingManager::~CachingManager()
{
    for (Cache* cache : m_Caches)
        cache->Release();
    m_Caches.clear();
    m_CurrentCacheForWriting = nullptr;
    m_DefaultCache = nullptr;
}

int32_t CachingManager::AddCachePath(core::string_ref path, bool readOnly)
{
    Mutex::AutoLock lock(m_Mutex);
    const std::string text = CachingSlashes(path);
    const size_t slash = text.rfind('/');
    const std::string name = slash == std::string::npos ? text : text.substr(slash + 1);
    Cache* cache = new Cache(core::string(text.c_str()), core::string(name.c_str()), readOnly,
                             std::numeric_limits<int64_t>::max());
    m_Caches.push_back(cache);
    cache->StartIndexReading();
    return cache->GetHandle();
}

int32_t CachingManager::GetCacheHandleByPath(core::string_ref path, CachingError& error) const
{
    Mutex::AutoLock lock(m_Mutex);
    if (path.empty())
    {
        error.exceptionClass = "ArgumentException";
        error.message = "Invalid empty input cache path.";
        return -1;
    }
    const std::string text = CachingSlashes(path);
    for (Cache* cache : m_Caches)
        if (CachingEqualsIgnoringCase(text, std::string_view(cache->GetPath().c_str(), cache->GetPath().size())))
            return cache->GetHandle();
    return -1;
}

Cache* CachingManager::FindCache(int32_t handle) const
{
    for (Cache* cache : m_Caches)
        if (cache->GetHandle() == handle)
            return cache;
    return nullptr;
}

void CachingManager::SetCurrentCacheByHandle(int32_t handle, CachingError& error)
{
    Mutex::AutoLock lock(m_Mutex);
    Cache* cache = FindCache(handle);
    if (cache == nullptr)
    {
        error.exceptionClass = "InvalidOperationException";
        error.message = "The input cache is invalid.";
        return;
    }
    if (cache->IsReadOnly())
    {
        error.exceptionClass = "InvalidOperationException";
        error.message = FormatString("The input cache '%s' is readonly.", cache->GetPath().c_str());
        return;
    }
    m_CurrentCacheForWriting = cache;
}

bool CachingManager::IsValidHandle(int32_t handle) const
{
    Mutex::AutoLock lock(m_Mutex);
    return FindCache(handle) != nullptr;
}

bool CachingManager::FindCachedBundle(core::string_ref url, core::string_ref bundleName, const Hash128& hash,
                                      CachedBundle& out)
{
    Mutex::AutoLock lock(m_Mutex);
    const core::string name = GetCacheFolderName(url, bundleName, hash);
    if (name.empty())
        return false; // a name that would leave the cache root is never cached
    for (Cache* cache : m_Caches)
    {
        const core::string folder = cache->GetFolderPath(name, false);
        CacheFolderIndex index;
        if (!folder.empty() && ReadCacheFolderIndex(folder.c_str(), index))
        {
            out.cache = cache;
            out.folder = folder;
            out.files = std::move(index.files);
            return true;
        }
    }
    if (url.empty() || m_DefaultCache == nullptr || m_CurrentCacheForWriting == nullptr)
        return false;
    const core::string oldFolder = m_DefaultCache->GetFolderPath(GetOldFlatCacheFolderName(url, hash), false);
    CacheFolderIndex index;
    if (oldFolder.empty() || !ReadCacheFolderIndex(oldFolder.c_str(), index))
        return false;
    const core::string destination = m_CurrentCacheForWriting->GetFolderPath(name, false);
    if (destination.empty())
        return false;
    std::error_code error;
    if (cachefs::exists(cachefs::path(destination.c_str()), error))
    {
        cachefs::remove_all(cachefs::path(destination.c_str()), error);
        if (error)
            return false;
    }
    cachefs::create_directories(cachefs::path(destination.c_str()).parent_path(), error);
    if (!MoveCacheFolder(oldFolder, destination))
        return false;
    out.cache = m_CurrentCacheForWriting;
    out.folder = destination;
    out.files = std::move(index.files);
    return true;
}

bool CachingManager::IsCached(core::string_ref url, core::string_ref bundleName, const Hash128& hash)
{
    CachedBundle found;
    return FindCachedBundle(url, bundleName, hash, found);
}

bool CachingManager::MarkAsUsed(core::string_ref url, core::string_ref bundleName, const Hash128& hash)
{
    Mutex::AutoLock lock(m_Mutex);
    CachedBundle found;
    if (!FindCachedBundle(url, bundleName, hash, found))
        return false;
    const int64_t now = GetCacheTime();
    WriteCacheFolderIndex(found.folder.c_str(), now, found.files);
    found.cache->UpdateLastUse(found.folder, now);
    return true;
}

void CachingManager::ReleaseInUse(const core::string& folder)
{
    Mutex::AutoLock lock(m_Mutex);
    for (Cache* cache : m_Caches)
        if (cache->RemoveInUse(folder))
            return;
}

Cache* CachingManager::GetCurrentCacheForWriting() const
{
    Mutex::AutoLock lock(m_Mutex);
    return m_CurrentCacheForWriting;
}

std::vector<Cache*> CachingManager::GetCaches() const
{
    Mutex::AutoLock lock(m_Mutex);
    return m_Caches;
}

core::string CachingManager::GetTemporaryFolder(bool create)
{
    if (m_BasePath.empty())
    {
        ErrorString("Failed to get Caching Temp directory!");
        return core::string();
    }
    const core::string temp = AppendPathName(m_BasePath, kCacheTempFolderName);
    std::error_code error;
    cachefs::create_directories(cachefs::path(temp.c_str()), error);
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const core::string candidate = AppendPathName(temp, GUIDToString(NewGUID()));
        if (!create)
        {
            if (!cachefs::exists(cachefs::path(candidate.c_str()), error))
                return candidate;
            continue;
        }
        if (cachefs::create_directory(cachefs::path(candidate.c_str()), error) && !error)
            return candidate;
    }
    return core::string();
}

void CachingManager::CleanTemporaryFolders()
{
    if (m_BasePath.empty())
        return;
    const cachefs::path temp = cachefs::path(m_BasePath.c_str()) / kCacheTempFolderName;
    std::error_code error;
    if (!cachefs::is_directory(temp, error))
        return;
    std::vector<cachefs::path> entries;
    for (cachefs::directory_iterator it(temp, error), end; !error && it != end; it.increment(error))
        entries.push_back(it->path());
    for (const cachefs::path& entry : entries)
    {
        // A download in progress keeps "__lock" locked.
        const cachefs::path lock = entry / kCacheLockFileName;
        if (cachefs::exists(lock, error) && CachingPathIsLocked(lock))
            continue;
        cachefs::remove_all(entry, error);
    }
}

CachingManager& GetCachingManager()
{
    if (CachingManager* manager = s_CachingManager.load(std::memory_order_acquire))
        return *manager;
    Mutex::AutoLock lock(s_CachingManagerCreation);
    if (s_CachingManager.load(std::memory_order_relaxed) == nullptr)
    {
        const char* library = GetUserLibraryDirectory();
        core::string base = library != nullptr ? AppendPathName(library, kCacheBaseFolderName) : core::string();
        s_CachingManager.store(new CachingManager(std::move(base)), std::memory_order_release);
    }
    return *s_CachingManager.load(std::memory_order_relaxed);
}

void DestroyCachingManager()
{
    Mutex::AutoLock lock(s_CachingManagerCreation);
    delete s_CachingManager.exchange(nullptr, std::memory_order_acq_rel);
}
