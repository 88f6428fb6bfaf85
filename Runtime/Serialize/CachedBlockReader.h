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
        const uint8_t* current = m_Current;
        if (reinterpret_cast<uintptr_t>(current) + size <= reinterpret_cast<uintptr_t>(m_BlockEnd)) [[likely]]
        {
            std::memcpy(buffer, current, size);
            m_Current = current + size;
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

    // Positioned reads, for readers that find their fields by position (the
    // type-tree reader): the position moves to `position`, then as Read.
    // Inline while the value lies in the locked block and the range.
    void ReadAt(void* buffer, uint64_t position, size_t size)
    {
        const uint64_t blockStart = static_cast<uint64_t>(static_cast<int64_t>(m_BlockIndex)) * m_CacheSize;
        const uint64_t blockLength = static_cast<uint64_t>(m_BlockEnd - m_BlockFirst);
        if (m_BlockIndex >= 0 && position >= blockStart && position - blockStart <= blockLength &&
            size <= blockLength - (position - blockStart) && size <= m_RangeEnd && position <= m_RangeEnd - size)
        {
            m_Current = m_BlockFirst + (position - blockStart);
            std::memcpy(buffer, m_Current, size);
            m_Current += size;
            return;
        }
        ReadAtAcrossBlocks(buffer, position, size);
    }
    // Any size at a position (ReadLarge from there).
    void ReadLargeAt(void* buffer, uint64_t position, uint64_t size);
    // Moves the position to `position` (backwards too); a position outside
    // the range reports as a read there would.
    void SetPosition(uint64_t position);
    int8_t ReadInt8At(uint64_t position) { return ReadValueAt<int8_t>(position); }
    uint8_t ReadUInt8At(uint64_t position) { return ReadValueAt<uint8_t>(position); }
    uint16_t ReadUInt16At(uint64_t position) { return ReadValueAt<uint16_t>(position); }
    int32_t ReadInt32At(uint64_t position) { return ReadValueAt<int32_t>(position); }
    uint32_t ReadUInt32At(uint64_t position) { return ReadValueAt<uint32_t>(position); }
    uint64_t ReadUInt64At(uint64_t position) { return ReadValueAt<uint64_t>(position); }
    double ReadDoubleAt(uint64_t position) { return ReadValueAt<double>(position); }
    void Read4BytesAt(void* buffer, uint64_t position) { ReadAt(buffer, position, 4); }
    // Rounds the position up to a multiple of 4 within the block (no block
    // switch, no bounds test: the next read corrects both).
    void Align()
    {
        const uint64_t offset = static_cast<uint64_t>(m_Current - m_BlockFirst);
        m_Current = m_BlockFirst + ((offset + 3) & ~static_cast<uint64_t>(3));
    }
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
    template<typename T>
    T ReadValueAt(uint64_t position)
    {
        T value;
        ReadAt(&value, position, sizeof(T));
        return value;
    }
    void ReadAtAcrossBlocks(void* buffer, uint64_t position, size_t size);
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
