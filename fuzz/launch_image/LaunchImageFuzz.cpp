// Any bytes as the start of a launch image file: the PNG header check reads
// the pixel size only when the signature and the header chunk are there, and
// never past the bytes given (every prefix is tried).
#include "Platform/Host/iOS/HostUIImage.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (size_t length = 0; length <= size && length <= 64; ++length)
    {
        uint32_t width = 0;
        uint32_t height = 0;
        const bool read = HostReadPngSize(data, length, width, height);
        if (read && length < 24)
            abort();
    }
    return 0;
}
