// The JPEG stream adapters against libjpeg's own memory source and
// destination, on the same 4096 x 4096 RGB image in the same run:
// - encoding (quality 90) through the stream destination, flushing a 64 KiB
//   buffer into a byte array, against jpeg_mem_dest writing into a block
//   large enough for the whole output;
// - decoding the same bytes through the stream source, read in 64 KiB
//   chunks from memory, against jpeg_mem_src over them.
// Target: within 1.05x. Prints engine time / peer time after the table.
#include "Runtime/Misc/JpegStream/JpegStream.h"
#include "bench/PeerRatioReporter.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <map>
#include <string>
#include <vector>

namespace
{
constexpr int kJpegBenchSide = 4096;
constexpr int kJpegBenchQuality = 90;
constexpr size_t kJpegBenchFlushBuffer = 64 << 10;

// Smooth ramps with a little deterministic texture: compresses like a
// photograph rather than like a flat colour or noise.
const std::vector<uint8_t>& JpegBenchPixels()
{
    static const std::vector<uint8_t> pixels = [] {
        std::vector<uint8_t> p(size_t(kJpegBenchSide) * kJpegBenchSide * 3);
        uint32_t state = 12345;
        for (int y = 0; y < kJpegBenchSide; ++y)
            for (int x = 0; x < kJpegBenchSide; ++x)
            {
                state = state * 1664525u + 1013904223u;
                const int grain = int(state >> 28) - 8;
                uint8_t* px = &p[(size_t(y) * kJpegBenchSide + x) * 3];
                px[0] = uint8_t(std::clamp(x / 16 + grain, 0, 255));
                px[1] = uint8_t(std::clamp(y / 16 + grain, 0, 255));
                px[2] = uint8_t(std::clamp((((x + y) / 32) ^ ((x / 64) & 15)) + grain, 0, 255));
            }
        return p;
    }();
    return pixels;
}

void JpegBenchCompress(jpeg_compress_struct& info)
{
    const std::vector<uint8_t>& pixels = JpegBenchPixels();
    info.image_width = kJpegBenchSide;
    info.image_height = kJpegBenchSide;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kJpegBenchQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height)
    {
        JSAMPROW rows[16];
        const JDIMENSION count = std::min<JDIMENSION>(16, info.image_height - info.next_scanline);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = const_cast<JSAMPROW>(&pixels[size_t(info.next_scanline + i) * kJpegBenchSide * 3]);
        jpeg_write_scanlines(&info, rows, count);
    }
    jpeg_finish_compress(&info);
}

void JpegBenchDecompress(jpeg_decompress_struct& info, std::vector<uint8_t>& pixels)
{
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    const size_t stride = size_t(info.output_width) * info.output_components;
    pixels.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height)
    {
        JSAMPROW rows[16];
        const JDIMENSION count = std::min<JDIMENSION>(16, info.output_height - info.output_scanline);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = &pixels[size_t(info.output_scanline + i) * stride];
        jpeg_read_scanlines(&info, rows, count);
    }
    jpeg_finish_decompress(&info);
}

struct JpegBenchSink
{
    std::vector<uint8_t> bytes;
    static void Flush(void* userData, const void* data, size_t count)
    {
        std::vector<uint8_t>& bytes = static_cast<JpegBenchSink*>(userData)->bytes;
        const uint8_t* begin = static_cast<const uint8_t*>(data);
        bytes.insert(bytes.end(), begin, begin + count);
    }
};

std::vector<uint8_t> JpegBenchEncodeThroughStream(JpegBenchSink& sink)
{
    static std::vector<uint8_t> buffer(kJpegBenchFlushBuffer);
    jpeg_error_mgr errors;
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    sink.bytes.clear();
    SetJpegStreamDestination(&info, buffer.data(), int32_t(buffer.size()), &sink, &JpegBenchSink::Flush);
    JpegBenchCompress(info);
    const uint64_t rest = GetJpegStreamFinalByteCount(&info);
    if (rest != 0)
        JpegBenchSink::Flush(&sink, buffer.data(), size_t(rest));
    jpeg_destroy_compress(&info);
    return sink.bytes;
}

const std::vector<uint8_t>& JpegBenchEncoded()
{
    static const std::vector<uint8_t> encoded = [] {
        JpegBenchSink sink;
        return JpegBenchEncodeThroughStream(sink);
    }();
    return encoded;
}

struct JpegBenchReader
{
    const std::vector<uint8_t>* data;
    size_t position;
    static size_t Read(void* userData, void* destination, size_t maxBytes)
    {
        JpegBenchReader* self = static_cast<JpegBenchReader*>(userData);
        const size_t count = std::min(maxBytes, self->data->size() - self->position);
        std::memcpy(destination, self->data->data() + self->position, count);
        self->position += count;
        return count;
    }
};

void EncodeThroughStreamDestination(benchmark::State& state)
{
    JpegBenchSink sink;
    sink.bytes.reserve(JpegBenchEncoded().size() + kJpegBenchFlushBuffer);
    for (auto _ : state)
    {
        jpeg_error_mgr errors;
        jpeg_compress_struct info;
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        static std::vector<uint8_t> buffer(kJpegBenchFlushBuffer);
        sink.bytes.clear();
        SetJpegStreamDestination(&info, buffer.data(), int32_t(buffer.size()), &sink, &JpegBenchSink::Flush);
        JpegBenchCompress(info);
        const uint64_t rest = GetJpegStreamFinalByteCount(&info);
        if (rest != 0)
            JpegBenchSink::Flush(&sink, buffer.data(), size_t(rest));
        jpeg_destroy_compress(&info);
        benchmark::DoNotOptimize(sink.bytes.data());
    }
    if (sink.bytes != JpegBenchEncoded())
        state.SkipWithError("different bytes");
}

void EncodeThroughMemoryDestination(benchmark::State& state)
{
    unsigned long capacity = (unsigned long)(JpegBenchEncoded().size() * 2);
    unsigned char* block = static_cast<unsigned char*>(std::malloc(capacity));
    unsigned long size = 0;
    for (auto _ : state)
    {
        jpeg_error_mgr errors;
        jpeg_compress_struct info;
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        unsigned char* out = block;
        size = capacity;
        jpeg_mem_dest(&info, &out, &size);
        JpegBenchCompress(info);
        jpeg_destroy_compress(&info);
        benchmark::DoNotOptimize(out);
    }
    if (size != JpegBenchEncoded().size() || std::memcmp(block, JpegBenchEncoded().data(), size) != 0)
        state.SkipWithError("different bytes");
    std::free(block);
}

void DecodeThroughStreamSource(benchmark::State& state)
{
    std::vector<uint8_t> pixels;
    for (auto _ : state)
    {
        jpeg_error_mgr errors;
        jpeg_decompress_struct info;
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        JpegBenchReader reader{&JpegBenchEncoded(), 0};
        SetJpegStreamSource(&info, JpegStreamReader{&reader, &JpegBenchReader::Read});
        JpegBenchDecompress(info, pixels);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(pixels.data());
    }
}

void DecodeThroughMemorySource(benchmark::State& state)
{
    std::vector<uint8_t> pixels;
    for (auto _ : state)
    {
        jpeg_error_mgr errors;
        jpeg_decompress_struct info;
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, JpegBenchEncoded().data(), (unsigned long)JpegBenchEncoded().size());
        JpegBenchDecompress(info, pixels);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(pixels.data());
    }
}

// Engine and peer alternate so that neither always runs on a warmer machine.
BENCHMARK(EncodeThroughStreamDestination)->Name("Nuvex/Encode4096")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(EncodeThroughMemoryDestination)->Name("Peer/Encode4096")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(DecodeThroughStreamSource)->Name("Nuvex/Decode4096")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(DecodeThroughMemorySource)->Name("Peer/Decode4096")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    JpegBenchEncoded(); // made once, outside the timings
    benchmark::Initialize(&argc, argv);
    BenchSupport::PeerRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
