#pragma once
// The root of every engine object that can be named, referenced, saved,
// loaded and reached from scripts, and the process-wide registry of live
// objects.
//
// Identity: every registered object has an instance ID, a signed 32-bit
// number (0 = none; negative = made at run time from one process-wide
// counter, -12, -14, -16 ...; positive = persistent, given out by the
// persistent manager for an object of a serialized file). IDs are never
// reused within a run. Objects never move in memory.
//
// Registry: the instance-ID map (ID to object) and, per runtime type index,
// the set of live objects of exactly that class. ObjectLock guards every
// change of both, the assignment of IDs and destruction. Lookups without the
// lock (ResolvePPtr) are for the main thread; other threads use the threaded
// forms.
//
// Objects are made by type (ProduceObject) and destroyed through the
// destruction functions below, never with delete.
#include <cstddef>
#include <cstdint>
#include "Runtime/Allocator/MemoryLabels.h"
#include "Runtime/BaseClasses/NativeTypeRecord.h"
#include "Runtime/Scripting/ManagedObjectHandle.h"

template<typename T, size_t Align>
class dynamic_array;
class Object;
using ObjectPtrArray = dynamic_array<Object*, alignof(Object*)>;
using InstanceIDArray = dynamic_array<int32_t, alignof(int32_t)>;

// The serialization backends (the serialization layer defines them).
class SequentialWriteTransfer;
class SequentialReadTransfer;
class PPtrRemapTransfer;
class TypeTreeBuildTransfer;
class TypeTreeReadTransfer;

// Declares a class's five serialization backend entries (the overrides of
// Object::VirtualTransfer); Runtime/Serialize/TransferEntries.h defines them.
#define NUVEX_DECLARE_TRANSFER_ENTRIES                                       \
    void VirtualTransfer(SequentialWriteTransfer& transfer) override;       \
    void VirtualTransfer(SequentialReadTransfer& transfer) override;        \
    void VirtualTransfer(PPtrRemapTransfer& transfer) override;             \
    void VirtualTransfer(TypeTreeBuildTransfer& transfer) override;         \
    void VirtualTransfer(TypeTreeReadTransfer& transfer) override;

class NonCopyable
{
protected:
    NonCopyable() = default;
    ~NonCopyable() = default;

public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;
};

// Event kinds raised to an object's listeners.
enum ObjectEventKind : int32_t
{
    kObjectEventBecameVisible = 0,
    kObjectEventBecameInvisible = 1,
    kObjectEventWillDestroy = 2,
    kObjectEventAnimator = 3
};
using ObjectEventCallback = void (*)(void* userData, Object* sender, int32_t eventKind);
struct EventNode;

// Flags-word layout.
inline constexpr uint32_t kObjectMemLabelMask = 0xFFFu;
inline constexpr uint32_t kObjectHideFlagsShift = 13;
inline constexpr uint32_t kObjectHideFlagsMask = 0x7Fu << kObjectHideFlagsShift;
inline constexpr uint32_t kObjectPersistentBit = 1u << 20;
inline constexpr uint32_t kObjectTypeIndexShift = 21;
inline constexpr uint32_t kObjectTypeIndexMask = 0x7FFu << kObjectTypeIndexShift;

class Object : public NonCopyable
{
public:
    explicit Object(MemLabelId label);
    // Engine code destroys through the destruction functions, which run this
    // and free the memory under the object's own label.
    virtual ~Object();

    // Called by UnregisterObject while the object is being destroyed.
    virtual void ReleaseOnMainThread() {}
    // After loading, creation or activation (the mode says which).
    virtual void PostLoadSetup(int32_t mode) { (void)mode; }
    virtual void PostLoadSetupThreaded() {}
    // Load-time repair of inconsistent data.
    virtual void CheckConsistency() {}
    virtual void Reset() {}
    virtual void ResetToDefaults() {}
    // True for script components, whose wrapper is their script instance
    // (made by the script component code, never by GetOrCreateManagedWrapper).
    virtual bool HasScriptInstance() const { return false; }
    // The class's permanent record; every class overrides it.
    virtual const NativeTypeRecord* GetType() const { return TypeOf<Object>(); }
    virtual const char* GetName() const { return ""; }
    virtual void SetName(const char* name) { (void)name; }
    // True for classes whose serialized data holds no object references.
    virtual bool HasNoObjectReferences() const { return false; }
    // Stores the low 7 bits of `flags` as the hide flags.
    virtual void SetHideFlags(int32_t flags);
    // Bytes held beyond the object itself.
    virtual int64_t GetRuntimeMemorySize() const { return 0; }
    // A non-null wrapper is held through a strong handle with its pointer
    // kept; null, when a handle is held, clears the old wrapper's native
    // pointer (m_CachedPtr) and releases the handle.
    virtual void SetCachedScriptingObject(ScriptingObjectPtr object);
    // True for script components.
    virtual bool HasScriptFields() const { return false; }
    // One entry per serialization backend; the root contributes no fields.
    virtual void VirtualTransfer(SequentialWriteTransfer& transfer);
    virtual void VirtualTransfer(SequentialReadTransfer& transfer);
    virtual void VirtualTransfer(PPtrRemapTransfer& transfer);
    virtual void VirtualTransfer(TypeTreeBuildTransfer& transfer);
    virtual void VirtualTransfer(TypeTreeReadTransfer& transfer);

    int32_t GetInstanceID() const { return m_InstanceID; }
    MemLabelId GetMemoryLabel() const { return MemLabelId(static_cast<MemLabelIdentifier>(m_Flags & kObjectMemLabelMask)); }
    int32_t GetHideFlags() const { return static_cast<int32_t>((m_Flags & kObjectHideFlagsMask) >> kObjectHideFlagsShift); }
    bool IsPersistent() const { return (m_Flags & kObjectPersistentBit) != 0; }
    void SetIsPersistent(bool persistent);
    // The runtime type index kept in the flags word (0x7FF until assigned).
    RuntimeTypeIndex GetRuntimeTypeIndex() const { return (m_Flags & kObjectTypeIndexMask) >> kObjectTypeIndexShift; }
    uint32_t GetFlagsWord() const { return m_Flags; }
    const ManagedObjectHandle& GetManagedObjectHandle() const { return m_ManagedHandle; }
    // The object's script wrapper, made on first request; null when the
    // object has a script instance of its own (script components), when no
    // script class stands for its type or the runtime cannot allocate. A
    // wrapper held with its pointer kept is answered inline (the record keeps
    // a pointer only beside a strong handle on it); the rest is the scripting
    // bridge's (Runtime/Scripting/ScriptingObjectWrapper.cpp).
    ScriptingObjectPtr GetOrCreateManagedWrapper()
    {
        if (ScriptingObjectPtr kept = m_ManagedHandle.object)
            return kept;
        return FindOrCreateManagedWrapper();
    }

    // True when the object's class is T or derives from it.
    template<typename T>
    bool Is() const { return GetType()->IsDerivedFrom(TypeOf<T>()); }
    bool IsDerivedFrom(const NativeTypeRecord* type) const { return GetType()->IsDerivedFrom(type); }

    // Takes the next runtime ID, caches the type index and registers the
    // object, under the object lock (the Unlocked form: the caller holds it).
    // When the runtime ID space is used up the object keeps ID 0, stays
    // unregistered and an error is logged.
    Object* AllocateInstanceID();
    Object* AllocateInstanceIDUnlocked();
    // Caches the type index and registers an object that already carries its
    // (persistent) ID; the caller holds the object lock.
    static void RegisterLoadedObject(Object* object);
    // Caches the type index from GetType without registering.
    static void CacheTypeIndex(Object* object);

    // Listeners told of events of this object; the newest is called first.
    // Adding and removing belong to the thread that owns the object.
    void AddEvent(ObjectEventCallback callback, void* userData);
    void RemoveEvent(ObjectEventCallback callback, void* userData);
    bool HasEvent(ObjectEventCallback callback, void* userData) const;
    void InvokeEvent(int32_t eventKind);

    // Byte offset of the instance ID inside an object (8 on a 64-bit target):
    // the managed side reads the ID straight out of the native object.
    static size_t GetInstanceIDMemberOffset();

private:
    friend bool RegisterObjectInMaps(Object* object);
    friend void UnregisterObject(Object* object);
    friend Object* ProduceObject(const NativeTypeRecord*, const NativeTypeRecord*, int32_t, MemLabelId, ObjectCreationMode);

    void SetCachedTypeIndex(RuntimeTypeIndex index);
    ScriptingObjectPtr FindOrCreateManagedWrapper();

    int32_t m_InstanceID;
    uint32_t m_Flags;
    EventNode* m_EventList;
    ManagedObjectHandle m_ManagedHandle;
};

// The base of game objects, components and named objects; adds nothing.
class EditorExtension : public Object
{
public:
    EditorExtension(MemLabelId label, ObjectCreationMode mode) : Object(label) { (void)mode; }
    ~EditorExtension() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<EditorExtension>(); }
};

// The lock guarding instance IDs, the object registry and destruction.
// Recursive: a thread may take it again while holding it.
class ObjectLockType
{
public:
    void Lock();
    void Unlock();
    // Takes the lock only when no other thread holds it.
    bool TryLock();
};
extern ObjectLockType ObjectLock;

class ObjectLockScope
{
public:
    ObjectLockScope() { ObjectLock.Lock(); }
    ~ObjectLockScope() { ObjectLock.Unlock(); }
    ObjectLockScope(const ObjectLockScope&) = delete;
    ObjectLockScope& operator=(const ObjectLockScope&) = delete;
};

// The next value of the runtime ID counter without making an object (scene
// handles draw from it so they never collide with object IDs). 0 when the
// runtime ID space is used up.
int64_t NextInstanceID();

// Registration (the caller holds ObjectLock for RegisterObjectInMaps).
// Inserts (ID, object) into the instance-ID map and the object into its
// type's set. An ID already mapped to another object is reported and taken
// over by the new object; the displaced object leaves the registry with ID 0.
// False when the object has no ID or no valid type index.
bool RegisterObjectInMaps(Object* object);
bool RegisterObjectWithInstanceID(Object* object);

// Makes an object of class `actual` (which must be `requested` or derive from
// it) with its factory; `instanceID` 0 takes a runtime ID. Null when the class
// has no factory, the factory fails, the class does not derive from the
// requested one, or no ID can be given.
Object* ProduceObject(const NativeTypeRecord* requested, const NativeTypeRecord* actual, int32_t instanceID,
                      MemLabelId label, ObjectCreationMode mode);

// Destruction. UnregisterObject: listeners told (kind 2), removed from the
// maps, ReleaseOnMainThread, ID set to 0, managed wrapper unlinked.
void UnregisterObject(Object* object);
// Makes a persistent object unpersistent first, then unregisters, destructs
// and frees it under the object lock. Null does nothing.
void DestroyObjectImmediateInternal(Object* object);
// Destroys the object of the ID, if loaded.
void DestroyObjectByInstanceID(int32_t instanceID, bool makeUnpersistentFirst);
void DestroyObjectLocked(Object* object);
// The same without the lock; the caller holds it.
void DestroyObjectWithoutLock(Object* object);
// Destructor and free only, for an object that was never registered.
void DeleteUnregisteredObject(Object* object);

// Lookup.
// Main thread: the loaded object of the ID, else loads a persistent one.
Object* ResolvePPtr(const int32_t* instanceID);
// Null for IDs of 0 or less; otherwise asks the persistent manager to load.
Object* LoadObjectByInstanceID(int32_t instanceID);
// The threaded form goes through the persistent manager's thread-safe lookup.
Object* ResolveInstanceID(int32_t instanceID, bool threaded);
enum FindObjectOptions : int32_t
{
    kFindObjectDefault = 0,
    kFindObjectThreaded = 1 // look under the object lock; never start a load
};
Object* FindObjectByInstanceID(int32_t instanceID, int32_t options = kFindObjectDefault);
bool IsObjectAvailable(int32_t instanceID);
// The registered object of the ID, without loading anything; null when absent.
Object* GetLoadedObjectByInstanceID(int32_t instanceID);
// Replaces every ID whose object is loaded by 0.
void FilterLoadedInstanceIDs(int32_t* instanceIDs, size_t count);

// An object reference inside a serialized file: the file ID (0 = the same
// file) and the object's path ID within it.
struct LocalIdentifier
{
    int32_t fileID = 0;
    int64_t pathID = 0;
};
void InstanceIDToLocalFileIdentifier(int32_t instanceID, LocalIdentifier& out);
void LocalFileIdentifierToInstanceID(const LocalIdentifier& local, int32_t& outInstanceID);

// Every live object of `type` or a derived class: type by type in runtime
// type index order, each type's objects in set order; sorted by ascending
// instance ID when asked.
void FindObjectsOfTypeIncludingDerived(const NativeTypeRecord* type, ObjectPtrArray& out, bool sorted = false);
void FindObjectIDsOfTypeIncludingDerived(const NativeTypeRecord* type, InstanceIDArray& out, bool sorted = false);
// The number of registered objects (all types).
size_t GetRegisteredObjectCount();
// Grows by one whenever an object leaves the registry: an unchanged value
// tells a caller cheaply that no object was unregistered meanwhile.
uint64_t GetObjectUnregistrationCount();

// Execution restrictions: bit 0 objects may not be destroyed immediately,
// bit 2 engine messages may not be sent. Set answers the previous value.
enum ExecutionRestrictions : uint32_t
{
    kNoRestriction = 0,
    kForbidDestroyImmediate = 1,
    kForbidSendMessage = 4
};
uint32_t GetExecutionRestrictions();
uint32_t SetExecutionRestrictions(uint32_t restrictions);

// The object registry's life, driven by the object root's start-up and
// shutdown callbacks (registered by this library).
bool IsObjectRegistryCreated();

// For tests of long runs: the value the runtime ID counter continues from.
void SetInstanceIDCounterForTesting(int64_t value);
// A fresh runtime instance ID from the objects' counter (negative, step -2),
// for records that are named like objects without being one (scene
// handles); 0 once the counter is exhausted.
int32_t AllocateRuntimeInstanceID();
