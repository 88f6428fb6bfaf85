#pragma once
// LZMA block decompression. A block is the 5-byte LZMA properties header
// (literal context bits, literal position bits and position bits in one byte,
// then the dictionary size, little-endian) followed by the raw LZMA stream;
// the caller knows the uncompressed size. A stream may or may not carry an
// end mark.
#include "Runtime/Utilities/Compression.h"

class LzmaDecompressor : public IDecompressor
{
public:
    bool DecompressMemory(const void* src, size_t srcSize, void* dst, size_t* dstSize) override;
};
