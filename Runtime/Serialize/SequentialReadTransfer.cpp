#include "Runtime/Serialize/SequentialReadTransfer.h"

bool SequentialReadTransfer::CountFits(int32_t count, uint64_t elementSize)
{
    // The reader's zeros past the end are no licence to allocate: a count is
    // believed only when the bytes left can hold it.
    if (count < 0 || static_cast<uint64_t>(count) > m_Cache.GetBytesLeftInRange() / elementSize)
    {
        m_ReadPastEnd = true;
        return false;
    }
    return true;
}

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
