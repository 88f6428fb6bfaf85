#pragma once
// Reverses the byte order of a stored value in place (data of the other
// byte order: big-endian files read on this little-endian machine).
#include <cstdint>
#include <cstring>
#include <type_traits>

inline void SwapEndianBytes(void* data, size_t size)
{
    uint8_t* bytes = static_cast<uint8_t*>(data);
    switch (size)
    {
    case 2:
    {
        uint16_t v;
        std::memcpy(&v, bytes, 2);
        v = __builtin_bswap16(v);
        std::memcpy(bytes, &v, 2);
        break;
    }
    case 4:
    {
        uint32_t v;
        std::memcpy(&v, bytes, 4);
        v = __builtin_bswap32(v);
        std::memcpy(bytes, &v, 4);
        break;
    }
    case 8:
    {
        uint64_t v;
        std::memcpy(&v, bytes, 8);
        v = __builtin_bswap64(v);
        std::memcpy(bytes, &v, 8);
        break;
    }
    default:
        for (size_t i = 0; i < size / 2; ++i)
        {
            const uint8_t t = bytes[i];
            bytes[i] = bytes[size - 1 - i];
            bytes[size - 1 - i] = t;
        }
        break;
    }
}

template<typename T>
inline void SwapEndianBytes(T& value)
{
    static_assert(std::is_trivially_copyable_v<T>, "only plain values swap");
    SwapEndianBytes(&value, sizeof(T));
}
