#pragma once
// The contents of an in-memory file, shared by reference count between the
// memory file system's entry and every open MemoryFile. Three kinds:
// - SingleBlockMemoryFileData: one contiguous array, owned or lent by the
//   caller (a buffer already in memory is wrapped without a copy);
// - MultiBlocksMemoryFileData: fixed-size blocks that never move, missing
//   blocks read as zeros;
// - RingBufferMemoryFileData: a bounded stream from one writer thread to
//   one reader thread, recycling its blocks.
// Each kind guards its own contents; any thread may call.
#include <cstdint>
#include "Runtime/Threads/LightweightSemaphore.h"
#include "Runtime/Threads/Mutex.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/WeakPtrSharedData.h"

class MemoryFileData : public ThreadSharedObject<MemoryFileData, SharedObjectDeleteReleaseOp<MemoryFileData> >
{
public:
    // The reference count starts at 1; the release that reaches 0 destroys
    // the data and frees it under `label` (create it with NUVEX_NEW under the
    // same label).
    explicit MemoryFileData(MemLabelId label) : ThreadSharedObject(label) {}

    virtual MemoryFileData* Identity() { return this; }
    virtual ~MemoryFileData();
    // Hands out the whole contents as one array (null when empty) and keeps
    // the data locked until UnlockContiguous; false when the kind cannot.
    virtual bool LockContiguous(void*& pointer) = 0;
    virtual void UnlockContiguous(void* pointer) = 0;
    // Bytes copied; nothing from a position past the length.
    virtual uint64_t Read(uint64_t position, uint64_t size, void* destination) = 0;
    // Bytes stored.
    virtual uint64_t Write(uint64_t position, uint64_t size, const void* source) = 0;
    virtual void SetLength(uint64_t length) = 0;
    virtual uint64_t GetLength() = 0;
    // New data (label File) with the same contents, or null.
    virtual MemoryFileData* Clone() = 0;

    void DeleteThis();
};

class SingleBlockMemoryFileData final : public MemoryFileData
{
public:
    // With bytes: the array is the caller's `length` bytes, lent (never
    // grown, never freed) or, with `takeOwnership`, owned and freed under
    // `label` (allocate them under that label). Without bytes: room for
    // `length` bytes is reserved and the length is 0.
    SingleBlockMemoryFileData(MemLabelId label, void* bytes, uint64_t length, bool takeOwnership);
    ~SingleBlockMemoryFileData() override;

    bool LockContiguous(void*& pointer) override;
    void UnlockContiguous(void* pointer) override;
    uint64_t Read(uint64_t position, uint64_t size, void* destination) override;
    // Lent bytes cannot grow: a write is cut at their capacity. Owned arrays
    // grow to the larger of the end and twice the capacity.
    uint64_t Write(uint64_t position, uint64_t size, const void* source) override;
    // Lent bytes that must grow are copied into an owned array first.
    void SetLength(uint64_t length) override;
    uint64_t GetLength() override;
    MemoryFileData* Clone() override;

    uint64_t GetCapacity() const { return m_Capacity; }
    bool OwnsBytes() const { return m_Owned; }

private:
    bool Reserve(uint64_t capacity);

    uint8_t* m_Bytes;
    uint64_t m_Length;
    uint64_t m_Capacity;
    bool m_Owned;
    Mutex m_Mutex;
};

class MultiBlocksMemoryFileData final : public MemoryFileData
{
public:
    static constexpr uint64_t kDefaultBlockSize = 8192;

    MultiBlocksMemoryFileData(MemLabelId label, uint64_t blockSize = kDefaultBlockSize);
    ~MultiBlocksMemoryFileData() override;

    // Up to one block long: the first block; longer: a full copy (freed by
    // UnlockContiguous).
    bool LockContiguous(void*& pointer) override;
    void UnlockContiguous(void* pointer) override;
    uint64_t Read(uint64_t position, uint64_t size, void* destination) override;
    // Allocates each touched missing block; blocks before it stay missing.
    uint64_t Write(uint64_t position, uint64_t size, const void* source) override;
    // Blocks past the new length are freed.
    void SetLength(uint64_t length) override;
    uint64_t GetLength() override;
    MemoryFileData* Clone() override;

    uint64_t GetBlockSize() const { return m_BlockSize; }
    // Slots in the block array, and whether slot i holds a block (tests).
    size_t GetBlockSlotCount();
    bool HasBlock(size_t slot);

private:
    bool GrowSlots(uint64_t count);

    uint64_t m_BlockSize;
    dynamic_array<uint8_t*> m_Blocks;
    uint64_t m_Length = 0;
    Mutex m_Mutex;
};

class RingBufferMemoryFileData final : public MemoryFileData
{
public:
    static constexpr uint64_t kBlockSize = 32768;

    explicit RingBufferMemoryFileData(MemLabelId label);
    // Wakes both sides, frees every block.
    ~RingBufferMemoryFileData() override;

    // Blocking (set by the owner right after construction): a reader waits
    // for data, a writer for a free block. Setting false wakes both.
    void SetBlocking(bool blocking);
    // While unbounded (the start) blocks are allocated without the limit.
    void SetUnbounded(bool unbounded);
    // Raises the block limit (4 at the start); a smaller count is ignored.
    void RaiseBlockLimit(uint32_t count);
    // Moves every published full block that ends at or before `position`
    // to the pool; the stream then starts after them.
    void Discard(uint64_t position);
    // Publishes the partly filled block and ends the stream; a waiting reader
    // wakes and gets what is left.
    void FinishWriting();

    // Not supported: false.
    bool LockContiguous(void*& pointer) override;
    void UnlockContiguous(void*) override {}
    // Copies published bytes from `position` on (none before the stream's
    // start). Blocking: waits until `size` bytes are there or the stream
    // ended; otherwise a short read.
    uint64_t Read(uint64_t position, uint64_t size, void* destination) override;
    // Appends to the stream (the position is ignored). Blocking: waits for a
    // free block when the limit is reached; otherwise a short write.
    uint64_t Write(uint64_t position, uint64_t size, const void* source) override;
    void SetLength(uint64_t) override {}
    // The stream's start plus the published bytes (the block being filled
    // does not count until it is published).
    uint64_t GetLength() override;
    MemoryFileData* Clone() override { return nullptr; }

    uint64_t GetStart();
    bool IsEndOfStream();
    uint32_t GetBlocksAllocated();
    // A reader waits for data, a writer for a free block (tests).
    bool IsReaderWaiting() const { return m_DataPublished.GetCount() < 0; }
    bool IsWriterWaiting() const { return m_BlockFreed.GetCount() < 0; }

private:
    uint8_t* TakeFreeBlock();

    uint32_t m_BlockLimit = 4;
    uint32_t m_BlocksAllocated = 0;
    bool m_Unbounded = true;
    uint8_t* m_WriteBlock = nullptr;
    uint64_t m_WriteFill = 0;
    uint64_t m_Start = 0;
    uint64_t m_Published = 0;
    dynamic_array<uint8_t*> m_PublishedBlocks;
    Mutex m_PublishedMutex;
    dynamic_array<uint8_t*> m_Pool;
    Mutex m_PoolMutex;
    std::atomic<bool> m_EndOfStream{false};
    std::atomic<bool> m_Blocking{false};
    LightweightSemaphore m_BlockFreed;
    LightweightSemaphore m_DataPublished;
};
