#include "Tools/SerializedFileWriter/SerializedFileWriter.h"
#include <algorithm>
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Serialize/CacheReaderBase.h"
#include "Runtime/Serialize/ObjectVectorCopy.h"
#include "Runtime/Serialize/SerializedFileFormat.h"
#include "Runtime/Serialize/SwapEndianBytes.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Utilities/DynamicArray.h"

using namespace serializedfile;

namespace serializedfiletools
{
namespace
{
// Metadata in the file's byte order; alignment counts from its first byte.
class SerializedFileMetadataWriter
{
public:
    explicit SerializedFileMetadataWriter(bool swap) : m_Swap(swap) {}

    template<typename T>
    void Write(T value)
    {
        if (m_Swap && sizeof(T) > 1)
            SwapEndianBytes(&value, sizeof(T));
        WriteBytes(&value, sizeof(T));
    }
    void WriteBytes(const void* data, size_t size)
    {
        if (size == 0)
            return;
        const size_t at = m_Bytes.size();
        m_Bytes.resize(at + size);
        std::memcpy(m_Bytes.data() + at, data, size);
    }
    void WriteText(const std::string& text) { WriteBytes(text.c_str(), text.size() + 1); }
    void WriteText(const char* text) { WriteBytes(text, std::strlen(text) + 1); }
    void Align()
    {
        while (m_Bytes.size() % 4 != 0)
            m_Bytes.push_back(0);
    }
    std::vector<uint8_t>& Bytes() { return m_Bytes; }

private:
    bool m_Swap;
    std::vector<uint8_t> m_Bytes;
};

void SerializedFileWriteNodeBlob(SerializedFileMetadataWriter& out, const TypeTree& tree)
{
    const dynamic_array<TypeTreeNode>& nodes = tree.GetNodes();
    const dynamic_array<char>& strings = tree.GetStringBuffer();
    out.Write(static_cast<uint32_t>(nodes.size()));
    out.Write(static_cast<uint32_t>(strings.size()));
    for (const TypeTreeNode& node : nodes)
    {
        out.Write(node.m_Version);
        out.Write(node.m_Depth);
        out.Write(node.m_IsArray);
        out.Write(node.m_TypeOffset);
        out.Write(node.m_NameOffset);
        out.Write(node.m_ByteSize);
        out.Write(node.m_Index);
        out.Write(node.m_MetaFlag);
    }
    if (!strings.empty())
        out.WriteBytes(strings.data(), strings.size());
}

void SerializedFileWriteNestedNode(SerializedFileMetadataWriter& out, int32_t version, const TypeTreeCursor& cursor)
{
    const TypeTreeNode& node = cursor.GetNode();
    out.WriteText(cursor.Type() != nullptr ? cursor.Type() : "");
    out.WriteText(cursor.Name() != nullptr ? cursor.Name() : "");
    out.Write(node.m_ByteSize);
    if (version == 2)
        out.Write(int32_t(0));
    if (version != 3)
        out.Write(node.m_Index);
    out.Write(static_cast<uint32_t>(node.m_IsArray));
    out.Write(static_cast<int32_t>(node.m_Version));
    if (version != 3)
        out.Write(node.m_MetaFlag);
    uint32_t children = 0;
    for (TypeTreeCursor child = cursor.Children(); child.IsValid(); child = child.Next())
        ++children;
    out.Write(children);
    for (TypeTreeCursor child = cursor.Children(); child.IsValid(); child = child.Next())
        SerializedFileWriteNestedNode(out, version, child);
}

size_t SerializedFileAlignUp(size_t value, size_t alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

// Converts the little-endian data of one field (and its children) at
// `position`; answers the position after it.
size_t SerializedFileSwapField(const TypeTreeCursor& cursor, std::vector<uint8_t>& bytes, size_t position)
{
    const TypeTreeNode& node = cursor.GetNode();
    if ((node.m_IsArray & 1) != 0)
    {
        uint32_t count = 0;
        if (position + 4 <= bytes.size())
            std::memcpy(&count, &bytes[position], 4);
        if (position + 4 <= bytes.size())
            SwapEndianBytes(&bytes[position], 4);
        position += 4;
        const TypeTreeCursor element = cursor.Children().Next();
        for (uint32_t i = 0; i < count && element.IsValid() && position < bytes.size(); ++i)
            position = SerializedFileSwapField(element, bytes, position);
    }
    else if (!cursor.Children().IsValid())
    {
        if (node.m_ByteSize > 0)
        {
            if ((node.m_ByteSize == 2 || node.m_ByteSize == 4 || node.m_ByteSize == 8) &&
                position + node.m_ByteSize <= bytes.size())
                SwapEndianBytes(&bytes[position], static_cast<size_t>(node.m_ByteSize));
            position += static_cast<size_t>(node.m_ByteSize);
        }
    }
    else
    {
        for (TypeTreeCursor child = cursor.Children(); child.IsValid(); child = child.Next())
            position = SerializedFileSwapField(child, bytes, position);
    }
    if ((node.m_MetaFlag & kAlignBytesFlag) != 0)
        position = SerializedFileAlignUp(position, 4);
    return position;
}
} // namespace

class SerializedFileBytesProvider : public CacheReaderBase
{
public:
    SerializedFileBytesProvider(const std::vector<uint8_t>& bytes, size_t blockSize) : m_Bytes(bytes), m_BlockSize(blockSize) {}
    void DirectRead(void* buffer, uint64_t position, uint64_t size) override
    {
        uint8_t* out = static_cast<uint8_t*>(buffer);
        for (uint64_t i = 0; i < size; ++i)
            out[i] = position + i < m_Bytes.size() ? m_Bytes[position + i] : 0;
    }
    bool LockCacheBlock(int32_t index, const uint8_t** first, const uint8_t** end) override
    {
        const uint64_t start = static_cast<uint64_t>(index) * m_BlockSize;
        if (index < 0 || start >= m_Bytes.size())
        {
            *first = nullptr;
            *end = nullptr;
            return false;
        }
        *first = m_Bytes.data() + start;
        *end = m_Bytes.data() + std::min<uint64_t>(m_Bytes.size(), start + m_BlockSize);
        return true;
    }
    void UnlockCacheBlock(int32_t) override {}
    size_t GetCacheSize() const override { return m_BlockSize; }
    const char* GetPathName() const override { return "SerializedFileBytes"; }
    uint64_t GetFileLength() const override { return m_Bytes.size(); }
    const void* GetAddressOfMemory() const override { return m_Bytes.data(); }

private:
    std::vector<uint8_t> m_Bytes;
    size_t m_BlockSize;
};

CacheReaderBase* NewBytesProvider(const std::vector<uint8_t>& bytes, MemLabelId label, size_t blockSize)
{
    return NUVEX_NEW(SerializedFileBytesProvider, label)(bytes, blockSize);
}

void PatchHeaderWord(std::vector<uint8_t>& file, size_t offset, uint32_t value)
{
    file[offset] = static_cast<uint8_t>(value >> 24);
    file[offset + 1] = static_cast<uint8_t>(value >> 16);
    file[offset + 2] = static_cast<uint8_t>(value >> 8);
    file[offset + 3] = static_cast<uint8_t>(value);
}

std::vector<uint8_t> StoreObjectBytes(Object& object)
{
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    WriteObjectToVector(object, bytes, 0);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::vector<uint8_t> SwapStoredBytes(const TypeTree& tree, const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> swapped = bytes;
    SerializedFileSwapField(tree.Root(), swapped, 0);
    return swapped;
}

std::vector<uint8_t> WriteSerializedFile(const SerializedFileDescription& d, WrittenFileLayout* layout)
{
    const int32_t v = d.version;
    const bool oldPlacement = v < kHeaderPlacementVersion;

    // Object positions: from the data offset (or the file's start before
    // version 9, right after the header), each aligned to 8.
    std::vector<size_t> starts;
    size_t dataEnd = oldPlacement ? kHeaderSize : 0;
    for (const WriterObject& object : d.objects)
    {
        dataEnd = SerializedFileAlignUp(dataEnd, 8);
        starts.push_back(dataEnd);
        dataEnd += object.bytes.size();
    }

    SerializedFileMetadataWriter out(d.endianness != 0);
    if (oldPlacement)
        out.Write(d.endianness);
    if (v >= kEngineVersionTextVersion)
        out.WriteText(d.engineVersion);
    if (v >= kTargetPlatformVersion)
        out.Write(d.targetPlatform);
    if (v >= kTypeTreesOptionalVersion)
        out.Write(static_cast<uint8_t>(d.typeTrees ? 1 : 0));
    out.Write(static_cast<int32_t>(d.storedTypeCount >= 0 ? d.storedTypeCount : static_cast<int64_t>(d.types.size())));
    // A type without tree gets a root of its own, named as roots are.
    TypeTree freshRoot;
    freshRoot.SetNameString(freshRoot.Root(), "Base");
    freshRoot.SetTypeString(freshRoot.Root(), "");
    for (const WriterType& type : d.types)
    {
        out.Write(type.classID);
        if (v >= kTypeIndexVersion)
            out.Write(type.stripped);
        if (v >= kTypeScriptIndexVersion)
            out.Write(type.scriptTypeIndex);
        if (v >= kTypeTreesOptionalVersion)
        {
            const int32_t classID = v < kTypeIndexVersion && type.classID < 0 ? -1 : type.classID;
            if (classID == -1 || classID == kCodeBehaviourClassID || (v >= kTypeScriptIndexVersion && type.scriptTypeIndex >= 0))
                out.WriteBytes(type.scriptID, sizeof(type.scriptID));
            out.WriteBytes(type.typeHash, sizeof(type.typeHash));
        }
        if (d.typeTrees || v < kTypeTreesOptionalVersion)
        {
            const TypeTree& tree = type.tree != nullptr ? *type.tree : freshRoot;
            if (UsesNodeBlob(v))
                SerializedFileWriteNodeBlob(out, tree);
            else
                SerializedFileWriteNestedNode(out, v, tree.Root());
        }
    }
    if (v >= kEngineVersionTextVersion && v <= kSkippedWordLastVersion)
        out.Write(int32_t(0));
    out.Write(static_cast<int32_t>(d.storedObjectCount >= 0 ? d.storedObjectCount : static_cast<int64_t>(d.objects.size())));
    for (size_t i = 0; i < d.objects.size(); ++i)
    {
        const WriterObject& object = d.objects[i];
        const WriterType* type = static_cast<size_t>(object.typeIndex) < d.types.size() ? &d.types[object.typeIndex] : nullptr;
        if (v >= kWidePathIDVersion)
        {
            out.Align();
            out.Write(object.pathID);
        }
        else
        {
            out.Write(static_cast<int32_t>(object.pathID));
        }
        out.Write(static_cast<uint32_t>(object.storedStart >= 0 ? object.storedStart : static_cast<int64_t>(starts[i])));
        out.Write(static_cast<uint32_t>(object.storedSize >= 0 ? object.storedSize : static_cast<int64_t>(object.bytes.size())));
        if (v >= kTypeIndexVersion)
            out.Write(object.typeIndex);
        else
            out.Write(type != nullptr ? type->classID : object.typeIndex);
        if (v < kTypeIndexVersion)
        {
            const int32_t classID = object.classID != -2 ? object.classID : (type != nullptr ? type->classID : -1);
            out.Write(static_cast<int16_t>(classID));
        }
        if (v < kScriptTypesVersion)
            out.Write(int16_t(0));
        if (v >= kScriptTypesVersion && v <= 16)
            out.Write(object.scriptTypeIndex);
        if (v >= kObjectStrippedVersion && v <= 16)
            out.Write(object.stripped);
    }
    if (v >= kScriptTypesVersion)
    {
        out.Write(static_cast<int32_t>(d.storedScriptTypeCount >= 0 ? d.storedScriptTypeCount
                                                                    : static_cast<int64_t>(d.scriptTypes.size())));
        for (const WriterScriptType& script : d.scriptTypes)
        {
            out.Write(script.fileIndex);
            if (v >= kWidePathIDVersion)
            {
                out.Align();
                out.Write(script.localIdentifier);
            }
            else
            {
                out.Write(static_cast<int32_t>(script.localIdentifier));
            }
        }
    }
    out.Write(static_cast<int32_t>(d.storedExternalCount >= 0 ? d.storedExternalCount : static_cast<int64_t>(d.externals.size())));
    for (const WriterExternal& external : d.externals)
    {
        if (v >= 6)
            out.WriteText(external.skipped);
        if (v >= 5)
        {
            for (uint32_t word : external.guid)
                out.Write(word);
            out.Write(external.type);
        }
        out.WriteText(external.path);
    }
    if (v >= 5)
        out.WriteText(d.userInformation);
    if (!d.trailingMetadata.empty())
        out.WriteBytes(d.trailingMetadata.data(), d.trailingMetadata.size());
    const std::vector<uint8_t>& metadata = out.Bytes();

    // Laid out first, then filled: [header][objects][metadata] before
    // version 9, else [header][metadata][padding to 16][objects].
    size_t dataOffset = 0;
    size_t metadataStart = kHeaderSize;
    size_t total = 0;
    if (oldPlacement)
    {
        metadataStart = dataEnd;
        total = metadataStart + metadata.size();
    }
    else
    {
        dataOffset = SerializedFileAlignUp(kHeaderSize + metadata.size(), 16);
        total = dataOffset + dataEnd;
    }
    std::vector<uint8_t> file(total, 0);
    std::copy(metadata.begin(), metadata.end(), file.begin() + static_cast<std::ptrdiff_t>(metadataStart));
    for (size_t i = 0; i < d.objects.size(); ++i)
        std::copy(d.objects[i].bytes.begin(), d.objects[i].bytes.end(),
                  file.begin() + static_cast<std::ptrdiff_t>(dataOffset + starts[i]));
    PatchHeaderWord(file, 0, static_cast<uint32_t>(metadata.size()));
    PatchHeaderWord(file, 4, static_cast<uint32_t>(file.size()));
    PatchHeaderWord(file, 8, static_cast<uint32_t>(v));
    PatchHeaderWord(file, 12, static_cast<uint32_t>(dataOffset));
    file[16] = oldPlacement ? 0 : d.endianness;
    if (layout != nullptr)
    {
        layout->metadataStart = metadataStart;
        layout->metadataSize = metadata.size();
        layout->dataOffset = dataOffset;
        layout->objectStarts.clear();
        for (size_t start : starts)
            layout->objectStarts.push_back(start + dataOffset);
    }
    return file;
}
} // namespace serializedfiletools
