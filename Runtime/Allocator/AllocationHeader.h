#pragma once
// Layout of a block that a general allocator carves out of a larger system
// heap block R of size + align + 7 bytes:
//
//   R ... 0xAB fill ... [P: 32 bits][header: 64 bits][user bytes ...]
//                        ^ only when P != 0          ^ R + P + 8, aligned
//
// P = (align - 1) AND (-R - 8), so R + P + 8 is a multiple of `align`. The
// header holds (size << 1) | (P != 0); the 32-bit P just below it lets the
// raw block be found again.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace AllocationHeader
{
inline constexpr size_t kHeaderSize = 8;

inline size_t RawSize(size_t size, size_t align) { return size + align + 7; }
// False when size + align + 7 does not fit a size_t.
inline bool RawSizeFits(size_t size, size_t align) { return size <= static_cast<size_t>(-1) - align - 7; }

inline size_t PaddingFor(const void* raw, size_t align)
{
    return (align - 1) & (0 - reinterpret_cast<uintptr_t>(raw) - kHeaderSize);
}

inline uint64_t& HeaderWord(const void* user)
{
    return *reinterpret_cast<uint64_t*>(reinterpret_cast<uintptr_t>(user) - kHeaderSize);
}

inline size_t GetSize(const void* user) { return static_cast<size_t>(HeaderWord(user) >> 1); }

inline size_t GetPadding(const void* user)
{
    if ((HeaderWord(user) & 1) == 0)
        return 0;
    uint32_t padding;
    memcpy(&padding, reinterpret_cast<const char*>(user) - kHeaderSize - sizeof(uint32_t), sizeof(padding));
    return padding;
}

inline void* GetRaw(const void* user)
{
    return reinterpret_cast<char*>(const_cast<void*>(user)) - kHeaderSize - GetPadding(user);
}

// Writes the header (and padding word and fill) for a block at `raw` placed
// with `padding`; answers the user pointer.
inline void* WriteAt(void* raw, size_t padding, size_t size)
{
    char* user = static_cast<char*>(raw) + padding + kHeaderSize;
    if (padding != 0)
    {
        // Blocks of a 16-byte aligned heap at the default alignment have 8
        // bytes of padding: 4 of fill, stored as one word.
        if (padding == 8)
        {
            const uint32_t fill = 0xABABABABu;
            memcpy(raw, &fill, sizeof(fill));
        }
        else
            memset(raw, 0xAB, padding - sizeof(uint32_t));
        const uint32_t value = static_cast<uint32_t>(padding);
        memcpy(user - kHeaderSize - sizeof(uint32_t), &value, sizeof(value));
    }
    HeaderWord(user) = (static_cast<uint64_t>(size) << 1) | (padding != 0 ? 1u : 0u);
    return user;
}

inline void* Write(void* raw, size_t size, size_t align)
{
    return WriteAt(raw, PaddingFor(raw, align), size);
}
}
