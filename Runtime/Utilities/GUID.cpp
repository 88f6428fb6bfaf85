#include "Runtime/Utilities/GUID.h"
#include <cstring>
#include <uuid/uuid.h>

GUID NewGUID()
{
    uuid_t bytes;
    uuid_generate_random(bytes);
    GUID guid;
    for (int word = 0; word < 4; ++word)
    {
        const unsigned char* b = bytes + word * 4;
        guid.data[word] = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    return guid;
}

core::string GUIDToString(const GUID& guid)
{
    static const char kDigits[] = "0123456789abcdef";
    char text[32];
    for (int word = 0; word < 4; ++word)
    {
        for (int digit = 0; digit < 8; ++digit)
            text[word * 8 + digit] = kDigits[(guid.data[word] >> (digit * 4)) & 0xF];
    }
    return core::string(text, sizeof(text));
}
