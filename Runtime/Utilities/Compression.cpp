#include "Runtime/Utilities/Compression.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/Lz4Compression.h"
#include "Runtime/Utilities/LzmaDecompression.h"
#include <cstdio>
#include <new>

ICompressor* CreateCompressor(int32_t kind, MemLabelId label)
{
    switch (kind)
    {
        case kCompressionNone:
            return nullptr;
        case kCompressionLz4:
            return NUVEX_NEW(Lz4Compressor, label)();
        default:
        {
            char message[96];
            snprintf(message, sizeof(message), "Compressing this format (%d) is not supported on this platform.", kind);
            ErrorString(message);
            return nullptr;
        }
    }
}

IDecompressor* CreateDecompressor(int32_t kind, MemLabelId label)
{
    switch (kind)
    {
        case kCompressionNone:
            return nullptr;
        case kCompressionLz4:
        case kCompressionLz4HighCompression:
            return NUVEX_NEW(Lz4Decompressor, label)();
        case kCompressionLzma:
            return NUVEX_NEW(LzmaDecompressor, label)();
        default:
        {
            char message[96];
            snprintf(message, sizeof(message), "Decompressing this format (%d) is not supported on this platform.", kind);
            ErrorString(message);
            return nullptr;
        }
    }
}
