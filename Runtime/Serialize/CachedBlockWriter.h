#pragma once
// The write cursor through which every stored field is written: bytes go
// into the locked block of a CacheWriterBase while they fit, and the sink is
// consulted only at block boundaries. A write that ends exactly at the end
// of a block takes the slow path, which moves to the next block at once, so
// the cursor always holds a block with room.
//
// Life: InitWrite, the writes, CompleteWriting. One thread at a time.
#include <cstddef>
#include <cstdint>
#include <cstring>

class CacheWriterBase;

class CachedBlockWriter
{
public:
    CachedBlockWriter() = default;
    CachedBlockWriter(const CachedBlockWriter&) = delete;
    CachedBlockWriter& operator=(const CachedBlockWriter&) = delete;

    // Binds the cursor to `writer` and locks block 0.
    void InitWrite(CacheWriterBase& writer);

    // Writes `size` bytes, at most one block.
    void Write(const void* data, size_t size)
    {
        if (reinterpret_cast<uintptr_t>(m_Current) + size < reinterpret_cast<uintptr_t>(m_BlockEnd))
        {
            std::memcpy(m_Current, data, size);
            m_Current += size;
            return;
        }
        WriteAcrossBlocks(data, size);
    }
    template<typename T>
    void Write(const T& value)
    {
        Write(&value, sizeof(T));
    }
    // The slow path of Write: fills the block, moves to the next and writes
    // the rest there. Larger writes are handed to WriteLarge.
    void WriteAcrossBlocks(const void* data, size_t size);
    // Any size, in pieces of at most one block.
    void WriteLarge(const void* data, uint64_t size);
    // Writes zero bytes until the position is a multiple of 4 (inline while
    // they fit the block).
    void Align()
    {
        const size_t padding = static_cast<size_t>(-(m_Current - m_BlockFirst)) & 3;
        if (padding == 0)
            return;
        if (m_Current + padding < m_BlockEnd)
        {
            std::memset(m_Current, 0, padding);
            m_Current += padding;
            return;
        }
        AlignAcrossBlocks();
    }
    void AlignAcrossBlocks();

    // Bytes written so far.
    uint64_t GetPosition() const;
    // Unlocks the block and answers the sink's CompletedWriting with the
    // position. False when the sink refused, or when a block could not be
    // had (the bytes meant for it were dropped).
    bool CompleteWriting();

private:
    void UpdateBlock(uint64_t position);

    uint8_t* m_Current = nullptr;
    uint8_t* m_BlockFirst = nullptr;
    uint8_t* m_BlockEnd = nullptr;
    int32_t m_BlockIndex = 0;
    CacheWriterBase* m_Writer = nullptr;
    bool m_Failed = false;
};
