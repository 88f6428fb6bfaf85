#include "Runtime/Utilities/UTF8.h"

namespace
{
// Decodes the sequence starting at s[i]: answers its length in bytes and the
// code point, or 0 when no well-formed sequence starts there.
size_t UTF8DecodeSequence(const unsigned char* s, size_t n, size_t i, uint32_t& codePoint)
{
    uint32_t c = s[i];
    if (c < 0x80)
    {
        codePoint = c;
        return 1;
    }
    size_t extra;
    uint32_t minimum;
    if ((c & 0xE0) == 0xC0)
        extra = 1, minimum = 0x80, c &= 0x1F;
    else if ((c & 0xF0) == 0xE0)
        extra = 2, minimum = 0x800, c &= 0x0F;
    else if ((c & 0xF8) == 0xF0)
        extra = 3, minimum = 0x10000, c &= 0x07;
    else
        return 0;
    if (n - i <= extra)
        return 0;
    for (size_t k = 1; k <= extra; ++k)
    {
        if ((s[i + k] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (s[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    codePoint = c;
    return extra + 1;
}

size_t UTF8AppendUnits(uint32_t codePoint, char16_t* out, size_t count)
{
    if (codePoint >= 0x10000)
    {
        codePoint -= 0x10000;
        if (out != nullptr)
        {
            out[count] = static_cast<char16_t>(0xD800 + (codePoint >> 10));
            out[count + 1] = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
        }
        return count + 2;
    }
    if (out != nullptr)
        out[count] = static_cast<char16_t>(codePoint);
    return count + 1;
}
} // namespace

bool ConvertUTF8toUTF16(const char* utf8, size_t byteLength, char16_t* outUnits, size_t& outUnitCount)
{
    const unsigned char* s = reinterpret_cast<const unsigned char*>(utf8);
    size_t count = 0;
    size_t i = 0;
    while (i < byteLength)
    {
        uint32_t codePoint = 0;
        size_t used = UTF8DecodeSequence(s, byteLength, i, codePoint);
        if (used == 0)
        {
            outUnitCount = 0;
            return false;
        }
        count = UTF8AppendUnits(codePoint, outUnits, count);
        i += used;
    }
    outUnitCount = count;
    return true;
}

size_t ConvertUTF8toUTF16Replacing(const char* utf8, size_t byteLength, char16_t* outUnits)
{
    const unsigned char* s = reinterpret_cast<const unsigned char*>(utf8);
    size_t count = 0;
    size_t i = 0;
    while (i < byteLength)
    {
        uint32_t codePoint = 0xFFFD;
        size_t used = UTF8DecodeSequence(s, byteLength, i, codePoint);
        if (used == 0)
        {
            codePoint = 0xFFFD;
            used = 1;
        }
        count = UTF8AppendUnits(codePoint, outUnits, count);
        i += used;
    }
    return count;
}

size_t ConvertUTF16toUTF8(const char16_t* units, size_t unitCount, char* outBytes)
{
    size_t o = 0;
    for (size_t i = 0; i < unitCount; ++i)
    {
        uint32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < unitCount && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
        {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        else if (c >= 0xD800 && c <= 0xDFFF)
        {
            c = 0xFFFD;
        }
        if (c < 0x80)
        {
            outBytes[o++] = static_cast<char>(c);
        }
        else if (c < 0x800)
        {
            outBytes[o++] = static_cast<char>(0xC0 | (c >> 6));
            outBytes[o++] = static_cast<char>(0x80 | (c & 0x3F));
        }
        else if (c < 0x10000)
        {
            outBytes[o++] = static_cast<char>(0xE0 | (c >> 12));
            outBytes[o++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            outBytes[o++] = static_cast<char>(0x80 | (c & 0x3F));
        }
        else
        {
            outBytes[o++] = static_cast<char>(0xF0 | (c >> 18));
            outBytes[o++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            outBytes[o++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            outBytes[o++] = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return o;
}
