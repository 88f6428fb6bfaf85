#pragma once
// The process-wide file-system registry: it decides which handler serves a
// path. It owns the local file system (the initial root), the memory file
// system and, once the player's data archive is installed, the archive
// handler; further handlers (asset bundles, the asset catalog, the memory
// file system while in use) are mounted into an ordered list. A path goes to
// the newest mounted handler that claims it, else to the root handler.
//
// Any thread may look up handlers, convert paths, mount and unmount: lookups
// share a reader-writer lock, changes hold it alone. Player start-up creates
// the registry (CreateFileSystem), sets the current directory to the data
// folder and calls MountPlayerDataArchive with the data folder and
// "data.nuvex3d" in it; shutdown destroys it.
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Threads/Mutex.h"
#include "Runtime/Threads/ReadWriteLock.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class FileSystemHandler;
class FileEntryList;
class HandlerChain;
class LocalFileSystemHandler;

// What the archive and memory file systems give the registry once they are
// built; until a member is set, the registry goes on without that handler.
struct FileSystemPluginServices
{
    // A new archive handler for the player data over `rootFolder`, allocated
    // with NUVEX_NEW under `label` (the registry deletes it under the label).
    FileSystemHandler* (*createArchiveFileSystem)(MemLabelId label, const char* rootFolder) = nullptr;
    // Mounts the archive file into the archive handler.
    bool (*mountArchiveFile)(FileSystemHandler* archive, const char* archivePath) = nullptr;
    // A new memory file system over `root`, allocated like the archive handler.
    FileSystemHandler* (*createMemoryFileSystem)(MemLabelId label, const char* root) = nullptr;
};
// Installs the services (main thread, before CreateFileSystem); an empty set
// removes them.
void SetFileSystemPluginServices(const FileSystemPluginServices& services);
// The services installed now (so that one plugin can add its own to them).
FileSystemPluginServices GetFileSystemPluginServices();

class FileSystem
{
public:
    // The local file system becomes root and local handler; the memory file
    // system is created over "mem:/" when its service is installed.
    explicit FileSystem(MemLabelId label);
    ~FileSystem();
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    // The newest mounted handler that claims the path, else the root handler.
    FileSystemHandler* FindHandler(const char* path);
    // False for null and for a handler already mounted.
    bool Mount(FileSystemHandler* handler);
    // Removes the handler, keeping the order of the others; false when it
    // was not mounted.
    bool Unmount(FileSystemHandler* handler);

    // Newest mounted handler first: a path it calls absolute is answered
    // unchanged; a handler that resolves relative paths converts it. When no
    // mounted handler decides, the local handler answers ("~" is the home
    // folder; other relative paths are joined to the current directory).
    core::string ToAbsolutePath(const char* path);
    // True when any mounted handler, else the local handler, says so.
    bool IsAbsolutePath(const char* path);

    // Installs the player's data archive: false, silently, when the archive
    // does not exist. Otherwise logs "Loading player data from <path>", makes
    // the root a chain of (local, archive) once per registry, and mounts the
    // archive file into the archive handler ("Failed to install Player data
    // archive: <path>!" when that fails). Until the archive file system is
    // built the chain holds the local handler alone and the answer is false.
    bool MountPlayerDataArchive(const char* rootFolder, const char* archivePath);

    // Adds a user of the memory file system (the first one mounts it) and
    // answers it; null while the memory file system is not built.
    FileSystemHandler* AcquireMemoryFileSystem();
    // Drops a user; the last one unmounts it.
    void ReleaseMemoryFileSystem();

    // Deletes through the handler of the path; false when there is none.
    bool DeletePath(const char* path, bool recursive);
    // Lists the folder through its handler (the byte total is dropped).
    bool Enumerate(const char* path, FileEntryList& list, bool recursive, uint32_t filter);

    LocalFileSystemHandler* GetLocalHandler() const { return m_LocalHandler; }
    // The local handler, or the (local, archive) chain once installed.
    FileSystemHandler* GetRootHandler() const { return m_RootHandler; }
    FileSystemHandler* GetArchiveHandler() const { return m_ArchiveHandler; }
    FileSystemHandler* GetMemoryFileSystem() const { return m_MemoryFileSystem; }
    MemLabelId GetLabel() const { return m_Label; }

    // The process's current directory text (at most 1039 bytes kept): written
    // at start-up, read without a lock afterwards. Set answers the previous one.
    static core::string SetCurrentDirectory(const char* path);
    static core::string GetCurrentDirectory();

private:
    MemLabelId m_Label;
    FileSystemHandler* m_RootHandler;
    LocalFileSystemHandler* m_LocalHandler;
    FileSystemHandler* m_ArchiveHandler = nullptr;
    HandlerChain* m_Chain = nullptr;
    FileSystemHandler* m_MemoryFileSystem = nullptr;
    dynamic_array<FileSystemHandler*> m_Mounted;
    ReadWriteLock m_Lock;
    Mutex m_MemoryFileSystemMutex;
    int32_t m_MemoryFileSystemUsers = 0;
};

// Creates the registry under the label File and keeps it; a second call
// answers the existing one.
FileSystem* CreateFileSystem();
// The registry, null before CreateFileSystem and after DestroyFileSystem.
FileSystem* GetFileSystem();
void DestroyFileSystem();
