#pragma once
// Loading an asset bundle from bytes that have been written to a data
// folder: the archive is opened (CRC checked), mounted, its serialized files
// loaded and the bundle object found or made and registered. The stream
// operations (AssetBundleLoadFromStreamAsyncOperation.h) feed the bytes.
//
// Errors become one result code and a message; the first one set stays.
// Reference counted (AsyncOperation): the creator's reference plus one taken
// here, dropped by Finish.
#include <atomic>
#include "Runtime/Misc/AsyncOperation.h"
#include "Runtime/Threads/Mutex.h"
#include "Runtime/Utilities/CoreString.h"

class ArchiveStorageReader;
class AssetBundle;

enum AssetBundleLoadResult : int32_t
{
    kAssetBundleLoadNone = 0,
    kAssetBundleLoadCancelled = 1,
    kAssetBundleLoadInvalidCrc = 2,
    kAssetBundleLoadCacheInitFailed = 3,
    kAssetBundleLoadNotValidBundle = 4,
    kAssetBundleLoadNoSerializedData = 5,
    kAssetBundleLoadWrongVersionOrTarget = 6,
    kAssetBundleLoadSameFilesLoaded = 7,
    kAssetBundleLoadReadFailed = 8,
    kAssetBundleLoadDecompressFailed = 9
};

// The message format of a code ("%s" is the bundle name); empty for None.
const char* GetAssetBundleLoadResultFormat(int32_t code);

inline constexpr const char* kAssetBundleDataFileName = "__data";
inline constexpr const char* kAssetBundleLockFileName = "__lock";
inline constexpr const char* kAssetBundleCrcMismatchFormat =
    "CRC Mismatch. Provided %x, calculated %x from data. Will not load AssetBundle '%s'";

class AssetBundleLoadFromAsyncOperation : public PreloadManagerOperation
{
public:
    explicit AssetBundleLoadFromAsyncOperation(MemLabelId label);
    // Drops a reader still owned; a data folder not handed to a bundle is
    // given back to the cache or deleted (then one memory file system user
    // is dropped).
    ~AssetBundleLoadFromAsyncOperation() override;

    bool IsDone() const override;
    void RunOnPreloadThread() override {}
    // IntegrateBundle; ReportResult when it failed.
    void FinishOnMainThread() override;
    virtual void Cancel();

    // The first call wins; a null message takes the code's own.
    void SetResult(int32_t code, const char* message = nullptr);
    int32_t GetResult() const { return m_Result.load(std::memory_order_acquire); }
    core::string GetMessage();
    // Logs the message as an error unless the code is None or Cancelled.
    void ReportResult();

    // 0 opened, 1 to be converted first, -1 unreadable or failing its CRC.
    int32_t OpenArchive(const char* path, uint64_t offset, bool closeWhenIdle);
    // Main thread.
    bool IntegrateBundle();
    // IntegrateBundle for callers outside the preload manager, ReportResult
    // on failure, then drops one reference (`this` may be gone afterwards).
    void Finish();

    void SetExpectedCrc(uint32_t crc) { m_ExpectedCrc = crc; }
    uint32_t GetExpectedCrc() const { return m_ExpectedCrc; }
    int32_t GetBundleInstanceID() const { return m_BundleInstanceID.load(std::memory_order_acquire); }
    const core::string& GetDataPath() const { return m_DataPath; }
    bool IsDataInCache() const { return m_DataInCache; }
    uint64_t GetCompressedSize() const { return m_CompressedSize; }
    const core::string& GetBundleName() const { return m_BundleName; }
    void SetBundleName(const char* name) { m_BundleName = name; }
    void SetCompatibilityChecks(bool on) { m_CompatibilityChecks = on; }
    ArchiveStorageReader* GetArchiveReader() const { return m_ArchiveReader; }

protected:
    bool VerifyCrc();
    void DropArchiveReader();

    core::string m_DataPath;
    bool m_DataInCache = false;
    ArchiveStorageReader* m_ArchiveReader = nullptr;
    std::atomic<int32_t> m_BundleInstanceID{0};
    uint32_t m_ExpectedCrc = 0;
    uint64_t m_CompressedSize = 0;
    std::atomic<int32_t> m_Result{kAssetBundleLoadNone};
    core::string m_Message;
    Mutex m_MessageMutex;
    core::string m_BundleName;
    bool m_CompatibilityChecks = true;
    // The data folder was made in the memory file system (one user taken).
    bool m_UsesMemoryFileSystem = false;
};
