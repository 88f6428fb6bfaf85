#pragma once
// Path-level file operations for the rest of the engine (caching, loaders,
// writers, asset bundles): queries, folders, whole-file reads and writes,
// unique temporary cache folders, and the copy and move of files and folder
// trees across file-system handlers with staging, backup and roll-back.
//
// Unless a function says otherwise the path is first made absolute through
// the registry (FileSystem::ToAbsolutePath), bound to a FileEntryData and
// handed to the bound handler; without a registry every operation answers
// false, 0 or an empty text. A null path reads as empty. Failures answer
// false, 0 or an empty text and leave the FileSystemError in the entries
// involved; nothing throws. Stateless: any thread, one File per thread.
#include <cstddef>
#include <cstdint>
#include <set>
#include "Runtime/Utilities/CoreString.h"

class FileEntryData;

// FileSystem::ToAbsolutePath; empty without a registry.
core::string GetAbsolutePath(const char* path);
// FileSystem::IsAbsolutePath.
bool IsAbsolutePathText(const char* path);

// The path exists and is a directory.
bool IsDirectoryCreated(const char* path);
// The path exists and is not a directory.
bool IsFileCreated(const char* path);
// False for an empty text; else whether the path exists.
bool IsFileOrDirectoryCreated(const char* path);
// The size through the entry's accessor handler; 0 when there is none.
uint64_t GetFileLength(const char* path);
// The handler's SetFileFlags: the bits of `mask` take the bits of `values`.
bool SetFileFlagsAtPath(const char* path, uint32_t mask, uint32_t values);
// The handler's IsLocked on the path as given (not made absolute).
bool IsPathLocked(const char* path);
// False when the path does not exist; else the handler's Delete.
bool DeleteAtPath(const char* path, bool recursive);
// FileSystem::DeletePath of the absolute path, recursive.
bool DeleteFileOrDirectory(const char* path);
// An existing path answers whether it is not a directory; else the handler's
// CreateEmptyFile.
bool CreateEmptyFileAtPath(const char* path);
// The local handler's application folder and application root folder.
core::string GetApplicationFolderPath();
core::string GetApplicationRootFolderPath();
// Empties the registry's current-directory text (at shutdown).
void ClearCurrentDirectory();

// An existing path answers whether it is a directory. Otherwise the folder is
// created: true on success, and also when the handler answered "already
// exists" and the path is a directory now. Any other failure prints
// "CreateDirectory '<absolute path>' failed: <the local handler's last error
// text> (current dir: <current directory>)" to the console and answers false.
bool CreateDirectoryAtPath(const char* path);
// Creates the missing parent folders first, then the folder itself
// (CreateDirectoryAtPath); false for an empty path or when any level cannot
// be made.
bool CreateDirectoryRecursive(const char* path);
// An existing path answers whether it is a directory; else the folder is made
// with CreateDirectoryRecursive, or without `recursive` by the handler alone.
bool EnsureDirectory(const char* path, bool recursive);

// How GetFolderContents writes the listed paths into its set.
enum FolderContentsMode : int32_t
{
    kFolderContentsRelativeToCurrentDirectory = 0,
    kFolderContentsRelativeToBase = 1,
    kFolderContentsFullPaths = 2
};
// Lists the folder (not recursive, nothing filtered) into `contents`: full
// paths, or relative to the current directory or to `base` (a listed path
// that does not begin with that prefix is kept whole). Always true.
bool GetFolderContents(const char* path, std::set<core::string>& contents, FolderContentsMode mode,
                       const char* base);

// Reads the whole file into `out`. True only when the file opened and exactly
// its size (taken before opening) was read; on any failure `out` is emptied,
// its storage freed, and the answer is false. An empty file answers true.
bool ReadFileToString(core::string& out, const char* path);
// Creates or truncates the file and writes `size` bytes; true when all of
// them were written.
bool WriteBytesToFile(const void* data, size_t size, const char* path);
// Reads `size` bytes at `position` of the path as given (not made absolute);
// true when the file opened and all of them were read.
bool ReadFileRange(const char* path, void* buffer, uint64_t position, uint64_t size);

// A new folder named `base` directly followed by a new GUID's text (no
// separator is added), trying `attempts` GUIDs. A candidate that exists logs
// the warning "Temporary cache directory '<path>' exists", one that cannot be
// created "Failed to create temporary cache directory '<path>'"; both move on
// to the next attempt. Empty when every attempt failed (at once for 0).
core::string CreateTemporaryCacheDirectory(const char* base, int attempts);

// Flags of CopyFileOrDirectory and MoveFileOrDirectory.
enum FileMoveFlags : uint32_t
{
    kFileMoveReplace = 1,            // delete the target before copying
    kFileMoveKeepBackup = 2,         // (low two bits equal 2) keep a ".bak" of the target during a move
    kFileMoveKeepExistingTargets = 4 // existing target files are left alone
};

// Copies a file or a folder tree. Both entries need a handler. Files within
// one handler use its own Copy; across handlers the bytes go through two
// FileAccessors in pieces of up to 64 KiB. A folder is listed and its
// entries copied one by one with the same flags; the first failure answers
// false (what was copied so far stays).
bool CopyFileOrDirectory(FileEntryData& from, FileEntryData& to, uint32_t flags);
// Moves a file or a folder tree: within one handler by its Move; otherwise
// (or when that answers "not supported" or "cross device") by copying, then
// deleting the source. A folder source is first renamed to "<path>.tmp" so
// that a failed delete can be undone by copying the data back. With
// kFileMoveKeepBackup an existing target is renamed to "<target>.bak" first,
// removed after a successful move and brought back after a failed one.
// Messages (errors): "Unable to delete backup after file move operation from
// '%s' to '%s'.", "Unable to cleanup copied data after failed file move
// operation from '%s' to '%s'.", "Error while rolling data back after failed
// file move operation from '%s' to '%s'. Backup is located at '%s'".
bool MoveFileOrDirectory(FileEntryData& from, FileEntryData& to, uint32_t flags);
// The copy-then-delete part of MoveFileOrDirectory.
bool MoveByCopy(FileEntryData& from, FileEntryData& to, uint32_t flags);
