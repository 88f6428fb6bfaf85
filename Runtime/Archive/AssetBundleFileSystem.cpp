#include "Runtime/Archive/AssetBundleFileSystem.h"
#include <atomic>
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Archive/ArchiveFileSystem.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/File/LocalFileSystem.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Runtime/Utilities/PathNameUtility.h"

namespace
{
// Bundle loading may start on more than one thread: the instance is
// published once by compare-and-swap.
std::atomic<AssetBundleFileSystem*> s_AssetBundleFileSystem{nullptr};

void AssetBundleFileSystemCleanup(void*)
{
    DestroyAssetBundleFileSystem();
}

StaticInitCleanup s_AssetBundleFileSystemCleanup(nullptr, &AssetBundleFileSystemCleanup, 0);
} // namespace

AssetBundleFileSystem* GetAssetBundleFileSystem()
{
    AssetBundleFileSystem* instance = s_AssetBundleFileSystem.load(std::memory_order_acquire);
    if (instance != nullptr)
        return instance;
    AssetBundleFileSystem* created = NUVEX_NEW(AssetBundleFileSystem, kMemFile)(kMemFile, kArchiveProtocol);
    if (s_AssetBundleFileSystem.compare_exchange_strong(instance, created, std::memory_order_acq_rel))
        return created;
    NUVEX_DELETE(created, kMemFile);
    return instance;
}

void DestroyAssetBundleFileSystem()
{
    AssetBundleFileSystem* instance = s_AssetBundleFileSystem.exchange(nullptr, std::memory_order_acq_rel);
    NUVEX_DELETE(instance, kMemFile);
}

AssetBundleFileSystem::AssetBundleFileSystem(MemLabelId label, const char* root)
    : m_Label(label), m_Root(root != nullptr ? root : "", kMemFile)
{
}

AssetBundleFileSystem::~AssetBundleFileSystem()
{
    if (m_Mounted)
    {
        if (FileSystem* fileSystem = GetFileSystem())
            fileSystem->Unmount(this);
    }
    NUVEX_DELETE(m_Inner, m_Label);
}

void AssetBundleFileSystem::MountSelf()
{
    if (m_Mounted)
        return;
    if (FileSystem* fileSystem = GetFileSystem())
        fileSystem->Mount(this);
    m_Mounted = true;
}

void AssetBundleFileSystem::UnmountIfIdle()
{
    if (!m_Mounted || m_Inner == nullptr || m_Inner->HasArchives())
        return;
    if (FileSystem* fileSystem = GetFileSystem())
        fileSystem->Unmount(this);
    m_Mounted = false;
}

bool AssetBundleFileSystem::MountBundle(ArchiveStorageReader* reader)
{
    MountSelf();
    if (m_Inner == nullptr)
        m_Inner = NUVEX_NEW(ArchiveFileSystem, m_Label)(m_Label, m_Root.c_str());
    m_Inner->AddArchive(reader);
    return true;
}

void AssetBundleFileSystem::UnmountBundle(ArchiveStorageReader* reader)
{
    if (m_Inner == nullptr)
        return;
    m_Inner->RemoveArchive(reader);
    UnmountIfIdle();
}

bool AssetBundleFileSystem::ReadAt(FileEntryData&, uint64_t, uint64_t, void*, uint64_t& bytesRead)
{
    bytesRead = 0;
    return false;
}

bool AssetBundleFileSystem::Read(FileEntryData&, uint64_t, void*, uint64_t& bytesRead)
{
    bytesRead = 0;
    return false;
}

bool AssetBundleFileSystem::WriteAt(FileEntryData&, uint64_t, uint64_t, const void*, uint64_t& bytesWritten)
{
    bytesWritten = 0;
    return false;
}

bool AssetBundleFileSystem::Write(FileEntryData&, uint64_t, const void*, uint64_t& bytesWritten)
{
    bytesWritten = 0;
    return false;
}

bool AssetBundleFileSystem::HandlesPath(const char* path)
{
    return path != nullptr && strncmp(path, m_Root.c_str(), m_Root.size()) == 0;
}

core::string AssetBundleFileSystem::ToAbsolutePath(const char* path)
{
    if (path == nullptr)
        path = "";
    if (HandlesPath(path))
        return core::string(path, kMemFile);
    return AppendPathName(m_Root, path);
}

void AssetBundleFileSystem::AttachEntry(FileEntryData& entry)
{
    if (m_Inner != nullptr)
    {
        m_Inner->AttachEntry(entry);
        return;
    }
    FileSystem* fileSystem = GetFileSystem();
    if (fileSystem != nullptr && fileSystem->GetLocalHandler() != nullptr)
        static_cast<FileSystemHandler*>(fileSystem->GetLocalHandler())->AttachEntry(entry);
}

bool AssetBundleFileSystem::Lock(FileEntryData& entry, FileLockMode)
{
    entry.SetError(kFileSystemErrorNotSupported);
    return false;
}

bool AssetBundleFileSystem::GetNativeFileRange(FileEntryData& entry, core::string& nativePath, uint64_t& offset,
                                               uint64_t& size)
{
    return m_Inner != nullptr && m_Inner->GetNativeFileRange(entry, nativePath, offset, size);
}
