#pragma once
// Free string helpers of the engine. All of them work on ASCII, byte by byte:
// case folding touches only 'A' to 'Z'.
#include <cstddef>
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

// Prefix and suffix tests; the case-insensitive forms fold 'A'-'Z' only.
bool BeginsWith(core::string_ref text, core::string_ref prefix);
bool BeginsWithCaseInsensitive(core::string_ref text, core::string_ref prefix);
bool EndsWith(const char* text, size_t textLength, const char* suffix, size_t suffixLength);
bool EndsWithCaseInsensitive(const char* text, size_t textLength, const char* suffix, size_t suffixLength);
inline bool EndsWith(core::string_ref text, core::string_ref suffix) { return EndsWith(text.data(), text.size(), suffix.data(), suffix.size()); }
inline bool EndsWithCaseInsensitive(core::string_ref text, core::string_ref suffix) { return EndsWithCaseInsensitive(text.data(), text.size(), suffix.data(), suffix.size()); }

// Comparisons of zero-terminated texts answering the difference of the first
// unequal (for the I forms: case-folded) bytes, 0 when equal. The N forms
// compare at most `n` bytes and stop at a zero byte of the first text.
int StrCmp(const char* a, const char* b);
int StrICmp(const char* a, const char* b);
int StrNCmp(const char* a, const char* b, size_t n);
int StrNICmp(const char* a, const char* b, size_t n);

// The first occurrence of `pattern` within the first `textLength` characters
// of `text` (the search also ends at a zero byte), or null. An empty pattern
// answers `text`.
const char* StrNStr(const char* text, const char* pattern, size_t textLength);

// Replaces every byte 'A' to 'Z' of `text` with its lower-case letter; all
// other bytes (those above 127 included) stay.
void ToLowerASCIIInPlace(core::string& text);

// A new string under the label String with exactly `a` then `b`.
core::string ConcatStrings(core::string_ref a, core::string_ref b);
// A copy of `a` (with a's label), then `separator` when both `a` and `b` are
// not empty, then `b`.
core::string JoinWithSeparator(const core::string& a, core::string_ref separator, core::string_ref b);

// Reads `byteCount` bytes from pairs of hexadecimal digits ('0'-'9', 'a'-'f',
// 'A'-'F'). Answers false, leaving `outBytes` untouched, when `hex` is shorter
// than 2 x byteCount or any of those characters is not a hexadecimal digit.
bool HexStringToBytes(core::string_ref hex, size_t byteCount, void* outBytes);
// Replaces `outText` with two lower-case hexadecimal digits per byte.
void BytesToHexString(const void* bytes, size_t count, core::string& outText);

// The part between the first and the last character not in `characters`, as
// a substring of `text`; an empty string under the label String when nothing
// is left.
core::string Trim(const core::string& text, const char* characters = " \t\r\n");

// Appends the non-empty pieces of `text` between `separator`s to `outPieces`.
// With `maxPieces` above 1, once maxPieces - 1 pieces are taken, the rest
// after the separator becomes the last piece; 1 gives the whole text as one
// piece; 0 or below means no limit.
void Split(core::string_ref text, char separator, dynamic_array<core::string>& outPieces, int maxPieces = 0);

// True when `text` starts with one or more letters followed by "://".
bool HasURLScheme(core::string_ref text);

// Copies min(sourceLength, destinationCapacity - 1) characters and
// zero-terminates; answers the number copied. A zero capacity copies nothing.
size_t CopyStringTruncated(char* destination, const char* source, size_t destinationCapacity, size_t sourceLength);
