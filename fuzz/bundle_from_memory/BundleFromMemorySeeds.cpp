// Writes the seed corpus of fuzz_bundle_from_memory: bundles packed the way
// the bundle load tests pack them (raw, LZ4 and one streamed LZMA block),
// one without a serialized file and one cut short.
//   fuzz_bundle_from_memory_seeds <folder>
#include <cstdio>
#include <fstream>
#include <string>
#include "Modules/AssetBundle/AssetBundleLoadTestHelpers.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Threads/Thread.h"

namespace
{
class BundleFromMemorySeedWriter : public bundleloadtests::AssetBundleLoadTest
{
public:
    void TestBody() override {}
    void Write(const std::string& folder)
    {
        SetUp();
        Save(folder + "/raw", BundleArchive(SimpleBundle("raw")));
        Save(folder + "/lz4", BundleArchive(SimpleBundle("lz4"), kCompressionLz4));
        Save(folder + "/lzma-streamed", BundleArchive(SimpleBundle("lzma"), kCompressionLzma, true));
        Save(folder + "/no-serialized-file", BundleArchive(SimpleBundle("plain"), kCompressionLz4, false, 0));
        bundleloadtests::Bytes cut = BundleArchive(SimpleBundle("cut"), kCompressionLz4);
        cut.resize(cut.size() - 40);
        Save(folder + "/cut-short", cut);
        TearDown();
    }

private:
    static void Save(const std::string& path, const bundleloadtests::Bytes& bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 1;
    }
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    BundleFromMemorySeedWriter writer;
    writer.Write(argv[1]);
    return 0;
}
