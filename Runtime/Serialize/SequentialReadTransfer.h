#pragma once
// The sequential read backend: reads what SequentialWriteTransfer wrote, in
// the same order and layout, from a CachedBlockReader, with no name lookup,
// no type check and no byte swapping (big-endian data never comes here).
// Basic values are read in their width, inline while they lie in the locked
// block. Counts and lengths are checked against the bytes left before
// anything is allocated: a string, array or typeless block that cannot fit
// reads as empty, and everything past the end of the range reads as zeros
// (DidReadPastEnd tells).
//
// Use: construct, InitRead the cached reader, set the flags and the memory
// label of the object being read, transfer, then End the cached reader.
#include <cstdint>
#include <cstring>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Serialize/CachedBlockReader.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/StreamingInfo.h"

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

    // Skips to the next multiple of 4.
    void Align() { m_Cache.Align(); }
    // `size` raw bytes.
    void ReadDirect(void* destination, uint64_t size) { m_Cache.ReadLarge(destination, size); }

    // Typeless data: the count (0 when the bytes left cannot hold it), then
    // the bytes into `data` (skipped when it is null) and alignment; a size
    // of 0 reads nothing and does not align.
    void TransferTypelessHeader(uint32_t& count, const char* name, int32_t metaFlags = 0);
    void TransferTypelessBytes(uint32_t size, void* data);
    // Offset, size, the path string, then alignment.
    void TransferStreamingInfo(StreamingInfo& info, const char* name);

    template<typename T>
    void Transfer(T& value, const char* name, int32_t metaFlags = 0)
    {
        (void)name;
        (void)metaFlags;
        Read(value);
    }

private:
    // A count of `count` elements of at least `elementSize` bytes fits the
    // bytes left; otherwise the read is marked as past its end. The reader's
    // zeros past the end are no licence to allocate: a count is believed only
    // when the bytes left can hold it.
    bool CountFits(int32_t count, uint64_t elementSize)
    {
        if (count >= 0 && static_cast<uint64_t>(count) * elementSize <= m_Cache.GetBytesLeftInRange())
            return true;
        m_ReadPastEnd = true;
        return false;
    }
    void ReadString(core::string& value);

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
            ReadString(value);
        }
        else if constexpr (serialize_traits::IsDynamicArray<T>::value)
        {
            using Element = typename T::value_type;
            int32_t count = 0;
            m_Cache.Read(count);
            value.clear();
            constexpr bool kPlain = (kIsScalar<Element> && !std::is_same_v<Element, bool>) || kFloatComponents<Element> != 0;
            if (!CountFits(count, kPlain ? sizeof(Element) : 1))
                return;
            if constexpr (kPlain)
            {
                // Stored exactly as they lie in memory.
                value.resize_uninitialized(static_cast<size_t>(count));
                if (count != 0)
                    m_Cache.ReadLarge(value.data(), static_cast<uint64_t>(count) * sizeof(Element));
            }
            else
            {
                value.resize_initialized(static_cast<size_t>(count));
                for (auto& element : value)
                    Read(element);
            }
        }
        else if constexpr (kFloatComponents<T> != 0)
        {
            m_Cache.Read(&value, sizeof(T));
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
