#include "Runtime/GameCode/CloneObject.h"
#include <algorithm>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/AwakeFromLoadQueue.h"
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/GameCode/ScriptObjectServices.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Serialize/BlockMemoryCacheWriter.h"
#include "Runtime/Serialize/MemoryCacherReadBlocks.h"
#include "Runtime/Serialize/PPtrRemapTransfer.h"
#include "Runtime/Serialize/SequentialReadTransfer.h"
#include "Runtime/Serialize/SequentialWriteTransfer.h"
#include "Runtime/Transform/RectTransform.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Transform/TransformChangeDispatch.h"
#include "Runtime/Transform/TransformHierarchy.h"
#include "Runtime/Transform/TransformHierarchyChangeDispatch.h"
#include "Runtime/Utilities/CoreString.h"

namespace
{
// Transfer options of the three passes. The write pass leaves out the links
// between game objects and components (the hierarchy copy made them); the
// read and remap passes add the bits the backends give to in-memory copies.
constexpr uint32_t kCloneWriteOptions = 0x4000;
constexpr uint32_t kCloneReadOptions = 0x10004080;
constexpr uint32_t kCloneRemapOptions = 0x4080;
// The post-load mode of objects made by instantiation or from code.
constexpr int32_t kInstantiateAwakeMode = 4;
constexpr size_t kInitialRemapPairs = 64;
constexpr size_t kMaxStackScratchBytes = 1999;
constexpr const char* kCloneNameSuffix = "(Clone)";

// A temporary array: on the stack when it needs at most 1,999 bytes, from
// the temporary allocator otherwise. Null data when that fails.
template<typename T>
class ScratchArray
{
public:
    explicit ScratchArray(size_t count)
    {
        const size_t bytes = count * sizeof(T);
        if (bytes <= kMaxStackScratchBytes)
            m_Data = reinterpret_cast<T*>(m_Stack);
        else
            m_Data = m_Heap = static_cast<T*>(NUVEX_MALLOC_ALIGNED(kMemTempAlloc, bytes, 16));
    }
    ~ScratchArray()
    {
        if (m_Heap != nullptr)
            NUVEX_FREE(kMemTempAlloc, m_Heap);
    }
    ScratchArray(const ScratchArray&) = delete;
    ScratchArray& operator=(const ScratchArray&) = delete;

    T* data() { return m_Data; }
    T& operator[](size_t i) { return m_Data[i]; }

private:
    alignas(16) unsigned char m_Stack[kMaxStackScratchBytes];
    T* m_Data = nullptr;
    T* m_Heap = nullptr;
};

bool IsExactly(const Object& object, const NativeTypeRecord* type)
{
    return object.GetType() == type;
}

GameObject* GameObjectOf(Object& object)
{
    if (object.Is<GameObject>())
        return static_cast<GameObject*>(&object);
    if (object.Is<Nuvex::Component>())
        return static_cast<Nuvex::Component&>(object).GetGameObjectPtr();
    return nullptr;
}

// The object's own transform, or its game object's.
Transform* TransformOf(Object& object)
{
    if (object.Is<Transform>())
        return static_cast<Transform*>(&object);
    GameObject* go = GameObjectOf(object);
    return go != nullptr ? go->QueryComponent<Transform>() : nullptr;
}

void AppendCloneSuffix(Object& clone)
{
    core::string name(clone.GetName(), kMemTempAlloc);
    name += kCloneNameSuffix;
    clone.SetName(name.c_str());
}

// A copy of a game object's state and of every component, in list order.
// The caller holds ObjectLock.
GameObject* ProduceGameObjectCopy(GameObject& source, TempRemapTable& table)
{
    GameObject* copy = static_cast<GameObject*>(
        ProduceObject(TypeOf<GameObject>(), TypeOf<GameObject>(), 0, kMemBaseObject, kCreateObjectDefaultNoLock));
    if (copy == nullptr)
        return nullptr;
    table.Add(source.GetInstanceID(), copy->GetInstanceID());
    copy->CopyStateFrom(source);
    for (int32_t i = 0; i < source.GetComponentCount(); ++i)
    {
        Nuvex::Component& component = source.GetComponentAtIndex(i);
        Object* clone = ProduceClone(component);
        if (clone == nullptr)
            continue;
        copy->AppendComponentPair(static_cast<Nuvex::Component*>(clone));
        table.Add(component.GetInstanceID(), clone->GetInstanceID());
    }
    return copy;
}

// Copies the game objects of the subtree of `source` (hierarchy order) with
// their components, and the subtree's slots into a new block or, with a
// parent, into the parent's block after its last descendant. The caller
// holds ObjectLock.
void CollectAndProduceGameObjectHierarchy(Transform& source, Transform* parent, TempRemapTable& table)
{
    TransformChangeDispatch* dispatch = GetTransformChangeDispatch();
    TransformHierarchyChangeDispatch* hierarchyDispatch = GetTransformHierarchyChangeDispatch();
    const uint64_t typeInterest = dispatch != nullptr ? dispatch->GetTypeInterestSystems() : 0;
    const uint32_t keptHierarchyBits =
        hierarchyDispatch != nullptr ? hierarchyDispatch->GetSystemBit(RectTransform::GetParentHierarchyChangeSystem()) : 0;
    // New transforms count as changed for every system interested in them.
    const uint64_t newTransformChanges = ~static_cast<uint64_t>(0);

    source.EnsureHierarchy();
    if (!source.HasHierarchy())
        return;
    uint32_t n = source.GetTransformAccess().hierarchy->deepChildCounts[source.GetTransformAccess().index];

    TransformHierarchy* target = nullptr;
    int32_t first = -1;
    int32_t last = -1;
    int32_t parentIndex = -1;
    if (parent != nullptr)
    {
        // Growing the parent's block may move the source too (same tree).
        if (!parent->EnsureHierarchyCapacity(n))
            return;
        const TransformAccess p = parent->GetTransformAccess();
        const TransformAccess s = source.GetTransformAccess();
        target = p.hierarchy;
        parentIndex = static_cast<int32_t>(p.index);
        CopySubtreeToHierarchy(*s.hierarchy, s.index, *target, first, last, typeInterest, newTransformChanges,
                               keptHierarchyBits, true);
    }
    else
    {
        target = CreateTransformHierarchy(n, kMemTransform);
        if (target == nullptr)
            return;
        const TransformAccess s = source.GetTransformAccess();
        CopySubtreeToNewHierarchy(*s.hierarchy, s.index, *target, typeInterest, newTransformChanges, keptHierarchyBits,
                                  true);
        first = 0;
        last = static_cast<int32_t>(n) - 1;
    }
    target->parentIndices[first] = parentIndex;

    TransformHierarchy& sourceBlock = *source.GetTransformAccess().hierarchy;
    // The copy put the source transforms in the new slots; they are read
    // here and replaced by their clones.
    ScratchArray<Transform*> sourcePerSlot(target->capacity);
    ScratchArray<int32_t> sourceSlotToCloneSlot(sourceBlock.capacity);
    if (sourcePerSlot.data() == nullptr || sourceSlotToCloneSlot.data() == nullptr)
        return;
    int32_t slot = first;
    for (uint32_t k = 0; k < n && slot != -1; ++k, slot = target->nextIndices[slot])
    {
        Transform* sourceTransform = target->transforms[slot];
        sourcePerSlot[slot] = sourceTransform;
        sourceSlotToCloneSlot[sourceTransform->GetTransformAccessNoSync().index] = slot;

        Transform* cloneTransform = nullptr;
        if (GameObject* sourceGameObject = sourceTransform->GetGameObjectPtr())
        {
            if (GameObject* copy = ProduceGameObjectCopy(*sourceGameObject, table))
                cloneTransform = copy->QueryComponent<Transform>();
        }
        else if (Object* clone = ProduceClone(*sourceTransform))
        {
            table.Add(sourceTransform->GetInstanceID(), clone->GetInstanceID());
            cloneTransform = static_cast<Transform*>(clone);
        }
        target->transforms[slot] = cloneTransform;
    }

    for (slot = target->nextIndices[first]; slot != -1; slot = target->nextIndices[slot])
    {
        const int32_t sourceParent = sourceBlock.parentIndices[sourcePerSlot[slot]->GetTransformAccessNoSync().index];
        target->parentIndices[slot] = sourceSlotToCloneSlot[sourceParent];
    }
    UpdateClonedTransformsFromHierarchy(*target, sourcePerSlot.data(), sourceSlotToCloneSlot.data(), first);

    if (parent != nullptr)
    {
        const int32_t insertAfter = parent->GetLastDescendantIndex();
        // The new root already names the parent as its father; the repair
        // that lists a transform with a father that does not list it yet adds
        // it at the end of the parent's children, as a re-parenting would.
        target->transforms[first]->CheckConsistency();
        LinkRunAfter(*target, insertAfter, first, last);
        AddToDeepChildCounts(*target, parentIndex, static_cast<int32_t>(n));
    }
    if (dispatch != nullptr)
        dispatch->QueueHierarchy(*target);
}

void CollectAndProduceClonedObjects(Object& source, Transform* parent, TempRemapTable& table)
{
    table.Reserve(kInitialRemapPairs);
    {
        ObjectLockScope lock;
        GameObject* go = GameObjectOf(source);
        Transform* transform = go != nullptr ? go->QueryComponent<Transform>() : nullptr;
        if (transform != nullptr)
            CollectAndProduceGameObjectHierarchy(*transform, parent, table);
        else if (go != nullptr)
            ProduceGameObjectCopy(*go, table);
        else if (Object* clone = ProduceClone(source))
            table.Add(source.GetInstanceID(), clone->GetInstanceID());
    }
    table.Sort();
}

// Copies the source's serialized data into the clone.
void CopySerializedData(Object& source, Object& clone, BlockMemoryCacheWriter& writer)
{
    SequentialWriteTransfer write(kCloneWriteOptions);
    write.GetCachedWriter().InitWrite(writer);
    source.VirtualTransfer(write);
    write.GetCachedWriter().CompleteWriting();

    MemoryCacherReadBlocks blocks(writer.GetBlocks(), writer.GetFileLength(), BlockMemoryCacheWriter::kBlockSize);
    SequentialReadTransfer read;
    read.GetCachedReader().InitRead(blocks, 0, writer.GetFileLength());
    read.SetFlags(kCloneReadOptions);
    read.SetMemoryLabel(clone.GetMemoryLabel());
    clone.VirtualTransfer(read);
    read.GetCachedReader().End();
}

void DispatchChildrenChanged(Transform& parent)
{
    TransformHierarchyChangeDispatch* dispatch = GetTransformHierarchyChangeDispatch();
    if (dispatch != nullptr && parent.HasHierarchy())
    {
        const TransformAccess access = parent.GetTransformAccess();
        dispatch->DispatchSelfAndAncestors(*access.hierarchy, access.index, kHierarchyEventChildrenChanged);
    }
    MessageData data;
    parent.SendMessageAny(kOnTransformChildrenChanged, data);
}
} // namespace

// TempRemapTable ----------------------------------------------------------------------

TempRemapTable::TempRemapTable() : m_Pairs(kMemTempAlloc)
{
}

void TempRemapTable::Sort()
{
    std::sort(m_Pairs.begin(), m_Pairs.end(), [](const Pair& a, const Pair& b) { return a.source < b.source; });
}

bool TempRemapTable::Find(int32_t source, int32_t& clone) const
{
    const Pair* it = std::lower_bound(m_Pairs.begin(), m_Pairs.end(), source,
                                      [](const Pair& p, int32_t key) { return p.source < key; });
    if (it == m_Pairs.end() || it->source != source)
        return false;
    clone = it->clone;
    return true;
}

int32_t RemapFunctorTempRemapTable::GenerateInstanceID(int32_t instanceID, int32_t metaFlags)
{
    (void)metaFlags;
    int32_t clone = 0;
    return m_Table->Find(instanceID, clone) ? clone : instanceID;
}

// Steps ----------------------------------------------------------------------------------

Object* ProduceClone(Object& source)
{
    const NativeTypeRecord* type = source.GetType();
    Object* clone = ProduceObject(type, type, 0, kMemBaseObject, kCreateObjectDefaultNoLock);
    if (clone == nullptr)
        return nullptr;
    if (clone->Is<CodeBehaviour>())
    {
        if (auto copyScript = GetScriptObjectServices().copyScriptForClone)
            copyScript(*clone, source);
    }
    return clone;
}

Object* CloneObjectImpl(Object& source, Transform* parent, TempRemapTable& table)
{
    CollectAndProduceClonedObjects(source, parent, table);

    // One stream and one remap pass serve every copy.
    BlockMemoryCacheWriter writer(kMemTempAlloc);
    RemapFunctorTempRemapTable functor(table);
    PPtrRemapTransfer remap(kCloneRemapOptions, &functor, true);
    for (const TempRemapTable::Pair& pair : table)
    {
        int32_t sourceID = pair.source;
        Object* sourceObject = ResolvePPtr(&sourceID);
        if (sourceObject == nullptr || IsExactly(*sourceObject, TypeOf<GameObject>()) ||
            IsExactly(*sourceObject, TypeOf<Transform>()))
            continue;
        Object* clone = GetLoadedObjectByInstanceID(pair.clone);
        if (clone == nullptr)
            continue;
        CopySerializedData(*sourceObject, *clone, writer);
        clone->VirtualTransfer(remap);
    }

    int32_t cloneID = 0;
    if (!table.Find(source.GetInstanceID(), cloneID))
        return nullptr;
    return GetLoadedObjectByInstanceID(cloneID);
}

Object* AwakeAndActivateClonedObjects(Object* result, const TempRemapTable& table)
{
    const int32_t resultID = result != nullptr ? result->GetInstanceID() : 0;
    int32_t gameObjectID = 0;
    const bool wasTransform = result != nullptr && result->Is<Transform>();
    if (wasTransform)
        gameObjectID = static_cast<Transform*>(result)->GetGameObjectInstanceID();

    AwakeFromLoadQueue queue(kMemTempAlloc);
    queue.Reserve(table.Size());
    for (const TempRemapTable::Pair& pair : table)
    {
        Object* clone = GetLoadedObjectByInstanceID(pair.clone);
        if (clone == nullptr)
            continue;
        clone->SetHideFlags(0);
        queue.Add(*clone);
    }
    queue.AwakeFromLoad(kInstantiateAwakeMode);

    Object* awake = GetLoadedObjectByInstanceID(resultID);
    if (awake == nullptr || !wasTransform)
        return awake;
    // Awakening may have replaced the transform.
    Object* go = GetLoadedObjectByInstanceID(gameObjectID);
    if (go == nullptr || !go->Is<GameObject>())
        return awake;
    Transform* now = static_cast<GameObject*>(go)->QueryComponent<Transform>();
    return now != nullptr ? now : awake;
}

void CopyWorldPose(Object& source, Object& clone)
{
    Transform* from = TransformOf(source);
    Transform* to = TransformOf(clone);
    if (from == nullptr || to == nullptr)
        return;
    Vector3f position;
    Quaternionf rotation;
    from->GetPositionAndRotation(position, rotation);
    const Matrix3x3f rotationAndScale = from->GetWorldScaleMatrix();
    const bool rect = IsExactly(*from, TypeOf<RectTransform>());
    RectTransform::WorldPose pose;
    if (rect)
        pose = static_cast<RectTransform*>(from)->KeepWorldPoseBefore();
    const TransformAccess access = to->GetTransformAccess();
    if (access.hierarchy == nullptr)
        return;
    RestoreWorldPose(*access.hierarchy, access.index, position, rotation, rotationAndScale);
    if (rect && to->Is<RectTransform>())
        static_cast<RectTransform*>(to)->KeepWorldPoseAfter(pose);
    if (TransformChangeDispatch* dispatch = GetTransformChangeDispatch())
        dispatch->QueueHierarchy(*access.hierarchy);
}

// Entry points ------------------------------------------------------------------------

Object* CloneObject(Object& source)
{
    TempRemapTable table;
    Object* clone = CloneObjectImpl(source, nullptr, table);
    if (clone != nullptr)
        AppendCloneSuffix(*clone);
    return AwakeAndActivateClonedObjects(clone, table);
}

Object* CloneObjectWithParent(Object& source, Transform& parent, bool keepWorldPose)
{
    const int32_t parentID = parent.GetInstanceID();
    TempRemapTable table;
    Object* clone = CloneObjectImpl(source, &parent, table);
    if (clone != nullptr)
    {
        AppendCloneSuffix(*clone);
        if (keepWorldPose)
            CopyWorldPose(source, *clone);
    }
    Object* result = AwakeAndActivateClonedObjects(clone, table);
    // The parent may have gone while the clones were awakened.
    if (Object* stillThere = GetLoadedObjectByInstanceID(parentID))
        DispatchChildrenChanged(static_cast<Transform&>(*stillThere));
    return result;
}

Object* InstantiateObjectWithoutAwake(Object& source, Transform* parent, const Vector3f& position,
                                      const Quaternionf& rotation, TempRemapTable& table)
{
    Object* clone = CloneObjectImpl(source, parent, table);
    if (clone == nullptr)
        return nullptr;
    AppendCloneSuffix(*clone);
    Transform* transform = TransformOf(*clone);
    if (transform == nullptr)
        return clone;
    if (IsExactly(*transform, TypeOf<RectTransform>()))
    {
        transform->PostLoadSetup(kDefaultPostLoadSetup);
        transform->SetPosition(position);
        transform->SetRotation(rotation);
        RectTransform::UpdateAllFromTransformChanges();
    }
    else
    {
        transform->SetPosition(position);
        transform->SetRotation(rotation);
    }
    return clone;
}

Object* InstantiateObject(Object& source, const Vector3f& position, const Quaternionf& rotation)
{
    TempRemapTable table;
    Object* clone = InstantiateObjectWithoutAwake(source, nullptr, position, rotation, table);
    return AwakeAndActivateClonedObjects(clone, table);
}
