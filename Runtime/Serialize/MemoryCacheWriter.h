#pragma once
// A block sink that writes into a growable byte array in 256-byte blocks.
// Locking a block makes the array long enough for it; the array grows
// geometrically below 1 GiB and in 256 MiB steps from 1 GiB on.
// CompletedWriting sets the array's final size and gives back the spare
// room. The array belongs to the caller and must outlive the sink.
#include "Runtime/Serialize/CacheWriterBase.h"
#include "Runtime/Utilities/DynamicArray.h"

class MemoryCacheWriter : public CacheWriterBase
{
public:
    static constexpr size_t kCacheSize = 256;

    // The array's size and capacity after locking the block at `offset`,
    // from its size and capacity before.
    struct Growth
    {
        uint64_t size;
        uint64_t capacity;
    };
    static Growth ComputeGrowth(uint64_t size, uint64_t capacity, uint64_t offset);

    explicit MemoryCacheWriter(dynamic_array<uint8_t>& data) : m_Data(data), m_LockCount(0) {}

    bool CompletedWriting(uint64_t size) override;
    bool LockCacheBlock(int32_t index, uint8_t** first, uint8_t** end) override;
    void UnlockCacheBlock(int32_t) override { --m_LockCount; }
    size_t GetCacheSize() const override { return kCacheSize; }
    const char* GetPathName() const override { return "MemoryStream"; }

    // Blocks handed out and not yet given back.
    int32_t GetLockCount() const { return m_LockCount; }

private:
    dynamic_array<uint8_t>& m_Data;
    int32_t m_LockCount;
};
