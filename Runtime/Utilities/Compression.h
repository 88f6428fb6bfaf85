#pragma once
// Compressors and decompressors by compression type, for archive and asset
// bundle blocks. The objects are made under the caller's memory label and
// freed with NUVEX_DELETE under the same label.
#include <cstddef>
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"

enum CompressionType : int32_t
{
    kCompressionNone = 0,
    kCompressionLzma = 1,
    kCompressionLz4 = 2,
    kCompressionLz4HC = 3
};

class ICompressor
{
public:
    virtual ~ICompressor() = default;
    // The largest output a block of `size` bytes can compress to; 0 when a
    // block that large cannot be compressed in one piece.
    virtual int64_t GetMaxCompressedSize(size_t size) const = 0;
    // Compresses one block. `*dstSize` is the room at `dst` on entry and the
    // compressed size on success; false when the output does not fit or the
    // block is too large.
    virtual bool CompressMemory(const void* src, size_t srcSize, void* dst, size_t* dstSize) = 0;
};

class IDecompressor
{
public:
    virtual ~IDecompressor() = default;
    // Decompresses one block of `srcSize` bytes. `*dstSize` is the block's
    // uncompressed size (the room at `dst`) on entry and the number of bytes
    // written on success. False on damaged or truncated data or when the
    // output does not fit; `dst` may then hold partial output.
    virtual bool DecompressMemory(const void* src, size_t srcSize, void* dst, size_t* dstSize) = 0;
};

// Type 0 gives null; LZ4 gives an LZ4 compressor. Every other type logs
// "Compressing this format (%d) is not supported on this platform." and gives
// null: LZMA and LZ4HC output cannot be produced here.
ICompressor* CreateCompressor(int32_t type, MemLabelId label);
// Type 0 gives null; LZ4 and LZ4HC give an LZ4 decompressor (LZ4HC data
// decodes with the LZ4 decoder); LZMA gives an LZMA decompressor. Every other
// type logs "Decompressing this format (%d) is not supported on this
// platform." and gives null.
IDecompressor* CreateDecompressor(int32_t type, MemLabelId label);
