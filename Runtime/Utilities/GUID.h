#pragma once
// 128-bit identifiers of assets and files, and the random ones the engine
// makes for new temporary folders.
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

struct GUID
{
    // The 16 bytes as four little-endian 32-bit words.
    uint32_t data[4] = {0, 0, 0, 0};

    bool operator==(const GUID& o) const
    {
        return data[0] == o.data[0] && data[1] == o.data[1] && data[2] == o.data[2] && data[3] == o.data[3];
    }
    bool operator!=(const GUID& o) const { return !(*this == o); }
    bool IsValid() const { return (data[0] | data[1] | data[2] | data[3]) != 0; }
};

// 16 random bytes from the operating system's UUID generator.
GUID NewGUID();
// 32 lower-case hexadecimal digits: each word in turn gives eight digits,
// its least significant digit first (bits 0-3, then 4-7, up to 28-31).
core::string GUIDToString(const GUID& guid);
