#include "Runtime/Archive/ArchiveFormat.h"
#include "Runtime/Archive/ArchiveTestHelpers.h"
#include "Runtime/Archive/MemoryFile.h"
#include "Runtime/File/FileAccessor.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using archivetest::Bytes;

// An accessor over bytes in memory (lent, not copied).
struct ArchiveFormatBytes
{
    explicit ArchiveFormatBytes(const Bytes& bytes) : copy(bytes)
    {
        FileEntryData entry = MakeMemoryFileEntry(kMemFile, kFileOpenRead, copy.data(), copy.size(), false);
        opened = accessor.Open(entry, kFileOpenRead);
    }
    Bytes copy;
    FileAccessor accessor;
    bool opened = false;
};

Bytes ArchiveFormatFSHeader(const char* signature, uint32_t version, const char* engine, uint64_t total, uint32_t compressed,
                            uint32_t uncompressed, uint32_t flags)
{
    Bytes out;
    archivetest::PutText(out, signature);
    archivetest::PutUInt32(out, version);
    archivetest::PutText(out, "5.x.x");
    archivetest::PutText(out, engine);
    archivetest::PutUInt64(out, total);
    archivetest::PutUInt32(out, compressed);
    archivetest::PutUInt32(out, uncompressed);
    archivetest::PutUInt32(out, flags);
    return out;
}

ArchiveReadResult ArchiveFormatReadFSHeader(const Bytes& bytes, ArchiveHeader& header)
{
    ArchiveFormatBytes in(bytes);
    ArchiveReadResult result = ReadArchiveSignature(in.accessor, header);
    if (result == kArchiveReadOk && header.HasSignature(kArchiveSignatureFS))
        result = ReadArchiveHeader(in.accessor, header);
    return result;
}
}

TEST(ArchiveHeader, DefaultsAndHeaderLength)
{
    SetArchiveEngineVersion("1.0.0f1 xy");
    ArchiveHeader header;
    header.SetDefaults();
    EXPECT_STREQ(header.signature.c_str(), "NuvexFS");
    EXPECT_EQ(header.formatVersion, 6u);
    EXPECT_STREQ(header.versionFamily.c_str(), "5.x.x");
    EXPECT_STREQ(header.engineVersion.c_str(), "1.0.0f1 xy");
    EXPECT_EQ(header.flags, 0u);
    EXPECT_EQ(header.GetHeaderSize(), 7u + 5 + 10 + 27);
    const Bytes written = archivetest::WrittenBytes([&](FileAccessor& a) { return WriteArchiveHeader(a, header); });
    EXPECT_EQ(written.size(), 49u) << "the formula is the stored length";
    SetArchiveEngineVersion(nullptr);
}

TEST(ArchiveHeader, EachLayoutLocatesItsBlocksInformationAndData)
{
    // Signature, flags, total size, compressed size; then the three answers.
    struct LocateCase
    {
        const char* signature;
        uint32_t flags;
        uint64_t total;
        uint32_t compressed;
        uint64_t blocksInfo;
        uint64_t data;
        uint64_t needed;
    };
    // Header length of "NuvexFS" with "5.x.x" and "1.0": 7 + 5 + 3 + 27 = 42.
    const LocateCase cases[] = {
        {"NuvexFS", 0, 1000, 100, 42, 142, 142},
        {"NuvexFS", kArchiveBlocksInfoAtEnd, 1000, 100, 900, 42, 1000},
        {"NuvexFS", kArchiveBlocksInfoAtEnd, 0, 100, UINT64_MAX, 42, 0},
        {"NuvexFS", kArchiveLegacyWebSignature, 1000, 100, 5 + 3 + 36, 144, 144},
        {"NuvexWeb", 0, 0, 60, 9, 60, 60},
        {"NuvexRaw", 0, 500, 60, 9, 60, 60},
        {"NuvexRaw", kArchiveBlocksInfoAtEnd, 0, 60, UINT64_MAX, 0, 0},
        {"NuvexArchive", kArchiveDirectoryWithBlocks, 0, 300, 12 + 5 + 3 + 27, 300, 47 + 300},
    };
    for (const LocateCase& c : cases)
    {
        ArchiveHeader header;
        header.SetDefaults();
        header.signature = c.signature;
        header.engineVersion = "1.0";
        header.flags = c.flags;
        header.totalSize = c.total;
        header.compressedBlocksInfoSize = c.compressed;
        EXPECT_EQ(header.GetBlocksInfoOffset(), c.blocksInfo) << c.signature << " " << c.flags;
        EXPECT_EQ(header.GetDataOffset(), c.data) << c.signature << " " << c.flags;
        EXPECT_EQ(header.GetBytesNeededForDirectory(), c.needed) << c.signature << " " << c.flags;
    }
}

TEST(ArchiveHeader, AWebSignatureOfVersionSixReadsAsTheCurrentLayout)
{
    for (uint32_t flags : {uint32_t(kArchiveLegacyWebSignature), 0u})
    {
        ArchiveHeader header;
        ASSERT_EQ(ArchiveFormatReadFSHeader(ArchiveFormatFSHeader("NuvexWeb", 6, "1.0.0f1 xy", 500, 10, 20, flags), header),
                  kArchiveReadOk);
        EXPECT_STREQ(header.signature.c_str(), "NuvexFS") << "taken as the current signature";
        EXPECT_EQ(header.flags, flags);
        EXPECT_EQ(header.GetBlocksInfoOffset(), flags != 0 ? 5u + 10 + 36 : 7u + 5 + 10 + 27)
            << "the stored flags decide the header length";
    }
    // Below version 6 it stays a web archive.
    ArchiveHeader older;
    Bytes bytes;
    archivetest::PutText(bytes, "NuvexWeb");
    archivetest::PutUInt32(bytes, 3);
    ArchiveFormatBytes in(bytes);
    EXPECT_EQ(ReadArchiveSignature(in.accessor, older), kArchiveReadOk);
    EXPECT_STREQ(older.signature.c_str(), "NuvexWeb");
    EXPECT_EQ(in.accessor.GetPosition(), 9) << "the version was only peeked";
}

TEST(ArchiveHeader, MalformedAgainstNeedMoreData)
{
    const Bytes good = ArchiveFormatFSHeader("NuvexFS", 6, "1.0", 500, 10, 20, 0);
    struct ResultCase
    {
        const char* what;
        Bytes bytes;
        ArchiveReadResult result;
    };
    const ResultCase cases[] = {
        {"good", good, kArchiveReadOk},
        {"version 0", ArchiveFormatFSHeader("NuvexFS", 0, "1.0", 500, 10, 20, 0), kArchiveReadOk},
        {"unknown signature", ArchiveFormatFSHeader("NuvexZZ", 6, "1.0", 500, 10, 20, 0), kArchiveReadMalformed},
        {"version 7", ArchiveFormatFSHeader("NuvexFS", 7, "1.0", 500, 10, 20, 0), kArchiveReadMalformed},
        {"compressed above uncompressed", ArchiveFormatFSHeader("NuvexFS", 6, "1.0", 500, 21, 20, 0), kArchiveReadMalformed},
        {"cut in the sizes", Bytes(good.begin(), good.end() - 10), kArchiveReadNeedMoreData},
        {"cut in the flags", Bytes(good.begin(), good.end() - 1), kArchiveReadNeedMoreData},
        {"cut in the version", Bytes(good.begin(), good.begin() + 10), kArchiveReadNeedMoreData},
        {"empty", Bytes(), kArchiveReadNeedMoreData},
    };
    for (const ResultCase& c : cases)
    {
        ArchiveHeader header;
        EXPECT_EQ(ArchiveFormatReadFSHeader(c.bytes, header), c.result) << c.what;
    }
}

TEST(ArchiveText, ATextCutByTheEndOfTheDataIsAccepted)
{
    Bytes bytes;
    archivetest::PutText(bytes, std::string(100, 'a'));
    bytes.insert(bytes.end(), {'t', 'a', 'i', 'l'});
    ArchiveFormatBytes in(bytes);
    core::string text;
    ASSERT_TRUE(ReadArchiveText(in.accessor, text));
    EXPECT_EQ(text.size(), 100u) << "longer than one 64-byte piece";
    EXPECT_EQ(in.accessor.GetPosition(), 101) << "past the zero byte";
    ASSERT_TRUE(ReadArchiveText(in.accessor, text));
    EXPECT_STREQ(text.c_str(), "tail");
    EXPECT_EQ(in.accessor.GetPosition(), 105);
    EXPECT_FALSE(ReadArchiveText(in.accessor, text)) << "nothing left at all";

    uint32_t value = 0;
    uint64_t wide = 0;
    Bytes three = {1, 2, 3};
    ArchiveFormatBytes short32(three);
    EXPECT_FALSE(ReadBigEndianUInt32(short32.accessor, value));
    Bytes eight = {1, 2, 3, 4, 5, 6, 7, 8};
    ArchiveFormatBytes full(eight);
    ASSERT_TRUE(ReadBigEndianUInt64(full.accessor, wide));
    EXPECT_EQ(wide, 0x0102030405060708u);
}

TEST(ArchiveBlocksInfo, WritersAndReadersAgree)
{
    ArchiveBlocksInfo info;
    for (int i = 0; i < 16; ++i)
        info.hash[i] = static_cast<uint8_t>(i);
    info.blocks.push_back({100, 40, kCompressionLz4});
    info.blocks.push_back({200, 200, 0});
    info.blocks.push_back({300, 90, uint16_t(kCompressionLzma | int(kArchiveBlockStreamed))});
    ArchiveNodeList nodes(kMemFile);
    nodes.push_back({0, 150, kArchiveNodeSerializedFile, core::string("CAB-a")});
    nodes.push_back({150, 450, 0, core::string("CAB-a.resS")});
    const Bytes bytes = archivetest::WrittenBytes(
        [&](FileAccessor& a) { return WriteArchiveBlocksInfo(a, info) && WriteArchiveDirectory(a, nodes); });
    EXPECT_EQ(bytes.size(), 20u + 10 * 3 + 4 + (5 + 21) + (10 + 21)) << "the writer's size formula";

    ArchiveFormatBytes in(bytes);
    ArchiveBlocksInfo read;
    ArchiveNodeList readNodes(kMemFile);
    ArchiveHeader header;
    header.SetDefaults();
    ASSERT_EQ(ReadArchiveBlocksInfo(in.accessor, read), kArchiveReadOk);
    ASSERT_EQ(ReadArchiveDirectory(in.accessor, header, readNodes), kArchiveReadOk);
    ASSERT_EQ(read.blocks.size(), 3u);
    EXPECT_EQ(read.hash[15], 15);
    EXPECT_EQ(read.blocks[2].uncompressedSize, 300u);
    EXPECT_EQ(read.blocks[2].GetCompressionKind(), kCompressionLzma);
    EXPECT_TRUE(read.blocks[2].IsStreamed());
    ASSERT_EQ(readNodes.size(), 2u);
    EXPECT_STREQ(readNodes[1].path.c_str(), "CAB-a.resS");
    EXPECT_EQ(readNodes[1].offset, 150u);
    EXPECT_EQ(readNodes[0].flags, uint32_t(kArchiveNodeSerializedFile));

    // A count that the bytes cannot hold is refused before anything is sized.
    Bytes lying(bytes.begin(), bytes.begin() + 16);
    archivetest::PutUInt32(lying, 0x10000000);
    ArchiveFormatBytes lyingIn(lying);
    EXPECT_EQ(ReadArchiveBlocksInfo(lyingIn.accessor, read), kArchiveReadNeedMoreData);
    // Bytes left can lie (a declared size not yet arrived): the count must
    // also fit the section's own stored size.
    ArchiveFormatBytes sectionIn(bytes);
    EXPECT_EQ(ReadArchiveBlocksInfo(sectionIn.accessor, read, 20 + 10 * 2), kArchiveReadNeedMoreData) << "three blocks in two";
    ArchiveFormatBytes fitsIn(bytes);
    EXPECT_EQ(ReadArchiveBlocksInfo(fitsIn.accessor, read, 20 + 10 * 3), kArchiveReadOk);
    Bytes lyingNodes;
    archivetest::PutUInt32(lyingNodes, 0xFFFFFFFF);
    ArchiveFormatBytes lyingNodesIn(lyingNodes);
    EXPECT_EQ(ReadArchiveDirectory(lyingNodesIn.accessor, header, readNodes), kArchiveReadNeedMoreData);
    header.signature = kArchiveSignatureIndexed;
    EXPECT_EQ(ReadArchiveDirectory(in.accessor, header, readNodes), kArchiveReadMalformed);

    // A writer stops at the first short write.
    uint8_t room[30];
    FileEntryData small = MakeMemoryFileEntry(kMemFile, kFileOpenReadWrite, room, sizeof(room), false);
    FileAccessor out;
    ASSERT_TRUE(out.Open(small, kFileOpenReadWrite));
    EXPECT_FALSE(WriteArchiveBlocksInfo(out, info));
}

TEST(ArchiveLegacyLayouts, AWebArchiveOfVersionThreeIsOneStreamedLzmaBlock)
{
    const std::vector<archivetest::File> files = {{"CAB-one", archivetest::Contents(3000, 4)}, {"readme.txt", {1, 2, 3}}};
    for (uint32_t version : {1u, 2u, 3u, 4u})
    {
        const Bytes archive = archivetest::MakeLegacyStreamArchive(true, version, files);
        ArchiveFormatBytes in(archive);
        ArchiveHeader header;
        ArchiveBlocksInfo info;
        ASSERT_EQ(ReadArchiveSignature(in.accessor, header), kArchiveReadOk);
        ASSERT_EQ(ReadLegacyStreamHeader(in.accessor, header, info), kArchiveReadOk) << version;
        ASSERT_EQ(info.blocks.size(), 1u);
        const ArchiveBlock& block = info.blocks[0];
        EXPECT_EQ(block.GetCompressionKind(), kCompressionLzma);
        EXPECT_TRUE(block.IsStreamed());
        EXPECT_EQ(block.uncompressedSize, 4u + (7 + 9) + (10 + 9) + 3000 + 3) << "the last part's running totals";
        EXPECT_EQ(uint64_t(block.compressedSize) + header.compressedBlocksInfoSize, archive.size());
        EXPECT_EQ(header.compressedBlocksInfoSize, header.uncompressedBlocksInfoSize) << "both hold the header size";
        EXPECT_EQ(header.GetDataOffset(), header.compressedBlocksInfoSize);
        EXPECT_EQ(header.flags, 0u);
        EXPECT_EQ(header.totalSize, version >= 2 ? archive.size() : 0u) << version;
        EXPECT_EQ(uint64_t(in.accessor.GetPosition()), header.compressedBlocksInfoSize)
            << "every field read, the version-3 word skipped";
    }
}

TEST(ArchiveLegacyLayouts, ARawArchiveReadsItsDirectoryAtOnce)
{
    const std::vector<archivetest::File> files = {
        {"CAB-one", archivetest::Contents(300, 4)}, {"level.sharedAssets", {9}}, {"folder.x/noext", {1}}, {"a.txt", {2}}};
    const Bytes archive = archivetest::MakeLegacyStreamArchive(false, 3, files);
    ArchiveFormatBytes in(archive);
    ArchiveHeader header;
    ArchiveBlocksInfo info;
    ArchiveNodeList nodes(kMemFile);
    ASSERT_EQ(ReadArchiveSignature(in.accessor, header), kArchiveReadOk);
    EXPECT_EQ(header.flags & 0x7F, uint32_t(kArchiveDirectoryWithBlocks));
    ASSERT_EQ(ReadIndexedArchive(in.accessor, header, info, nodes), kArchiveReadOk);
    ASSERT_EQ(info.blocks.size(), 1u);
    EXPECT_EQ(info.blocks[0].GetCompressionKind(), kCompressionNone);
    ASSERT_EQ(nodes.size(), 4u);
    EXPECT_STREQ(nodes[0].path.c_str(), "CAB-one");
    EXPECT_EQ(nodes[0].size, 300u);
    EXPECT_EQ(nodes[0].flags, uint32_t(kArchiveNodeSerializedFile));
    EXPECT_EQ(nodes[1].flags, uint32_t(kArchiveNodeSerializedFile));
    EXPECT_EQ(nodes[2].flags, uint32_t(kArchiveNodeSerializedFile)) << "the only '.' is in a folder name";
    EXPECT_EQ(nodes[3].flags, 0u);
}

TEST(ArchiveLegacyLayouts, NodeFlagsFollowThePathExtension)
{
    struct FlagCase
    {
        const char* path;
        bool serialized;
    };
    const FlagCase cases[] = {
        {"CAB-1234", true},          {"level0.assets", true}, {"x.sharedAssets", true}, {"x.sharedassets", false},
        {"x.resS", false},           {"x.resource", false},   {"dir.d/file", true},     {"dir/file.assets", true},
        {"archive:/dir/x.txt", false}, {"", true},
    };
    for (const FlagCase& c : cases)
        EXPECT_EQ(LegacyArchiveNodeFlags(core::string(c.path)), c.serialized ? uint32_t(kArchiveNodeSerializedFile) : 0u)
            << c.path;
}

TEST(ArchiveLegacyLayouts, TheIndexedLayoutKeepsRunningOffsets)
{
    const std::vector<archivetest::File> files = {{"a", archivetest::Contents(50000, 1)}, {"b.resS", archivetest::Contents(30000, 2)}};
    const Bytes archive = archivetest::MakeIndexedArchive(files, 32768, kCompressionLz4);
    ArchiveFormatBytes in(archive);
    ArchiveHeader header;
    ArchiveBlocksInfo info;
    ArchiveNodeList nodes(kMemFile);
    ASSERT_EQ(ReadArchiveSignature(in.accessor, header), kArchiveReadOk);
    ASSERT_EQ(ReadIndexedArchive(in.accessor, header, info, nodes), kArchiveReadOk);
    EXPECT_EQ(header.formatVersion, 5u);
    EXPECT_EQ(header.flags, uint32_t(kArchiveDirectoryWithBlocks));
    ASSERT_EQ(info.blocks.size(), 3u);
    EXPECT_EQ(info.blocks[0].uncompressedSize, 32768u);
    EXPECT_EQ(info.blocks[2].uncompressedSize, 80000u - 65536);
    EXPECT_EQ(info.blocks[1].GetCompressionKind(), kCompressionLz4);
    EXPECT_EQ(info.hash[0], 0x11);
    uint64_t stored = 0;
    for (const ArchiveBlock& block : info.blocks)
        stored += block.compressedSize;
    EXPECT_EQ(header.GetDataOffset() + stored, archive.size());
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[1].offset, 50000u);

    // Block count 0: no blocks, and nothing more is read.
    const Bytes empty = archivetest::MakeIndexedArchive(files, 32768, kCompressionLz4, false);
    ArchiveFormatBytes emptyIn(empty);
    ArchiveHeader emptyHeader;
    ASSERT_EQ(ReadArchiveSignature(emptyIn.accessor, emptyHeader), kArchiveReadOk);
    ASSERT_EQ(ReadIndexedArchive(emptyIn.accessor, emptyHeader, info, nodes), kArchiveReadOk);
    EXPECT_TRUE(info.blocks.empty());
    EXPECT_EQ(uint64_t(emptyIn.accessor.GetPosition()), empty.size());

    // Anything but format 5 is malformed; another signature too.
    Bytes wrongVersion = archive;
    wrongVersion[13 + 8 + 3] = 4;
    ArchiveFormatBytes wrongIn(wrongVersion);
    ArchiveHeader wrongHeader;
    ASSERT_EQ(ReadArchiveSignature(wrongIn.accessor, wrongHeader), kArchiveReadOk);
    EXPECT_EQ(ReadIndexedArchive(wrongIn.accessor, wrongHeader, info, nodes), kArchiveReadMalformed);
    ArchiveHeader fsHeader;
    fsHeader.SetDefaults();
    EXPECT_EQ(ReadIndexedArchive(wrongIn.accessor, fsHeader, info, nodes), kArchiveReadMalformed);
}

TEST(ArchiveLegacyLayouts, MorePartsLeadingThanThereAreIsIncomplete)
{
    Bytes archive = archivetest::MakeLegacyStreamArchive(false, 1, {{"a", {1, 2}}});
    // Leading part count (after signature 9, version 4, two texts 6 + 6,
    // the unnamed word and the header size): 2 > 2 parts is fine, 3 is not.
    const size_t leadingAt = 9 + 4 + 6 + 6 + 4 + 4;
    archive[leadingAt + 3] = 3;
    ArchiveFormatBytes in(archive);
    ArchiveHeader header;
    ArchiveBlocksInfo info;
    ASSERT_EQ(ReadArchiveSignature(in.accessor, header), kArchiveReadOk);
    EXPECT_EQ(ReadLegacyStreamHeader(in.accessor, header, info), kArchiveReadNeedMoreData);
}
