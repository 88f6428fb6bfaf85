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

// Pointers into the buffer for the words that transfer functions pass most
// often as type and field names. A name given as one of these pointers is
// recognised by its address alone: type trees store its offset without a
// lookup, and two such names compare by pointer.
namespace CommonString
{
extern const char* const kBufferBegin; // the first word
extern const char* const kBufferEnd;   // one past the final NUL
extern const char* const kArray;
extern const char* const kBase;
extern const char* const kBool;
extern const char* const kChar;
extern const char* const kColorRGBA;
extern const char* const kData;
extern const char* const kDouble;
extern const char* const kFirst;
extern const char* const kFloat;
extern const char* const kInt;
extern const char* const kMap;
extern const char* const kPair;
extern const char* const kPPtrMaterial;
extern const char* const kPPtrObject;
extern const char* const kPPtrSprite;
extern const char* const kQuaternionf;
extern const char* const kRectf;
extern const char* const kRectInt;
extern const char* const kSecond;
extern const char* const kSet;
extern const char* const kSInt16;
extern const char* const kSInt32;
extern const char* const kSInt64;
extern const char* const kSInt8;
extern const char* const kSize;
extern const char* const kStaticvector;
extern const char* const kString;
extern const char* const kTypelessData;
extern const char* const kUInt16;
extern const char* const kUInt32;
extern const char* const kUInt64;
extern const char* const kUInt8;
extern const char* const kUnsignedInt;
extern const char* const kVector;
extern const char* const kVector2f;
extern const char* const kVector3f;
extern const char* const kVector4f;
} // namespace CommonString
