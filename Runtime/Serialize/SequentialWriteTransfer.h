#pragma once
// The sequential write backend: an object's Transfer writes its fields in
// declaration order into a CachedBlockWriter, little-endian as the machine
// stores them, with no name lookup and no type check. Scalars take their
// width (bool one byte); a string is an int32 byte length, the bytes and
// padding to 4; an array ("vector") an int32 count, then each element as
// "data"; the float vectors and quaternions their components in order;
// other classes their own Transfer. What a transfer backend provides is
// listed in ObjectTransfer.h.
//
// Use: construct with the transfer options, InitWrite the cached writer over
// a CacheWriterBase, transfer, then CompleteWriting on the cached writer.
#include <cstdint>
#include "Runtime/Serialize/CachedBlockWriter.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/StreamingInfo.h"

class SequentialWriteTransfer
{
public:
    // The target build platform: -2 when writing for the running player.
    static constexpr int32_t kRunningPlayerPlatform = -2;

    explicit SequentialWriteTransfer(uint32_t options, int32_t targetPlatform = kRunningPlayerPlatform)
        : m_Flags(options), m_TargetPlatform(targetPlatform)
    {
    }

    CachedBlockWriter& GetCachedWriter() { return m_Cache; }
    int32_t GetTargetPlatform() const { return m_TargetPlatform; }

    bool IsReading() const { return false; }
    bool IsWriting() const { return true; }
    bool IsRemapPPtrTransfer() const { return false; }
    uint32_t GetFlags() const { return m_Flags; }
    void SetVersion(int32_t) {}
    bool IsVersionSmallerOrEqual(int32_t) const { return false; }
    bool DidReadLastProperty() const { return true; }
    int32_t RemapInstanceID(int32_t instanceID, int32_t) { return instanceID; }
    bool IsWritingPPtrBack() const { return false; }

    // Zero bytes up to the next multiple of 4.
    void Align() { m_Cache.Align(); }
    void WriteDirect(const void* source, uint64_t size) { m_Cache.WriteLarge(source, size); }

    // Typeless data: the count, then the bytes and alignment (also for 0 bytes).
    void TransferTypelessHeader(uint32_t& count, const char* name, int32_t metaFlags = 0);
    void TransferTypelessBytes(uint32_t size, void* data);
    // Offset, size, the path's length and characters, then alignment.
    void TransferStreamingInfo(StreamingInfo& info, const char* name);

    template<typename T>
    void Transfer(T& value, const char* name, int32_t metaFlags = 0)
    {
        (void)name;
        (void)metaFlags;
        Write(value);
    }

private:
    void WriteString(const core::string& value);

    template<typename T>
    void Write(T& value)
    {
        using namespace serialize_traits;
        if constexpr (std::is_same_v<T, bool>)
        {
            const uint8_t byte = value ? 1 : 0;
            m_Cache.Write(byte);
        }
        else if constexpr (kIsScalar<T>)
        {
            m_Cache.Write(value);
        }
        else if constexpr (kIsString<T>)
        {
            WriteString(value);
        }
        else if constexpr (serialize_traits::IsDynamicArray<T>::value)
        {
            using Element = typename T::value_type;
            const int32_t count = static_cast<int32_t>(value.size());
            m_Cache.Write(count);
            if constexpr ((kIsScalar<Element> && !std::is_same_v<Element, bool>) || kFloatComponents<Element> != 0)
            {
                if (count != 0)
                    m_Cache.WriteLarge(value.data(), static_cast<uint64_t>(value.size()) * sizeof(Element));
            }
            else
            {
                for (auto& element : value)
                    Write(element);
            }
        }
        else if constexpr (kFloatComponents<T> != 0)
        {
            m_Cache.Write(&value, sizeof(T));
        }
        else
        {
            value.Transfer(*this);
        }
    }

    CachedBlockWriter m_Cache;
    uint32_t m_Flags;
    int32_t m_TargetPlatform;
};
