#pragma once
// The file layer's open-file object, used by loaders and writers: one file
// opened for reading or writing through the file-system registry
// (Runtime/File/FileSystem.h), so a File reaches local files and files of
// mounted archives alike; without a registry nothing opens.
//
// A File belongs to one thread at a time (callers that share one, like the
// open-file caches of the asynchronous reader, guard it with their own lock).
#include <cstdint>
#include "Runtime/File/FileEntryData.h"
#include "Runtime/Utilities/CoreString.h"

class FileAccessor;

// Open flags of File.
enum FileOpenFlags : uint32_t
{
    kFileFlagNone = 0,
    // The open is tried up to five times, 0.2 s apart (a file another
    // process holds for a moment).
    kFileFlagRetryOpen = 2
};

class File
{
public:
    // Empty, not open.
    File();
    // Closes the file when it is open.
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Closes whatever this object had open (without a message), then opens a
    // copy of `entry` in `mode` (FileEntryData.h) at position 0. With
    // kFileFlagRetryOpen a failed open is tried again, up to five attempts in
    // all, sleeping 0.2 s (Thread::Sleep) before each retry. Answers false,
    // without a message and closed, when the entry has no handler, names a
    // folder or cannot be opened.
    bool Open(const FileEntryData& entry, FileOpenMode mode, uint32_t flags = kFileFlagNone);
    // Open on the entry of the path's absolute form (FileSystem::ToAbsolutePath).
    // An empty path, a path holding a zero byte (it would name another file
    // once handed on as a zero-terminated text) or a missing registry answer
    // false.
    bool OpenPath(core::string_ref path, FileOpenMode mode, uint32_t flags = kFileFlagNone);
    // Closes the file and frees the entry and the accessor. When the handler
    // reports a failed close it logs the error "Closing file " followed by
    // the path and answers false; the object is closed either way. Closing a
    // file that is not open answers true.
    bool Close();
    // True while both the entry and the accessor are present.
    bool IsOpen() const;

    // Reads up to `size` bytes at the current position into `buffer` and
    // advances the position by the bytes read, which are answered: fewer than
    // `size` only at the end of the file or on a read error (0 when closed).
    uint64_t Read(void* buffer, uint64_t size);
    // Reads up to `size` bytes at byte `position`; the position becomes
    // `position` + the bytes read.
    uint64_t ReadAt(uint64_t position, void* buffer, uint64_t size);
    // Writes `size` bytes at the current position and advances it by the
    // bytes written. True only when all of them were written.
    bool Write(const void* data, uint64_t size);

    // The entry's size (0 when closed or unknown).
    uint64_t GetLength();
    // The entry's file-system handler's Lock (FileEntryData.h lock modes);
    // false when closed. A lock that is never released ends with Close.
    bool Lock(FileLockMode mode);

    // The path the file was opened for; empty when closed.
    core::string GetPath() const;
    // Where the last read or write ended.
    uint64_t GetPosition() const { return m_Position; }

private:
    // Frees entry and accessor; `logFailure` reports a failed close.
    bool CloseInternal(bool logFailure);

    FileEntryData* m_Entry;   // label Resource, alignment 16, while open
    FileAccessor* m_Accessor; // label Resource, alignment 16, while open
    uint64_t m_Position;
    // True while the handler's own position is known to equal m_Position
    // (after a read at an explicit position): a read that goes on from there
    // needs no seek.
    bool m_HandlerAtPosition;
};
