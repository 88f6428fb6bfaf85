#pragma once
// An in-memory sink for the cached block writer: a list of separately
// allocated 256-byte blocks, so writing never moves bytes already written.
// One writer can serve several objects in turn: each write pass starts again
// at block 0 and completing trims the list to what the new data needs,
// releasing the blocks of a longer earlier pass. A MemoryCacherReadBlocks
// over GetBlocks(), GetFileLength() and kBlockSize reads the data back.
//
// Blocks come from the memory manager under the writer's label (its
// out-of-memory handling applies); the writer itself reports nothing.
// Not synchronised.
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Serialize/CacheWriterBase.h"
#include "Runtime/Utilities/DynamicArray.h"

class BlockMemoryCacheWriter : public CacheWriterBase
{
public:
    static constexpr size_t kBlockSize = 256;

    explicit BlockMemoryCacheWriter(MemLabelId label);
    ~BlockMemoryCacheWriter() override;
    BlockMemoryCacheWriter(const BlockMemoryCacheWriter&) = delete;
    BlockMemoryCacheWriter& operator=(const BlockMemoryCacheWriter&) = delete;

    // Stores the length and keeps exactly length / 256 + 1 blocks.
    bool CompleteWriting(size_t length) override;
    // Grows the list to at least block + 1 blocks (existing ones kept).
    bool LockCacheBlock(size_t block, uint8_t** start, uint8_t** end) override;
    void UnlockCacheBlock(size_t block) override;
    size_t GetCacheSize() const override { return kBlockSize; }
    const char* GetPathName() const override { return "MemoryStream"; }
    // The length given to the last CompleteWriting.
    size_t GetFileLength() const { return static_cast<size_t>(m_FileLength); }

    uint8_t* const* GetBlocks() const { return m_Blocks.data(); }
    size_t GetBlockCount() const { return m_Blocks.size(); }
    // Blocks handed out and not yet given back.
    int32_t GetLockCount() const { return m_LockCount; }

private:
    // False when a new block cannot be had (the list keeps what it got).
    bool ResizeBlocks(size_t count);

    uint64_t m_FileLength;
    int32_t m_LockCount;
    MemLabelId m_Label;
    dynamic_array<uint8_t*> m_Blocks;
};
