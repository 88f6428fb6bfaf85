#pragma once
// The archive container: several named files (nodes) laid end to end in one
// uncompressed data space, cut into blocks that are stored raw, LZ4 or LZMA
// compressed. Asset bundles and the player data archive use it.
//
// Four signatures are read: "NuvexFS" (versions 0 to 6; the only one
// written), "NuvexWeb" and "NuvexRaw" (an older layout: one streamed block
// whose decoded start holds the directory) and "NuvexArchive" (an older
// indexed layout). Every integer is big-endian; a text is bytes ended by one
// zero byte.
//
// Readers take a FileAccessor positioned at what they read and answer Ok,
// NeedMoreData (a read came back short or a count does not fit the bytes
// there; more data may help) or Malformed (not one of these layouts).
#include <cstdint>
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class FileAccessor;

enum ArchiveReadResult : int32_t
{
    kArchiveReadOk = 0,
    kArchiveReadNeedMoreData = 1,
    kArchiveReadMalformed = -1
};

enum ArchiveFlags : uint32_t
{
    kArchiveCompressionKindMask = 0x3F, // CompressionKind of the blocks information
    kArchiveDirectoryWithBlocks = 0x40, // the node list follows the block list
    kArchiveBlocksInfoAtEnd = 0x80,     // the blocks information ends the archive
    kArchiveLegacyWebSignature = 0x100  // stored under "NuvexWeb": fixed header length
};

enum ArchiveBlockFlags : uint16_t
{
    kArchiveBlockCompressionKindMask = 0x3F,
    kArchiveBlockStreamed = 0x40 // one stream decoded in windows, not in one call
};

enum ArchiveNodeFlags : uint32_t
{
    kArchiveNodeSerializedFile = 4
};

inline constexpr const char* kArchiveSignatureFS = "NuvexFS";
inline constexpr const char* kArchiveSignatureWeb = "NuvexWeb";
inline constexpr const char* kArchiveSignatureRaw = "NuvexRaw";
inline constexpr const char* kArchiveSignatureIndexed = "NuvexArchive";
// The newest "NuvexFS" format version, the one written.
inline constexpr uint32_t kArchiveFormatVersion = 6;

// The engine version text new headers carry (SetDefaults). Engine start-up
// installs the engine's version; until then it is empty.
void SetArchiveEngineVersion(const char* text);
const char* GetArchiveEngineVersion();

struct ArchiveHeader
{
    core::string signature;
    uint32_t formatVersion = 0;
    core::string versionFamily;
    core::string engineVersion;
    uint64_t totalSize = 0; // the whole archive; 0 when not given
    uint32_t compressedBlocksInfoSize = 0;
    uint32_t uncompressedBlocksInfoSize = 0;
    uint32_t flags = 0; // ArchiveFlags

    // "NuvexFS", version 6, "5.x.x", the engine version, everything else 0.
    void SetDefaults();

    bool HasSignature(const char* text) const { return signature == text; }
    // Bytes of the stored header (see the .cpp for the two formulas).
    uint64_t GetHeaderSize() const;
    // Where the blocks information starts, from the archive start; all ones
    // while it is at the end and the total size is not known.
    uint64_t GetBlocksInfoOffset() const;
    // Where block 0 starts, from the archive start.
    uint64_t GetDataOffset() const;
    // Bytes that must have arrived before the directory can be read; 0 when
    // that cannot be known yet (blocks information at the end, no total size).
    uint64_t GetBytesNeededForDirectory() const;
};

struct ArchiveBlock
{
    uint32_t uncompressedSize = 0;
    uint32_t compressedSize = 0; // bytes it occupies in the file
    uint16_t flags = 0;          // ArchiveBlockFlags

    int32_t GetCompressionKind() const { return flags & kArchiveBlockCompressionKindMask; }
    bool IsStreamed() const { return (flags & kArchiveBlockStreamed) != 0; }
};

struct ArchiveBlocksInfo
{
    uint8_t hash[16] = {};
    dynamic_array<ArchiveBlock> blocks;
};

struct ArchiveNode
{
    uint64_t offset = 0; // in the uncompressed data space
    uint64_t size = 0;
    uint32_t flags = 0; // ArchiveNodeFlags
    core::string path;
};

typedef dynamic_array<ArchiveNode> ArchiveNodeList;

// Primitive readers: false unless every byte arrives.
bool ReadBigEndianUInt32(FileAccessor& accessor, uint32_t& value);
bool ReadBigEndianUInt64(FileAccessor& accessor, uint64_t& value);
// Reads up to and past the zero byte. A text cut off by the end of the data
// is accepted with the bytes read; false only when nothing could be read.
bool ReadArchiveText(FileAccessor& accessor, core::string& text);
// The text and its zero byte in one write.
bool WriteArchiveText(FileAccessor& accessor, const core::string& text);

// The signature; "NuvexWeb" followed by version 6 becomes "NuvexFS" (the
// position stays after the signature).
ArchiveReadResult ReadArchiveSignature(FileAccessor& accessor, ArchiveHeader& header);
// The "NuvexFS" fields after the signature.
ArchiveReadResult ReadArchiveHeader(FileAccessor& accessor, ArchiveHeader& header);
// The "NuvexWeb"/"NuvexRaw" fields after the signature; one streamed block.
ArchiveReadResult ReadLegacyStreamHeader(FileAccessor& accessor, ArchiveHeader& header, ArchiveBlocksInfo& blocksInfo);
// The "NuvexWeb"/"NuvexRaw" directory at the start of the decoded data.
ArchiveReadResult ReadLegacyDirectory(FileAccessor& accessor, ArchiveNodeList& nodes);
// "NuvexArchive": everything after the signature. "NuvexRaw": the legacy
// header, then the directory at the data offset. Other signatures: Malformed.
ArchiveReadResult ReadIndexedArchive(FileAccessor& accessor, ArchiveHeader& header, ArchiveBlocksInfo& blocksInfo,
                                     ArchiveNodeList& nodes);
// The decoded blocks information: hash, blocks. The stored block count must
// fit in the bytes left and in `sectionBytes`, the section's own size (a
// file may report a declared size larger than what has arrived).
ArchiveReadResult ReadArchiveBlocksInfo(FileAccessor& accessor, ArchiveBlocksInfo& blocksInfo,
                                        uint64_t sectionBytes = UINT64_MAX);
// The node list after the blocks ("NuvexFS"), or the legacy directory.
ArchiveReadResult ReadArchiveDirectory(FileAccessor& accessor, const ArchiveHeader& header, ArchiveNodeList& nodes);

// The "NuvexFS" layout; false as soon as a write stores fewer bytes.
bool WriteArchiveHeader(FileAccessor& accessor, const ArchiveHeader& header);
bool WriteArchiveBlocksInfo(FileAccessor& accessor, const ArchiveBlocksInfo& blocksInfo);
bool WriteArchiveDirectory(FileAccessor& accessor, const ArchiveNodeList& nodes);

// SerializedFile for a path without extension or with "assets" or
// "sharedAssets"; 0 otherwise (the legacy layouts store no node flags).
uint32_t LegacyArchiveNodeFlags(const core::string& path);
