#pragma once
// The file layer's open-file object: one file opened for reading, read at
// explicit positions. The path goes through the file-system registry
// (Runtime/File/FileSystem.h) to its handler, so a File reads local files and
// files of mounted archives alike; without a registry nothing opens.
//
// A File is used by one thread at a time (callers that share one, like the
// open-file caches of the asynchronous reader, guard it with their own lock).
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

class FileAccessor;

// How a file is opened. Only reading is available in this layer.
enum FilePermission : int32_t
{
    kFileReadPermission = 0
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

    // Opens `path` (closing whatever this object had open). `flags` are the
    // file system layer's open options; none are defined yet, pass 0. Answers
    // false, without a message, when the permission is not kFileReadPermission,
    // the path is empty, holds a zero byte, names no file or names a folder,
    // or no file-system registry exists.
    bool Open(core::string_ref path, int32_t permission, uint32_t flags = 0);
    // True while the object has both a path and an open descriptor.
    bool IsOpen() const;
    // Reads up to `size` bytes at byte `position` into `buffer`; answers the
    // number of bytes read, fewer than `size` only at the end of the file or
    // on a read error (0 when the file is not open). Sets the position to
    // `position` + the bytes read.
    uint64_t Read(uint64_t position, void* buffer, uint64_t size);
    // Closes the descriptor. When the system reports a failed close it logs
    // the error "Closing file " followed by the path and answers false; the
    // object is closed either way. Closing a file that is not open answers
    // true.
    bool Close();

    // The path the file was opened for; empty when not open.
    const core::string& GetPath() const { return m_Path; }
    // Where the last read ended.
    uint64_t GetPosition() const { return m_Position; }

private:
    core::string m_Path;      // label File
    FileAccessor* m_Accessor; // label Resource, while open
    uint64_t m_Position;
};
