#pragma once
// LZ4 block compression (raw LZ4 blocks, no frame).
#include "Runtime/Utilities/Compression.h"

class Lz4Compressor : public ICompressor
{
public:
    // LZ4's worst-case bound for `size` bytes; 0 above LZ4's largest block.
    int64_t GetMaxCompressedSize(size_t size) const override;
    bool CompressMemory(const void* src, size_t srcSize, void* dst, size_t* dstSize) override;
};

// Decodes LZ4 and LZ4HC blocks (the two share one block format).
class Lz4Decompressor : public IDecompressor
{
public:
    bool DecompressMemory(const void* src, size_t srcSize, void* dst, size_t* dstSize) override;
};
