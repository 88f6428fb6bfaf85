#include "Runtime/Misc/AssetBundleCache.h"
#include <fcntl.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <ctime>
#include <filesystem>
#include <limits>
#include <string>
#include "Runtime/Misc/AssetBundleCacheFormats.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"

namespace fs = std::filesystem;

namespace
{
std::atomic<CacheClock> s_CacheClock{nullptr};
std::atomic<int32_t> s_NextCacheHandle{0};
Mutex s_CacheFolderCreation;

// Whether another holder keeps an exclusive advisory lock on the file.
bool CacheFileIsLocked(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (!locked)
        ::flock(fd, LOCK_UN);
    ::close(fd);
    return locked;
}

bool CacheFolderHasLockedFile(const fs::path& folder)
{
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error) && CacheFileIsLocked(it->path()))
            return true;
    return false;
}

bool CacheDeleteFolder(const fs::path& folder)
{
    std::error_code error;
    fs::remove_all(folder, error);
    return !error && !fs::exists(folder, error);
}

// Whether `relative` stays below the root when joined to it.
bool CacheRelativeStaysInRoot(core::string_ref relative)
{
    const fs::path path(std::string(relative.data(), relative.size()));
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory())
        return false;
    for (const fs::path& part : path)
        if (part == "..")
            return false;
    return true;
}
} // namespace

void SetCacheClock(CacheClock clock)
{
    s_CacheClock.store(clock, std::memory_order_release);
}

int64_t GetCacheTime()
{
    if (CacheClock clock = s_CacheClock.load(std::memory_order_acquire))
        return clock();
    return static_cast<int64_t>(std::time(nullptr));
}

Cache::Cache(core::string path, core::string name, bool readOnly, int64_t maximumSpace)
    : m_Handle(s_NextCacheHandle.fetch_add(1)), m_ReadOnly(readOnly), m_Name(std::move(name)), m_Path(std::move(path)),
      m_ExpirationTime(2147483647), m_MaximumAvailableStorageSpace(maximumSpace),
      m_ExpirationDelay(kCacheExpirationDelaySeconds)
{
    m_IndexThread.SetName("ReadCacheIndex");
}

Cache::~Cache()
{
    m_Ready.store(true, std::memory_order_release);
    m_IndexThread.WaitForExit(true);
}

void Cache::Release()
{
    if (m_RefCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

void Cache::StartIndexReading()
{
    m_IndexThread.WaitForExit();
    m_ExpirationTime = GetCacheTime() + m_ExpirationDelay;
    int64_t stored = 0;
    if (ReadCacheRootExpiration(m_Path.c_str(), stored))
        m_ExpirationTime = stored;
    {
        Mutex::AutoLock lock(m_Mutex);
        m_UseList.clear();
        m_BytesUsed = 0;
    }
    m_Ready.store(false, std::memory_order_release);
    ThreadRun(m_IndexThread, &Cache::IndexThreadEntry, this);
}

void Cache::WaitForIndexReading()
{
    m_IndexThread.WaitForExit();
}

void* Cache::IndexThreadEntry(void* self)
{
    static_cast<Cache*>(self)->ReadIndex();
    return nullptr;
}

void Cache::ReadIndex()
{
    // Every folder below the root whose own files hold bytes, in path order.
    std::map<std::string, int64_t> folders;
    std::error_code error;
    const fs::path root(m_Path.c_str());
    const bool rootExists = fs::is_directory(root, error);
    if (rootExists)
    {
        for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        {
            if (!it->is_regular_file(error) || it->path().parent_path() == root)
                continue;
            const uintmax_t size = it->file_size(error);
            if (!error)
                folders[it->path().parent_path().string()] += static_cast<int64_t>(size);
            error.clear();
        }
    }
    for (const auto& [folder, size] : folders)
    {
        if (m_Ready.load(std::memory_order_acquire) || m_IndexThread.IsQuitSignaled())
            break;
        if (size > 0)
            AddFolder(core::string(folder.c_str()), size);
    }
    Mutex::AutoLock lock(m_Mutex);
    if (!m_ReadOnly && rootExists)
    {
        const int64_t oldest = m_UseList.empty() ? 0 : m_UseList.begin()->first;
        const core::string text = FormatCacheRootIndex(static_cast<uint64_t>(m_ExpirationTime), static_cast<uint64_t>(oldest));
        const fs::path index = root / kCacheIndexFileName;
        if (FILE* file = fopen(index.c_str(), "wb"))
        {
            fwrite(text.data(), 1, text.size(), file);
            fclose(file);
            // Kept out of device backups, like the folder indexes.
            SetFileFlagsAtPath(index.c_str(), 10, 10);
        }
    }
    m_Ready.store(true, std::memory_order_release);
}

core::string Cache::GetFolderPath(core::string_ref relative, bool create) const
{
    if (!CacheRelativeStaysInRoot(relative))
        return core::string();
    core::string path = AppendPathName(m_Path, relative);
    if (create)
    {
        Mutex::AutoLock lock(s_CacheFolderCreation);
        std::error_code error;
        fs::create_directories(fs::path(path.c_str()), error);
        if (!fs::is_directory(fs::path(path.c_str()), error))
            return core::string();
    }
    return path;
}

int64_t Cache::GetBytesUsed() const
{
    Mutex::AutoLock lock(m_Mutex);
    return m_BytesUsed;
}

int64_t Cache::GetAvailableSpace() const
{
    int64_t available = m_MaximumAvailableStorageSpace - m_BytesUsed;
    if (available < 0)
        available = 0;
    struct statvfs info;
    if (::statvfs(m_Path.c_str(), &info) == 0)
    {
        const int64_t free = static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
        if (free < available)
            available = free;
    }
    return available;
}

bool Cache::FreeSpace(int64_t bytes)
{
    Mutex::AutoLock lock(m_Mutex);
    int64_t available = GetAvailableSpace();
    for (auto it = m_UseList.begin(); available < bytes && it != m_UseList.end();)
    {
        const Record& record = it->second;
        const fs::path folder(record.path.c_str());
        std::error_code error;
        const bool evictable = fs::is_directory(folder, error) && m_InUse.count(record.path) == 0 &&
                               !CacheFolderHasLockedFile(folder) && CacheDeleteFolder(folder);
        if (!evictable)
        {
            ++it;
            continue;
        }
        m_BytesUsed -= record.size;
        available += record.size;
        it = m_UseList.erase(it);
    }
    return available >= bytes;
}

void Cache::AddFolder(const core::string& folder, int64_t size)
{
    CacheFolderIndex index;
    int64_t lastUse = 0;
    if (ReadCacheFolderIndex(folder.c_str(), index))
    {
        if (index.lastUse > 0 && index.lastUse < GetCacheTime() - m_ExpirationDelay)
        {
            CacheDeleteFolder(fs::path(folder.c_str()));
            return;
        }
        lastUse = index.lastUse;
    }
    Mutex::AutoLock lock(m_Mutex);
    AddFolderLocked(folder, size, lastUse);
}

void Cache::AddFolderLocked(const core::string& folder, int64_t size, int64_t lastUse)
{
    m_BytesUsed += size;
    m_UseList.emplace(lastUse, Record{folder, size});
}

void Cache::UpdateLastUse(const core::string& folder, int64_t time)
{
    Mutex::AutoLock lock(m_Mutex);
    for (auto it = m_UseList.begin(); it != m_UseList.end(); ++it)
    {
        if (it->second.path != folder)
            continue;
        Record record = it->second;
        m_UseList.erase(it);
        m_UseList.emplace(time, std::move(record));
        return;
    }
}

void Cache::AddInUse(const core::string& folder)
{
    Mutex::AutoLock lock(m_Mutex);
    m_InUse.insert(folder);
}

bool Cache::RemoveInUse(const core::string& folder)
{
    Mutex::AutoLock lock(m_Mutex);
    return m_InUse.erase(folder) != 0;
}

std::vector<std::pair<core::string, int64_t>> Cache::GetUseList() const
{
    Mutex::AutoLock lock(m_Mutex);
    std::vector<std::pair<core::string, int64_t>> list;
    for (const auto& [time, record] : m_UseList)
        list.emplace_back(record.path, time);
    return list;
}
