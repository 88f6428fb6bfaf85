// The archive writer and converter against their peers on the same work in
// the same run:
// - ArchiveStorageWriter writing 256 MiB of game-like data in 128 KiB LZ4
//   chunks to a file, against liblz4's frame API compressing the same data
//   (128 KiB-ish independent blocks: its 256 KiB block setting) to a file
//   (target: within 1.2x);
// - a copy conversion (ArchiveStorageConverter, the source already LZ4) of a
//   256 MiB archive fed in 64 KiB chunks, against write(2) of the same bytes
//   in 64 KiB chunks to a file (target: within 1.2x).
// Prints engine time / peer time after the usual table.
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Archive/ArchiveStorageConverter.h"
#include "Runtime/Archive/ArchiveStorageWriter.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/CRC32.h"
#include "Runtime/Utilities/Compression.h"
#include "bench/PeerRatioReporter.h"
#include "bench/RecordLikeBytes.h"
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <lz4frame.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace
{
typedef std::vector<uint8_t> WriterBenchBytes;

constexpr size_t kWriterBenchBytes = size_t(256) << 20;
constexpr uint32_t kWriterBenchChunk = 128 << 10;
constexpr size_t kWriterBenchFeed = 64 << 10;

WriterBenchBytes WriterBenchContents(size_t size)
{
    return BenchSupport::RecordLikeBytes(size, 2654435761u);
}

const WriterBenchBytes& WriterBenchData()
{
    static const WriterBenchBytes data = WriterBenchContents(kWriterBenchBytes);
    return data;
}

std::string WriterBenchPath(const char* name)
{
    return std::string("/tmp/nuvex-bench-") + std::to_string(getpid()) + "-" + name;
}

bool WriterBenchWriteArchive(const std::string& path)
{
    const WriterBenchBytes& data = WriterBenchData();
    ArchiveStorageWriter writer;
    if (!writer.Open(path.c_str(), false) || !writer.BeginBlock(false, kCompressionLz4, 1, kWriterBenchChunk))
        return false;
    for (size_t at = 0; at < data.size(); at += size_t(1) << 20)
        if (!writer.AddData(data.data() + at, std::min(size_t(1) << 20, data.size() - at)))
            return false;
    return writer.AddNode("CAB-bench", 4, 0, data.size()) && writer.Finalize(nullptr);
}

void WriteLz4Archive(benchmark::State& state)
{
    const std::string path = WriterBenchPath("writer");
    for (auto _ : state)
        if (!WriterBenchWriteArchive(path))
            state.SkipWithError("write failed");
    unlink(path.c_str());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kWriterBenchBytes));
}

void WriteLz4Frame(benchmark::State& state)
{
    const WriterBenchBytes& data = WriterBenchData();
    const std::string path = WriterBenchPath("frame");
    LZ4F_preferences_t preferences = LZ4F_INIT_PREFERENCES;
    preferences.frameInfo.blockSizeID = LZ4F_max256KB;
    preferences.frameInfo.blockMode = LZ4F_blockIndependent;
    const size_t piece = size_t(1) << 20;
    std::vector<uint8_t> out(LZ4F_compressBound(piece, &preferences) + 64);
    for (auto _ : state)
    {
        LZ4F_cctx* context = nullptr;
        LZ4F_createCompressionContext(&context, LZ4F_VERSION);
        FILE* file = fopen(path.c_str(), "wb");
        size_t n = LZ4F_compressBegin(context, out.data(), out.size(), &preferences);
        fwrite(out.data(), 1, n, file);
        for (size_t at = 0; at < data.size(); at += piece)
        {
            n = LZ4F_compressUpdate(context, out.data(), out.size(), data.data() + at, std::min(piece, data.size() - at), nullptr);
            fwrite(out.data(), 1, n, file);
        }
        n = LZ4F_compressEnd(context, out.data(), out.size(), nullptr);
        fwrite(out.data(), 1, n, file);
        fclose(file);
        LZ4F_freeCompressionContext(context);
    }
    unlink(path.c_str());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kWriterBenchBytes));
}

const WriterBenchBytes& WriterBenchSourceArchive()
{
    static const WriterBenchBytes archive = [] {
        const std::string path = WriterBenchPath("source");
        WriterBenchWriteArchive(path);
        std::ifstream in(path, std::ios::binary);
        WriterBenchBytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        unlink(path.c_str());
        return bytes;
    }();
    return archive;
}

class WriterBenchCopyListener : public IArchiveStorageConverterListener
{
public:
    explicit WriterBenchCopyListener(std::string path) : m_Path(std::move(path)) {}
    bool OnHeaderRead(ArchiveStorageConverter& converter, ArchiveStorageReader&) override
    {
        return converter.BeginConversion(m_Path.c_str(), kCompressionLz4, kWriterBenchChunk);
    }
    bool OnDirectoryRead(ArchiveStorageConverter&, ArchiveStorageReader&) override { return true; }

private:
    std::string m_Path;
};

void CopyConvertArchive(benchmark::State& state)
{
    const WriterBenchBytes& source = WriterBenchSourceArchive();
    const std::string path = WriterBenchPath("copy");
    for (auto _ : state)
    {
        WriterBenchCopyListener listener(path);
        ArchiveStorageConverter converter(&listener, false);
        for (size_t at = 0; at < source.size(); at += kWriterBenchFeed)
            converter.AddData(source.data() + at, std::min(kWriterBenchFeed, source.size() - at));
        if (!converter.Finish(nullptr))
            state.SkipWithError("conversion failed");
    }
    unlink(path.c_str());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(source.size()));
}

void WriteBytesToFile(benchmark::State& state)
{
    const WriterBenchBytes& source = WriterBenchSourceArchive();
    const std::string path = WriterBenchPath("plain");
    for (auto _ : state)
    {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        for (size_t at = 0; at < source.size(); at += kWriterBenchFeed)
            if (write(fd, source.data() + at, std::min(kWriterBenchFeed, source.size() - at)) < 0)
                state.SkipWithError("write failed");
        close(fd);
    }
    unlink(path.c_str());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(source.size()));
}

// The copy pair runs first: after the writer pair has written 1.5 GiB of
// files the page cache makes a following file writer's timings erratic.
BENCHMARK(CopyConvertArchive)->Name("Nuvex/CopyConvert256MiB")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(WriteBytesToFile)->Name("Peer/CopyConvert256MiB")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(WriteLz4Archive)->Name("Nuvex/WriteLz4Archive256MiB")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(WriteLz4Frame)->Name("Peer/WriteLz4Archive256MiB")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    BuildCRC32Table();
    CreateFileSystem();
    benchmark::Initialize(&argc, argv);
    BenchSupport::PeerRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    DestroyFileSystem();
    return 0;
}
