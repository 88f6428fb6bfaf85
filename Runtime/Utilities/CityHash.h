#pragma once
// CityHash64 (CityHash 1.1): fast 64-bit hashing of short texts and keys.
// Input bytes are read in the processor's byte order (little-endian).
#include <cstddef>
#include <cstdint>

// The 64-bit hash of `length` bytes at `data`. Inputs shorter than 17 bytes
// take the short-input path. `data` may be null only when `length` is 0.
uint64_t CityHash64(const char* data, size_t length);
