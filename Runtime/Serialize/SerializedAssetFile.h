#pragma once
// One opened serialized asset file: a scene, "sharedassets0.assets", the
// global managers file or a part of an asset bundle. The file holds a
// header, a metadata block (the stored types with their type trees, where
// every object's bytes lie, which script types and which other files are
// referenced) and the objects' data (SerializedFileFormat.h has the layout).
//
// Open parses header and metadata and refuses what the format does not
// allow, with a clear message and nothing half-built left behind. The file
// then answers which objects it holds and reads single objects into
// already produced engine objects: sequentially when the stored tree of the
// object's type equals the running class's tree (decided once per type),
// else through the stored tree (TypeTreeReadTransfer), which also covers
// big-endian data.
//
// Life: made with NUVEX_NEW under kMemSerialization with a reference count
// of 1; every holder calls Release once, the last one destroys it. The
// persistent manager serialises all other calls.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class CacheReaderBase;
class Object;
class TypeTree;
struct NativeTypeRecord;

// Open results.
enum SerializedFileOpenResult : int32_t
{
    kSerializedFileOpened = 0,
    kSerializedFileUnsupportedVersion = 1,
    kSerializedFileTooLarge = 2,
    kSerializedFileInvalid = -1
};

// The layout state of a stored type: whether its stored tree equals the
// running class's.
enum SerializedTypeLayoutState : int8_t
{
    kSerializedTypeLayoutUnknown = -1,
    kSerializedTypeLayoutEqual = 0,
    kSerializedTypeLayoutDifferent = 1
};

struct SerializedFileType
{
    // The registered class of the class ID; null when the ID is unknown or
    // -1. The ID is kept beside it, so that an unknown class still names
    // itself in messages and in repairs.
    const NativeTypeRecord* type = nullptr;
    int32_t classID = -1;
    uint8_t scriptID[16] = {};
    uint8_t typeHash[16] = {};
    uint8_t stripped = 0;
    // While set, the stored tree may be compared with the running class's.
    uint8_t mayCompare = 1;
    int16_t scriptTypeIndex = -1;
    TypeTree* tree = nullptr; // owned
    int8_t layoutState = kSerializedTypeLayoutUnknown;
    // For records added by FindOrAddType: the type they were derived from
    // (-1 for stored ones); a second request for the same derivation reuses
    // the record.
    int32_t derivedFrom = -1;
};

struct SerializedFileObject
{
    int64_t pathID;
    uint64_t byteStart; // from the start of the serialized file
    uint32_t byteSize;
    int32_t typeIndex;
};

struct SerializedFileScriptType
{
    int32_t fileIndex; // 0 this file, n the n-th external
    int64_t localIdentifier;
};

struct SerializedFileExternal
{
    core::string pathName;
    uint32_t guid[4] = {};
    int32_t type = 0;
};

// The script class name of a script component, for the size-mismatch
// report; null while the scripting bridge has not installed an answer (or
// when the component's script does not resolve).
using BehaviourScriptClassNameFunction = const char* (*)(Object& behaviour);
void SetBehaviourScriptClassNameFunction(BehaviourScriptClassNameFunction function);

class SerializedAssetFile
{
public:
    // The largest reader data accepted: 4 GiB - 1.
    static constexpr uint64_t kMaxFileSize = 0xFFFFFFFFull;
    static constexpr int32_t kFirstUnsupportedVersion = 18;

    explicit SerializedAssetFile(MemLabelId label);
    SerializedAssetFile(const SerializedAssetFile&) = delete;
    SerializedAssetFile& operator=(const SerializedAssetFile&) = delete;

    // Opens the file at `path` through a FileCacherRead of `cacheSize`-byte
    // blocks. `size` -1 takes all of the reader's data from `startOffset` on.
    // Answers a SerializedFileOpenResult. The file owns the resource images
    // of `images` (made with NUVEX_NEW under kMemFile) from here on,
    // whatever the result.
    int32_t Open(const char* path, const ResourceImageGroup& images, size_t cacheSize, bool prefetch,
                 uint32_t options, uint64_t startOffset, int64_t size);
    // The same over a block source the file takes ownership of (made with
    // NUVEX_NEW under this file's label), e.g. a file in memory.
    int32_t OpenFromProvider(CacheReaderBase* provider, const char* path, const ResourceImageGroup& images,
                             uint32_t options, uint64_t startOffset, int64_t size);

    void Retain() { m_ReferenceCount.fetch_add(1, std::memory_order_relaxed); }
    // The last release destroys the file and frees it (kMemSerialization).
    void Release();

    bool HasObject(int64_t pathID) const { return FindObject(pathID) != nullptr; }
    // Null when the object is absent.
    const NativeTypeRecord* GetObjectClass(int64_t pathID) const;
    // For callers that know the object exists.
    const NativeTypeRecord* GetObjectClassUnchecked(int64_t pathID) const;
    int64_t GetHighestPathID() const { return m_Objects.empty() ? 0 : m_Objects.back().pathID; }
    // The path IDs of every object whose class can be produced.
    void ListObjects(dynamic_array<int64_t>& out) const;
    // False when absent; the script reference is (-1, 0) for a type without
    // script type.
    bool GetObjectInfo(int64_t pathID, const NativeTypeRecord*& outClass, SerializedFileScriptType& outScript,
                       MemLabelId& outLabel) const;

    // Reads the object's stored data into `object` (already produced).
    // `outTree` gets the type's stored tree (null when none), `outReadThroughTree`
    // whether the stored tree was used. Mode 1: the object is read on the
    // loading thread (kTransferThreadedResolve).
    void ReadObject(int64_t pathID, int32_t mode, bool persistent, const TypeTree** outTree,
                    bool* outReadThroughTree, Object& object);

    // The externals grow in blocks of 1024 records.
    void AddExternal(const SerializedFileExternal& external);

    // Copies all serialized fields of `source` into `destination` through
    // a byte array; objects of different classes or layouts are refused with
    // "Source and Destination Types do not match".
    static void CopySerialized(Object& source, Object& destination);

    // The index of a type record of class `type` (null: -1), stripped flag
    // and script type index; a new record is added when none fits.
    int32_t FindOrAddType(const NativeTypeRecord* type, uint8_t stripped, int16_t scriptTypeIndex, int32_t sourceIndex);
    // True when `type`'s class ID is redirected to another class.
    static bool IsRedirectedClass(const NativeTypeRecord* type);

    // Read access.
    const core::string& GetPath() const { return m_Path; }
    MemLabelId GetMemoryLabel() const { return m_Label; }
    // The label of objects produced from this file (GetObjectInfo); the
    // file's own label until set (a scene load sets its scene's).
    MemLabelId GetObjectLabel() const { return m_ObjectLabel; }
    void SetObjectLabel(MemLabelId label) { m_ObjectLabel = label; }
    int32_t GetFormatVersion() const { return m_Version; }
    int32_t GetTargetPlatform() const { return m_TargetPlatform; }
    bool HasTypeTrees() const { return m_HasTypeTrees; }
    bool IsBigEndian() const { return m_Endianness != 0; }
    uint32_t GetOptions() const { return m_Options; }
    // The side images opened with the file (null where none).
    const ResourceImageGroup& GetResourceImages() const { return m_ResourceImages; }
    const core::string& GetEngineVersionText() const { return m_EngineVersion; }
    const dynamic_array<SerializedFileType>& GetTypes() const { return m_Types; }
    const dynamic_array<SerializedFileObject>& GetObjects() const { return m_Objects; }
    const dynamic_array<SerializedFileScriptType>& GetScriptTypes() const { return m_ScriptTypes; }
    const dynamic_array<SerializedFileExternal>& GetExternals() const { return m_Externals; }

    // Only Release destroys a file (public for the memory manager's delete).
    ~SerializedAssetFile();

private:

    int32_t OpenWithProvider(uint64_t startOffset, int64_t size);
    const SerializedFileObject* FindObject(int64_t pathID) const;
    int32_t FindOrAddTypeByClassID(int32_t classID, uint8_t stripped, int16_t scriptTypeIndex, int32_t sourceIndex);
    void RepairClassIDs();
    uint64_t MeasureStoredData(const TypeTree& tree, uint64_t start, uint32_t flags) const;
    void ReportSizeMismatch(Object& object, const SerializedFileType& type, uint64_t read, uint64_t expected) const;

    // SerializedFileFormat.cpp: the header and the metadata.
    friend class SerializedFileMetadataParser;
    int32_t ReadHeaderAndMetadata(uint64_t startOffset, uint64_t available);

    std::atomic<int32_t> m_ReferenceCount;
    MemLabelId m_Label;
    MemLabelId m_ObjectLabel;
    core::string m_Path;
    CacheReaderBase* m_Reader;
    uint64_t m_StartOffset;
    uint64_t m_AvailableSize;
    // Object bytes end at or before this offset from the file's start: the
    // file size, or where the metadata begins in old versions.
    uint64_t m_ObjectDataLimit;
    ResourceImageGroup m_ResourceImages;
    uint32_t m_Options;
    int32_t m_Version;
    int32_t m_TargetPlatform;
    bool m_HasTypeTrees;
    uint8_t m_Endianness;
    core::string m_EngineVersion;
    dynamic_array<SerializedFileType> m_Types;
    dynamic_array<SerializedFileObject> m_Objects;
    dynamic_array<SerializedFileScriptType> m_ScriptTypes;
    dynamic_array<SerializedFileExternal> m_Externals;
};
