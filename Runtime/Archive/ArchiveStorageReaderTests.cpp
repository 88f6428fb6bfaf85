#include "Runtime/Archive/ArchiveStorageReader.h"
#include "Runtime/Archive/ArchiveReadFile.h"
#include "Runtime/Archive/ArchiveTestHelpers.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <atomic>
#include <cstring>
#include <fstream>
#include <thread>

namespace
{
using archivetest::Bytes;
using shelltest::ScopedLogCapture;

// Serves archives held in memory under "bytes:/<name>", and can hold every
// read at a gate until the test opens it.
class ArchiveBytesHandler : public ScriptedFileSystemHandler
{
public:
    ArchiveBytesHandler() : ScriptedFileSystemHandler("Bytes", "bytes:/") {}

    void Put(const std::string& path, const Bytes& bytes)
    {
        m_Archives[path] = bytes;
        files[path] = bytes.size();
    }
    std::atomic<bool> gateClosed{false};
    std::atomic<int> waitingReads{0};

    bool ReadAt(FileEntryData& e, uint64_t position, uint64_t size, void* buffer, uint64_t& n) override
    {
        if (gateClosed.load())
        {
            ++waitingReads;
            while (gateClosed.load())
                std::this_thread::yield();
            --waitingReads;
        }
        const Bytes& bytes = m_Archives[e.GetPath()];
        n = position < bytes.size() ? std::min<uint64_t>(size, bytes.size() - position) : 0;
        if (n != 0)
            memcpy(buffer, bytes.data() + position, static_cast<size_t>(n));
        m_Position = position + n;
        return true;
    }
    bool Read(FileEntryData& e, uint64_t size, void* buffer, uint64_t& n) override { return ReadAt(e, m_Position, size, buffer, n); }
    bool Seek(FileEntryData& e, int64_t offset, FileSeekOrigin origin) override
    {
        const int64_t base = origin == kFileSeekBegin ? 0 : origin == kFileSeekCurrent ? int64_t(m_Position) : int64_t(GetSize(e));
        if (base + offset < 0)
            return false;
        m_Position = static_cast<uint64_t>(base + offset);
        return true;
    }
    int64_t GetPosition(FileEntryData&) override { return static_cast<int64_t>(m_Position); }

private:
    std::map<std::string, Bytes> m_Archives;
    uint64_t m_Position = 0;
};

class ArchiveStorageReaderTest : public ::testing::Test
{
protected:
    void SetUp() override { m_Registry.Get().Mount(&m_Handler); }
    void TearDown() override
    {
        for (ArchiveStorageReader* reader : m_Readers)
            reader->Release();
        m_Registry.Get().Unmount(&m_Handler);
    }

    // A reader over `bytes`, or null when the header does not read.
    ArchiveStorageReader* Open(const Bytes& bytes, ArchiveReadResult* result = nullptr, const char* name = "bytes:/a")
    {
        m_Handler.Put(name, bytes);
        ArchiveStorageReader* reader = NUVEX_NEW(ArchiveStorageReader, kMemFile)(kMemFile);
        m_Readers.push_back(reader);
        const ArchiveReadResult got = reader->ReadHeader(FileEntryData(name), 0);
        if (result != nullptr)
            *result = got;
        return got == kArchiveReadOk ? reader : nullptr;
    }

    // Every node's contents read through ArchiveReadFile, whole.
    static void ExpectNodes(ArchiveStorageReader& reader, const std::vector<archivetest::File>& files, const char* what)
    {
        ASSERT_TRUE(reader.IsDirectoryKnown()) << what;
        ASSERT_EQ(reader.GetNodes().size(), files.size()) << what;
        for (size_t i = 0; i < files.size(); ++i)
        {
            const ArchiveNode& node = reader.GetNodes()[i];
            EXPECT_STREQ(node.path.c_str(), files[i].path.c_str()) << what;
            ArchiveReadFile file(&reader, node);
            Bytes out(files[i].contents.size() + 10);
            uint64_t n = 0;
            ASSERT_TRUE(file.Read(out.size(), out.data(), n)) << what << " " << files[i].path;
            out.resize(static_cast<size_t>(n));
            EXPECT_EQ(out, files[i].contents) << what << " " << files[i].path;
        }
    }

    ScopedFileSystem m_Registry;
    ArchiveBytesHandler m_Handler;
    std::vector<ArchiveStorageReader*> m_Readers;
};
}

TEST_F(ArchiveStorageReaderTest, EveryLayoutReadsItsNodes)
{
    const std::vector<archivetest::File> files = archivetest::SampleFiles();
    struct LayoutCase
    {
        const char* what;
        Bytes archive;
        bool streamedCompressed;
    };
    archivetest::FSOptions lzmaStreamed;
    lzmaStreamed.blockKind = kCompressionLzma;
    lzmaStreamed.streamed = true;
    lzmaStreamed.blockSize = 150000;
    archivetest::FSOptions lz4InfoAtEnd;
    lz4InfoAtEnd.blocksInfoKind = kCompressionLz4;
    lz4InfoAtEnd.atEnd = true;
    archivetest::FSOptions lzmaInfo;
    lzmaInfo.blocksInfoKind = kCompressionLzma;
    lzmaInfo.blockKind = kCompressionLzma;
    archivetest::FSOptions raw;
    raw.blockKind = kCompressionNone;
    raw.blockSize = 4096;
    archivetest::FSOptions webSix;
    webSix.legacyWebSignature = true;
    archivetest::FSOptions versionZero;
    versionZero.formatVersion = 0;
    const LayoutCase cases[] = {
        {"NuvexFS LZ4", archivetest::MakeFSArchive(files), false},
        {"NuvexFS streamed LZMA", archivetest::MakeFSArchive(files, lzmaStreamed), true},
        {"NuvexFS LZ4 information at the end", archivetest::MakeFSArchive(files, lz4InfoAtEnd), false},
        {"NuvexFS LZMA information and blocks", archivetest::MakeFSArchive(files, lzmaInfo), false},
        {"NuvexFS raw", archivetest::MakeFSArchive(files, raw), false},
        {"NuvexWeb version 6", archivetest::MakeFSArchive(files, webSix), false},
        {"NuvexFS version 0", archivetest::MakeFSArchive(files, versionZero), false},
        {"NuvexRaw", archivetest::MakeLegacyStreamArchive(false, 3, files), false},
        {"NuvexArchive", archivetest::MakeIndexedArchive(files, 40000, kCompressionLz4), false},
    };
    for (const LayoutCase& c : cases)
    {
        ArchiveReadResult result;
        ArchiveStorageReader* reader = Open(c.archive, &result);
        ASSERT_NE(reader, nullptr) << c.what << " " << result;
        EXPECT_EQ(reader->HasStreamedCompressedBlocks(), c.streamedCompressed) << c.what;
        ExpectNodes(*reader, files, c.what);
        reader->CloseFile();
    }
}

TEST_F(ArchiveStorageReaderTest, AWebArchiveLearnsItsDirectoryFromDecodedData)
{
    const std::vector<archivetest::File> files = archivetest::SampleFiles();
    ArchiveStorageReader* reader = Open(archivetest::MakeLegacyStreamArchive(true, 3, files));
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->HasStreamedCompressedBlocks());
    EXPECT_FALSE(reader->IsDirectoryKnown()) << "not before the first decoded bytes";
    Bytes start(4096);
    uint64_t n = 0;
    ASSERT_TRUE(reader->Read(0, start.size(), start.data(), n));
    EXPECT_EQ(n, start.size());
    ExpectNodes(*reader, files, "NuvexWeb");

    // In small pieces the directory is collected until it parses.
    ArchiveStorageReader* pieces = Open(archivetest::MakeLegacyStreamArchive(true, 4, files), nullptr, "bytes:/b");
    ASSERT_NE(pieces, nullptr);
    for (uint64_t at = 0; at < 200 && !pieces->IsDirectoryKnown(); at += 7)
    {
        uint8_t piece[7];
        ASSERT_TRUE(pieces->Read(at, sizeof(piece), piece, n));
        if (at == 0)
        {
            EXPECT_FALSE(pieces->IsDirectoryKnown());
        }
    }
    ExpectNodes(*pieces, files, "NuvexWeb in pieces");
}

TEST_F(ArchiveStorageReaderTest, AWholeBlockIsDecodedIntoTheCallersBuffer)
{
    archivetest::FSOptions options;
    options.blockSize = 32768;
    const Bytes data = archivetest::Contents(100000, 9);
    ArchiveStorageReader* reader = Open(archivetest::MakeFSArchive({{"data", data}}, options));
    ASSERT_NE(reader, nullptr);
    Bytes block(32768);
    uint64_t n = 0;
    ASSERT_TRUE(reader->Read(32768, block.size(), block.data(), n));
    EXPECT_EQ(n, 32768u);
    EXPECT_EQ(0, memcmp(block.data(), data.data() + 32768, 32768));
    EXPECT_EQ(reader->GetCacheEntryCount(), 0u) << "no cache entry for a whole block";

    ASSERT_TRUE(reader->Read(32768 + 16384, 16384, block.data(), n));
    EXPECT_EQ(0, memcmp(block.data(), data.data() + 32768 + 16384, 16384));
    EXPECT_EQ(reader->GetCacheEntryCount(), 1u) << "half a block goes through the cache";

    // Across blocks, and past the end.
    Bytes across(50000);
    ASSERT_TRUE(reader->Read(20000, across.size(), across.data(), n));
    EXPECT_EQ(0, memcmp(across.data(), data.data() + 20000, 50000));
    ASSERT_TRUE(reader->Read(99990, 100, across.data(), n));
    EXPECT_EQ(n, 10u) << "a read running past the end stops there";
    EXPECT_FALSE(reader->Read(100000, 1, across.data(), n)) << "outside the data space";
    EXPECT_EQ(reader->GetDataSize(), 100000u);
}

TEST_F(ArchiveStorageReaderTest, TwoThreadsShareOneDecodeOfABlock)
{
    archivetest::FSOptions options;
    options.blockSize = 65536;
    const Bytes data = archivetest::Contents(65536, 4);
    ArchiveStorageReader* reader = Open(archivetest::MakeFSArchive({{"data", data}}, options));
    ASSERT_NE(reader, nullptr);
    const uint64_t stored = reader->GetBlocks()[0].compressedSize;
    const uint64_t before = reader->GetBytesFetched();

    m_Handler.gateClosed = true;
    Bytes first(1000);
    Bytes second(1000);
    uint64_t firstRead = 0;
    uint64_t secondRead = 0;
    std::thread decoding([&] { reader->Read(100, first.size(), first.data(), firstRead); });
    while (m_Handler.waitingReads.load() == 0)
        std::this_thread::yield();
    // The first thread holds the entry while it reads the stored bytes; the
    // second finds it and waits for the decode.
    std::thread sharing([&] { reader->Read(30000, second.size(), second.data(), secondRead); });
    while (reader->GetCacheEntryUsers(0) < 2)
        std::this_thread::yield();
    m_Handler.gateClosed = false;
    decoding.join();
    sharing.join();

    EXPECT_EQ(firstRead, 1000u);
    EXPECT_EQ(secondRead, 1000u);
    EXPECT_EQ(0, memcmp(first.data(), data.data() + 100, 1000));
    EXPECT_EQ(0, memcmp(second.data(), data.data() + 30000, 1000));
    EXPECT_EQ(reader->GetCacheEntryCount(), 1u);
    EXPECT_EQ(reader->GetBytesFetched() - before, stored) << "the block was read and decoded once";
}

TEST_F(ArchiveStorageReaderTest, StreamedWindowsContinueFromTheCachedOne)
{
    archivetest::FSOptions options;
    options.blockKind = kCompressionLzma;
    options.streamed = true;
    options.blockSize = 600000;
    const Bytes data = archivetest::Contents(600000, 6, true);
    ArchiveStorageReader* reader = Open(archivetest::MakeFSArchive({{"data", data}}, options));
    ASSERT_NE(reader, nullptr);
    const uint64_t stored = reader->GetBlocks()[0].compressedSize;
    const uint64_t start = reader->GetBytesFetched();

    Bytes out(5000);
    uint64_t n = 0;
    ASSERT_TRUE(reader->Read(200000, out.size(), out.data(), n));
    EXPECT_EQ(n, out.size());
    EXPECT_EQ(0, memcmp(out.data(), data.data() + 200000, out.size())) << "decoded from the block's start";
    const uint64_t afterFirst = reader->GetBytesFetched() - start;
    EXPECT_LT(afterFirst, stored) << "only as far as the window";

    ASSERT_TRUE(reader->Read(400000, out.size(), out.data(), n));
    EXPECT_EQ(0, memcmp(out.data(), data.data() + 400000, out.size()));
    EXPECT_EQ(reader->GetCacheEntryCount(), 1u);
    EXPECT_LE(reader->GetBytesFetched() - start, stored) << "continued, not started again";

    // Behind the window the block starts again in a fresh pass.
    ASSERT_TRUE(reader->Read(10, out.size(), out.data(), n));
    EXPECT_EQ(0, memcmp(out.data(), data.data() + 10, out.size()));
    Bytes whole(data.size());
    ASSERT_TRUE(reader->Read(0, whole.size(), whole.data(), n));
    EXPECT_EQ(whole, data) << "a whole streamed block in one call";
}

TEST_F(ArchiveStorageReaderTest, ReadFileSeeksAndReadsAtTheNodesEdges)
{
    const Bytes contents = archivetest::Contents(1000, 8);
    ArchiveStorageReader* reader = Open(archivetest::MakeFSArchive({{"pad", Bytes(77, 1)}, {"node", contents}}));
    ASSERT_NE(reader, nullptr);
    ArchiveReadFile file(reader, reader->GetNodes()[1]);
    EXPECT_TRUE(file.IsOpen());
    EXPECT_EQ(file.GetLength(), 1000u);
    EXPECT_FALSE(file.Seek(1000, kFileSeekBegin)) << "the node size itself is past the end";
    EXPECT_TRUE(file.Seek(999, kFileSeekBegin));
    uint8_t byte = 0;
    uint64_t n = 0;
    ASSERT_TRUE(file.Read(10, &byte, n));
    EXPECT_EQ(n, 1u) << "cut at the node's end";
    EXPECT_EQ(byte, contents[999]);
    EXPECT_TRUE(file.ReadAt(1000, 10, &byte, n));
    EXPECT_EQ(n, 0u) << "at exactly the node size: success, nothing read";
    EXPECT_FALSE(file.ReadAt(1001, 10, &byte, n));
    EXPECT_TRUE(file.Seek(1, kFileSeekEnd));
    EXPECT_EQ(file.GetPosition(), 999);
    EXPECT_TRUE(file.Seek(-999, kFileSeekCurrent));
    EXPECT_EQ(file.GetPosition(), 0);
    EXPECT_FALSE(file.Seek(-1, kFileSeekCurrent));
    EXPECT_FALSE(file.Seek(0, static_cast<FileSeekOrigin>(7)));
    ASSERT_TRUE(file.ReadAt(0, 1, &byte, n));
    EXPECT_EQ(byte, contents[0]) << "the node's first byte, not the archive's";
    EXPECT_FALSE(file.Write(1, &byte, n));
    EXPECT_FALSE(file.WriteAt(0, 1, &byte, n));
    EXPECT_FALSE(file.SetLength(0));
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_TRUE(file.Close());
}

TEST_F(ArchiveStorageReaderTest, BadArchivesAreRefusedWithOneMessageForMalformedOnly)
{
    const std::vector<archivetest::File> files = {{"a", archivetest::Contents(5000, 1)}, {"b", archivetest::Contents(3000, 2)}};
    const Bytes good = archivetest::MakeFSArchive(files);
    ArchiveHeader header;
    header.SetDefaults();
    const size_t infoAt = static_cast<size_t>(7 + 1 + 4 + 6 + strlen(GetArchiveEngineVersion()) + 1 + 8 + 4 + 4 + 4);

    // Patches an archive; the blocks information is stored raw, so its
    // fields sit at fixed places after the header.
    auto patched = [&](size_t at, std::initializer_list<uint8_t> bytes) {
        Bytes copy = good;
        size_t i = at;
        for (uint8_t b : bytes)
            copy[i++] = b;
        return copy;
    };
    const size_t block0 = infoAt + 16 + 4;
    const size_t nodesAt = block0 + 10 + 4;
    struct BadCase
    {
        const char* what;
        Bytes archive;
        ArchiveReadResult result;
    };
    archivetest::FSOptions rawBlocks;
    rawBlocks.blockKind = kCompressionNone;
    const Bytes raw = archivetest::MakeFSArchive(files, rawBlocks);
    Bytes rawSizesDisagree = raw;
    rawSizesDisagree[block0 + 3] ^= 1; // uncompressed size of a raw block
    const BadCase cases[] = {
        {"unknown signature", patched(0, {'X'}), kArchiveReadMalformed},
        {"cut inside the header", Bytes(good.begin(), good.begin() + 20), kArchiveReadNeedMoreData},
        {"cut inside the blocks information", Bytes(good.begin(), good.begin() + static_cast<long>(infoAt + 10)),
         kArchiveReadMalformed},
        {"a stored block of 0 bytes", patched(block0 + 4, {0, 0, 0, 0}), kArchiveReadMalformed},
        {"a block beyond the file", patched(block0 + 4, {0, 1, 0, 0}), kArchiveReadMalformed},
        {"a block claiming more than LZ4 can decode", patched(block0, {0x7F, 0, 0, 0}), kArchiveReadMalformed},
        {"a raw block whose sizes disagree", rawSizesDisagree, kArchiveReadMalformed},
        {"a node beyond the data", patched(nodesAt + 8, {0, 0, 0, 0, 0, 1, 0, 0}), kArchiveReadMalformed},
        {"a node whose end overflows", patched(nodesAt + 8, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
         kArchiveReadMalformed},
        {"a block count the information cannot hold", patched(infoAt + 16, {0, 0, 1, 0}), kArchiveReadNeedMoreData},
    };
    for (const BadCase& c : cases)
    {
        ScopedLogCapture log;
        ArchiveReadResult result;
        EXPECT_EQ(Open(c.archive, &result), nullptr) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
        if (c.result == kArchiveReadMalformed)
        {
            ASSERT_EQ(log.GetEntries().size(), 1u) << c.what;
            EXPECT_EQ(log.GetEntries()[0].message, "Unable to read header from archive file: bytes:/a") << c.what;
        }
        else
        {
            EXPECT_TRUE(log.GetEntries().empty()) << c.what << ": NeedMoreData is silent";
        }
    }
}

TEST_F(ArchiveStorageReaderTest, CompressedBlocksInformationMustLieInsideTheArchive)
{
    archivetest::FSOptions options;
    options.blocksInfoKind = kCompressionLz4;
    options.atEnd = true;
    Bytes archive = archivetest::MakeFSArchive(archivetest::SampleFiles(), options);
    // Total size smaller than the blocks information: its offset wraps.
    const size_t totalAt = 7 + 1 + 4 + 6 + strlen(GetArchiveEngineVersion()) + 1;
    for (int i = 0; i < 8; ++i)
        archive[totalAt + i] = i == 7 ? 3 : 0;
    ScopedLogCapture log;
    ArchiveReadResult result;
    EXPECT_EQ(Open(archive, &result), nullptr);
    EXPECT_EQ(result, kArchiveReadMalformed);
    EXPECT_EQ(log.GetEntries().size(), 1u);
}

TEST_F(ArchiveStorageReaderTest, AnArchiveThatCannotBeOpenedSaysSo)
{
    ScopedLogCapture log;
    ArchiveStorageReader* reader = NUVEX_NEW(ArchiveStorageReader, kMemFile)(kMemFile);
    m_Readers.push_back(reader);
    EXPECT_EQ(reader->ReadHeader(FileEntryData("bytes:/missing"), 0), kArchiveReadMalformed);
    ASSERT_EQ(log.GetEntries().size(), 1u) << "only the open's own message";
    EXPECT_EQ(log.GetEntries()[0].message, "Unable to open archive file: bytes:/missing");
}

TEST_F(ArchiveStorageReaderTest, TheLargestBlockEstimateAndWithoutDirectory)
{
    archivetest::FSOptions options;
    options.directoryWithBlocks = false;
    options.blockSize = 100000;
    ArchiveStorageReader* reader = Open(archivetest::MakeFSArchive({{"x", archivetest::Contents(250000, 3)}}, options));
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->IsDirectoryKnown());
    EXPECT_TRUE(reader->GetNodes().empty()) << "blocks and no nodes";
    ASSERT_EQ(reader->GetBlocks().size(), 3u);
    ASSERT_EQ(reader->GetUncompressedOffsets().size(), 4u);
    EXPECT_EQ(reader->GetUncompressedOffsets()[3], 250000u);
    float ratio = FLT_MAX;
    uint32_t largest = 65536;
    for (const ArchiveBlock& b : reader->GetBlocks())
    {
        ratio = std::min(ratio, float(b.compressedSize) / float(b.uncompressedSize));
        largest = std::max(largest, b.compressedSize);
    }
    EXPECT_EQ(reader->GetLargestBlockEstimate(), static_cast<uint32_t>(double(largest) / double(ratio)));
}

TEST(ArchiveStorageReaderNative, GetNativeFileRangeNeedsEveryBlockRaw)
{
    ScopedFileSystem registry;
    shelltest::ScopedTemporaryFolder folder;
    ASSERT_TRUE(folder.IsValid());
    const Bytes contents = archivetest::Contents(9000, 5);
    const std::vector<archivetest::File> files = {{"first", Bytes(3000, 7)}, {"second", contents}};
    archivetest::FSOptions raw;
    raw.blockKind = kCompressionNone;
    raw.blockSize = 4096;
    for (bool compressed : {false, true})
    {
        const std::string path = folder.Path() + (compressed ? "/lz4.nuvex3d" : "/raw.nuvex3d");
        const Bytes archive = compressed ? archivetest::MakeFSArchive(files) : archivetest::MakeFSArchive(files, raw);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(archive.data()), archive.size());
        ArchiveStorageReader* reader = NUVEX_NEW(ArchiveStorageReader, kMemFile)(kMemFile);
        ASSERT_EQ(reader->ReadHeader(FileEntryData(path.c_str()), 0), kArchiveReadOk);
        core::string native;
        uint64_t offset = 0;
        uint64_t size = 0;
        const bool found = reader->GetNativeFileRange(reader->GetNodes()[1], native, offset, size);
        EXPECT_EQ(found, !compressed);
        if (found)
        {
            EXPECT_STREQ(native.c_str(), path.c_str());
            EXPECT_EQ(size, contents.size());
            ASSERT_LE(offset + size, archive.size());
            EXPECT_EQ(0, memcmp(archive.data() + offset, contents.data(), contents.size())) << "the node's bytes in the file";
        }
        reader->CloseFile();
        reader->Release();
    }
}
