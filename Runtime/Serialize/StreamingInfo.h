#pragma once
// Where a resource's bulk data lives outside its object: a byte range
// ("offset", "size", both 32-bit) of the file named by "path". Every backend
// transfers it with TransferStreamingInfo: the two values, then the path as
// a string (length, bytes, alignment to 4).
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"

struct StreamingInfo
{
    uint32_t offset = 0;
    uint32_t size = 0;
    core::string path;
};
