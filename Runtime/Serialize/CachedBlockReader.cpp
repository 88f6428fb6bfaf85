#include "Runtime/Serialize/CachedBlockReader.h"
#include "Runtime/Serialize/CacheReaderBase.h"

void CachedBlockReader::InitRead(CacheReaderBase& reader, size_t position, size_t size)
{
    m_Reader = &reader;
    m_BlockSize = reader.GetCacheSize();
    const size_t length = reader.GetFileLength();
    if (position > length)
        position = length;
    m_RangeEnd = size > length - position ? length : position + size;
    m_ReadPastEnd = false;
    m_Locked = false;
    LockBlockAt(position);
}

void CachedBlockReader::End()
{
    if (m_Locked)
        m_Reader->UnlockCacheBlock(m_Block);
    m_Locked = false;
    m_Current = m_BlockStart = m_End = nullptr;
}

void CachedBlockReader::LockBlockAt(size_t position)
{
    if (m_BlockSize == 0)
        return;
    const size_t block = position / m_BlockSize;
    if (m_Locked && block != m_Block)
    {
        m_Reader->UnlockCacheBlock(m_Block);
        m_Locked = false;
    }
    if (!m_Locked)
    {
        m_Block = block;
        const uint8_t* start = nullptr;
        const uint8_t* end = nullptr;
        m_Locked = m_Reader->LockCacheBlock(block, &start, &end) && start != nullptr;
        m_BlockStart = m_Locked ? start : nullptr;
    }
    if (!m_Locked)
    {
        m_Current = m_End = nullptr;
        return;
    }
    // The readable part stops at the end of the range.
    const size_t blockBegin = block * m_BlockSize;
    const size_t readable = m_RangeEnd > blockBegin ? m_RangeEnd - blockBegin : 0;
    m_End = m_BlockStart + (readable < m_BlockSize ? readable : m_BlockSize);
    m_Current = m_BlockStart + (position - blockBegin);
}

size_t CachedBlockReader::GetPosition() const
{
    if (m_BlockStart == nullptr)
        return m_RangeEnd;
    return m_Block * m_BlockSize + static_cast<size_t>(m_Current - m_BlockStart);
}

size_t CachedBlockReader::GetBytesLeft() const
{
    const size_t position = GetPosition();
    return position < m_RangeEnd ? m_RangeEnd - position : 0;
}

void CachedBlockReader::SetPosition(size_t position)
{
    if (position > m_RangeEnd)
        position = m_RangeEnd;
    if (m_BlockSize == 0)
        return;
    // The end of the range exactly on a block boundary stays in the block
    // before it: there may be no block behind the data.
    if (position == m_RangeEnd && position > 0 && position % m_BlockSize == 0 && m_Locked &&
        m_Block == position / m_BlockSize - 1)
    {
        m_Current = m_End;
        return;
    }
    LockBlockAt(position);
}

void CachedBlockReader::ReadAcrossBlocks(void* out, size_t size)
{
    uint8_t* dst = static_cast<uint8_t*>(out);
    while (size > 0)
    {
        if (m_Current == nullptr || GetPosition() >= m_RangeEnd)
        {
            std::memset(dst, 0, size);
            m_ReadPastEnd = true;
            return;
        }
        const size_t room = static_cast<size_t>(m_End - m_Current);
        const size_t chunk = size < room ? size : room;
        if (chunk > 0)
        {
            std::memcpy(dst, m_Current, chunk);
            m_Current += chunk;
            dst += chunk;
            size -= chunk;
        }
        if (size > 0)
        {
            const size_t position = GetPosition();
            if (position >= m_RangeEnd)
                continue; // zeros from here on
            LockBlockAt(position);
        }
    }
}
