#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include <cstring>

MemoryCacherReadBlocks::MemoryCacherReadBlocks(uint8_t* const* blocks, uint64_t length, size_t cacheSize)
    : m_Blocks(blocks), m_Length(length), m_CacheSize(cacheSize)
{
}

bool MemoryCacherReadBlocks::LockCacheBlock(int32_t index, const uint8_t** first, const uint8_t** end)
{
    // The table need not have an entry past the data: such a block is
    // refused rather than looked up.
    const uint64_t start = static_cast<uint64_t>(index) * m_CacheSize;
    if (index < 0 || m_Blocks == nullptr || start >= m_Length)
    {
        *first = *end = nullptr;
        return false;
    }
    const uint64_t left = m_Length - start;
    *first = m_Blocks[index];
    *end = *first + (left < m_CacheSize ? left : m_CacheSize);
    return true;
}

void MemoryCacherReadBlocks::DirectRead(void* buffer, uint64_t position, uint64_t size)
{
    if (size == 0 || m_CacheSize == 0)
        return;
    uint8_t* out = static_cast<uint8_t*>(buffer);
    const uint64_t last = (position + size - 1) / m_CacheSize;
    for (uint64_t block = position / m_CacheSize; block <= last; ++block)
    {
        const uint8_t* first = nullptr;
        const uint8_t* end = nullptr;
        const uint64_t blockStart = block * m_CacheSize;
        const uint64_t from = position > blockStart ? position : blockStart;
        const uint64_t to = position + size < blockStart + m_CacheSize ? position + size : blockStart + m_CacheSize;
        LockCacheBlock(static_cast<int32_t>(block), &first, &end);
        const uint64_t available = static_cast<uint64_t>(end - first);
        const uint64_t inBlock = from - blockStart;
        const uint64_t copied = available > inBlock ? (to - from < available - inBlock ? to - from : available - inBlock) : 0;
        if (copied != 0)
            std::memcpy(out + (from - position), first + inBlock, copied);
        // Past the data there is nothing to copy: zeros, never stale bytes.
        if (copied < to - from)
            std::memset(out + (from - position) + copied, 0, to - from - copied);
        UnlockCacheBlock(static_cast<int32_t>(block));
    }
}

const void* MemoryCacherReadBlocks::GetAddressOfMemory() const
{
    return m_Blocks != nullptr ? m_Blocks[0] : nullptr;
}
