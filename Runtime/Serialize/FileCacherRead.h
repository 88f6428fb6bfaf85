#pragma once
// A block source over a file, reached through the file-system registry and
// read through the asynchronous reader (AsyncReadManager). It keeps two
// blocks in memory: with prefetching, locking block n queues the read of
// block n + 1 into the other slot, so the next block arrives while the
// current one is parsed. The persistent manager reads serialized files
// through one of these with 7168-byte blocks.
//
// A block whose read failed or came back short (the file changed since it
// was opened) is handed out empty, so the cursor reports it as a read past
// the end instead of reading what the slot held before; DirectRead zeros
// what it could not read.
//
// Needs the engine's AsyncReadManager for its whole life. One thread at a
// time (the thread that loads the file).
#include "Runtime/AsyncRead/AsyncReadCommand.h"
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Serialize/CacheReaderBase.h"
#include "Runtime/Utilities/CoreString.h"

class FileCacherRead : public CacheReaderBase
{
public:
    // Takes the absolute form of `path` and the file's size at this moment,
    // and allocates both block buffers (16-byte aligned, under `label`).
    FileCacherRead(MemLabelId label, const char* path, size_t cacheSize, bool prefetchNextBlock);
    // Waits for reads in flight, frees the buffers and closes the reader's
    // cached handles of the file.
    ~FileCacherRead() override;

    // A synchronous read that bypasses the blocks. Fewer than `size` bytes
    // left after `position` reports the error "m_FileSize - position < size";
    // whatever cannot be read is zeroed.
    void DirectRead(void* buffer, uint64_t position, uint64_t size) override;
    bool LockCacheBlock(int32_t index, const uint8_t** first, const uint8_t** end) override;
    void UnlockCacheBlock(int32_t index) override;
    size_t GetCacheSize() const override { return m_CacheSize; }
    const char* GetPathName() const override { return m_PathName.c_str(); }
    uint64_t GetFileLength() const override { return m_FileSize; }

    // For tests: the block a slot holds (-1 when empty) and whether it is locked.
    int32_t GetSlotBlockIndex(int slot) const { return m_Slots[slot].blockIndex; }
    bool IsSlotLocked(int slot) const { return m_Slots[slot].locked != 0; }

private:
    struct CacheSlot
    {
        uint8_t* buffer = nullptr;
        int32_t blockIndex = -1;
        int32_t locked = 0;
        AsyncReadCommand command;
    };
    static constexpr int kSlotCount = 2;

    int FindOrReadBlock(int32_t index);
    bool ReadBlock(int32_t index, int slot, bool synchronous);
    bool IsPending(int slot) const;
    bool HasValidBlock(int slot, int32_t index) const;

    MemLabelId m_Label;
    size_t m_CacheSize;
    uint64_t m_FileSize;
    core::string m_PathName;
    bool m_PrefetchNextBlock;
    CacheSlot m_Slots[kSlotCount];
    AsyncReadCommand m_DirectReadCommand;
};
