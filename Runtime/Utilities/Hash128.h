#pragma once
// A 128-bit content hash: the two 64-bit words of SpookyHash V2, in output
// order. Used for asset and type identities and for state hashes. Its 16
// bytes are the two words as they lie in memory.
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

struct Hash128
{
    uint64_t hash1 = 0;
    uint64_t hash2 = 0;

    constexpr bool operator==(const Hash128& o) const { return hash1 == o.hash1 && hash2 == o.hash2; }
    constexpr bool operator!=(const Hash128& o) const { return !(*this == o); }
    constexpr bool operator<(const Hash128& o) const { return hash1 != o.hash1 ? hash1 < o.hash1 : hash2 < o.hash2; }

    // The XOR of the four 32-bit words: a 32-bit key for hash tables.
    uint32_t GetHash32() const
    {
        return static_cast<uint32_t>(hash1) ^ static_cast<uint32_t>(hash1 >> 32) ^ static_cast<uint32_t>(hash2) ^
               static_cast<uint32_t>(hash2 >> 32);
    }
    void Clear() { hash1 = hash2 = 0; }
};

// 32 lower-case hexadecimal digits, two per byte in byte order.
core::string Hash128ToString(const Hash128& hash);
// The reverse: texts shorter than 2 characters give all zeros; otherwise the
// first min(length / 2, 16) digit pairs fill the bytes in order (high digit
// first) and the rest stays zero. A pair holding a character that is not a
// hexadecimal digit gives the byte 0.
Hash128 StringToHash128(core::string_ref text);
