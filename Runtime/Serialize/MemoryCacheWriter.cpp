#include "Runtime/Serialize/MemoryCacheWriter.h"

namespace
{
constexpr uint64_t kMemoryCacheWriterLargeSize = uint64_t(1) << 30;
constexpr uint64_t kMemoryCacheWriterLargeStep = uint64_t(256) << 20;
} // namespace

MemoryCacheWriter::Growth MemoryCacheWriter::ComputeGrowth(uint64_t size, uint64_t capacity, uint64_t offset)
{
    Growth growth;
    if (size < kMemoryCacheWriterLargeSize)
    {
        // Doubling keeps the copies of a growing stream linear.
        growth.size = offset + kCacheSize;
        growth.capacity = capacity;
        if (capacity < growth.size)
            growth.capacity = 2 * capacity > growth.size ? 2 * capacity : growth.size;
    }
    else
    {
        // Doubling a stream of a gigabyte or more would reserve as much again
        // at once: it grows by whole 256 MiB steps instead.
        growth.size = (offset + kCacheSize + kMemoryCacheWriterLargeStep) & ~(kMemoryCacheWriterLargeStep - 1);
        growth.capacity = capacity < growth.size ? growth.size : capacity;
    }
    return growth;
}

bool MemoryCacheWriter::LockCacheBlock(int32_t index, uint8_t** first, uint8_t** end)
{
    const uint64_t offset = static_cast<uint64_t>(index) * kCacheSize;
    const Growth growth = ComputeGrowth(m_Data.size(), m_Data.capacity(), offset);
    m_Data.reserve(static_cast<size_t>(growth.capacity));
    m_Data.resize_uninitialized(static_cast<size_t>(growth.size));
    *first = m_Data.data() + offset;
    *end = *first + kCacheSize;
    ++m_LockCount;
    return true;
}

bool MemoryCacheWriter::CompletedWriting(uint64_t size)
{
    m_Data.reserve(static_cast<size_t>(size));
    m_Data.resize_uninitialized(static_cast<size_t>(size));
    m_Data.shrink_to_fit();
    return true;
}
