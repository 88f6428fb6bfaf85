#include "Runtime/Serialize/SequentialWriteTransfer.h"

void SequentialWriteTransfer::WriteString(const core::string& value)
{
    const int32_t length = static_cast<int32_t>(value.size());
    m_Cache.Write(length);
    if (length != 0)
        m_Cache.WriteLarge(value.c_str(), value.size());
    Align();
}

void SequentialWriteTransfer::TransferTypelessHeader(uint32_t& count, const char*, int32_t)
{
    m_Cache.Write(count);
}

void SequentialWriteTransfer::TransferTypelessBytes(uint32_t size, void* data)
{
    if (size != 0 && data != nullptr)
        m_Cache.WriteLarge(data, size);
    Align();
}

void SequentialWriteTransfer::TransferStreamingInfo(StreamingInfo& info, const char*)
{
    m_Cache.Write(info.offset);
    m_Cache.Write(info.size);
    WriteString(info.path);
    Align();
}
