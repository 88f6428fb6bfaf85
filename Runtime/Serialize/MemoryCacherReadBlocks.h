#pragma once
// A block source over data that already sits in memory as a table of
// equally sized blocks (as a BlockMemoryCacheWriter leaves it). The table and
// its blocks belong to the caller and must outlive the source.
#include "Runtime/Serialize/CacheReaderBase.h"

class MemoryCacherReadBlocks : public CacheReaderBase
{
public:
    MemoryCacherReadBlocks(uint8_t* const* blocks, uint64_t length, size_t cacheSize);

    // Copies block by block.
    void DirectRead(void* buffer, uint64_t position, uint64_t size) override;
    // Block i holds min(cache size, length - i * cache size) bytes; a block
    // that holds no data is not handed out (null pointers, false).
    bool LockCacheBlock(int32_t index, const uint8_t** first, const uint8_t** end) override;
    void UnlockCacheBlock(int32_t) override {}
    size_t GetCacheSize() const override { return m_CacheSize; }
    const char* GetPathName() const override { return "none"; }
    uint64_t GetFileLength() const override { return m_Length; }
    // The first block.
    const void* GetAddressOfMemory() const override;

private:
    uint8_t* const* m_Blocks;
    uint64_t m_Length;
    size_t m_CacheSize;
};
