#pragma once
// Fixed-size blocks for objects made and dropped at a high rate (renderer
// records, event records, quad-tree nodes): blocks come from large chunks
// ("bubbles") taken from the memory manager, freed blocks go onto a free list
// and are handed out first, and bubbles go back only when the pool is
// destroyed. A pool has no lock: its owner uses it from one thread at a time.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Utilities/DynamicArray.h"

class MemoryPool
{
public:
    // `flag` and `name` are the caller's description only (names such as
    // "MemPoolAlloc" or the record type's); the pool does not keep them.
    // Blocks are at least 8 bytes (a free block holds the link to the next);
    // the bubble size is raised to a multiple of 4,096 bytes.
    MemoryPool(MemLabelId label, bool flag, const char* name, int blockSize, int bubbleSize, int alignment,
               bool allowGrow = true);
    ~MemoryPool();
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    // A block, or null: when `size` is larger than the block size (reported)
    // or when no bubble could be taken.
    void* Allocate(size_t size)
    {
        if (size > m_BlockSize)
        {
            ReportRequestTooLarge(size);
            return nullptr;
        }
        return Allocate();
    }
    void* Allocate()
    {
        if (m_FreeList == nullptr)
        {
            AllocateBubble();
            if (m_FreeList == nullptr)
                return nullptr;
        }
        void* block = m_FreeList;
        memcpy(&m_FreeList, block, sizeof(void*)); // blocks of odd sizes may be unaligned
        return block;
    }
    // The block becomes the next one handed out; null is ignored. Blocks must
    // come from this pool.
    void Deallocate(void* block)
    {
        if (block == nullptr)
            return;
        memcpy(block, &m_FreeList, sizeof(void*));
        m_FreeList = block;
    }
    // Frees every bubble; blocks handed out before are invalid afterwards.
    void DeallocateAll();

    uint32_t GetBlockSize() const { return m_BlockSize; }
    uint32_t GetBubbleSize() const { return m_BubbleSize; }
    uint32_t GetBlocksPerBubble() const { return m_BlocksPerBubble; }
    size_t GetBubbleCount() const { return m_Bubbles.size(); }
    bool IsGrowAllowed() const { return m_AllowGrow; }

private:
    void AllocateBubble();
    void ReportRequestTooLarge(size_t size) const;

    uint32_t m_BlockSize;
    uint32_t m_BubbleSize;
    uint32_t m_BlocksPerBubble;
    dynamic_array<void*> m_Bubbles;
    void* m_FreeList = nullptr;
    bool m_AllowGrow;
    size_t m_Alignment;
    MemLabelId m_Label;
};

// Adds the pool to the process-wide pool list (created by the start-up
// callbacks, freed by the shutdown callbacks). Pools are never removed.
void RegisterMemoryPool(MemoryPool* pool);
size_t GetRegisteredMemoryPoolCount();
MemoryPool* GetRegisteredMemoryPool(size_t index);

// Where bubbles come from: the memory manager unless a test puts an
// allocator that fails in its place (null restores the default).
using MemoryPoolBubbleAllocator = void* (*)(size_t size, size_t alignment, MemLabelId label);
void SetMemoryPoolBubbleAllocator(MemoryPoolBubbleAllocator allocator);
