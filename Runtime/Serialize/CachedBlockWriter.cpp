#include "Runtime/Serialize/CachedBlockWriter.h"
#include "Runtime/Serialize/CacheWriterBase.h"

void CachedBlockWriter::InitWrite(CacheWriterBase& writer)
{
    m_Writer = &writer;
    m_Failed = false;
    m_BlockIndex = 0;
    m_BlockFirst = m_BlockEnd = nullptr;
    if (!writer.LockCacheBlock(0, &m_BlockFirst, &m_BlockEnd) || m_BlockFirst == nullptr)
    {
        m_Failed = true;
        m_BlockFirst = m_BlockEnd = nullptr;
    }
    m_Current = m_BlockFirst;
}

uint64_t CachedBlockWriter::GetPosition() const
{
    const uint64_t blockSize = m_Writer != nullptr ? m_Writer->GetCacheSize() : 0;
    return static_cast<uint64_t>(m_Current - m_BlockFirst) + static_cast<uint64_t>(m_BlockIndex) * blockSize;
}

void CachedBlockWriter::UpdateBlock(uint64_t position)
{
    const uint64_t blockSize = m_Writer->GetCacheSize();
    const int32_t index = static_cast<int32_t>(position / blockSize);
    if (index != m_BlockIndex)
    {
        if (m_BlockFirst != nullptr)
            m_Writer->UnlockCacheBlock(m_BlockIndex);
        m_BlockIndex = index;
        m_BlockFirst = m_BlockEnd = nullptr;
        if (!m_Writer->LockCacheBlock(index, &m_BlockFirst, &m_BlockEnd) || m_BlockFirst == nullptr)
        {
            m_Failed = true;
            m_BlockFirst = m_BlockEnd = nullptr;
        }
    }
    // Without a block the writes that follow are dropped (CompleteWriting
    // answers false).
    m_Current = m_BlockFirst != nullptr ? m_BlockFirst + (position - static_cast<uint64_t>(index) * blockSize) : nullptr;
}

void CachedBlockWriter::WriteAcrossBlocks(const void* data, size_t size)
{
    if (m_Writer == nullptr)
        return;
    const size_t blockSize = m_Writer->GetCacheSize();
    if (size > blockSize)
    {
        WriteLarge(data, size);
        return;
    }
    const uint8_t* in = static_cast<const uint8_t*>(data);
    const uint64_t position = GetPosition();
    size_t inFirst = 0;
    if (m_BlockFirst != nullptr && m_Current < m_BlockEnd)
    {
        inFirst = static_cast<size_t>(m_BlockEnd - m_Current);
        if (inFirst > size)
            inFirst = size;
        std::memcpy(m_Current, in, inFirst);
    }
    UpdateBlock(position + size);
    // The value's tail that falls into the new block (the bytes before the
    // cursor); when the value ends on the boundary it is empty.
    if (m_BlockFirst == nullptr)
        return;
    const size_t intoBlock = static_cast<size_t>(m_Current - m_BlockFirst);
    const size_t tail = intoBlock < size - inFirst ? intoBlock : size - inFirst;
    if (tail > 0)
        std::memcpy(m_Current - tail, in + size - tail, tail);
}

void CachedBlockWriter::WriteLarge(const void* data, uint64_t size)
{
    if (reinterpret_cast<uintptr_t>(m_Current) + size < reinterpret_cast<uintptr_t>(m_BlockEnd))
    {
        std::memcpy(m_Current, data, size);
        m_Current += size;
        return;
    }
    if (m_Writer == nullptr)
        return;
    const size_t blockSize = m_Writer->GetCacheSize();
    const uint8_t* in = static_cast<const uint8_t*>(data);
    while (size != 0)
    {
        const size_t piece = size < blockSize ? static_cast<size_t>(size) : blockSize;
        WriteAcrossBlocks(in, piece);
        in += piece;
        size -= piece;
    }
}

void CachedBlockWriter::AlignAcrossBlocks()
{
    static const uint8_t kCachedBlockWriterZero = 0;
    while (((m_Current - m_BlockFirst) & 3) != 0)
    {
        if (m_Current + 1 < m_BlockEnd)
            *m_Current++ = 0;
        else
            WriteAcrossBlocks(&kCachedBlockWriterZero, 1);
    }
}

bool CachedBlockWriter::CompleteWriting()
{
    if (m_Writer == nullptr)
        return false;
    const uint64_t position = GetPosition();
    if (m_BlockFirst != nullptr)
        m_Writer->UnlockCacheBlock(m_BlockIndex);
    const bool kept = m_Writer->CompletedWriting(position);
    m_Writer = nullptr;
    m_Current = m_BlockFirst = m_BlockEnd = nullptr;
    return kept && !m_Failed;
}
