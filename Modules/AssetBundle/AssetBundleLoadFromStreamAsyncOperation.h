#pragma once
// Bundle loads whose bytes arrive: a whole buffer (LoadFromMemory) or a
// download chunk by chunk (the web request's bundle download handler calls
// TryLoadFromCache, FeedData per chunk, CompleteData, Finish, or Cancel).
// The bytes go through an ArchiveStorageConverter (threaded) into "__data"
// of a data folder: a temporary folder of the cache, moved into place once
// complete, or, when there is no cache or it cannot take the bundle, a
// folder of the memory file system ("mem:/").
#include "Modules/AssetBundle/AssetBundleLoadFromAsyncOperation.h"
#include "Runtime/Archive/ArchiveStorageConverter.h"
#include "Runtime/Utilities/Hash128.h"

class IBundleCache;
class File;

class AssetBundleLoadFromStreamAsyncOperation : public AssetBundleLoadFromAsyncOperation,
                                                public IArchiveStorageConverterListener
{
public:
    // Chunk size of recompressed data.
    static constexpr uint32_t kConversionChunkSize = 131072;

    AssetBundleLoadFromStreamAsyncOperation(MemLabelId label, bool threadedConverter);
    // Destroys the converter, closes the lock file, drops the cache.
    ~AssetBundleLoadFromStreamAsyncOperation() override;

    // 1.0 once the bundle exists, else 0.1 x the base progress + 0.9 x the
    // converter's.
    float GetProgress() const override;
    void SetPriority(int32_t priority) override;
    // Sets Cancelled; finishes and destroys a converter; a still running
    // operation drops one reference (`this` may be gone afterwards).
    void Cancel() override;
    virtual bool TryLoadFromCache() { return false; }

    // The thread that delivers the data.
    bool FeedData(const void* data, uint64_t size);
    bool CompleteData();
    uint64_t GetArchiveSize() const;

    bool OnHeaderRead(ArchiveStorageConverter& converter, ArchiveStorageReader& source) override;
    bool OnDirectoryRead(ArchiveStorageConverter& converter, ArchiveStorageReader& source) override;

    const core::string& GetCacheFolderName() const { return m_CacheFolderName; }
    void SetCacheFolderName(const char* name) { m_CacheFolderName = name; }

protected:
    bool PrepareCacheFolder(ArchiveStorageConverter& converter);
    bool PrepareMemoryFolder(ArchiveStorageConverter& converter);
    bool MoveDataIntoCache();
    void CloseLockFile();
    // Puts a set-aside earlier copy back at its folder (deletes it when
    // another has taken that place). Not while the converter runs.
    void RestoreEarlierCachedCopy();

    IBundleCache* m_Cache = nullptr;
    ArchiveStorageConverter* m_Converter = nullptr;
    float m_ConverterProgress = 0.0f;
    File* m_LockFile = nullptr;
    core::string m_CacheFolderName;
    // An earlier cached copy of the bundle, moved aside while the new one
    // downloads, and the folder it came from.
    core::string m_EarlierCopy;
    core::string m_EarlierCopyHome;
    bool m_ThreadedConverter;
};

class AssetBundleLoadFromMemoryAsyncOperation final : public AssetBundleLoadFromStreamAsyncOperation
{
public:
    explicit AssetBundleLoadFromMemoryAsyncOperation(MemLabelId label);
};

class AssetBundleLoadFromCacheAsyncOperation final : public AssetBundleLoadFromStreamAsyncOperation
{
public:
    // `source` is also the bundle name in messages.
    AssetBundleLoadFromCacheAsyncOperation(MemLabelId label, const char* source, const char* name, const Hash128& hash,
                                           uint32_t crc, bool threadedConverter, const char* cacheFolderName);
    // Opens the bundle from its cached folder when there is a good one;
    // deletes a stale one. Before any data.
    bool TryLoadFromCache() override;

private:
    core::string m_Name;
    Hash128 m_Hash;
    core::string m_Source;
};

// A bundle from bytes in memory, on the calling thread; null when it cannot
// be loaded (the reason is logged) or `size` is 0. `crc` 0 skips the check.
AssetBundle* LoadFromMemory(const void* bytes, uint64_t size, uint32_t crc);
