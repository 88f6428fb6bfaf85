#pragma once
// A 128-bit content hash: the two 64-bit words of SpookyHash V2, in output
// order. Used for asset and type identities and for state hashes.
#include <cstdint>

struct Hash128
{
    uint64_t hash1 = 0;
    uint64_t hash2 = 0;

    constexpr bool operator==(const Hash128& o) const { return hash1 == o.hash1 && hash2 == o.hash2; }
    constexpr bool operator!=(const Hash128& o) const { return !(*this == o); }
    constexpr bool operator<(const Hash128& o) const { return hash1 != o.hash1 ? hash1 < o.hash1 : hash2 < o.hash2; }
};
