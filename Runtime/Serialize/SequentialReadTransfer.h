#pragma once
// The sequential read backend: reads what SequentialWriteTransfer wrote, in
// the same order and layout, from a CachedBlockReader. Counts and lengths are
// checked against the bytes left before anything is allocated: a string or
// array that cannot fit reads as empty, and everything past the end of the
// range reads as zeros (DidReadPastEnd tells).
//
// Use: construct, InitRead the cached reader, set the flags and the memory
// label of the object being read, transfer, then End the cached reader.
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Serialize/CachedBlockReader.h"
#include "Runtime/Serialize/SerializeTraits.h"

class SequentialReadTransfer
{
public:
    SequentialReadTransfer() = default;

    CachedBlockReader& GetCachedReader() { return m_Cache; }
    void SetFlags(uint32_t flags) { m_Flags = flags; }
    void SetMemoryLabel(MemLabelId label) { m_Label = label; }
    MemLabelId GetMemoryLabel() const { return m_Label; }
    bool DidReadPastEnd() const { return m_ReadPastEnd || m_Cache.IsOutOfBounds(); }

    bool IsReading() const { return true; }
    bool IsWriting() const { return false; }
    bool IsRemapPPtrTransfer() const { return false; }
    uint32_t GetFlags() const { return m_Flags; }
    // Sequential data is always of the current version.
    void SetVersion(int32_t) {}
    bool IsVersionSmallerOrEqual(int32_t) const { return false; }
    bool DidReadLastProperty() const { return true; }
    int32_t RemapInstanceID(int32_t instanceID, int32_t) { return instanceID; }
    bool IsWritingPPtrBack() const { return false; }

    void Align() { m_Cache.Align(); }

    template<typename T>
    void Transfer(T& value, const char* name, int32_t metaFlags = 0)
    {
        (void)name;
        (void)metaFlags;
        Read(value);
    }

private:
    template<typename T>
    void Read(T& value)
    {
        using namespace serialize_traits;
        if constexpr (std::is_same_v<T, bool>)
        {
            uint8_t byte = 0;
            m_Cache.Read(byte);
            value = byte != 0;
        }
        else if constexpr (kIsScalar<T>)
        {
            m_Cache.Read(value);
        }
        else if constexpr (kIsString<T>)
        {
            int32_t length = 0;
            m_Cache.Read(length);
            if (length < 0 || static_cast<uint64_t>(length) > m_Cache.GetBytesLeftInRange())
            {
                m_ReadPastEnd = true;
                value.clear();
                return;
            }
            value.resize(static_cast<size_t>(length));
            if (length > 0)
                m_Cache.ReadLarge(&value[0], static_cast<uint64_t>(length));
            Align();
        }
        else if constexpr (serialize_traits::IsDynamicArray<T>::value)
        {
            int32_t count = 0;
            m_Cache.Read(count);
            value.clear();
            // Every element takes at least one byte.
            if (count < 0 || static_cast<uint64_t>(count) > m_Cache.GetBytesLeftInRange())
            {
                m_ReadPastEnd = true;
                return;
            }
            value.resize_initialized(static_cast<size_t>(count));
            for (auto& element : value)
                Transfer(element, "data");
        }
        else if constexpr (kFloatComponents<T> != 0)
        {
            for (int i = 0; i < kFloatComponents<T>; ++i)
                m_Cache.Read(FloatComponent(value, i));
        }
        else
        {
            value.Transfer(*this);
        }
    }

    CachedBlockReader m_Cache;
    uint32_t m_Flags = 0;
    MemLabelId m_Label;
    bool m_ReadPastEnd = false;
};
