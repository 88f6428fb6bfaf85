#include "Runtime/Utilities/Lz4Compression.h"
#include <lz4.h>

uint64_t Lz4Compressor::GetMaxCompressedSize(uint64_t size) const
{
    // Checked before the size is narrowed to LZ4's int, so that a size of
    // 4 GiB and more cannot wrap into a small bound.
    if (size > static_cast<uint64_t>(LZ4_MAX_INPUT_SIZE))
        return 0;
    return static_cast<uint64_t>(LZ4_compressBound(static_cast<int>(size)));
}

bool Lz4Compressor::Compress(const void* source, uint64_t sourceSize, void* target, uint64_t* targetSize)
{
    if (targetSize == nullptr || sourceSize > kLz4MaxBlockBytes || *targetSize > kLz4MaxBlockBytes)
        return false;
    if ((source == nullptr && sourceSize != 0) || (target == nullptr && *targetSize != 0))
        return false;
    const int written = LZ4_compress_default(static_cast<const char*>(source), static_cast<char*>(target),
                                             static_cast<int>(sourceSize), static_cast<int>(*targetSize));
    *targetSize = written > 0 ? static_cast<uint64_t>(written) : 0;
    return written > 0;
}

bool Lz4Decompressor::Decompress(const void* source, uint64_t* sourceSize, void* target, uint64_t* targetSize)
{
    if (sourceSize == nullptr || targetSize == nullptr || *sourceSize > kLz4MaxBlockBytes || *targetSize > kLz4MaxBlockBytes)
        return false;
    if ((source == nullptr && *sourceSize != 0) || (target == nullptr && *targetSize != 0))
        return false;
    const int written = LZ4_decompress_safe(static_cast<const char*>(source), static_cast<char*>(target),
                                            static_cast<int>(*sourceSize), static_cast<int>(*targetSize));
    // An empty block decodes to 0 bytes, which is a result, not a failure.
    if (written < 0)
        return false;
    *targetSize = static_cast<uint64_t>(written);
    return true;
}
