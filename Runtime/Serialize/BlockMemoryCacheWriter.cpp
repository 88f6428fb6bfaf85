#include "Runtime/Serialize/BlockMemoryCacheWriter.h"
#include "Runtime/Allocator/MemoryMacros.h"

namespace
{
constexpr size_t kBlockMemoryInitialBlockRoom = 256;
constexpr size_t kBlockMemoryBlockAlignment = 16;
} // namespace

BlockMemoryCacheWriter::BlockMemoryCacheWriter(MemLabelId label)
    : m_FileLength(0), m_LockCount(0), m_Label(label), m_Blocks(label)
{
    m_Blocks.reserve(kBlockMemoryInitialBlockRoom);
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
        void* block = NUVEX_MALLOC_ALIGNED(m_Label, kBlockSize, kBlockMemoryBlockAlignment);
        if (block == nullptr)
            return false;
        m_Blocks.push_back(static_cast<uint8_t*>(block));
    }
    return true;
}

bool BlockMemoryCacheWriter::CompletedWriting(uint64_t size)
{
    m_FileLength = size;
    ResizeBlocks(static_cast<size_t>(size / kBlockSize + 1));
    return true;
}

bool BlockMemoryCacheWriter::LockCacheBlock(int32_t index, uint8_t** first, uint8_t** end)
{
    const size_t block = static_cast<size_t>(index);
    if (index < 0 || (m_Blocks.size() < block + 1 && !ResizeBlocks(block + 1)))
    {
        *first = *end = nullptr;
        return false;
    }
    *first = m_Blocks[block];
    *end = m_Blocks[block] + kBlockSize;
    ++m_LockCount;
    return true;
}

void BlockMemoryCacheWriter::UnlockCacheBlock(int32_t)
{
    --m_LockCount;
}
