#include "Modules/AssetBundle/AssetBundleLoadFromAsyncOperation.h"
#include "Modules/AssetBundle/AssetBundle.h"
#include "Modules/AssetBundle/AssetBundleManager.h"
#include "Modules/AssetBundle/AssetBundleServices.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Archive/ArchiveStorageReader.h"
#include "Runtime/Archive/AssetBundleFileSystem.h"
#include "Runtime/BaseClasses/NativeTypeRecord.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Utilities/CRC32.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/StringFormatting.h"
#include <vector>

namespace
{
// The CRC pass reads through one buffer of this size.
constexpr uint64_t kBundleCrcPieceSize = 32768;
} // namespace

const char* GetAssetBundleLoadResultFormat(int32_t code)
{
    switch (code)
    {
        case kAssetBundleLoadNone: return "";
        case kAssetBundleLoadCancelled: return "Cancelled loading AssetBundle '%s'.";
        case kAssetBundleLoadInvalidCrc: return "AssetBundle '%s' has invalid crc!";
        case kAssetBundleLoadCacheInitFailed: return "Failed to initialize cache for the AssetBundle '%s'.";
        case kAssetBundleLoadNotValidBundle: return "The '%s' file is not a valid AssetBundle.";
        case kAssetBundleLoadNoSerializedData:
            return "The AssetBundle '%s' can't be loaded because it doesn't have serialized data.";
        case kAssetBundleLoadWrongVersionOrTarget:
            return "The AssetBundle '%s' can't be loaded because it was not built with the right version or build target.";
        case kAssetBundleLoadSameFilesLoaded:
            return "The AssetBundle '%s' can't be loaded because another AssetBundle with the same files is already loaded.";
        case kAssetBundleLoadReadFailed: return "Failed to read data for the AssetBundle '%s'.";
        case kAssetBundleLoadDecompressFailed: return "Failed to decompress data for the AssetBundle '%s'.";
        default: return "The AssetBundle '%s' can't be loaded because of internal error.";
    }
}

AssetBundleLoadFromAsyncOperation::AssetBundleLoadFromAsyncOperation(MemLabelId label)
    : PreloadManagerOperation(label)
    , m_BundleName("<no name>")
{
    AddRef();
}

AssetBundleLoadFromAsyncOperation::~AssetBundleLoadFromAsyncOperation()
{
    DropArchiveReader();
    if (!m_DataPath.empty())
    {
        if (m_DataInCache)
        {
            AssetBundleReleaseCachedFile(m_DataPath.c_str());
        }
        else
        {
            DeleteFileOrDirectory(m_DataPath.c_str());
            if (m_UsesMemoryFileSystem)
                if (FileSystem* fileSystem = GetFileSystem())
                    fileSystem->ReleaseMemoryFileSystem();
        }
    }
}

void AssetBundleLoadFromAsyncOperation::DropArchiveReader()
{
    if (m_ArchiveReader != nullptr)
    {
        m_ArchiveReader->Release();
        m_ArchiveReader = nullptr;
    }
}

bool AssetBundleLoadFromAsyncOperation::IsDone() const
{
    return GetResult() != kAssetBundleLoadNone || PreloadManagerOperation::IsDone();
}

void AssetBundleLoadFromAsyncOperation::FinishOnMainThread()
{
    if (!IntegrateBundle())
        ReportResult();
}

void AssetBundleLoadFromAsyncOperation::Cancel()
{
    SetResult(kAssetBundleLoadCancelled);
}

void AssetBundleLoadFromAsyncOperation::SetResult(int32_t code, const char* message)
{
    int32_t expected = kAssetBundleLoadNone;
    if (code == kAssetBundleLoadNone)
        return;
    // The message is stored before the code becomes visible, under the
    // mutex, so a reader that sees the code finds its message.
    Mutex::AutoLock lock(m_MessageMutex);
    if (m_Result.load(std::memory_order_acquire) != kAssetBundleLoadNone)
        return;
    m_Message = message != nullptr ? core::string(message)
                                   : FormatString(GetAssetBundleLoadResultFormat(code), m_BundleName.c_str());
    std::atomic_thread_fence(std::memory_order_seq_cst);
    m_Result.compare_exchange_strong(expected, code, std::memory_order_acq_rel);
}

core::string AssetBundleLoadFromAsyncOperation::GetMessage()
{
    Mutex::AutoLock lock(m_MessageMutex);
    return m_Message;
}

void AssetBundleLoadFromAsyncOperation::ReportResult()
{
    const int32_t code = GetResult();
    if (code == kAssetBundleLoadNone || code == kAssetBundleLoadCancelled)
        return;
    Mutex::AutoLock lock(m_MessageMutex);
    ErrorString(m_Message.c_str());
}

bool AssetBundleLoadFromAsyncOperation::VerifyCrc()
{
    if (m_ArchiveReader == nullptr)
        return false;
    if (m_ExpectedCrc == 0)
        return true;
    uint64_t total = 0;
    for (const ArchiveBlock& block : m_ArchiveReader->GetBlocks())
        total += block.uncompressedSize;
    std::vector<uint8_t> piece(static_cast<size_t>(std::min(total, kBundleCrcPieceSize)));
    uint32_t crc = CRC32Begin();
    for (uint64_t at = 0; at < total;)
    {
        uint64_t read = 0;
        if (!m_ArchiveReader->Read(at, std::min<uint64_t>(kBundleCrcPieceSize, total - at), piece.data(), read) || read == 0)
            break;
        crc = CRC32Update(crc, piece.data(), static_cast<size_t>(read));
        at += read;
    }
    crc = CRC32End(crc);
    if (crc == m_ExpectedCrc)
        return true;
    SetResult(kAssetBundleLoadInvalidCrc,
              FormatString(kAssetBundleCrcMismatchFormat, m_ExpectedCrc, crc, m_BundleName.c_str()).c_str());
    return false;
}

int32_t AssetBundleLoadFromAsyncOperation::OpenArchive(const char* path, uint64_t offset, bool closeWhenIdle)
{
    DropArchiveReader();
    m_ArchiveReader = NUVEX_NEW(ArchiveStorageReader, kMemFile)(kMemFile);
    if (m_ArchiveReader->ReadHeader(FileEntryData(path), offset, closeWhenIdle) != kArchiveReadOk)
    {
        // A header that failed leaves the file closed.
        DropArchiveReader();
        return -1;
    }
    if (!m_ArchiveReader->IsDirectoryKnown() || m_ArchiveReader->HasStreamedCompressedBlocks())
    {
        m_ArchiveReader->CloseFile();
        DropArchiveReader();
        return 1;
    }
    if (!VerifyCrc())
    {
        m_ArchiveReader->CloseFile();
        DropArchiveReader();
        return -1;
    }
    m_CompressedSize = 0;
    for (const ArchiveBlock& block : m_ArchiveReader->GetBlocks())
        m_CompressedSize += block.compressedSize;
    m_ArchiveReader->CloseFile();
    return 0;
}

bool AssetBundleLoadFromAsyncOperation::IntegrateBundle()
{
    if (GetResult() != kAssetBundleLoadNone)
    {
        DropArchiveReader();
        return false;
    }
    if (m_ArchiveReader == nullptr)
        return false;
    const ArchiveNodeList& nodes = m_ArchiveReader->GetNodes();
    if (nodes.empty())
    {
        SetResult(kAssetBundleLoadNoSerializedData);
        return false;
    }
    const char* firstPath = nodes[0].path.c_str();
    m_ArchiveReader->SetMountPrefix(GetArchiveDirectoryName(firstPath).c_str());
    const core::string mountPoint = GetArchiveMountPoint(firstPath);
    std::vector<core::string> files;
    for (const ArchiveNode& node : nodes)
        if ((node.flags & kArchiveNodeSerializedFile) != 0)
            files.push_back(AppendPathName(mountPoint, node.path));
    if (files.empty())
    {
        SetResult(kAssetBundleLoadNoSerializedData);
        return false;
    }

    PersistentManager* persistent = GetPersistentManagerIfCreated();
    AssetBundleFileSystem* bundles = GetAssetBundleFileSystem();
    if (persistent == nullptr || bundles == nullptr)
    {
        SetResult(kAssetBundleLoadWrongVersionOrTarget);
        return false;
    }
    persistent->Lock(0);
    for (const core::string& path : files)
    {
        if (persistent->IsStreamLoaded(path.c_str()))
        {
            persistent->Unlock(0);
            SetResult(kAssetBundleLoadSameFilesLoaded);
            return false;
        }
    }
    bundles->MountBundle(m_ArchiveReader);
    auto undo = [&](const char* message) {
        persistent->Unlock(0);
        SetResult(kAssetBundleLoadWrongVersionOrTarget, message);
        for (const core::string& path : files)
            persistent->UnloadStream(path.c_str(), true);
        bundles->UnmountBundle(m_ArchiveReader);
    };
    for (const core::string& path : files)
    {
        if (!persistent->LoadExternalStream(path.c_str(), path.c_str(), 0x100, 0, -1))
        {
            undo(nullptr);
            return false;
        }
    }
    if (m_CompatibilityChecks)
    {
        for (const core::string& path : files)
        {
            core::string message;
            if (!CheckTypeCompatibility(path.c_str(), m_BundleName.c_str(), message))
            {
                undo(message.c_str());
                return false;
            }
        }
    }
    persistent->Unlock(0);

    AssetBundle* bundle = nullptr;
    const char* first = files[0].c_str();
    int64_t identifier = 0;
    if (persistent->GetTypeOfLocalIdentifier(first, 1) == TypeOf<AssetBundle>())
        identifier = 1;
    else if (persistent->GetTypeOfLocalIdentifier(first, 2) == TypeOf<AssetBundle>())
        identifier = 2;
    if (identifier != 0)
    {
        const int32_t id = persistent->GetInstanceIDFromPathAndFileID(first, identifier);
        bundle = dynamic_cast<AssetBundle*>(ResolvePPtr(&id));
    }
    if (bundle == nullptr)
    {
        bundle = static_cast<AssetBundle*>(
            ProduceObject(TypeOf<AssetBundle>(), TypeOf<AssetBundle>(), 0, kMemBaseObject, kCreateObjectDefault));
        if (bundle == nullptr)
        {
            SetResult(kAssetBundleLoadWrongVersionOrTarget);
            for (const core::string& path : files)
                persistent->UnloadStream(path.c_str(), true);
            bundles->UnmountBundle(m_ArchiveReader);
            return false;
        }
        bundle->m_RuntimeCompatibility = 0;
    }

    bundle->SetArchiveReader(m_ArchiveReader);
    m_ArchiveReader = nullptr;
    bundle->SetDataFile(m_DataPath.c_str(), m_DataInCache);
    m_DataPath.clear();
    // The bundle now owns the memory file system user as well.
    m_UsesMemoryFileSystem = false;

    if (m_CompatibilityChecks)
    {
        core::string message;
        if (!CheckRuntimeCompatibility(*bundle, m_BundleName.c_str(), message))
        {
            SetResult(kAssetBundleLoadWrongVersionOrTarget, message.c_str());
            bundle->Unload(true, true);
            return false;
        }
    }
    if (AssetBundleManager* manager = GetAssetBundleManager())
        manager->RegisterBundle(bundle);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    m_BundleInstanceID.store(bundle->GetInstanceID(), std::memory_order_release);
    return true;
}

void AssetBundleLoadFromAsyncOperation::Finish()
{
    if (!IntegrateBundle())
        ReportResult();
    Release();
}
