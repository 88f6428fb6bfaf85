#include "Runtime/Serialize/SequentialReadTransfer.h"

void SequentialReadTransfer::ReadString(core::string& value)
{
    int32_t length = 0;
    m_Cache.Read(length);
    if (!CountFits(length, 1))
    {
        value.clear();
        return;
    }
    value.resize(static_cast<size_t>(length));
    if (length > 0)
        m_Cache.ReadLarge(&value[0], static_cast<uint64_t>(length));
    Align();
}

void SequentialReadTransfer::TransferTypelessHeader(uint32_t& count, const char*, int32_t)
{
    int32_t stored = 0;
    m_Cache.Read(stored);
    count = CountFits(stored, 1) ? static_cast<uint32_t>(stored) : 0;
}

void SequentialReadTransfer::TransferTypelessBytes(uint32_t size, void* data)
{
    if (size == 0)
        return;
    if (data != nullptr)
        m_Cache.ReadLarge(data, size);
    else
        m_Cache.Skip(size);
    Align();
}

void SequentialReadTransfer::TransferStreamingInfo(StreamingInfo& info, const char*)
{
    m_Cache.Read(info.offset);
    m_Cache.Read(info.size);
    ReadString(info.path);
    Align();
}
