#pragma once
// One path as the file layer uses it: the path text and the handlers that
// serve it. Every file the engine touches (local files, files inside mounted
// archives, files in memory) is reached through an entry bound to its
// handler: SetPath asks the file-system registry which handler claims the
// path, and every later operation goes to that handler with the entry.
//
// An entry belongs to one thread at a time. Handlers record the result of the
// last operation that reports one in the entry's error.
#include <cstddef>
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

class FileAccessorHandler;
class FileSystemHandler;

// The outcome of a file operation.
enum FileSystemError : int32_t
{
    kFileSystemErrorNone = 0,
    kFileSystemErrorNotFound = 1,
    kFileSystemErrorAlreadyExists = 7,
    kFileSystemErrorAccessDenied = 9,
    kFileSystemErrorCrossDevice = 10,
    kFileSystemErrorFailure = 14,
    kFileSystemErrorNotSupported = 15
};

// The one mapping from an operating-system error number: 0 none, EPERM and
// EACCES access denied, ENOENT not found, EEXIST already exists, EXDEV cross
// device, anything else failure.
FileSystemError FileSystemErrorFromErrno(int errorNumber);

// How a file opens. Any value above kFileOpenAppend opens for reading.
enum FileOpenMode : int32_t
{
    kFileOpenRead = 0,
    kFileOpenWrite = 1,     // created or truncated
    kFileOpenReadWrite = 2, // created when missing
    kFileOpenAppend = 3     // created when missing, positioned at the end
};

enum FileSeekOrigin : int32_t
{
    kFileSeekBegin = 1,
    kFileSeekCurrent = 2,
    kFileSeekEnd = 3
};

// Advisory locks. The local handler never blocks on them.
enum FileLockMode : int32_t
{
    kFileLockShared = 1,
    kFileLockExclusive = 2,
    kFileLockRelease = 8
};

// Path texts in entries and listings: at most 1039 bytes and a terminator.
inline constexpr size_t kFilePathBufferSize = 1040;
inline constexpr size_t kMaxFilePathLength = kFilePathBufferSize - 1;

class FileEntryData
{
public:
    // Unbound, empty path.
    FileEntryData();
    // Clear, then SetPath.
    explicit FileEntryData(const char* path);
    // Copies the text and both handlers; open state, error and the reserved
    // word start cleared; the file-system handler attaches the copy.
    FileEntryData(const FileEntryData& other);
    FileEntryData& operator=(const FileEntryData& other)
    {
        Assign(other);
        return *this;
    }
    // Detaches from the file-system handler.
    ~FileEntryData();

    // Detaches from the current handler, stores the path (cut to 1039 bytes;
    // null reads as empty) with every backslash turned into "/", and binds the
    // entry to the handler the registry finds for it (none without a
    // registry). A path longer than 1039 bytes cannot be stored whole, and
    // the cut text would name another file: such an entry is bound to a
    // handler that refuses every operation with kFileSystemErrorFailure.
    void SetPath(const char* path);
    // Nothing on itself; otherwise detach, copy the text and both handlers,
    // clear open state, reserved word and error, and let the new file-system
    // handler attach the entry.
    void Assign(const FileEntryData& other);
    // Detaches and empties everything.
    void Clear();

    const char* GetPath() const { return m_Path; }

    FileSystemHandler* GetFileSystemHandler() const { return m_FileSystemHandler; }
    FileAccessorHandler* GetAccessorHandler() const { return m_AccessorHandler; }
    // For handlers (AttachEntry, Open) and adapters.
    void SetHandlers(FileSystemHandler* fileSystemHandler, FileAccessorHandler* accessorHandler)
    {
        m_FileSystemHandler = fileSystemHandler;
        m_AccessorHandler = accessorHandler;
    }

    // What the accessor handler keeps while the entry is open; null when closed.
    void* GetOpenState() const { return m_OpenState; }
    void SetOpenState(void* state) { m_OpenState = state; }

    FileSystemError GetError() const { return m_Error; }
    void SetError(FileSystemError error) { m_Error = error; }

private:
    void CopyPathText(const char* path);
    void Detach();

    char m_Path[kFilePathBufferSize];
    FileSystemHandler* m_FileSystemHandler;
    FileAccessorHandler* m_AccessorHandler;
    uint64_t m_Reserved; // cleared on construction and assignment; nothing reads it
    void* m_OpenState;
    FileSystemError m_Error;
};
