#pragma once
// The layout of serialized asset files, shared by the reader
// (SerializedAssetFile) and the test tools that write such files.
//
// Header, 20 bytes, always big-endian: metadata size, file size, format
// version, data offset (where object data begins; versions 9 and later),
// endianness of metadata and objects (0 little, 1 big; versions 9 and
// later), 3 reserved bytes. From version 9 the metadata follows the header;
// before, it ends the file and starts with its endianness byte.
//
// Metadata, in the file's byte order: engine version text (7+), target
// platform (8+), type trees present (13+), the types (class ID, stripped
// flag 16+, script type index 17+, script ID 13+ for script types, type
// hash 13+, the type tree), a skipped word (7 to 13), the objects (path ID:
// 32-bit before 14, else 64-bit after padding to 4 from the metadata start;
// byte start; byte size; type; class ID before 16; a skipped 16-bit field
// before 11; script type index 11 to 16; stripped flag 15 and 16), the
// script types (11+), the externals (a skipped text 6+, GUID and type 5+,
// the path) and the user information text (5+). Type trees are stored as a
// node blob (10 and 12+) or as nested records (before 10, and 11).
#include <cstdint>

namespace serializedfile
{
inline constexpr uint32_t kHeaderSize = 20;
inline constexpr int32_t kNewestVersion = 17;
inline constexpr int32_t kRefusedVersion = 1;
// The only target platform this player loads.
inline constexpr int32_t kTargetPlatform = 9;

// Version thresholds of the metadata's items.
inline constexpr int32_t kHeaderPlacementVersion = 9;     // metadata after the header, data offset, endianness
inline constexpr int32_t kEngineVersionTextVersion = 7;
inline constexpr int32_t kTargetPlatformVersion = 8;
inline constexpr int32_t kNodeBlobVersion = 10;           // node blobs from 10, except 11
inline constexpr int32_t kNestedTreeVersion = 11;         // 11 still nests
inline constexpr int32_t kScriptTypesVersion = 11;
inline constexpr int32_t kTypeTreesOptionalVersion = 13;
inline constexpr int32_t kSkippedWordLastVersion = 13;
inline constexpr int32_t kWidePathIDVersion = 14;
inline constexpr int32_t kObjectStrippedVersion = 15;
inline constexpr int32_t kTypeIndexVersion = 16;
inline constexpr int32_t kTypeScriptIndexVersion = 17;

// Nested records: more children than this, or a deeper nesting, is refused.
inline constexpr uint32_t kMaxNestedChildren = 5000;
inline constexpr int32_t kMaxNestedDepth = 50;

// Class IDs the reader treats specially.
inline constexpr int32_t kCodeBehaviourClassID = 114;
inline constexpr int32_t kDefaultResourceBehaviourClassID = 218;
// Types of this class are always read through their stored trees.
inline constexpr int32_t kAlwaysReadThroughTreeClassID = 2089858483;
// The behaviours of the built-in resources: this local identifier in this
// external.
inline constexpr int64_t kDefaultResourceScriptLocalID = 12000;
inline constexpr const char* kDefaultResourcesPath = "library/nuvex default resources";
inline constexpr uint32_t kDefaultResourcesGUID[4] = {0, 0, 14, 0};

// A node blob stores every node in its 24-byte in-memory layout (TypeTreeNode).
inline constexpr uint32_t kStoredNodeSize = 24;

inline bool UsesNodeBlob(int32_t version)
{
    return version >= kNodeBlobVersion && version != kNestedTreeVersion;
}
} // namespace serializedfile
