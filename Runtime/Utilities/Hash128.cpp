#include "Runtime/Utilities/Hash128.h"
#include <cstring>

namespace
{
int Hash128HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}
}

core::string Hash128ToString(const Hash128& hash)
{
    static const char kDigits[] = "0123456789abcdef";
    unsigned char bytes[16];
    memcpy(bytes, &hash, sizeof(bytes));
    char text[32];
    for (int i = 0; i < 16; ++i)
    {
        text[i * 2] = kDigits[bytes[i] >> 4];
        text[i * 2 + 1] = kDigits[bytes[i] & 0xF];
    }
    return core::string(text, sizeof(text));
}

Hash128 StringToHash128(core::string_ref text)
{
    unsigned char bytes[16] = {};
    const size_t pairs = text.size() / 2 < 16 ? text.size() / 2 : 16;
    for (size_t i = 0; i < pairs; ++i)
        bytes[i] = static_cast<unsigned char>(Hash128HexDigitValue(text[i * 2]) << 4 | Hash128HexDigitValue(text[i * 2 + 1]));
    Hash128 hash;
    memcpy(&hash, bytes, sizeof(bytes));
    return hash;
}
