#include "Runtime/Serialize/SerializedAssetFile.h"
#include <algorithm>
#include <cstring>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/CacheReaderBase.h"
#include "Runtime/Serialize/ClassIDRedirection.h"
#include "Runtime/Serialize/FileCacherRead.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/ObjectVectorCopy.h"
#include "Runtime/Serialize/SequentialReadTransfer.h"
#include "Runtime/Serialize/SerializedFileFormat.h"
#include "Runtime/Serialize/TransferFlags.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeReadTransfer.h"
#include "Runtime/Utilities/StringFormatting.h"

using namespace serializedfile;

namespace
{
BehaviourScriptClassNameFunction s_BehaviourScriptClassName = nullptr;

// Hide flags of every object of a file opened to be kept out of the scene's
// own objects.
constexpr int32_t kSerializedFileHiddenObjectFlags = 63;

bool IsProducibleClass(const NativeTypeRecord* type)
{
    return type != nullptr && type->factory != nullptr && !type->isAbstract;
}
} // namespace

void SetBehaviourScriptClassNameFunction(BehaviourScriptClassNameFunction function)
{
    s_BehaviourScriptClassName = function;
}

SerializedAssetFile::SerializedAssetFile(MemLabelId label)
    : m_ReferenceCount(1), m_Label(label), m_ObjectLabel(label), m_Reader(nullptr), m_StartOffset(0), m_AvailableSize(0),
      m_ObjectDataLimit(0), m_Options(0), m_Version(0), m_TargetPlatform(0), m_HasTypeTrees(true), m_Endianness(0),
      m_Types(kMemSerialization), m_Objects(kMemSerialization), m_ScriptTypes(kMemSerialization),
      m_Externals(kMemSerialization)
{
}

SerializedAssetFile::~SerializedAssetFile()
{
    for (SerializedFileType& type : m_Types)
        if (type.tree != nullptr)
            NUVEX_DELETE(type.tree, kMemTypeTree);
    for (ResourceImage*& image : m_ResourceImages.resourceImages)
    {
        if (image != nullptr)
            NUVEX_DELETE(image, kMemFile);
        image = nullptr;
    }
    if (m_Reader != nullptr)
        NUVEX_DELETE(m_Reader, m_Label);
}

void SerializedAssetFile::Release()
{
    if (m_ReferenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
        NUVEX_DELETE(this, kMemSerialization);
}

int32_t SerializedAssetFile::Open(const char* path, const ResourceImageGroup& images, size_t cacheSize, bool prefetch,
                                  uint32_t options, uint64_t startOffset, int64_t size)
{
    CacheReaderBase* reader = NUVEX_NEW(FileCacherRead, m_Label)(m_Label, path, cacheSize, prefetch);
    return OpenFromProvider(reader, path, images, options, startOffset, size);
}

int32_t SerializedAssetFile::OpenFromProvider(CacheReaderBase* provider, const char* path, const ResourceImageGroup& images,
                                              uint32_t options, uint64_t startOffset, int64_t size)
{
    m_Path = path != nullptr ? path : "";
    m_Reader = provider;
    m_ResourceImages = images;
    m_Options = options | kTransferSerializedFileOpened;
    m_StartOffset = startOffset;

    const uint64_t length = m_Reader->GetFileLength();
    if (length > kMaxFileSize)
    {
        const core::string limit = FormatBytes(static_cast<int64_t>(kMaxFileSize));
        ErrorString(FormatString("Serialized file size of %s (%llu bytes) exceeds maximum. File name: %s.  Serialized files "
                                 "over %s (%llu bytes) cannot be loaded by the player.  Some likely ways to reduce this are "
                                 "utilizing asset bundles, re-balancing asset locations, or limiting their serialized size "
                                 "e.g. limiting the maximum texture sizes.",
                                 FormatBytes(static_cast<int64_t>(length)).c_str(), static_cast<unsigned long long>(length),
                                 m_Path.c_str(), limit.c_str(), static_cast<unsigned long long>(kMaxFileSize))
                        .c_str());
        return kSerializedFileTooLarge;
    }
    // The bytes available end at the caller's size or at the reader's end,
    // whichever comes first: nothing past the reader's data can be read.
    uint64_t availableEnd = length;
    if (size >= 0 && startOffset <= length && static_cast<uint64_t>(size) < length - startOffset)
        availableEnd = startOffset + static_cast<uint64_t>(size);
    m_AvailableSize = availableEnd > startOffset ? availableEnd - startOffset : 0;

    const int32_t result = ReadHeaderAndMetadata(startOffset, availableEnd);
    if (result != kSerializedFileOpened)
        return result;
    RepairClassIDs();
    return kSerializedFileOpened;
}

void SerializedAssetFile::AddExternal(const SerializedFileExternal& external)
{
    if (m_Externals.size() == m_Externals.capacity())
        m_Externals.reserve(m_Externals.capacity() + 1024);
    m_Externals.push_back(external);
}

const SerializedFileObject* SerializedAssetFile::FindObject(int64_t pathID) const
{
    const auto found = std::lower_bound(m_Objects.begin(), m_Objects.end(), pathID,
                                        [](const SerializedFileObject& o, int64_t id) { return o.pathID < id; });
    return found != m_Objects.end() && found->pathID == pathID ? found : nullptr;
}

const NativeTypeRecord* SerializedAssetFile::GetObjectClass(int64_t pathID) const
{
    const SerializedFileObject* object = FindObject(pathID);
    return object != nullptr ? m_Types[object->typeIndex].type : nullptr;
}

const NativeTypeRecord* SerializedAssetFile::GetObjectClassUnchecked(int64_t pathID) const
{
    return GetObjectClass(pathID);
}

void SerializedAssetFile::ListObjects(dynamic_array<int64_t>& out) const
{
    out.reserve(out.size() + m_Objects.size());
    for (const SerializedFileObject& object : m_Objects)
        if (IsProducibleClass(m_Types[object.typeIndex].type))
            out.push_back(object.pathID);
}

bool SerializedAssetFile::GetObjectInfo(int64_t pathID, const NativeTypeRecord*& outClass,
                                        SerializedFileScriptType& outScript, MemLabelId& outLabel) const
{
    const SerializedFileObject* object = FindObject(pathID);
    if (object == nullptr)
        return false;
    const SerializedFileType& type = m_Types[object->typeIndex];
    outClass = type.type;
    if (type.scriptTypeIndex >= 0)
        outScript = m_ScriptTypes[type.scriptTypeIndex];
    else
        outScript = SerializedFileScriptType{-1, 0};
    outLabel = m_ObjectLabel;
    return true;
}

int32_t SerializedAssetFile::FindOrAddType(const NativeTypeRecord* type, uint8_t stripped, int16_t scriptTypeIndex,
                                           int32_t sourceIndex)
{
    return FindOrAddTypeByClassID(type != nullptr ? type->persistentTypeID : -1, stripped, scriptTypeIndex, sourceIndex);
}

int32_t SerializedAssetFile::FindOrAddTypeByClassID(int32_t classID, uint8_t stripped, int16_t scriptTypeIndex,
                                                    int32_t sourceIndex)
{
    const bool sourceValid = sourceIndex >= 0 && static_cast<size_t>(sourceIndex) < m_Types.size();
    const bool sourceHasClass = !sourceValid || m_Types[sourceIndex].classID == classID;
    for (size_t i = 0; i < m_Types.size(); ++i)
    {
        const SerializedFileType& type = m_Types[i];
        if (type.classID != classID || type.stripped != stripped || type.scriptTypeIndex != scriptTypeIndex)
            continue;
        // A record made earlier from the same source is reused, so that a
        // file cannot make one copy of a stored tree per object.
        if (sourceHasClass || (sourceValid && type.derivedFrom == sourceIndex))
            return static_cast<int32_t>(i);
    }
    SerializedFileType added;
    added.classID = classID;
    added.type = classID >= 0 ? FindTypeByPersistentTypeID(classID) : nullptr;
    added.stripped = stripped;
    added.scriptTypeIndex = scriptTypeIndex;
    added.derivedFrom = sourceValid ? sourceIndex : -1;
    if (sourceValid)
    {
        const SerializedFileType& source = m_Types[sourceIndex];
        static const uint8_t kNoHash[16] = {};
        if (std::memcmp(source.typeHash, kNoHash, sizeof(kNoHash)) != 0)
        {
            if (source.tree != nullptr)
                added.tree = NUVEX_NEW(TypeTree, kMemTypeTree)(*source.tree);
            std::memcpy(added.typeHash, source.typeHash, sizeof(added.typeHash));
        }
    }
    m_Types.push_back(added);
    return static_cast<int32_t>(m_Types.size() - 1);
}

bool SerializedAssetFile::IsRedirectedClass(const NativeTypeRecord* type)
{
    return type != nullptr && RedirectClassID(type->persistentTypeID) != type->persistentTypeID;
}

void SerializedAssetFile::RepairClassIDs()
{
    for (SerializedFileObject& object : m_Objects)
    {
        const SerializedFileType& type = m_Types[object.typeIndex];
        int32_t newClassID = type.classID;
        if (type.classID == kCodeBehaviourClassID)
        {
            // The behaviours of the built-in resources have a class of their own.
            if (type.scriptTypeIndex >= 0)
            {
                const SerializedFileScriptType& script = m_ScriptTypes[type.scriptTypeIndex];
                if (script.fileIndex >= 1 && script.localIdentifier == kDefaultResourceScriptLocalID)
                {
                    const SerializedFileExternal& external = m_Externals[script.fileIndex - 1];
                    if (std::strcmp(external.pathName.c_str(), kDefaultResourcesPath) == 0 ||
                        std::memcmp(external.guid, kDefaultResourcesGUID, sizeof(external.guid)) == 0)
                        newClassID = kDefaultResourceBehaviourClassID;
                }
            }
        }
        else
        {
            newClassID = RedirectClassID(type.classID);
        }
        if (newClassID != type.classID)
            object.typeIndex = FindOrAddTypeByClassID(newClassID, type.stripped, -1, object.typeIndex);
    }
}

void SerializedAssetFile::ReadObject(int64_t pathID, int32_t mode, bool persistent, const TypeTree** outTree,
                                     bool* outReadThroughTree, Object& object)
{
    if (outReadThroughTree != nullptr)
        *outReadThroughTree = false;
    if (outTree != nullptr)
        *outTree = nullptr;
    const SerializedFileObject* info = FindObject(pathID);
    if (info == nullptr)
        return;
    SerializedFileType& type = m_Types[info->typeIndex];

    // Once per type: does the stored tree equal the running class's?
    if (m_HasTypeTrees && type.mayCompare != 0 && type.layoutState == kSerializedTypeLayoutUnknown)
    {
        type.layoutState = kSerializedTypeLayoutDifferent;
        if (type.tree != nullptr)
        {
            TypeTree running(kMemTypeTree);
            GenerateTypeTree(object, running, m_Options | kTransferBuildTypeTreeForComparison);
            if (TypeTreeEqual(*type.tree, running))
                type.layoutState = kSerializedTypeLayoutEqual;
        }
    }

    const bool bigEndian = m_Endianness != 0;
    const uint32_t flags = m_Options | kTransferFromSerializedFile | (bigEndian ? kTransferSwapEndianess : 0u) |
                           (mode == 1 ? kTransferThreadedResolve : 0u);
    object.SetIsPersistent(persistent);
    const uint64_t start = m_StartOffset + info->byteStart;
    const uint64_t size = info->byteSize;

    if (type.tree != nullptr && (type.layoutState != kSerializedTypeLayoutEqual || bigEndian))
    {
        object.Reset();
        TypeTreeReadTransfer transfer;
        transfer.GetCachedReader().InitRead(*m_Reader, start, size);
        transfer.Setup(type.tree->Root(), start, size, flags, object.GetMemoryLabel());
        ReadObjectThroughTypeTree(object, transfer);
        // Reading less than was stored is how older data with removed
        // fields reads; only reading more is a fault. A read that ran past
        // the object's bytes stopped early: what it needed is where the
        // stored tree's data ends, measured over the rest of the file.
        const bool pastEnd = transfer.DidReadPastEnd();
        uint64_t end = transfer.GetCachedReader().End();
        if (pastEnd)
            end = std::max(end, MeasureStoredData(*type.tree, start, flags));
        const uint64_t read = end > start ? end - start : 0;
        if (read > size || pastEnd)
            ReportSizeMismatch(object, type, read, size);
        if (outReadThroughTree != nullptr)
            *outReadThroughTree = true;
    }
    else if (!bigEndian)
    {
        SequentialReadTransfer transfer;
        transfer.SetFlags(flags);
        transfer.SetMemoryLabel(object.GetMemoryLabel());
        CachedBlockReader& cursor = transfer.GetCachedReader();
        cursor.InitRead(*m_Reader, start, size);
        cursor.SetResourceImageGroup(m_ResourceImages);
        object.VirtualTransfer(transfer);
        const uint64_t end = cursor.End();
        const uint64_t read = end > start ? end - start : 0;
        if (read != size)
            ReportSizeMismatch(object, type, read, size);
    }
    // A big-endian type without a stored tree cannot be read.

    if (outTree != nullptr)
        *outTree = type.tree;
    if ((m_Options & kTransferIgnoreEngineVersion) != 0)
        object.SetHideFlags(kSerializedFileHiddenObjectFlags);
}

uint64_t SerializedAssetFile::MeasureStoredData(const TypeTree& tree, uint64_t start, uint32_t flags) const
{
    const uint64_t limit = m_StartOffset + m_ObjectDataLimit;
    if (start >= limit)
        return start;
    TypeTreeReadTransfer measure;
    measure.GetCachedReader().InitRead(*m_Reader, start, limit - start);
    measure.Setup(tree.Root(), start, limit - start, flags, kMemTempAlloc);
    const uint64_t end = measure.SkipStoredField(tree.Root(), start);
    measure.GetCachedReader().End();
    return end;
}

void SerializedAssetFile::ReportSizeMismatch(Object& object, const SerializedFileType& type, uint64_t read,
                                             uint64_t expected) const
{
    const int readBytes = static_cast<int>(read);
    const int expectedBytes = static_cast<int>(expected);
    core::string message;
    if (object.HasScriptFields())
    {
        const char* className = s_BehaviourScriptClassName != nullptr ? s_BehaviourScriptClassName(object) : nullptr;
        const core::string script = className != nullptr ? FormatString("probably %s?", className)
                                                         : core::string("script unknown or not yet loaded");
        message = FormatString("A script behaviour (%s) has a different serialization layout when loading. (Read %d bytes "
                               "but expected %d bytes)\nDid you #ifdef NUVEX_EDITOR a section of your serialized "
                               "properties in any of your scripts?",
                               script.c_str(), readBytes, expectedBytes);
    }
    else if (type.type == nullptr)
    {
        message = FormatString("Mismatched serialization in an unknown class. (Read %d bytes but expected %d bytes)",
                               readBytes, expectedBytes);
    }
    else if (IsProducibleClass(type.type))
    {
        message = FormatString("Mismatched serialization in the builtin class '%s'. (Read %d bytes but expected %d bytes)",
                               type.type->className, readBytes, expectedBytes);
    }
    else
    {
        message = FormatString("Mismatched serialization in the unknown class with type id '%d'. (Read %d bytes but "
                               "expected %d bytes)",
                               type.classID, readBytes, expectedBytes);
    }
    ErrorString(message.c_str());
}

void SerializedAssetFile::CopySerialized(Object& source, Object& destination)
{
    static const char kMismatch[] = "Source and Destination Types do not match";
    if (source.GetType() != destination.GetType())
    {
        ErrorString(kMismatch);
        return;
    }
    if (source.HasScriptFields())
    {
        TypeTree sourceTree(kMemTempAlloc);
        TypeTree destinationTree(kMemTempAlloc);
        GenerateTypeTree(source, sourceTree, kTransferSkipGameObjectComponentLinks);
        GenerateTypeTree(destination, destinationTree, kTransferSkipGameObjectComponentLinks);
        if (!TypeTreeEqual(sourceTree, destinationTree))
        {
            ErrorString(kMismatch);
            return;
        }
    }
    dynamic_array<uint8_t> bytes(kMemTempAlloc);
    WriteObjectToVector(source, bytes, kTransferSkipGameObjectComponentLinks);
    ReadObjectFromVector(destination, bytes, kTransferSkipGameObjectComponentLinks);
    destination.CheckConsistency();
    destination.PostLoadSetup(0);
}
