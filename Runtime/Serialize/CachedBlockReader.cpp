#include "Runtime/Serialize/CachedBlockReader.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/CacheReaderBase.h"
#include "Runtime/Utilities/CoreString.h"

namespace
{
uint64_t CachedBlockReaderMin(uint64_t a, uint64_t b)
{
    return a < b ? a : b;
}
} // namespace

void CachedBlockReader::InitRead(CacheReaderBase& provider, uint64_t start, uint64_t size)
{
    m_Provider = &provider;
    m_CacheSize = provider.GetCacheSize();
    m_FileLength = provider.GetFileLength();
    m_OutOfBounds = false;
    m_RangeStart = start;
    m_RangeEnd = size > UINT64_MAX - start ? UINT64_MAX : start + size;
    m_Current = m_BlockFirst = m_BlockEnd = nullptr;
    if (m_CacheSize == 0)
    {
        // A source without blocks has nothing to read.
        m_BlockIndex = -1;
        ReportOutOfBounds();
        return;
    }
    LockBlock(static_cast<int32_t>(start / m_CacheSize));
    // Only this first block is cut to the end of the range; later blocks keep
    // the source's end and the slow paths' bounds test guards the range.
    const uint64_t inRange = m_RangeEnd - static_cast<uint64_t>(m_BlockIndex) * m_CacheSize;
    if (inRange < static_cast<uint64_t>(m_BlockEnd - m_BlockFirst))
        m_BlockEnd = m_BlockFirst + inRange;
    UpdateBlock(start);
}

void CachedBlockReader::LockBlock(int32_t index)
{
    const uint8_t* first = nullptr;
    const uint8_t* end = nullptr;
    m_Provider->LockCacheBlock(index, &first, &end);
    if (first == nullptr || end < first)
        end = first;
    m_BlockIndex = index;
    m_BlockFirst = first;
    m_BlockEnd = end;
    // A block shorter than the data says (a block the source failed to read)
    // is treated as a read past the end: its bytes are not to be trusted.
    const uint64_t blockStart = static_cast<uint64_t>(index) * m_CacheSize;
    const uint64_t expected = m_FileLength > blockStart ? CachedBlockReaderMin(m_CacheSize, m_FileLength - blockStart) : 0;
    if (static_cast<uint64_t>(end - first) < expected)
        ReportOutOfBounds();
}

void CachedBlockReader::UpdateBlock(uint64_t position)
{
    CheckOutOfBounds(position, 0);
    if (m_OutOfBounds)
        return;
    // Reading on through the data mostly stays in the locked block or moves
    // to the next one: those two need no division.
    int32_t index;
    const uint64_t lockedStart = static_cast<uint64_t>(static_cast<int64_t>(m_BlockIndex)) * m_CacheSize;
    if (m_BlockIndex >= 0 && position >= lockedStart && position - lockedStart < 2 * static_cast<uint64_t>(m_CacheSize))
        index = position - lockedStart < m_CacheSize ? m_BlockIndex : m_BlockIndex + 1;
    else
        index = static_cast<int32_t>(position / m_CacheSize);
    if (index != m_BlockIndex)
    {
        if (m_BlockIndex >= 0)
            m_Provider->UnlockCacheBlock(m_BlockIndex);
        LockBlock(index);
    }
    const uint64_t offset = position - static_cast<uint64_t>(index) * m_CacheSize;
    if (m_BlockFirst != nullptr)
        m_Current = m_BlockFirst + offset;
}

void CachedBlockReader::ReadAcrossBlocks(void* buffer, size_t size)
{
    uint8_t* out = static_cast<uint8_t*>(buffer);
    if (size > m_CacheSize)
    {
        // A value spans at most two blocks; anything longer goes block by block.
        ReadLarge(buffer, size);
        return;
    }
    if (m_Provider == nullptr)
    {
        std::memset(out, 0, size);
        return;
    }
    const uint64_t position = GetPosition();
    if (m_Current == m_BlockEnd && !m_OutOfBounds && m_BlockIndex >= 0)
    {
        // Reading on from the end of a whole block into the next one, the
        // value inside the range and the data: the way a sequential read
        // leaves every block. Only the next block's lock can fail (a short
        // block), and then the value reads as zeros, as below.
        const uint64_t nextStart = static_cast<uint64_t>(m_BlockIndex + 1) * m_CacheSize;
        if (position == nextStart && position >= m_RangeStart && position <= m_RangeEnd && size <= m_RangeEnd - position &&
            position <= m_FileLength && size <= m_FileLength - position)
        {
            m_Provider->UnlockCacheBlock(m_BlockIndex);
            LockBlock(m_BlockIndex + 1);
            if (m_BlockFirst != nullptr)
                m_Current = m_BlockFirst;
            if (m_OutOfBounds)
            {
                std::memset(out, 0, size);
                return;
            }
            std::memcpy(out, m_Current, size);
            m_Current += size;
            return;
        }
    }
    CheckOutOfBounds(position, size);
    if (!m_OutOfBounds)
        UpdateBlock(position);
    if (m_OutOfBounds)
    {
        std::memset(out, 0, size);
        return;
    }

    const size_t inFirst = static_cast<size_t>(CachedBlockReaderMin(size, static_cast<uint64_t>(m_BlockEnd - m_Current)));
    std::memcpy(out, m_Current, inFirst);
    m_Current += size;
    if (m_Current <= m_BlockEnd)
        return;

    UpdateBlock(position + size);
    if (m_OutOfBounds)
    {
        // The second block could not be read: the value as a whole is
        // unusable, as for a read past the end.
        std::memset(out, 0, size);
        return;
    }
    // The value's part that lies in the new block, clamped to it.
    const uint64_t blockStart = static_cast<uint64_t>(m_BlockIndex) * m_CacheSize;
    const size_t skipped = blockStart > position ? static_cast<size_t>(blockStart - position) : size;
    const size_t wanted = size - (skipped < size ? skipped : size);
    const size_t available = static_cast<size_t>(m_BlockEnd - m_BlockFirst);
    const size_t copied = wanted < available ? wanted : available;
    if (copied > 0)
        std::memcpy(out + skipped, m_BlockFirst, copied);
    if (inFirst < skipped)
        std::memset(out + inFirst, 0, skipped - inFirst);
    if (skipped + copied < size)
        std::memset(out + skipped + copied, 0, size - skipped - copied);
}

void CachedBlockReader::ReadLarge(void* buffer, uint64_t size)
{
    // Nothing to copy; the buffer of an empty read may be null (an empty
    // container's data), which memcpy must not be given.
    if (size == 0)
        return;
    uint8_t* out = static_cast<uint8_t*>(buffer);
    if (reinterpret_cast<uintptr_t>(m_Current) + size <= reinterpret_cast<uintptr_t>(m_BlockEnd))
    {
        std::memcpy(out, m_Current, size);
        m_Current += size;
        return;
    }
    if (m_Provider == nullptr)
    {
        std::memset(out, 0, size);
        return;
    }
    uint64_t position = GetPosition();
    CheckOutOfBounds(position, size);
    if (m_OutOfBounds)
    {
        std::memset(out, 0, size);
        return;
    }

    // The start of the range, up to the next block boundary.
    const uint64_t intoBlock = position % m_CacheSize;
    if (intoBlock != 0)
    {
        const uint64_t head = CachedBlockReaderMin(size, m_CacheSize - intoBlock);
        UpdateBlock(position);
        if (m_OutOfBounds)
        {
            std::memset(out, 0, size);
            return;
        }
        const uint64_t inBlock = CachedBlockReaderMin(head, static_cast<uint64_t>(m_BlockEnd - m_Current));
        std::memcpy(out, m_Current, inBlock);
        m_Current += head;
        out += head;
        position += head;
        size -= head;
    }

    // Whole blocks in one read of the source; the locked block stays as it
    // is, so the position may lie beyond it until the next read moves it.
    const uint64_t end = CachedBlockReaderMin(m_FileLength, position + size);
    const uint64_t wholeBlocks = end > position ? (end - position) / m_CacheSize : 0;
    if (wholeBlocks != 0)
    {
        const uint64_t bytes = wholeBlocks * m_CacheSize;
        m_Provider->DirectRead(out, position, bytes);
        m_Current += bytes;
        out += bytes;
        size -= bytes;
    }

    // The tail, block by block.
    while (size != 0)
    {
        const size_t piece = static_cast<size_t>(CachedBlockReaderMin(m_CacheSize, size));
        ReadAcrossBlocks(out, piece);
        out += piece;
        size -= piece;
    }
}

void CachedBlockReader::Skip(uint64_t size)
{
    m_Current += size;
    if (m_Current > m_BlockEnd && m_Provider != nullptr && !m_OutOfBounds)
        UpdateBlock(GetPosition());
}

void CachedBlockReader::SetPosition(uint64_t position)
{
    if (m_Provider == nullptr || m_BlockIndex < 0)
        return;
    const uint64_t blockStart = static_cast<uint64_t>(m_BlockIndex) * m_CacheSize;
    if (position >= blockStart && position - blockStart <= static_cast<uint64_t>(m_BlockEnd - m_BlockFirst))
    {
        m_Current = m_BlockFirst + (position - blockStart);
        return;
    }
    if (!m_OutOfBounds)
        UpdateBlock(position);
    if (m_OutOfBounds)
    {
        // Nothing valid to point at: park the cursor at the block's end, so
        // that every further read takes the slow path and answers zeros.
        m_Current = m_BlockEnd;
    }
}

void CachedBlockReader::ReadAtAcrossBlocks(void* buffer, uint64_t position, size_t size)
{
    if (m_Provider == nullptr || m_BlockIndex < 0)
    {
        std::memset(buffer, 0, size);
        return;
    }
    CheckOutOfBounds(position, size);
    SetPosition(position);
    if (m_OutOfBounds)
    {
        std::memset(buffer, 0, size);
        return;
    }
    Read(buffer, size);
}

void CachedBlockReader::ReadLargeAt(void* buffer, uint64_t position, uint64_t size)
{
    if (m_Provider == nullptr || m_BlockIndex < 0)
    {
        std::memset(buffer, 0, size);
        return;
    }
    CheckOutOfBounds(position, size);
    SetPosition(position);
    if (m_OutOfBounds)
    {
        std::memset(buffer, 0, size);
        return;
    }
    ReadLarge(buffer, size);
}

uint64_t CachedBlockReader::End()
{
    const uint64_t position = GetPosition();
    if (m_Provider != nullptr)
    {
        CheckOutOfBounds(position, 0);
        if (m_BlockIndex >= 0)
            m_Provider->UnlockCacheBlock(m_BlockIndex);
    }
    m_BlockIndex = -1;
    return position;
}

void CachedBlockReader::CheckOutOfBounds(uint64_t position, uint64_t size)
{
    if (m_OutOfBounds)
        return;
    const uint64_t end = size > UINT64_MAX - position ? UINT64_MAX : position + size;
    // Three separate tests: one bad read can report up to three times.
    if (end > m_FileLength)
        ReportOutOfBounds();
    if (end > m_RangeEnd)
        ReportOutOfBounds();
    if (position < m_RangeStart)
        ReportOutOfBounds();
}

void CachedBlockReader::ReportOutOfBounds()
{
    core::string message("The file '", kMemTempAlloc);
    message += m_Provider != nullptr ? m_Provider->GetPathName() : "";
    message += "' is corrupted! Remove it and launch nuvex again!\n[Position out of bounds!]";
    ErrorString(message.c_str());
    m_OutOfBounds = true;
}
