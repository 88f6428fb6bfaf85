#include "Runtime/Serialize/CachedBlockWriter.h"
#include "Runtime/Serialize/CacheWriterBase.h"

void CachedBlockWriter::InitWrite(CacheWriterBase& writer)
{
    m_Writer = &writer;
    m_BlockSize = writer.GetCacheSize();
    m_Failed = false;
    LockBlock(0);
}

bool CachedBlockWriter::LockBlock(size_t block)
{
    m_Block = block;
    uint8_t* start = nullptr;
    uint8_t* end = nullptr;
    if (!m_Writer->LockCacheBlock(block, &start, &end) || start == nullptr)
    {
        m_Failed = true;
        start = end = nullptr;
    }
    m_BlockStart = m_Current = start;
    m_End = end;
    return start != nullptr;
}

size_t CachedBlockWriter::GetPosition() const
{
    if (m_BlockStart == nullptr)
        return m_Block * m_BlockSize;
    return m_Block * m_BlockSize + static_cast<size_t>(m_Current - m_BlockStart);
}

void CachedBlockWriter::WriteAcrossBlocks(const void* data, size_t size)
{
    if (m_Writer == nullptr)
        return;
    const uint8_t* in = static_cast<const uint8_t*>(data);
    while (size > 0)
    {
        if (m_Current == nullptr)
        {
            // A block that could not be had: its bytes are lost, but the
            // position moves on so the completed length stays honest.
            m_Failed = true;
            return;
        }
        const size_t room = static_cast<size_t>(m_End - m_Current);
        const size_t chunk = size < room ? size : room;
        if (chunk > 0)
        {
            std::memcpy(m_Current, in, chunk);
            m_Current += chunk;
            in += chunk;
            size -= chunk;
        }
        if (size > 0)
        {
            m_Writer->UnlockCacheBlock(m_Block);
            LockBlock(m_Block + 1);
        }
    }
}

bool CachedBlockWriter::CompleteWriting()
{
    if (m_Writer == nullptr)
        return false;
    const size_t length = GetPosition();
    if (m_BlockStart != nullptr)
        m_Writer->UnlockCacheBlock(m_Block);
    const bool kept = m_Writer->CompleteWriting(length);
    m_Writer = nullptr;
    m_BlockStart = m_Current = m_End = nullptr;
    return kept && !m_Failed;
}
