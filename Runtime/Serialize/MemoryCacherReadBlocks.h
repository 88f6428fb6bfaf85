#pragma once
// A CacheReaderBase over data that already sits in memory as a list of
// equally sized blocks (as a BlockMemoryCacheWriter leaves it). The blocks
// belong to the caller and must outlive the reader.
#include "Runtime/Serialize/CacheReaderBase.h"

class MemoryCacherReadBlocks : public CacheReaderBase
{
public:
    MemoryCacherReadBlocks(uint8_t* const* blocks, size_t length, size_t blockSize);

    bool LockCacheBlock(size_t block, const uint8_t** start, const uint8_t** end) override;
    void UnlockCacheBlock(size_t) override {}
    size_t GetCacheSize() const override { return m_BlockSize; }
    size_t GetFileLength() const override { return m_Length; }
    const char* GetPathName() const override { return "MemoryStream"; }

private:
    uint8_t* const* m_Blocks;
    size_t m_Length;
    size_t m_BlockSize;
};
