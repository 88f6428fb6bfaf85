#pragma once
// The block source behind a read cursor (CachedBlockReader.h): data cut into
// blocks of GetCacheSize() bytes, block i starting at byte i * GetCacheSize().
// The cursor locks one block at a time and reads it straight from memory; it
// asks the source again only when it crosses a block boundary, and bypasses
// the blocks for large raw reads (DirectRead).
//
// A source must outlive its cursors. Sources are used by one thread at a
// time.
#include <cstddef>
#include <cstdint>

class CacheReaderBase
{
public:
    CacheReaderBase() = default;
    virtual ~CacheReaderBase() = default;
    CacheReaderBase(const CacheReaderBase&) = delete;
    CacheReaderBase& operator=(const CacheReaderBase&) = delete;

    // Copies `size` bytes at `position` into `buffer`, not through the blocks.
    virtual void DirectRead(void* buffer, uint64_t position, uint64_t size) = 0;
    // Makes block `index` resident: [*first, *end) are its readable bytes (a
    // short last block ends early). True when a block was handed out; a block
    // the source does not have gives null pointers or an empty span.
    virtual bool LockCacheBlock(int32_t index, const uint8_t** first, const uint8_t** end) = 0;
    virtual void UnlockCacheBlock(int32_t index) = 0;
    // The block size in bytes.
    virtual size_t GetCacheSize() const = 0;
    // Names the source in messages; valid while the source lives.
    virtual const char* GetPathName() const = 0;
    // The length of the data in bytes.
    virtual uint64_t GetFileLength() const = 0;
    // The whole data when it is one area of memory. This base has none: it
    // reports the error "GetAddressOfMemory called on CacheReaderBase which
    // does not support it" and answers null.
    virtual const void* GetAddressOfMemory() const;
};
