#include "Modules/AssetBundle/AssetBundleLoadFromStreamAsyncOperation.h"
#include "Modules/AssetBundle/AssetBundle.h"
#include "Modules/AssetBundle/BundleCachingService.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Archive/ArchiveStorageReader.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/Compression.h"
#include "Runtime/Utilities/File.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/StringFormatting.h"
#include <vector>

namespace
{
int32_t StreamOperationCompressionKind()
{
    IBundleCaching* caching = GetBundleCaching();
    return caching != nullptr && caching->GetCompressionEnabled() ? kCompressionLz4 : kCompressionNone;
}
} // namespace

AssetBundleLoadFromStreamAsyncOperation::AssetBundleLoadFromStreamAsyncOperation(MemLabelId label, bool threadedConverter)
    : AssetBundleLoadFromAsyncOperation(label)
    , m_ThreadedConverter(threadedConverter)
{
}

AssetBundleLoadFromStreamAsyncOperation::~AssetBundleLoadFromStreamAsyncOperation()
{
    if (m_Converter != nullptr)
        NUVEX_DELETE(m_Converter, kMemFile);
    m_Converter = nullptr;
    if (m_LockFile != nullptr)
        NUVEX_DELETE(m_LockFile, kMemFile);
    RestoreEarlierCachedCopy();
    if (m_Cache != nullptr)
        m_Cache->Release();
}

float AssetBundleLoadFromStreamAsyncOperation::GetProgress() const
{
    if (GetBundleInstanceID() != 0)
        return 1.0f;
    return 0.1f * PreloadManagerOperation::GetProgress() + 0.9f * m_ConverterProgress;
}

void AssetBundleLoadFromStreamAsyncOperation::SetPriority(int32_t priority)
{
    PreloadManagerOperation::SetPriority(priority);
    if (m_Converter != nullptr)
        m_Converter->SetWorkerPriority(static_cast<ThreadPriority>(priority));
}

void AssetBundleLoadFromStreamAsyncOperation::Cancel()
{
    const bool wasRunning = GetResult() == kAssetBundleLoadNone;
    SetResult(kAssetBundleLoadCancelled);
    if (m_Converter != nullptr)
    {
        m_Converter->Finish(nullptr);
        NUVEX_DELETE(m_Converter, kMemFile);
        m_Converter = nullptr;
    }
    RestoreEarlierCachedCopy();
    if (wasRunning)
        Release();
}

bool AssetBundleLoadFromStreamAsyncOperation::FeedData(const void* data, uint64_t size)
{
    if (GetResult() != kAssetBundleLoadNone || m_ArchiveReader != nullptr)
        return false;
    if (m_Converter == nullptr)
    {
        m_Converter = NUVEX_NEW(ArchiveStorageConverter, kMemFile)(this, m_ThreadedConverter);
        m_Converter->SetWorkerPriority(static_cast<ThreadPriority>(GetPriority()));
    }
    if (data != nullptr && size != 0 && m_Converter->AddData(data, size) < 0)
    {
        SetResult(kAssetBundleLoadDecompressFailed);
        return false;
    }
    m_ConverterProgress = m_Converter->GetProgress();
    return true;
}

uint64_t AssetBundleLoadFromStreamAsyncOperation::GetArchiveSize() const
{
    return m_Converter != nullptr ? m_Converter->GetSourceSize() : 0;
}

bool AssetBundleLoadFromStreamAsyncOperation::OnHeaderRead(ArchiveStorageConverter& converter, ArchiveStorageReader&)
{
    bool ready = !m_CacheFolderName.empty() && PrepareCacheFolder(converter);
    if (!ready)
        ready = PrepareMemoryFolder(converter);
    if (!ready)
    {
        SetResult(kAssetBundleLoadCacheInitFailed);
        return false;
    }
    SetFileFlagsAtPath(m_DataPath.c_str(), 3, 3);
    m_LockFile = NUVEX_NEW(File, kMemFile)();
    if (!m_LockFile->OpenPath(AppendPathName(m_DataPath, kAssetBundleLockFileName), kFileOpenWrite))
    {
        SetResult(kAssetBundleLoadCacheInitFailed);
        return false;
    }
    m_LockFile->Lock(kFileLockExclusive);
    const core::string data = AppendPathName(m_DataPath, kAssetBundleDataFileName);
    if (!converter.BeginConversion(data.c_str(), StreamOperationCompressionKind(), kConversionChunkSize))
    {
        SetResult(kAssetBundleLoadDecompressFailed);
        return false;
    }
    return true;
}

bool AssetBundleLoadFromStreamAsyncOperation::OnDirectoryRead(ArchiveStorageConverter& converter, ArchiveStorageReader&)
{
    if (const ArchiveNodeList* nodes = converter.GetSourceNodes())
        for (const ArchiveNode& node : *nodes)
            if ((node.flags & kArchiveNodeSerializedFile) != 0)
                return true;
    SetResult(kAssetBundleLoadNotValidBundle);
    return false;
}

bool AssetBundleLoadFromStreamAsyncOperation::PrepareCacheFolder(ArchiveStorageConverter& converter)
{
    IBundleCaching* caching = GetBundleCaching();
    if (caching == nullptr)
        return false;
    if (m_Cache == nullptr)
        m_Cache = caching->GetCurrentCache();
    if (m_Cache == nullptr)
        return false;
    const core::string finalFolder = AppendPathName(m_Cache->GetPath(), m_CacheFolderName);
    const int32_t kind = StreamOperationCompressionKind();
    const uint64_t needed = converter.NeedsRecompression(kind) ? converter.GetExpectedSize() : converter.GetSourceSize();
    if (m_Cache->GetFreeSpace() < needed && !m_Cache->FreeSpace(needed))
    {
        WarningString(FormatString("Not enough space in cache to write file '%s'.", finalFolder.c_str()).c_str());
        return false;
    }
    const core::string temporary = caching->GetTemporaryFolderPath(*m_Cache);
    if (temporary.empty() || !CreateDirectoryAtPath(temporary.c_str()))
    {
        WarningString(FormatString("Couldn't create temporary cache directory '%s'!", temporary.c_str()).c_str());
        return false;
    }
    // An earlier copy of the bundle is set aside, not deleted: the new data
    // has yet to arrive whole and pass its CRC. It is deleted once the new
    // copy is in place, and put back when the download fails.
    if (IsDirectoryCreated(finalFolder.c_str()))
    {
        const core::string aside = caching->GetTemporaryFolderPath(*m_Cache);
        if (aside.empty() || !caching->MoveFolderIntoPlace(finalFolder.c_str(), aside.c_str()))
        {
            WarningString(FormatString("Couldn't remove existing cached file '%s'.", finalFolder.c_str()).c_str());
            DeleteFileOrDirectory(temporary.c_str());
            return false;
        }
        m_EarlierCopy = aside;
        m_EarlierCopyHome = finalFolder;
    }
    m_DataPath = temporary;
    m_DataInCache = true;
    return true;
}

bool AssetBundleLoadFromStreamAsyncOperation::PrepareMemoryFolder(ArchiveStorageConverter& converter)
{
    m_CacheFolderName.clear();
    FileSystem* fileSystem = GetFileSystem();
    if (fileSystem == nullptr || fileSystem->AcquireMemoryFileSystem() == nullptr)
        return false;
    const ArchiveNodeList* nodes = converter.GetSourceNodes();
    const core::string base =
        AppendPathName("mem:/", nodes != nullptr && !nodes->empty() ? (*nodes)[0].path : core::string("NuvexAssetBundle"));
    const core::string folder = CreateTemporaryCacheDirectory(base.c_str(), 100);
    if (folder.empty())
    {
        fileSystem->ReleaseMemoryFileSystem();
        return false;
    }
    m_UsesMemoryFileSystem = true;
    m_DataPath = folder;
    m_DataInCache = false;
    return true;
}

void AssetBundleLoadFromStreamAsyncOperation::RestoreEarlierCachedCopy()
{
    if (m_EarlierCopy.empty())
        return;
    // Only when nothing has taken its place meanwhile; else it is outdated.
    IBundleCaching* caching = GetBundleCaching();
    const bool restored = caching != nullptr && !IsFileOrDirectoryCreated(m_EarlierCopyHome.c_str()) &&
                          caching->MoveFolderIntoPlace(m_EarlierCopy.c_str(), m_EarlierCopyHome.c_str());
    if (!restored)
        DeleteFileOrDirectory(m_EarlierCopy.c_str());
    m_EarlierCopy.clear();
    m_EarlierCopyHome.clear();
}

void AssetBundleLoadFromStreamAsyncOperation::CloseLockFile()
{
    if (m_LockFile == nullptr)
        return;
    m_LockFile->Lock(kFileLockRelease);
    m_LockFile->Close();
    NUVEX_DELETE(m_LockFile, kMemFile);
    m_LockFile = nullptr;
    DeleteFileOrDirectory(AppendPathName(m_DataPath, kAssetBundleLockFileName).c_str());
}

bool AssetBundleLoadFromStreamAsyncOperation::CompleteData()
{
    if (GetResult() != kAssetBundleLoadNone || m_ArchiveReader != nullptr)
    {
        // With the converter still running its worker may be in the header
        // callback; the destructor puts the copy back then.
        if (m_Converter == nullptr)
            RestoreEarlierCachedCopy();
        return false;
    }
    uint32_t check = 0;
    const bool finished = m_Converter != nullptr && m_Converter->Finish(&check);
    if (m_Converter != nullptr)
    {
        NUVEX_DELETE(m_Converter, kMemFile);
        m_Converter = nullptr;
    }
    const core::string data = AppendPathName(m_DataPath, kAssetBundleDataFileName);
    bool ok = finished;
    if (ok && m_ExpectedCrc != 0)
    {
        if (check == 0)
        {
            // Data copied unchanged has no check value: read it back once.
            ok = OpenArchive(data.c_str(), 0, true) == 0;
            DropArchiveReader();
        }
        else if (check != m_ExpectedCrc)
        {
            SetResult(kAssetBundleLoadInvalidCrc,
                      FormatString(kAssetBundleCrcMismatchFormat, m_ExpectedCrc, check, m_BundleName.c_str()).c_str());
            RestoreEarlierCachedCopy();
            return false;
        }
        if (ok)
            m_ExpectedCrc = 0;
    }
    if (ok && !m_CacheFolderName.empty())
        ok = MoveDataIntoCache();
    if (ok && OpenArchive(AppendPathName(m_DataPath, kAssetBundleDataFileName).c_str(), 0, true) == 0)
    {
        m_ConverterProgress = 1.0f;
        return true;
    }
    SetResult(kAssetBundleLoadDecompressFailed);
    RestoreEarlierCachedCopy();
    return false;
}

bool AssetBundleLoadFromStreamAsyncOperation::MoveDataIntoCache()
{
    CloseLockFile();
    IBundleCaching* caching = GetBundleCaching();
    if (caching == nullptr || m_Cache == nullptr || caching->EnsureCacheFolder(*m_Cache).empty())
    {
        SetResult(kAssetBundleLoadCacheInitFailed,
                  FormatString("Couldn't create cache folder '%s' when caching AssetBundle '%s'.", m_DataPath.c_str(),
                               m_BundleName.c_str())
                      .c_str());
        return false;
    }
    const core::string finalFolder = AppendPathName(m_Cache->GetPath(), m_CacheFolderName);
    const core::string parent = DeleteLastPathNameComponent(finalFolder);
    if (!IsDirectoryCreated(parent.c_str()) && !CreateDirectoryRecursive(parent.c_str()))
        return false;
    if (!caching->MoveFolderIntoPlace(m_DataPath.c_str(), finalFolder.c_str()))
    {
        SetResult(kAssetBundleLoadCacheInitFailed,
                  FormatString("Couldn't move cache data '%s' into place '%s' when caching AssetBundle '%s'.",
                               m_DataPath.c_str(), finalFolder.c_str(), m_BundleName.c_str())
                      .c_str());
        return false;
    }
    // The new copy is in place: the earlier one has served its time.
    if (!m_EarlierCopy.empty())
    {
        DeleteFileOrDirectory(m_EarlierCopy.c_str());
        m_EarlierCopy.clear();
        m_EarlierCopyHome.clear();
    }
    std::vector<core::string> files{core::string(kAssetBundleDataFileName)};
    const uint64_t headerBytes = m_Cache->WriteHeaderFile(finalFolder.c_str(), files, caching->GetCurrentTime());
    if (headerBytes == 0)
    {
        SetResult(kAssetBundleLoadCacheInitFailed,
                  FormatString("Couldn't write cache header file when caching AssetBundle '%s'.", m_BundleName.c_str())
                      .c_str());
        // The data now lies in the final folder: that is what is handed back.
        m_DataPath = finalFolder;
        return false;
    }
    m_Cache->MarkFolderInUse(finalFolder.c_str());
    m_Cache->AddFolderSize(finalFolder.c_str(),
                           GetFileLength(AppendPathName(finalFolder, kAssetBundleDataFileName).c_str()) + headerBytes);
    m_DataPath = finalFolder;
    m_DataInCache = true;
    m_Cache->Release();
    m_Cache = nullptr;
    return true;
}

AssetBundleLoadFromMemoryAsyncOperation::AssetBundleLoadFromMemoryAsyncOperation(MemLabelId label)
    : AssetBundleLoadFromStreamAsyncOperation(label, true)
{
    SetBundleName("Memory");
}

AssetBundleLoadFromCacheAsyncOperation::AssetBundleLoadFromCacheAsyncOperation(MemLabelId label, const char* source,
                                                                               const char* name, const Hash128& hash,
                                                                               uint32_t crc, bool threadedConverter,
                                                                               const char* cacheFolderName)
    : AssetBundleLoadFromStreamAsyncOperation(label, threadedConverter)
    , m_Name(name != nullptr ? name : "")
    , m_Hash(hash)
    , m_Source(source != nullptr ? source : "")
{
    SetBundleName(m_Source.c_str());
    SetExpectedCrc(crc);
    SetCacheFolderName(cacheFolderName != nullptr ? cacheFolderName : "");
}

bool AssetBundleLoadFromCacheAsyncOperation::TryLoadFromCache()
{
    IBundleCaching* caching = GetBundleCaching();
    if (m_CacheFolderName.empty() || caching == nullptr)
        return false;
    IBundleCache* cache = nullptr;
    core::string folder;
    core::string candidate;
    std::vector<core::string> files;
    if (caching->FindCachedBundle(m_Source, m_Name, m_Hash, cache, folder, files, candidate) && cache != nullptr)
    {
        const time_t now = caching->GetCurrentTime();
        cache->WriteHeaderFile(folder.c_str(), files, now);
        cache->UpdateFolderTime(folder.c_str(), now);
        if (OpenArchive(AppendPathName(folder, kAssetBundleDataFileName).c_str(), 0, true) == 0)
        {
            cache->MarkFolderInUse(folder.c_str());
            m_DataPath = folder;
            m_DataInCache = true;
            cache->Release();
            return true;
        }
        // A cached copy that fails its CRC is stale, not a failed load: it
        // is deleted below and the download goes on to replace it.
        if (GetResult() == kAssetBundleLoadInvalidCrc)
        {
            Mutex::AutoLock lock(m_MessageMutex);
            m_Message.clear();
            m_Result.store(kAssetBundleLoadNone, std::memory_order_release);
            if (candidate.empty())
                candidate = folder;
        }
    }
    if (cache != nullptr)
        cache->Release();
    if (!candidate.empty())
        DeleteFileOrDirectory(candidate.c_str());
    return false;
}

AssetBundle* LoadFromMemory(const void* bytes, uint64_t size, uint32_t crc)
{
    if (bytes == nullptr || size == 0)
        return nullptr;
    AssetBundleLoadFromMemoryAsyncOperation* operation = NewAsyncOperation<AssetBundleLoadFromMemoryAsyncOperation>(kMemFile);
    if (operation == nullptr)
        return nullptr;
    operation->SetExpectedCrc(crc);
    if (operation->FeedData(bytes, size))
        operation->CompleteData();
    operation->Finish();
    int32_t id = operation->GetBundleInstanceID();
    operation->Release();
    return id != 0 ? dynamic_cast<AssetBundle*>(ResolvePPtr(&id)) : nullptr;
}
