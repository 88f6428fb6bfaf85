#pragma once
// An open file that a file system hands out by itself (a node of a mounted
// archive, a file in memory); MakeAdapterEntry lends one to an entry so that
// FileAccessor can read it like any other file.
//
// An IFile belongs to one thread at a time unless its implementation says
// otherwise.
#include <cstdint>
#include "Runtime/File/FileEntryData.h"

class IFile
{
public:
    IFile() = default;
    virtual ~IFile();
    IFile(const IFile&) = delete;
    IFile& operator=(const IFile&) = delete;

    virtual bool IsOpen() = 0;
    virtual bool Close() = 0;
    virtual bool ReadAt(uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead) = 0;
    // At the current position.
    virtual bool Read(uint64_t size, void* buffer, uint64_t& bytesRead) = 0;
    virtual bool WriteAt(uint64_t position, uint64_t size, const void* data, uint64_t& bytesWritten) = 0;
    virtual bool Write(uint64_t size, const void* data, uint64_t& bytesWritten) = 0;
    virtual bool Seek(int64_t offset, FileSeekOrigin origin) = 0;
    virtual int64_t GetPosition() = 0;
    virtual bool SetLength(uint64_t length) = 0;
    virtual uint64_t GetLength() = 0;
    virtual bool QueryCapability() = 0;
};
