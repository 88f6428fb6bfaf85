// The class library's composite formatting (String.Format) and text forms of
// objects (Object.ToString), with the invariant culture's number formats.
#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include "Runtime/Utilities/UTF8.h"

namespace
{
const char* const kCompositeFormatBadFormat = "Input string was not in a correct format.";
const char* const kCompositeFormatBadIndex = "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
const char* const kCompositeFormatBadSpecifier = "Format specifier was invalid.";
// Significant digits a float and a double keep before a format rounds them.
const int kCompositeFormatFloatDigits = 7;
const int kCompositeFormatDoubleDigits = 15;
// The class library refuses indices and widths from a million up.
const int kCompositeFormatIndexLimit = 1000000;

[[noreturn]] void CompositeFormatRaise(const char* message)
{
    ScriptingRaiseCorlibException("System", "FormatException", "%s", message);
}

// A number as decimal digits: value = 0.d1d2d3... x 10^scale. No leading or
// trailing zero digits; zero has no digits.
struct FormatDigits
{
    bool negative = false;
    std::string digits;
    int scale = 0;
};

void TrimTrailingZeros(FormatDigits& n)
{
    while (!n.digits.empty() && n.digits.back() == '0')
        n.digits.pop_back();
    if (n.digits.empty())
        n.scale = 0;
}

// The value rounded to `precision` significant digits (exact binary value,
// correctly rounded by the C library).
FormatDigits DigitsOfDouble(double value, int precision)
{
    FormatDigits n;
    n.negative = std::signbit(value);
    if (value == 0.0)
        return n;
    char buffer[64];
    snprintf(buffer, sizeof(buffer), "%.*e", precision - 1, std::fabs(value));
    const char* p = buffer;
    for (; *p != 'e' && *p != '\0'; ++p)
        if (*p >= '0' && *p <= '9')
            n.digits.push_back(*p);
    const int exponent = *p == 'e' ? atoi(p + 1) : 0;
    n.scale = exponent + 1;
    TrimTrailingZeros(n);
    return n;
}

FormatDigits DigitsOfInteger(bool negative, uint64_t magnitude)
{
    FormatDigits n;
    n.negative = negative;
    char buffer[32];
    snprintf(buffer, sizeof(buffer), "%llu", static_cast<unsigned long long>(magnitude));
    if (magnitude != 0)
    {
        n.digits = buffer;
        n.scale = static_cast<int>(n.digits.size());
    }
    TrimTrailingZeros(n);
    return n;
}

// Keeps the first `position` digits, rounding half away from zero on the
// digit that follows; a result of zero loses its sign.
void RoundDigits(FormatDigits& n, int position)
{
    // Sizes stay unsigned: the digits kept are a prefix of those there.
    const size_t count = n.digits.size();
    const size_t wanted = position > 0 ? static_cast<size_t>(position) : 0;
    size_t i = wanted < count ? wanted : count;
    if (position >= 0 && i == wanted && i < count && n.digits[i] >= '5')
    {
        while (i > 0 && n.digits[i - 1] == '9')
            --i;
        if (i > 0)
            ++n.digits[i - 1];
        else
        {
            n.scale++;
            n.digits.assign(1, '1');
            i = 1;
        }
    }
    n.digits.resize(i);
    TrimTrailingZeros(n);
    if (n.digits.empty())
        n.negative = false;
}

char DigitAt(const FormatDigits& n, int index)
{
    return index >= 0 && index < static_cast<int>(n.digits.size()) ? n.digits[static_cast<size_t>(index)] : '0';
}

// Integer part (with or without groups of three) and `decimals` fraction digits.
std::string FixedText(const FormatDigits& n, int decimals, bool grouped)
{
    std::string integer;
    if (n.scale <= 0)
        integer = "0";
    else
        for (int i = 0; i < n.scale; ++i)
            integer.push_back(DigitAt(n, i));
    std::string out = n.negative ? "-" : "";
    if (grouped)
    {
        const size_t length = integer.size();
        for (size_t i = 0; i < length; ++i)
        {
            if (i > 0 && (length - i) % 3 == 0)
                out.push_back(',');
            out.push_back(integer[i]);
        }
    }
    else
        out += integer;
    if (decimals > 0)
    {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i)
            out.push_back(DigitAt(n, n.scale + i));
    }
    return out;
}

void AppendExponent(std::string& out, char letter, int exponent, int minDigits)
{
    out.push_back(letter);
    out.push_back(exponent < 0 ? '-' : '+');
    char buffer[16];
    snprintf(buffer, sizeof(buffer), "%0*d", minDigits, exponent < 0 ? -exponent : exponent);
    out += buffer;
}

std::string ScientificText(const FormatDigits& n, int decimals, char letter)
{
    std::string out = n.negative ? "-" : "";
    out.push_back(DigitAt(n, 0));
    if (decimals > 0)
    {
        out.push_back('.');
        for (int i = 1; i <= decimals; ++i)
            out.push_back(DigitAt(n, i));
    }
    AppendExponent(out, letter, n.digits.empty() ? 0 : n.scale - 1, 3);
    return out;
}

// The general format: fixed notation while the exponent lies in
// (-5, precision), else d.ddd E+xx; no trailing zeros either way.
std::string GeneralText(FormatDigits n, int precision, char letter)
{
    RoundDigits(n, precision);
    if (n.digits.empty())
        return "0";
    const int exponent = n.scale - 1;
    std::string out = n.negative ? "-" : "";
    const int count = static_cast<int>(n.digits.size());
    if (exponent > -5 && exponent < precision)
    {
        if (n.scale <= 0)
            out.push_back('0');
        for (int i = 0; i < n.scale; ++i)
            out.push_back(DigitAt(n, i));
        if (count > n.scale)
        {
            out.push_back('.');
            for (int i = n.scale < 0 ? n.scale : 0; i < 0; ++i)
                out.push_back('0');
            for (int i = n.scale > 0 ? n.scale : 0; i < count; ++i)
                out.push_back(n.digits[static_cast<size_t>(i)]);
        }
        return out;
    }
    out.push_back(n.digits[0]);
    if (count > 1)
    {
        out.push_back('.');
        out.append(n.digits, 1, std::string::npos);
    }
    AppendExponent(out, letter, exponent, 2);
    return out;
}

// A standard format string: a letter and an optional precision of one or
// two digits. Anything else is refused.
struct NumberFormatItem
{
    char letter = 'G';
    int precision = -1;  // -1: not given
};

NumberFormatItem ParseNumberFormat(const std::u16string& format)
{
    NumberFormatItem item;
    if (format.empty())
        return item;
    const char16_t first = format[0];
    const bool letter = (first >= u'A' && first <= u'Z') || (first >= u'a' && first <= u'z');
    if (!letter || format.size() > 3)
        CompositeFormatRaise(kCompositeFormatBadSpecifier);
    item.letter = static_cast<char>(first);
    if (format.size() > 1)
    {
        item.precision = 0;
        for (size_t i = 1; i < format.size(); ++i)
        {
            if (format[i] < u'0' || format[i] > u'9')
                CompositeFormatRaise(kCompositeFormatBadSpecifier);
            item.precision = item.precision * 10 + (format[i] - u'0');
        }
    }
    return item;
}

int PrecisionOr(const NumberFormatItem& item, int fallback)
{
    return item.precision >= 0 ? item.precision : fallback;
}

// F, N, E and P, shared by integers and floating-point numbers (already
// reduced to their significant digits).
bool FormatCommon(FormatDigits n, const NumberFormatItem& item, std::string& out)
{
    switch (item.letter)
    {
        case 'F':
        case 'f':
        {
            const int decimals = PrecisionOr(item, 2);
            RoundDigits(n, n.scale + decimals);
            out = FixedText(n, decimals, false);
            return true;
        }
        case 'N':
        case 'n':
        {
            const int decimals = PrecisionOr(item, 2);
            RoundDigits(n, n.scale + decimals);
            out = FixedText(n, decimals, true);
            return true;
        }
        case 'E':
        case 'e':
        {
            const int decimals = PrecisionOr(item, 6);
            RoundDigits(n, decimals + 1);
            out = ScientificText(n, decimals, item.letter);
            return true;
        }
        case 'P':
        case 'p':
        {
            const int decimals = PrecisionOr(item, 2);
            if (!n.digits.empty())
                n.scale += 2;
            RoundDigits(n, n.scale + decimals);
            out = FixedText(n, decimals, true) + " %";
            return true;
        }
        default:
            return false;
    }
}

std::string FormatFloating(double value, bool isSingle, const NumberFormatItem& item)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    const int defaultDigits = isSingle ? kCompositeFormatFloatDigits : kCompositeFormatDoubleDigits;
    const int maxDigits = isSingle ? 9 : 17;
    std::string out;
    switch (item.letter)
    {
        case 'G':
        case 'g':
        {
            int precision = item.precision > 0 ? item.precision : defaultDigits;
            if (precision > maxDigits)
                precision = maxDigits;
            return GeneralText(DigitsOfDouble(value, precision), precision, item.letter == 'g' ? 'e' : 'E');
        }
        case 'R':
        case 'r':
        {
            // The fewest digits that read back as the same value.
            int precision = defaultDigits;
            for (; precision < maxDigits; ++precision)
            {
                char buffer[64];
                snprintf(buffer, sizeof(buffer), "%.*e", precision - 1, value);
                if (isSingle ? std::strtof(buffer, nullptr) == static_cast<float>(value) : std::strtod(buffer, nullptr) == value)
                    break;
            }
            return GeneralText(DigitsOfDouble(value, precision), precision, 'E');
        }
        default:
            if (FormatCommon(DigitsOfDouble(value, defaultDigits), item, out))
                return out;
            CompositeFormatRaise(kCompositeFormatBadSpecifier);
    }
}

// `bits` is the width of the integer type (for X).
std::string FormatInteger(bool negative, uint64_t magnitude, uint64_t rawBits, int bits, const NumberFormatItem& item)
{
    std::string out;
    switch (item.letter)
    {
        case 'G':
        case 'g':
        {
            FormatDigits n = DigitsOfInteger(negative, magnitude);
            if (item.precision <= 0)
            {
                char buffer[32];
                const int written = snprintf(buffer, sizeof(buffer), "%s%llu", negative && magnitude != 0 ? "-" : "",
                                             static_cast<unsigned long long>(magnitude));
                out.assign(buffer, written > 0 ? static_cast<size_t>(written) : 0);
                return out;
            }
            return GeneralText(n, item.precision, item.letter == 'g' ? 'e' : 'E');
        }
        case 'D':
        case 'd':
        {
            char buffer[32];
            snprintf(buffer, sizeof(buffer), "%0*llu", PrecisionOr(item, 1), static_cast<unsigned long long>(magnitude));
            return std::string(negative && magnitude != 0 ? "-" : "") + buffer;
        }
        case 'X':
        case 'x':
        {
            const uint64_t value = bits >= 64 ? rawBits : (rawBits & ((uint64_t(1) << bits) - 1));
            char buffer[32];
            snprintf(buffer, sizeof(buffer), item.letter == 'X' ? "%0*llX" : "%0*llx", PrecisionOr(item, 1),
                     static_cast<unsigned long long>(value));
            return buffer;
        }
        default:
            if (FormatCommon(DigitsOfInteger(negative, magnitude), item, out))
                return out;
            CompositeFormatRaise(kCompositeFormatBadSpecifier);
    }
}

template<class T>
std::string FormatSigned(T value, const NumberFormatItem& item)
{
    const int64_t v = value;
    const uint64_t magnitude = v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return FormatInteger(v < 0, magnitude, static_cast<uint64_t>(v), static_cast<int>(sizeof(T) * 8), item);
}

template<class T>
std::string FormatUnsigned(T value, const NumberFormatItem& item)
{
    return FormatInteger(false, static_cast<uint64_t>(value), static_cast<uint64_t>(value), static_cast<int>(sizeof(T) * 8), item);
}

// Text of a boxed primitive of the given type code at `value`; false when the
// type code is not a primitive the formatter knows.
bool FormatPrimitive(int typeCode, const void* value, const std::u16string& format, std::u16string& out)
{
    std::string text;
    switch (typeCode)
    {
        case kScriptingTypeBoolean:
            out = *static_cast<const bool*>(value) ? u"True" : u"False";
            return true;
        case kScriptingTypeChar:
            out.assign(1, *static_cast<const char16_t*>(value));
            return true;
        case kScriptingTypeI1: text = FormatSigned(*static_cast<const int8_t*>(value), ParseNumberFormat(format)); break;
        case kScriptingTypeU1: text = FormatUnsigned(*static_cast<const uint8_t*>(value), ParseNumberFormat(format)); break;
        case kScriptingTypeI2: text = FormatSigned(*static_cast<const int16_t*>(value), ParseNumberFormat(format)); break;
        case kScriptingTypeU2: text = FormatUnsigned(*static_cast<const uint16_t*>(value), ParseNumberFormat(format)); break;
        case kScriptingTypeI4: text = FormatSigned(*static_cast<const int32_t*>(value), ParseNumberFormat(format)); break;
        case kScriptingTypeU4: text = FormatUnsigned(*static_cast<const uint32_t*>(value), ParseNumberFormat(format)); break;
        case kScriptingTypeI8: text = FormatSigned(*static_cast<const int64_t*>(value), ParseNumberFormat(format)); break;
        case kScriptingTypeU8: text = FormatUnsigned(*static_cast<const uint64_t*>(value), ParseNumberFormat(format)); break;
        case kScriptingTypeI: text = FormatSigned(*static_cast<const intptr_t*>(value), ParseNumberFormat(format)); break;
        case kScriptingTypeU: text = FormatUnsigned(*static_cast<const uintptr_t*>(value), ParseNumberFormat(format)); break;
        case kScriptingTypeR4: text = FormatFloating(*static_cast<const float*>(value), true, ParseNumberFormat(format)); break;
        case kScriptingTypeR8: text = FormatFloating(*static_cast<const double*>(value), false, ParseNumberFormat(format)); break;
        default:
            return false;
    }
    out.assign(text.begin(), text.end());  // ASCII only
    return true;
}

std::u16string UTF16Of(ScriptingStringPtr string)
{
    return string != nullptr ? std::u16string(ScriptingStringChars(string), static_cast<size_t>(ScriptingStringLength(string))) : std::u16string();
}

std::u16string UTF16OfText(const char* utf8)
{
    const size_t length = strlen(utf8);
    std::u16string out(length, u'\0');
    out.resize(ConvertUTF8toUTF16Replacing(utf8, length, out.data()));
    return out;
}

// Calls a registered ToString of the object's class; false when it has none.
bool InvokeRegisteredToString(ScriptingObjectPtr object, const std::u16string* format, std::u16string& out)
{
    ScriptingClassPtr klass = ScriptingObjectGetClass(object);
    ScriptingMethodPtr method = format != nullptr ? ScriptingFindMethod(klass, "ToString", 1, kScriptingMethodInstanceOnly)
                                                  : ScriptingFindMethod(klass, "ToString", 0, kScriptingMethodInstanceOnly);
    if (method == nullptr || ScriptingMethodGetClass(method) == ScriptRuntime::ObjectClass())
        return false;
    void* self = ScriptingClassIsValueType(klass) ? ScriptingObjectUnbox(object) : object;
    ScriptingStringPtr formatString = format != nullptr ? ScriptingStringNewUTF16(format->data(), static_cast<int>(format->size())) : nullptr;
    void* args[] = {formatString};
    ScriptingExceptionPtr exception = nullptr;
    ScriptingObjectPtr result = ScriptingInvokeMethod(method, self, format != nullptr ? args : nullptr, &exception);
    if (exception != nullptr)
        ScriptingRaiseException(exception);
    out = UTF16Of(static_cast<ScriptingStringPtr>(result));
    return true;
}

std::u16string TextOf(ScriptingObjectPtr object, const std::u16string& format)
{
    if (object == nullptr)
        return std::u16string();
    ScriptingClassPtr klass = ScriptingObjectGetClass(object);
    if (klass == ScriptRuntime::StringClass())
        return UTF16Of(static_cast<ScriptingStringPtr>(object));
    std::u16string out;
    if (klass->kind == kScriptingKindPrimitive)
    {
        if (FormatPrimitive(klass->type.typeCode, ScriptingObjectUnbox(object), format, out))
            return out;
    }
    else if (klass->kind == kScriptingKindEnum)
    {
        ScriptingTypePtr base = ScriptingClassGetEnumBaseType(klass);
        if (base != nullptr && FormatPrimitive(base->typeCode, ScriptingObjectUnbox(object), format, out))
            return out;
    }
    if (!format.empty() && InvokeRegisteredToString(object, &format, out))
        return out;
    if (InvokeRegisteredToString(object, nullptr, out))
        return out;
    char* name = ScriptingTypeGetName(ScriptingClassGetType(klass));
    out = UTF16OfText(name != nullptr ? name : "");
    ScriptingFree(name);
    return out;
}

bool IsFormatDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Composite formatting over UTF-16 text; the format item grammar and its
// errors are the class library's.
std::u16string CompositeFormat(const std::u16string& format, ScriptingObjectArray* args)
{
    const int argCount = args->Length();
    std::u16string out;
    const size_t length = format.size();
    size_t pos = 0;
    while (pos < length)
    {
        char16_t c = format[pos++];
        if (c == u'}')
        {
            if (pos < length && format[pos] == u'}')
            {
                out.push_back(u'}');
                ++pos;
                continue;
            }
            CompositeFormatRaise(kCompositeFormatBadFormat);
        }
        if (c != u'{')
        {
            out.push_back(c);
            continue;
        }
        if (pos < length && format[pos] == u'{')
        {
            out.push_back(u'{');
            ++pos;
            continue;
        }
        // Index.
        if (pos >= length || !IsFormatDigit(format[pos]))
            CompositeFormatRaise(kCompositeFormatBadFormat);
        int index = 0;
        while (pos < length && IsFormatDigit(format[pos]))
        {
            index = index * 10 + (format[pos++] - u'0');
            if (index >= kCompositeFormatIndexLimit)
                CompositeFormatRaise(kCompositeFormatBadFormat);
        }
        if (index >= argCount)
            CompositeFormatRaise(kCompositeFormatBadIndex);
        while (pos < length && format[pos] == u' ')
            ++pos;
        // Alignment.
        int width = 0;
        bool leftAlign = false;
        if (pos < length && format[pos] == u',')
        {
            ++pos;
            while (pos < length && format[pos] == u' ')
                ++pos;
            if (pos < length && format[pos] == u'-')
            {
                leftAlign = true;
                ++pos;
            }
            if (pos >= length || !IsFormatDigit(format[pos]))
                CompositeFormatRaise(kCompositeFormatBadFormat);
            while (pos < length && IsFormatDigit(format[pos]))
            {
                width = width * 10 + (format[pos++] - u'0');
                if (width >= kCompositeFormatIndexLimit)
                    CompositeFormatRaise(kCompositeFormatBadFormat);
            }
        }
        while (pos < length && format[pos] == u' ')
            ++pos;
        // Format string: up to the closing brace ("{{" and "}}" stand for braces).
        std::u16string itemFormat;
        if (pos < length && format[pos] == u':')
        {
            ++pos;
            for (;;)
            {
                if (pos >= length)
                    CompositeFormatRaise(kCompositeFormatBadFormat);
                c = format[pos++];
                if (c == u'{')
                {
                    if (pos < length && format[pos] == u'{')
                        ++pos;
                    else
                        CompositeFormatRaise(kCompositeFormatBadFormat);
                }
                else if (c == u'}')
                {
                    if (pos < length && format[pos] == u'}')
                        ++pos;
                    else
                    {
                        --pos;
                        break;
                    }
                }
                itemFormat.push_back(c);
            }
        }
        if (pos >= length || format[pos] != u'}')
            CompositeFormatRaise(kCompositeFormatBadFormat);
        ++pos;
        const std::u16string text = TextOf((*args)[index], itemFormat);
        const size_t padding = static_cast<size_t>(width) > text.size() ? static_cast<size_t>(width) - text.size() : 0;
        if (!leftAlign)
            out.append(padding, u' ');
        out += text;
        if (leftAlign)
            out.append(padding, u' ');
    }
    return out;
}

ScriptingStringPtr NewStringOf(const std::u16string& text)
{
    return ScriptingStringNewUTF16(text.data(), static_cast<int>(text.size()));
}
}  // namespace

ScriptingStringPtr ScriptStringFormat(ScriptingStringPtr format, ScriptingObjectArray* args)
{
    if (format == nullptr)
        ScriptingRaiseArgumentNullException("format");
    if (args == nullptr)
        ScriptingRaiseArgumentNullException("args");
    return NewStringOf(CompositeFormat(UTF16Of(format), args));
}

ScriptingStringPtr ScriptStringFormat(const char* format, ScriptingObjectArray* args)
{
    if (format == nullptr)
        ScriptingRaiseArgumentNullException("format");
    return ScriptStringFormat(ScriptingStringNew(format), args);
}

ScriptingStringPtr ScriptObjectToString(ScriptingObjectPtr object)
{
    if (object != nullptr && ScriptingObjectGetClass(object) == ScriptRuntime::StringClass())
        return static_cast<ScriptingStringPtr>(object);
    return NewStringOf(TextOf(object, std::u16string()));
}
