#include "Runtime/Utilities/StringUtilities.h"
#include <cstring>

namespace
{
inline unsigned char FoldCase(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

bool EqualFolded(const char* a, const char* b, size_t n)
{
    for (size_t i = 0; i < n; ++i)
    {
        if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// 0-15 for a hexadecimal digit, -1 for anything else.
int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

inline bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
} // namespace

bool BeginsWith(core::string_ref text, core::string_ref prefix)
{
    return text.size() >= prefix.size() && (prefix.empty() || memcmp(text.data(), prefix.data(), prefix.size()) == 0);
}

bool BeginsWithCaseInsensitive(core::string_ref text, core::string_ref prefix)
{
    return text.size() >= prefix.size() && EqualFolded(text.data(), prefix.data(), prefix.size());
}

bool EndsWith(const char* text, size_t textLength, const char* suffix, size_t suffixLength)
{
    if (suffixLength > textLength)
        return false;
    return suffixLength == 0 || memcmp(text + textLength - suffixLength, suffix, suffixLength) == 0;
}

bool EndsWithCaseInsensitive(const char* text, size_t textLength, const char* suffix, size_t suffixLength)
{
    if (suffixLength > textLength)
        return false;
    return EqualFolded(text + textLength - suffixLength, suffix, suffixLength);
}

int StrCmp(const char* a, const char* b)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
    while (*p != 0 && *p == *q)
    {
        ++p;
        ++q;
    }
    return static_cast<int>(*p) - static_cast<int>(*q);
}

int StrICmp(const char* a, const char* b)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
    for (;; ++p, ++q)
    {
        int d = static_cast<int>(FoldCase(*p)) - static_cast<int>(FoldCase(*q));
        if (d != 0 || *p == 0)
            return d;
    }
}

int StrNCmp(const char* a, const char* b, size_t n)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
    for (size_t i = 0; i < n; ++i)
    {
        int d = static_cast<int>(p[i]) - static_cast<int>(q[i]);
        if (d != 0 || p[i] == 0)
            return d;
    }
    return 0;
}

int StrNICmp(const char* a, const char* b, size_t n)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
    for (size_t i = 0; i < n; ++i)
    {
        int d = static_cast<int>(FoldCase(p[i])) - static_cast<int>(FoldCase(q[i]));
        if (d != 0 || p[i] == 0)
            return d;
    }
    return 0;
}

const char* StrNStr(const char* text, const char* pattern, size_t textLength)
{
    size_t patternLength = strlen(pattern);
    if (patternLength == 0)
        return text;
    for (size_t i = 0; i + patternLength <= textLength && text[i] != 0; ++i)
    {
        if (text[i] == pattern[0] && strncmp(text + i, pattern, patternLength) == 0)
            return text + i;
    }
    return nullptr;
}

core::string ConcatStrings(core::string_ref a, core::string_ref b)
{
    core::string result(kMemString);
    result.reserve(a.size() + b.size());
    result.append(a.data(), a.size());
    result.append(b.data(), b.size());
    return result;
}

core::string JoinWithSeparator(const core::string& a, core::string_ref separator, core::string_ref b)
{
    core::string result(a);
    if (!a.empty() && !b.empty())
        result.append(separator.data(), separator.size());
    result.append(b.data(), b.size());
    return result;
}

bool HexStringToBytes(core::string_ref hex, size_t byteCount, void* outBytes)
{
    if (hex.size() / 2 < byteCount)
        return false;
    // Check everything first so that a bad digit leaves the output as it was.
    for (size_t i = 0; i < byteCount * 2; ++i)
    {
        if (HexDigitValue(hex[i]) < 0)
            return false;
    }
    unsigned char* out = static_cast<unsigned char*>(outBytes);
    for (size_t i = 0; i < byteCount; ++i)
        out[i] = static_cast<unsigned char>((HexDigitValue(hex[2 * i]) << 4) | HexDigitValue(hex[2 * i + 1]));
    return true;
}

void BytesToHexString(const void* bytes, size_t count, core::string& outText)
{
    static const char kDigits[] = "0123456789abcdef";
    const unsigned char* in = static_cast<const unsigned char*>(bytes);
    outText.resize(count * 2);
    char* out = outText.data();
    for (size_t i = 0; i < count; ++i)
    {
        out[2 * i] = kDigits[in[i] >> 4];
        out[2 * i + 1] = kDigits[in[i] & 15];
    }
}

core::string Trim(const core::string& text, const char* characters)
{
    const char* set = characters != nullptr ? characters : "";
    size_t first = 0;
    size_t last = text.size();
    while (first < last && strchr(set, text[first]) != nullptr && text[first] != 0)
        ++first;
    while (last > first && strchr(set, text[last - 1]) != nullptr && text[last - 1] != 0)
        --last;
    if (first == last)
        return core::string(kMemString);
    return text.substr(first, last - first);
}

void Split(core::string_ref text, char separator, dynamic_array<core::string>& outPieces, int maxPieces)
{
    size_t position = 0;
    int taken = 0;
    while (position < text.size())
    {
        if (maxPieces > 0 && taken == maxPieces - 1)
        {
            outPieces.emplace_back(text.substr(position));
            return;
        }
        size_t next = text.find(separator, position);
        if (next == core::string_ref::npos)
            next = text.size();
        if (next > position)
        {
            outPieces.emplace_back(text.substr(position, next - position));
            ++taken;
        }
        position = next + 1;
    }
}

bool HasURLScheme(core::string_ref text)
{
    size_t letters = 0;
    while (letters < text.size() && IsAsciiLetter(text[letters]))
        ++letters;
    return letters > 0 && text.substr(letters, 3) == "://";
}

size_t CopyStringTruncated(char* destination, const char* source, size_t destinationCapacity, size_t sourceLength)
{
    if (destinationCapacity == 0)
        return 0;
    size_t count = sourceLength < destinationCapacity - 1 ? sourceLength : destinationCapacity - 1;
    if (count != 0)
        memcpy(destination, source, count);
    destination[count] = 0;
    return count;
}

void ToLowerASCIIInPlace(core::string& text)
{
    for (char& c : text)
    {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    }
}
