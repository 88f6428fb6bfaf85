// Writes the seed corpus of fuzz_type_tree_read: the test class's bytes as
// the sequential writer stores them, under its own tree and under a few
// mutated ones, little- and big-endian flags.
//   fuzz_type_tree_read_seeds <folder>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/SequentialWriteTransfer.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "fuzz/type_tree_read/TypeTreeReadFuzzRecord.h"
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace
{
std::vector<uint8_t> TypeTreeSeedBytes(typetreefuzz::Record& record)
{
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    MemoryCacheWriter sink(bytes);
    SequentialWriteTransfer write(0);
    write.GetCachedWriter().InitWrite(sink);
    record.Transfer(write);
    write.GetCachedWriter().CompleteWriting();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}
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
    ExecuteInitializations();
    using namespace typetreefuzz;

    Record empty;
    Record full;
    full.count = 12;
    full.flag = true;
    full.name = "Left fielder";
    full.position = Vector3f(1, 2, 3);
    full.rotation = Quaternionf(0, 0.6f, 0, 0.8f);
    for (float w : {0.5f, 1.5f, -2.0f})
        full.weights.push_back(w);
    full.pairs.push_back(Pair{7, 8});
    full.pairs.push_back(Pair{-9, 10});
    for (const char* tag : {"Ball", "", "Runner"})
        full.tags.push_back(core::string(tag, kMemTempAlloc));
    dynamic_array<Vector2f> path(kMemTempAlloc);
    path.push_back(Vector2f(0, 1));
    path.push_back(Vector2f(2, 3));
    full.paths.push_back(path);
    full.paths.push_back(dynamic_array<Vector2f>(kMemTempAlloc));
    full.target = -24;
    for (uint8_t b : {1, 2, 3, 4, 5})
        full.image.push_back(b);
    full.stream.offset = 64;
    full.stream.size = 4096;
    full.stream.path = "sharedassets0.resS";
    full.ratio = 0.25;
    full.big = -1234567890123ll;
    full.tail = -3;

    const std::vector<uint8_t> emptyBytes = TypeTreeSeedBytes(empty);
    const std::vector<uint8_t> fullBytes = TypeTreeSeedBytes(full);
    struct Seed
    {
        const char* name;
        std::vector<uint8_t> header;
        const std::vector<uint8_t>* bytes;
    };
    const Seed seeds[] = {
        {"own-tree-empty", {0}, &emptyBytes},
        {"own-tree-full", {0}, &fullBytes},
        {"own-tree-full-big-endian", {kSwap}, &fullBytes},
        {"own-tree-full-renames-file", {kPerReadRenames | kFromFile}, &fullBytes},
        // Sizes, alignment marks, array bits, names, deletions, copies, swaps.
        {"mutated-sizes-and-marks", {kMutate, 4, 0, 3, 0, 7, 1, 5, 0, 0, 2, 9, 0, 0, 3, 12, 0, 0}, &fullBytes},
        {"mutated-names-and-types", {kMutate, 3, 4, 1, 2, 0, 5, 6, 8, 0, 4, 20, 3, 0}, &fullBytes},
        {"mutated-subtrees", {kMutate | kSwap, 3, 6, 14, 0, 0, 7, 3, 0, 0, 8, 2, 0, 0}, &fullBytes},
        {"mutated-versions", {kMutate | kPerReadRenames, 2, 9, 0, 0, 1, 9, 18, 0, 4}, &fullBytes},
    };
    for (const Seed& seed : seeds)
    {
        std::ofstream out(std::string(argv[1]) + "/" + seed.name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.header.data()), static_cast<std::streamsize>(seed.header.size()));
        out.write(reinterpret_cast<const char*>(seed.bytes->data()), static_cast<std::streamsize>(seed.bytes->size()));
    }
    return 0;
}
