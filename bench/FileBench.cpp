// The file layer against its peers on the same work in the same run:
// - CRC-32 of 64 MiB against zlib's crc32 (the values must be equal);
// - reading a 256 MiB file through FileAccessor in 64 KiB reads against
//   plain read(2) of the same file with the same buffer;
// - FileSystem::FindHandler with eight mounted handlers, from one and from
//   two threads (no peer: the cost per lookup).
// Prints engine time / peer time after the usual table.
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/File/FileSystemHandler.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/CRC32.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "bench/PeerRatioReporter.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace
{
constexpr size_t kCrcBytes = size_t(64) << 20;
constexpr size_t kFileBytes = size_t(256) << 20;
constexpr size_t kReadPiece = size_t(64) << 10;

const std::vector<unsigned char>& CrcBuffer()
{
    static const std::vector<unsigned char> s_Buffer = [] {
        std::vector<unsigned char> bytes(kCrcBytes);
        std::mt19937_64 random(17);
        for (size_t i = 0; i < bytes.size(); i += 8)
        {
            const uint64_t word = random();
            for (size_t b = 0; b < 8; ++b)
                bytes[i + b] = static_cast<unsigned char>(word >> (b * 8));
        }
        return bytes;
    }();
    return s_Buffer;
}

void Crc32Engine(benchmark::State& state)
{
    const std::vector<unsigned char>& bytes = CrcBuffer();
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeCRC32(bytes.data(), bytes.size()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void Crc32Zlib(benchmark::State& state)
{
    const std::vector<unsigned char>& bytes = CrcBuffer();
    for (auto _ : state)
        benchmark::DoNotOptimize(crc32_z(crc32_z(0L, Z_NULL, 0), bytes.data(), bytes.size()));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

// A 256 MiB file in the temporary folder, written once and read once so that
// both readers find it in the page cache.
const std::string& BigFile()
{
    static const std::string s_Path = [] {
        char pattern[] = "/tmp/nuvex-filebench-XXXXXX";
        const int descriptor = mkstemp(pattern);
        if (descriptor < 0)
            return std::string();
        std::vector<char> piece(kReadPiece);
        for (size_t i = 0; i < piece.size(); ++i)
            piece[i] = static_cast<char>(i * 31);
        for (size_t done = 0; done < kFileBytes; done += piece.size())
        {
            if (write(descriptor, piece.data(), piece.size()) != static_cast<ssize_t>(piece.size()))
                break;
        }
        lseek(descriptor, 0, SEEK_SET);
        while (read(descriptor, piece.data(), piece.size()) > 0)
        {
        }
        close(descriptor);
        return std::string(pattern);
    }();
    return s_Path;
}

void ReadAccessor(benchmark::State& state)
{
    std::vector<char> buffer(kReadPiece);
    uint64_t total = 0;
    for (auto _ : state)
    {
        FileAccessor file;
        if (!file.Open(BigFile().c_str(), kFileOpenRead))
        {
            state.SkipWithError("cannot open the file");
            break;
        }
        uint64_t got = 0;
        total = 0;
        while (file.Read(buffer.size(), buffer.data(), got))
            total += got;
        benchmark::DoNotOptimize(buffer.data());
    }
    if (total != kFileBytes)
        state.SkipWithError("short read");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileBytes));
}

void ReadPlain(benchmark::State& state)
{
    std::vector<char> buffer(kReadPiece);
    uint64_t total = 0;
    for (auto _ : state)
    {
        const int descriptor = open(BigFile().c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
        {
            state.SkipWithError("cannot open the file");
            break;
        }
        total = 0;
        ssize_t got;
        while ((got = read(descriptor, buffer.data(), buffer.size())) > 0)
            total += static_cast<uint64_t>(got);
        close(descriptor);
        benchmark::DoNotOptimize(buffer.data());
    }
    if (total != kFileBytes)
        state.SkipWithError("short read");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileBytes));
}

// Claims the paths under its own root ("bundle0:/" ... "bundle7:/").
class BenchPrefixHandler final : public FileSystemHandler
{
public:
    explicit BenchPrefixHandler(std::string prefix) : m_Prefix(std::move(prefix)) {}
    bool HandlesPath(const char* path) override { return strncmp(path, m_Prefix.c_str(), m_Prefix.size()) == 0; }

    bool Open(FileEntryData&, FileOpenMode, uint32_t) override { return false; }
    bool ReadAt(FileEntryData&, uint64_t, uint64_t, void*, uint64_t& n) override { n = 0; return false; }
    bool Read(FileEntryData&, uint64_t, void*, uint64_t& n) override { n = 0; return false; }
    bool WriteAt(FileEntryData&, uint64_t, uint64_t, const void*, uint64_t& n) override { n = 0; return false; }
    bool Write(FileEntryData&, uint64_t, const void*, uint64_t& n) override { n = 0; return false; }
    bool Close(FileEntryData&) override { return true; }
    bool Seek(FileEntryData&, int64_t, FileSeekOrigin) override { return false; }
    int64_t GetPosition(FileEntryData&) override { return 0; }
    bool SetLength(FileEntryData&, uint64_t) override { return false; }
    uint64_t GetSize(FileEntryData&) override { return 0; }
    core::string ToAbsolutePath(const char* path) override { return core::string(path); }
    bool IsAbsolutePath(const char*) override { return true; }
    void AttachEntry(FileEntryData& e) override { e.SetHandlers(this, this); }
    void DetachEntry(FileEntryData&) override {}
    const char* GetName() const override { return "Bench"; }
    bool IsDirectory(FileEntryData&) override { return false; }
    bool CreateDirectory(FileEntryData&) override { return false; }
    bool Delete(FileEntryData&, bool) override { return false; }
    bool Lock(FileEntryData&, FileLockMode) override { return false; }
    bool Enumerate(FileEntryData&, FileEntryList&, bool, uint64_t&, uint32_t) override { return false; }
    bool Exists(FileEntryData&) override { return false; }

private:
    std::string m_Prefix;
};

void FindHandlerEightMounted(benchmark::State& state)
{
    FileSystem* fs = GetFileSystem();
    // Half the lookups go to the oldest handler (all eight asked), half to
    // local files (all eight asked, then the root).
    const char* paths[2] = {"bundle0:/CAB-1/sharedassets0.assets", "/data/level0"};
    size_t i = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(fs->FindHandler(paths[i & 1]));
        ++i;
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}

// Three repetitions each, compared by their medians: the first run of a
// pair otherwise pays for warming the caches.
BENCHMARK(Crc32Engine)->Name("Nuvex/CRC32_64MiB")->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(Crc32Zlib)->Name("Peer/CRC32_64MiB")->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(ReadAccessor)->Name("Nuvex/Read256MiB_64KiB")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(ReadPlain)->Name("Peer/Read256MiB_64KiB")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(FindHandlerEightMounted)->Name("Nuvex/FindHandler8Mounted")->Threads(1)->Threads(2)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations(); // builds the CRC-32 table
    CreateFileSystem();
    std::vector<BenchPrefixHandler*> handlers;
    for (int i = 0; i < 8; ++i)
    {
        handlers.push_back(new BenchPrefixHandler("bundle" + std::to_string(i) + ":/"));
        GetFileSystem()->Mount(handlers.back());
    }
    const std::vector<unsigned char>& bytes = CrcBuffer();
    const uint32_t engine = ComputeCRC32(bytes.data(), bytes.size());
    const uint32_t zlib = static_cast<uint32_t>(crc32_z(crc32_z(0L, Z_NULL, 0), bytes.data(), bytes.size()));
    printf("CRC-32 of 64 MiB: engine %08x, zlib %08x (%s)\n", engine, zlib, engine == zlib ? "equal" : "DIFFERENT");
    BigFile();

    benchmark::Initialize(&argc, argv);
    BenchSupport::PeerRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();

    for (BenchPrefixHandler* handler : handlers)
    {
        GetFileSystem()->Unmount(handler);
        delete handler;
    }
    DestroyFileSystem();
    if (!BigFile().empty())
        unlink(BigFile().c_str());
    return engine == zlib ? 0 : 1;
}
