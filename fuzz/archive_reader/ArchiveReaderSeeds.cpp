// Writes the seed corpus of fuzz_archive_reader: small archives of every
// layout, assembled by the archive test helpers (the "NuvexFS" ones through
// the engine's own header, blocks information and directory writers).
//   fuzz_archive_reader_seeds <folder>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Archive/ArchiveTestHelpers.h"
#include "Runtime/Threads/Thread.h"
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 1;
    }
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    SetArchiveEngineVersion("1.0.0f1");
    using namespace archivetest;
    const std::vector<File> files = {
        {"CAB-seed", Contents(3000, 1), kArchiveNodeSerializedFile},
        {"CAB-seed.resS", Contents(700, 2, true), 0},
        {"empty", Bytes(), 0},
        {"notes.txt", Contents(1500, 3), 0},
    };
    FSOptions lz4;
    lz4.blockSize = 1024;
    FSOptions lzmaStreamed = lz4;
    lzmaStreamed.blockKind = kCompressionLzma;
    lzmaStreamed.streamed = true;
    lzmaStreamed.blockSize = 4096;
    FSOptions lzmaBlocks = lz4;
    lzmaBlocks.blockKind = kCompressionLzma;
    lzmaBlocks.blocksInfoKind = kCompressionLzma;
    FSOptions infoAtEnd = lz4;
    infoAtEnd.blocksInfoKind = kCompressionLz4;
    infoAtEnd.atEnd = true;
    FSOptions raw = lz4;
    raw.blockKind = kCompressionNone;
    FSOptions noDirectory = lz4;
    noDirectory.directoryWithBlocks = false;
    FSOptions web = lz4;
    web.legacyWebSignature = true;
    const std::pair<const char*, Bytes> seeds[] = {
        {"fs-lz4", MakeFSArchive(files, lz4)},
        {"fs-lzma-streamed", MakeFSArchive(files, lzmaStreamed)},
        {"fs-lzma-blocks-and-information", MakeFSArchive(files, lzmaBlocks)},
        {"fs-lz4-information-at-end", MakeFSArchive(files, infoAtEnd)},
        {"fs-raw", MakeFSArchive(files, raw)},
        {"fs-no-directory", MakeFSArchive(files, noDirectory)},
        {"web-version-6", MakeFSArchive(files, web)},
        {"web-version-3", MakeLegacyStreamArchive(true, 3, files)},
        {"web-version-4", MakeLegacyStreamArchive(true, 4, files)},
        {"raw-version-1", MakeLegacyStreamArchive(false, 1, files)},
        {"indexed-lz4", MakeIndexedArchive(files, 2048, kCompressionLz4)},
        {"indexed-no-blocks", MakeIndexedArchive(files, 2048, kCompressionLz4, false)},
    };
    for (const auto& seed : seeds)
    {
        const std::string path = std::string(argv[1]) + "/" + seed.first;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(seed.second.data()), seed.second.size());
        printf("%s: %zu bytes\n", path.c_str(), seed.second.size());
    }
    return 0;
}
