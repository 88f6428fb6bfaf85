#include "Runtime/Archive/ArchiveStorageConverter.h"
#include "Runtime/Archive/ArchiveStorageReader.h"
#include "Runtime/Archive/ArchiveTestHelpers.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Utilities/CRC32.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

namespace
{
using archivetest::Bytes;

// Begins the output when the header is read, the way the bundle loads do,
// and records what it was told.
class ConverterTestListener : public IArchiveStorageConverterListener
{
public:
    bool OnHeaderRead(ArchiveStorageConverter& converter, ArchiveStorageReader& source) override
    {
        ++headerCalls;
        largestBlockEstimate = source.GetLargestBlockEstimate();
        if (!answerHeader)
            return false;
        recompress = converter.NeedsRecompression(kind);
        return converter.BeginConversion(path.c_str(), kind, chunkSize);
    }
    bool OnDirectoryRead(ArchiveStorageConverter& converter, ArchiveStorageReader&) override
    {
        ++directoryCalls;
        sawNodes = converter.GetSourceNodes() != nullptr;
        return answerDirectory;
    }

    std::string path;
    int32_t kind = kCompressionLz4;
    uint32_t chunkSize = 131072;
    bool answerHeader = true;
    bool answerDirectory = true;
    int headerCalls = 0;
    int directoryCalls = 0;
    bool recompress = false;
    bool sawNodes = false;
    uint32_t largestBlockEstimate = 0;
};

class ArchiveStorageConverterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BuildCRC32Table();
        ASSERT_TRUE(m_Folder.IsValid());
    }

    static Bytes ReadFileBytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // Feeds `source` in pieces; answers Finish's result.
    static bool Convert(ArchiveStorageConverter& converter, const Bytes& source, size_t piece, uint32_t* check = nullptr,
                        size_t stopAt = SIZE_MAX)
    {
        const size_t end = std::min(stopAt, source.size());
        for (size_t at = 0; at < end; at += piece)
            if (converter.AddData(source.data() + at, std::min(piece, end - at)) < 0)
                return false;
        return converter.Finish(check);
    }

    // Every file's bytes read back from the archive at `path`.
    static void ExpectFiles(const std::string& path, const std::vector<archivetest::File>& files)
    {
        ArchiveStorageReader* reader = NUVEX_NEW(ArchiveStorageReader, kMemFile)(kMemFile);
        ASSERT_EQ(reader->ReadHeader(FileEntryData(path.c_str()), 0), kArchiveReadOk);
        EXPECT_FALSE(reader->HasStreamedCompressedBlocks());
        ASSERT_EQ(reader->GetNodes().size(), files.size());
        for (size_t i = 0; i < files.size(); ++i)
        {
            const ArchiveNode& node = reader->GetNodes()[i];
            EXPECT_EQ(node.path, files[i].path.c_str());
            EXPECT_EQ(node.flags, files[i].flags);
            Bytes out(static_cast<size_t>(node.size));
            uint64_t n = 0;
            EXPECT_TRUE(out.empty() || reader->Read(node.offset, node.size, out.data(), n));
            EXPECT_TRUE(out == files[i].contents) << files[i].path;
        }
        reader->CloseFile();
        reader->Release();
    }

    ScopedFileSystem m_Registry;
    shelltest::ScopedTemporaryFolder m_Folder;
};

TEST_F(ArchiveStorageConverterTest, ASourceWithTheWantedCompressionIsCopiedUnchanged)
{
    archivetest::FSOptions options;
    options.blockKind = kCompressionLz4HighCompression;
    const Bytes source = archivetest::MakeFSArchive(archivetest::SampleFiles(), options);
    for (bool threaded : {false, true})
    {
        ConverterTestListener listener;
        listener.path = m_Folder.Child(threaded ? "copy-threaded" : "copy");
        ArchiveStorageConverter converter(&listener, threaded);
        uint32_t check = 77;
        ASSERT_TRUE(Convert(converter, source, 65536, &check)) << threaded;
        EXPECT_FALSE(listener.recompress) << "an LZ4 request accepts high-compression blocks";
        EXPECT_EQ(check, 0u);
        EXPECT_EQ(listener.headerCalls, 1);
        EXPECT_EQ(listener.directoryCalls, 1);
        EXPECT_TRUE(listener.sawNodes);
        EXPECT_TRUE(ReadFileBytes(listener.path) == source) << threaded;
        EXPECT_EQ(converter.GetSourceSize(), source.size());
        EXPECT_FLOAT_EQ(converter.GetProgress(), 1.0f);
    }
}

TEST_F(ArchiveStorageConverterTest, AStreamedLzmaSourceIsRecompressed)
{
    struct RecompressCase
    {
        int32_t kind;
        bool threaded;
        size_t piece;
    };
    const RecompressCase cases[] = {
        {kCompressionLz4, false, 1000},
        {kCompressionLz4, true, 65536},
        {kCompressionNone, false, 65536},
        {kCompressionNone, true, 4096},
    };
    archivetest::FSOptions options;
    options.blockKind = kCompressionLzma;
    options.streamed = true;
    options.blockSize = 1 << 20; // one block
    const std::vector<archivetest::File> files = archivetest::SampleFiles(2);
    const Bytes source = archivetest::MakeFSArchive(files, options);
    for (const RecompressCase& c : cases)
    {
        ConverterTestListener listener;
        listener.path = m_Folder.Child("recompressed-" + std::to_string(c.kind) + (c.threaded ? "-t" : ""));
        listener.kind = c.kind;
        ArchiveStorageConverter converter(&listener, c.threaded);
        uint32_t check = 77;
        ASSERT_TRUE(Convert(converter, source, c.piece, &check)) << c.kind << " " << c.threaded;
        EXPECT_TRUE(listener.recompress);
        EXPECT_EQ(check, 0u) << "the converter writes the blocks information at the end";
        ExpectFiles(listener.path, files);
        // The expected size counts the source's one block; the output has
        // one per 128 KiB chunk (or one stream).
        const uint64_t outputBlocks = c.kind == kCompressionNone ? 1 : (converter.GetExpectedSize() + 131071) / 131072;
        const uint64_t bound = converter.GetExpectedSize() - 10 + 10 * outputBlocks;
        if (c.kind == kCompressionNone)
        {
            EXPECT_EQ(std::filesystem::file_size(listener.path), bound);
        }
        else
        {
            EXPECT_LT(std::filesystem::file_size(listener.path), bound);
        }
    }
}

TEST_F(ArchiveStorageConverterTest, SizesAndProgressBeforeAndAfterTheHeader)
{
    archivetest::FSOptions options;
    options.blockKind = kCompressionNone;
    const std::vector<archivetest::File> files = archivetest::SampleFiles();
    const Bytes source = archivetest::MakeFSArchive(files, options);
    ConverterTestListener listener;
    listener.path = m_Folder.Child("progress");
    ArchiveStorageConverter converter(&listener, false);
    EXPECT_EQ(converter.GetExpectedSize(), 0u);
    EXPECT_EQ(converter.GetSourceSize(), 0u);
    EXPECT_EQ(converter.GetProgress(), 0.0f);
    EXPECT_EQ(converter.GetSourceNodes(), nullptr);
    // The input ring passes on whole 32 KiB blocks: 40,000 bytes show one.
    ASSERT_GE(converter.AddData(source.data(), 40000), 0);
    EXPECT_EQ(listener.headerCalls, 1);
    EXPECT_TRUE(listener.recompress) << "raw blocks for an LZ4 request";
    EXPECT_EQ(converter.GetSourceSize(), source.size());
    uint64_t data = 0;
    uint64_t paths = 0;
    for (const archivetest::File& f : files)
    {
        data += f.contents.size();
        paths += f.path.size() + 21;
    }
    ArchiveHeader header;
    header.SetDefaults();
    const uint64_t blocks = (data + 65535) / 65536;
    EXPECT_EQ(converter.GetExpectedSize(), data + header.GetHeaderSize() + 20 + 10 * blocks + 4 + paths);
    EXPECT_EQ(converter.GetProgress(), 0.0f) << "the first block has not arrived whole";
    ASSERT_GE(converter.AddData(source.data() + 40000, 100000), 0);
    EXPECT_EQ(converter.GetProgress(), 0.0f) << "the first 128 KiB chunk spans two source blocks";
    ASSERT_GE(converter.AddData(source.data() + 140000, 50000), 0);
    EXPECT_GT(converter.GetProgress(), 0.0f);
    EXPECT_LT(converter.GetProgress(), 1.0f);
    ASSERT_GE(converter.AddData(source.data() + 190000, source.size() - 190000), 0);
    ASSERT_TRUE(converter.Finish(nullptr));
    EXPECT_FLOAT_EQ(converter.GetProgress(), 1.0f);
    ExpectFiles(listener.path, files);
}

TEST_F(ArchiveStorageConverterTest, AListenerThatAnswersFalseStopsTheConversion)
{
    const Bytes source = archivetest::MakeFSArchive(archivetest::SampleFiles());
    for (bool threaded : {false, true})
    {
        for (int which = 0; which < 2; ++which)
        {
            ConverterTestListener listener;
            listener.path = m_Folder.Child("stopped");
            listener.answerHeader = which != 0;
            listener.answerDirectory = which != 1;
            ArchiveStorageConverter converter(&listener, threaded);
            EXPECT_FALSE(Convert(converter, source, 4096)) << threaded << which;
            EXPECT_EQ(listener.headerCalls, 1);
            EXPECT_EQ(listener.directoryCalls, which == 0 ? 0 : 1);
        }
    }
}

TEST_F(ArchiveStorageConverterTest, InputThatEndsEarlyFailsFinish)
{
    archivetest::FSOptions options;
    options.blockKind = kCompressionLzma;
    const Bytes compressed = archivetest::MakeFSArchive(archivetest::SampleFiles(), options);
    const Bytes plain = archivetest::MakeFSArchive(archivetest::SampleFiles());
    for (bool threaded : {false, true})
    {
        for (const Bytes* source : {&compressed, &plain})
        {
            ConverterTestListener listener;
            listener.path = m_Folder.Child("short");
            ArchiveStorageConverter converter(&listener, threaded);
            EXPECT_FALSE(Convert(converter, *source, 8192, nullptr, source->size() - 100)) << threaded;
            ArchiveStorageConverter headerOnly(&listener, threaded);
            EXPECT_FALSE(Convert(headerOnly, *source, 8192, nullptr, 10)) << threaded;
        }
    }
    // Blocks information at the end without a total size: it never gets a
    // size, so the conversion cannot finish.
    options.atEnd = true;
    options.totalSizeKnown = false;
    const Bytes sizeless = archivetest::MakeFSArchive(archivetest::SampleFiles(), options);
    ConverterTestListener listener;
    listener.path = m_Folder.Child("sizeless");
    ArchiveStorageConverter converter(&listener, false);
    EXPECT_FALSE(Convert(converter, sizeless, 8192));
}

TEST_F(ArchiveStorageConverterTest, TheThreadedRingLimitIsComputedIn64BitsAndHoldsAWholeBlock)
{
    // One LZMA block that claims 1,431,655,766 decoded bytes from 1 MiB:
    // three times that estimate wraps to 2 in 32-bit arithmetic, which would
    // bound the ring below the block's own stored size.
    const uint32_t storedSize = 1 << 20;
    const uint32_t decodedSize = 1431655766u;
    ArchiveBlocksInfo info;
    ArchiveBlock& block = info.blocks.emplace_back();
    block.uncompressedSize = decodedSize;
    block.compressedSize = storedSize;
    block.flags = kCompressionLzma;
    ArchiveNodeList nodes(kMemFile);
    ArchiveNode& node = nodes.emplace_back();
    node.size = decodedSize;
    node.flags = kArchiveNodeSerializedFile;
    node.path = "CAB-huge";
    const Bytes tables = archivetest::WrittenBytes(
        [&](FileAccessor& a) { return WriteArchiveBlocksInfo(a, info) && WriteArchiveDirectory(a, nodes); });
    ArchiveHeader header;
    header.SetDefaults();
    header.flags = kArchiveDirectoryWithBlocks;
    header.compressedBlocksInfoSize = header.uncompressedBlocksInfoSize = static_cast<uint32_t>(tables.size());
    header.totalSize = header.GetHeaderSize() + tables.size() + storedSize;
    Bytes source = archivetest::WrittenBytes([&](FileAccessor& a) { return WriteArchiveHeader(a, header); });
    archivetest::Append(source, tables);

    ConverterTestListener listener;
    listener.path = m_Folder.Child("huge");
    ArchiveStorageConverter converter(&listener, true);
    EXPECT_FALSE(Convert(converter, source, source.size())) << "the block's bytes never arrive";
    ASSERT_EQ(listener.headerCalls, 1);
    ASSERT_TRUE(listener.recompress);
    const uint64_t estimate = std::max<uint64_t>(3ull * listener.largestBlockEstimate, 131072);
    const uint64_t expected = std::max<uint64_t>(estimate * 2 / 32768 + 2, storedSize / 32768 + 2);
    EXPECT_EQ(converter.GetInputBlockLimit(), std::min<uint64_t>(expected, UINT32_MAX));
    EXPECT_GE(converter.GetInputBlockLimit(), storedSize / 32768 + 2);
}
} // namespace
