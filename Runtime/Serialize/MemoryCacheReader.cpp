#include "Runtime/Serialize/MemoryCacheReader.h"
#include <cstring>

bool MemoryCacheReader::LockCacheBlock(int32_t index, const uint8_t** first, const uint8_t** end)
{
    ++m_LockCount;
    const uint64_t offset = static_cast<uint64_t>(index) * kCacheSize;
    if (index < 0 || offset >= m_Data.size())
    {
        *first = *end = nullptr;
        return false;
    }
    const uint64_t left = m_Data.size() - offset;
    *first = m_Data.data() + offset;
    *end = *first + (left < kCacheSize ? left : kCacheSize);
    return true;
}

void MemoryCacheReader::DirectRead(void* buffer, uint64_t position, uint64_t size)
{
    // The part that lies past the array reads as zeros.
    const uint64_t length = m_Data.size();
    const uint64_t available = position < length ? length - position : 0;
    const uint64_t copied = size < available ? size : available;
    if (copied != 0)
        std::memcpy(buffer, m_Data.data() + position, copied);
    if (copied < size)
        std::memset(static_cast<uint8_t*>(buffer) + copied, 0, size - copied);
}
