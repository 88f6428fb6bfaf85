#pragma once
// A write cursor over a CacheWriterBase: bytes go into the locked block
// while they fit, and across block boundaries otherwise. Writes never move
// what is already written. One cursor serves one write pass:
// InitWrite, the writes, CompleteWriting.
#include <cstddef>
#include <cstdint>
#include <cstring>

class CacheWriterBase;

class CachedBlockWriter
{
public:
    // Locks block 0 of `writer` and starts at its first byte.
    void InitWrite(CacheWriterBase& writer);

    void Write(const void* data, size_t size)
    {
        if (m_Current != nullptr && size <= static_cast<size_t>(m_End - m_Current))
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

    // Bytes written so far.
    size_t GetPosition() const;
    // Unlocks the current block and tells the writer the length written.
    // False when the writer refused the data or a block could not be had
    // (the bytes meant for it were dropped).
    bool CompleteWriting();

private:
    void WriteAcrossBlocks(const void* data, size_t size);
    bool LockBlock(size_t block);

    uint8_t* m_Current = nullptr;
    uint8_t* m_End = nullptr;
    uint8_t* m_BlockStart = nullptr;
    size_t m_Block = 0;
    size_t m_BlockSize = 0;
    CacheWriterBase* m_Writer = nullptr;
    bool m_Failed = false;
};
