#pragma once
// A 128-bit content hash: the two 64-bit words of SpookyHash V2, in output
// order. Used for asset and type identities and for state hashes. Its 16
// bytes are the two words as they lie in memory.
#include <cstdint>
#include <cstring>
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

    // Serialized as "Hash128": sixteen "UInt8" fields "bytes[0]" to
    // "bytes[15]", the two words as they lie in memory (16 bytes in the
    // sequential backends, each byte found by name through a stored tree).
    static const char* GetTypeString() { return "Hash128"; }
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        static const char* const kNames[16] = {"bytes[0]",  "bytes[1]",  "bytes[2]",  "bytes[3]", "bytes[4]",  "bytes[5]",
                                               "bytes[6]",  "bytes[7]",  "bytes[8]",  "bytes[9]", "bytes[10]", "bytes[11]",
                                               "bytes[12]", "bytes[13]", "bytes[14]", "bytes[15]"};
        uint8_t bytes[16];
        std::memcpy(bytes, this, sizeof(bytes));
        for (int i = 0; i < 16; ++i)
            transfer.Transfer(bytes[i], kNames[i]);
        std::memcpy(static_cast<void*>(this), bytes, sizeof(bytes));
    }
};
static_assert(sizeof(Hash128) == 16, "a hash is its sixteen bytes");

// 32 lower-case hexadecimal digits, two per byte in byte order.
core::string Hash128ToString(const Hash128& hash);
// The reverse: texts shorter than 2 characters give all zeros; otherwise the
// first min(length / 2, 16) digit pairs fill the bytes in order (high digit
// first) and the rest stays zero. A pair holding a character that is not a
// hexadecimal digit gives the byte 0.
Hash128 StringToHash128(core::string_ref text);
