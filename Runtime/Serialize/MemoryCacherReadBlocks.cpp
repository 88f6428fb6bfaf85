#include "Runtime/Serialize/MemoryCacherReadBlocks.h"

MemoryCacherReadBlocks::MemoryCacherReadBlocks(uint8_t* const* blocks, size_t length, size_t blockSize)
    : m_Blocks(blocks), m_Length(length), m_BlockSize(blockSize)
{
}

bool MemoryCacherReadBlocks::LockCacheBlock(size_t block, const uint8_t** start, const uint8_t** end)
{
    // Only blocks that hold data are handed out: a list cut exactly at the
    // end of the data has no block behind it.
    if (m_BlockSize == 0 || m_Blocks == nullptr || block >= (m_Length + m_BlockSize - 1) / m_BlockSize)
    {
        *start = *end = nullptr;
        return false;
    }
    *start = m_Blocks[block];
    *end = m_Blocks[block] + m_BlockSize;
    return true;
}
