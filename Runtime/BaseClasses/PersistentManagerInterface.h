#pragma once
// What the object model asks of the persistent manager, the owner of the
// serialized files that maps (file, path ID) pairs to positive instance IDs
// and loads objects on demand. The serialization layer installs the real
// manager; until then every question gets the answer for "nothing is
// persistent": nothing loads, nothing is available, no ID is mapped.
#include <cstddef>
#include <cstdint>

class Object;
struct LocalIdentifier;
struct NativeTypeRecord;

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
};

// The installed manager, or the stand-in that knows no files.
IPersistentManager& GetPersistentManager();
// Installs a manager (null restores the stand-in). The caller keeps it alive.
void SetPersistentManager(IPersistentManager* manager);
