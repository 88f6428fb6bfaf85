#pragma once
// The sequential write backend: an object's Transfer writes its fields in
// declaration order into a CachedBlockWriter, little-endian as the machine
// stores them. Scalars take their size (bool one byte); a string is an int32
// byte length, the bytes and padding to 4; an array ("vector") an int32
// count, then each element as "data"; Vector2f, Vector3f and Quaternionf
// their float components in order; other classes their own Transfer.
// What a transfer backend provides is listed in ObjectTransfer.h.
//
// Use: construct with the transfer options, InitWrite the cached writer over
// a CacheWriterBase, transfer, then CompleteWriting on the cached writer.
#include <cstdint>
#include "Runtime/Serialize/CachedBlockWriter.h"
#include "Runtime/Serialize/SerializeTraits.h"

class SequentialWriteTransfer
{
public:
    explicit SequentialWriteTransfer(uint32_t options) : m_Flags(options) {}

    CachedBlockWriter& GetCachedWriter() { return m_Cache; }

    bool IsReading() const { return false; }
    bool IsWriting() const { return true; }
    bool IsRemapPPtrTransfer() const { return false; }
    uint32_t GetFlags() const { return m_Flags; }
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
        Write(value);
    }

private:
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
            const int32_t length = static_cast<int32_t>(value.size());
            m_Cache.Write(length);
            m_Cache.WriteLarge(value.c_str(), value.size());
            Align();
        }
        else if constexpr (serialize_traits::IsDynamicArray<T>::value)
        {
            const int32_t count = static_cast<int32_t>(value.size());
            m_Cache.Write(count);
            for (auto& element : value)
                Transfer(element, "data");
        }
        else if constexpr (kFloatComponents<T> != 0)
        {
            for (int i = 0; i < kFloatComponents<T>; ++i)
                m_Cache.Write(FloatComponent(value, i));
        }
        else
        {
            value.Transfer(*this);
        }
    }

    CachedBlockWriter m_Cache;
    uint32_t m_Flags;
};
