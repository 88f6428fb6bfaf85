#pragma once
// A writer of whole serialized asset files, for tests, benchmarks, fuzz
// seeds and the sample-data tool; the engine itself never writes whole
// files. It lays out what it is given, in any format version and either
// byte order: object bytes come from the engine's own writers
// (WriteObjectToVector) and type trees from GenerateTypeTree, so the files
// hold exactly what the engine would read. Malformed files are made by
// editing the description (or the bytes) afterwards.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "Runtime/Allocator/MemoryLabels.h"

class CacheReaderBase;
class Object;
class TypeTree;

namespace serializedfiletools
{
struct WriterType
{
    int32_t classID = -1;
    uint8_t stripped = 0;
    int16_t scriptTypeIndex = -1;
    uint8_t scriptID[16] = {};
    uint8_t typeHash[16] = {};
    // Written when the file carries type trees (a fresh root when null).
    const TypeTree* tree = nullptr;
};

struct WriterObject
{
    int64_t pathID = 0;
    // Versions 16 and later: the index into the types. Before: the class ID
    // key of the type at this index is written, and `classID` (default: the
    // type's) as the object's class.
    int32_t typeIndex = 0;
    int32_t classID = -2;
    int16_t scriptTypeIndex = -1; // versions 11 to 16
    uint8_t stripped = 0;         // versions 15 and 16
    std::vector<uint8_t> bytes;
    // Stored instead of the real start (from the data offset) and size
    // when not negative.
    int64_t storedStart = -1;
    int64_t storedSize = -1;
};

struct WriterScriptType
{
    int32_t fileIndex = 0;
    int64_t localIdentifier = 0;
};

struct WriterExternal
{
    std::string skipped;
    uint32_t guid[4] = {};
    int32_t type = 0;
    std::string path;
};

struct SerializedFileDescription
{
    int32_t version = 17;
    uint8_t endianness = 0;
    std::string engineVersion;
    int32_t targetPlatform = 9;
    bool typeTrees = true;
    std::vector<WriterType> types;
    std::vector<WriterObject> objects;
    std::vector<WriterScriptType> scriptTypes;
    std::vector<WriterExternal> externals;
    std::string userInformation;
    // Bytes appended to the metadata after the user information.
    std::vector<uint8_t> trailingMetadata;
    // Counts stored instead of the real ones when not negative.
    int64_t storedTypeCount = -1;
    int64_t storedObjectCount = -1;
    int64_t storedScriptTypeCount = -1;
    int64_t storedExternalCount = -1;
};

// Where the parts of a written file lie.
struct WrittenFileLayout
{
    size_t metadataStart = 0; // the first byte of the metadata (the endianness byte before version 9)
    size_t metadataSize = 0;
    size_t dataOffset = 0;
    std::vector<size_t> objectStarts; // from the start of the file
};

std::vector<uint8_t> WriteSerializedFile(const SerializedFileDescription& description, WrittenFileLayout* layout = nullptr);

// Header words are big-endian; patches one at `offset` (0 metadata size, 4
// file size, 8 version, 12 data offset).
void PatchHeaderWord(std::vector<uint8_t>& file, size_t offset, uint32_t value);

// The object's bytes as the sequential writer stores them (little-endian).
std::vector<uint8_t> StoreObjectBytes(Object& object);
// The same bytes in big-endian order, converted field by field along the
// object's tree (fixed-size values, array counts and elements, alignment).
std::vector<uint8_t> SwapStoredBytes(const TypeTree& tree, const std::vector<uint8_t>& bytes);
// A block source that owns a copy of `bytes` (blocks of `blockSize`), made
// with NUVEX_NEW under `label`, for SerializedAssetFile::OpenFromProvider.
CacheReaderBase* NewBytesProvider(const std::vector<uint8_t>& bytes, MemLabelId label, size_t blockSize = 256);
} // namespace serializedfiletools
