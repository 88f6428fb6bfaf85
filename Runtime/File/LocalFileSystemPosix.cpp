#include "Runtime/File/LocalFileSystem.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/StringUtilities.h"
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <utime.h>

namespace
{
constexpr unsigned kLocalFileMode = 0666;
constexpr unsigned kLocalDirectoryMode = 0755;
constexpr unsigned kLocalUserConfigMode = 0700;
constexpr size_t kLocalCopyBufferSize = 65536;
// Enumerate appends at most this much of one name to its folder's path.
constexpr size_t kLocalMaxNameLength = 1024;

// The descriptor of an open entry, or -1 (also when it has no open state).
int LocalDescriptor(const FileEntryData& entry)
{
    const int* cell = static_cast<const int*>(entry.GetOpenState());
    return cell != nullptr ? *cell : -1;
}

int LocalOpenRetrying(const char* path, int flags, unsigned mode)
{
    int descriptor;
    do
        descriptor = ::open(path, flags | O_CLOEXEC, mode);
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

int LocalFlockRetrying(int descriptor, int operation)
{
    int result;
    do
        result = ::flock(descriptor, operation);
    while (result != 0 && errno == EINTR);
    return result;
}

off_t LocalSeekRetrying(int descriptor, off_t offset, int whence)
{
    off_t result;
    do
        result = ::lseek(descriptor, offset, whence);
    while (result < 0 && errno == EINTR);
    return result;
}

// The handler an entry is bound to, else `fallback` (entries made without a
// registry are unbound).
FileSystemHandler& LocalHandlerOf(FileEntryData& entry, FileSystemHandler& fallback)
{
    FileSystemHandler* handler = entry.GetFileSystemHandler();
    return handler != nullptr ? *handler : fallback;
}

// Creates every missing folder of `path` with `mode`; true when the whole
// path is a directory afterwards.
bool LocalMakeDirectories(const core::string& path, unsigned mode)
{
    struct stat status;
    if (::stat(path.c_str(), &status) == 0)
        return S_ISDIR(status.st_mode);
    const core::string parent = DeleteLastPathNameComponent(path);
    if (!parent.empty() && parent != path && !LocalMakeDirectories(parent, mode))
        return false;
    return ::mkdir(path.c_str(), mode) == 0 || errno == EEXIST;
}

}

LocalFileSystemPosix::LocalFileSystemPosix() : m_HomeFolder(kMemString)
{
}

// ---- content operations

bool LocalFileSystemPosix::Open(FileEntryData& entry, FileOpenMode mode, uint32_t)
{
    int flags;
    switch (mode)
    {
        case kFileOpenWrite: flags = O_WRONLY | O_CREAT | O_TRUNC; break;
        case kFileOpenReadWrite: flags = O_RDWR; break;
        case kFileOpenAppend: flags = O_WRONLY | O_APPEND | O_CREAT; break;
        default: flags = O_RDONLY; break;
    }
    const char* path = entry.GetPath();
    int descriptor = LocalOpenRetrying(path, flags, kLocalFileMode);
    if (descriptor < 0 && mode == kFileOpenReadWrite)
        descriptor = LocalOpenRetrying(path, O_RDWR | O_CREAT | O_TRUNC, kLocalFileMode);
    const int openError = descriptor < 0 ? errno : 0;
    if (descriptor >= 0 && mode == kFileOpenAppend)
        LocalSeekRetrying(descriptor, 0, SEEK_END);

    int* cell = static_cast<int*>(NUVEX_MALLOC(kMemFile, sizeof(int)));
    *cell = descriptor;
    entry.SetOpenState(cell);
    entry.SetHandlers(this, this);
    entry.SetError(FileSystemErrorFromErrno(openError));
    return entry.GetError() == kFileSystemErrorNone;
}

bool LocalFileSystemPosix::Read(FileEntryData& entry, uint64_t size, void* buffer, uint64_t& bytesRead)
{
    bytesRead = 0;
    const int descriptor = LocalDescriptor(entry);
    if (descriptor < 0)
        return false;
    const size_t request = size < static_cast<uint64_t>(SSIZE_MAX) ? static_cast<size_t>(size) : SSIZE_MAX;
    ssize_t got;
    do
        got = ::read(descriptor, buffer, request);
    while (got < 0 && errno == EINTR);
    if (got > 0)
    {
        bytesRead = static_cast<uint64_t>(got);
        return true;
    }
    if (got < 0)
        entry.SetError(FileSystemErrorFromErrno(errno));
    return false;
}

bool LocalFileSystemPosix::ReadAt(FileEntryData& entry, uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead)
{
    bytesRead = 0;
    if (position > static_cast<uint64_t>(INT64_MAX) || !Seek(entry, static_cast<int64_t>(position), kFileSeekBegin))
        return false;
    return Read(entry, size, buffer, bytesRead);
}

bool LocalFileSystemPosix::Write(FileEntryData& entry, uint64_t size, const void* data, uint64_t& bytesWritten)
{
    bytesWritten = 0;
    const int descriptor = LocalDescriptor(entry);
    if (descriptor < 0)
        return false;
    const size_t request = size < static_cast<uint64_t>(SSIZE_MAX) ? static_cast<size_t>(size) : SSIZE_MAX;
    ssize_t put;
    do
        put = ::write(descriptor, data, request);
    while (put < 0 && errno == EINTR);
    if (put < 0)
    {
        entry.SetError(FileSystemErrorFromErrno(errno));
        return false;
    }
    bytesWritten = static_cast<uint64_t>(put);
    return true;
}

bool LocalFileSystemPosix::WriteAt(FileEntryData& entry, uint64_t position, uint64_t size, const void* data, uint64_t& bytesWritten)
{
    bytesWritten = 0;
    if (position > static_cast<uint64_t>(INT64_MAX) || !Seek(entry, static_cast<int64_t>(position), kFileSeekBegin))
        return false;
    return Write(entry, size, data, bytesWritten);
}

bool LocalFileSystemPosix::Close(FileEntryData& entry)
{
    int* cell = static_cast<int*>(entry.GetOpenState());
    if (cell == nullptr)
        return true;
    const int descriptor = *cell;
    NUVEX_FREE(kMemFile, cell);
    entry.SetOpenState(nullptr);
    if (descriptor < 0)
        return true;
    entry.SetError(kFileSystemErrorNone);
    // Not repeated when interrupted: Linux releases the descriptor even then,
    // and a second close could hit a descriptor another thread just opened.
    if (::close(descriptor) != 0 && errno != EINTR)
        entry.SetError(FileSystemErrorFromErrno(errno));
    return entry.GetError() == kFileSystemErrorNone;
}

bool LocalFileSystemPosix::Seek(FileEntryData& entry, int64_t offset, FileSeekOrigin origin)
{
    const int descriptor = LocalDescriptor(entry);
    if (descriptor < 0)
        return false;
    int whence = SEEK_SET;
    if (origin == kFileSeekCurrent)
        whence = SEEK_CUR;
    else if (origin == kFileSeekEnd)
        whence = SEEK_END;
    return LocalSeekRetrying(descriptor, static_cast<off_t>(offset), whence) >= 0;
}

int64_t LocalFileSystemPosix::GetPosition(FileEntryData& entry)
{
    const int descriptor = LocalDescriptor(entry);
    if (descriptor < 0)
        return 0;
    return static_cast<int64_t>(LocalSeekRetrying(descriptor, 0, SEEK_CUR));
}

bool LocalFileSystemPosix::SetLength(FileEntryData& entry, uint64_t length)
{
    if (length > static_cast<uint64_t>(INT64_MAX))
        return false;
    return ::truncate(entry.GetPath(), static_cast<off_t>(length)) == 0;
}

uint64_t LocalFileSystemPosix::GetSize(FileEntryData& entry)
{
    struct stat status;
    if (::stat(entry.GetPath(), &status) != 0)
        return 0;
    return static_cast<uint64_t>(status.st_size);
}

// ---- paths

bool LocalFileSystemPosix::HandlesPath(const char*)
{
    return true;
}

bool LocalFileSystemPosix::IsAbsolutePath(const char* path)
{
    return path != nullptr && path[0] == '/';
}

core::string LocalFileSystemPosix::ToAbsolutePath(const char* path)
{
    if (path == nullptr)
        path = "";
    if (IsAbsolutePath(path))
        return core::string(path);
    if (path[0] == '~')
    {
        core::string result = GetHomeFolder();
        result += path + 1;
        return result;
    }
    return AppendPathName(FileSystem::GetCurrentDirectory(), path);
}

void LocalFileSystemPosix::AttachEntry(FileEntryData& entry)
{
    entry.SetHandlers(this, this);
}

void LocalFileSystemPosix::DetachEntry(FileEntryData&)
{
}

bool LocalFileSystemPosix::GetParentDirectory(const char* path, core::string& parent)
{
    core::string text(path != nullptr ? path : "");
    ConvertBackslashesToSlashes(text);
    size_t length = text.size();
    while (length > 0 && text[length - 1] == '/')
        --length;
    const size_t slash = core::string_ref(text.data(), length).rfind('/');
    if (slash == core::string_ref::npos)
        return false;
    parent.assign(text.data(), slash);
    return true;
}

const char* LocalFileSystemPosix::GetFileName(const char* path)
{
    if (path == nullptr)
        return nullptr;
    if (const char* slash = strrchr(path, '/'))
        return slash + 1;
    if (const char* backslash = strrchr(path, '\\'))
        return backslash + 1;
    return path;
}

bool LocalFileSystemPosix::IsDirectory(FileEntryData& entry)
{
    struct stat status;
    return ::stat(entry.GetPath(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool LocalFileSystemPosix::TestFileFlag4(FileEntryData&)
{
    return false;
}

bool LocalFileSystemPosix::IsSymbolicLink(FileEntryData& entry)
{
    struct stat status;
    return ::lstat(entry.GetPath(), &status) == 0 && S_ISLNK(status.st_mode);
}

bool LocalFileSystemPosix::IsReadOnly(FileEntryData& entry)
{
    struct stat status;
    return ::lstat(entry.GetPath(), &status) == 0 && (status.st_mode & S_IWUSR) == 0;
}

int64_t LocalFileSystemPosix::GetModificationTime(FileEntryData& entry)
{
    struct stat status;
    if (::stat(entry.GetPath(), &status) != 0)
        return 0;
    return FileTimeTicksFromUnixSeconds(static_cast<int64_t>(status.st_mtime));
}

bool LocalFileSystemPosix::Exists(FileEntryData& entry)
{
    return ::access(entry.GetPath(), F_OK) == 0;
}

bool LocalFileSystemPosix::ExistsUnlessSkipped(FileEntryData& entry, uint32_t skip)
{
    if (skip & 1)
        return false;
    return Exists(entry);
}

bool LocalFileSystemPosix::IsLocked(FileEntryData& entry)
{
    const char* path = entry.GetPath();
    if (IsDirectory(entry))
    {
        // A folder is locked while any file in it is; sub-folders are
        // examined in turn. Listed paths are full paths: relative ones would
        // be opened against the process's folder, not the engine's.
        FileEntryList listed(kMemFile);
        uint64_t total = 0;
        Enumerate(entry, listed, false, total, 0);
        for (size_t i = 0; i < listed.size(); ++i)
        {
            FileEntryData child(listed[i].path);
            if (LocalHandlerOf(child, *this).IsLocked(child))
                return true;
        }
        return false;
    }
    if (!Exists(entry))
        return false;
    const int descriptor = LocalOpenRetrying(path, O_RDONLY, 0);
    if (descriptor < 0)
        return true;
    const bool locked = LocalFlockRetrying(descriptor, LOCK_EX | LOCK_NB) != 0;
    if (!locked)
        LocalFlockRetrying(descriptor, LOCK_UN);
    ::close(descriptor);
    return locked;
}

bool LocalFileSystemPosix::SetFileFlags(FileEntryData&, uint32_t, uint32_t)
{
    return true;
}

bool LocalFileSystemPosix::CreateEmptyFile(FileEntryData& entry)
{
    if (Exists(entry))
        return false;
    const int descriptor = LocalOpenRetrying(entry.GetPath(), O_WRONLY | O_CREAT | O_TRUNC, kLocalFileMode);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

FileSystemError LocalFileSystemPosix::MakeDirectory(const char* path, unsigned mode)
{
    return ::mkdir(path, mode) == 0 ? kFileSystemErrorNone : FileSystemErrorFromErrno(errno);
}

bool LocalFileSystemPosix::CreateDirectory(FileEntryData& entry)
{
    entry.SetError(MakeDirectory(entry.GetPath(), kLocalDirectoryMode));
    return entry.GetError() == kFileSystemErrorNone;
}

bool LocalFileSystemPosix::Delete(FileEntryData& entry, bool recursive)
{
    const char* path = entry.GetPath();
    if (IsDirectory(entry) && !IsSymbolicLink(entry))
    {
        if (recursive)
        {
            FileEntryList listed(kMemFile);
            uint64_t total = 0;
            Enumerate(entry, listed, false, total, 0);
            for (size_t i = 0; i < listed.size(); ++i)
            {
                FileEntryData child(listed[i].path);
                LocalHandlerOf(child, *this).Delete(child, true);
            }
        }
        return ::rmdir(path) == 0;
    }
    // Files and links, links to folders included: the link goes, its target
    // stays.
    return ::unlink(path) == 0;
}

bool LocalFileSystemPosix::ResolveRealPath(FileEntryData& entry, FileEntryData& resolved)
{
    char* real = ::realpath(entry.GetPath(), nullptr);
    if (real == nullptr)
        return false;
    resolved.SetPath(real);
    ::free(real);
    return true;
}

bool LocalFileSystemPosix::Lock(FileEntryData& entry, FileLockMode mode)
{
    if (mode == kFileLockRelease)
    {
        const int descriptor = LocalDescriptor(entry);
        if (descriptor < 0)
            return false;
        LocalFlockRetrying(descriptor, LOCK_UN);
        return Close(entry);
    }
    if (LocalDescriptor(entry) < 0)
    {
        // A failed earlier open leaves its cell behind; Open makes a new one.
        Close(entry);
        if (!Open(entry, kFileOpenReadWrite, 1))
            return false;
    }
    const int operation = mode == kFileLockShared ? LOCK_SH : LOCK_EX;
    if (LocalFlockRetrying(LocalDescriptor(entry), operation | LOCK_NB) == 0)
        return true;
    Close(entry);
    return false;
}

bool LocalFileSystemPosix::SetReadOnly(FileEntryData& entry, bool readOnly)
{
    struct stat status;
    if (::lstat(entry.GetPath(), &status) != 0)
        return false;
    const mode_t mode = readOnly ? (status.st_mode & ~static_cast<mode_t>(0222)) : (status.st_mode | S_IWUSR);
    return ::chmod(entry.GetPath(), mode & 07777) == 0;
}

bool LocalFileSystemPosix::Copy(FileEntryData& from, FileEntryData& to)
{
    FileAccessor source;
    FileAccessor target;
    if (!source.Open(from, kFileOpenRead))
    {
        from.SetError(source.GetEntry().GetError());
        return false;
    }
    if (!target.Open(to, kFileOpenWrite))
    {
        to.SetError(target.GetEntry().GetError());
        return false;
    }
    const uint64_t size = source.GetSize();
    if (size > 0)
    {
        const size_t bufferSize = size < kLocalCopyBufferSize ? static_cast<size_t>(size) : kLocalCopyBufferSize;
        char* buffer = static_cast<char*>(NUVEX_MALLOC(kMemTempAlloc, bufferSize));
        bool failed = false;
        uint64_t total = 0;
        while (!failed && total < size)
        {
            uint64_t got = 0;
            if (!source.Read(bufferSize, buffer, got))
            {
                failed = true;
                break;
            }
            // A short write leaves the rest of the piece to the next write.
            for (uint64_t done = 0; done < got;)
            {
                uint64_t put = 0;
                if (!target.Write(got - done, buffer + done, put) || put == 0)
                {
                    failed = true;
                    break;
                }
                done += put;
                total += put;
            }
        }
        NUVEX_FREE(kMemTempAlloc, buffer);
        if (failed)
            return false;
    }
    struct stat status;
    if (::stat(from.GetPath(), &status) != 0)
    {
        from.SetError(FileSystemErrorFromErrno(errno));
        return false;
    }
    if (::chmod(to.GetPath(), status.st_mode & 07777) != 0)
    {
        to.SetError(FileSystemErrorFromErrno(errno));
        return false;
    }
    return true;
}

bool LocalFileSystemPosix::Move(FileEntryData& from, FileEntryData& to)
{
    const core::string source = ToAbsolutePath(from.GetPath());
    const core::string target = ToAbsolutePath(to.GetPath());
    from.SetError(::rename(source.c_str(), target.c_str()) == 0 ? kFileSystemErrorNone : FileSystemErrorFromErrno(errno));
    return from.GetError() == kFileSystemErrorNone;
}

bool LocalFileSystemPosix::GetNativeFileRange(FileEntryData& entry, core::string& nativePath, uint64_t& offset, uint64_t& size)
{
    if (!Exists(entry))
        return false;
    nativePath.assign(entry.GetPath());
    offset = 0;
    size = LocalHandlerOf(entry, *this).GetSize(entry);
    return true;
}

bool LocalFileSystemPosix::Enumerate(FileEntryData& entry, FileEntryList& list, bool recursive, uint64_t& byteTotal, uint32_t filter)
{
    // Room for a stored path, a separator and one name; anything longer could
    // not be kept in a listed record and is left out.
    char prefix[kFilePathBufferSize + kLocalMaxNameLength + 2];
    const size_t length = strlen(entry.GetPath());
    memcpy(prefix, entry.GetPath(), length + 1);
    return EnumerateFolder(prefix, length, list, recursive, byteTotal, filter, nullptr);
}

// The folders a recursive listing is inside, innermost first. A link that
// leads back to one of them (a folder holding a link to itself or to a
// parent) would be listed forever; such a folder is listed but not entered.
struct LocalFileSystemPosix::EnumerationAncestor
{
    dev_t device;
    ino_t inode;
    const EnumerationAncestor* outer;
};

bool LocalFileSystemPosix::EnumerateFolder(char* prefix, size_t prefixLength, FileEntryList& list, bool recursive,
                                           uint64_t& byteTotal, uint32_t filter, const EnumerationAncestor* ancestors)
{
    DIR* folder = ::opendir(prefix);
    if (folder == nullptr)
        return false;
    EnumerationAncestor self = {0, 0, ancestors};
    if (recursive)
    {
        struct stat folderStatus;
        if (::fstat(::dirfd(folder), &folderStatus) == 0)
        {
            self.device = folderStatus.st_dev;
            self.inode = folderStatus.st_ino;
        }
    }
    if (prefixLength == 0 || prefix[prefixLength - 1] != '/')
        prefix[prefixLength++] = '/';
    prefix[prefixLength] = '\0';

    bool ok = true;
    while (const dirent* item = ::readdir(folder))
    {
        const char* name = item->d_name;
        if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
            continue;
        const size_t nameLength = strnlen(name, kLocalMaxNameLength);
        if (prefixLength + nameLength > kMaxFilePathLength)
            continue; // its path cannot be stored whole
        memcpy(prefix + prefixLength, name, nameLength);
        prefix[prefixLength + nameLength] = '\0';

        // An entry whose status cannot be read (a dangling link) is listed as
        // a file of time 0, so that deleting its folder can remove it.
        struct stat status;
        const bool hasStatus = ::stat(prefix, &status) == 0;
        const bool isDirectory = hasStatus && S_ISDIR(status.st_mode);
        const bool isHidden = name[0] == '.';

        if (!EnumerationFilterDrops(filter, name, nameLength, isDirectory, isHidden))
        {
            bool descend = isDirectory && recursive;
            for (const EnumerationAncestor* outer = &self; descend && outer != nullptr; outer = outer->outer)
                descend = !(outer->device == status.st_dev && outer->inode == status.st_ino);
            if (filter & kEnumerationCountBytesOnly)
            {
                if (!isDirectory && hasStatus)
                    byteTotal += static_cast<uint64_t>(status.st_size);
            }
            else
            {
                struct stat linkStatus;
                FileEntryInfo& info = list.push_back();
                memcpy(info.path, prefix, prefixLength + nameLength + 1);
                info.isDirectory = isDirectory;
                info.isSymbolicLink = ::lstat(prefix, &linkStatus) == 0 && S_ISLNK(linkStatus.st_mode);
                info.isHidden = isHidden;
                info.modificationTime = hasStatus ? FileTimeTicksFromUnixSeconds(static_cast<int64_t>(status.st_mtime)) : 0;
            }
            if (descend && !EnumerateFolder(prefix, prefixLength + nameLength, list, recursive, byteTotal, filter, &self))
            {
                ok = false;
                break;
            }
        }
        prefix[prefixLength] = '\0';
    }
    ::closedir(folder);
    return ok;
}

bool LocalFileSystemPosix::TouchModificationTime(FileEntryData& entry)
{
    return ::utime(entry.GetPath(), nullptr) == 0;
}

core::string LocalFileSystemPosix::GetNativePath(const char* path)
{
    return core::string(path != nullptr ? path : "");
}

// ---- special folders

core::string LocalFileSystemPosix::GetHomeFolder()
{
    Mutex::AutoLock lock(m_HomeFolderMutex);
    if (!m_HomeFolderResolved)
    {
        m_HomeFolderResolved = true;
        const char* home = ::getenv("HOME");
        if (home != nullptr && home[0] != '\0')
        {
            m_HomeFolder.assign(home);
        }
        else if (const passwd* user = ::getpwuid(::getuid()))
        {
            if (user->pw_dir != nullptr)
                m_HomeFolder.assign(user->pw_dir);
        }
    }
    return m_HomeFolder;
}

core::string LocalFileSystemPosix::GetApplicationFolder()
{
    return core::string();
}

core::string LocalFileSystemPosix::GetApplicationRootFolder()
{
    return DeleteLastPathNameComponent(GetApplicationFolder());
}

core::string LocalFileSystemPosix::GetManagedFolder()
{
    return AppendPathName(GetDataFolder(), "Managed");
}

core::string LocalFileSystemPosix::GetDataFolder()
{
    return AppendPathName(GetApplicationRootFolder(), "Data");
}

core::string LocalFileSystemPosix::GetApplicationFolderAlias()
{
    return GetApplicationFolder();
}

core::string LocalFileSystemPosix::GetCachesFolder()
{
    const core::string userData = GetUserDataFolder();
    if (userData.empty())
        return userData;
    core::string caches = AppendPathName(userData, "Caches");
    struct stat status;
    if (::stat(caches.c_str(), &status) != 0)
        MakeDirectory(caches.c_str(), kLocalDirectoryMode);
    return caches;
}

core::string LocalFileSystemPosix::GetUserDataFolder()
{
    return GetUserConfigFolder();
}

core::string LocalFileSystemPosix::GetUserConfigFolder()
{
    const char* home = ::getenv("HOME");
    if (home == nullptr || home[0] == '\0')
        return core::string();
    core::string folder = AppendPathName(home, ".config/nuvex3d");
    struct stat status;
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
    {
        LogConsolePrintf("Creating user config folder: %s\n", folder.c_str());
        LocalMakeDirectories(folder, kLocalUserConfigMode);
    }
    return folder;
}

core::string LocalFileSystemPosix::GetLastErrorText()
{
    return core::string();
}

int LocalFileSystemPosix::GetLastErrorNumber()
{
    return 0;
}

bool LocalFileSystemPosix::GetFreeSpace(const char* path, uint64_t& bytes)
{
    struct statvfs volume;
    if (::statvfs(path, &volume) != 0)
    {
        LogConsolePrintf("statvfs failed with errno=%d; path was %s\n", errno, path);
        return false;
    }
    bytes = static_cast<uint64_t>(volume.f_bavail) * static_cast<uint64_t>(volume.f_frsize);
    return true;
}
