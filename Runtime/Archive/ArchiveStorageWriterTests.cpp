#include "Runtime/Archive/ArchiveStorageWriter.h"
#include "Runtime/Archive/ArchiveReadFile.h"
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
using shelltest::ScopedLogCapture;

class ArchiveStorageWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BuildCRC32Table();
        ASSERT_TRUE(m_Folder.IsValid());
    }

    std::string PathOf(const char* name) const { return m_Folder.Child(name); }

    static bool HasMessage(const ScopedLogCapture& log, const std::string& text)
    {
        for (const auto& entry : log.GetEntries())
            if (entry.message == text)
                return true;
        return false;
    }

    // The whole data space and the nodes read back through a reader.
    static void ExpectReadsBack(const std::string& path, const Bytes& data, const ArchiveNodeList& nodes)
    {
        ArchiveStorageReader* reader = NUVEX_NEW(ArchiveStorageReader, kMemFile)(kMemFile);
        ASSERT_EQ(reader->ReadHeader(FileEntryData(path.c_str()), 0), kArchiveReadOk) << path;
        EXPECT_EQ(reader->GetDataSize(), data.size());
        Bytes out(data.size());
        uint64_t n = 0;
        EXPECT_TRUE(data.empty() || reader->Read(0, out.size(), out.data(), n));
        EXPECT_EQ(n, data.size());
        EXPECT_TRUE(out == data) << path;
        ASSERT_EQ(reader->GetNodes().size(), nodes.size());
        for (size_t i = 0; i < nodes.size(); ++i)
        {
            EXPECT_EQ(reader->GetNodes()[i].path, nodes[i].path);
            EXPECT_EQ(reader->GetNodes()[i].offset, nodes[i].offset);
            EXPECT_EQ(reader->GetNodes()[i].size, nodes[i].size);
            EXPECT_EQ(reader->GetNodes()[i].flags, nodes[i].flags);
        }
        reader->CloseFile();
        reader->Release();
    }

    ScopedFileSystem m_Registry;
    shelltest::ScopedTemporaryFolder m_Folder;
};

struct ArchiveWriterCase
{
    const char* name;
    bool blocksInfoFirst;
    bool streamed;
    int32_t kind;
    uint64_t chunkSize;
    uint64_t feedPiece; // bytes per AddData call
};

TEST_F(ArchiveStorageWriterTest, EveryLayoutReadsBackByteEqual)
{
    const ArchiveWriterCase cases[] = {
        {"end-lz4", false, false, kCompressionLz4, 131072, 100000},
        {"first-lz4", true, false, kCompressionLz4, 131072, 131072},
        {"end-raw", false, false, kCompressionNone, 65536, 7000},
        {"first-raw-small-chunks", true, false, kCompressionNone, 4096, 100000},
        {"end-streamed", false, true, kCompressionNone, UINT32_MAX, 50000},
        {"first-streamed", true, true, kCompressionNone, UINT32_MAX, 300000},
    };
    Bytes data = archivetest::Contents(300000, 5);
    const Bytes noise = archivetest::Contents(70000, 9, true);
    data.insert(data.end(), noise.begin(), noise.end());
    for (const ArchiveWriterCase& c : cases)
    {
        const std::string path = PathOf(c.name);
        ArchiveStorageWriter writer;
        ASSERT_TRUE(writer.Open(path.c_str(), c.blocksInfoFirst)) << c.name;
        EXPECT_EQ(std::filesystem::exists(path + ".tmp"), c.blocksInfoFirst) << c.name;
        ASSERT_TRUE(writer.BeginBlock(c.streamed, c.kind, 1, c.chunkSize)) << c.name;
        for (size_t at = 0; at < data.size(); at += c.feedPiece)
            ASSERT_TRUE(writer.AddData(data.data() + at, std::min<uint64_t>(c.feedPiece, data.size() - at))) << c.name;
        ASSERT_TRUE(writer.AddNode("CAB-a", kArchiveNodeSerializedFile, 0, 300000));
        ASSERT_TRUE(writer.AddNode("CAB-a.resS", 0, 300000, noise.size()));
        uint32_t check = 12345;
        ASSERT_TRUE(writer.Finalize(&check)) << c.name;
        EXPECT_EQ(check, c.blocksInfoFirst ? ComputeCRC32(data.data(), data.size()) : 0u) << c.name;
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp")) << c.name;
        EXPECT_EQ(std::filesystem::file_size(path), writer.GetHeader().totalSize) << c.name;
        EXPECT_EQ(writer.GetDataAdded(), data.size());
        EXPECT_EQ((writer.GetHeader().flags & kArchiveBlocksInfoAtEnd) != 0, !c.blocksInfoFirst) << c.name;
        if (c.streamed)
        {
            ASSERT_EQ(writer.GetBlocks().size(), 1u) << c.name;
            EXPECT_EQ(writer.GetBlocks()[0].flags, kArchiveBlockStreamed) << c.name;
        }
        else
        {
            EXPECT_EQ(writer.GetBlocks().size(), (data.size() + c.chunkSize - 1) / c.chunkSize) << c.name;
        }
        ExpectReadsBack(path, data, writer.GetNodes());
    }
}

TEST_F(ArchiveStorageWriterTest, AChunkThatDoesNotShrinkIsStoredRawAndAShortOneEndsTheBlock)
{
    Bytes data = archivetest::Contents(131072, 3);
    const Bytes noise = archivetest::Contents(131072, 4, true);
    data.insert(data.end(), noise.begin(), noise.end());
    const Bytes tail = archivetest::Contents(1000, 6);
    data.insert(data.end(), tail.begin(), tail.end());
    const std::string path = PathOf("mixed");
    ArchiveStorageWriter writer;
    ASSERT_TRUE(writer.Open(path.c_str(), false));
    ASSERT_TRUE(writer.BeginBlock(false, kCompressionLz4, 1, 131072));
    ASSERT_TRUE(writer.AddData(data.data(), data.size()));
    // An empty block between two others adds no block entry.
    ASSERT_TRUE(writer.BeginBlock(false, kCompressionLz4, 1, 131072));
    ASSERT_TRUE(writer.AddNode("all", 0, 0, data.size()));
    ASSERT_TRUE(writer.Finalize(nullptr));
    ASSERT_EQ(writer.GetBlocks().size(), 3u);
    EXPECT_EQ(writer.GetBlocks()[0].GetCompressionKind(), kCompressionLz4);
    EXPECT_LT(writer.GetBlocks()[0].compressedSize, 131072u);
    EXPECT_EQ(writer.GetBlocks()[1].GetCompressionKind(), kCompressionNone) << "noise does not shrink";
    EXPECT_EQ(writer.GetBlocks()[1].compressedSize, 131072u);
    EXPECT_EQ(writer.GetBlocks()[2].GetCompressionKind(), kCompressionLz4);
    EXPECT_EQ(writer.GetBlocks()[2].uncompressedSize, 1000u);
    ExpectReadsBack(path, data, writer.GetNodes());
}

TEST_F(ArchiveStorageWriterTest, NodesMustBeUniqueAndMustNotOverlap)
{
    struct NodeCase
    {
        uint64_t offset, size;
        bool accepted;
        const char* message;
    };
    const NodeCase cases[] = {
        {5, 10, false, "Node 'n' overlaps with existing node 'base' in the archive"},
        {10, 10, true, nullptr},
        {5, 0, false, "Node 'n' overlaps with existing node 'base' in the archive"},
        {0, 0, true, nullptr}, // at the very start it names no byte of the other
        {20, 0, true, nullptr},
    };
    for (const NodeCase& c : cases)
    {
        ArchiveStorageWriter writer;
        ASSERT_TRUE(writer.Open(PathOf("nodes").c_str(), false));
        ASSERT_TRUE(writer.AddNode("base", 0, 0, 10));
        ScopedLogCapture log;
        EXPECT_EQ(writer.AddNode("n", 0, c.offset, c.size), c.accepted) << c.offset << "+" << c.size;
        if (c.message != nullptr)
        {
            EXPECT_TRUE(HasMessage(log, c.message)) << c.offset << "+" << c.size;
        }
        ScopedLogCapture again;
        EXPECT_FALSE(writer.AddNode("base", 0, 100, 1));
        EXPECT_TRUE(HasMessage(again, "Node 'base' already exists in the archive"));
    }
}

TEST_F(ArchiveStorageWriterTest, DataBeforeAnyBlockIsRefused)
{
    const std::string path = PathOf("noblock");
    ArchiveStorageWriter writer;
    ASSERT_TRUE(writer.Open(path.c_str(), false));
    ScopedLogCapture log;
    const uint8_t byte = 1;
    EXPECT_FALSE(writer.AddData(&byte, 1));
    EXPECT_TRUE(HasMessage(log, "BeginBlock must be called before adding any data to the archive '" + path + "'!"));
}

TEST_F(ArchiveStorageWriterTest, OpenAndCompressorFailuresAreReported)
{
    ScopedLogCapture log;
    ArchiveStorageWriter writer;
    const std::string missing = PathOf("no/such/folder/a");
    EXPECT_FALSE(writer.Open(missing.c_str(), false));
    EXPECT_EQ(log.GetEntries().size(), 1u);
    EXPECT_EQ(log.GetEntries()[0].message.rfind("Unable to open archive file for writing: '" + missing + "', error: ", 0), 0u);

    ArchiveStorageWriter lzma;
    ASSERT_TRUE(lzma.Open(PathOf("lzma").c_str(), false));
    EXPECT_FALSE(lzma.BeginBlock(false, kCompressionLzma, 1, 65536)) << "no LZMA encoder here";
    EXPECT_FALSE(lzma.BeginBlock(true, kCompressionLz4, 1, 65536)) << "LZ4 cannot stream";
}
} // namespace
