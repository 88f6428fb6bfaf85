#pragma once
// The block sink behind a write cursor (CachedBlockWriter.h): a file, a
// memory stream or anything else that hands out blocks of GetCacheSize()
// bytes to write into, block i starting at byte i * GetCacheSize(). The
// cursor locks one block at a time, fills it, unlocks it and moves to the
// next; when it is done it tells the sink the final length.
//
// A sink must outlive its cursor. Sinks are used by one thread at a time.
#include <cstddef>
#include <cstdint>

class CacheWriterBase
{
public:
    CacheWriterBase() = default;
    virtual ~CacheWriterBase() = default;
    CacheWriterBase(const CacheWriterBase&) = delete;
    CacheWriterBase& operator=(const CacheWriterBase&) = delete;

    // Writing ended after `size` bytes. True when the sink kept the data.
    virtual bool CompletedWriting(uint64_t size) = 0;
    // Hands out block `index` for writing: [*first, *end). False (and null
    // pointers) when the sink cannot provide it.
    virtual bool LockCacheBlock(int32_t index, uint8_t** first, uint8_t** end) = 0;
    virtual void UnlockCacheBlock(int32_t index) = 0;
    // The block size in bytes.
    virtual size_t GetCacheSize() const = 0;
    // Names the sink in messages; valid while the sink lives.
    virtual const char* GetPathName() const = 0;
    // The whole data as one area of memory, for sinks that have one. This
    // base has none: it reports the error "GetAddressOfMemory called on
    // CacheWriterBase which does not support it" and answers null.
    virtual void* GetAddressOfMemory();
};
