#pragma once
// The registry through which stored objects become live engine objects.
//
// Files: every serialized file is named by a path and known by a small file
// index, handed out on first mention and kept for the manager's life. A file
// opens the first time something in it is needed and closes when unloaded.
// Each open file has a name space that turns its local file IDs (0 = the
// file itself, i = its i-th external) into global file indices and back.
//
// Identifiers: the remapper maps (file index, path ID) to instance IDs and
// back. Stored objects get positive even IDs (2, 4, ...) in the order of
// first reference; a whole-file load may preallocate a range and compute
// IDs arithmetically instead.
//
// Loading (PersistentManagerLoading.cpp): an object is produced empty, its
// fields are read (possibly on a loading thread), and it waits in the
// activation queue until the main thread integrates it: registers its
// instance ID and runs its post-load step, in the order of the post-load
// queues.
//
// Locks: the main lock guards files, name spaces, the remapper and the path
// tables; the integration lock the activation queue; a third lock the set
// of externally loaded paths. All are recursive and are taken main, then
// integration, then the object lock. Operations that may be entered with
// locks held take a lock-flags word and take only the missing locks.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <vector>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/BaseClasses/HashMap.h"
#include "Runtime/BaseClasses/InstanceIDHash.h"
#include "Runtime/BaseClasses/LoadProgress.h"
#include "Runtime/BaseClasses/PersistentManagerInterface.h"
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Threads/Mutex.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class AwakeFromLoadQueue;
class Object;
class SerializedAssetFile;
class TypeTree;
struct NativeTypeRecord;

// The open option of the built-in resource files: their objects get all
// hide flags.
inline constexpr uint32_t kPersistentBuiltinResourcesOption = 0x1000000;

struct SerializedObjectIdentifier
{
    int32_t serializedFileIndex = -1;
    int64_t localIdentifierInFile = 0;

    friend bool operator<(const SerializedObjectIdentifier& a, const SerializedObjectIdentifier& b)
    {
        if (a.serializedFileIndex != b.serializedFileIndex)
            return a.serializedFileIndex < b.serializedFileIndex;
        return a.localIdentifierInFile < b.localIdentifierInFile;
    }
    friend bool operator==(const SerializedObjectIdentifier& a, const SerializedObjectIdentifier& b)
    {
        return a.serializedFileIndex == b.serializedFileIndex && a.localIdentifierInFile == b.localIdentifierInFile;
    }
};

// A file as another file refers to it; this manager uses only the path.
struct FileIdentifier
{
    core::string pathName;
    uint32_t guid[4] = {};
    int32_t type = 0;
};

// A stored reference: local file ID (0 = the file itself) and path ID.
struct FileLocalReference
{
    int32_t fileID = 0;
    int64_t pathID = 0;
};

class InstanceIDRemapper
{
public:
    // True with the identifier of a mapped ID (or one inside the
    // preallocated range); false with (-1, 0) otherwise.
    bool InstanceIDToSerializedObjectIdentifier(int32_t instanceID, SerializedObjectIdentifier& out) const;
    // 0 for file index -1. Unknown identifiers get the next even ID; 0 when
    // the positive ID space is used up (never a negative, run-time ID).
    int32_t SerializedObjectIdentifierToInstanceID(const SerializedObjectIdentifier& identifier);
    // The mapped ID of an identifier without making one; false when none.
    bool FindInstanceID(const SerializedObjectIdentifier& identifier, int32_t& out) const;
    void RemoveInstanceID(int32_t instanceID);
    void RemoveFile(int32_t fileIndex);

    // A range of IDs for the objects 0..largest of one file: start = counter
    // + 2, end = start + 2 * largest. False (nothing changed) when the range
    // would not fit in the positive even IDs.
    bool SetPreallocatedRange(int32_t fileIndex, int64_t largestIdentifier);
    // Room for `count` more mappings of the file without rebuilding a table.
    void Reserve(int32_t fileIndex, size_t count);
    void ClearPreallocatedRange();
    int32_t GetPreallocatedStart() const { return m_PreallocatedStart; }
    int32_t GetPreallocatedEnd() const { return m_PreallocatedEnd; }
    int32_t GetCounter() const { return m_Counter; }
    // For tests of long runs.
    void SetCounterForTesting(int32_t counter) { m_Counter = counter; }

    // Every instance ID mapped to the file index, by path ID.
    void CollectInstanceIDsOfFile(int32_t fileIndex, dynamic_array<int32_t>& out) const;
    size_t GetMappedCount() const { return m_InstanceToIdentifier.size(); }

private:
    bool IsInPreallocatedRange(int32_t instanceID) const
    {
        return m_PreallocatedFileIndex != -1 && instanceID >= m_PreallocatedStart && instanceID <= m_PreallocatedEnd;
    }

    // Path ID to instance ID, one table per file index (hashed: loading a
    // file maps every object, and a search tree made that the larger part
    // of a load); instance ID back to the identifier.
    using PathIDMap = core::hash_map<int64_t, int32_t>;
    const PathIDMap* FileMap(int32_t fileIndex) const;
    PathIDMap& FileMapForInsert(int32_t fileIndex);

    std::vector<PathIDMap> m_IdentifierToInstance; // by file index
    core::hash_map<int32_t, SerializedObjectIdentifier, InstanceIDHash> m_InstanceToIdentifier{kMemSerialization};
    int32_t m_Counter = 0;
    int32_t m_PreallocatedStart = 0;
    int32_t m_PreallocatedEnd = 0;
    int32_t m_PreallocatedFileIndex = -1;
    bool m_ReportedExhaustion = false;
};

struct StreamRecord
{
    SerializedAssetFile* file = nullptr;
    int64_t highestLocalIdentifier = 0;
    // Created on first use. Hashed: every object read from the file asks it,
    // and it holds every object destroyed while the file stays open.
    core::hash_set<int64_t>* removedIdentifiers = nullptr;
    int32_t loadResult = 0;
    // Opened through LoadExternalStream: kept by UnloadNonDirtyStreams.
    bool externallyLoaded = false;

    bool IsRemoved(int64_t localIdentifier) const;
};

struct ActivationEntry
{
    int32_t instanceID = 0;
    const TypeTree* typeTree = nullptr;
    Object* object = nullptr;
    bool usedTypeTree = false;
    bool readCompleted = false;
    bool readRequested = false;
    // Handed to a loading operation's integration queue already.
    bool handedOut = false;
};

// Called when an object is produced; for an object without script
// reference, a managed object it answers becomes the object's wrapper.
using ScriptObjectCreationCallback = ScriptingObjectPtr (*)(void* userData, int32_t instanceID,
                                                            const NativeTypeRecord* type, Object& object);
// Binds a produced object that names a script to that script (the script
// object found, or null, and its instance ID) and the managed object the
// creation callback gave. Until the scripting bridge installs one, nothing
// is bound beyond what the object's own fields say.
using PersistentScriptBinder = void (*)(Object& object, int32_t scriptInstanceID, Object* script,
                                        ScriptingObjectPtr managed);
void SetPersistentScriptBinder(PersistentScriptBinder binder);

class PersistentManager : public IPersistentManager
{
public:
    explicit PersistentManager(MemLabelId label);
    ~PersistentManager() override;
    PersistentManager(const PersistentManager&) = delete;
    PersistentManager& operator=(const PersistentManager&) = delete;

    // Path names, implemented by the path-name manager.
    virtual int32_t InsertFileIdentifierInternal(const FileIdentifier& identifier, bool create) = 0;
    virtual int32_t InsertPathNameInternal(const char* path, bool create) = 0;
    virtual core::string PathIDToPathNameInternal(int32_t fileIndex) = 0;
    virtual FileIdentifier PathIDToFileIdentifierInternal(int32_t fileIndex) = 0;

    // Locks.
    void Lock(int32_t lockFlags) override;
    void Unlock(int32_t lockFlags) override;
    bool TryLockIntegration() override { return m_IntegrationLock.TryLock(); }
    void UnlockIntegration() { m_IntegrationLock.Unlock(); }
    Mutex& GetMainLock() { return m_MainLock; }

    // Files.
    SerializedAssetFile* GetSerializedFile(const char* path);
    SerializedAssetFile* GetSerializedFile(int32_t fileIndex, int32_t lockFlags);
    // Main lock held: the record of an index, opening its file when needed.
    StreamRecord& LoadStreamIfNeeded(int32_t fileIndex);
    SerializedAssetFile* GetSerializedFileForObject(int32_t fileIndex, int64_t localIdentifier, int32_t lockFlags);
    bool IsStreamLoaded(const char* path);
    bool LoadExternalStream(const char* path, const char* actualPath, uint32_t options, uint64_t startOffset,
                            int64_t size);
    bool IsExternallyLoadedPath(const char* path);
    void UnloadStream(const char* path, bool deleteRemovedIdentifiers) override;
    void UnloadNonDirtyStreams();
    void UnloadUnusedSerializedFiles() override;
    bool IsStreamKept(const char* path) override { return IsExternallyLoadedPath(path); }
    core::string GetLoadError(const char* path) override;
    void SetSerializedFileObjectLabel(const char* path, MemLabelId label) override;
    void SetPathRemap(const char* path, const char* replacement);
    core::string RemapPath(const char* path);

    // Identifiers.
    int32_t GetInstanceIDFromPathAndFileID(const char* path, int64_t localIdentifier);
    void LocalFileIDToInstanceID(int32_t fileIndex, const FileLocalReference& reference, int32_t& outInstanceID,
                                 int32_t lockFlags);
    void InstanceIDToLocalFileID(int32_t instanceID, FileLocalReference& out);
    FileLocalReference GlobalToLocalFileID(const SerializedObjectIdentifier& identifier);
    bool InstanceIDToSerializedObjectIdentifier(int32_t instanceID, SerializedObjectIdentifier& out);
    const NativeTypeRecord* InstanceIDToType(int32_t instanceID, int32_t lockFlags);
    void InstanceIDsToTypes(const int32_t* instanceIDs, size_t count, dynamic_array<const NativeTypeRecord*>& outTypes,
                            dynamic_array<SerializedObjectIdentifier>* outIdentifiers = nullptr);
    const NativeTypeRecord* GetTypeOfLocalIdentifier(const char* path, int64_t localIdentifier);
    void GetAllFileIDs(const char* path, dynamic_array<int64_t>& out);
    void GetObjectsOfFile(const char* path, dynamic_array<int64_t>& outIdentifiers,
                          dynamic_array<const NativeTypeRecord*>& outTypes);
    void GetLoadedInstanceIDsAtPath(const char* path, std::set<int32_t>& out);
    bool ForgetFileIdentifiers(const char* path);
    void SetWritingFileIndex(int32_t fileIndex) { m_WritingFileIndex = fileIndex; }
    int32_t GetLoadingFileIndex() const { return m_LoadingFileIndex; }
    InstanceIDRemapper& GetRemapper() { return *m_Remapper; }

    // Loading (PersistentManagerLoading.cpp).
    Object* LoadObjectWithoutIntegration(int32_t instanceID, int32_t lockFlags);
    Object* FindOrProduceObject(int32_t instanceID, int32_t lockFlags);
    Object* ReadObjectIntoQueue(int32_t instanceID, const SerializedObjectIdentifier& identifier,
                                SerializedAssetFile* file, bool persistent, int32_t lockFlags);
    ActivationEntry* GetOrProduceActivationEntry(SerializedAssetFile& file, int32_t fileIndex, int64_t localIdentifier,
                                                 int32_t instanceID, bool requestRead, int32_t lockFlags);
    Object* ProduceObject(SerializedAssetFile& file, int32_t fileIndex, int64_t localIdentifier, int32_t instanceID,
                          int32_t lockFlags);
    void CompleteActivationEntry(int32_t instanceID, const TypeTree* tree, bool usedTypeTree, int32_t lockFlags);
    void LoadRemainingObjects(int32_t lockFlags);
    void IntegrateAllThreadedObjects();
    void LoadAndIntegrateAll(int32_t lockFlags);
    void LoadObjectsThreaded(const int32_t* instanceIDs, size_t count, LoadProgress& progress, bool sort) override;
    bool LoadFileObjectsThreaded(const char* path, const int64_t* identifiers, int32_t* outInstanceIDs, int32_t count,
                                 int32_t options, LoadProgress& progress, int32_t lockFlags) override
    {
        return LoadFileCompletely(path, identifiers, outInstanceIDs, count, options, progress, lockFlags);
    }
    void ListObjectsInFile(const char* path, dynamic_array<int64_t>& outIdentifiers,
                           dynamic_array<const NativeTypeRecord*>& outTypes) override;
    void MoveObjectsToAwakeQueue(const int32_t* instanceIDs, size_t count, AwakeFromLoadQueue& queue) override
    {
        ExtractAwakeQueue(instanceIDs, count, queue);
    }
    void MoveIntegrationObjectsToQueue(dynamic_array<int32_t>& out) override;
    void IntegrateLoadedObject(int32_t instanceID) override { ActivateObject(instanceID); }
    // True on failure (the file cannot be opened).
    bool LoadFileCompletely(const char* path, const int64_t* identifiers, int32_t* outInstanceIDs, int32_t count,
                            int32_t options, LoadProgress& progress, int32_t lockFlags);
    bool ReloadFromDisk(Object& object);
    Object* TakeCompletedEntry(int32_t instanceID);
    void ActivateObject(int32_t instanceID);
    Object* FindInActivationQueue(int32_t instanceID, int32_t lockFlags);
    Object* FindCompletedInActivationQueue(int32_t instanceID);
    void ExtractAwakeQueue(AwakeFromLoadQueue& queue);
    void ExtractAwakeQueue(const int32_t* instanceIDs, size_t count, AwakeFromLoadQueue& queue);
    void CopyActivationQueueIDs(dynamic_array<int32_t>& out, int32_t lockFlags);
    void FilterAlreadyLoaded(int32_t* instanceIDs, size_t count, int32_t lockFlags);
    size_t GetActivationQueueCount();
    // The object IDs of completed entries (for a main thread that integrates
    // one by one while a loading thread reads).
    void CollectCompletedInstanceIDs(dynamic_array<int32_t>& out);

    void SetProduceReferencedObjects(bool produce) { m_ProduceReferencedObjects = produce; }
    void SetAbort(bool abort) { m_Abort.store(abort, std::memory_order_relaxed); }
    void SetScriptObjectCreationCallback(ScriptObjectCreationCallback callback, void* userData)
    {
        m_ScriptObjectCreation = callback;
        m_ScriptObjectCreationData = userData;
    }

    // What the object model asks.
    void MakeObjectUnpersistent(int32_t instanceID, int32_t mode) override;
    Object* LoadObject(int32_t instanceID) override;
    Object* LoadObjectThreaded(int32_t instanceID) override;
    Object* FindObjectLoadedOnThread(int32_t instanceID) override;
    bool IsObjectAvailable(int32_t instanceID) override;
    void InstanceIDToLocalIdentifier(int32_t instanceID, LocalIdentifier& out) override;
    void LocalIdentifierToInstanceID(const LocalIdentifier& local, int32_t& outInstanceID) override;
    int32_t GetInstanceIDFromPathAndLocalID(const char* path, int64_t localID) override;
    void LoadObjects(const int32_t* instanceIDs, size_t count) override;
    int32_t LoadFileCompletely(const char* path) override;
    void LookUpSerializedLocations(const int32_t* instanceIDs, size_t count, SerializedObjectLocation* out) override;

protected:
    // Path-name manager: a new index was added.
    void AddStreamRecord();

private:
    struct LoadItem
    {
        SerializedObjectIdentifier identifier;
        int32_t instanceID;
    };
    void SortByFileOrder(dynamic_array<LoadItem>& items, bool sort);
    void RegisterLoadedStream(int32_t fileIndex);
    void CloseStream(int32_t fileIndex, bool deleteRemovedIdentifiers);
    void ReadIntoEntry(int32_t instanceID, const SerializedObjectIdentifier& identifier, SerializedAssetFile& file,
                       Object& object, bool persistent, int32_t lockFlags);

    dynamic_array<StreamRecord> m_Streams;
    // Maps and strings are not moved by memory copies: standard vectors.
    std::vector<std::map<int32_t, int32_t>> m_GlobalToLocal;
    std::vector<std::map<int32_t, int32_t>> m_LocalToGlobal;
    InstanceIDRemapper* m_Remapper;
    std::map<core::string, core::string> m_PathRemap; // keys lower-cased (ASCII)
    int32_t m_LoadingFileIndex = -1;
    int32_t m_WritingFileIndex = -1;
    std::set<core::string> m_ExternallyLoadedPaths;
    // Reserved from a whole-file load's object count.
    core::hash_map<int32_t, ActivationEntry, InstanceIDHash> m_ActivationQueue{kMemSerialization};
    Mutex m_MainLock;
    Mutex m_IntegrationLock;
    Mutex m_ExternalPathsLock;
    bool m_ProduceReferencedObjects = false;
    std::atomic<bool> m_Abort{false};
    MemLabelId m_Label;
    ScriptObjectCreationCallback m_ScriptObjectCreation = nullptr;
    void* m_ScriptObjectCreationData = nullptr;
};

// The persistent manager of a player: files known by their path names,
// compared ignoring ASCII case, answered as first given.
class PathNamePersistentManager final : public PersistentManager
{
public:
    explicit PathNamePersistentManager(MemLabelId label) : PersistentManager(label) {}

    int32_t InsertFileIdentifierInternal(const FileIdentifier& identifier, bool create) override;
    int32_t InsertPathNameInternal(const char* path, bool create) override;
    core::string PathIDToPathNameInternal(int32_t fileIndex) override;
    FileIdentifier PathIDToFileIdentifierInternal(int32_t fileIndex) override;

private:
    std::map<core::string, int32_t> m_PathToIndex;
    std::vector<core::string> m_PathNames;
};

// Makes the process's manager (label "Manager"), installs it as the object
// model's persistent manager and registers the standard type conversions.
void InitPersistentManager();
// The installed manager; null before InitPersistentManager and after
// CleanupPersistentManager. (The object model's GetPersistentManager
// answers its interface, a manager that knows no files when none exists.)
PersistentManager* GetPersistentManagerIfCreated();
void CleanupPersistentManager();
