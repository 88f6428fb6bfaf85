// Text-to-number conversions of the class library, in one fixed format
// (the invariant culture's) so that data written with '.' decimals reads
// the same on a device set to any language.
#include "Runtime/Scripting/ScriptNumberParsing.h"
#include <charconv>
#include <cstdio>
#include <cmath>
#include <limits>
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
[[noreturn]] void NumberParsingRaiseFormat(const char* message)
{
    ScriptingRaiseException(ScriptRuntime::NewCorlibException("System", "FormatException", message));
}

[[noreturn]] void NumberParsingRaiseBadNumber()
{
    NumberParsingRaiseFormat("Input string was not in a correct format.");
}

[[noreturn]] void NumberParsingRaiseOverflow(const char* typeText)
{
    char message[96];
    snprintf(message, sizeof(message), "Value was either too large or too small for %s.", typeText);
    ScriptingRaiseException(ScriptRuntime::NewCorlibException("System", "OverflowException", message));
}

bool NumberParsingIsSpace(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

void NumberParsingTrim(const char16_t*& begin, const char16_t*& end)
{
    while (begin < end && NumberParsingIsSpace(*begin))
        ++begin;
    while (end > begin && NumberParsingIsSpace(end[-1]))
        --end;
}

// [ws][sign]digits[ws]: the magnitude (saturated above `limit`) and the sign.
// Format errors first, over the whole text; then the range.
template<class I>
I NumberParsingInteger(const char16_t* units, int32_t length, const char* typeText)
{
    const char16_t* p = units;
    const char16_t* end = units + length;
    NumberParsingTrim(p, end);
    bool negative = false;
    if (p < end && (*p == u'+' || *p == u'-'))
        negative = *p++ == u'-';
    if (p == end)
        NumberParsingRaiseBadNumber();
    using U = std::make_unsigned_t<I>;
    const uint64_t limit = negative ? static_cast<uint64_t>(std::numeric_limits<I>::max()) + (std::is_signed_v<I> ? 1u : 0u)
                                    : static_cast<uint64_t>(std::numeric_limits<I>::max());
    uint64_t magnitude = 0;
    bool overflow = false;
    for (; p < end; ++p)
    {
        if (*p < u'0' || *p > u'9')
            NumberParsingRaiseBadNumber();
        if (!overflow)
        {
            magnitude = magnitude * 10 + static_cast<uint64_t>(*p - u'0');
            overflow = magnitude > limit;
        }
    }
    if (negative && !std::is_signed_v<I> && magnitude != 0)
        overflow = true;
    if (overflow)
        NumberParsingRaiseOverflow(typeText);
    if (negative)
        return static_cast<I>(static_cast<U>(0) - static_cast<U>(magnitude));
    return static_cast<I>(magnitude);
}

bool NumberParsingEqualsNoCase(const char16_t* p, const char16_t* end, const char* word)
{
    for (; *word != '\0'; ++word, ++p)
    {
        if (p == end)
            return false;
        char16_t c = *p;
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
        char w = *word;
        if (w >= 'A' && w <= 'Z')
            w = static_cast<char>(w - 'A' + 'a');
        if (c != static_cast<char16_t>(w))
            return false;
    }
    return p == end;
}

// Float | AllowThousands in the invariant format, read at double precision.
double NumberParsingDouble(const char16_t* units, int32_t length, const char* typeText)
{
    const char16_t* p = units;
    const char16_t* end = units + length;
    NumberParsingTrim(p, end);
    if (NumberParsingEqualsNoCase(p, end, "NaN"))
        return std::numeric_limits<double>::quiet_NaN();
    if (NumberParsingEqualsNoCase(p, end, "Infinity") || NumberParsingEqualsNoCase(p, end, "+Infinity"))
        return std::numeric_limits<double>::infinity();
    if (NumberParsingEqualsNoCase(p, end, "-Infinity"))
        return -std::numeric_limits<double>::infinity();

    // Copy the number without its group separators into a narrow buffer
    // for std::from_chars; numbers longer than the buffer are malformed
    // data rather than anything a table holds.
    char buffer[352];
    size_t used = 0;
    const auto put = [&](char c) {
        if (used == sizeof(buffer))
            NumberParsingRaiseBadNumber();
        buffer[used++] = c;
    };
    if (p < end && (*p == u'+' || *p == u'-'))
    {
        if (*p == u'-')
            put('-');
        ++p;
    }
    int32_t mantissaDigits = 0;
    int64_t significantIntegerDigits = 0;
    for (; p < end; ++p)
    {
        if (*p >= u'0' && *p <= u'9')
        {
            if (significantIntegerDigits > 0 || *p != u'0')
                ++significantIntegerDigits;
            put(static_cast<char>(*p));
            ++mantissaDigits;
        }
        else if (*p == u',' && mantissaDigits > 0)
            continue;
        else
            break;
    }
    int64_t leadingFractionZeros = 0;
    bool fractionSignificant = false;
    if (p < end && *p == u'.')
    {
        put('.');
        for (++p; p < end && *p >= u'0' && *p <= u'9'; ++p)
        {
            if (*p != u'0')
                fractionSignificant = true;
            else if (!fractionSignificant)
                ++leadingFractionZeros;
            put(static_cast<char>(*p));
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        NumberParsingRaiseBadNumber();
    int64_t exponent = 0;
    if (p < end && (*p == u'e' || *p == u'E'))
    {
        put('e');
        ++p;
        bool negativeExponent = false;
        if (p < end && (*p == u'+' || *p == u'-'))
        {
            negativeExponent = *p == u'-';
            if (negativeExponent)
                put('-');
            ++p;
        }
        if (p == end || *p < u'0' || *p > u'9')
            NumberParsingRaiseBadNumber();
        for (; p < end && *p >= u'0' && *p <= u'9'; ++p)
        {
            put(static_cast<char>(*p));
            if (exponent < 100000)
                exponent = exponent * 10 + (*p - u'0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (p != end)
        NumberParsingRaiseBadNumber();

    double value = 0.0;
    const std::from_chars_result result = std::from_chars(buffer, buffer + used, value);
    if (result.ec == std::errc::result_out_of_range)
    {
        // Too large, or so small that it rounds to zero: the decimal
        // magnitude of the first significant digit tells which.
        const int64_t magnitude = significantIntegerDigits > 0 ? significantIntegerDigits + exponent
                                                               : exponent - leadingFractionZeros;
        if (magnitude > 0)
            NumberParsingRaiseOverflow(typeText);
        return buffer[0] == '-' ? -0.0 : 0.0;
    }
    if (result.ec != std::errc() || result.ptr != buffer + used)
        NumberParsingRaiseBadNumber();
    return value;
}

const char16_t* NumberParsingUnits(ScriptingStringPtr text, int32_t& length)
{
    if (text == nullptr)
        ScriptingRaiseArgumentNullException("s");
    length = ScriptingStringLength(text);
    return ScriptingStringChars(text);
}
}  // namespace

int32_t ScriptParseInt32(const char16_t* units, int32_t length)
{
    return NumberParsingInteger<int32_t>(units, length, "an Int32");
}

int64_t ScriptParseInt64(const char16_t* units, int32_t length)
{
    return NumberParsingInteger<int64_t>(units, length, "an Int64");
}

uint8_t ScriptParseByte(const char16_t* units, int32_t length)
{
    return NumberParsingInteger<uint8_t>(units, length, "an unsigned byte");
}

double ScriptParseDouble(const char16_t* units, int32_t length)
{
    return NumberParsingDouble(units, length, "a Double");
}

float ScriptParseSingle(const char16_t* units, int32_t length)
{
    const double value = NumberParsingDouble(units, length, "a Single");
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
    {
        // Values that round to the largest float still fit.
        const float narrowed = static_cast<float>(value);
        if (std::isinf(narrowed))
            NumberParsingRaiseOverflow("a Single");
        return narrowed;
    }
    return static_cast<float>(value);
}

bool ScriptParseBoolean(const char16_t* units, int32_t length)
{
    const char16_t* p = units;
    const char16_t* end = units + length;
    NumberParsingTrim(p, end);
    if (NumberParsingEqualsNoCase(p, end, "True"))
        return true;
    if (NumberParsingEqualsNoCase(p, end, "False"))
        return false;
    NumberParsingRaiseFormat("String was not recognized as a valid Boolean.");
}

int32_t ScriptParseInt32(ScriptingStringPtr text)
{
    int32_t length = 0;
    const char16_t* units = NumberParsingUnits(text, length);
    return ScriptParseInt32(units, length);
}

int64_t ScriptParseInt64(ScriptingStringPtr text)
{
    int32_t length = 0;
    const char16_t* units = NumberParsingUnits(text, length);
    return ScriptParseInt64(units, length);
}

uint8_t ScriptParseByte(ScriptingStringPtr text)
{
    int32_t length = 0;
    const char16_t* units = NumberParsingUnits(text, length);
    return ScriptParseByte(units, length);
}

float ScriptParseSingle(ScriptingStringPtr text)
{
    int32_t length = 0;
    const char16_t* units = NumberParsingUnits(text, length);
    return ScriptParseSingle(units, length);
}

double ScriptParseDouble(ScriptingStringPtr text)
{
    int32_t length = 0;
    const char16_t* units = NumberParsingUnits(text, length);
    return ScriptParseDouble(units, length);
}

bool ScriptParseBoolean(ScriptingStringPtr text)
{
    int32_t length = 0;
    const char16_t* units = NumberParsingUnits(text, length);
    return ScriptParseBoolean(units, length);
}
