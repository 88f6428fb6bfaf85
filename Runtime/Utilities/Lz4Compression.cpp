#include "Runtime/Utilities/Lz4Compression.h"
#include <climits>
#include <lz4.h>

namespace
{
// LZ4 counts in int; room beyond that cannot be used anyway.
int ClampToInt(size_t size)
{
    return size > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
}
}

int64_t Lz4Compressor::GetMaxCompressedSize(size_t size) const
{
    if (size > static_cast<size_t>(LZ4_MAX_INPUT_SIZE))
        return 0;
    return static_cast<int64_t>(LZ4_compressBound(static_cast<int>(size)));
}

bool Lz4Compressor::CompressMemory(const void* src, size_t srcSize, void* dst, size_t* dstSize)
{
    if (dstSize == nullptr || srcSize > static_cast<size_t>(LZ4_MAX_INPUT_SIZE))
        return false;
    if ((src == nullptr && srcSize != 0) || (dst == nullptr && *dstSize != 0))
        return false;
    const int written = LZ4_compress_default(static_cast<const char*>(src), static_cast<char*>(dst),
                                             static_cast<int>(srcSize), ClampToInt(*dstSize));
    if (written <= 0)
        return false;
    *dstSize = static_cast<size_t>(written);
    return true;
}

bool Lz4Decompressor::DecompressMemory(const void* src, size_t srcSize, void* dst, size_t* dstSize)
{
    if (dstSize == nullptr || srcSize > static_cast<size_t>(INT_MAX))
        return false;
    if ((src == nullptr && srcSize != 0) || (dst == nullptr && *dstSize != 0))
        return false;
    const int written = LZ4_decompress_safe(static_cast<const char*>(src), static_cast<char*>(dst),
                                            static_cast<int>(srcSize), ClampToInt(*dstSize));
    if (written < 0)
        return false;
    *dstSize = static_cast<size_t>(written);
    return true;
}
