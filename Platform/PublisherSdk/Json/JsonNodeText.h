#pragma once
// The fixed texts JsonNode's reader and writers share: the white-space set,
// the three non-finite number markers, the line break and the indent unit
// of the indented form, and the float format.
#include <cstdint>

namespace JsonNodeText
{
// The six white-space characters: trimmed from values, skipped by the
// member scan.
inline bool IsWhiteSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

// Trims white space from both ends of [chars, chars + length).
inline void Trim(const char16_t*& chars, int32_t& length)
{
    while (length > 0 && IsWhiteSpace(chars[0]))
    {
        ++chars;
        --length;
    }
    while (length > 0 && IsWhiteSpace(chars[length - 1]))
        --length;
}

inline constexpr const char* kPositiveInfinity = "Infinity";
inline constexpr const char* kNegativeInfinity = "-Infinity";
inline constexpr const char* kNotANumber = "NaN";
inline constexpr const char* kLineBreak = "\n";
inline constexpr int32_t kLineBreakLength = 1;
inline constexpr const char* kIndent = "\t";

// A float in the general format with 7 significant digits, invariant:
// fixed notation for decimal exponents -5 < e < 7, else mantissa, "E", sign
// and at least two exponent digits; trailing zeros dropped; the three
// markers for the non-finite values. Writes at most 31 characters and a
// terminating zero; answers the length.
int32_t FormatFloat(float value, char (&out)[32]);
}  // namespace JsonNodeText
