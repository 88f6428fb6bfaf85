#pragma once
// The storage behind a cached block reader (CachedBlockReader.h): data cut
// into fixed-size blocks, handed out one at a time for reading.
#include <cstddef>
#include <cstdint>

class CacheReaderBase
{
public:
    virtual ~CacheReaderBase() = default;

    // Hands out block `block` for reading: [start, end). False (and null
    // pointers) for a block the data does not have.
    virtual bool LockCacheBlock(size_t block, const uint8_t** start, const uint8_t** end) = 0;
    virtual void UnlockCacheBlock(size_t block) = 0;
    // The size of every block in bytes.
    virtual size_t GetCacheSize() const = 0;
    // The number of bytes of data.
    virtual size_t GetFileLength() const = 0;
    virtual const char* GetPathName() const = 0;
};
