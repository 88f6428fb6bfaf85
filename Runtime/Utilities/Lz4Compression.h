#pragma once
// LZ4 block compression (raw LZ4 blocks, no frame). Neither class keeps
// state or allocates: they call the LZ4 library on the caller's buffers.
#include "Runtime/Utilities/Compression.h"

// The largest source or room the LZ4 wrappers accept; LZ4 counts in int.
inline constexpr uint64_t kLz4MaxBlockBytes = 0x7FFFFFFE;

class Lz4Compressor : public ICompressor
{
public:
    CompressionKind GetCompressionKind() const override { return kCompressionLz4; }
    // LZ4's worst-case bound for `size` bytes; 0 above LZ4's largest input
    // (0x7E000000).
    uint64_t GetMaxCompressedSize(uint64_t size) const override;
    // Refuses sizes above kLz4MaxBlockBytes, leaving `*targetSize` alone;
    // otherwise `*targetSize` becomes the compressed length, 0 when the
    // output did not fit (and the answer is false).
    bool Compress(const void* source, uint64_t sourceSize, void* target, uint64_t* targetSize) override;
    bool ResetStreamState(CompressionStreamState*&) override { return false; }
    void ReleaseStreamState(CompressionStreamState*) override {}
    bool CompressStream(CompressionStreamState*, const void*, uint64_t*, void*, uint64_t*, bool) override { return false; }
};

// Decodes LZ4 and LZ4 high-compression blocks (the two share one format).
class Lz4Decompressor : public IDecompressor
{
public:
    CompressionKind GetCompressionKind() const override { return kCompressionLz4; }
    // Decodes exactly `*sourceSize` bytes of one block with LZ4's safe
    // decoder, which never writes past `*targetSize` bytes. Sizes above
    // kLz4MaxBlockBytes are refused before the library is called. The source
    // size is left as it is; on false the target size means nothing.
    bool Decompress(const void* source, uint64_t* sourceSize, void* target, uint64_t* targetSize) override;
    bool ResetStreamState(CompressionStreamState*&) override { return false; }
    void ReleaseStreamState(CompressionStreamState*) override {}
    bool DecompressStream(CompressionStreamState*, const void*, uint64_t*, void*, uint64_t*, bool) override { return false; }
};
