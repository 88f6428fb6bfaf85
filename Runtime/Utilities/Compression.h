#pragma once
// Block compressors and decompressors by compression kind, for archive and
// asset bundle blocks. The objects are made under the caller's memory label
// and freed with NUVEX_DELETE under the same label.
//
// Sizes are 64-bit byte counts. An in/out size is the room (or the bytes
// available) on entry and the bytes produced (or used) on return. Every
// failure is a false answer; only the factories log.
#include <cstddef>
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"

enum CompressionKind : int32_t
{
    kCompressionNone = 0,
    kCompressionLzma = 1,
    kCompressionLz4 = 2,
    kCompressionLz4HighCompression = 3
};

// What a streamed decode keeps between its calls. Callers only hold it and
// hand it back to the decompressor that made it; each decompressor derives
// its own.
class CompressionStreamState
{
public:
    // The most bytes the whole stream will produce. A decoder keeps no more
    // history than that, whatever the stream's header asks for. Set it right
    // after ResetStreamState; it stays until the next reset.
    uint64_t outputLimit = UINT64_MAX;

protected:
    CompressionStreamState() = default;
    ~CompressionStreamState() = default;
};

class ICompressor
{
public:
    virtual ~ICompressor() = default;
    virtual CompressionKind GetCompressionKind() const = 0;
    // The largest output a block of `size` bytes can compress to; 0 when a
    // block that large cannot be compressed in one piece.
    virtual uint64_t GetMaxCompressedSize(uint64_t size) const = 0;
    // Compresses one block into `*targetSize` bytes of room; on return
    // `*targetSize` is the compressed length.
    virtual bool Compress(const void* source, uint64_t sourceSize, void* target, uint64_t* targetSize) = 0;
    // No compressor streams: these answer false and do nothing.
    virtual bool ResetStreamState(CompressionStreamState*& state) = 0;
    virtual void ReleaseStreamState(CompressionStreamState* state) = 0;
    virtual bool CompressStream(CompressionStreamState* state, const void* source, uint64_t* sourceSize, void* target,
                                uint64_t* targetSize, bool finish) = 0;
};

class IDecompressor
{
public:
    virtual ~IDecompressor() = default;
    virtual CompressionKind GetCompressionKind() const = 0;
    // Decodes one block in one call: `*sourceSize` bytes at `source` into at
    // most `*targetSize` bytes at `target`.
    virtual bool Decompress(const void* source, uint64_t* sourceSize, void* target, uint64_t* targetSize) = 0;
    // Makes a new stream state (null on entry) or readies one for another
    // stream; false when this decompressor cannot stream.
    virtual bool ResetStreamState(CompressionStreamState*& state) = 0;
    // Frees a state this decompressor made; null does nothing.
    virtual void ReleaseStreamState(CompressionStreamState* state) = 0;
    // Decodes the next piece of a stream. On return `*sourceSize` is the
    // bytes consumed and `*targetSize` the bytes produced; continue with the
    // source advanced by the consumed count. With `finish` the caller says
    // this input is the last of the stream.
    virtual bool DecompressStream(CompressionStreamState* state, const void* source, uint64_t* sourceSize, void* target,
                                  uint64_t* targetSize, bool finish) = 0;
};

// Kind 0 gives null; LZ4 gives an LZ4 compressor. Every other kind logs
// "Compressing this format (%d) is not supported on this platform." and gives
// null: LZMA and LZ4 high-compression output cannot be produced here.
ICompressor* CreateCompressor(int32_t kind, MemLabelId label);
// Kind 0 gives null; both LZ4 kinds give an LZ4 decompressor (they share one
// block format); LZMA gives an LZMA decompressor. Every other kind logs
// "Decompressing this format (%d) is not supported on this platform." and
// gives null.
IDecompressor* CreateDecompressor(int32_t kind, MemLabelId label);
