#include "Runtime/Serialize/BlockMemoryCacheWriter.h"
#include "Runtime/Allocator/MemoryMacros.h"

namespace
{
constexpr size_t kInitialBlockRoom = 256;
constexpr size_t kBlockAlignment = 16;
} // namespace

BlockMemoryCacheWriter::BlockMemoryCacheWriter(MemLabelId label)
    : m_FileLength(0), m_LockCount(0), m_Label(label), m_Blocks(label)
{
    m_Blocks.reserve(kInitialBlockRoom);
}

BlockMemoryCacheWriter::~BlockMemoryCacheWriter()
{
    for (uint8_t* block : m_Blocks)
        NUVEX_FREE(m_Label, block);
}

bool BlockMemoryCacheWriter::ResizeBlocks(size_t count)
{
    while (m_Blocks.size() > count)
    {
        NUVEX_FREE(m_Label, m_Blocks.back());
        m_Blocks.pop_back();
    }
    while (m_Blocks.size() < count)
    {
        void* block = NUVEX_MALLOC_ALIGNED(m_Label, kBlockSize, kBlockAlignment);
        if (block == nullptr)
            return false;
        m_Blocks.push_back(static_cast<uint8_t*>(block));
    }
    return true;
}

bool BlockMemoryCacheWriter::CompleteWriting(size_t length)
{
    m_FileLength = length;
    ResizeBlocks(length / kBlockSize + 1);
    return true;
}

bool BlockMemoryCacheWriter::LockCacheBlock(size_t block, uint8_t** start, uint8_t** end)
{
    if (m_Blocks.size() < block + 1 && !ResizeBlocks(block + 1))
    {
        *start = *end = nullptr;
        return false;
    }
    *start = m_Blocks[block];
    *end = m_Blocks[block] + kBlockSize;
    ++m_LockCount;
    return true;
}

void BlockMemoryCacheWriter::UnlockCacheBlock(size_t)
{
    --m_LockCount;
}
