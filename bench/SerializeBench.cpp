// The cached block cursors against their peers on the same work in the same
// run:
// - reading 64 MiB as 4-byte values through CachedBlockReader over a
//   MemoryCacheReader and over a MemoryCacherReadBlocks, against a plain
//   pointer cursor that copies each value with memcpy;
// - reading a 256 MiB file in 7168-byte pieces through CachedBlockReader
//   over a FileCacherRead with 7168-byte blocks and prefetching, against
//   pread(2) of the same pieces;
// - writing 64 MiB as 4-byte values through CachedBlockWriter into a
//   BlockMemoryCacheWriter, against push_back onto a std::vector.
// Prints engine time / peer time after the usual table (medians of three).
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/AsyncRead/AsyncReadManager.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Serialize/BlockMemoryCacheWriter.h"
#include "Runtime/Serialize/CachedBlockReader.h"
#include "Runtime/Serialize/CachedBlockWriter.h"
#include "Runtime/Serialize/FileCacherRead.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "bench/PeerRatioReporter.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr size_t kValueBytes = size_t(64) << 20;
constexpr size_t kValueCount = kValueBytes / 4;
constexpr size_t kFileBytes = size_t(256) << 20;
constexpr size_t kFileBlock = 7168;

dynamic_array<uint8_t>& ValueBytes()
{
    static dynamic_array<uint8_t> s_Bytes = [] {
        dynamic_array<uint8_t> bytes(kMemTempAlloc);
        bytes.resize_uninitialized(kValueBytes);
        for (size_t i = 0; i < kValueCount; ++i)
        {
            const uint32_t value = static_cast<uint32_t>(i * 2654435761u);
            std::memcpy(bytes.data() + i * 4, &value, 4);
        }
        return bytes;
    }();
    return s_Bytes;
}

// The block table over the same bytes, 256 bytes a block.
const std::vector<uint8_t*>& ValueBlocks()
{
    static const std::vector<uint8_t*> s_Blocks = [] {
        std::vector<uint8_t*> blocks;
        for (size_t offset = 0; offset < kValueBytes; offset += 256)
            blocks.push_back(ValueBytes().data() + offset);
        return blocks;
    }();
    return s_Blocks;
}

// Makes the compiler keep every running sum in a register: the readers then
// take their values one at a time, as field transfers do, instead of the
// plain loop turning into a vectorised sum of the block (which no longer
// reads values). Unlike benchmark::DoNotOptimize it does not clobber memory,
// which would make the cursor reload its own pointers after every value.
inline void TakeValue(uint32_t& sum)
{
    asm volatile("" : "+r"(sum));
}

uint32_t SumThroughCursor(CacheReaderBase& source)
{
    CachedBlockReader reader;
    reader.InitRead(source, 0, kValueBytes);
    uint32_t sum = 0;
    for (size_t i = 0; i < kValueCount; ++i)
    {
        uint32_t value;
        reader.Read(value);
        sum += value;
        // Each value is taken one at a time, as a field transfer takes it.
        TakeValue(sum);
    }
    reader.End();
    return sum;
}

void ReadValuesMemoryCacheReader(benchmark::State& state)
{
    MemoryCacheReader source(ValueBytes());
    for (auto _ : state)
        benchmark::DoNotOptimize(SumThroughCursor(source));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kValueBytes));
}

void ReadValuesMemoryBlocks(benchmark::State& state)
{
    MemoryCacherReadBlocks source(ValueBlocks().data(), kValueBytes, 256);
    for (auto _ : state)
        benchmark::DoNotOptimize(SumThroughCursor(source));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kValueBytes));
}

void ReadValuesPointer(benchmark::State& state)
{
    const uint8_t* data = ValueBytes().data();
    for (auto _ : state)
    {
        const uint8_t* cursor = data;
        const uint8_t* end = data + kValueBytes;
        uint32_t sum = 0;
        while (cursor + 4 <= end)
        {
            uint32_t value;
            std::memcpy(&value, cursor, 4);
            cursor += 4;
            sum += value;
            TakeValue(sum);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kValueBytes));
}

// A 256 MiB file in the temporary folder, written once and read once so that
// both readers find it in the page cache.
const std::string& BigFile()
{
    static const std::string s_Path = [] {
        char pattern[] = "/tmp/nuvex-serializebench-XXXXXX";
        const int descriptor = mkstemp(pattern);
        if (descriptor < 0)
            return std::string();
        std::vector<char> piece(size_t(1) << 20);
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

void ReadFileCacher(benchmark::State& state)
{
    std::vector<uint8_t> piece(kFileBlock);
    uint64_t checksum = 0;
    for (auto _ : state)
    {
        FileCacherRead source(kMemTempAlloc, BigFile().c_str(), kFileBlock, true);
        CachedBlockReader reader;
        reader.InitRead(source, 0, kFileBytes);
        for (size_t done = 0; done < kFileBytes; done += kFileBlock)
        {
            const size_t size = kFileBytes - done < kFileBlock ? kFileBytes - done : kFileBlock;
            reader.Read(piece.data(), size);
            checksum += piece[0];
        }
        if (reader.End() != kFileBytes || reader.IsOutOfBounds())
            state.SkipWithError("short read");
        benchmark::DoNotOptimize(checksum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileBytes));
}

void ReadFilePread(benchmark::State& state)
{
    std::vector<uint8_t> piece(kFileBlock);
    uint64_t checksum = 0;
    for (auto _ : state)
    {
        const int descriptor = open(BigFile().c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
        {
            state.SkipWithError("cannot open the file");
            break;
        }
        uint64_t total = 0;
        for (size_t done = 0; done < kFileBytes; done += kFileBlock)
        {
            const size_t size = kFileBytes - done < kFileBlock ? kFileBytes - done : kFileBlock;
            const ssize_t got = pread(descriptor, piece.data(), size, static_cast<off_t>(done));
            if (got > 0)
                total += static_cast<uint64_t>(got);
            checksum += piece[0];
        }
        close(descriptor);
        if (total != kFileBytes)
            state.SkipWithError("short read");
        benchmark::DoNotOptimize(checksum);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFileBytes));
}

void WriteValuesBlockMemory(benchmark::State& state)
{
    for (auto _ : state)
    {
        BlockMemoryCacheWriter sink(kMemTempAlloc);
        CachedBlockWriter writer;
        writer.InitWrite(sink);
        for (size_t i = 0; i < kValueCount; ++i)
            writer.Write(static_cast<uint32_t>(i));
        writer.CompleteWriting();
        benchmark::DoNotOptimize(sink.GetBlocks());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kValueBytes));
}

// The C library's allocator, so that the peer does not run on the engine's
// memory manager (the global operator new of this program goes through it).
template<typename T>
struct MallocAllocator
{
    using value_type = T;
    MallocAllocator() = default;
    template<typename U>
    MallocAllocator(const MallocAllocator<U>&)
    {
    }
    T* allocate(size_t n) { return static_cast<T*>(std::malloc(n * sizeof(T))); }
    void deallocate(T* p, size_t) { std::free(p); }
    bool operator==(const MallocAllocator&) const { return true; }
    bool operator!=(const MallocAllocator&) const { return false; }
};

void WriteValuesVector(benchmark::State& state)
{
    for (auto _ : state)
    {
        std::vector<uint32_t, MallocAllocator<uint32_t>> values;
        for (size_t i = 0; i < kValueCount; ++i)
            values.push_back(static_cast<uint32_t>(i));
        benchmark::DoNotOptimize(values.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kValueBytes));
}

#define SERIALIZE_BENCH(function, name) \
    BENCHMARK(function)->Name(name)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true)

SERIALIZE_BENCH(ReadValuesMemoryCacheReader, "Nuvex/ReadValues64MiB/MemoryCacheReader");
SERIALIZE_BENCH(ReadValuesMemoryBlocks, "Nuvex/ReadValues64MiB/MemoryCacherReadBlocks");
SERIALIZE_BENCH(ReadValuesPointer, "Peer/ReadValues64MiB");
SERIALIZE_BENCH(ReadFileCacher, "Nuvex/ReadFile256MiB_7168");
SERIALIZE_BENCH(ReadFilePread, "Peer/ReadFile256MiB_7168");
SERIALIZE_BENCH(WriteValuesBlockMemory, "Nuvex/WriteValues64MiB");
SERIALIZE_BENCH(WriteValuesVector, "Peer/WriteValues64MiB");

#undef SERIALIZE_BENCH

} // namespace

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    CreateFileSystem();
    CreateAsyncReadManager();
    ValueBlocks();
    if (BigFile().empty())
    {
        fprintf(stderr, "cannot write the benchmark file\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    BenchSupport::PeerRatioReporter reporter(BenchSupport::PeerRatioOptions{.nameWidth = 44, .byFunctionName = true});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();

    ReleaseAsyncReadManager();
    DestroyFileSystem();
    unlink(BigFile().c_str());
    return 0;
}
