// UTF-16 little-endian and ASCII encodings and Base64 over mbed TLS.
#include "Runtime/Scripting/ScriptTextEncoding.h"
#include <cstring>
#include <string>
#include <mbedtls/base64.h>
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
ScriptingArrayOf<uint8_t>* TextEncodingNewBytes(size_t count)
{
    if (count > 0x7FFFFFC7u)
        ScriptingRaiseCorlibException("System", "OutOfMemoryException", "Insufficient memory to continue the execution of the program.");
    return ScriptNewArray<uint8_t>(static_cast<int>(count));
}
}  // namespace

ScriptingStringPtr ScriptUnicodeGetString(const uint8_t* bytes, size_t count)
{
    const size_t units = count / 2;
    const bool odd = (count & 1u) != 0;
    std::u16string text(units + (odd ? 1 : 0), u'\0');
    for (size_t i = 0; i < units; ++i)
        text[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    if (odd)
        text[units] = u'\uFFFD';
    return ScriptingStringNewUTF16(text.data(), static_cast<int>(text.size()));
}

ScriptingArrayOf<uint8_t>* ScriptUnicodeGetBytes(ScriptingStringPtr text)
{
    if (text == nullptr)
        ScriptingRaiseArgumentNullException("s");
    const int length = ScriptingStringLength(text);
    const char16_t* units = ScriptingStringChars(text);
    ScriptingArrayOf<uint8_t>* bytes = TextEncodingNewBytes(static_cast<size_t>(length) * 2);
    uint8_t* out = bytes->Begin();
    for (int i = 0; i < length; ++i)
    {
        out[2 * i] = static_cast<uint8_t>(units[i] & 0xFF);
        out[2 * i + 1] = static_cast<uint8_t>(units[i] >> 8);
    }
    return bytes;
}

ScriptingStringPtr ScriptAsciiGetString(const uint8_t* bytes, size_t count)
{
    std::u16string text(count, u'\0');
    for (size_t i = 0; i < count; ++i)
        text[i] = bytes[i] < 0x80 ? static_cast<char16_t>(bytes[i]) : u'?';
    return ScriptingStringNewUTF16(text.data(), static_cast<int>(text.size()));
}

ScriptingArrayOf<uint8_t>* ScriptAsciiGetBytes(ScriptingStringPtr text)
{
    if (text == nullptr)
        ScriptingRaiseArgumentNullException("s");
    const int length = ScriptingStringLength(text);
    const char16_t* units = ScriptingStringChars(text);
    ScriptingArrayOf<uint8_t>* bytes = TextEncodingNewBytes(static_cast<size_t>(length));
    uint8_t* out = bytes->Begin();
    for (int i = 0; i < length; ++i)
        out[i] = units[i] < 0x80 ? static_cast<uint8_t>(units[i]) : static_cast<uint8_t>('?');
    return bytes;
}

ScriptingStringPtr ScriptToBase64String(const uint8_t* bytes, size_t count)
{
    std::string text(4 * ((count + 2) / 3) + 1, '\0');
    size_t written = 0;
    mbedtls_base64_encode(reinterpret_cast<unsigned char*>(text.data()), text.size(), &written, bytes, count);
    text.resize(written);
    return ScriptingStringNewWithLength(text.data(), text.size());
}

ScriptingArrayOf<uint8_t>* ScriptFromBase64String(ScriptingStringPtr text)
{
    if (text == nullptr)
        ScriptingRaiseArgumentNullException("s");
    const int length = ScriptingStringLength(text);
    const char16_t* units = ScriptingStringChars(text);
    std::string ascii;
    ascii.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i)
    {
        const char16_t c = units[i];
        if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n')
            continue;
        if (c >= 0x80)
            ScriptingRaiseCorlibException("System", "FormatException", "The input is not a valid Base-64 string.");
        ascii.push_back(static_cast<char>(c));
    }
    if (ascii.size() % 4 != 0)
        ScriptingRaiseCorlibException("System", "FormatException", "The input is not a valid Base-64 string.");
    std::string decoded(ascii.size() / 4 * 3, '\0');
    size_t written = 0;
    if (mbedtls_base64_decode(reinterpret_cast<unsigned char*>(decoded.data()), decoded.size(), &written,
                              reinterpret_cast<const unsigned char*>(ascii.data()), ascii.size()) != 0)
        ScriptingRaiseCorlibException("System", "FormatException", "The input is not a valid Base-64 string.");
    ScriptingArrayOf<uint8_t>* bytes = TextEncodingNewBytes(written);
    if (written > 0)
        std::memcpy(bytes->Begin(), decoded.data(), written);
    return bytes;
}
