#include "Runtime/Serialize/PersistentManager.h"
#include <algorithm>
#include <climits>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Serialize/SerializedAssetFile.h"
#include "Runtime/Serialize/StandardConverters.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/StringFormatting.h"

namespace
{
PersistentManager* s_PersistentManagerInstance = nullptr;

// The file block size of serialized files opened here.
constexpr size_t kPersistentFileCacheSize = 7168;

core::string PersistentLowerPath(const char* path)
{
    core::string key(path != nullptr ? path : "");
    for (size_t i = 0; i < key.size(); ++i)
        if (key[i] >= 'A' && key[i] <= 'Z')
            key[i] = static_cast<char>(key[i] - 'A' + 'a');
    return key;
}

bool PersistentIsBuiltinResources(const core::string& path)
{
    const core::string key = PersistentLowerPath(path.c_str());
    return key == "library/nuvex default resources" || key == "library/nuvex editor resources";
}

// Takes the locks a lock-flags word says are missing, releases them at the
// end of the scope.
class PersistentLockScope
{
public:
    PersistentLockScope(PersistentManager& manager, int32_t lockFlags, int32_t wanted)
        : m_Manager(manager), m_Taken(wanted & ~lockFlags)
    {
        m_Manager.Lock(~m_Taken);
    }
    ~PersistentLockScope() { m_Manager.Unlock(~m_Taken); }
    PersistentLockScope(const PersistentLockScope&) = delete;
    PersistentLockScope& operator=(const PersistentLockScope&) = delete;

private:
    PersistentManager& m_Manager;
    int32_t m_Taken;
};
} // namespace

// StreamRecord

bool StreamRecord::IsRemoved(int64_t localIdentifier) const
{
    if (removedIdentifiers == nullptr)
        return false;
    return removedIdentifiers->contains(localIdentifier);
}

// InstanceIDRemapper

const InstanceIDRemapper::PathIDMap* InstanceIDRemapper::FileMap(int32_t fileIndex) const
{
    if (fileIndex < 0 || static_cast<size_t>(fileIndex) >= m_IdentifierToInstance.size())
        return nullptr;
    return &m_IdentifierToInstance[static_cast<size_t>(fileIndex)];
}

InstanceIDRemapper::PathIDMap& InstanceIDRemapper::FileMapForInsert(int32_t fileIndex)
{
    if (static_cast<size_t>(fileIndex) >= m_IdentifierToInstance.size())
    {
        m_IdentifierToInstance.reserve(static_cast<size_t>(fileIndex) + 1);
        while (m_IdentifierToInstance.size() <= static_cast<size_t>(fileIndex))
            m_IdentifierToInstance.emplace_back(kMemSerialization);
    }
    return m_IdentifierToInstance[static_cast<size_t>(fileIndex)];
}

bool InstanceIDRemapper::InstanceIDToSerializedObjectIdentifier(int32_t instanceID, SerializedObjectIdentifier& out) const
{
    if (IsInPreallocatedRange(instanceID))
    {
        out.serializedFileIndex = m_PreallocatedFileIndex;
        out.localIdentifierInFile = (instanceID - m_PreallocatedStart) / 2;
        return true;
    }
    auto it = m_InstanceToIdentifier.find(instanceID);
    if (it == m_InstanceToIdentifier.end())
    {
        out = SerializedObjectIdentifier();
        return false;
    }
    out = it->second;
    return true;
}

bool InstanceIDRemapper::FindInstanceID(const SerializedObjectIdentifier& identifier, int32_t& out) const
{
    const PathIDMap* map = FileMap(identifier.serializedFileIndex);
    if (map == nullptr)
        return false;
    auto it = map->find(identifier.localIdentifierInFile);
    if (it == map->end())
        return false;
    out = it->second;
    return true;
}

int32_t InstanceIDRemapper::SerializedObjectIdentifierToInstanceID(const SerializedObjectIdentifier& identifier)
{
    if (identifier.serializedFileIndex == -1)
        return 0;
    if (m_PreallocatedFileIndex != -1 && identifier.serializedFileIndex == m_PreallocatedFileIndex &&
        identifier.localIdentifierInFile >= 0)
    {
        // Only identifiers whose ID lies inside the range are computed; any
        // other (a reference past the largest object loaded) is mapped.
        const int64_t id = static_cast<int64_t>(m_PreallocatedStart) + 2 * identifier.localIdentifierInFile;
        if (id <= m_PreallocatedEnd)
            return static_cast<int32_t>(id);
    }
    int32_t found = 0;
    if (FindInstanceID(identifier, found))
        return found;
    if (identifier.serializedFileIndex < 0)
        return 0;
    if (m_Counter > INT32_MAX - 2)
    {
        // Wrapping would hand out negative IDs, which belong to objects made
        // at run time.
        if (!m_ReportedExhaustion)
            ErrorString("The persistent instance ID space is used up; stored objects can no longer be mapped.");
        m_ReportedExhaustion = true;
        return 0;
    }
    m_Counter += 2;
    FileMapForInsert(identifier.serializedFileIndex).insert(identifier.localIdentifierInFile, m_Counter);
    m_InstanceToIdentifier.insert(m_Counter, identifier);
    return m_Counter;
}

void InstanceIDRemapper::RemoveInstanceID(int32_t instanceID)
{
    auto it = m_InstanceToIdentifier.find(instanceID);
    if (it == m_InstanceToIdentifier.end())
        return;
    const SerializedObjectIdentifier identifier = it->second;
    m_InstanceToIdentifier.erase(it);
    if (identifier.serializedFileIndex >= 0 && static_cast<size_t>(identifier.serializedFileIndex) < m_IdentifierToInstance.size())
        m_IdentifierToInstance[static_cast<size_t>(identifier.serializedFileIndex)].erase(identifier.localIdentifierInFile);
}

void InstanceIDRemapper::RemoveFile(int32_t fileIndex)
{
    if (fileIndex < 0 || static_cast<size_t>(fileIndex) >= m_IdentifierToInstance.size())
        return;
    PathIDMap& map = m_IdentifierToInstance[static_cast<size_t>(fileIndex)];
    for (const auto& entry : map)
        m_InstanceToIdentifier.erase(entry.second);
    map.clear_dealloc();
}

bool InstanceIDRemapper::SetPreallocatedRange(int32_t fileIndex, int64_t largestIdentifier)
{
    if (largestIdentifier < 0)
        return false;
    const int64_t start = static_cast<int64_t>(m_Counter) + 2;
    const int64_t end = start + 2 * largestIdentifier;
    if (start <= 0 || end > INT32_MAX - 1 || largestIdentifier > (INT32_MAX / 2))
        return false;
    m_PreallocatedStart = static_cast<int32_t>(start);
    m_PreallocatedEnd = static_cast<int32_t>(end);
    m_PreallocatedFileIndex = fileIndex;
    m_Counter = m_PreallocatedEnd;
    return true;
}

void InstanceIDRemapper::ClearPreallocatedRange()
{
    m_PreallocatedStart = 0;
    m_PreallocatedEnd = 0;
    m_PreallocatedFileIndex = -1;
}

void InstanceIDRemapper::Reserve(int32_t fileIndex, size_t count)
{
    if (fileIndex < 0 || count == 0)
        return;
    // The tables rebuild once two thirds of their buckets are taken.
    PathIDMap& map = FileMapForInsert(fileIndex);
    map.resize_buckets((map.size() + count) * 3 / 2 + 1);
    m_InstanceToIdentifier.resize_buckets((m_InstanceToIdentifier.size() + count) * 3 / 2 + 1);
}

void InstanceIDRemapper::CollectInstanceIDsOfFile(int32_t fileIndex, dynamic_array<int32_t>& out) const
{
    const PathIDMap* map = FileMap(fileIndex);
    if (map == nullptr)
        return;
    dynamic_array<std::pair<int64_t, int32_t>> mapped(kMemTempAlloc);
    mapped.reserve(map->size());
    for (const auto& entry : *map)
        mapped.push_back({entry.first, entry.second});
    std::sort(mapped.begin(), mapped.end());
    out.reserve(out.size() + mapped.size());
    for (const auto& entry : mapped)
        out.push_back(entry.second);
}

// PersistentManager: construction and locks

PersistentManager::PersistentManager(MemLabelId label)
    : m_Streams(label), m_Label(label)
{
    m_Remapper = NUVEX_NEW(InstanceIDRemapper, kMemSerialization)();
}

PersistentManager::~PersistentManager()
{
    Mutex::AutoLock lock(m_MainLock);
    for (StreamRecord& record : m_Streams)
    {
        NUVEX_DELETE(record.removedIdentifiers, kMemSerialization);
        record.removedIdentifiers = nullptr;
        if (record.file != nullptr)
            record.file->Release();
        record.file = nullptr;
    }
    NUVEX_DELETE(m_Remapper, kMemSerialization);
    m_Remapper = nullptr;
    for (auto entry : m_ActivationQueue)
        if (entry.second.object != nullptr && GetLoadedObjectByInstanceID(entry.first) != entry.second.object)
            DeleteUnregisteredObject(entry.second.object);
}

void PersistentManager::Lock(int32_t lockFlags)
{
    if ((lockFlags & kPersistentMainLockHeld) == 0)
        m_MainLock.Lock();
    if ((lockFlags & kPersistentIntegrationLockHeld) == 0)
        m_IntegrationLock.Lock();
}

void PersistentManager::Unlock(int32_t lockFlags)
{
    if ((lockFlags & kPersistentIntegrationLockHeld) == 0)
        m_IntegrationLock.Unlock();
    if ((lockFlags & kPersistentMainLockHeld) == 0)
        m_MainLock.Unlock();
}

void PersistentManager::AddStreamRecord()
{
    Mutex::AutoLock lock(m_MainLock);
    m_Streams.push_back(StreamRecord());
    m_GlobalToLocal.push_back(std::map<int32_t, int32_t>());
    m_LocalToGlobal.push_back(std::map<int32_t, int32_t>());
}

// Files

SerializedAssetFile* PersistentManager::GetSerializedFile(const char* path)
{
    Mutex::AutoLock lock(m_MainLock);
    return GetSerializedFile(InsertPathNameInternal(path, true), kPersistentMainLockHeld);
}

SerializedAssetFile* PersistentManager::GetSerializedFile(int32_t fileIndex, int32_t lockFlags)
{
    if (fileIndex < 0)
        return nullptr;
    PersistentLockScope lock(*this, lockFlags | kPersistentIntegrationLockHeld, kPersistentMainLockHeld);
    if (static_cast<size_t>(fileIndex) >= m_Streams.size())
        return nullptr;
    return LoadStreamIfNeeded(fileIndex).file;
}

StreamRecord& PersistentManager::LoadStreamIfNeeded(int32_t fileIndex)
{
    StreamRecord& record = m_Streams[fileIndex];
    if (record.file != nullptr)
        return record;
    const core::string path = PathIDToPathNameInternal(fileIndex);
    if (path.empty())
        return record;
    const core::string actual = RemapPath(path.c_str());
    if (!IsFileCreated(actual.c_str()))
        return record;
    const uint32_t options = PersistentIsBuiltinResources(path) ? kPersistentBuiltinResourcesOption : 0;

    SerializedAssetFile* file = NUVEX_NEW(SerializedAssetFile, kMemSerialization)(kMemSerialization);
    // The streamed image ("resS") is read on demand, never opened here.
    ResourceImageGroup images;
    static const char* const kPersistentImageExtensions[] = {"resG", "res"};
    for (int32_t kind = kResourceImageGPU; kind <= kResourceImageResource; ++kind)
    {
        const core::string imagePath = actual + "." + kPersistentImageExtensions[kind];
        if (IsFileCreated(imagePath.c_str()))
            images.resourceImages[kind] = NUVEX_NEW(ResourceImage, kMemFile)(imagePath.c_str());
    }
    record.loadResult = file->Open(actual.c_str(), images, kPersistentFileCacheSize, false, options, 0, -1);
    if (record.loadResult != kSerializedFileOpened)
    {
        file->Release();
        return record;
    }
    record.file = file;
    RegisterLoadedStream(fileIndex);
    // Registering may have added files and moved the table.
    return m_Streams[fileIndex];
}

void PersistentManager::RegisterLoadedStream(int32_t fileIndex)
{
    SerializedAssetFile* file = m_Streams[fileIndex].file;
    int64_t& highest = m_Streams[fileIndex].highestLocalIdentifier;
    highest = std::max(highest, file->GetHighestPathID());
    // Inserting paths grows the tables: they are indexed afresh each time.
    const size_t count = file->GetExternals().size();
    for (size_t i = 1; i <= count; ++i)
    {
        FileIdentifier identifier;
        identifier.pathName = file->GetExternals()[i - 1].pathName;
        const int32_t global = InsertFileIdentifierInternal(identifier, true);
        m_GlobalToLocal[fileIndex][global] = static_cast<int32_t>(i);
        m_LocalToGlobal[fileIndex][static_cast<int32_t>(i)] = global;
    }
    m_GlobalToLocal[fileIndex][fileIndex] = 0;
    m_LocalToGlobal[fileIndex][0] = fileIndex;
}

SerializedAssetFile* PersistentManager::GetSerializedFileForObject(int32_t fileIndex, int64_t localIdentifier,
                                                                   int32_t lockFlags)
{
    if (fileIndex < 0)
        return nullptr;
    PersistentLockScope lock(*this, lockFlags | kPersistentIntegrationLockHeld, kPersistentMainLockHeld);
    if (static_cast<size_t>(fileIndex) >= m_Streams.size())
        return nullptr;
    StreamRecord& record = LoadStreamIfNeeded(fileIndex);
    if (record.file == nullptr || !record.file->HasObject(localIdentifier) || record.IsRemoved(localIdentifier))
        return nullptr;
    return record.file;
}

bool PersistentManager::IsStreamLoaded(const char* path)
{
    Mutex::AutoLock lock(m_MainLock);
    const int32_t index = InsertPathNameInternal(path, false);
    return index != -1 && m_Streams[index].file != nullptr;
}

bool PersistentManager::LoadExternalStream(const char* path, const char* actualPath, uint32_t options,
                                           uint64_t startOffset, int64_t size)
{
    Mutex::AutoLock lock(m_MainLock);
    const int32_t index = InsertPathNameInternal(path, true);
    if (index == -1)
        return false;
    if (m_Streams[index].file != nullptr)
    {
        ErrorString("Tryng to load a stream which is already loaded.");
        return false;
    }
    if (!IsFileCreated(actualPath))
        return false;
    SerializedAssetFile* file = NUVEX_NEW(SerializedAssetFile, kMemSerialization)(kMemSerialization);
    StreamRecord& record = m_Streams[index];
    record.loadResult =
        file->Open(actualPath, ResourceImageGroup(), kPersistentFileCacheSize, false, options, startOffset, size);
    if (record.loadResult != kSerializedFileOpened)
    {
        file->Release();
        return false;
    }
    record.file = file;
    record.externallyLoaded = true;
    RegisterLoadedStream(index);
    Mutex::AutoLock externalLock(m_ExternalPathsLock);
    m_ExternallyLoadedPaths.insert(core::string(path));
    return true;
}

bool PersistentManager::IsExternallyLoadedPath(const char* path)
{
    Mutex::AutoLock lock(m_ExternalPathsLock);
    return m_ExternallyLoadedPaths.count(core::string(path)) != 0;
}

void PersistentManager::CloseStream(int32_t fileIndex, bool deleteRemovedIdentifiers)
{
    StreamRecord& record = m_Streams[fileIndex];
    if (deleteRemovedIdentifiers)
    {
        NUVEX_DELETE(record.removedIdentifiers, kMemSerialization);
        record.removedIdentifiers = nullptr;
    }
    record.file->Release();
    record.file = nullptr;
    record.externallyLoaded = false;
    m_GlobalToLocal[fileIndex].clear();
    m_LocalToGlobal[fileIndex].clear();
}

void PersistentManager::UnloadStream(const char* path, bool deleteRemovedIdentifiers)
{
    Mutex::AutoLock lock(m_MainLock);
    const int32_t index = InsertPathNameInternal(path, false);
    if (index == -1 || m_Streams[index].file == nullptr)
        return;
    CloseStream(index, deleteRemovedIdentifiers);
    Mutex::AutoLock externalLock(m_ExternalPathsLock);
    m_ExternallyLoadedPaths.erase(core::string(path));
}

void PersistentManager::UnloadNonDirtyStreams()
{
    Mutex::AutoLock lock(m_MainLock);
    int32_t unloaded = 0;
    int32_t kept = 0;
    for (size_t i = 0; i < m_Streams.size(); ++i)
    {
        StreamRecord& record = m_Streams[i];
        if (record.file == nullptr)
            continue;
        const bool hasRemoved = record.removedIdentifiers != nullptr && !record.removedIdentifiers->empty();
        if (record.externallyLoaded || hasRemoved)
        {
            ++kept;
            continue;
        }
        CloseStream(static_cast<int32_t>(i), true);
        ++unloaded;
    }
    LogConsolePrintf("Unloading %d Unused Serialized files (Serialized files now loaded: %d)\n", unloaded, kept);
}

void PersistentManager::UnloadUnusedSerializedFiles()
{
    Mutex::AutoLock lock(m_MainLock);
    // Files with objects waiting for integration are still being loaded.
    std::set<int32_t> filesInFlight;
    {
        Mutex::AutoLock integration(m_IntegrationLock);
        for (const auto& entry : m_ActivationQueue)
        {
            SerializedObjectIdentifier identifier;
            if (m_Remapper->InstanceIDToSerializedObjectIdentifier(entry.first, identifier))
                filesInFlight.insert(identifier.serializedFileIndex);
        }
    }
    int32_t unloaded = 0;
    int32_t kept = 0;
    dynamic_array<int32_t> ids(kMemTempAlloc);
    for (size_t i = 0; i < m_Streams.size(); ++i)
    {
        StreamRecord& record = m_Streams[i];
        if (record.file == nullptr)
            continue;
        const int32_t fileIndex = static_cast<int32_t>(i);
        bool inUse = record.externallyLoaded || filesInFlight.count(fileIndex) != 0;
        if (!inUse)
        {
            ids.clear();
            m_Remapper->CollectInstanceIDsOfFile(fileIndex, ids);
            ObjectLockScope objectLock;
            for (int32_t id : ids)
            {
                if (GetLoadedObjectByInstanceID(id) != nullptr)
                {
                    inUse = true;
                    break;
                }
            }
        }
        if (inUse)
        {
            ++kept;
            continue;
        }
        // Removed identifiers outlive the file: a reopened file still hides
        // the objects removed from it.
        CloseStream(fileIndex, false);
        ++unloaded;
    }
    LogConsolePrintf("Unloading %d Unused Serialized files (Serialized files now loaded: %d)\n", unloaded, kept);
}

void PersistentManager::SetSerializedFileObjectLabel(const char* path, MemLabelId label)
{
    Mutex::AutoLock lock(m_MainLock);
    const int32_t index = InsertPathNameInternal(path, true);
    if (SerializedAssetFile* file = GetSerializedFile(index, kPersistentMainLockHeld))
        file->SetObjectLabel(label);
}

core::string PersistentManager::GetLoadError(const char* path)
{
    Mutex::AutoLock lock(m_MainLock);
    const int32_t index = InsertPathNameInternal(path, true);
    if (index == -1)
        return FormatString("Unknown error occurred while loading '%s'.", path);
    const StreamRecord& record = LoadStreamIfNeeded(index);
    if (record.loadResult == kSerializedFileUnsupportedVersion)
        return FormatString("Failed to load '%s' because its serialized file version is higher than what this version "
                            "of Nuvex supports.",
                            path);
    if (record.loadResult == kSerializedFileInvalid)
        return FormatString("Unknown error occurred while loading '%s'.", path);
    return core::string();
}

void PersistentManager::SetPathRemap(const char* path, const char* replacement)
{
    Mutex::AutoLock lock(m_MainLock);
    const core::string key = PersistentLowerPath(path);
    if (replacement == nullptr || replacement[0] == '\0')
    {
        m_PathRemap.erase(key);
        return;
    }
    m_PathRemap.emplace(key, core::string(replacement));
}

core::string PersistentManager::RemapPath(const char* path)
{
    Mutex::AutoLock lock(m_MainLock);
    auto it = m_PathRemap.find(PersistentLowerPath(path));
    if (it != m_PathRemap.end())
        return it->second;
    return GetAbsolutePath(path);
}

// Identifiers

int32_t PersistentManager::GetInstanceIDFromPathAndFileID(const char* path, int64_t localIdentifier)
{
    Mutex::AutoLock lock(m_MainLock);
    SerializedObjectIdentifier identifier;
    identifier.serializedFileIndex = InsertPathNameInternal(path, true);
    identifier.localIdentifierInFile = localIdentifier;
    return m_Remapper->SerializedObjectIdentifierToInstanceID(identifier);
}

void PersistentManager::LocalFileIDToInstanceID(int32_t fileIndex, const FileLocalReference& reference,
                                                int32_t& outInstanceID, int32_t lockFlags)
{
    if (reference.pathID == 0)
    {
        outInstanceID = 0;
        return;
    }
    const bool takeMain = (lockFlags & kPersistentMainLockHeld) == 0;
    if (takeMain)
        m_MainLock.Lock();
    if (fileIndex == -1)
        fileIndex = m_LoadingFileIndex;
    int32_t global = fileIndex;
    bool found = fileIndex >= 0 && static_cast<size_t>(fileIndex) < m_LocalToGlobal.size();
    if (found && reference.fileID != 0)
    {
        const std::map<int32_t, int32_t>& names = m_LocalToGlobal[fileIndex];
        auto it = names.find(reference.fileID);
        found = it != names.end();
        if (found)
            global = it->second;
    }
    outInstanceID = 0;
    if (found)
    {
        SerializedObjectIdentifier identifier;
        identifier.serializedFileIndex = global;
        identifier.localIdentifierInFile = reference.pathID;
        outInstanceID = m_Remapper->SerializedObjectIdentifierToInstanceID(identifier);
    }
    if (outInstanceID != 0 && m_ProduceReferencedObjects)
    {
        int32_t flags = lockFlags;
        if (takeMain)
        {
            // Producing takes the locks it needs itself.
            m_MainLock.Unlock();
            FindOrProduceObject(outInstanceID, flags);
            return;
        }
        FindOrProduceObject(outInstanceID, flags);
    }
    if (takeMain)
        m_MainLock.Unlock();
}

FileLocalReference PersistentManager::GlobalToLocalFileID(const SerializedObjectIdentifier& identifier)
{
    FileLocalReference result;
    result.pathID = identifier.localIdentifierInFile;
    const int32_t index = m_WritingFileIndex;
    if (index < 0 || static_cast<size_t>(index) >= m_Streams.size())
        return FileLocalReference();
    auto it = m_GlobalToLocal[index].find(identifier.serializedFileIndex);
    if (it != m_GlobalToLocal[index].end())
    {
        result.fileID = it->second;
        return result;
    }
    SerializedAssetFile* file = m_Streams[index].file;
    if (file == nullptr)
        return FileLocalReference(); // nothing to add the external to
    const FileIdentifier external = PathIDToFileIdentifierInternal(identifier.serializedFileIndex);
    SerializedFileExternal record;
    record.pathName = external.pathName;
    std::copy(external.guid, external.guid + 4, record.guid);
    record.type = external.type;
    file->AddExternal(record);
    result.fileID = static_cast<int32_t>(file->GetExternals().size());
    m_GlobalToLocal[index][identifier.serializedFileIndex] = result.fileID;
    m_LocalToGlobal[index][result.fileID] = identifier.serializedFileIndex;
    return result;
}

void PersistentManager::InstanceIDToLocalFileID(int32_t instanceID, FileLocalReference& out)
{
    Mutex::AutoLock lock(m_MainLock);
    SerializedObjectIdentifier identifier;
    if (instanceID == 0 || !m_Remapper->InstanceIDToSerializedObjectIdentifier(instanceID, identifier))
    {
        out = FileLocalReference();
        return;
    }
    out = GlobalToLocalFileID(identifier);
}

bool PersistentManager::InstanceIDToSerializedObjectIdentifier(int32_t instanceID, SerializedObjectIdentifier& out)
{
    Mutex::AutoLock lock(m_MainLock);
    return m_Remapper->InstanceIDToSerializedObjectIdentifier(instanceID, out);
}

const NativeTypeRecord* PersistentManager::InstanceIDToType(int32_t instanceID, int32_t lockFlags)
{
    PersistentLockScope lock(*this, lockFlags | kPersistentIntegrationLockHeld, kPersistentMainLockHeld);
    SerializedObjectIdentifier identifier;
    if (!m_Remapper->InstanceIDToSerializedObjectIdentifier(instanceID, identifier))
        return nullptr;
    SerializedAssetFile* file = GetSerializedFile(identifier.serializedFileIndex, lockFlags | kPersistentMainLockHeld);
    return file != nullptr ? file->GetObjectClass(identifier.localIdentifierInFile) : nullptr;
}

void PersistentManager::InstanceIDsToTypes(const int32_t* instanceIDs, size_t count,
                                           dynamic_array<const NativeTypeRecord*>& outTypes,
                                           dynamic_array<SerializedObjectIdentifier>* outIdentifiers)
{
    Mutex::AutoLock lock(m_MainLock);
    for (size_t i = 0; i < count; ++i)
    {
        outTypes.push_back(InstanceIDToType(instanceIDs[i], kPersistentMainLockHeld));
        if (outIdentifiers != nullptr)
        {
            SerializedObjectIdentifier identifier;
            m_Remapper->InstanceIDToSerializedObjectIdentifier(instanceIDs[i], identifier);
            outIdentifiers->push_back(identifier);
        }
    }
}

void PersistentManager::LookUpSerializedLocations(const int32_t* instanceIDs, size_t count,
                                                  SerializedObjectLocation* out)
{
    Mutex::AutoLock lock(m_MainLock);
    for (size_t i = 0; i < count; ++i)
    {
        SerializedObjectLocation location;
        SerializedObjectIdentifier identifier;
        if (m_Remapper->InstanceIDToSerializedObjectIdentifier(instanceIDs[i], identifier))
        {
            location.found = true;
            location.fileIndex = identifier.serializedFileIndex;
            location.localIdentifier = identifier.localIdentifierInFile;
            location.type = InstanceIDToType(instanceIDs[i], kPersistentMainLockHeld);
        }
        out[i] = location;
    }
}

const NativeTypeRecord* PersistentManager::GetTypeOfLocalIdentifier(const char* path, int64_t localIdentifier)
{
    Mutex::AutoLock lock(m_MainLock);
    SerializedAssetFile* file = GetSerializedFile(InsertPathNameInternal(path, true), kPersistentMainLockHeld);
    return file != nullptr ? file->GetObjectClass(localIdentifier) : nullptr;
}

void PersistentManager::GetAllFileIDs(const char* path, dynamic_array<int64_t>& out)
{
    Mutex::AutoLock lock(m_MainLock);
    const int32_t index = InsertPathNameInternal(path, true);
    SerializedAssetFile* file = GetSerializedFile(index, kPersistentMainLockHeld);
    if (file == nullptr)
        return;
    dynamic_array<int64_t> listed(kMemTempAlloc);
    file->ListObjects(listed);
    const StreamRecord& record = m_Streams[index];
    for (int64_t id : listed)
        if (!record.IsRemoved(id))
            out.push_back(id);
}

void PersistentManager::GetObjectsOfFile(const char* path, dynamic_array<int64_t>& outIdentifiers,
                                         dynamic_array<const NativeTypeRecord*>& outTypes)
{
    Mutex::AutoLock lock(m_MainLock);
    const size_t first = outIdentifiers.size();
    GetAllFileIDs(path, outIdentifiers);
    SerializedAssetFile* file = GetSerializedFile(InsertPathNameInternal(path, true), kPersistentMainLockHeld);
    for (size_t i = first; i < outIdentifiers.size(); ++i)
        outTypes.push_back(file->GetObjectClass(outIdentifiers[i]));
}

void PersistentManager::ListObjectsInFile(const char* path, dynamic_array<int64_t>& outIdentifiers,
                                          dynamic_array<const NativeTypeRecord*>& outTypes)
{
    Mutex::AutoLock lock(m_MainLock);
    dynamic_array<int64_t> identifiers(kMemTempAlloc);
    dynamic_array<const NativeTypeRecord*> types(kMemTempAlloc);
    GetObjectsOfFile(path, identifiers, types);
    const int32_t index = InsertPathNameInternal(path, false);
    ObjectLockScope objectLock;
    for (size_t i = 0; i < identifiers.size(); ++i)
    {
        SerializedObjectIdentifier identifier;
        identifier.serializedFileIndex = index;
        identifier.localIdentifierInFile = identifiers[i];
        // Looked up, not mapped: a scene's level file is read with computed
        // (preallocated) IDs, which a mapping made here would contradict.
        int32_t instanceID = 0;
        if (m_Remapper->FindInstanceID(identifier, instanceID) && GetLoadedObjectByInstanceID(instanceID) != nullptr)
            continue;
        outIdentifiers.push_back(identifiers[i]);
        outTypes.push_back(types[i]);
    }
}

void PersistentManager::GetLoadedInstanceIDsAtPath(const char* path, std::set<int32_t>& out)
{
    Mutex::AutoLock lock(m_MainLock);
    const int32_t index = InsertPathNameInternal(path, false);
    if (index == -1)
        return;
    dynamic_array<int32_t> ids(kMemTempAlloc);
    m_Remapper->CollectInstanceIDsOfFile(index, ids);
    ObjectLockScope objectLock;
    for (int32_t id : ids)
        if (GetLoadedObjectByInstanceID(id) != nullptr)
            out.insert(id);
}

bool PersistentManager::IsObjectAvailable(int32_t instanceID)
{
    Mutex::AutoLock lock(m_MainLock);
    SerializedObjectIdentifier identifier;
    if (!m_Remapper->InstanceIDToSerializedObjectIdentifier(instanceID, identifier))
        return false;
    SerializedAssetFile* file = GetSerializedFileForObject(identifier.serializedFileIndex,
                                                           identifier.localIdentifierInFile, kPersistentMainLockHeld);
    if (file == nullptr)
        return false;
    const NativeTypeRecord* type = file->GetObjectClass(identifier.localIdentifierInFile);
    return type != nullptr && !type->isAbstract;
}

void PersistentManager::MakeObjectUnpersistent(int32_t instanceID, int32_t mode)
{
    Mutex::AutoLock lock(m_MainLock);
    Object* object = GetLoadedObjectByInstanceID(instanceID);
    if (object != nullptr && !object->IsPersistent())
        return;
    SerializedObjectIdentifier identifier;
    if (mode == 1 && m_Remapper->InstanceIDToSerializedObjectIdentifier(instanceID, identifier) &&
        identifier.serializedFileIndex >= 0 && static_cast<size_t>(identifier.serializedFileIndex) < m_Streams.size())
    {
        StreamRecord& record = m_Streams[identifier.serializedFileIndex];
        if (record.file != nullptr)
        {
            if (record.removedIdentifiers == nullptr)
                record.removedIdentifiers = NUVEX_NEW(core::hash_set<int64_t>, kMemSerialization)(kMemSerialization);
            record.removedIdentifiers->insert(identifier.localIdentifierInFile);
        }
    }
    m_Remapper->RemoveInstanceID(instanceID);
    if (object != nullptr)
        object->SetIsPersistent(false);
}

bool PersistentManager::ForgetFileIdentifiers(const char* path)
{
    Mutex::AutoLock lock(m_MainLock);
    const int32_t index = InsertPathNameInternal(path, false);
    if (index == -1)
        return false;
    m_Remapper->RemoveFile(index);
    return true;
}

// The object model's questions

void PersistentManager::InstanceIDToLocalIdentifier(int32_t instanceID, LocalIdentifier& out)
{
    FileLocalReference reference;
    InstanceIDToLocalFileID(instanceID, reference);
    out.fileID = reference.fileID;
    out.pathID = reference.pathID;
}

void PersistentManager::LocalIdentifierToInstanceID(const LocalIdentifier& local, int32_t& outInstanceID)
{
    FileLocalReference reference;
    reference.fileID = local.fileID;
    reference.pathID = local.pathID;
    LocalFileIDToInstanceID(-1, reference, outInstanceID, kPersistentLockNone);
}

int32_t PersistentManager::GetInstanceIDFromPathAndLocalID(const char* path, int64_t localID)
{
    return GetInstanceIDFromPathAndFileID(path, localID);
}

// PathNamePersistentManager

int32_t PathNamePersistentManager::InsertPathNameInternal(const char* path, bool create)
{
    Mutex::AutoLock lock(GetMainLock());
    core::string key = PersistentLowerPath(path);
    auto it = m_PathToIndex.find(key);
    if (it != m_PathToIndex.end())
        return it->second;
    if (!create)
        return -1;
    const int32_t index = static_cast<int32_t>(m_PathNames.size());
    m_PathToIndex.emplace(std::move(key), index);
    m_PathNames.push_back(core::string(path != nullptr ? path : ""));
    AddStreamRecord();
    return index;
}

int32_t PathNamePersistentManager::InsertFileIdentifierInternal(const FileIdentifier& identifier, bool create)
{
    return InsertPathNameInternal(identifier.pathName.c_str(), create);
}

core::string PathNamePersistentManager::PathIDToPathNameInternal(int32_t fileIndex)
{
    Mutex::AutoLock lock(GetMainLock());
    if (fileIndex < 0 || static_cast<size_t>(fileIndex) >= m_PathNames.size())
        return core::string();
    return m_PathNames[fileIndex];
}

FileIdentifier PathNamePersistentManager::PathIDToFileIdentifierInternal(int32_t fileIndex)
{
    FileIdentifier identifier;
    identifier.pathName = PathIDToPathNameInternal(fileIndex);
    return identifier;
}

// The process's manager

void InitPersistentManager()
{
    if (s_PersistentManagerInstance != nullptr)
        return;
    s_PersistentManagerInstance = NUVEX_NEW(PathNamePersistentManager, kMemManager)(kMemManager);
    SetPersistentManager(s_PersistentManagerInstance);
    RegisterStandardConverters();
}

PersistentManager* GetPersistentManagerIfCreated()
{
    return s_PersistentManagerInstance;
}

void CleanupPersistentManager()
{
    if (s_PersistentManagerInstance == nullptr)
        return;
    SetPersistentManager(nullptr);
    NUVEX_DELETE(s_PersistentManagerInstance, kMemManager);
    s_PersistentManagerInstance = nullptr;
}
