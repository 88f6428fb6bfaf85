// Asset bundles against their peers on the same work in the same run:
// - FindContainerRange over a 10,000-entry container, each query by full
//   path, short name and file name, against std::map lookups of the same
//   keys (target: within 1.5x);
// - opening one 1 MiB node of a mounted archive through the file layer
//   ("archive:/...") and reading it whole, against reading the same bytes
//   straight from the archive's storage reader (target: within 1.1x).
// Prints engine time / peer time after the usual table.
#include "Modules/AssetBundle/AssetBundle.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Archive/ArchiveStorageReader.h"
#include "Runtime/Archive/ArchiveTestHelpers.h"
#include "Runtime/Archive/AssetBundleFileSystem.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "bench/PeerRatioReporter.h"
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kBundleBenchEntries = 10000;
constexpr size_t kBundleBenchNodeBytes = size_t(1) << 20;

struct ContainerFixture
{
    AssetBundle* bundle = nullptr;
    std::map<std::string, int32_t> peer;
    // Full path, short name, file name of every tenth entry.
    std::vector<std::string> queries;
};

ContainerFixture& Container()
{
    static ContainerFixture fixture;
    if (fixture.bundle != nullptr)
        return fixture;
    fixture.bundle = static_cast<AssetBundle*>(
        ProduceObject(TypeOf<AssetBundle>(), TypeOf<AssetBundle>(), 0, kMemBaseObject, kCreateObjectDefault));
    char key[128];
    for (int i = 0; i < kBundleBenchEntries; ++i)
    {
        snprintf(key, sizeof(key), "assets/characters/team%02d/player_%05d.prefab", i % 30, i);
        fixture.bundle->m_Container.emplace(key, AssetInfo{0, 0, 2 * i + 2});
        fixture.peer.emplace(key, 2 * i + 2);
        char shortName[32];
        char fileName[40];
        snprintf(shortName, sizeof(shortName), "player_%05d", i);
        snprintf(fileName, sizeof(fileName), "player_%05d.prefab", i);
        fixture.peer.emplace(shortName, 2 * i + 2);
        fixture.peer.emplace(fileName, 2 * i + 2);
        if (i % 10 == 0)
        {
            fixture.queries.push_back(key);
            fixture.queries.push_back(shortName);
            fixture.queries.push_back(fileName);
        }
    }
    fixture.bundle->m_PathFlags = 7;
    fixture.bundle->RebuildLookups();
    return fixture;
}

void FindContainerRangeBench(benchmark::State& state)
{
    ContainerFixture& fixture = Container();
    for (auto _ : state)
    {
        int32_t sum = 0;
        for (const std::string& query : fixture.queries)
        {
            const AssetBundle::Range range = fixture.bundle->FindContainerRange(query.c_str());
            if (range.first != range.second)
                sum += range.first->second.asset;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(fixture.queries.size()));
}

void StdMapLookupBench(benchmark::State& state)
{
    ContainerFixture& fixture = Container();
    for (auto _ : state)
    {
        int32_t sum = 0;
        for (const std::string& query : fixture.queries)
        {
            auto found = fixture.peer.find(query);
            if (found != fixture.peer.end())
                sum += found->second;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(fixture.queries.size()));
}

struct NodeFixture
{
    std::string path;
    ArchiveStorageReader* reader = nullptr;
    ArchiveNode node;
};

NodeFixture& Node()
{
    static NodeFixture fixture;
    if (fixture.reader != nullptr)
        return fixture;
    archivetest::FSOptions raw;
    raw.blockKind = kCompressionNone;
    const archivetest::Bytes archive = archivetest::MakeFSArchive(
        {{"CAB-bench", archivetest::Contents(kBundleBenchNodeBytes, 5, true), kArchiveNodeSerializedFile},
         {"CAB-bench.resS", archivetest::Contents(4096, 6), 0}},
        raw);
    char pattern[] = "/tmp/nuvex-bundlebench-XXXXXX";
    const int descriptor = mkstemp(pattern);
    if (descriptor >= 0)
        close(descriptor);
    std::ofstream(pattern, std::ios::binary).write(reinterpret_cast<const char*>(archive.data()), archive.size());
    fixture.path = pattern;
    fixture.reader = NUVEX_NEW(ArchiveStorageReader, kMemFile)(kMemFile);
    if (fixture.reader->ReadHeader(FileEntryData(pattern), 0, true) != kArchiveReadOk)
        fprintf(stderr, "the bundle archive does not open\n");
    // The archive file stays open for both sides: only the node's own cost
    // is measured.
    fixture.reader->SetMountPrefix("CAB-bench/");
    fixture.node = fixture.reader->GetNodes()[0];
    GetAssetBundleFileSystem()->MountBundle(fixture.reader);
    return fixture;
}

void OpenAndReadNodeBench(benchmark::State& state)
{
    Node();
    std::vector<uint8_t> out(kBundleBenchNodeBytes);
    uint64_t total = 0;
    for (auto _ : state)
    {
        FileAccessor file;
        total = 0;
        if (file.Open("archive:/CAB-bench/CAB-bench", kFileOpenRead))
            file.Read(file.GetSize(), out.data(), total);
        file.Close();
        benchmark::DoNotOptimize(out.data());
    }
    if (total != kBundleBenchNodeBytes)
        state.SkipWithError("short read");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBundleBenchNodeBytes));
}

void ReaderReadBench(benchmark::State& state)
{
    NodeFixture& fixture = Node();
    std::vector<uint8_t> out(kBundleBenchNodeBytes);
    uint64_t total = 0;
    for (auto _ : state)
    {
        total = 0;
        fixture.reader->Read(fixture.node.offset, fixture.node.size, out.data(), total);
        benchmark::DoNotOptimize(out.data());
    }
    if (total != kBundleBenchNodeBytes)
        state.SkipWithError("short read");
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBundleBenchNodeBytes));
}

BENCHMARK(FindContainerRangeBench)->Name("Nuvex/FindContainerRange3000")->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(StdMapLookupBench)->Name("Peer/FindContainerRange3000")->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(OpenAndReadNodeBench)->Name("Nuvex/OpenAndReadNode1MiB")->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(ReaderReadBench)->Name("Peer/OpenAndReadNode1MiB")->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    ExecuteInitializations();
    RegisterCoreValueTypes();
    RegisterObjectModelClasses();
    RegisterAssetBundleClass();
    InitializeDerivedFromInfo();
    CreateFileSystem();
    benchmark::Initialize(&argc, argv);
    BenchSupport::PeerRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    NodeFixture& node = Node();
    GetAssetBundleFileSystem()->UnmountBundle(node.reader);
    node.reader->Release();
    unlink(node.path.c_str());
    DestroyAssetBundleFileSystem();
    DestroyFileSystem();
    return 0;
}
