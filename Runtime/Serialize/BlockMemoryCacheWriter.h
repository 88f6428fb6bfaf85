#pragma once
// An in-memory block sink made of separately allocated 256-byte blocks, so
// writing never moves bytes already written. One writer can serve several
// objects in turn: each write pass starts again at block 0 and completing
// trims the list to what the new data needs (length / 256 + 1 blocks),
// freeing the blocks of a longer earlier pass. A MemoryCacherReadBlocks over
// GetBlocks(), GetFileLength() and kBlockSize reads the data back.
//
// Blocks come from the memory manager under the writer's label (16-byte
// aligned; its out-of-memory handling applies). Not synchronised.
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Serialize/CacheWriterBase.h"
#include "Runtime/Utilities/DynamicArray.h"

class BlockMemoryCacheWriter : public CacheWriterBase
{
public:
    static constexpr size_t kBlockSize = 256;

    explicit BlockMemoryCacheWriter(MemLabelId label);
    ~BlockMemoryCacheWriter() override;

    // Stores the length and keeps exactly length / 256 + 1 blocks.
    bool CompletedWriting(uint64_t size) override;
    // Grows the list to at least index + 1 blocks (existing ones kept).
    bool LockCacheBlock(int32_t index, uint8_t** first, uint8_t** end) override;
    void UnlockCacheBlock(int32_t index) override;
    size_t GetCacheSize() const override { return kBlockSize; }
    const char* GetPathName() const override { return "MemoryStream"; }
    // The length given to the last CompletedWriting.
    virtual uint64_t GetFileLength() const { return m_FileLength; }

    uint8_t* const* GetBlocks() const { return m_Blocks.data(); }
    size_t GetBlockCount() const { return m_Blocks.size(); }
    // Blocks handed out and not yet given back.
    int32_t GetLockCount() const { return m_LockCount; }

private:
    // Frees the blocks from `count` up, then allocates the missing ones;
    // false when a block cannot be had (the list keeps what it got).
    bool ResizeBlocks(size_t count);

    uint64_t m_FileLength;
    int32_t m_LockCount;
    MemLabelId m_Label;
    dynamic_array<uint8_t*> m_Blocks;
};
