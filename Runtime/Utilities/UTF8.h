#pragma once
// Conversions between UTF-8 and UTF-16, the engine's one copy. A UTF-8
// sequence is well formed when it is the shortest form of a code point up to
// U+10FFFF that is not a surrogate; code points above U+FFFF become a
// surrogate pair. Any thread may call these.
#include <cstddef>
#include <cstdint>

// Converts `byteLength` bytes of UTF-8 into `outUnits`, which must have room
// for `byteLength` units (no sequence yields more units than it has bytes).
// Answers true with the number of units written in `outUnitCount`; for
// malformed input answers false with `outUnitCount` 0 (the units written
// before the fault are left in the buffer).
bool ConvertUTF8toUTF16(const char* utf8, size_t byteLength, char16_t* outUnits, size_t& outUnitCount);

// The lenient form for texts that must always convert: each byte that starts
// no well-formed sequence becomes one U+FFFD. Answers the number of units;
// with a null `outUnits` only counts them.
size_t ConvertUTF8toUTF16Replacing(const char* utf8, size_t byteLength, char16_t* outUnits);

// Converts `unitCount` UTF-16 units into `outBytes`, which must have room for
// 3 bytes per unit (a pair takes 4 bytes for 2 units). An unpaired surrogate
// becomes U+FFFD. Answers the number of bytes written.
size_t ConvertUTF16toUTF8(const char16_t* units, size_t unitCount, char* outBytes);
