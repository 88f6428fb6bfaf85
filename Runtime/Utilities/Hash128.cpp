#include "Runtime/Utilities/Hash128.h"
#include "Runtime/Utilities/StringUtilities.h"
#include <cstring>

core::string Hash128ToString(const Hash128& hash)
{
    unsigned char bytes[16];
    memcpy(bytes, &hash, sizeof(bytes));
    core::string text;
    BytesToHexString(bytes, sizeof(bytes), text);
    return text;
}

Hash128 StringToHash128(core::string_ref text)
{
    unsigned char bytes[16] = {};
    const size_t pairs = text.size() / 2 < 16 ? text.size() / 2 : 16;
    // A pair that is not two digits leaves its byte 0.
    for (size_t i = 0; i < pairs; ++i)
        HexStringToBytes(text.substr(i * 2, 2), 1, &bytes[i]);
    Hash128 hash;
    memcpy(&hash, bytes, sizeof(bytes));
    return hash;
}
