// The header and metadata of a serialized asset file (layout:
// SerializedFileFormat.h). The metadata comes from outside, so every count
// is checked against the metadata bytes left before anything is reserved
// or read, sums are made in 64 bits, and stored type trees are checked for
// the shape the tree readers rely on before they are kept.
#include <algorithm>
#include <cstring>
#include <utility>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/CommonString.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Interfaces/ModuleInterfaces.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/CacheReaderBase.h"
#include "Runtime/Serialize/SerializedAssetFile.h"
#include "Runtime/Serialize/SerializedFileFormat.h"
#include "Runtime/Serialize/SwapEndianBytes.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Utilities/StringFormatting.h"

using namespace serializedfile;

namespace
{
uint32_t SerializedFileReadBigEndian32(const uint8_t* bytes)
{
    return (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16) |
           (static_cast<uint32_t>(bytes[2]) << 8) | static_cast<uint32_t>(bytes[3]);
}

const char kSerializedFileHeaderInvalid[] = "Fatal error while reading file. Header is invalid!";

// The following children of a node at `index`: the position of the child
// after the one at `child` (same depth, before anything shallower), or the
// node count.
size_t SerializedFileNextSibling(const dynamic_array<TypeTreeNode>& nodes, size_t child)
{
    const uint8_t depth = nodes[child].m_Depth;
    size_t next = child + 1;
    while (next < nodes.size() && nodes[next].m_Depth > depth)
        ++next;
    return next;
}

// A stored tree is kept only in the shape the tree walkers rely on: a root
// at depth 0 and nothing else at depth 0, depths that grow by at most one
// from node to node, names that resolve inside their buffer (which ends
// with a terminator), and arrays whose first child is "size" followed by the
// element.
bool IsStoredTypeTreeWellFormed(const TypeTree& tree)
{
    const dynamic_array<TypeTreeNode>& nodes = tree.GetNodes();
    const dynamic_array<char>& strings = tree.GetStringBuffer();
    if (nodes.empty() || nodes[0].m_Depth != 0)
        return false;
    if (!strings.empty() && strings[strings.size() - 1] != '\0')
        return false;
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        const TypeTreeNode& node = nodes[i];
        if (i != 0 && (node.m_Depth == 0 || node.m_Depth > nodes[i - 1].m_Depth + 1))
            return false;
        if (tree.GetString(node.m_TypeOffset) == nullptr || tree.GetString(node.m_NameOffset) == nullptr)
            return false;
    }
    for (size_t i = 0; i < nodes.size(); ++i)
    {
        if ((nodes[i].m_IsArray & 1) == 0)
            continue;
        const size_t size = i + 1;
        if (size >= nodes.size() || nodes[size].m_Depth != nodes[i].m_Depth + 1 ||
            std::strcmp(tree.GetString(nodes[size].m_NameOffset), "size") != 0)
            return false;
        const size_t element = SerializedFileNextSibling(nodes, size);
        if (element >= nodes.size() || nodes[element].m_Depth != nodes[i].m_Depth + 1)
            return false;
    }
    return true;
}
} // namespace

// Reads the metadata block from a buffer in the file's byte order into the
// file's tables. Any read beyond the block fails the parse.
class SerializedFileMetadataParser
{
public:
    SerializedFileMetadataParser(SerializedAssetFile& file, const dynamic_array<uint8_t>& metadata, size_t begin,
                                 uint64_t dataOffset)
        : m_File(file), m_Data(metadata.data()), m_Size(metadata.size()), m_Position(begin),
          m_Version(file.m_Version), m_Swap(file.m_Endianness != 0), m_DataOffset(dataOffset),
          m_KeyToType(kMemTempAlloc), m_Seen(kMemTempAlloc)
    {
    }

    bool Parse();

private:
    size_t Left() const { return m_Size - m_Position; }
    // True when `count` items of at least `itemSize` bytes can follow.
    bool CountFits(int64_t count, uint64_t itemSize) const
    {
        return count >= 0 && static_cast<uint64_t>(count) * itemSize <= Left();
    }
    bool ReadBytes(void* out, size_t size)
    {
        if (size > Left())
            return false;
        if (size == 0)
            return true;
        std::memcpy(out, m_Data + m_Position, size);
        m_Position += size;
        return true;
    }
    bool Skip(size_t size)
    {
        if (size > Left())
            return false;
        m_Position += size;
        return true;
    }
    template<typename T>
    bool Read(T& value)
    {
        if (!ReadBytes(&value, sizeof(T)))
            return false;
        if (m_Swap && sizeof(T) > 1)
            SwapEndianBytes(&value, sizeof(T));
        return true;
    }
    // A zero-terminated text that ends inside the metadata.
    bool ReadText(const char*& text)
    {
        if (Left() == 0)
            return false;
        const void* end = std::memchr(m_Data + m_Position, 0, Left());
        if (end == nullptr)
            return false;
        text = reinterpret_cast<const char*>(m_Data + m_Position);
        m_Position = static_cast<const uint8_t*>(end) - m_Data + 1;
        return true;
    }
    // Rounds the position up to a multiple of 4 from the metadata's start.
    bool Align()
    {
        const size_t aligned = (m_Position + 3) & ~static_cast<size_t>(3);
        if (aligned > m_Size)
            return false;
        m_Position = aligned;
        return true;
    }

    bool ReadTypes();
    bool ReadType(SerializedFileType& type, int32_t& rawClassID);
    bool ReadNodeBlob(TypeTree& tree);
    bool ReadNestedNode(TypeTree& tree, const TypeTreeCursor& node, int32_t depth);
    uint64_t MinimumNestedRecordSize() const;
    bool ReadObjects();
    bool ReadObject(SerializedFileObject& object);
    bool ExtractScriptTypeIndex(int32_t typeIndex, const SerializedFileObject& object, int16_t& scriptTypeIndex);
    int32_t TypeIndexOfKey(int32_t key) const;
    bool ReadScriptTypes();
    bool ReadExternals();
    bool CheckReferences() const;

    SerializedAssetFile& m_File;
    const uint8_t* m_Data;
    size_t m_Size;
    size_t m_Position;
    int32_t m_Version;
    bool m_Swap;
    uint64_t m_DataOffset;
    // Before type indices, objects name their type by the stored class ID:
    // (key, type index) sorted by key.
    dynamic_array<std::pair<int32_t, int32_t>> m_KeyToType;
    // Per type: whether an object has set its stripped flag and script type
    // index yet.
    dynamic_array<uint8_t> m_Seen;
};

bool SerializedFileMetadataParser::Parse()
{
    SerializedAssetFile& file = m_File;
    const char* text = "";
    if (m_Version >= kEngineVersionTextVersion)
    {
        if (!ReadText(text))
            return false;
        file.m_EngineVersion = text;
    }
    if (m_Version >= kTargetPlatformVersion)
    {
        if (!Read(file.m_TargetPlatform))
            return false;
        if (file.m_TargetPlatform != kTargetPlatform)
        {
            ErrorString(FormatString("The file can not be loaded because it was created for another build target that is "
                                     "not compatible with this platform.\nPlease make sure to build AssetBundles using "
                                     "the build target platform that it is used by.\nFile's Build target is: %d\n",
                                     file.m_TargetPlatform)
                            .c_str());
            return false;
        }
    }
    file.m_HasTypeTrees = true;
    if (m_Version >= kTypeTreesOptionalVersion)
    {
        uint8_t present = 0;
        if (!Read(present))
            return false;
        file.m_HasTypeTrees = present != 0;
    }
    if (!ReadTypes())
        return false;
    if (m_Version >= kEngineVersionTextVersion && m_Version <= kSkippedWordLastVersion && !Skip(4))
        return false;
    if (!ReadObjects())
        return false;
    if (m_Version >= kScriptTypesVersion && !ReadScriptTypes())
        return false;
    if (!ReadExternals())
        return false;
    if (m_Version >= 5 && !ReadText(text))
        return false;
    // The metadata must be consumed exactly.
    if (m_Position != m_Size)
        return false;
    return CheckReferences();
}

bool SerializedFileMetadataParser::ReadTypes()
{
    int32_t count = 0;
    if (!Read(count))
        return false;
    const uint64_t minimum = 4 + (m_Version >= kTypeIndexVersion ? 1 : 0) + (m_Version >= kTypeScriptIndexVersion ? 2 : 0) +
                             (m_Version >= kTypeTreesOptionalVersion ? 16 : 0) +
                             (m_File.m_HasTypeTrees ? (UsesNodeBlob(m_Version) ? 8 : MinimumNestedRecordSize()) : 0);
    if (!CountFits(count, minimum))
        return false;
    m_File.m_Types.reserve(static_cast<size_t>(count));
    m_KeyToType.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        m_File.m_Types.emplace_back();
        int32_t rawClassID = -1;
        if (!ReadType(m_File.m_Types.back(), rawClassID))
            return false;
        m_KeyToType.push_back(std::pair<int32_t, int32_t>(rawClassID, i));
    }
    // The first type of a key is the one its objects name.
    std::stable_sort(m_KeyToType.begin(), m_KeyToType.end(),
                     [](const std::pair<int32_t, int32_t>& a, const std::pair<int32_t, int32_t>& b) { return a.first < b.first; });
    m_Seen.resize_initialized(m_File.m_Types.size(), 0);
    if (m_Version <= 15 && count <= 0)
    {
        ErrorString("Unable to load type information from this file.");
        return false;
    }
    return true;
}

bool SerializedFileMetadataParser::ReadType(SerializedFileType& type, int32_t& rawClassID)
{
    if (!Read(rawClassID))
        return false;
    type.classID = rawClassID;
    // Before type indices a negative class ID marks a script type.
    if (m_Version < kTypeIndexVersion && rawClassID < 0)
        type.classID = -1;
    if (m_Version >= kTypeIndexVersion && !Read(type.stripped))
        return false;
    if (m_Version >= kTypeScriptIndexVersion && !Read(type.scriptTypeIndex))
        return false;
    if (m_Version >= kTypeTreesOptionalVersion)
    {
        if ((type.classID == -1 || type.classID == kCodeBehaviourClassID || type.scriptTypeIndex >= 0) &&
            !ReadBytes(type.scriptID, sizeof(type.scriptID)))
            return false;
        if (!ReadBytes(type.typeHash, sizeof(type.typeHash)))
            return false;
    }
    type.type = type.classID >= 0 ? FindTypeByPersistentTypeID(type.classID) : nullptr;
    if (m_Version >= kTypeTreesOptionalVersion && type.classID == kAlwaysReadThroughTreeClassID)
        type.layoutState = kSerializedTypeLayoutDifferent;
    if (!m_File.m_HasTypeTrees)
        return true;
    type.tree = NUVEX_NEW(TypeTree, kMemTypeTree)(kMemTypeTree);
    const bool read = UsesNodeBlob(m_Version) ? ReadNodeBlob(*type.tree) : ReadNestedNode(*type.tree, type.tree->Root(), 0);
    return read && IsStoredTypeTreeWellFormed(*type.tree);
}

bool SerializedFileMetadataParser::ReadNodeBlob(TypeTree& tree)
{
    uint32_t nodeCount = 0;
    uint32_t stringSize = 0;
    if (!Read(nodeCount) || !Read(stringSize))
        return false;
    // The whole blob lies inside the metadata.
    if (nodeCount == 0 || static_cast<uint64_t>(nodeCount) * kStoredNodeSize + stringSize > Left())
        return false;
    dynamic_array<TypeTreeNode>& nodes = tree.GetNodes();
    nodes.resize_uninitialized(nodeCount);
    ReadBytes(nodes.data(), static_cast<size_t>(nodeCount) * kStoredNodeSize);
    if (m_Swap)
    {
        // The two 8-bit fields keep their places.
        for (TypeTreeNode& node : nodes)
        {
            SwapEndianBytes(&node.m_Version, 2);
            SwapEndianBytes(&node.m_TypeOffset, 4);
            SwapEndianBytes(&node.m_NameOffset, 4);
            SwapEndianBytes(&node.m_ByteSize, 4);
            SwapEndianBytes(&node.m_Index, 4);
            SwapEndianBytes(&node.m_MetaFlag, 4);
        }
    }
    dynamic_array<char>& strings = tree.GetStringBuffer();
    strings.resize_uninitialized(stringSize);
    return ReadBytes(strings.data(), stringSize);
}

uint64_t SerializedFileMetadataParser::MinimumNestedRecordSize() const
{
    // Two empty names, size, is-array, version, child count, and the fields
    // of the version.
    return 2 + 4 + (m_Version == 2 ? 4 : 0) + (m_Version != 3 ? 4 : 0) + 4 + 4 + (m_Version != 3 ? 4 : 0) + 4;
}

bool SerializedFileMetadataParser::ReadNestedNode(TypeTree& tree, const TypeTreeCursor& node, int32_t depth)
{
    if (depth > kMaxNestedDepth)
    {
        ErrorString(kSerializedFileHeaderInvalid);
        return false;
    }
    const char* typeName = nullptr;
    const char* fieldName = nullptr;
    if (!ReadText(typeName) || !ReadText(fieldName))
        return false;
    // The old names of the two 32-bit integer types are stored as today's.
    if (std::strcmp(typeName, "SInt32") == 0)
        typeName = CommonString::kInt;
    else if (std::strcmp(typeName, "UInt32") == 0)
        typeName = CommonString::kUnsignedInt;
    tree.SetTypeString(node, typeName);
    tree.SetNameString(node, fieldName);

    int32_t byteSize = 0;
    int32_t index = -1;
    uint32_t isArray = 0;
    int32_t version = 0;
    uint32_t metaFlag = 0;
    uint32_t childCount = 0;
    if (!Read(byteSize) || (m_Version == 2 && !Skip(4)) || (m_Version != 3 && !Read(index)) || !Read(isArray) ||
        !Read(version) || (m_Version != 3 && !Read(metaFlag)) || !Read(childCount))
        return false;
    TypeTreeNode& stored = tree.GetNode(node);
    stored.m_ByteSize = byteSize;
    stored.m_Index = index;
    stored.m_IsArray = static_cast<uint8_t>(isArray & 0xFF);
    stored.m_Version = static_cast<int16_t>(version);
    stored.m_MetaFlag = metaFlag;
    if (childCount > kMaxNestedChildren)
    {
        ErrorString(kSerializedFileHeaderInvalid);
        return false;
    }
    if (!CountFits(childCount, MinimumNestedRecordSize()))
        return false;
    for (uint32_t i = 0; i < childCount; ++i)
    {
        const TypeTreeCursor child = tree.AddChildNode(node);
        if (!ReadNestedNode(tree, child, depth + 1))
            return false;
    }
    return true;
}

int32_t SerializedFileMetadataParser::TypeIndexOfKey(int32_t key) const
{
    const auto found = std::lower_bound(m_KeyToType.begin(), m_KeyToType.end(), key,
                                        [](const std::pair<int32_t, int32_t>& e, int32_t k) { return e.first < k; });
    return found != m_KeyToType.end() && found->first == key ? found->second : 0;
}

bool SerializedFileMetadataParser::ReadObjects()
{
    int32_t count = 0;
    if (!Read(count))
        return false;
    const uint64_t minimum = (m_Version >= kWidePathIDVersion ? 8 : 4) + 12 + (m_Version < kTypeIndexVersion ? 2 : 0) +
                             (m_Version < kScriptTypesVersion ? 2 : 0) +
                             (m_Version >= kScriptTypesVersion && m_Version <= 16 ? 2 : 0) +
                             (m_Version >= kObjectStrippedVersion && m_Version <= 16 ? 1 : 0);
    if (!CountFits(count, minimum))
        return false;
    m_File.m_Objects.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        SerializedFileObject object;
        if (!ReadObject(object))
            return false;
        // Objects are found by binary search: their path IDs must ascend.
        if (!m_File.m_Objects.empty() && object.pathID <= m_File.m_Objects.back().pathID)
            return false;
        m_File.m_Objects.push_back(object);
    }
    return true;
}

bool SerializedFileMetadataParser::ReadObject(SerializedFileObject& object)
{
    SerializedAssetFile& file = m_File;
    if (m_Version >= kWidePathIDVersion)
    {
        if (!Align() || !Read(object.pathID))
            return false;
    }
    else
    {
        int32_t narrow = 0;
        if (!Read(narrow))
            return false;
        object.pathID = narrow;
    }
    uint32_t byteStart = 0;
    int32_t typeField = 0;
    if (!Read(byteStart) || !Read(object.byteSize) || !Read(typeField))
        return false;
    object.byteStart = static_cast<uint64_t>(byteStart) + m_DataOffset;
    int16_t classID = -1;
    int16_t scriptTypeIndex = -1;
    uint8_t stripped = 0;
    if (m_Version < kTypeIndexVersion && !Read(classID))
        return false;
    if (m_Version < kScriptTypesVersion && !Skip(2))
        return false;
    if (m_Version >= kScriptTypesVersion && m_Version <= 16 && !Read(scriptTypeIndex))
        return false;
    if (m_Version >= kObjectStrippedVersion && m_Version <= 16 && !Read(stripped))
        return false;

    if (m_Version >= kTypeIndexVersion)
    {
        if (typeField < 0 || static_cast<uint32_t>(typeField) >= file.m_Types.size())
            return false;
        object.typeIndex = typeField;
        if (m_Version > 16)
            return true;
    }
    else
    {
        // The type of the object's key; the object's own class ID decides.
        int32_t index = TypeIndexOfKey(typeField);
        SerializedFileType& type = file.m_Types[index];
        if (type.type == nullptr || type.classID == -1)
        {
            type.classID = classID;
            type.type = classID >= 0 ? FindTypeByPersistentTypeID(classID) : nullptr;
            type.mayCompare = 0;
        }
        else if (type.classID != classID)
        {
            index = file.FindOrAddTypeByClassID(classID, stripped, scriptTypeIndex, index);
            file.m_Types[index].mayCompare = 0;
        }
        object.typeIndex = index;
    }
    m_Seen.resize_initialized(file.m_Types.size(), 0);

    if (m_Version <= 10 && file.m_Types[object.typeIndex].classID == kCodeBehaviourClassID &&
        !ExtractScriptTypeIndex(object.typeIndex, object, scriptTypeIndex))
    {
        ErrorString("Script extraction failure");
        return false;
    }

    // The first object of a type sets its stripped flag and script type.
    const int32_t index = object.typeIndex;
    if (m_Seen[index] == 0)
    {
        m_Seen[index] = 1;
        file.m_Types[index].stripped = stripped;
        file.m_Types[index].scriptTypeIndex = scriptTypeIndex;
        return true;
    }
    if (file.m_Types[index].stripped != stripped)
    {
        ErrorString(FormatString("Invalid serialized file. File: \"%s\"", file.m_Path.c_str()).c_str());
        return false;
    }
    if (file.m_Types[index].scriptTypeIndex != scriptTypeIndex)
    {
        object.typeIndex = file.FindOrAddTypeByClassID(file.m_Types[index].classID, stripped, scriptTypeIndex, index);
        m_Seen.resize_initialized(file.m_Types.size(), 0);
        m_Seen[object.typeIndex] = 1;
    }
    return true;
}

// Old files keep a behaviour's script only in its data: the reference in
// the field "m_Script", found by adding up the fixed sizes of the fields
// before it. Never reads past the object's bytes.
bool SerializedFileMetadataParser::ExtractScriptTypeIndex(int32_t typeIndex, const SerializedFileObject& object,
                                                          int16_t& scriptTypeIndex)
{
    SerializedAssetFile& file = m_File;
    const TypeTree* tree = file.m_Types[typeIndex].tree;
    if (tree == nullptr)
        return false;
    uint64_t offset = 0;
    TypeTreeCursor child = tree->Root().Children();
    for (; child.IsValid(); child = child.Next())
    {
        const char* name = child.Name();
        if (name != nullptr && std::strcmp(name, "m_Script") == 0)
            break;
        const TypeTreeNode& node = child.GetNode();
        if (node.m_ByteSize < 0)
            return false;
        offset += static_cast<uint64_t>(node.m_ByteSize);
        if ((node.m_MetaFlag & kAlignBytesFlag) != 0)
            offset = (offset + 3) & ~static_cast<uint64_t>(3);
        if (offset > object.byteSize)
            return false;
    }
    if (!child.IsValid() || offset + 8 > object.byteSize)
        return false;
    // The object's bytes must lie inside the part of the file before the
    // metadata (old versions) or the file.
    const uint64_t end = object.byteStart + object.byteSize;
    if (end > file.m_ObjectDataLimit)
        return false;
    int32_t reference[2];
    file.m_Reader->DirectRead(reference, file.m_StartOffset + object.byteStart + offset, sizeof(reference));
    if (m_Swap)
    {
        SwapEndianBytes(&reference[0], 4);
        SwapEndianBytes(&reference[1], 4);
    }
    for (size_t i = 0; i < file.m_ScriptTypes.size(); ++i)
    {
        if (file.m_ScriptTypes[i].fileIndex == reference[0] && file.m_ScriptTypes[i].localIdentifier == reference[1])
        {
            scriptTypeIndex = static_cast<int16_t>(i);
            return true;
        }
    }
    if (file.m_ScriptTypes.size() >= 0x7FFF)
        return false;
    scriptTypeIndex = static_cast<int16_t>(file.m_ScriptTypes.size());
    file.m_ScriptTypes.push_back(SerializedFileScriptType{reference[0], reference[1]});
    return true;
}

bool SerializedFileMetadataParser::ReadScriptTypes()
{
    int32_t count = 0;
    if (!Read(count))
        return false;
    if (!CountFits(count, m_Version >= kWidePathIDVersion ? 12 : 8))
        return false;
    m_File.m_ScriptTypes.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
    {
        SerializedFileScriptType script;
        if (!Read(script.fileIndex))
            return false;
        if (m_Version >= kWidePathIDVersion)
        {
            if (!Align() || !Read(script.localIdentifier))
                return false;
        }
        else
        {
            int32_t narrow = 0;
            if (!Read(narrow))
                return false;
            script.localIdentifier = narrow;
        }
        m_File.m_ScriptTypes.push_back(script);
    }
    return true;
}

bool SerializedFileMetadataParser::ReadExternals()
{
    int32_t count = 0;
    if (!Read(count))
        return false;
    const uint64_t minimum = (m_Version >= 6 ? 1 : 0) + (m_Version >= 5 ? 20 : 0) + 1;
    if (!CountFits(count, minimum))
        return false;
    // Externals grow in blocks of 1024 records.
    m_File.m_Externals.reserve((static_cast<size_t>(count) + 1023) / 1024 * 1024);
    const char* text = nullptr;
    for (int32_t i = 0; i < count; ++i)
    {
        SerializedFileExternal external;
        if (m_Version >= 6 && !ReadText(text))
            return false;
        if (m_Version >= 5)
        {
            for (uint32_t& word : external.guid)
                if (!Read(word))
                    return false;
            if (!Read(external.type))
                return false;
        }
        if (!ReadText(text))
            return false;
        external.pathName = text;
        m_File.m_Externals.push_back(std::move(external));
    }
    return true;
}

// Every script type index names a script type, and every script type a
// file this one knows.
bool SerializedFileMetadataParser::CheckReferences() const
{
    const SerializedAssetFile& file = m_File;
    for (const SerializedFileType& type : file.m_Types)
        if (type.scriptTypeIndex >= 0 && static_cast<size_t>(type.scriptTypeIndex) >= file.m_ScriptTypes.size())
            return false;
    for (const SerializedFileScriptType& script : file.m_ScriptTypes)
        if (script.fileIndex < 0 || static_cast<size_t>(script.fileIndex) > file.m_Externals.size())
            return false;
    return true;
}

int32_t SerializedAssetFile::ReadHeaderAndMetadata(uint64_t startOffset, uint64_t availableEnd)
{
    if (availableEnd < startOffset || availableEnd - startOffset < kHeaderSize)
        return kSerializedFileInvalid;
    uint8_t header[kHeaderSize];
    m_Reader->DirectRead(header, startOffset, kHeaderSize);
    const uint32_t metadataSize = SerializedFileReadBigEndian32(header);
    const uint32_t fileSize = SerializedFileReadBigEndian32(header + 4);
    const uint32_t version = SerializedFileReadBigEndian32(header + 8);
    const uint32_t dataOffset = SerializedFileReadBigEndian32(header + 12);
    if (metadataSize == 0xFFFFFFFFu || version == static_cast<uint32_t>(kRefusedVersion))
        return kSerializedFileInvalid;
    if (version > static_cast<uint32_t>(kNewestVersion))
        return kSerializedFileUnsupportedVersion;
    m_Version = static_cast<int32_t>(version);

    uint64_t metadataStart = 0;
    size_t parseFrom = 0;
    uint64_t objectDataOffset = 0;
    if (m_Version < kHeaderPlacementVersion)
    {
        if (metadataSize == 0 || fileSize < metadataSize || startOffset + fileSize > availableEnd)
            return kSerializedFileInvalid;
        metadataStart = startOffset + fileSize - metadataSize;
        m_ObjectDataLimit = fileSize - metadataSize;
        // The endianness byte opens the metadata.
        parseFrom = 1;
    }
    else
    {
        if (fileSize < dataOffset || startOffset + fileSize > availableEnd || fileSize == 0 || fileSize == 0xFFFFFFFFu)
            return kSerializedFileInvalid;
        // The metadata lies inside the file.
        if (kHeaderSize + static_cast<uint64_t>(metadataSize) > fileSize)
            return kSerializedFileInvalid;
        metadataStart = startOffset + kHeaderSize;
        m_ObjectDataLimit = fileSize;
        m_Endianness = header[16];
        objectDataOffset = dataOffset;
    }

    dynamic_array<uint8_t> metadata(kMemSerialization);
    metadata.resize_uninitialized(metadataSize);
    m_Reader->DirectRead(metadata.data(), metadataStart, metadataSize);
    if (m_Version < kHeaderPlacementVersion)
        m_Endianness = metadata[0];
    if (m_Endianness > 1)
        return kSerializedFileInvalid;

    SerializedFileMetadataParser parser(*this, metadata, parseFrom, objectDataOffset);
    if (!parser.Parse())
        return kSerializedFileInvalid;

    // Every object's bytes lie inside the file (before the metadata, for
    // old versions); the sum is taken as the 32-bit format allows.
    for (const SerializedFileObject& object : m_Objects)
    {
        const uint64_t end = object.byteStart + object.byteSize;
        if (end > 0xFFFFFFFFull || end > m_ObjectDataLimit)
            return kSerializedFileInvalid;
    }

    // Files without type trees read only with the engine that wrote them.
    if (!m_Objects.empty() && !m_HasTypeTrees && (m_Options & kTransferIgnoreEngineVersion) == 0)
    {
        const char* text = m_EngineVersion.c_str();
        const char* lineBreak = std::strchr(text, '\n');
        const bool matches = lineBreak != nullptr ? std::strcmp(lineBreak + 1, "2") == 0
                                                  : std::strcmp(text, GetEngineVersionString()) == 0;
        if (!matches)
        {
            core::string message = FormatString("Invalid serialized file version. File: \"%s\". Expected version: ", m_Path.c_str());
            message += GetEngineVersionString();
            message += FormatString(". Actual version: %s.", text);
            ErrorString(message.c_str());
            return kSerializedFileInvalid;
        }
    }
    return kSerializedFileOpened;
}
