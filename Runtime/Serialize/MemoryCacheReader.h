#pragma once
// A block source over a growable byte array in 256-byte blocks. The array
// belongs to the caller and must outlive the source (and not change while a
// cursor reads it).
#include "Runtime/Serialize/CacheReaderBase.h"
#include "Runtime/Utilities/DynamicArray.h"

class MemoryCacheReader : public CacheReaderBase
{
public:
    static constexpr size_t kCacheSize = 256;

    explicit MemoryCacheReader(const dynamic_array<uint8_t>& data) : m_Data(data), m_LockCount(0) {}

    // Straight from the array.
    void DirectRead(void* buffer, uint64_t position, uint64_t size) override;
    // A block at or past the end of the array gives a null first address.
    bool LockCacheBlock(int32_t index, const uint8_t** first, const uint8_t** end) override;
    void UnlockCacheBlock(int32_t) override { --m_LockCount; }
    size_t GetCacheSize() const override { return kCacheSize; }
    const char* GetPathName() const override { return "MemoryStream"; }
    uint64_t GetFileLength() const override { return m_Data.size(); }
    const void* GetAddressOfMemory() const override { return m_Data.data(); }

    // Blocks handed out and not yet given back.
    int32_t GetLockCount() const { return m_LockCount; }

private:
    const dynamic_array<uint8_t>& m_Data;
    int32_t m_LockCount;
};
