// Fuzz target: an archive of any bytes, opened from a file in memory
// ("mem:/"). ArchiveStorageReader::ReadHeader must answer Ok, NeedMoreData
// or Malformed without crashing or sizing buffers from lies; when it answers
// Ok, every node is read through ArchiveReadFile whole, then in odd pieces
// with seeks, and must give the same bytes both ways.
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Archive/ArchiveReadFile.h"
#include "Runtime/Archive/ArchiveStorageReader.h"
#include "Runtime/Archive/MemoryFileSystem.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Threads/Thread.h"
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
// Nodes are read up to this many bytes each, so one input stays quick.
constexpr uint64_t kArchiveFuzzMaxNodeBytes = uint64_t(1) << 20;
const char* const kArchiveFuzzPath = "mem:/fuzz/archive";

bool ArchiveFuzzQuietLog(int, const char*, va_list)
{
    return true;
}

void ArchiveFuzzReadNode(ArchiveStorageReader* reader, const ArchiveNode& node)
{
    ArchiveReadFile file(reader, node);
    const uint64_t size = node.size < kArchiveFuzzMaxNodeBytes ? node.size : kArchiveFuzzMaxNodeBytes;
    std::vector<uint8_t> whole(static_cast<size_t>(size));
    uint64_t wholeRead = 0;
    if (!file.ReadAt(0, size, whole.data(), wholeRead))
        return;
    // Odd pieces from the start, stepping with Seek; a piece that cannot be
    // read ends the walk.
    std::vector<uint8_t> pieces(static_cast<size_t>(size));
    static const uint64_t kPieceSizes[] = {1, 7, 333, 4093, 65537};
    uint64_t at = 0;
    for (size_t i = 0; at < size; ++i)
    {
        const uint64_t piece = std::min<uint64_t>(kPieceSizes[i % 5], size - at);
        if (!file.Seek(static_cast<int64_t>(at), kFileSeekBegin))
            break;
        uint64_t got = 0;
        if (!file.Read(piece, pieces.data() + at, got) || got == 0)
            break;
        at += got;
    }
    // The same bytes both ways (the pieces only as far as both got).
    const uint64_t common = std::min(at, wholeRead);
    if (common != 0 && memcmp(whole.data(), pieces.data(), static_cast<size_t>(common)) != 0)
        abort();
    uint8_t end = 0;
    uint64_t endRead = 0;
    file.ReadAt(node.size, 1, &end, endRead);
    file.Seek(1, kFileSeekEnd);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Thread::SetMainThreadID();
    GetMemoryManager().InitializeMainThread();
    SetLogConsoleCallback(&ArchiveFuzzQuietLog);
    InstallMemoryFileSystemServices();
    CreateFileSystem()->AcquireMemoryFileSystem();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        FileAccessor writer;
        uint64_t written = 0;
        if (!writer.Open(kArchiveFuzzPath, kFileOpenWrite) || !writer.Write(size, data, written))
            abort();
    }
    ArchiveStorageReader* reader = NUVEX_NEW(ArchiveStorageReader, kMemFile)(kMemFile);
    if (reader->ReadHeader(FileEntryData(kArchiveFuzzPath), 0) == kArchiveReadOk)
    {
        // A "NuvexWeb" directory is learnt from the first decoded bytes.
        if (!reader->IsDirectoryKnown() && reader->GetDataSize() != 0)
        {
            std::vector<uint8_t> start(static_cast<size_t>(std::min<uint64_t>(reader->GetDataSize(), 65536)));
            uint64_t got = 0;
            reader->Read(0, start.size(), start.data(), got);
        }
        if (reader->IsDirectoryKnown())
        {
            for (const ArchiveNode& node : reader->GetNodes())
                ArchiveFuzzReadNode(reader, node);
        }
        // Past the end of the data space, and across all of it.
        uint8_t byte = 0;
        uint64_t got = 0;
        reader->Read(reader->GetDataSize(), 1, &byte, got);
        reader->CloseFile();
    }
    reader->Release();
    GetFileSystem()->DeletePath(kArchiveFuzzPath, false);
    return 0;
}
