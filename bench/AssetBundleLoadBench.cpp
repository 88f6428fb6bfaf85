// LoadFromMemory of a 64 MiB bundle whose data is one streamed LZMA block,
// so the bundle is recompressed on its way in (the converter's worker
// decodes it and writes one raw stream into "mem:/"), then integrated and
// unloaded. Reported in MB/s of bundle data; there is no peer for the whole
// path (the archive reader's own LZMA benchmark covers the decoder).
#include "Modules/AssetBundle/AssetBundle.h"
#include "Modules/AssetBundle/AssetBundleLoadFromStreamAsyncOperation.h"
#include "Modules/AssetBundle/AssetBundleManager.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Archive/ArchiveTestHelpers.h"
#include "Runtime/Archive/AssetBundleFileSystem.h"
#include "Runtime/Archive/MemoryFileSystem.h"
#include "Runtime/AsyncRead/AsyncReadManager.h"
#include "Runtime/BaseClasses/CoreTypeRegistration.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/CRC32.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Tools/SerializedFileWriter/SerializedFileWriter.h"
#include "bench/RecordLikeBytes.h"
#include <benchmark/benchmark.h>
#include <lzma.h>
#include <cstdio>

namespace
{
using archivetest::Bytes;

constexpr size_t kBundleLoadBenchBytes = size_t(64) << 20;

// One serialized file holding an empty AssetBundle at path ID 1.
Bytes BundleLoadBenchSerializedFile()
{
    AssetBundle* bundle =
        static_cast<AssetBundle*>(ProduceObject(TypeOf<AssetBundle>(), TypeOf<AssetBundle>(), 0, kMemBaseObject, kCreateObjectDefault));
    bundle->m_AssetBundleName.Assign("bench", kMemString);
    TypeTree tree;
    GenerateTypeTree(*bundle, tree, 0);
    serializedfiletools::SerializedFileDescription d;
    d.engineVersion = "bench engine";
    serializedfiletools::WriterType type;
    type.classID = AssetBundle::kClassID;
    type.tree = &tree;
    d.types.push_back(type);
    serializedfiletools::WriterObject object;
    object.pathID = 1;
    object.bytes = serializedfiletools::StoreObjectBytes(*bundle);
    d.objects.push_back(object);
    DestroyObjectImmediateInternal(bundle);
    const std::vector<uint8_t> file = serializedfiletools::WriteSerializedFile(d);
    return Bytes(file.begin(), file.end());
}

Bytes BundleLoadBenchContents(size_t size)
{
    return BenchSupport::RecordLikeBytes(size, 2246822519u);
}

// liblzma's fast preset, no end mark, 5 property bytes first: the form the
// archive reader streams.
Bytes BundleLoadBenchLzma(const Bytes& input)
{
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 1);
    options.dict_size = 1 << 20;
    options.ext_flags = 0;
    options.ext_size_low = UINT32_MAX;
    options.ext_size_high = UINT32_MAX;
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_filter properties = {LZMA_FILTER_LZMA1, &options};
    Bytes block(5 + input.size() + input.size() / 2 + 1024);
    lzma_properties_encode(&properties, block.data());
    size_t written = 5;
    lzma_raw_buffer_encode(filters, nullptr, input.data(), input.size(), block.data(), &written, block.size());
    block.resize(written);
    return block;
}

const Bytes& BundleLoadBenchArchive()
{
    static const Bytes archive = [] {
        const Bytes file = BundleLoadBenchSerializedFile();
        const Bytes resource = BundleLoadBenchContents(kBundleLoadBenchBytes - file.size());
        Bytes data = file;
        archivetest::Append(data, resource);
        const Bytes stored = BundleLoadBenchLzma(data);

        ArchiveBlocksInfo info;
        ArchiveBlock& block = info.blocks.emplace_back();
        block.uncompressedSize = static_cast<uint32_t>(data.size());
        block.compressedSize = static_cast<uint32_t>(stored.size());
        block.flags = static_cast<uint16_t>(int(kCompressionLzma) | int(kArchiveBlockStreamed));
        ArchiveNodeList nodes(kMemFile);
        ArchiveNode& fileNode = nodes.emplace_back();
        fileNode.size = file.size();
        fileNode.flags = kArchiveNodeSerializedFile;
        fileNode.path = "CAB-bench";
        ArchiveNode& resourceNode = nodes.emplace_back();
        resourceNode.offset = file.size();
        resourceNode.size = resource.size();
        resourceNode.path = "CAB-bench.resS";
        const Bytes tables = archivetest::WrittenBytes(
            [&](FileAccessor& a) { return WriteArchiveBlocksInfo(a, info) && WriteArchiveDirectory(a, nodes); });
        ArchiveHeader header;
        header.SetDefaults();
        header.flags = kArchiveDirectoryWithBlocks;
        header.compressedBlocksInfoSize = header.uncompressedBlocksInfoSize = static_cast<uint32_t>(tables.size());
        header.totalSize = header.GetHeaderSize() + tables.size() + stored.size();
        Bytes out = archivetest::WrittenBytes([&](FileAccessor& a) { return WriteArchiveHeader(a, header); });
        archivetest::Append(out, tables);
        archivetest::Append(out, stored);
        return out;
    }();
    return archive;
}

void LoadStreamedLzmaBundle(benchmark::State& state)
{
    const Bytes& archive = BundleLoadBenchArchive();
    for (auto _ : state)
    {
        AssetBundle* bundle = LoadFromMemory(archive.data(), archive.size(), 0);
        if (bundle == nullptr)
        {
            state.SkipWithError("the bundle did not load");
            break;
        }
        bundle->Unload(true, true);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBundleLoadBenchBytes));
}

BENCHMARK(LoadStreamedLzmaBundle)->Name("Nuvex/LoadFromMemoryStreamedLzma64MiB")->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3)->ReportAggregatesOnly(true);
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
    InstallMemoryFileSystemServices();
    CreateFileSystem();
    CreateAsyncReadManager();
    InitPersistentManager();
    CreateAssetBundleManager();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    printf("bytes_per_second above is MB/s of bundle data (64 MiB decoded per load, %.1f MiB stored)\n",
           BundleLoadBenchArchive().size() / 1048576.0);
    benchmark::Shutdown();
    DestroyAssetBundleManager();
    CleanupPersistentManager();
    ReleaseAsyncReadManager();
    DestroyAssetBundleFileSystem();
    DestroyFileSystem();
    return 0;
}
