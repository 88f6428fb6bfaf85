#pragma once
// The read cursor through which every stored field is read: it works on one
// locked block of a CacheReaderBase at a time and consults the source only
// when a read crosses a block boundary. Reads are limited to one range of
// the data; a read past the end of the range or of the data reports
//
//     The file '<path name>' is corrupted! Remove it and launch nuvex again!
//     [Position out of bounds!]
//
// once per failed test, sets the sticky out-of-bounds state and answers
// zeros; from then on every slow-path read answers zeros silently. The same
// holds when the source hands out a block shorter than the data says it
// has (a block that could not be read).
//
// Life: empty; InitRead binds it to a source and a range; reads; End
// unlocks the block and answers the position reached. One thread at a time.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include "Runtime/Serialize/ResourceImage.h"

class CacheReaderBase;

class CachedBlockReader
{
public:
    CachedBlockReader() = default;
    CachedBlockReader(const CachedBlockReader&) = delete;
    CachedBlockReader& operator=(const CachedBlockReader&) = delete;

    // Binds the cursor to `size` bytes of `provider` from `start` on and
    // locks the block of `start` (its end cut to the end of the range).
    void InitRead(CacheReaderBase& provider, uint64_t start, uint64_t size);

    // Reads `size` bytes, at most one block: a compare and a copy while they
    // lie in the locked block, ReadAcrossBlocks otherwise.
    void Read(void* buffer, size_t size)
    {
        if (reinterpret_cast<uintptr_t>(m_Current) + size <= reinterpret_cast<uintptr_t>(m_BlockEnd))
        {
            std::memcpy(buffer, m_Current, size);
            m_Current += size;
            return;
        }
        ReadAcrossBlocks(buffer, size);
    }
    template<typename T>
    void Read(T& value)
    {
        Read(&value, sizeof(T));
    }
    // The slow path of Read: a value split over two blocks, or one that runs
    // past the data (zeros). Larger reads are handed to ReadLarge.
    void ReadAcrossBlocks(void* buffer, size_t size);
    // Any size: the part in the current block, whole blocks with one
    // DirectRead of the source, the tail block by block.
    void ReadLarge(void* buffer, uint64_t size);
    // Moves the position on by `size` bytes; the block follows at the next
    // read or at once when the position passes the block.
    void Skip(uint64_t size);
    // Rounds the position up to a multiple of 4 within the block (no block
    // switch, no bounds test: the next read corrects both).
    void Align();
    // Unlocks the block and answers the position reached.
    uint64_t End();

    // current - block first + block index * cache size.
    uint64_t GetPosition() const
    {
        return static_cast<uint64_t>(m_Current - m_BlockFirst) +
               static_cast<uint64_t>(static_cast<int64_t>(m_BlockIndex)) * m_CacheSize;
    }
    uint64_t GetRangeStart() const { return m_RangeStart; }
    uint64_t GetRangeEnd() const { return m_RangeEnd; }
    // Bytes between the position and the end of the range (0 past it).
    uint64_t GetBytesLeftInRange() const
    {
        const uint64_t position = GetPosition();
        return position < m_RangeEnd ? m_RangeEnd - position : 0;
    }
    // True once a read went out of bounds; stays true until the next InitRead.
    bool IsOutOfBounds() const { return m_OutOfBounds; }
    CacheReaderBase* GetProvider() const { return m_Provider; }

    void SetResourceImageGroup(const ResourceImageGroup& group) { m_ResourceImages = group; }
    const ResourceImageGroup& GetResourceImageGroup() const { return m_ResourceImages; }

private:
    void UpdateBlock(uint64_t position);
    void LockBlock(int32_t index);
    void CheckOutOfBounds(uint64_t position, uint64_t size);
    void ReportOutOfBounds();

    const uint8_t* m_Current = nullptr;
    const uint8_t* m_BlockFirst = nullptr;
    const uint8_t* m_BlockEnd = nullptr;
    CacheReaderBase* m_Provider = nullptr;
    int32_t m_BlockIndex = -1;
    size_t m_CacheSize = 0;
    uint64_t m_RangeStart = 0;
    uint64_t m_RangeEnd = 0;
    // The source's GetFileLength, taken by InitRead: the data does not
    // change while a cursor reads it, and the slow paths test it often.
    uint64_t m_FileLength = 0;
    bool m_OutOfBounds = false;
    ResourceImageGroup m_ResourceImages;
};
