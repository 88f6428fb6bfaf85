#pragma once
// The built-in buffer of common engine words: 105 NUL-terminated words and a
// final NUL (the empty string, at offset 1121), 1122 bytes in all, preceded
// by the word 0xFFFFFFFF. Serialized type trees refer to these words by their
// byte offset in the buffer; constant strings equal to one of them point
// into the buffer instead of allocating.
//
// The lookup table is built by a start-up callback and read-only afterwards.
#include <cstddef>
#include <cstdint>

inline constexpr size_t kCommonStringBufferSize = 1122;
inline constexpr uint32_t kCommonStringWordCount = 105;
inline constexpr uint32_t kCommonStringEmptyOffset = 1121;

// The first byte of the buffer (the word at offset 0, "AABB").
const char* GetCommonStringBuffer();
// True when `text` points anywhere inside the buffer.
bool IsCommonStringPointer(const char* text);

namespace CommonStringTable
{
// The buffer's copy of a word equal to `text`, or null. A pointer already
// inside the buffer comes back unchanged; null gives null. The empty string
// finds the buffer's final NUL.
const char* Find(const char* text);
} // namespace CommonStringTable
