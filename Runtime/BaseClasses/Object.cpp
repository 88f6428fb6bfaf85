#include "Runtime/BaseClasses/Object.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/HashMap.h"
#include "Runtime/BaseClasses/InstanceIDHash.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/PersistentManagerInterface.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"
#include "Runtime/Utilities/StringFormatting.h"
#include <algorithm>
#include <atomic>
#include <climits>
#include <mutex>

// One listener of an object's events. 32 bytes: the pool's block size.
struct EventNode
{
    void* userData;
    EventNode* next;
    ObjectEventCallback callback;
    std::atomic<int32_t> referenceCount;
};

namespace
{
using InstanceIDMap = core::hash_map<int32_t, Object*, InstanceIDHash>;
// Objects of one class come from one allocator at a fixed stride, so their
// addresses share their low bits; the default pointer hash keeps only the low
// 32 bits of a product, whose low bits depend on those alone, and piled the
// objects onto a fraction of the buckets. The alignment bits are dropped and
// all 64 bits are mixed instead.
struct ObjectSetHasher
{
    static constexpr int kHomeShift = 2;
    uint32_t operator()(const Object* object) const
    {
        const uint64_t bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(object)) >> 4;
        return core::hash_detail::HashInteger(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32) * 0x9E3779B9u);
    }
};
using ObjectSet = core::hash_set<Object*, ObjectSetHasher>;

// Pre-sized so that loading large scenes does not rehash.
constexpr size_t kInstanceIDMapBuckets = 1u << 18;
// The first runtime ID is this minus 2.
constexpr int64_t kInstanceIDCounterStart = -10;

InstanceIDMap* s_InstanceIDMap = nullptr;
ObjectSet* s_ObjectsByTypeIndex = nullptr; // kMaxRuntimeTypeCount sets
constinit std::atomic<int64_t> s_InstanceIDCounter{kInstanceIDCounterStart};
constinit std::atomic<bool> s_ReportedIDExhaustion{false};
constinit std::atomic<uint32_t> s_ExecutionRestrictions{0};
constinit std::atomic<uint64_t> s_UnregistrationCount{0};

std::recursive_mutex s_ObjectLockMutex;

// Fixed-size blocks for event nodes, carved from 4096-byte bubbles.
class EventNodePool
{
public:
    static constexpr size_t kBlockSize = 32;
    static constexpr size_t kBubbleSize = 4096;

    ~EventNodePool()
    {
        while (m_Bubbles != nullptr)
        {
            Bubble* next = m_Bubbles->next;
            NUVEX_FREE(kMemManager, m_Bubbles);
            m_Bubbles = next;
        }
    }

    void* Allocate()
    {
        if (m_FreeList == nullptr && !AddBubble())
            return nullptr;
        FreeBlock* block = m_FreeList;
        m_FreeList = block->next;
        return block;
    }

    void Deallocate(void* memory)
    {
        if (memory == nullptr)
            return;
        FreeBlock* block = static_cast<FreeBlock*>(memory);
        block->next = m_FreeList;
        m_FreeList = block;
    }

private:
    struct FreeBlock
    {
        FreeBlock* next;
    };
    // A bubble starts with its link, padded to one block.
    struct Bubble
    {
        Bubble* next;
    };

    bool AddBubble()
    {
        void* memory = NUVEX_MALLOC_ALIGNED(kMemManager, kBubbleSize, 16);
        if (memory == nullptr)
            return false;
        Bubble* bubble = static_cast<Bubble*>(memory);
        bubble->next = m_Bubbles;
        m_Bubbles = bubble;
        char* bytes = static_cast<char*>(memory);
        for (size_t offset = kBlockSize; offset + kBlockSize <= kBubbleSize; offset += kBlockSize)
            Deallocate(bytes + offset);
        return true;
    }

    FreeBlock* m_FreeList = nullptr;
    Bubble* m_Bubbles = nullptr;
};
static_assert(sizeof(EventNode) == EventNodePool::kBlockSize, "event nodes fill one pool block");

EventNodePool* s_EventPool = nullptr;

void InitializeObjectRoot(void*)
{
    CreateNativeTypeRegistry();

    s_InstanceIDMap = NUVEX_NEW(InstanceIDMap, kMemBaseObject)(kMemBaseObject);
    s_InstanceIDMap->resize_buckets(kInstanceIDMapBuckets);
    void* sets = NUVEX_MALLOC(kMemBaseObject, sizeof(ObjectSet) * kMaxRuntimeTypeCount);
    s_ObjectsByTypeIndex = static_cast<ObjectSet*>(sets);
    for (uint32_t i = 0; i < kMaxRuntimeTypeCount; ++i)
        new (&s_ObjectsByTypeIndex[i]) ObjectSet(kMemHashMap);

    NativeTypeRegistrationImage root;
    root.image.className = "Object";
    root.image.classNamespace = "";
    root.image.module = "Core";
    root.image.persistentTypeID = 0;
    root.image.size = static_cast<int32_t>(sizeof(Object));
    root.image.isAbstract = true;
    root.record = &TypeContainer<Object>::rtti;
    RegisterNativeType(root);
}

void CleanupObjectRoot(void*)
{
    if (s_ObjectsByTypeIndex != nullptr)
    {
        for (uint32_t i = 0; i < kMaxRuntimeTypeCount; ++i)
            s_ObjectsByTypeIndex[i].~ObjectSet();
        NUVEX_FREE(kMemBaseObject, s_ObjectsByTypeIndex);
        s_ObjectsByTypeIndex = nullptr;
    }
    NUVEX_DELETE(s_InstanceIDMap, kMemBaseObject);
    s_InstanceIDMap = nullptr;
    DestroyNativeTypeRegistry();
}

void InitializeEventPool(void*)
{
    s_EventPool = NUVEX_NEW(EventNodePool, kMemManager)();
}

void CleanupEventPool(void*)
{
    NUVEX_DELETE(s_EventPool, kMemManager);
    s_EventPool = nullptr;
}

// The root first: the type registry must exist before anything registers.
StaticInitCleanup s_ObjectRootStartup(&InitializeObjectRoot, &CleanupObjectRoot, -1);
StaticInitCleanup s_EventPoolStartup(&InitializeEventPool, &CleanupEventPool, 0);

// The next runtime ID, or 0 when the counter has left the negative 32-bit
// range: the low 32 bits of a value below INT32_MIN would be positive, i.e.
// collide with persistent IDs.
int64_t DrawInstanceID()
{
    const int64_t value = s_InstanceIDCounter.fetch_add(-2, std::memory_order_seq_cst) - 2;
    if (value >= INT32_MIN)
        return value;
    if (!s_ReportedIDExhaustion.exchange(true))
        ErrorString("No instance IDs are left for objects created at run time; no further objects can be created.");
    return 0;
}

void ReleaseEventNode(EventNode* node)
{
    if (node->referenceCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
    {
        node->~EventNode();
        if (s_EventPool != nullptr)
            s_EventPool->Deallocate(node);
    }
}

void InvokeEventList(EventNode* first, Object* sender, int32_t eventKind)
{
    if (first == nullptr)
        return;
    for (EventNode* n = first; n != nullptr; n = n->next)
        n->referenceCount.fetch_add(1, std::memory_order_acq_rel);
    // A node removed by an earlier callback of this walk holds only the
    // walk's reference and is skipped.
    for (EventNode* n = first; n != nullptr;)
    {
        if (n->referenceCount.load(std::memory_order_acquire) > 1)
            n->callback(n->userData, sender, eventKind);
        EventNode* next = n->next;
        ReleaseEventNode(n);
        n = next;
    }
}

void DestructAndFree(Object* object)
{
    const MemLabelId label = object->GetMemoryLabel();
    object->~Object();
    FreeObjectMemory(object, label);
}

ObjectSet* SetOfTypeIndex(RuntimeTypeIndex index)
{
    if (s_ObjectsByTypeIndex == nullptr || index >= kMaxRuntimeTypeCount)
        return nullptr;
    return &s_ObjectsByTypeIndex[index];
}

void CollectObjectsOfType(const NativeTypeRecord* type, ObjectPtrArray& out)
{
    if (type == nullptr || s_ObjectsByTypeIndex == nullptr)
        return;
    const uint32_t end = type->runtimeTypeIndex + type->descendantCount;
    for (uint32_t i = type->runtimeTypeIndex; i < end && i < kMaxRuntimeTypeCount; ++i)
    {
        const ObjectSet& set = s_ObjectsByTypeIndex[i];
        for (auto it = set.begin(); it != set.end(); ++it)
            out.push_back(*it);
    }
}

class NullPersistentManager final : public IPersistentManager
{
};
NullPersistentManager s_NullPersistentManager;
IPersistentManager* s_PersistentManager = &s_NullPersistentManager;

} // namespace

ObjectLockType ObjectLock;

void ObjectLockType::Lock()
{
    s_ObjectLockMutex.lock();
}

void ObjectLockType::Unlock()
{
    s_ObjectLockMutex.unlock();
}

bool ObjectLockType::TryLock()
{
    return s_ObjectLockMutex.try_lock();
}

// Object

Object::Object(MemLabelId label)
    : m_InstanceID(0),
      m_Flags((static_cast<uint32_t>(label.identifier) & kObjectMemLabelMask) | kObjectTypeIndexMask),
      m_EventList(nullptr)
{
}

Object::~Object() = default;

EditorExtension::~EditorExtension() = default;

void Object::SetHideFlags(int32_t flags)
{
    m_Flags = (m_Flags & ~kObjectHideFlagsMask) | ((static_cast<uint32_t>(flags) & 0x7Fu) << kObjectHideFlagsShift);
}

void Object::SetIsPersistent(bool persistent)
{
    if (persistent)
        m_Flags |= kObjectPersistentBit;
    else
        m_Flags &= ~kObjectPersistentBit;
}

void Object::SetCachedTypeIndex(RuntimeTypeIndex index)
{
    const uint32_t bits = index < (kObjectTypeIndexMask >> kObjectTypeIndexShift) ? index : 0x7FFu;
    m_Flags = (m_Flags & ~kObjectTypeIndexMask) | (bits << kObjectTypeIndexShift);
}

void Object::CacheTypeIndex(Object* object)
{
    object->SetCachedTypeIndex(object->GetType()->runtimeTypeIndex);
}

void Object::RegisterLoadedObject(Object* object)
{
    CacheTypeIndex(object);
    RegisterObjectInMaps(object);
}

Object* Object::AllocateInstanceID()
{
    ObjectLockScope lock;
    return AllocateInstanceIDUnlocked();
}

Object* Object::AllocateInstanceIDUnlocked()
{
    const int64_t id = DrawInstanceID();
    if (id == 0)
        return this;
    m_InstanceID = static_cast<int32_t>(id);
    CacheTypeIndex(this);
    if (!RegisterObjectInMaps(this))
        m_InstanceID = 0;
    return this;
}

size_t Object::GetInstanceIDMemberOffset()
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    return offsetof(Object, m_InstanceID);
#pragma GCC diagnostic pop
}

void Object::VirtualTransfer(SequentialWriteTransfer&) {}
void Object::VirtualTransfer(SequentialReadTransfer&) {}
void Object::VirtualTransfer(PPtrRemapTransfer&) {}
void Object::VirtualTransfer(TypeTreeBuildTransfer&) {}
void Object::VirtualTransfer(TypeTreeReadTransfer&) {}

void Object::SetCachedScriptingObject(ScriptingObjectPtr object)
{
    if (object != nullptr)
    {
        m_ManagedHandle.AcquireStrongCached(object);
        return;
    }
    if (!m_ManagedHandle.HasHandle())
        return;
    // The wrapper outlives its native object for as long as script code
    // holds it; with its pointer cleared it reads as destroyed.
    ScriptingObjectSetNativePtr(m_ManagedHandle.GetTarget(), nullptr);
    m_ManagedHandle.Release();
}

// Events

void Object::AddEvent(ObjectEventCallback callback, void* userData)
{
    if (s_EventPool == nullptr || callback == nullptr)
        return;
    void* memory = s_EventPool->Allocate();
    if (memory == nullptr)
        return;
    EventNode* node = new (memory) EventNode{userData, m_EventList, callback, {1}};
    m_EventList = node;
}

void Object::RemoveEvent(ObjectEventCallback callback, void* userData)
{
    for (EventNode** link = &m_EventList; *link != nullptr; link = &(*link)->next)
    {
        EventNode* node = *link;
        if (node->callback == callback && node->userData == userData)
        {
            *link = node->next;
            ReleaseEventNode(node);
            return;
        }
    }
}

bool Object::HasEvent(ObjectEventCallback callback, void* userData) const
{
    for (const EventNode* node = m_EventList; node != nullptr; node = node->next)
        if (node->callback == callback && node->userData == userData)
            return true;
    return false;
}

void Object::InvokeEvent(int32_t eventKind)
{
    InvokeEventList(m_EventList, this, eventKind);
}

// Registration

int64_t NextInstanceID()
{
    return DrawInstanceID();
}

int32_t AllocateRuntimeInstanceID()
{
    return static_cast<int32_t>(DrawInstanceID());
}

void SetInstanceIDCounterForTesting(int64_t value)
{
    s_InstanceIDCounter.store(value, std::memory_order_seq_cst);
    s_ReportedIDExhaustion.store(false);
}

bool RegisterObjectInMaps(Object* object)
{
    if (object == nullptr || s_InstanceIDMap == nullptr || object->m_InstanceID == 0)
        return false;
    const RuntimeTypeIndex typeIndex = object->GetType()->runtimeTypeIndex;
    ObjectSet* set = SetOfTypeIndex(typeIndex);
    if (set == nullptr)
    {
        core::string message = FormatString("Object of class %s cannot be registered: its class has no runtime type index.",
                                            object->GetType()->className);
        ErrorString(message.c_str());
        return false;
    }
    auto inserted = s_InstanceIDMap->insert(object->m_InstanceID, object);
    if (!inserted.second && inserted.first->second != object)
    {
        // Two objects claiming one ID: the newcomer takes the ID over and the
        // displaced object leaves the registry, so no lookup can reach an
        // object that no longer owns its ID.
        Object* displaced = inserted.first->second;
        core::string message = FormatString(
            "Instance ID %d was already registered for an object of class %s; it now refers to the new object of class %s.",
            object->m_InstanceID, displaced != nullptr ? displaced->GetType()->className : "(null)",
            object->GetType()->className);
        DebugStringToFile(message.c_str(), kLogModeError, object->m_InstanceID);
        if (displaced != nullptr)
        {
            if (ObjectSet* displacedSet = SetOfTypeIndex(displaced->GetType()->runtimeTypeIndex))
                displacedSet->erase(displaced);
            displaced->m_InstanceID = 0;
        }
        inserted.first->second = object;
    }
    set->insert(object);
    return true;
}

bool RegisterObjectWithInstanceID(Object* object)
{
    ObjectLockScope lock;
    return RegisterObjectInMaps(object);
}

void UnregisterObject(Object* object)
{
    s_UnregistrationCount.fetch_add(1, std::memory_order_relaxed);
    if (object->m_EventList != nullptr)
    {
        InvokeEventList(object->m_EventList, object, kObjectEventWillDestroy);
        // Drop the list's own reference of every node.
        EventNode* node = object->m_EventList;
        object->m_EventList = nullptr;
        while (node != nullptr)
        {
            EventNode* next = node->next;
            ReleaseEventNode(node);
            node = next;
        }
    }

    if (s_InstanceIDMap != nullptr && object->m_InstanceID != 0)
    {
        auto it = s_InstanceIDMap->find(object->m_InstanceID);
        if (it != s_InstanceIDMap->end() && it->second == object)
        {
            s_InstanceIDMap->erase(it);
            if (ObjectSet* set = SetOfTypeIndex(object->GetType()->runtimeTypeIndex))
                set->erase(object);
        }
    }

    object->ReleaseOnMainThread();
    object->m_InstanceID = 0;

    if (GetManagerBySlot(kScriptingManagerSlot) != nullptr && object->m_ManagedHandle.HasHandle())
        object->SetCachedScriptingObject(nullptr);
}

// Creation

Object* ProduceObject(const NativeTypeRecord* requested, const NativeTypeRecord* actual, int32_t instanceID,
                      MemLabelId label, ObjectCreationMode mode)
{
    if (actual == nullptr || actual->factory == nullptr)
        return nullptr;
    Object* object = actual->factory(label, mode);
    if (object == nullptr)
        return nullptr;

    if (instanceID != 0)
    {
        object->m_InstanceID = instanceID;
        Object::CacheTypeIndex(object);
        bool registered = true;
        if (mode == kCreateObjectDefault)
            registered = RegisterObjectWithInstanceID(object);
        else if (mode == kCreateObjectDefaultNoLock)
            registered = RegisterObjectInMaps(object);
        if (!registered)
        {
            DeleteUnregisteredObject(object);
            return nullptr;
        }
    }
    else
    {
        if (mode == kCreateObjectDefaultNoLock)
            object->AllocateInstanceIDUnlocked();
        else
            object->AllocateInstanceID();
        if (object->m_InstanceID == 0)
        {
            DeleteUnregisteredObject(object);
            return nullptr;
        }
    }

    if (requested != nullptr && !object->GetType()->IsDerivedFrom(requested))
    {
        object->Reset();
        DestroyObjectImmediateInternal(object);
        return nullptr;
    }
    return object;
}

// Destruction

void DestroyObjectImmediateInternal(Object* object)
{
    if (object == nullptr)
        return;
    if (object->IsPersistent())
        GetPersistentManager().MakeObjectUnpersistent(object->GetInstanceID(), 1);
    ObjectLockScope lock;
    DestroyObjectWithoutLock(object);
}

void DestroyObjectByInstanceID(int32_t instanceID, bool makeUnpersistentFirst)
{
    if (makeUnpersistentFirst)
        GetPersistentManager().MakeObjectUnpersistent(instanceID, 0);
    ObjectLockScope lock;
    if (s_InstanceIDMap == nullptr)
        return;
    auto it = s_InstanceIDMap->find(instanceID);
    if (it == s_InstanceIDMap->end() || it->second == nullptr)
        return;
    DestroyObjectWithoutLock(it->second);
}

void DestroyObjectLocked(Object* object)
{
    if (object == nullptr)
        return;
    ObjectLockScope lock;
    DestroyObjectWithoutLock(object);
}

void DestroyObjectWithoutLock(Object* object)
{
    if (object == nullptr)
        return;
    UnregisterObject(object);
    DestructAndFree(object);
}

void DeleteUnregisteredObject(Object* object)
{
    if (object == nullptr)
        return;
    DestructAndFree(object);
}

// Lookup

Object* ResolvePPtr(const int32_t* instanceID)
{
    if (instanceID == nullptr || *instanceID == 0)
        return nullptr;
    if (s_InstanceIDMap != nullptr)
    {
        auto it = s_InstanceIDMap->find(*instanceID);
        if (it != s_InstanceIDMap->end() && it->second != nullptr)
            return it->second;
    }
    return LoadObjectByInstanceID(*instanceID);
}

Object* LoadObjectByInstanceID(int32_t instanceID)
{
    if (instanceID <= 0)
        return nullptr;
    return GetPersistentManager().LoadObject(instanceID);
}

Object* ResolveInstanceID(int32_t instanceID, bool threaded)
{
    if (!threaded)
        return ResolvePPtr(&instanceID);
    if (instanceID == 0)
        return nullptr;
    return GetPersistentManager().LoadObjectThreaded(instanceID);
}

Object* FindObjectByInstanceID(int32_t instanceID, int32_t options)
{
    if ((options & kFindObjectThreaded) == 0)
        return ResolvePPtr(&instanceID);
    if (instanceID == 0)
        return nullptr;
    {
        ObjectLockScope lock;
        if (s_InstanceIDMap != nullptr)
        {
            auto it = s_InstanceIDMap->find(instanceID);
            if (it != s_InstanceIDMap->end() && it->second != nullptr)
                return it->second;
        }
    }
    return GetPersistentManager().FindObjectLoadedOnThread(instanceID);
}

bool IsObjectAvailable(int32_t instanceID)
{
    if (instanceID == 0)
        return false;
    if (s_InstanceIDMap != nullptr)
    {
        auto it = s_InstanceIDMap->find(instanceID);
        if (it != s_InstanceIDMap->end() && it->second != nullptr)
            return true;
    }
    return GetPersistentManager().IsObjectAvailable(instanceID);
}

Object* GetLoadedObjectByInstanceID(int32_t instanceID)
{
    if (s_InstanceIDMap == nullptr || instanceID == 0)
        return nullptr;
    auto it = s_InstanceIDMap->find(instanceID);
    return it != s_InstanceIDMap->end() ? it->second : nullptr;
}

void FilterLoadedInstanceIDs(int32_t* instanceIDs, size_t count)
{
    if (s_InstanceIDMap == nullptr)
        return;
    for (size_t i = 0; i < count; ++i)
        if (s_InstanceIDMap->contains(instanceIDs[i]))
            instanceIDs[i] = 0;
}

void InstanceIDToLocalFileIdentifier(int32_t instanceID, LocalIdentifier& out)
{
    GetPersistentManager().InstanceIDToLocalIdentifier(instanceID, out);
}

void LocalFileIdentifierToInstanceID(const LocalIdentifier& local, int32_t& outInstanceID)
{
    GetPersistentManager().LocalIdentifierToInstanceID(local, outInstanceID);
}

void FindObjectsOfTypeIncludingDerived(const NativeTypeRecord* type, ObjectPtrArray& out, bool sorted)
{
    if (type == nullptr)
        return;
    const size_t first = out.size();
    CollectObjectsOfType(type, out);
    if (sorted)
        std::sort(out.begin() + first, out.end(),
                  [](const Object* a, const Object* b) { return a->GetInstanceID() < b->GetInstanceID(); });
}

void FindObjectIDsOfTypeIncludingDerived(const NativeTypeRecord* type, InstanceIDArray& out, bool sorted)
{
    if (type == nullptr)
        return;
    ObjectPtrArray objects(kMemTempAlloc);
    CollectObjectsOfType(type, objects);
    const size_t first = out.size();
    out.reserve(first + objects.size());
    for (Object* object : objects)
        out.push_back(object->GetInstanceID());
    if (sorted)
        std::sort(out.begin() + first, out.end());
}

size_t GetRegisteredObjectCount()
{
    return s_InstanceIDMap != nullptr ? s_InstanceIDMap->size() : 0;
}

uint64_t GetObjectUnregistrationCount()
{
    return s_UnregistrationCount.load(std::memory_order_relaxed);
}

bool IsObjectRegistryCreated()
{
    return s_InstanceIDMap != nullptr;
}

uint32_t GetExecutionRestrictions()
{
    return s_ExecutionRestrictions.load(std::memory_order_relaxed);
}

uint32_t SetExecutionRestrictions(uint32_t restrictions)
{
    return s_ExecutionRestrictions.exchange(restrictions, std::memory_order_relaxed);
}

// Seams

void IPersistentManager::MakeObjectUnpersistent(int32_t, int32_t) {}
Object* IPersistentManager::LoadObject(int32_t) { return nullptr; }
Object* IPersistentManager::LoadObjectThreaded(int32_t) { return nullptr; }
Object* IPersistentManager::FindObjectLoadedOnThread(int32_t) { return nullptr; }
bool IPersistentManager::IsObjectAvailable(int32_t) { return false; }
void IPersistentManager::InstanceIDToLocalIdentifier(int32_t, LocalIdentifier& out) { out = LocalIdentifier(); }
void IPersistentManager::LocalIdentifierToInstanceID(const LocalIdentifier&, int32_t& outInstanceID) { outInstanceID = 0; }
int32_t IPersistentManager::GetInstanceIDFromPathAndLocalID(const char*, int64_t) { return 0; }
void IPersistentManager::LoadObjects(const int32_t*, size_t) {}
int32_t IPersistentManager::LoadFileCompletely(const char*) { return 0; }
void IPersistentManager::Lock(int32_t) {}
void IPersistentManager::Unlock(int32_t) {}
core::string IPersistentManager::GetLoadError(const char*) { return core::string(); }
void IPersistentManager::ListObjectsInFile(const char*, dynamic_array<int64_t>&, dynamic_array<const NativeTypeRecord*>&) {}
void IPersistentManager::LoadObjectsThreaded(const int32_t*, size_t, LoadProgress&, bool) {}
bool IPersistentManager::LoadFileObjectsThreaded(const char*, const int64_t*, int32_t*, int32_t, int32_t, LoadProgress&,
                                                 int32_t)
{
    return true;
}
void IPersistentManager::SetSerializedFileObjectLabel(const char*, MemLabelId) {}
void IPersistentManager::MoveObjectsToAwakeQueue(const int32_t*, size_t, AwakeFromLoadQueue&) {}
void IPersistentManager::MoveIntegrationObjectsToQueue(dynamic_array<int32_t>&) {}
bool IPersistentManager::TryLockIntegration() { return true; }
void IPersistentManager::IntegrateLoadedObject(int32_t) {}
bool IPersistentManager::IsStreamKept(const char*) { return false; }
void IPersistentManager::UnloadStream(const char*, bool) {}
void IPersistentManager::UnloadUnusedSerializedFiles() {}
void IPersistentManager::LookUpSerializedLocations(const int32_t*, size_t count, SerializedObjectLocation* out)
{
    for (size_t i = 0; i < count; ++i)
        out[i] = SerializedObjectLocation();
}

IPersistentManager& GetPersistentManager()
{
    return *s_PersistentManager;
}

void SetPersistentManager(IPersistentManager* manager)
{
    s_PersistentManager = manager != nullptr ? manager : &s_NullPersistentManager;
}
