#include "Runtime/Serialize/BlobWriter.h"

BlobWriter::BlobWriter(BlobBuffer& buffer, uint32_t flags, int32_t targetPlatform)
    : m_Buffer(buffer), m_Flags(flags), m_TargetPlatform(targetPlatform),
      m_OffsetSize(GetBlobOffsetPtrSize(targetPlatform)), m_Records(kMemTempAlloc)
{
}

void BlobWriter::Push(size_t size, const void* source, size_t alignment)
{
    const size_t start = blobwriter_detail::AlignBlobOffset(m_Buffer.size(), alignment);
    m_Records.push_back(Record{start, 0, source, size});
    if (start + size > m_Buffer.size())
        m_Buffer.resize_initialized(start + size, 0);
    m_TopLevel = false;
}

void BlobWriter::Pop()
{
    if (!m_Records.empty())
        m_Records.pop_back();
}

size_t BlobWriter::GetRecordStart() const
{
    return m_Records.empty() ? 0 : m_Records.back().start;
}

size_t BlobWriter::GetRecordCursor() const
{
    return m_Records.empty() ? 0 : m_Records.back().cursor;
}

void BlobWriter::SetRecordCursor(size_t absolute)
{
    if (!m_Records.empty())
        m_Records.back().cursor = absolute - m_Records.back().start;
}

void BlobWriter::WriteField(const void* value, size_t size, size_t alignment)
{
    if (m_Records.empty())
        Push(size, value, alignment); // a lone value outside any structure
    Record& record = m_Records.back();
    const size_t at = blobwriter_detail::AlignBlobOffset(record.start + record.cursor, alignment);
    // Records are sized before they are written; should a Transfer write
    // more than its sizing pass counted, the buffer grows instead of the
    // write running past its end.
    if (at + size > m_Buffer.size())
        m_Buffer.resize_initialized(at + size, 0);
    memcpy(m_Buffer.data() + at, value, size);
    record.cursor = at + size - record.start;
}

bool BlobWriter::BeginOffsetPtrField()
{
    bool pushed = false;
    if (m_TopLevel || m_Records.empty())
    {
        Push(8, nullptr, 8);
        pushed = true;
    }
    Record& record = m_Records.back();
    record.cursor = blobwriter_detail::AlignBlobOffset(record.start + record.cursor, 8) - record.start;
    return pushed;
}

void BlobWriter::WriteOffsetPtr(bool nonNull, size_t alignment)
{
    if (m_Records.empty())
        Push(8, nullptr, 8);
    m_TopLevel = nonNull;
    Record& record = m_Records.back();
    const size_t fieldAt = record.start + record.cursor;
    const int64_t offset =
        nonNull ? static_cast<int64_t>(blobwriter_detail::AlignBlobOffset(m_Buffer.size(), alignment)) -
                      static_cast<int64_t>(fieldAt)
                : 0;
    if (m_OffsetSize == 8)
        WriteField(&offset, 8, 1);
    else
    {
        const int32_t narrow = static_cast<int32_t>(offset);
        WriteField(&narrow, 4, 1);
    }
}
