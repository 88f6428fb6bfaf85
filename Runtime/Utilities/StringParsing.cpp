#include "Runtime/Utilities/StringParsing.h"

namespace
{
inline bool IsSpace(char c) { return c == ' ' || (c >= 9 && c <= 13); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits after white space and sign, as a wrapping unsigned value.
uint64_t ParseMagnitude(core::string_ref text, bool& negative)
{
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    {
        negative = text[i] == '-';
        ++i;
    }
    uint64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        value = value * 10 + static_cast<uint64_t>(text[i] - '0');
    return value;
}
} // namespace

int32_t StringToInt(core::string_ref text)
{
    return static_cast<int32_t>(StringToInt64(text));
}

int64_t StringToInt64(core::string_ref text)
{
    bool negative;
    uint64_t magnitude = ParseMagnitude(text, negative);
    // Unsigned negation wraps instead of overflowing.
    return static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
}

uint64_t StringToUInt64(core::string_ref text)
{
    bool negative;
    uint64_t magnitude = ParseMagnitude(text, negative);
    return negative ? 0 : magnitude;
}

float SimpleStringToFloat(const char* text, int* outLength)
{
    if (text == nullptr)
    {
        if (outLength != nullptr)
            *outLength = 0;
        return 0.0f;
    }
    const char* p = text;
    bool negative = false;
    if (*p == '+' || *p == '-')
    {
        negative = *p == '-';
        ++p;
    }
    double value = 0.0;
    bool anyDigit = false;
    for (; IsDigit(*p); ++p)
    {
        value = value * 10.0 + (*p - '0');
        anyDigit = true;
    }
    if (*p == '.')
    {
        ++p;
        double scale = 1.0;
        for (; IsDigit(*p); ++p)
        {
            value = value * 10.0 + (*p - '0');
            scale *= 10.0;
            anyDigit = true;
        }
        value /= scale;
    }
    if (outLength != nullptr)
        *outLength = anyDigit ? static_cast<int>(p - text) : 0;
    if (!anyDigit)
        return 0.0f;
    return static_cast<float>(negative ? -value : value);
}
