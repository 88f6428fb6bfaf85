#pragma once
// SpookyHash V2 (Bob Jenkins): 128-bit content hashes. Input bytes are read
// in the processor's byte order (little-endian).
#include <cstddef>
#include <cstdint>

class SpookyHash
{
public:
    // Hashes `length` bytes at `message`. On entry *hash1 and *hash2 are the
    // seeds, on return the two words of the 128-bit result. Messages shorter
    // than 192 bytes take the short form. To hash a record field by field,
    // pass the previous result as the next seed (field order matters).
    static void Hash128(const void* message, size_t length, uint64_t* hash1, uint64_t* hash2);

    // The short form on its own, for messages of any length; Hash128 picks it
    // for messages shorter than 192 bytes.
    static void Short(const void* message, size_t length, uint64_t* hash1, uint64_t* hash2);

    static constexpr size_t kNumVars = 12;                 // words of state
    static constexpr size_t kBlockSize = kNumVars * 8;     // 96-byte blocks
    static constexpr size_t kBufferSize = 2 * kBlockSize;  // short-form limit
    static constexpr uint64_t kConst = 0xdeadbeefdeadbeefULL;
};
