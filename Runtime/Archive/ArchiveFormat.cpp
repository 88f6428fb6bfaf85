#include "Runtime/Archive/ArchiveFormat.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/Utilities/PathNameUtility.h"
#include <cstdio>
#include <cstring>

namespace
{
char s_ArchiveEngineVersion[64];

// Bytes between the accessor's position and the end of what it holds.
uint64_t ArchiveBytesLeft(FileAccessor& accessor)
{
    const uint64_t size = accessor.GetSize();
    const int64_t position = accessor.GetPosition();
    return position >= 0 && static_cast<uint64_t>(position) < size ? size - static_cast<uint64_t>(position) : 0;
}

// Whether `count` records of at least `minimumBytes` each can be there.
bool ArchiveCountFits(FileAccessor& accessor, uint64_t count, uint64_t minimumBytes)
{
    return count <= ArchiveBytesLeft(accessor) / minimumBytes;
}

bool ArchiveReadExactly(FileAccessor& accessor, void* buffer, uint64_t size)
{
    uint64_t read = 0;
    return accessor.Read(size, buffer, read) && read == size;
}

bool ArchiveReadBigEndianUInt16(FileAccessor& accessor, uint16_t& value)
{
    uint8_t bytes[2];
    if (!ArchiveReadExactly(accessor, bytes, 2))
        return false;
    value = static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
    return true;
}

bool ArchiveWriteExactly(FileAccessor& accessor, const void* data, uint64_t size)
{
    uint64_t written = 0;
    return accessor.Write(size, data, written) && written == size;
}

bool ArchiveWriteUInt16(FileAccessor& accessor, uint16_t value)
{
    const uint8_t bytes[2] = {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
    return ArchiveWriteExactly(accessor, bytes, 2);
}

bool ArchiveWriteUInt32(FileAccessor& accessor, uint32_t value)
{
    uint8_t bytes[4];
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    return ArchiveWriteExactly(accessor, bytes, 4);
}

bool ArchiveWriteUInt64(FileAccessor& accessor, uint64_t value)
{
    uint8_t bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<uint8_t>(value >> (56 - 8 * i));
    return ArchiveWriteExactly(accessor, bytes, 8);
}

bool ArchiveIsLegacyStream(const ArchiveHeader& header)
{
    return header.HasSignature(kArchiveSignatureWeb) || header.HasSignature(kArchiveSignatureRaw);
}

// The smallest stored node: offset, size, flags and an empty text.
constexpr uint64_t kArchiveMinimumNodeBytes = 8 + 8 + 4 + 1;
// A legacy node: an empty text, offset and size.
constexpr uint64_t kArchiveMinimumLegacyNodeBytes = 1 + 4 + 4;
constexpr uint64_t kArchiveBlockBytes = 10;

ArchiveReadResult ArchiveReadNodes(FileAccessor& accessor, ArchiveNodeList& nodes)
{
    uint32_t count = 0;
    if (!ReadBigEndianUInt32(accessor, count) || !ArchiveCountFits(accessor, count, kArchiveMinimumNodeBytes))
        return kArchiveReadNeedMoreData;
    nodes.clear();
    nodes.resize_initialized(count);
    for (ArchiveNode& node : nodes)
    {
        if (!ReadBigEndianUInt64(accessor, node.offset) || !ReadBigEndianUInt64(accessor, node.size)
            || !ReadBigEndianUInt32(accessor, node.flags) || !ReadArchiveText(accessor, node.path))
            return kArchiveReadNeedMoreData;
    }
    return kArchiveReadOk;
}
}

void SetArchiveEngineVersion(const char* text)
{
    snprintf(s_ArchiveEngineVersion, sizeof(s_ArchiveEngineVersion), "%s", text != nullptr ? text : "");
}

const char* GetArchiveEngineVersion()
{
    return s_ArchiveEngineVersion;
}

void ArchiveHeader::SetDefaults()
{
    signature = kArchiveSignatureFS;
    formatVersion = kArchiveFormatVersion;
    versionFamily = "5.x.x";
    engineVersion = GetArchiveEngineVersion();
    totalSize = 0;
    compressedBlocksInfoSize = 0;
    uncompressedBlocksInfoSize = 0;
    flags = 0;
}

uint64_t ArchiveHeader::GetHeaderSize() const
{
    // A header stored under "NuvexWeb" occupies a fixed 36 bytes besides its
    // two texts: one more than its fields (9 of signature, 26 of numbers and
    // zero bytes), which the blocks information follows.
    if ((flags & kArchiveLegacyWebSignature) != 0)
        return versionFamily.size() + engineVersion.size() + 36;
    // Three zero bytes, format version 4, total size 8, the two blocks
    // information sizes and the flags 4 each.
    return signature.size() + versionFamily.size() + engineVersion.size() + 27;
}

uint64_t ArchiveHeader::GetBlocksInfoOffset() const
{
    if ((flags & kArchiveBlocksInfoAtEnd) != 0)
        return totalSize == 0 ? UINT64_MAX : totalSize - compressedBlocksInfoSize;
    if (ArchiveIsLegacyStream(*this))
        return 9;
    return GetHeaderSize();
}

uint64_t ArchiveHeader::GetDataOffset() const
{
    if (HasSignature(kArchiveSignatureIndexed))
        return compressedBlocksInfoSize;
    const bool atEnd = (flags & kArchiveBlocksInfoAtEnd) != 0;
    if (HasSignature(kArchiveSignatureFS))
        return GetHeaderSize() + (atEnd ? 0 : compressedBlocksInfoSize);
    return atEnd ? 0 : compressedBlocksInfoSize;
}

uint64_t ArchiveHeader::GetBytesNeededForDirectory() const
{
    if ((flags & kArchiveBlocksInfoAtEnd) != 0 && totalSize == 0)
        return 0;
    if (ArchiveIsLegacyStream(*this))
        return compressedBlocksInfoSize;
    return GetBlocksInfoOffset() + compressedBlocksInfoSize;
}

bool ReadBigEndianUInt32(FileAccessor& accessor, uint32_t& value)
{
    uint8_t bytes[4];
    if (!ArchiveReadExactly(accessor, bytes, 4))
        return false;
    value = static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16
        | static_cast<uint32_t>(bytes[2]) << 8 | bytes[3];
    return true;
}

bool ReadBigEndianUInt64(FileAccessor& accessor, uint64_t& value)
{
    uint8_t bytes[8];
    if (!ArchiveReadExactly(accessor, bytes, 8))
        return false;
    value = 0;
    for (int i = 0; i < 8; ++i)
        value = value << 8 | bytes[i];
    return true;
}

bool ReadArchiveText(FileAccessor& accessor, core::string& text)
{
    text.clear();
    const int64_t start = accessor.GetPosition();
    uint64_t consumed = 0;
    bool anything = false;
    for (;;)
    {
        char piece[64];
        uint64_t read = 0;
        if (!accessor.Read(sizeof(piece), piece, read) || read == 0)
            break;
        anything = true;
        const void* zero = memchr(piece, 0, static_cast<size_t>(read));
        if (zero != nullptr)
        {
            const uint64_t length = static_cast<uint64_t>(static_cast<const char*>(zero) - piece);
            text.append(piece, static_cast<size_t>(length));
            consumed += length + 1;
            break;
        }
        text.append(piece, static_cast<size_t>(read));
        consumed += read;
    }
    if (!anything)
        return false;
    accessor.Seek(start + static_cast<int64_t>(consumed), kFileSeekBegin);
    return true;
}

bool WriteArchiveText(FileAccessor& accessor, const core::string& text)
{
    return ArchiveWriteExactly(accessor, text.c_str(), text.size() + 1);
}

ArchiveReadResult ReadArchiveSignature(FileAccessor& accessor, ArchiveHeader& header)
{
    if (!ReadArchiveText(accessor, header.signature))
        return kArchiveReadNeedMoreData;
    if (header.HasSignature(kArchiveSignatureFS))
        return kArchiveReadOk;
    if (header.HasSignature(kArchiveSignatureWeb))
    {
        const int64_t position = accessor.GetPosition();
        uint32_t version = 0;
        if (!ReadBigEndianUInt32(accessor, version))
            return kArchiveReadNeedMoreData;
        accessor.Seek(position, kFileSeekBegin);
        if (version == 6)
            header.signature = kArchiveSignatureFS;
        header.flags &= ~0x7Fu;
        return kArchiveReadOk;
    }
    if (header.HasSignature(kArchiveSignatureIndexed) || header.HasSignature(kArchiveSignatureRaw))
    {
        header.flags = (header.flags & ~0x7Fu) | kArchiveDirectoryWithBlocks;
        return kArchiveReadOk;
    }
    return kArchiveReadMalformed;
}

ArchiveReadResult ReadArchiveHeader(FileAccessor& accessor, ArchiveHeader& header)
{
    if (!ReadBigEndianUInt32(accessor, header.formatVersion))
        return kArchiveReadNeedMoreData;
    if (header.formatVersion > kArchiveFormatVersion)
        return kArchiveReadMalformed;
    if (!ReadArchiveText(accessor, header.versionFamily) || !ReadArchiveText(accessor, header.engineVersion))
        return kArchiveReadNeedMoreData;
    if (!ReadBigEndianUInt64(accessor, header.totalSize) || !ReadBigEndianUInt32(accessor, header.compressedBlocksInfoSize)
        || !ReadBigEndianUInt32(accessor, header.uncompressedBlocksInfoSize))
        return kArchiveReadNeedMoreData;
    if (header.compressedBlocksInfoSize > header.uncompressedBlocksInfoSize)
        return kArchiveReadMalformed;
    if (!ReadBigEndianUInt32(accessor, header.flags))
        return kArchiveReadNeedMoreData;
    return kArchiveReadOk;
}

ArchiveReadResult ReadLegacyStreamHeader(FileAccessor& accessor, ArchiveHeader& header, ArchiveBlocksInfo& blocksInfo)
{
    if (!ReadBigEndianUInt32(accessor, header.formatVersion))
        return kArchiveReadNeedMoreData;
    if (!ReadArchiveText(accessor, header.versionFamily) || !ReadArchiveText(accessor, header.engineVersion))
        return kArchiveReadNeedMoreData;
    uint32_t ignored = 0;
    if (header.formatVersion >= 4)
    {
        uint8_t hashAndCheck[16];
        if (!ArchiveReadExactly(accessor, hashAndCheck, sizeof(hashAndCheck)) || !ReadBigEndianUInt32(accessor, ignored))
            return kArchiveReadNeedMoreData;
    }
    uint32_t headerSize = 0;
    uint32_t leadingParts = 0;
    uint32_t parts = 0;
    if (!ReadBigEndianUInt32(accessor, ignored) || !ReadBigEndianUInt32(accessor, headerSize)
        || !ReadBigEndianUInt32(accessor, leadingParts) || !ReadBigEndianUInt32(accessor, parts))
        return kArchiveReadNeedMoreData;
    if (leadingParts > parts || !ArchiveCountFits(accessor, parts, 8))
        return kArchiveReadNeedMoreData;
    // Running totals: only the last part's ends size the single block.
    uint32_t compressedEnd = 0;
    uint32_t uncompressedEnd = 0;
    if (parts != 0)
    {
        if (!accessor.Seek(static_cast<int64_t>(parts - 1) * 8, kFileSeekCurrent)
            || !ReadBigEndianUInt32(accessor, compressedEnd) || !ReadBigEndianUInt32(accessor, uncompressedEnd))
            return kArchiveReadNeedMoreData;
    }
    uint32_t totalSize = 0;
    if (header.formatVersion >= 2 && !ReadBigEndianUInt32(accessor, totalSize))
        return kArchiveReadNeedMoreData;
    if (header.formatVersion >= 3 && !ReadBigEndianUInt32(accessor, ignored))
        return kArchiveReadNeedMoreData;

    header.totalSize = totalSize;
    header.flags = 0;
    header.compressedBlocksInfoSize = headerSize;
    header.uncompressedBlocksInfoSize = headerSize;
    ArchiveBlock block;
    block.uncompressedSize = uncompressedEnd;
    block.compressedSize = compressedEnd;
    block.flags = static_cast<uint16_t>((header.HasSignature(kArchiveSignatureWeb) ? 1 : 0) | kArchiveBlockStreamed);
    blocksInfo.blocks.clear();
    blocksInfo.blocks.push_back(block);
    return kArchiveReadOk;
}

uint32_t LegacyArchiveNodeFlags(const core::string& path)
{
    const core::string extension = GetPathNameExtension(path);
    return extension.empty() || extension == "assets" || extension == "sharedAssets" ? static_cast<uint32_t>(kArchiveNodeSerializedFile) : 0u;
}

ArchiveReadResult ReadLegacyDirectory(FileAccessor& accessor, ArchiveNodeList& nodes)
{
    uint32_t count = 0;
    if (!ReadBigEndianUInt32(accessor, count) || !ArchiveCountFits(accessor, count, kArchiveMinimumLegacyNodeBytes))
        return kArchiveReadNeedMoreData;
    nodes.clear();
    nodes.resize_initialized(count);
    for (ArchiveNode& node : nodes)
    {
        uint32_t offset = 0;
        uint32_t size = 0;
        if (!ReadArchiveText(accessor, node.path) || !ReadBigEndianUInt32(accessor, offset) || !ReadBigEndianUInt32(accessor, size))
            return kArchiveReadNeedMoreData;
        node.offset = offset;
        node.size = size;
        node.flags = LegacyArchiveNodeFlags(node.path);
    }
    return kArchiveReadOk;
}

ArchiveReadResult ReadIndexedArchive(FileAccessor& accessor, ArchiveHeader& header, ArchiveBlocksInfo& blocksInfo,
                                     ArchiveNodeList& nodes)
{
    if (header.HasSignature(kArchiveSignatureRaw))
    {
        const int64_t archiveStart = accessor.GetPosition() - static_cast<int64_t>(header.signature.size() + 1);
        const ArchiveReadResult result = ReadLegacyStreamHeader(accessor, header, blocksInfo);
        if (result != kArchiveReadOk)
            return result;
        if (!accessor.Seek(archiveStart + static_cast<int64_t>(header.GetDataOffset()), kFileSeekBegin))
            return kArchiveReadNeedMoreData;
        return ReadLegacyDirectory(accessor, nodes);
    }
    if (!header.HasSignature(kArchiveSignatureIndexed))
        return kArchiveReadMalformed;

    uint64_t headerPosition = 0;
    if (!ReadBigEndianUInt64(accessor, headerPosition))
        return kArchiveReadNeedMoreData;
    if (headerPosition > static_cast<uint64_t>(INT64_MAX) || !accessor.Seek(static_cast<int64_t>(headerPosition), kFileSeekBegin))
        return kArchiveReadNeedMoreData;
    if (!ReadBigEndianUInt32(accessor, header.formatVersion))
        return kArchiveReadNeedMoreData;
    if (header.formatVersion != 5)
        return kArchiveReadMalformed;
    uint32_t ignored = 0;
    uint32_t tableDistance = 0;
    if (!ReadArchiveText(accessor, header.versionFamily) || !ReadArchiveText(accessor, header.engineVersion)
        || !ArchiveReadExactly(accessor, blocksInfo.hash, sizeof(blocksInfo.hash)) || !ReadBigEndianUInt32(accessor, ignored)
        || !ReadBigEndianUInt32(accessor, ignored) || !ReadBigEndianUInt32(accessor, tableDistance))
        return kArchiveReadNeedMoreData;
    if (!accessor.Seek(static_cast<int64_t>(headerPosition + tableDistance), kFileSeekBegin))
        return kArchiveReadNeedMoreData;

    uint32_t dataOffset = 0;
    if (!ReadBigEndianUInt32(accessor, dataOffset))
        return kArchiveReadNeedMoreData;
    header.compressedBlocksInfoSize = dataOffset;
    header.uncompressedBlocksInfoSize = dataOffset;
    header.flags = kArchiveDirectoryWithBlocks;
    const ArchiveReadResult nodesResult = ArchiveReadNodes(accessor, nodes);
    if (nodesResult != kArchiveReadOk)
        return nodesResult;

    uint32_t blockCount = 0;
    if (!ReadBigEndianUInt32(accessor, blockCount))
        return kArchiveReadNeedMoreData;
    blocksInfo.blocks.clear();
    if (blockCount == 0)
        return kArchiveReadOk;
    // Both tables: (count + 1) running offsets of 8 bytes, then (count + 1)
    // entries of 16.
    if (!ArchiveCountFits(accessor, uint64_t(blockCount) + 1, 8 + 16))
        return kArchiveReadNeedMoreData;
    blocksInfo.blocks.resize_initialized(blockCount);
    uint64_t previous = 0;
    if (!ReadBigEndianUInt64(accessor, previous))
        return kArchiveReadNeedMoreData;
    for (ArchiveBlock& block : blocksInfo.blocks)
    {
        uint64_t next = 0;
        if (!ReadBigEndianUInt64(accessor, next))
            return kArchiveReadNeedMoreData;
        block.uncompressedSize = static_cast<uint32_t>(next - previous);
        previous = next;
    }
    uint64_t previousOffset = 0;
    for (uint32_t i = 0; i <= blockCount; ++i)
    {
        uint64_t offset = 0;
        uint32_t kind = 0;
        uint32_t streamed = 0;
        if (!ReadBigEndianUInt64(accessor, offset) || !ReadBigEndianUInt32(accessor, kind) || !ReadBigEndianUInt32(accessor, streamed))
            return kArchiveReadNeedMoreData;
        if (i < blockCount)
            blocksInfo.blocks[i].flags = static_cast<uint16_t>((kind & kArchiveBlockCompressionKindMask) | ((streamed & 1) << 6));
        if (i > 0)
            blocksInfo.blocks[i - 1].compressedSize = static_cast<uint32_t>(offset - previousOffset);
        previousOffset = offset;
    }
    return kArchiveReadOk;
}

ArchiveReadResult ReadArchiveBlocksInfo(FileAccessor& accessor, ArchiveBlocksInfo& blocksInfo, uint64_t sectionBytes)
{
    uint32_t count = 0;
    if (!ArchiveReadExactly(accessor, blocksInfo.hash, sizeof(blocksInfo.hash)) || !ReadBigEndianUInt32(accessor, count))
        return kArchiveReadNeedMoreData;
    const uint64_t headBytes = sizeof(blocksInfo.hash) + sizeof(count);
    if (sectionBytes < headBytes || count > (sectionBytes - headBytes) / kArchiveBlockBytes
        || !ArchiveCountFits(accessor, count, kArchiveBlockBytes))
        return kArchiveReadNeedMoreData;
    blocksInfo.blocks.clear();
    blocksInfo.blocks.resize_initialized(count);
    for (ArchiveBlock& block : blocksInfo.blocks)
    {
        if (!ReadBigEndianUInt32(accessor, block.uncompressedSize) || !ReadBigEndianUInt32(accessor, block.compressedSize)
            || !ArchiveReadBigEndianUInt16(accessor, block.flags))
            return kArchiveReadNeedMoreData;
    }
    return kArchiveReadOk;
}

ArchiveReadResult ReadArchiveDirectory(FileAccessor& accessor, const ArchiveHeader& header, ArchiveNodeList& nodes)
{
    if (ArchiveIsLegacyStream(header))
        return ReadLegacyDirectory(accessor, nodes);
    if (header.HasSignature(kArchiveSignatureIndexed))
        return kArchiveReadMalformed;
    return ArchiveReadNodes(accessor, nodes);
}

bool WriteArchiveHeader(FileAccessor& accessor, const ArchiveHeader& header)
{
    return WriteArchiveText(accessor, header.signature) && ArchiveWriteUInt32(accessor, header.formatVersion)
        && WriteArchiveText(accessor, header.versionFamily) && WriteArchiveText(accessor, header.engineVersion)
        && ArchiveWriteUInt64(accessor, header.totalSize) && ArchiveWriteUInt32(accessor, header.compressedBlocksInfoSize)
        && ArchiveWriteUInt32(accessor, header.uncompressedBlocksInfoSize) && ArchiveWriteUInt32(accessor, header.flags);
}

bool WriteArchiveBlocksInfo(FileAccessor& accessor, const ArchiveBlocksInfo& blocksInfo)
{
    if (!ArchiveWriteExactly(accessor, blocksInfo.hash, sizeof(blocksInfo.hash))
        || !ArchiveWriteUInt32(accessor, static_cast<uint32_t>(blocksInfo.blocks.size())))
        return false;
    for (const ArchiveBlock& block : blocksInfo.blocks)
    {
        if (!ArchiveWriteUInt32(accessor, block.uncompressedSize) || !ArchiveWriteUInt32(accessor, block.compressedSize)
            || !ArchiveWriteUInt16(accessor, block.flags))
            return false;
    }
    return true;
}

bool WriteArchiveDirectory(FileAccessor& accessor, const ArchiveNodeList& nodes)
{
    if (!ArchiveWriteUInt32(accessor, static_cast<uint32_t>(nodes.size())))
        return false;
    for (const ArchiveNode& node : nodes)
    {
        if (!ArchiveWriteUInt64(accessor, node.offset) || !ArchiveWriteUInt64(accessor, node.size)
            || !ArchiveWriteUInt32(accessor, node.flags) || !WriteArchiveText(accessor, node.path))
            return false;
    }
    return true;
}
