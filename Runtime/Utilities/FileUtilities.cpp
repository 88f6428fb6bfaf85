#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/FileEntryData.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/File/FileSystemHandler.h"
#include "Runtime/File/LocalFileSystem.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/File.h"
#include "Runtime/Utilities/GUID.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include "Runtime/Utilities/StringFormatting.h"
#include <cstring>

namespace
{
constexpr size_t kFileCopyBufferSize = 65536;
// SetFileFlags of a move's backup: on the device, excluded from backups.
constexpr uint32_t kFileBackupFlagsMask = 11;
constexpr uint32_t kFileBackupFlagsValues = 3;

const char kFileMoveBackupDeleteFailed[] = "Unable to delete backup after file move operation from '%s' to '%s'.";
const char kFileMoveCleanupFailed[] = "Unable to cleanup copied data after failed file move operation from '%s' to '%s'.";
const char kFileMoveRollbackFailed[] =
    "Error while rolling data back after failed file move operation from '%s' to '%s'. Backup is located at '%s'";

const char* FileTextOrEmpty(const char* path)
{
    return path != nullptr ? path : "";
}

// The entry of the path's absolute form; unbound without a registry.
void BindAbsolute(FileEntryData& entry, const char* path)
{
    entry.SetPath(GetAbsolutePath(path).c_str());
}

bool SameHandlers(const FileEntryData& a, const FileEntryData& b)
{
    return a.GetFileSystemHandler() == b.GetFileSystemHandler() && a.GetAccessorHandler() == b.GetAccessorHandler();
}

bool EntryExists(FileEntryData& entry)
{
    FileSystemHandler* handler = entry.GetFileSystemHandler();
    return handler != nullptr && handler->Exists(entry);
}

bool EntryIsDirectory(FileEntryData& entry)
{
    FileSystemHandler* handler = entry.GetFileSystemHandler();
    return handler != nullptr && handler->IsDirectory(entry);
}

bool EntryDelete(FileEntryData& entry, bool recursive)
{
    FileSystemHandler* handler = entry.GetFileSystemHandler();
    return handler != nullptr && handler->Delete(entry, recursive);
}

bool EntryMove(FileEntryData& from, FileEntryData& to)
{
    FileSystemHandler* handler = from.GetFileSystemHandler();
    return handler != nullptr && handler->Move(from, to);
}

bool EntryCreateDirectory(FileEntryData& entry)
{
    FileSystemHandler* handler = entry.GetFileSystemHandler();
    return handler != nullptr && handler->CreateDirectory(entry);
}

// "<path>.<extension>" bound to its handler.
void BindWithExtension(FileEntryData& entry, const FileEntryData& of, const char* extension)
{
    entry.SetPath(AppendPathNameExtension(of.GetPath(), extension).c_str());
}

void LogMoveError(const char* format, const FileEntryData& from, const FileEntryData& to)
{
    ErrorString(FormatString(format, from.GetPath(), to.GetPath()).c_str());
}

void LogRollbackError(const FileEntryData& from, const FileEntryData& to, const FileEntryData& backup)
{
    ErrorString(FormatString(kFileMoveRollbackFailed, from.GetPath(), to.GetPath(), backup.GetPath()).c_str());
}

// Writes all of `size` bytes, going on after short writes; false when a
// write fails or makes no progress.
bool WriteWhole(FileAccessor& target, const char* data, uint64_t size, uint64_t& total)
{
    for (uint64_t done = 0; done < size;)
    {
        uint64_t put = 0;
        if (!target.Write(size - done, data + done, put) || put == 0)
            return false;
        done += put;
        total += put;
    }
    return true;
}

bool CopyFileBytes(FileEntryData& from, FileEntryData& to)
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
    if (size == 0)
        return true;

    const size_t bufferSize = size < kFileCopyBufferSize ? static_cast<size_t>(size) : kFileCopyBufferSize;
    char* buffer = static_cast<char*>(NUVEX_MALLOC(kMemTempAlloc, bufferSize));
    bool failed = false;
    uint64_t total = 0;
    while (total < size)
    {
        uint64_t got = 0;
        // A read that delivers nothing before the size is reached (the file
        // shrank meanwhile) would otherwise never end the loop.
        if (!source.Read(bufferSize, buffer, got) || got == 0 || !WriteWhole(target, buffer, got, total))
        {
            failed = true;
            break;
        }
    }
    NUVEX_FREE(kMemTempAlloc, buffer);
    const bool closed = target.Close();
    if (failed)
    {
        to.SetError(target.GetEntry().GetError());
        return false;
    }
    return closed;
}
} // namespace

core::string GetAbsolutePath(const char* path)
{
    FileSystem* fileSystem = GetFileSystem();
    return fileSystem != nullptr ? fileSystem->ToAbsolutePath(FileTextOrEmpty(path)) : core::string(kMemFile);
}

bool IsAbsolutePathText(const char* path)
{
    FileSystem* fileSystem = GetFileSystem();
    return fileSystem != nullptr && fileSystem->IsAbsolutePath(FileTextOrEmpty(path));
}

bool IsDirectoryCreated(const char* path)
{
    if (path == nullptr || path[0] == '\0')
        return false;
    FileEntryData entry;
    BindAbsolute(entry, path);
    return EntryIsDirectory(entry) && EntryExists(entry);
}

bool IsFileCreated(const char* path)
{
    if (path == nullptr || path[0] == '\0')
        return false;
    FileEntryData entry;
    BindAbsolute(entry, path);
    return EntryExists(entry) && !EntryIsDirectory(entry);
}

bool IsFileOrDirectoryCreated(const char* path)
{
    if (path == nullptr || path[0] == '\0')
        return false;
    FileEntryData entry;
    BindAbsolute(entry, path);
    return EntryExists(entry);
}

uint64_t GetFileLength(const char* path)
{
    FileEntryData entry;
    BindAbsolute(entry, path);
    FileAccessorHandler* handler = entry.GetAccessorHandler();
    return handler != nullptr ? handler->GetSize(entry) : 0;
}

bool SetFileFlagsAtPath(const char* path, uint32_t mask, uint32_t values)
{
    FileEntryData entry;
    BindAbsolute(entry, path);
    FileSystemHandler* handler = entry.GetFileSystemHandler();
    return handler != nullptr && handler->SetFileFlags(entry, mask, values);
}

bool IsPathLocked(const char* path)
{
    FileEntryData entry(FileTextOrEmpty(path));
    FileSystemHandler* handler = entry.GetFileSystemHandler();
    return handler != nullptr && handler->IsLocked(entry);
}

bool DeleteAtPath(const char* path, bool recursive)
{
    FileEntryData entry;
    BindAbsolute(entry, path);
    if (!EntryExists(entry))
        return false;
    return EntryDelete(entry, recursive);
}

bool DeleteFileOrDirectory(const char* path)
{
    FileSystem* fileSystem = GetFileSystem();
    return fileSystem != nullptr && fileSystem->DeletePath(GetAbsolutePath(path).c_str(), true);
}

bool CreateEmptyFileAtPath(const char* path)
{
    FileEntryData entry;
    BindAbsolute(entry, path);
    if (EntryExists(entry))
        return !EntryIsDirectory(entry);
    FileSystemHandler* handler = entry.GetFileSystemHandler();
    return handler != nullptr && handler->CreateEmptyFile(entry);
}

core::string GetApplicationFolderPath()
{
    FileSystem* fileSystem = GetFileSystem();
    return fileSystem != nullptr ? fileSystem->GetLocalHandler()->GetApplicationFolder() : core::string(kMemFile);
}

core::string GetApplicationRootFolderPath()
{
    FileSystem* fileSystem = GetFileSystem();
    return fileSystem != nullptr ? fileSystem->GetLocalHandler()->GetApplicationRootFolder() : core::string(kMemFile);
}

void ClearCurrentDirectory()
{
    FileSystem::SetCurrentDirectory("");
}

bool CreateDirectoryAtPath(const char* path)
{
    FileEntryData entry;
    BindAbsolute(entry, path);
    if (EntryExists(entry))
        return EntryIsDirectory(entry);
    if (EntryCreateDirectory(entry))
        return true;
    // Someone else made it between the check and the creation.
    if (entry.GetError() == kFileSystemErrorAlreadyExists && EntryIsDirectory(entry))
        return true;
    FileSystem* fileSystem = GetFileSystem();
    const core::string errorText =
        fileSystem != nullptr ? fileSystem->GetLocalHandler()->GetLastErrorText() : core::string(kMemFile);
    const core::string currentDirectory = FileSystem::GetCurrentDirectory();
    LogConsolePrintf("CreateDirectory '%s' failed: %s (current dir: %s)\n", entry.GetPath(), errorText.c_str(),
                     currentDirectory.c_str());
    return false;
}

bool CreateDirectoryRecursive(const char* path)
{
    if (path == nullptr || path[0] == '\0')
        return false;
    const core::string absolute = GetAbsolutePath(path);
    if (absolute.empty())
        return false;
    const core::string parent = DeleteLastPathNameComponent(absolute);
    // The root has no parent to make ("/" answers itself).
    if (!parent.empty() && parent != absolute && !IsDirectoryCreated(parent.c_str()) &&
        !CreateDirectoryRecursive(parent.c_str()))
        return false;
    return CreateDirectoryAtPath(absolute.c_str());
}

bool EnsureDirectory(const char* path, bool recursive)
{
    FileEntryData entry;
    BindAbsolute(entry, path);
    if (EntryExists(entry))
        return EntryIsDirectory(entry);
    if (recursive)
        return CreateDirectoryRecursive(path);
    return EntryCreateDirectory(entry);
}

bool GetFolderContents(const char* path, std::set<core::string>& contents, FolderContentsMode mode, const char* base)
{
    FileSystem* fileSystem = GetFileSystem();
    if (fileSystem == nullptr)
        return true;
    FileEntryList listed(kMemTempAlloc);
    fileSystem->Enumerate(GetAbsolutePath(path).c_str(), listed, false, 0);

    core::string prefix(kMemTempAlloc);
    if (mode == kFolderContentsRelativeToCurrentDirectory)
        prefix = FileSystem::GetCurrentDirectory();
    else if (mode == kFolderContentsRelativeToBase)
        prefix = FileTextOrEmpty(base);
    for (size_t i = 0; i < listed.size(); ++i)
    {
        const char* listedPath = listed[i].path;
        if (mode != kFolderContentsFullPaths)
            listedPath = SkipPathPrefix(listedPath, prefix.c_str(), prefix.size(), true);
        contents.insert(core::string(listedPath));
    }
    return true;
}

bool ReadFileToString(core::string& out, const char* path)
{
    const uint64_t size = GetFileLength(path);
    File file;
    bool read = false;
    if (file.OpenPath(FileTextOrEmpty(path), kFileOpenRead))
    {
        out.resize(static_cast<size_t>(size));
        read = size == 0 || file.Read(out.data(), size) == size;
        file.Close();
    }
    if (!read)
        out.deallocate();
    return read;
}

bool WriteBytesToFile(const void* data, size_t size, const char* path)
{
    File file;
    if (!file.OpenPath(FileTextOrEmpty(path), kFileOpenWrite))
        return false;
    const bool written = file.Write(data, size);
    file.Close();
    return written;
}

bool ReadFileRange(const char* path, void* buffer, uint64_t position, uint64_t size)
{
    const FileEntryData entry(FileTextOrEmpty(path));
    File file;
    if (!file.Open(entry, kFileOpenRead))
        return false;
    const bool read = file.ReadAt(position, buffer, size) == size;
    file.Close();
    return read;
}

core::string CreateTemporaryCacheDirectory(const char* base, int attempts)
{
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        core::string candidate(FileTextOrEmpty(base), kMemFile);
        candidate += GUIDToString(NewGUID());
        FileEntryData entry;
        BindAbsolute(entry, candidate.c_str());
        if (EntryExists(entry))
        {
            WarningString(FormatString("Temporary cache directory '%s' exists", candidate.c_str()).c_str());
            continue;
        }
        if (EntryCreateDirectory(entry))
            return candidate;
        WarningString(FormatString("Failed to create temporary cache directory '%s'", candidate.c_str()).c_str());
    }
    return core::string(kMemFile);
}

bool CopyFileOrDirectory(FileEntryData& from, FileEntryData& to, uint32_t flags)
{
    FileSystemHandler* sourceHandler = from.GetFileSystemHandler();
    FileSystemHandler* targetHandler = to.GetFileSystemHandler();
    if (sourceHandler == nullptr || targetHandler == nullptr)
        return false;
    if ((flags & kFileMoveReplace) != 0)
        targetHandler->Delete(to, true);

    if (sourceHandler->IsDirectory(from))
    {
        FileEntryList listed(kMemTempAlloc);
        uint64_t total = 0;
        sourceHandler->Enumerate(from, listed, false, total, 0);
        targetHandler->CreateDirectory(to);
        for (size_t i = 0; i < listed.size(); ++i)
        {
            const char* name = sourceHandler->GetFileName(listed[i].path);
            const core::string childName = name != nullptr ? core::string(name) : GetLastPathNameComponent(listed[i].path);
            core::string childTarget(to.GetPath(), kMemTempAlloc);
            childTarget += "/";
            childTarget += childName;
            FileEntryData childFrom(listed[i].path);
            FileEntryData childTo(childTarget.c_str());
            if (!CopyFileOrDirectory(childFrom, childTo, flags))
            {
                from.SetError(childFrom.GetError());
                to.SetError(childTo.GetError());
                return false;
            }
        }
        return true;
    }

    if ((flags & kFileMoveKeepExistingTargets) != 0 && targetHandler->Exists(to))
        return true;
    if (SameHandlers(from, to))
        return sourceHandler->Copy(from, to);
    return CopyFileBytes(from, to);
}

bool MoveByCopy(FileEntryData& from, FileEntryData& to, uint32_t flags)
{
    if (!CopyFileOrDirectory(from, to, flags))
    {
        if (!EntryDelete(to, true))
            LogMoveError(kFileMoveCleanupFailed, from, to);
        return false;
    }

    if (EntryIsDirectory(from))
    {
        FileEntryData staging;
        BindWithExtension(staging, from, "tmp");
        bool staged = false;
        if (!SameHandlers(staging, from))
        {
            from.SetError(kFileSystemErrorCrossDevice);
        }
        else if (EntryMove(from, staging))
        {
            staged = true;
        }
        else if (from.GetError() != kFileSystemErrorCrossDevice && from.GetError() != kFileSystemErrorNotSupported)
        {
            if (!EntryDelete(to, true))
                LogMoveError(kFileMoveCleanupFailed, from, to);
            return false;
        }
        // Without a staging name the source itself is deleted.
        FileEntryData& removed = staged ? staging : from;
        if (EntryDelete(removed, true))
            return true;
        // Whatever the failed delete took from the source comes back from
        // the copy; what is still there is left alone. The source keeps the
        // error of the failed delete, not that of the copy back.
        const FileSystemError error = removed.GetError();
        if (!CopyFileOrDirectory(to, from, kFileMoveKeepExistingTargets))
            LogRollbackError(from, to, to);
        from.SetError(error);
        return false;
    }

    if (EntryDelete(from, false))
        return true;
    if (!EntryDelete(to, false))
        LogMoveError(kFileMoveCleanupFailed, from, to);
    return false;
}

bool MoveFileOrDirectory(FileEntryData& from, FileEntryData& to, uint32_t flags)
{
    if (SameHandlers(from, to))
    {
        if (EntryMove(from, to))
            return true;
        if (from.GetError() != kFileSystemErrorNotSupported && from.GetError() != kFileSystemErrorCrossDevice)
            return false;
    }
    else
    {
        from.SetError(kFileSystemErrorCrossDevice);
    }

    FileEntryData backup;
    bool hasBackup = false;
    if ((flags & 3) == kFileMoveKeepBackup && EntryExists(to))
    {
        BindWithExtension(backup, to, "bak");
        if (!SameHandlers(backup, to))
        {
            to.SetError(kFileSystemErrorCrossDevice);
            return false;
        }
        if (!EntryMove(to, backup))
            return false;
        hasBackup = true;
        FileSystemHandler* handler = backup.GetFileSystemHandler();
        handler->SetFileFlags(backup, kFileBackupFlagsMask, kFileBackupFlagsValues);
    }

    if (MoveByCopy(from, to, flags))
    {
        if (hasBackup && !EntryDelete(backup, true))
            LogMoveError(kFileMoveBackupDeleteFailed, from, to);
        return true;
    }

    if (hasBackup)
    {
        if (!SameHandlers(backup, to))
            backup.SetError(kFileSystemErrorCrossDevice);
        else if (EntryMove(backup, to))
            return false;
        LogRollbackError(from, to, backup);
    }
    return false;
}
