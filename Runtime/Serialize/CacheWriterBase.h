#pragma once
// The storage behind a cached block writer (CachedBlockWriter.h): a file, a
// memory stream or anything else that can hand out fixed-size blocks to write
// into. The writer locks one block at a time, fills it, unlocks it and moves
// to the next; when it is done it tells the storage the total length.
#include <cstddef>
#include <cstdint>

class CacheWriterBase
{
public:
    virtual ~CacheWriterBase() = default;

    // Writing ended after `length` bytes. True when the storage kept the data.
    virtual bool CompleteWriting(size_t length) = 0;
    // Hands out block `block` for writing: [start, end). False (and null
    // pointers) when the storage cannot provide it.
    virtual bool LockCacheBlock(size_t block, uint8_t** start, uint8_t** end) = 0;
    virtual void UnlockCacheBlock(size_t block) = 0;
    // The size of every block in bytes.
    virtual size_t GetCacheSize() const = 0;
    virtual const char* GetPathName() const = 0;
    // The whole data as one block of memory, for storages that have one. This
    // base has none: it logs "GetAddressOfMemory called on CacheWriterBase
    // which does not support it" and answers null.
    virtual void* GetAddressOfMemory();
};
