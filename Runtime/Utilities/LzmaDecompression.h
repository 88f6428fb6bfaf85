#pragma once
// LZMA block decompression. A block is the 5-byte LZMA properties header
// (literal context bits, literal position bits and position bits in one byte,
// then the dictionary size, little-endian) followed by the raw LZMA stream;
// no uncompressed size field, and the end mark is optional. Memory for the
// decoder comes from the label File.
#include "Runtime/Utilities/Compression.h"

class LzmaDecompressor : public IDecompressor
{
public:
    CompressionKind GetCompressionKind() const override { return kCompressionLzma; }
    // One-shot decode into at most `*targetSize` bytes. Decoding may stop
    // anywhere: at the stream's end mark or at the output limit (a longer
    // stream is cut there). On success `*sourceSize` is the bytes consumed
    // including the 5 header bytes and `*targetSize` the bytes produced; on
    // any decoder error both are left alone. A source shorter than the
    // header answers false.
    bool Decompress(const void* source, uint64_t* sourceSize, void* target, uint64_t* targetSize) override;
    // A null state gets a new LzmaStreamState; an existing one frees what its
    // last header allocated, so the next DecompressStream reads a new header.
    bool ResetStreamState(CompressionStreamState*& state) override;
    void ReleaseStreamState(CompressionStreamState* state) override;
    // The first call after a reset reads the header from the first 5 source
    // bytes (they count as consumed). The dictionary is no larger than the
    // state's output limit (at least the decoder's 4 KiB minimum), however
    // large the header's is: a stream never refers back further than its
    // own output.
    bool DecompressStream(CompressionStreamState* state, const void* source, uint64_t* sourceSize, void* target,
                          uint64_t* targetSize, bool finish) override;
};
