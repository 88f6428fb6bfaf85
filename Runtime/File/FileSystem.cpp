#include "Runtime/File/FileSystem.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/File/FileEntryData.h"
#include "Runtime/File/FileSystemHandler.h"
#include "Runtime/File/HandlerChain.h"
#include "Runtime/File/LocalFileSystem.h"
#include "Runtime/Logging/LogAssert.h"
#include <atomic>
#include <cstring>

namespace
{
std::atomic<FileSystem*> s_FileSystem{nullptr};
FileSystemPluginServices s_FileSystemPlugins;
// The process's current directory; see FileSystem::SetCurrentDirectory.
char s_CurrentDirectory[kFilePathBufferSize];

void FileSystemStoreCurrentDirectory(const char* path)
{
    const size_t length = strnlen(path, kMaxFilePathLength);
    memmove(s_CurrentDirectory, path, length);
    s_CurrentDirectory[length] = '\0';
}
}

void SetFileSystemPluginServices(const FileSystemPluginServices& services)
{
    s_FileSystemPlugins = services;
}

FileSystemPluginServices GetFileSystemPluginServices()
{
    return s_FileSystemPlugins;
}

FileSystem::FileSystem(MemLabelId label)
    : m_Label(label)
    , m_RootHandler(nullptr)
    , m_LocalHandler(nullptr)
    , m_Mounted(label)
{
    LocalFileSystemiPhone* local = NUVEX_NEW(LocalFileSystemiPhone, label)();
    m_LocalHandler = local;
    m_RootHandler = local;
    if (s_FileSystemPlugins.createMemoryFileSystem != nullptr)
        m_MemoryFileSystem = s_FileSystemPlugins.createMemoryFileSystem(label, "mem:/");
}

FileSystem::~FileSystem()
{
    NUVEX_DELETE(m_MemoryFileSystem, m_Label);
    // The archive handler's readers hold entries bound to the chain: it goes
    // first.
    NUVEX_DELETE(m_ArchiveHandler, m_Label);
    NUVEX_DELETE(m_Chain, m_Label);
    NUVEX_DELETE(m_LocalHandler, m_Label);
}

FileSystemHandler* FileSystem::FindHandler(const char* path)
{
    ReadWriteLock::AutoReadLock hold(m_Lock);
    for (size_t i = m_Mounted.size(); i-- > 0;)
    {
        if (m_Mounted[i]->HandlesPath(path))
            return m_Mounted[i];
    }
    return m_RootHandler;
}

bool FileSystem::Mount(FileSystemHandler* handler)
{
    if (handler == nullptr)
        return false;
    ReadWriteLock::AutoWriteLock hold(m_Lock);
    for (FileSystemHandler* mounted : m_Mounted)
    {
        if (mounted == handler)
            return false;
    }
    m_Mounted.push_back(handler);
    return true;
}

bool FileSystem::Unmount(FileSystemHandler* handler)
{
    ReadWriteLock::AutoWriteLock hold(m_Lock);
    for (size_t i = 0; i < m_Mounted.size(); ++i)
    {
        if (m_Mounted[i] == handler)
        {
            m_Mounted.erase(m_Mounted.begin() + i);
            return true;
        }
    }
    return false;
}

core::string FileSystem::ToAbsolutePath(const char* path)
{
    if (path == nullptr)
        path = "";
    {
        ReadWriteLock::AutoReadLock hold(m_Lock);
        for (size_t i = m_Mounted.size(); i-- > 0;)
        {
            FileSystemHandler* handler = m_Mounted[i];
            if (handler->IsAbsolutePath(path))
                return core::string(path);
            if (handler->ResolvesRelativePaths())
                return handler->ToAbsolutePath(path);
        }
    }
    return m_LocalHandler->ToAbsolutePath(path);
}

bool FileSystem::IsAbsolutePath(const char* path)
{
    {
        ReadWriteLock::AutoReadLock hold(m_Lock);
        for (size_t i = m_Mounted.size(); i-- > 0;)
        {
            if (m_Mounted[i]->IsAbsolutePath(path))
                return true;
        }
    }
    return m_LocalHandler->IsAbsolutePath(path);
}

bool FileSystem::MountPlayerDataArchive(const char* rootFolder, const char* archivePath)
{
    FileEntryData archive(archivePath);
    FileSystemHandler* handler = archive.GetFileSystemHandler();
    if (handler == nullptr || !handler->Exists(archive))
        return false;
    LogConsolePrintf("Loading player data from %s\n", archivePath);

    {
        ReadWriteLock::AutoWriteLock hold(m_Lock);
        if (m_Chain == nullptr)
        {
            if (s_FileSystemPlugins.createArchiveFileSystem != nullptr)
                m_ArchiveHandler = s_FileSystemPlugins.createArchiveFileSystem(m_Label, rootFolder);
            // Local first, archive second: the newest member is asked first,
            // so the archive answers before the loose files.
            m_Chain = NUVEX_NEW(HandlerChain, m_Label)(m_Label);
            m_Chain->Add(m_LocalHandler);
            m_Chain->Add(m_ArchiveHandler);
            m_RootHandler = m_Chain;
        }
    }

    if (m_ArchiveHandler == nullptr || s_FileSystemPlugins.mountArchiveFile == nullptr)
        return false;
    if (!s_FileSystemPlugins.mountArchiveFile(m_ArchiveHandler, archivePath))
    {
        LogConsolePrintf("Failed to install Player data archive: %s!\n", archivePath);
        return false;
    }
    return true;
}

FileSystemHandler* FileSystem::AcquireMemoryFileSystem()
{
    if (m_MemoryFileSystem == nullptr)
        return nullptr;
    Mutex::AutoLock lock(m_MemoryFileSystemMutex);
    if (m_MemoryFileSystemUsers++ <= 0)
        Mount(m_MemoryFileSystem);
    return m_MemoryFileSystem;
}

void FileSystem::ReleaseMemoryFileSystem()
{
    if (m_MemoryFileSystem == nullptr)
        return;
    Mutex::AutoLock lock(m_MemoryFileSystemMutex);
    if (m_MemoryFileSystemUsers-- == 1)
        Unmount(m_MemoryFileSystem);
}

bool FileSystem::DeletePath(const char* path, bool recursive)
{
    FileEntryData entry(path);
    FileSystemHandler* handler = entry.GetFileSystemHandler();
    return handler != nullptr && handler->Delete(entry, recursive);
}

bool FileSystem::Enumerate(const char* path, FileEntryList& list, bool recursive, uint32_t filter)
{
    FileEntryData entry(path);
    FileSystemHandler* handler = entry.GetFileSystemHandler();
    uint64_t total = 0;
    return handler != nullptr && handler->Enumerate(entry, list, recursive, total, filter);
}

core::string FileSystem::SetCurrentDirectory(const char* path)
{
    core::string previous(s_CurrentDirectory);
    FileSystemStoreCurrentDirectory(path != nullptr ? path : "");
    return previous;
}

core::string FileSystem::GetCurrentDirectory()
{
    return core::string(s_CurrentDirectory);
}

FileSystem* CreateFileSystem()
{
    FileSystem* existing = s_FileSystem.load(std::memory_order_acquire);
    if (existing != nullptr)
        return existing;
    FileSystem* created = NUVEX_NEW(FileSystem, kMemFile)(kMemFile);
    s_FileSystem.store(created, std::memory_order_release);
    return created;
}

FileSystem* GetFileSystem()
{
    return s_FileSystem.load(std::memory_order_acquire);
}

void DestroyFileSystem()
{
    FileSystem* fileSystem = s_FileSystem.exchange(nullptr, std::memory_order_acq_rel);
    NUVEX_DELETE(fileSystem, kMemFile);
}
