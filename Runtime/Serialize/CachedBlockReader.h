#pragma once
// A read cursor over a CacheReaderBase, limited to one range of the data:
// reads of 4 and 8 bytes inside the locked block are plain loads; longer
// reads and reads that cross a block boundary copy block by block, and
// whatever lies past the end of the range reads as zeros.
#include <cstddef>
#include <cstdint>
#include <cstring>

class CacheReaderBase;

class CachedBlockReader
{
public:
    // Reads `size` bytes from `position` on (cut at the end of the data).
    void InitRead(CacheReaderBase& reader, size_t position, size_t size);
    // Unlocks the current block.
    void End();

    void Read(void* out, size_t size)
    {
        if (m_Current != nullptr && size <= static_cast<size_t>(m_End - m_Current))
        {
            std::memcpy(out, m_Current, size);
            m_Current += size;
            return;
        }
        ReadAcrossBlocks(out, size);
    }
    template<typename T>
    void Read(T& value)
    {
        Read(&value, sizeof(T));
    }

    // The read position within the data, and the end of the range.
    size_t GetPosition() const;
    size_t GetRangeEnd() const { return m_RangeEnd; }
    size_t GetBytesLeft() const;
    // Moves to `position` (cut at the end of the range).
    void SetPosition(size_t position);
    // True once a read went past the end of the range.
    bool DidReadPastEnd() const { return m_ReadPastEnd; }

private:
    void ReadAcrossBlocks(void* out, size_t size);
    void LockBlockAt(size_t position);

    const uint8_t* m_Current = nullptr;
    const uint8_t* m_BlockStart = nullptr;
    const uint8_t* m_End = nullptr; // end of the readable part of the block
    size_t m_Block = 0;
    size_t m_BlockSize = 0;
    size_t m_RangeEnd = 0;
    bool m_Locked = false;
    bool m_ReadPastEnd = false;
    CacheReaderBase* m_Reader = nullptr;
};
