// The archive storage reader against its peers on the same work in the same
// run:
// - reading a 128 MiB archive of 128 KiB LZ4 blocks of serialized-looking
//   records (a local file in the page cache) through ArchiveStorageReader, block by block, against
//   LZ4_decompress_safe of the same blocks, already in memory, in a loop
//   (target: within 1.2x);
// - reading one streamed LZMA block in 64 KiB pieces (the reader's 64 KiB
//   windows) against liblzma's raw LZMA1 decoder on the same stream
//   (target: within 1.5x).
// Prints engine time / peer time after the usual table.
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Archive/ArchiveStorageReader.h"
#include "Runtime/Archive/ArchiveTestHelpers.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Threads/Thread.h"
#include "bench/PeerRatioReporter.h"
#include "bench/RecordLikeBytes.h"
#include <benchmark/benchmark.h>
#include <lz4.h>
#include <lzma.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using archivetest::Bytes;

constexpr size_t kLz4ArchiveBytes = size_t(128) << 20;
constexpr uint32_t kLz4BlockBytes = 128 << 10;
constexpr size_t kLzmaBlockBytes = size_t(16) << 20;
constexpr size_t kLzmaPiece = 64 << 10;

Bytes ArchiveBenchContents(size_t size, uint32_t seed)
{
    return BenchSupport::RecordLikeBytes(size, seed * 2654435761u + 7);
}

std::string ArchiveBenchWrite(const Bytes& bytes)
{
    char pattern[] = "/tmp/nuvex-archivebench-XXXXXX";
    const int descriptor = mkstemp(pattern);
    if (descriptor < 0)
        return std::string();
    close(descriptor);
    std::ofstream(pattern, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return pattern;
}

struct Lz4Fixture
{
    std::string path;
    std::vector<Bytes> blocks; // the same blocks, stored
    ArchiveStorageReader* reader = nullptr;
};

Lz4Fixture& Lz4Archive()
{
    static Lz4Fixture s_Fixture = [] {
        Lz4Fixture fixture;
        const Bytes data = ArchiveBenchContents(kLz4ArchiveBytes, 11);
        archivetest::FSOptions options;
        options.blockSize = kLz4BlockBytes;
        fixture.path = ArchiveBenchWrite(archivetest::MakeFSArchive({{"data", data}}, options));
        for (size_t at = 0; at < data.size(); at += kLz4BlockBytes)
            fixture.blocks.push_back(archivetest::Encode(Bytes(data.begin() + at, data.begin() + at + kLz4BlockBytes), kCompressionLz4));
        fixture.reader = NUVEX_NEW(ArchiveStorageReader, kMemFile)(kMemFile);
        if (fixture.reader->ReadHeader(FileEntryData(fixture.path.c_str()), 0) != kArchiveReadOk)
            fprintf(stderr, "the LZ4 archive does not open\n");
        return fixture;
    }();
    return s_Fixture;
}

void ReadLz4Archive(benchmark::State& state)
{
    Lz4Fixture& fixture = Lz4Archive();
    Bytes out(kLz4BlockBytes);
    uint64_t total = 0;
    for (auto _ : state)
    {
        total = 0;
        for (uint64_t at = 0; at < kLz4ArchiveBytes; at += kLz4BlockBytes)
        {
            uint64_t got = 0;
            if (!fixture.reader->Read(at, kLz4BlockBytes, out.data(), got))
                break;
            total += got;
        }
        benchmark::DoNotOptimize(out.data());
    }
    if (total != kLz4ArchiveBytes)
        state.SkipWithError("short read");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kLz4ArchiveBytes));
}

void DecodeLz4Blocks(benchmark::State& state)
{
    Lz4Fixture& fixture = Lz4Archive();
    Bytes out(kLz4BlockBytes);
    for (auto _ : state)
    {
        for (const Bytes& block : fixture.blocks)
            benchmark::DoNotOptimize(LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()),
                                                         reinterpret_cast<char*>(out.data()), static_cast<int>(block.size()),
                                                         static_cast<int>(out.size())));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kLz4ArchiveBytes));
}

struct LzmaFixture
{
    std::string path;
    Bytes stream; // properties and data, as stored
    ArchiveStorageReader* reader = nullptr;
};

LzmaFixture& LzmaArchive()
{
    static LzmaFixture s_Fixture = [] {
        LzmaFixture fixture;
        const Bytes data = ArchiveBenchContents(kLzmaBlockBytes, 23);
        archivetest::FSOptions options;
        options.blockKind = kCompressionLzma;
        options.streamed = true;
        options.blockSize = static_cast<uint32_t>(kLzmaBlockBytes);
        fixture.path = ArchiveBenchWrite(archivetest::MakeFSArchive({{"data", data}}, options));
        fixture.stream = archivetest::Encode(data, kCompressionLzma);
        fixture.reader = NUVEX_NEW(ArchiveStorageReader, kMemFile)(kMemFile);
        if (fixture.reader->ReadHeader(FileEntryData(fixture.path.c_str()), 0) != kArchiveReadOk)
            fprintf(stderr, "the LZMA archive does not open\n");
        return fixture;
    }();
    return s_Fixture;
}

void ReadStreamedLzmaBlock(benchmark::State& state)
{
    LzmaFixture& fixture = LzmaArchive();
    Bytes out(kLzmaPiece);
    uint64_t total = 0;
    for (auto _ : state)
    {
        total = 0;
        for (uint64_t at = 0; at < kLzmaBlockBytes; at += kLzmaPiece)
        {
            uint64_t got = 0;
            if (!fixture.reader->Read(at, kLzmaPiece, out.data(), got) || got == 0)
                break;
            total += got;
        }
        benchmark::DoNotOptimize(out.data());
    }
    if (total != kLzmaBlockBytes)
        state.SkipWithError("short read");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kLzmaBlockBytes));
}

void DecodeLzmaWithLiblzma(benchmark::State& state)
{
    LzmaFixture& fixture = LzmaArchive();
    Bytes out(kLzmaPiece);
    uint64_t total = 0;
    for (auto _ : state)
    {
        lzma_options_lzma* options = nullptr;
        lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, nullptr}, {LZMA_VLI_UNKNOWN, nullptr}};
        if (lzma_properties_decode(&filters[0], nullptr, fixture.stream.data(), 5) != LZMA_OK)
        {
            state.SkipWithError("properties");
            break;
        }
        options = static_cast<lzma_options_lzma*>(filters[0].options);
        lzma_stream stream = LZMA_STREAM_INIT;
        if (lzma_raw_decoder(&stream, filters) != LZMA_OK)
        {
            state.SkipWithError("decoder");
            break;
        }
        stream.next_in = fixture.stream.data() + 5;
        stream.avail_in = fixture.stream.size() - 5;
        total = 0;
        while (total < kLzmaBlockBytes)
        {
            stream.next_out = out.data();
            stream.avail_out = out.size();
            const lzma_ret result = lzma_code(&stream, LZMA_RUN);
            total += out.size() - stream.avail_out;
            if (result != LZMA_OK)
                break;
        }
        benchmark::DoNotOptimize(out.data());
        lzma_end(&stream);
        free(options);
    }
    if (total != kLzmaBlockBytes)
        state.SkipWithError("short decode");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kLzmaBlockBytes));
}

BENCHMARK(ReadLz4Archive)->Name("Nuvex/Lz4Archive128MiB")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(DecodeLz4Blocks)->Name("Peer/Lz4Archive128MiB")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(ReadStreamedLzmaBlock)->Name("Nuvex/StreamedLzma16MiB")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(DecodeLzmaWithLiblzma)->Name("Peer/StreamedLzma16MiB")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    CreateFileSystem();
    benchmark::Initialize(&argc, argv);
    BenchSupport::PeerRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    for (ArchiveStorageReader* reader : {Lz4Archive().reader, LzmaArchive().reader})
    {
        reader->CloseFile();
        reader->Release();
    }
    unlink(Lz4Archive().path.c_str());
    unlink(LzmaArchive().path.c_str());
    DestroyFileSystem();
    return 0;
}
