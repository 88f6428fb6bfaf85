#pragma once
// Adapters between libjpeg (the version-62 interface) and the engine's byte
// streams, so that JPEG images are encoded and decoded without files:
// JpegStreamSource feeds the decompressor from a reader function in chunks of
// 64 KiB, JpegStreamDestination collects the compressor's output in a buffer
// the caller owns and hands every full buffer to a flush function.
//
// Both records live in the codec object's permanent pool and go with it; a
// second setup on the same object reuses the record. Neither adapter reports
// errors of its own: a short or empty stream reaches the decompressor as its
// data followed by an end-of-image marker, and the decompressor's error
// handling deals with what it finds. The caller keeps the buffer and the
// reader valid until the codec is done.
#include <cstddef>
#include <cstdint>

struct jpeg_compress_struct;
struct jpeg_decompress_struct;

// The bytes the source asks its reader for at each fill.
inline constexpr size_t kJpegStreamReadChunk = 65536;

// Stores at most `maxBytes` bytes at `destination` and answers how many it
// stored; 0 at the end of the data. Fewer than asked is fine: the source
// asks again for the rest.
using JpegStreamReadFunction = size_t (*)(void* userData, void* destination, size_t maxBytes);
struct JpegStreamReader
{
    void* userData = nullptr;
    JpegStreamReadFunction read = nullptr;
};

// Receives `count` compressed bytes.
using JpegStreamFlushFunction = void (*)(void* userData, const void* bytes, size_t count);

// Creates or reuses the compression object's stream destination and installs
// it. Call after the object is created and before compression starts. Every
// time the buffer fills, the whole buffer goes to `flush`; the bytes left
// when compression ends are not flushed: the encoder reads
// GetJpegStreamFinalByteCount after finishing and passes that many bytes
// from the start of `buffer` to the same flush function when it is not 0.
// `bufferSize` must be positive.
void SetJpegStreamDestination(jpeg_compress_struct* cinfo, void* buffer, int32_t bufferSize, void* flushUserData,
                              JpegStreamFlushFunction flush);
// The bytes left in the destination buffer when compression ended (0 before
// it ends, and when no stream destination is installed).
uint64_t GetJpegStreamFinalByteCount(const jpeg_compress_struct* cinfo);

// Creates or reuses the decompression object's stream source, stores the
// reader and fills the buffer once at once: the reader is first called here,
// before the header is read. A fill reads until it holds
// kJpegStreamReadChunk bytes or the reader answers 0; at that end it
// appends the end-of-image marker 0xFF 0xD9.
void SetJpegStreamSource(jpeg_decompress_struct* cinfo, const JpegStreamReader& reader);
