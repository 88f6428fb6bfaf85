#pragma once
// What the object model asks of the persistent manager, the owner of the
// serialized files that maps (file, path ID) pairs to positive instance IDs
// and loads objects on demand. The serialization layer installs the real
// manager; until then every question gets the answer for "nothing is
// persistent": nothing loads, nothing is available, no ID is mapped.
#include <cstddef>
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class AwakeFromLoadQueue;
class Object;
struct LoadProgress;
struct LocalIdentifier;
struct NativeTypeRecord;

// The locks a caller already holds: operations entered with locks held take
// only the missing ones. Lock order: main (the object lock: files, the
// identifier maps), then integration (the objects read and not yet
// integrated).
enum PersistentManagerLockFlags : int32_t
{
    kPersistentLockNone = 0,
    kPersistentMainLockHeld = 1,
    kPersistentIntegrationLockHeld = 2
};

// Options of a whole-file load (LoadFileObjectsThreaded): IDs computed from
// a preallocated range (the objects are not persistent), and referenced
// objects produced while reading.
inline constexpr int32_t kLoadFilePreallocateIDs = 1;
inline constexpr int32_t kLoadFileProduceReferencedObjects = 2;

// Where a persistent object is stored: its serialized file's index, its
// local identifier in that file and the type the file records for it.
struct SerializedObjectLocation
{
    bool found = false;
    int32_t fileIndex = -1;
    int64_t localIdentifier = 0;
    const NativeTypeRecord* type = nullptr;
};

class IPersistentManager
{
public:
    virtual ~IPersistentManager() = default;

    // Forgets the ID's file mapping and clears the object's persistent bit;
    // mode 1 also removes the object from its file's object table.
    virtual void MakeObjectUnpersistent(int32_t instanceID, int32_t mode);
    // Main thread: loads the object of a persistent ID (null when it cannot).
    virtual Object* LoadObject(int32_t instanceID);
    // Any thread: the loaded object of the ID, else reads it on this thread.
    virtual Object* LoadObjectThreaded(int32_t instanceID);
    // An object a loading thread has produced but not yet registered.
    virtual Object* FindObjectLoadedOnThread(int32_t instanceID);
    // True when the ID's object could be loaded.
    virtual bool IsObjectAvailable(int32_t instanceID);
    // ID 0 and unmapped IDs give {0, 0}.
    virtual void InstanceIDToLocalIdentifier(int32_t instanceID, LocalIdentifier& out);
    // Makes the (positive) ID on first use of a pair; {0, 0} gives 0.
    virtual void LocalIdentifierToInstanceID(const LocalIdentifier& local, int32_t& outInstanceID);
    // The instance ID of an object of the named file, made on first use.
    virtual int32_t GetInstanceIDFromPathAndLocalID(const char* path, int64_t localID);
    // Loads the listed objects not yet loaded.
    virtual void LoadObjects(const int32_t* instanceIDs, size_t count);
    // Loads every object of the file not yet loaded; 0 on success.
    virtual int32_t LoadFileCompletely(const char* path);
    // Under the manager's lock, the stored location of each ID (`out` holds
    // `count` records); IDs without a file mapping answer not found.
    virtual void LookUpSerializedLocations(const int32_t* instanceIDs, size_t count, SerializedObjectLocation* out);

    // What loading operations use: objects are read on a loading thread into
    // the manager's integration set, then handed to the main thread, which
    // integrates them one by one or wakes them through an awake queue.

    // Takes the locks that `heldFlags` does not name (Unlock releases them):
    // Lock(kPersistentIntegrationLockHeld) takes the main lock alone.
    virtual void Lock(int32_t heldFlags);
    virtual void Unlock(int32_t heldFlags);
    // Empty, "Unknown error occurred while loading '%s'." or "Failed to load
    // '%s' because its serialized file version is higher than what this
    // version of Nuvex supports." (opens the file when needed).
    virtual core::string GetLoadError(const char* path);
    // Every object of the file that is not loaded yet, in file order, with
    // its recorded type (null when unknown).
    virtual void ListObjectsInFile(const char* path, dynamic_array<int64_t>& outIdentifiers,
                                   dynamic_array<const NativeTypeRecord*>& outTypes);
    // Reads the objects (in file order when `sort`) on the calling thread
    // into the integration set; the progress steps per object and reports
    // every object read to its callbacks.
    virtual void LoadObjectsThreaded(const int32_t* instanceIDs, size_t count, LoadProgress& progress, bool sort);
    // Reads the listed objects of one file (all of them for count -1, the
    // progress total growing by their number); `outInstanceIDs` gets their
    // IDs. True when the file cannot be opened.
    virtual bool LoadFileObjectsThreaded(const char* path, const int64_t* identifiers, int32_t* outInstanceIDs,
                                         int32_t count, int32_t options, LoadProgress& progress, int32_t heldFlags);
    // The label objects made from the open file are allocated under.
    virtual void SetSerializedFileObjectLabel(const char* path, MemLabelId label);
    // Takes the listed objects out of the integration set into `queue`.
    virtual void MoveObjectsToAwakeQueue(const int32_t* instanceIDs, size_t count, AwakeFromLoadQueue& queue);
    // Appends the IDs of the objects of the integration set that are read
    // and not handed out before, in wake order; they stay in the set until
    // IntegrateLoadedObject.
    virtual void MoveIntegrationObjectsToQueue(dynamic_array<int32_t>& out);
    // Main thread: takes the integration lock without waiting.
    virtual bool TryLockIntegration();
    // Integration lock held (TryLockIntegration): the object leaves the
    // integration set and is registered, the lock is released, then its
    // post-load set-up runs (mode 3).
    virtual void IntegrateLoadedObject(int32_t instanceID);
    // True for files whose storage stays open (files of loaded bundles).
    virtual bool IsStreamKept(const char* path);
    // Closes the file and forgets it.
    virtual void UnloadStream(const char* path, bool deleteRemovedIdentifiers);
    // Closes every file that is not kept and holds no loaded object; prints
    // "Unloading %d Unused Serialized files (Serialized files now loaded: %d)\n".
    virtual void UnloadUnusedSerializedFiles();
};

// The installed manager, or the stand-in that knows no files.
IPersistentManager& GetPersistentManager();
// Installs a manager (null restores the stand-in). The caller keeps it alive.
void SetPersistentManager(IPersistentManager* manager);
