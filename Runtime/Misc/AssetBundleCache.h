#pragma once
// One asset bundle cache folder: the bundle folders below its root ordered
// by last use (oldest first) with the bytes they occupy, and the folders of
// open bundles, which are never evicted. A "ReadCacheIndex" thread builds
// the list from the folder indices when the cache starts; operations do not
// wait for it. Reference counted: the manager holds one reference, every
// write in progress another. Thread-safe.
#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <vector>
#include "Runtime/Threads/Mutex.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/CoreString.h"

// Seconds since 1970; tests install their own clock (null: the system's).
using CacheClock = int64_t (*)();
void SetCacheClock(CacheClock clock);
int64_t GetCacheTime();

class Cache
{
public:
    // Reads the root index's expiration time; the index reading starts with
    // StartIndexReading.
    Cache(core::string path, core::string name, bool readOnly, int64_t maximumSpace);
    Cache(const Cache&) = delete;
    Cache& operator=(const Cache&) = delete;

    void AddRef() { m_RefCount.fetch_add(1, std::memory_order_relaxed); }
    // Destroys the cache when the last reference goes (stopping the index
    // reading after its current folder).
    void Release();

    int32_t GetHandle() const { return m_Handle; }
    bool IsReadOnly() const { return m_ReadOnly; }
    const core::string& GetPath() const { return m_Path; }
    const core::string& GetName() const { return m_Name; }
    int64_t GetExpirationTime() const { return m_ExpirationTime; }
    bool IsReady() const { return m_Ready.load(std::memory_order_acquire); }

    void StartIndexReading();
    // Waits for the index reading to end (tests and shutdown).
    void WaitForIndexReading();

    // The root joined with the relative path; with `create` the folder is made
    // when missing (empty when that fails). Empty for a relative path that
    // would leave the root.
    core::string GetFolderPath(core::string_ref relative, bool create) const;
    int64_t GetBytesUsed() const;
    int64_t GetAvailableSpace() const;
    // Evicts the oldest folders not in use and not locked until `bytes` are
    // available; whether they are.
    bool FreeSpace(int64_t bytes);
    // Reads the folder's index: deletes the folder when it has expired,
    // otherwise counts `size` and inserts its use record.
    void AddFolder(const core::string& folder, int64_t size);
    void UpdateLastUse(const core::string& folder, int64_t time);
    void AddInUse(const core::string& folder);
    bool RemoveInUse(const core::string& folder);
    // The use list, oldest first (folder, last use).
    std::vector<std::pair<core::string, int64_t>> GetUseList() const;

private:
    ~Cache();
    static void* IndexThreadEntry(void* self);
    void ReadIndex();
    void AddFolderLocked(const core::string& folder, int64_t size, int64_t lastUse);

    struct Record
    {
        core::string path;
        int64_t size;
    };

    std::atomic<int32_t> m_RefCount{1};
    int32_t m_Handle;
    bool m_ReadOnly;
    core::string m_Name;
    core::string m_Path;
    int64_t m_ExpirationTime;
    int64_t m_BytesUsed = 0;
    int64_t m_MaximumAvailableStorageSpace;
    int32_t m_ExpirationDelay;
    Thread m_IndexThread;
    mutable Mutex m_Mutex;
    std::atomic<bool> m_Ready{false};
    std::multimap<int64_t, Record> m_UseList; // by last use; equal times in insertion order
    std::set<core::string> m_InUse;
};
