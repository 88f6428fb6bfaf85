#include "Runtime/GarbageCollector/GarbageCollectSharedAssets.h"
#include <atomic>
#include <chrono>
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/GlobalCallbacks.h"
#include "Runtime/BaseClasses/HashMap.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/GameCode/ScriptObjectServices.h"
#include "Runtime/Misc/DestroyObject.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Serialize/PPtrRemapTransfer.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/DynamicArray.h"

namespace
{
// The information word of a candidate.
constexpr uint32_t kTypeIndexMask = (1u << 29) - 1;
constexpr uint32_t kReachedBit = 1u << 29;
constexpr uint32_t kPersistentBit = 1u << 30;
constexpr uint32_t kRootBit = 1u << 31;
// Hide flag 32: never unloaded (flags-word bit 18).
constexpr int32_t kDontUnloadHideFlag = 32;
// Options of the reference walk of classes without fixed visiting code.
constexpr uint32_t kCollectorTransferOptions = 0x2002000;

NativeTypeAttributeType s_NoObjectReferences(kNoObjectReferencesAttributeKey);
const AssetBundleCollectorInterface* s_AssetBundles = nullptr;

struct Candidate
{
    Object* object;
    uint32_t info;
};

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to)
{
    const double nanoseconds = static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(to - from).count());
    return nanoseconds * 1e-9 * 1000.0;
}

uint32_t ExactIndexOf(const NativeTypeRecord* type)
{
    // An unregistered class never matches a candidate's 29-bit index.
    return type->runtimeTypeIndex;
}
} // namespace

using MarkStack = dynamic_array<uint32_t, alignof(uint32_t)>;

struct GenericSlowGarbageCollector::Run
{
    dynamic_array<Candidate> table{kMemTempAlloc};
    MarkStack markStack{kMemDynamicArray};
    core::hash_map<int32_t, uint32_t> mapping{kMemTempAlloc};
    std::atomic<int32_t> rootCounter{0};
    bool scanManaged = false;
    uint32_t gameObjectType = 0;
    uint32_t transformType = 0;
    uint32_t codeBehaviourType = 0;

    void MarkCandidate(uint32_t index, MarkStack& stack)
    {
        Candidate& c = table[index];
        c.info |= kReachedBit;
        if (!s_NoObjectReferences.HasAttribute(c.info & kTypeIndexMask))
            stack.push_back(index);
    }

    void MarkInstanceID(int32_t instanceID, MarkStack& stack)
    {
        if (instanceID == 0)
            return;
        auto it = mapping.find(instanceID);
        if (it == mapping.end())
            return;
        const uint32_t index = it.value();
        if ((table[index].info & kReachedBit) != 0)
            return;
        MarkCandidate(index, stack);
    }
};

const NativeTypeAttributeType& GetNoObjectReferencesAttribute()
{
    return s_NoObjectReferences;
}

void SetAssetBundleCollectorInterface(const AssetBundleCollectorInterface* bundles)
{
    s_AssetBundles = bundles;
}

// The marker -------------------------------------------------------------------------

GenericSlowGarbageCollector::GenericSlowGarbageCollector(Run& run)
    : m_Run(run), m_Stack(kMemDynamicArray), m_VisitedCount(0), m_MarkingSeconds(0.0), m_LivenessScan(nullptr)
{
}

GenericSlowGarbageCollector::~GenericSlowGarbageCollector() = default;

void GenericSlowGarbageCollector::MarkInstanceID(int32_t instanceID)
{
    m_Run.MarkInstanceID(instanceID, m_Stack);
}

int32_t GenericSlowGarbageCollector::GenerateInstanceID(int32_t instanceID, int32_t metaFlags)
{
    (void)metaFlags;
    m_Run.MarkInstanceID(instanceID, m_Stack);
    return instanceID;
}

namespace
{
struct LivenessContext
{
    GenericSlowGarbageCollector* marker;
};

void ReportLiveManagedObjects(ScriptingObjectPtr* objects, int32_t count, void* userData)
{
    auto* marker = static_cast<GenericSlowGarbageCollector*>(userData);
    const auto wrapped = GetScriptObjectServices().getNativeInstanceIDOfWrapper;
    if (wrapped == nullptr)
        return;
    for (int32_t i = 0; i < count; ++i)
        if (objects[i] != nullptr)
            marker->MarkInstanceID(wrapped(objects[i]));
}

void ScanRoot(ScriptingObjectPtr root, void* scan)
{
    const auto fromRoot = GetScriptObjectServices().scanFromRoot;
    if (root != nullptr && fromRoot != nullptr)
        fromRoot(scan, root);
}
} // namespace

void GenericSlowGarbageCollector::Visit(uint32_t index)
{
    const Candidate candidate = m_Run.table[index];
    const uint32_t type = candidate.info & kTypeIndexMask;
    const bool persistent = (candidate.info & kPersistentBit) != 0;
    Object& object = *candidate.object;
    ++m_VisitedCount;

    auto markGameObjectOf = [&](Object& component) {
        if (persistent)
            MarkInstanceID(static_cast<Nuvex::Component&>(component).GetGameObjectInstanceID());
    };

    if (type == m_Run.gameObjectType)
    {
        if (!persistent)
            return;
        GameObject& go = static_cast<GameObject&>(object);
        for (int32_t i = 0; i < go.GetComponentCount(); ++i)
            MarkInstanceID(go.GetComponentAtIndex(i).GetInstanceID());
        return;
    }
    if (type == m_Run.transformType)
    {
        Transform& transform = static_cast<Transform&>(object);
        markGameObjectOf(transform);
        for (Transform* child : transform.GetChildren())
            MarkInstanceID(child != nullptr ? child->GetInstanceID() : 0);
        MarkInstanceID(transform.GetParent() != nullptr ? transform.GetParent()->GetInstanceID() : 0);
        return;
    }
    if (type == m_Run.codeBehaviourType && m_Run.scanManaged)
    {
        markGameObjectOf(object);
        const ScriptObjectServices& services = GetScriptObjectServices();
        if (services.getScriptInstanceID != nullptr)
            MarkInstanceID(services.getScriptInstanceID(object));
        if (m_LivenessScan != nullptr)
        {
            if (services.getManagedInstance != nullptr)
                ScanRoot(services.getManagedInstance(object), m_LivenessScan);
            if (services.forEachCoroutineEnumerator != nullptr)
                services.forEachCoroutineEnumerator(object, &ScanRoot, m_LivenessScan);
        }
        return;
    }
    // Every other class: the references its serialized form holds.
    PPtrRemapTransfer transfer(kCollectorTransferOptions, this, false);
    object.VirtualTransfer(transfer);
}

void GenericSlowGarbageCollector::Traverse()
{
    const Clock::time_point start = Clock::now();
    for (;;)
    {
        // Roots are taken from the end of the mark stack.
        const int32_t root = m_Run.rootCounter.fetch_sub(1, std::memory_order_seq_cst) - 1;
        if (root >= 0)
            Visit(m_Run.markStack[static_cast<size_t>(root)]);
        while (!m_Stack.empty())
        {
            const uint32_t index = m_Stack.back();
            m_Stack.pop_back();
            Visit(index);
        }
        if (root < 0)
            break;
    }
    m_MarkingSeconds += std::chrono::duration<double>(Clock::now() - start).count();
}

// One collection -------------------------------------------------------------------------

void CollectAndUnloadUnusedObjects(bool scanManagedObjects, bool nonPersistentObjectsAreRoots)
{
    const Clock::time_point t0 = Clock::now();
    const int32_t n0 = static_cast<int32_t>(GetRegisteredObjectCount());

    GenericSlowGarbageCollector::Run run;
    run.scanManaged = scanManagedObjects;
    run.gameObjectType = ExactIndexOf(TypeOf<GameObject>());
    run.transformType = ExactIndexOf(TypeOf<Transform>());
    run.codeBehaviourType = ExactIndexOf(TypeOf<CodeBehaviour>());
    const Clock::time_point t1 = Clock::now();

    // FindLiveObjects: every loaded object is a candidate.
    size_t countAtCollection = 0;
    {
        ObjectPtrArray objects(kMemTempAlloc);
        FindObjectsOfTypeIncludingDerived(TypeOf<Object>(), objects);
        countAtCollection = GetRegisteredObjectCount();
        run.table.resize_uninitialized(objects.size());
        for (size_t i = 0; i < objects.size(); ++i)
        {
            Object* object = objects[i];
            const bool persistent = object->IsPersistent();
            const bool root = (object->GetHideFlags() & kDontUnloadHideFlag) != 0 ||
                              (nonPersistentObjectsAreRoots && !persistent);
            run.table[i] = Candidate{object, (object->GetRuntimeTypeIndex() & kTypeIndexMask) |
                                                 (persistent ? kPersistentBit : 0) | (root ? kRootBit : 0)};
        }
    }
    const bool bundlesPresent = s_AssetBundles != nullptr && s_AssetBundles->isAssetBundleType != nullptr;
    for (size_t i = 0; i < run.table.size();)
    {
        const Candidate c = run.table[i];
        const uint32_t type = c.info & kTypeIndexMask;
        const bool persistent = (c.info & kPersistentBit) != 0;
        bool remove = false;
        if (!persistent && (type == run.gameObjectType || type == run.transformType))
        {
            remove = true;
        }
        else if (!persistent && ((type == run.codeBehaviourType &&
                                  static_cast<Nuvex::Component*>(c.object)->GetGameObjectPtr() != nullptr) ||
                                 (type != run.codeBehaviourType && IsDerivedFromTypeIndex(type, TypeOf<Nuvex::Component>()))))
        {
            run.MarkCandidate(static_cast<uint32_t>(i), run.markStack);
        }
        else if (bundlesPresent && s_AssetBundles->isAssetBundleType(c.object->GetType()))
        {
            // Loaded asset bundles are never collected.
            remove = true;
        }
        else if ((c.info & kRootBit) != 0)
        {
            run.MarkCandidate(static_cast<uint32_t>(i), run.markStack);
        }
        if (remove)
        {
            run.table[i] = run.table.back();
            run.table.pop_back();
            continue;
        }
        ++i;
    }
    const Clock::time_point t2 = Clock::now();

    // CreateObjectMapping: only candidates not reached yet.
    const Clock::time_point t3 = Clock::now();
    run.mapping.resize_buckets(run.table.size() * 2);
    for (size_t i = 0; i < run.table.size(); ++i)
        if ((run.table[i].info & kReachedBit) == 0)
            run.mapping.insert(run.table[i].object->GetInstanceID(), static_cast<uint32_t>(i));
    const Clock::time_point t4 = Clock::now();

    // MarkObjects.
    const Clock::time_point t5 = Clock::now();
    for (int32_t slot = 0; slot < kGlobalManagerSlotCount; ++slot)
        if (Object* manager = GetManagerBySlot(slot))
            run.MarkInstanceID(manager->GetInstanceID(), run.markStack);
    if (s_AssetBundles != nullptr && s_AssetBundles->collectLoadedBundleObjects != nullptr)
    {
        InstanceIDArray kept(kMemTempAlloc);
        s_AssetBundles->collectLoadedBundleObjects(kept);
        for (int32_t id : kept)
            run.MarkInstanceID(id, run.markStack);
    }
    {
        GenericSlowGarbageCollector marker(run);
        const ScriptObjectServices& services = GetScriptObjectServices();
        void* scan = nullptr;
        if (scanManagedObjects && services.beginLivenessScan != nullptr)
        {
            scan = services.beginLivenessScan(static_cast<int32_t>(run.table.size()), &ReportLiveManagedObjects, &marker);
            marker.m_LivenessScan = scan;
        }
        run.rootCounter.store(static_cast<int32_t>(run.markStack.size()));
        GetGlobalCallbacks().collectUnloadRoots.Invoke(marker);
        if (scan != nullptr && services.scanFromStatics != nullptr)
            services.scanFromStatics(scan);
        marker.Traverse();
        if (scan != nullptr && services.endLivenessScan != nullptr)
            services.endLivenessScan(scan);
        marker.m_LivenessScan = nullptr;
    }
    const Clock::time_point t6 = Clock::now();

    if (GetRegisteredObjectCount() != countAtCollection)
        DebugStringToFile(
            "UnloadUnusedAssets incorrect caused some assets to load. This can easily cause deadlocks or crashes.",
            kLogModeError);

    // DeleteObjects.
    const Clock::time_point t7 = Clock::now();
    {
        InstanceIDArray unreached(kMemDynamicArray);
        InstanceIDArray scripts(kMemDynamicArray);
        for (const Candidate& c : run.table)
        {
            if ((c.info & kReachedBit) != 0)
                continue;
            const int32_t id = c.object->GetInstanceID();
            unreached.push_back(id);
            if ((c.info & kTypeIndexMask) == run.codeBehaviourType)
                scripts.push_back(id);
        }
        if (const auto notify = GetScriptObjectServices().notifyBeforeUnload)
        {
            for (int32_t id : scripts)
                if (Object* script = GetLoadedObjectByInstanceID(id))
                    notify(*script);
        }
        DeleteObjectsByInstanceID(unreached.data(), unreached.size());
    }
    const Clock::time_point t8 = Clock::now();

    const int32_t n1 = static_cast<int32_t>(GetRegisteredObjectCount());
    const Clock::time_point t9 = Clock::now();
    LogConsolePrintf("\nUnloading %d unused Assets to reduce memory usage. Loaded Objects now: %d.\n", n0 - n1, n1);
    LogConsolePrintf("Total: %f ms (FindLiveObjects: %f ms CreateObjectMapping: %f ms MarkObjects: %f ms  "
                     "DeleteObjects: %f ms)\n\n",
                     Milliseconds(t0, t9), Milliseconds(t1, t2), Milliseconds(t3, t4), Milliseconds(t5, t6),
                     Milliseconds(t7, t8));
}
