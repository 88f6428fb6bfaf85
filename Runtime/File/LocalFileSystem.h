#pragma once
// The handler over the operating system's own files. LocalFileSystemPosix
// implements every file-system operation with POSIX calls; the device variant
// LocalFileSystemiPhone (the registry's local and initial root handler) takes
// its special folders from the platform shell and marks files excluded from
// backups. Open entries keep a heap cell (label File) with the descriptor.
//
// Shared by every thread: the only state is the home folder, cached on first
// use. Every system call that can be interrupted is repeated while it is.
// New files get 0666, new directories 0755, the user config folder 0700 (all
// before the process's creation mask).
#include "Runtime/File/FileSystemHandler.h"
#include "Runtime/Threads/Mutex.h"

// The operations a local handler adds to FileSystemHandler.
class LocalFileSystemHandler : public FileSystemHandler
{
public:
    virtual core::string GetApplicationFolder() = 0;
    virtual core::string GetApplicationRootFolder() = 0;
    // GetDataFolder joined with "Managed".
    virtual core::string GetManagedFolder() = 0;
    // GetApplicationRootFolder joined with "Data".
    virtual core::string GetDataFolder() = 0;
    virtual core::string GetApplicationFolderAlias() = 0;
    virtual core::string GetCachesFolder() = 0;
    virtual core::string GetUserDataFolder() = 0;
    virtual core::string GetUserConfigFolder() = 0;
    virtual core::string GetLastErrorText() = 0;
    virtual int GetLastErrorNumber() = 0;
    // The bytes of the path's volume available to unprivileged users; false
    // (with "statvfs failed with errno=<n>; path was <path>" on the console)
    // when the volume status cannot be read.
    virtual bool GetFreeSpace(const char* path, uint64_t& bytes) = 0;
};

class LocalFileSystemPosix : public LocalFileSystemHandler
{
public:
    LocalFileSystemPosix();

    // Modes: read-only; write-only, created and truncated; read-write (when
    // that fails, read-write created and truncated); append, created, at the
    // end. The open state exists from Open (also after a failure) until
    // Close; the entry's error holds the mapped error number.
    bool Open(FileEntryData& entry, FileOpenMode mode, uint32_t options) override;
    bool ReadAt(FileEntryData& entry, uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead) override;
    // One read: more than 0 bytes is success; the end of the file answers
    // false with 0 bytes and no error.
    bool Read(FileEntryData& entry, uint64_t size, void* buffer, uint64_t& bytesRead) override;
    bool WriteAt(FileEntryData& entry, uint64_t position, uint64_t size, const void* data, uint64_t& bytesWritten) override;
    // One write: a short write is success with the short count.
    bool Write(FileEntryData& entry, uint64_t size, const void* data, uint64_t& bytesWritten) override;
    bool Close(FileEntryData& entry) override;
    // The end origin counts the offset from the end (end + offset).
    bool Seek(FileEntryData& entry, int64_t offset, FileSeekOrigin origin) override;
    int64_t GetPosition(FileEntryData& entry) override;
    // Truncates the file named by the path (not the descriptor).
    bool SetLength(FileEntryData& entry, uint64_t length) override;
    uint64_t GetSize(FileEntryData& entry) override;

    bool HandlesPath(const char* path) override;
    // Absolute paths unchanged; "~..." is the home folder followed by the rest;
    // other paths are joined to the current directory with one "/".
    core::string ToAbsolutePath(const char* path) override;
    bool IsAbsolutePath(const char* path) override;
    void AttachEntry(FileEntryData& entry) override;
    void DetachEntry(FileEntryData& entry) override;
    const char* GetName() const override { return "Local"; }
    bool GetParentDirectory(const char* path, core::string& parent) override;
    const char* GetFileName(const char* path) override;
    bool IsDirectory(FileEntryData& entry) override;
    bool TestFileFlag4(FileEntryData& entry) override;
    bool IsSymbolicLink(FileEntryData& entry) override;
    bool IsReadOnly(FileEntryData& entry) override;
    int64_t GetModificationTime(FileEntryData& entry) override;
    bool IsLocked(FileEntryData& entry) override;
    // Nothing to set on this platform: true.
    bool SetFileFlags(FileEntryData& entry, uint32_t mask, uint32_t values) override;
    bool CreateEmptyFile(FileEntryData& entry) override;
    bool CreateDirectory(FileEntryData& entry) override;
    // A directory (not a link to one) is emptied first when recursive, then
    // removed; anything else, links included, is unlinked.
    bool Delete(FileEntryData& entry, bool recursive) override;
    bool ResolveRealPath(FileEntryData& entry, FileEntryData& resolved) override;
    // Never blocks. Release closes the entry.
    bool Lock(FileEntryData& entry, FileLockMode mode) override;
    bool SetReadOnly(FileEntryData& entry, bool readOnly) override;
    // Copies the bytes in 64 KiB pieces and then the permission bits.
    bool Copy(FileEntryData& from, FileEntryData& to) override;
    bool Move(FileEntryData& from, FileEntryData& to) override;
    bool ExistsUnlessSkipped(FileEntryData& entry, uint32_t skip) override;
    bool GetNativeFileRange(FileEntryData& entry, core::string& nativePath, uint64_t& offset, uint64_t& size) override;
    // A recursive listing follows links to folders, but lists a link that
    // leads back to a folder it is inside without entering it again.
    bool Enumerate(FileEntryData& entry, FileEntryList& list, bool recursive, uint64_t& byteTotal, uint32_t filter) override;
    bool TouchModificationTime(FileEntryData& entry) override;
    bool Exists(FileEntryData& entry) override;
    bool ResolvesRelativePaths() const override { return true; }
    core::string GetNativePath(const char* path) override;

    // Empty on this platform: nothing fills the application folder text.
    core::string GetApplicationFolder() override;
    core::string GetApplicationRootFolder() override;
    core::string GetManagedFolder() override;
    core::string GetDataFolder() override;
    core::string GetApplicationFolderAlias() override;
    // GetUserDataFolder joined with "Caches", created when missing.
    core::string GetCachesFolder() override;
    // GetUserConfigFolder.
    core::string GetUserDataFolder() override;
    // "$HOME/.config/nuvex3d", created (0700, with a console line) when it is
    // not a directory yet; empty without HOME.
    core::string GetUserConfigFolder() override;
    core::string GetLastErrorText() override;
    int GetLastErrorNumber() override;
    bool GetFreeSpace(const char* path, uint64_t& bytes) override;

    // HOME, else the password entry's home directory; empty when neither
    // exists. Cached on first use.
    core::string GetHomeFolder();

protected:
    // Creates one directory with `mode`; answers the mapped error.
    static FileSystemError MakeDirectory(const char* path, unsigned mode);

private:
    struct EnumerationAncestor;
    bool EnumerateFolder(char* prefix, size_t prefixLength, FileEntryList& list, bool recursive, uint64_t& byteTotal,
                         uint32_t filter, const EnumerationAncestor* ancestors);

    Mutex m_HomeFolderMutex;
    core::string m_HomeFolder;
    bool m_HomeFolderResolved = false;
};

// The device variant: the bundle, library and caches folders come from the
// platform shell; SetFileFlags with bit 1 or 8 sets or removes the
// exclude-from-backup mark.
class LocalFileSystemiPhone final : public LocalFileSystemPosix
{
public:
    bool SetFileFlags(FileEntryData& entry, uint32_t mask, uint32_t values) override;
    // The application bundle's folder.
    core::string GetApplicationFolder() override;
    core::string GetApplicationRootFolder() override;
    core::string GetCachesFolder() override;
    core::string GetUserDataFolder() override;
};
