#include "Runtime/Transform/Transform.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/TransformHierarchyHooks.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Transform/RectTransform.h"
#include "Runtime/Transform/SceneRootList.h"
#include "Runtime/Transform/TransformChangeDispatch.h"
#include "Runtime/Transform/TransformHierarchy.h"
#include "Runtime/Transform/TransformHierarchyChangeDispatch.h"
#include "Runtime/Transform/TransformSpatial.h"
#include "Runtime/Transform/TransformTransfer.h"
#include "Runtime/Serialize/TransferEntries.h"

namespace
{
int32_t s_HasChangedSystem = -1;

TransformChangeDispatch* Dispatch()
{
    return GetTransformChangeDispatch();
}

TransformHierarchyChangeDispatch* HierarchyDispatch()
{
    return GetTransformHierarchyChangeDispatch();
}

uint64_t TypeInterestSystems()
{
    const TransformChangeDispatch* dispatch = Dispatch();
    return dispatch != nullptr ? dispatch->GetTypeInterestSystems() : 0;
}

uint64_t KindMask(uint32_t kinds)
{
    const TransformChangeDispatch* dispatch = Dispatch();
    return dispatch != nullptr ? dispatch->GetKindMask(kinds) : 0;
}

uint32_t RectTransformHierarchyBit()
{
    const TransformHierarchyChangeDispatch* dispatch = HierarchyDispatch();
    return dispatch != nullptr ? dispatch->GetSystemBit(RectTransform::GetParentHierarchyChangeSystem()) : 0;
}

void DispatchSubtree(TransformHierarchy& h, uint32_t index, uint32_t events)
{
    if (TransformHierarchyChangeDispatch* dispatch = HierarchyDispatch())
        dispatch->DispatchSubtree(h, index, events);
}

void DispatchSelfAndAncestors(Transform* transform, uint32_t events)
{
    TransformHierarchyChangeDispatch* dispatch = HierarchyDispatch();
    if (dispatch == nullptr || transform == nullptr || !transform->HasHierarchy())
        return;
    const TransformAccess access = transform->GetTransformAccess();
    dispatch->DispatchSelfAndAncestors(*access.hierarchy, access.index, events);
}

void SyncFenceOf(Transform* transform)
{
    if (transform != nullptr && transform->HasHierarchy())
        SyncTransformHierarchyFence(*transform->GetTransformAccessNoSync().hierarchy);
}

int32_t ActivationStateOf(const Transform* transform)
{
    if (transform == nullptr || transform->GetGameObjectPtr() == nullptr)
        return 0;
    return transform->GetGameObject().GetActivationState();
}

void SendToGameObject(Transform* transform, const ScriptMessageId& message)
{
    if (transform == nullptr || transform->GetGameObjectPtr() == nullptr)
        return;
    MessageData data;
    SendMessage(transform->GetGameObject(), message, data);
}

void ReportWithInstanceID(const char* text, int32_t instanceID)
{
    DebugStringToFile(text, kLogModeError, instanceID);
}

// Components' values that cannot be floats: infinities and NaNs become 0.
float FiniteOrZero(float f)
{
    return std::isfinite(f) ? f : 0.0f;
}
} // namespace

Transform::Transform(MemLabelId label, ObjectCreationMode mode)
    : Nuvex::Component(label, mode),
      m_Hierarchy(nullptr),
      m_Index(0),
      m_LocalRotation(Quaternionf::identity),
      m_LocalPosition(Vector3f::zero),
      m_LocalScale(Vector3f::one),
      m_Children(label),
      m_Father(nullptr),
      m_OwningScene(nullptr)
{
    m_SceneRootLink.owner = this;
}

Transform::~Transform()
{
    // A transform destroyed without its release step must not leave a
    // dangling link in a scene's root list.
    if (m_SceneRootLink.IsInList())
        RemoveFromSceneRootList(*this);
}

const NativeTypeRecord* Transform::GetType() const
{
    return TypeOf<Transform>();
}

int32_t Transform::GetHasChangedSystem()
{
    return s_HasChangedSystem;
}

void Transform::ReleaseOnMainThread()
{
    Nuvex::Component::ReleaseOnMainThread();
    if (m_Father == nullptr)
        RemoveFromSceneRootList(*this);
    if (m_Hierarchy != nullptr && m_Index == 0 && m_Hierarchy->transforms[0] == this)
        DestroyTransformHierarchy(m_Hierarchy);
    m_Hierarchy = nullptr;
}

void Transform::Reset()
{
    Nuvex::Component::Reset();
    m_LocalRotation = Quaternionf::identity;
    m_LocalPosition = Vector3f::zero;
    m_LocalScale = Vector3f::one;
}

void Transform::SetSerializedLocalValues(const Vector3f& position, const Quaternionf& rotation, const Vector3f& scale)
{
    m_LocalPosition = position;
    m_LocalRotation = rotation;
    m_LocalScale = scale;
}

Transform* Transform::GetChild(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_Children.size())
        return nullptr;
    return m_Children[index];
}

int32_t Transform::FindChildEntry(const Transform* child) const
{
    for (size_t i = 0; i < m_Children.size(); ++i)
        if (m_Children[i] == child)
            return static_cast<int32_t>(i);
    return static_cast<int32_t>(m_Children.size());
}

void Transform::RemoveChild(Transform* child)
{
    if (!m_Children.empty() && m_Children.back() == child)
    {
        m_Children.pop_back();
        return;
    }
    const int32_t position = FindChildEntry(child);
    if (static_cast<size_t>(position) < m_Children.size())
        m_Children.erase(m_Children.begin() + position);
}

int32_t Transform::GetSiblingIndex() const
{
    return m_Father != nullptr ? m_Father->FindChildEntry(this) : 0;
}

Transform& Transform::GetRoot()
{
    Transform* t = this;
    while (t->m_Father != nullptr)
        t = t->m_Father;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const
{
    for (const Transform* t = this; t != nullptr; t = t->m_Father)
        if (t == &other)
            return true;
    return false;
}

int32_t Transform::GetDepth() const
{
    int32_t depth = 0;
    for (const Transform* t = m_Father; t != nullptr; t = t->m_Father)
        ++depth;
    return depth;
}

NuvexScene* Transform::GetOwningScene() const
{
    const Transform* t = this;
    while (t->m_Father != nullptr)
        t = t->m_Father;
    return t->m_OwningScene;
}

int32_t Transform::GetLastDescendantIndex() const
{
    const Transform* t = this;
    while (!t->m_Children.empty())
        t = t->m_Children.back();
    return static_cast<int32_t>(t->m_Index);
}

void Transform::SendMessageToSubtree(const ScriptMessageId& message, MessageData& data)
{
    // Pre-order over the children lists, without recursion: trees can be
    // deep. Each list is re-read, as a receiver may change it.
    struct Frame
    {
        Transform* transform;
        size_t nextChild;
    };
    dynamic_array<Frame> stack(kMemTempAlloc);
    if (GameObject* go = GetGameObjectPtr())
        SendMessage(*go, message, data);
    stack.push_back(Frame{this, 0});
    while (!stack.empty())
    {
        Frame& frame = stack.back();
        if (frame.nextChild >= frame.transform->m_Children.size())
        {
            stack.pop_back();
            continue;
        }
        Transform* child = frame.transform->m_Children[frame.nextChild++];
        if (child == nullptr)
            continue;
        if (GameObject* go = child->GetGameObjectPtr())
            SendMessage(*go, message, data);
        stack.push_back(Frame{child, 0});
    }
}

// Storage ---------------------------------------------------------------------

void Transform::FetchTRSFromHierarchy()
{
    if (m_Hierarchy == nullptr)
        return;
    SyncTransformHierarchyFence(*m_Hierarchy);
    const TransformTRS& trs = m_Hierarchy->localTRS[m_Index];
    m_LocalPosition = trs.position;
    m_LocalRotation = trs.rotation;
    m_LocalScale = trs.scale;
}

void Transform::ApplySerializedTRSToHierarchy()
{
    if (m_Hierarchy == nullptr)
        return;
    SyncTransformHierarchyFence(*m_Hierarchy);
    SetLocalTRS(*m_Hierarchy, m_Index, m_LocalPosition, m_LocalRotation, m_LocalScale);
}

void Transform::EnsureHierarchy()
{
    if (m_Hierarchy == nullptr)
        RebuildHierarchy();
}

void Transform::RebuildHierarchy()
{
    Transform& root = GetRoot();

    // Slots in pre-order through the children lists, with the parent slot of each.
    struct Placement
    {
        Transform* transform;
        int32_t parentSlot;
    };
    dynamic_array<Placement> order(kMemTempAlloc);
    {
        dynamic_array<Placement> pending(kMemTempAlloc);
        pending.push_back(Placement{&root, -1});
        while (!pending.empty())
        {
            const Placement p = pending.back();
            pending.pop_back();
            const int32_t slot = static_cast<int32_t>(order.size());
            order.push_back(p);
            for (size_t c = p.transform->m_Children.size(); c-- > 0;)
                if (p.transform->m_Children[c] != nullptr)
                    pending.push_back(Placement{p.transform->m_Children[c], slot});
        }
    }
    const uint32_t count = static_cast<uint32_t>(order.size());
    TransformHierarchy* h = CreateTransformHierarchy(count, root.GetMemoryLabel());
    if (h == nullptr)
        return;
    TakeLeadingFreeRun(*h, static_cast<int32_t>(count) - 1);

    const uint64_t hasChanged = Dispatch() != nullptr ? Dispatch()->GetSystemBit(s_HasChangedSystem) : 0;
    dynamic_array<TransformHierarchy*> oldBlocks(kMemTempAlloc);
    for (uint32_t s = 0; s < count; ++s)
    {
        Transform* x = order[s].transform;
        TransformHierarchy* old = x->m_Hierarchy;
        const uint32_t oldIndex = x->m_Index;
        if (old != nullptr && (oldBlocks.empty() || oldBlocks.back() != old))
            oldBlocks.push_back(old);
        x->m_Hierarchy = h;
        x->m_Index = s;
        h->parentIndices[s] = order[s].parentSlot;
        h->transforms[s] = x;
        h->deepChildCounts[s] = 1;
        if (old != nullptr)
        {
            SyncTransformHierarchyFence(*old);
            h->localTRS[s] = old->localTRS[oldIndex];
            h->transformTypes[s] = old->transformTypes[oldIndex];
            h->changedSystems[s] = old->changedSystems[oldIndex];
            h->interestedSystems[s] = old->interestedSystems[oldIndex];
            h->hierarchySystemInterest[s] = old->hierarchySystemInterest[oldIndex];
        }
        else
        {
            x->ApplySerializedTRSToHierarchy();
            h->changedSystems[s] = hasChanged;
            h->interestedSystems[s] = hasChanged;
            h->hierarchySystemInterest[s] = 0;
            x->UpdateSystemInterestsFromComponents();
        }
        h->combinedChanged |= h->changedSystems[s];
        h->combinedInterest |= h->interestedSystems[s];
    }
    // Parents come before their children: summing backwards gives every
    // subtree's size.
    for (uint32_t s = count; s-- > 1;)
        h->deepChildCounts[h->parentIndices[s]] += h->deepChildCounts[s];

    QueueHierarchyForChangeDispatch(*h);
    // A block whose root moved here moved whole (its root's subtree came
    // along through the children lists): nothing refers to it any more.
    std::sort(oldBlocks.begin(), oldBlocks.end());
    for (size_t i = 0; i < oldBlocks.size(); ++i)
    {
        TransformHierarchy* old = oldBlocks[i];
        if ((i == 0 || oldBlocks[i - 1] != old) && old->transforms[0] != nullptr && old->transforms[0]->m_Hierarchy == h)
            DestroyTransformHierarchy(old);
    }
    DispatchSubtree(*h, 0, kHierarchyEventStorageChanged);
}

void Transform::ReleaseHierarchyStorage()
{
    TransformHierarchy* h = m_Hierarchy;
    if (h == nullptr)
        return;
    SyncTransformHierarchyFence(*h);
    const uint32_t count = h->deepChildCounts[0];
    int32_t slot = 0;
    for (uint32_t k = 0; k < count && slot != -1; ++k)
    {
        Transform* t = h->transforms[slot];
        t->FetchTRSFromHierarchy();
        t->m_Hierarchy = nullptr;
        t->m_Index = 0;
        slot = h->nextIndices[slot];
    }
    DestroyTransformHierarchy(h);
}

void Transform::UpdateSystemInterestsFromComponents()
{
    if (m_Hierarchy == nullptr)
        return;
    const uint32_t rectBit = RectTransformHierarchyBit();
    if (rectBit != 0)
    {
        if (Is<RectTransform>())
            m_Hierarchy->hierarchySystemInterest[m_Index] |= rectBit;
        else
            m_Hierarchy->hierarchySystemInterest[m_Index] &= ~rectBit;
    }
    if (TransformChangeDispatch* dispatch = Dispatch())
        dispatch->RecomputeTypeInterest(*m_Hierarchy, m_Index);
}

bool Transform::EnsureHierarchyCapacity(uint32_t extra)
{
    EnsureHierarchy();
    if (m_Hierarchy == nullptr)
        return false;
    SyncTransformHierarchyFence(*m_Hierarchy);
    const uint64_t needed = static_cast<uint64_t>(extra) + m_Hierarchy->deepChildCounts[0];
    if (m_Hierarchy->capacity >= needed)
        return true;
    uint64_t grown = needed * 2;
    if (grown > UINT32_MAX)
        grown = needed;
    if (grown > UINT32_MAX)
    {
        ReportWithInstanceID("Transform hierarchy cannot hold more than 4294967295 transforms.", GetInstanceID());
        return false;
    }
    return ReallocateHierarchy(static_cast<uint32_t>(grown));
}

bool Transform::ReallocateHierarchy(uint32_t capacity)
{
    EnsureHierarchy();
    TransformHierarchy* old = m_Hierarchy;
    if (old == nullptr)
        return false;
    if (capacity == old->capacity)
        return true;
    SyncTransformHierarchyFence(*old);
    if (capacity < old->deepChildCounts[0])
        return false;
    Transform& root = GetRoot();
    TransformHierarchy* h = CreateTransformHierarchy(capacity, root.GetMemoryLabel());
    if (h == nullptr)
        return false;
    CopySubtreeToNewHierarchy(*old, 0, *h, TypeInterestSystems(), 0, RectTransformHierarchyBit(), false);
    UpdateTransformsFromHierarchy(*h, 0);
    DestroyTransformHierarchy(old);
    QueueHierarchyForChangeDispatch(*h);
    DispatchSubtree(*h, 0, kHierarchyEventStorageChanged);
    return true;
}

// Loading -----------------------------------------------------------------------

void Transform::PostLoadSetup(int32_t mode)
{
    Nuvex::Component::PostLoadSetup(mode);
    EnsureHierarchy();
    if (m_Hierarchy != nullptr)
    {
        SyncTransformHierarchyFence(*m_Hierarchy);
        if (mode == 0)
        {
            ApplySerializedTRSToHierarchy();
            TransformHierarchy& h = *m_Hierarchy;
            const uint64_t below = h.translationSystems | h.rotationSystems | h.scaleSystems;
            MarkSubtreeChanged(h, m_Index, h.localChangeSystems | below, below);
            QueueHierarchyForChangeDispatch(h);
        }
    }
    if (!m_SceneRootLink.IsInList())
    {
        NuvexScene* scene = GetSceneBeingLoadedForTransforms();
        if (scene == nullptr)
            scene = GetActiveSceneForTransforms();
        if (m_Father == nullptr && scene != nullptr && !IsPersistent())
            AddToSceneRootList(scene, *this);
    }
}

void Transform::CheckConsistency()
{
    Nuvex::Component::CheckConsistency();

    for (int i = 0; i < 4; ++i)
        m_LocalRotation[i] = FiniteOrZero(m_LocalRotation[i]);
    for (int i = 0; i < 3; ++i)
    {
        m_LocalPosition[i] = FiniteOrZero(m_LocalPosition[i]);
        m_LocalScale[i] = FiniteOrZero(m_LocalScale[i]);
    }
    const float length = std::sqrt(m_LocalRotation.x * m_LocalRotation.x + m_LocalRotation.y * m_LocalRotation.y +
                                   m_LocalRotation.z * m_LocalRotation.z + m_LocalRotation.w * m_LocalRotation.w);
    if (length < 1e-5f)
        m_LocalRotation = Quaternionf::identity;
    else if (!(std::fabs(length - 1.0f) < 1e-5f))
        m_LocalRotation = m_LocalRotation / length;

    if (m_Father != nullptr && static_cast<size_t>(m_Father->FindChildEntry(this)) == m_Father->m_Children.size())
        m_Father->m_Children.push_back(this);

    for (size_t i = 0; i < m_Children.size();)
    {
        Transform* child = m_Children[i];
        if (child == nullptr)
        {
            ReportWithInstanceID("CheckConsistency: Transform child can't be loaded", GetInstanceID());
            m_Children.erase(m_Children.begin() + i);
            continue;
        }
        if (child->m_Father == this)
        {
            bool removed = false;
            for (size_t j = i + 1; j < m_Children.size();)
            {
                if (m_Children[j] == child)
                {
                    m_Children.erase(m_Children.begin() + j);
                    removed = true;
                }
                else
                {
                    ++j;
                }
            }
            if (removed)
                ReportWithInstanceID(
                    "CheckConsistency: Transform child is linked multiple times to parent; removed extraneous links from parent",
                    child->GetInstanceID());
            ++i;
            continue;
        }
        // Listed here but its father is another transform (or none).
        ReportWithInstanceID("CheckConsistency: Transform child has another parent", child->GetInstanceID());
        m_Children.erase(m_Children.begin() + i);
    }
}

// Re-parenting --------------------------------------------------------------------

bool Transform::SetParent(Transform* parent, uint32_t options)
{
    Transform* father = m_Father;
    if (m_Hierarchy != nullptr)
    {
        SyncFenceOf(this);
        SyncFenceOf(parent);
    }
    if (parent == father)
        return true;
    if ((ActivationStateOf(this) & kGameObjectBeingDestroyed) != 0 ||
        (ActivationStateOf(parent) & kGameObjectBeingDestroyed) != 0)
        return false;
    if ((ActivationStateOf(father) & kGameObjectActivationPassMask) != 0 ||
        (ActivationStateOf(parent) & kGameObjectActivationPassMask) != 0)
    {
        ReportWithInstanceID("Cannot change GameObject hierarchy while activating or deactivating the parent.",
                             GetInstanceID());
        return false;
    }
    if (parent != nullptr && parent->IsChildOf(*this))
        return false;

    // Both trees need their blocks, and the receiving block room for this
    // subtree, before anything changes.
    EnsureHierarchy();
    if (parent != nullptr)
        parent->EnsureHierarchy();
    if (m_Hierarchy == nullptr || (parent != nullptr && parent->m_Hierarchy == nullptr))
        return false;
    const uint32_t subtreeSize = m_Hierarchy->deepChildCounts[m_Index];
    if (parent != nullptr && !(father != nullptr && father->m_Hierarchy == parent->m_Hierarchy))
    {
        if (!parent->EnsureHierarchyCapacity(subtreeSize))
            return false;
    }
    TransformHierarchy* ownBlock = nullptr;
    if (parent == nullptr)
    {
        ownBlock = CreateTransformHierarchy(subtreeSize, GetMemoryLabel());
        if (ownBlock == nullptr)
            return false;
    }

    MessageData noData;
    SendMessageToSubtree(kOnBeforeTransformParentChanged, noData);

    const bool keepWorldPose = (options & kWorldPositionStays) != 0;
    Vector3f worldPosition;
    Quaternionf worldRotation;
    Matrix3x3f worldScale;
    RectTransform::WorldPose rectPose;
    if (keepWorldPose)
    {
        CalculateWorldPositionAndRotation(*m_Hierarchy, m_Index, worldPosition, worldRotation);
        worldScale = CalculateWorldScaleMatrix(*m_Hierarchy, m_Index);
        if (IsExactRectTransform(this))
            rectPose = static_cast<RectTransform*>(this)->KeepWorldPoseBefore();
    }

    // The subtree's run in its current block.
    TransformHierarchy* source = m_Hierarchy;
    const int32_t first = static_cast<int32_t>(m_Index);
    const int32_t last = GetLastDescendantIndex();
    const int32_t n = static_cast<int32_t>(m_Hierarchy->deepChildCounts[m_Index]);

    if (father != nullptr)
        father->RemoveChild(this);
    int32_t insertAfter = -1;
    if (parent != nullptr)
    {
        insertAfter = parent->GetLastDescendantIndex();
        parent->m_Children.push_back(this);
    }
    m_Father = parent;

    const uint64_t typeInterest = TypeInterestSystems();
    const uint32_t keptBits = RectTransformHierarchyBit();
    uint32_t event = kHierarchyEventParentChanged | kHierarchyEventStorageChanged;
    if (father == nullptr)
    {
        // A root joins a tree.
        TransformHierarchy& target = *parent->m_Hierarchy;
        int32_t copyFirst = -1, copyLast = -1;
        CopySubtreeToHierarchy(*source, 0, target, copyFirst, copyLast, typeInterest, 0, keptBits, false);
        LinkRunAfter(target, insertAfter, copyFirst, copyLast);
        AddToDeepChildCounts(target, static_cast<int32_t>(parent->m_Index), n);
        UpdateTransformsFromHierarchy(target, static_cast<uint32_t>(copyFirst));
        DestroyTransformHierarchy(source);
    }
    else if (parent != nullptr && father->m_Hierarchy == parent->m_Hierarchy)
    {
        TransformHierarchy& h = *source;
        UnlinkRun(h, first, last);
        AddToDeepChildCounts(h, static_cast<int32_t>(father->m_Index), -n);
        LinkRunAfter(h, insertAfter, first, last);
        AddToDeepChildCounts(h, static_cast<int32_t>(parent->m_Index), n);
        UpdateTransformsFromHierarchy(h, static_cast<uint32_t>(first));
        event = kHierarchyEventParentChanged;
    }
    else if (parent != nullptr)
    {
        TransformHierarchy& target = *parent->m_Hierarchy;
        int32_t copyFirst = -1, copyLast = -1;
        CopySubtreeToHierarchy(*source, static_cast<uint32_t>(first), target, copyFirst, copyLast, typeInterest, 0,
                               keptBits, false);
        UnlinkRun(*source, first, last);
        AddToDeepChildCounts(*source, static_cast<int32_t>(father->m_Index), -n);
        FreeRun(*source, first, last);
        LinkRunAfter(target, insertAfter, copyFirst, copyLast);
        AddToDeepChildCounts(target, static_cast<int32_t>(parent->m_Index), n);
        UpdateTransformsFromHierarchy(target, static_cast<uint32_t>(copyFirst));
    }
    else
    {
        // Becomes a root with a block of its own.
        TransformHierarchy& h = *ownBlock;
        CopySubtreeToNewHierarchy(*source, static_cast<uint32_t>(first), h, typeInterest, 0, keptBits, false);
        UnlinkRun(*source, first, last);
        FreeRun(*source, first, last);
        AddToDeepChildCounts(*source, static_cast<int32_t>(father->m_Index), -n);
        UpdateTransformsFromHierarchy(h, 0);
    }

    TransformHierarchy& h = *m_Hierarchy;
    const uint64_t moved = KindMask(KindBit(kTransformChangeTranslation) | KindBit(kTransformChangeRotation) |
                                    KindBit(kTransformChangeScale) | KindBit(kTransformChangeParent));
    MarkSubtreeChanged(h, m_Index, moved, moved);
    QueueHierarchyForChangeDispatch(h);

    if (keepWorldPose)
    {
        RestoreWorldPose(h, m_Index, worldPosition, worldRotation, worldScale);
        if (IsExactRectTransform(this))
            static_cast<RectTransform*>(this)->KeepWorldPoseAfter(rectPose);
        QueueHierarchyForChangeDispatch(h);
    }

    DispatchSubtree(*m_Hierarchy, m_Index, event);
    DispatchSelfAndAncestors(father, kHierarchyEventChildrenChanged);
    DispatchSelfAndAncestors(parent, kHierarchyEventChildrenChanged);

    if (GameObject* go = GetGameObjectPtr())
        go->UpdateActivationAfterReparent();

    SendMessageToSubtree(kOnTransformParentChanged, noData);
    SendToGameObject(father, kOnTransformChildrenChanged);
    SendToGameObject(parent, kOnTransformChildrenChanged);

    if (father == nullptr)
        RemoveFromSceneRootList(*this);
    if (parent == nullptr)
    {
        NuvexScene* scene = father->GetOwningScene();
        if (scene == nullptr)
            scene = GetActiveSceneForTransforms();
        if (scene != nullptr && !IsPersistent())
            AddToSceneRootList(scene, *this);
    }
    return true;
}

void Transform::SetSiblingIndex(int32_t index, bool notify)
{
    if (m_Hierarchy != nullptr)
        SyncTransformHierarchyFence(*m_Hierarchy);
    Transform* father = m_Father;
    if (father == nullptr)
        return;
    TransformComList& siblings = father->m_Children;
    const uint32_t count = static_cast<uint32_t>(siblings.size());
    const uint32_t wanted = static_cast<uint32_t>(index);
    if (wanted < count && siblings[wanted] == this)
        return;
    const uint32_t target = count == 0 ? 0 : (wanted <= count - 1 ? wanted : count - 1);

    father->RemoveChild(this);
    siblings.insert(siblings.begin() + target, this);

    if (m_Hierarchy != nullptr && father->m_Hierarchy == m_Hierarchy)
    {
        TransformHierarchy& h = *m_Hierarchy;
        const int32_t first = static_cast<int32_t>(m_Index);
        const int32_t last = GetLastDescendantIndex();
        UnlinkRun(h, first, last);
        const int32_t after =
            target == 0 ? static_cast<int32_t>(father->m_Index) : siblings[target - 1]->GetLastDescendantIndex();
        LinkRunAfter(h, after, first, last);
    }

    if (notify)
    {
        DispatchSelfAndAncestors(father, kHierarchyEventChildrenChanged);
        if (m_Hierarchy != nullptr)
        {
            const uint64_t sibling = KindMask(KindBit(kTransformChangeSiblingOrder));
            MarkSubtreeChanged(*m_Hierarchy, m_Index, sibling, sibling);
            QueueHierarchyForChangeDispatch(*m_Hierarchy);
        }
        SendToGameObject(father, kOnTransformChildrenChanged);
    }
}

void Transform::RemoveFromParent(int32_t mode)
{
    (void)mode;
    if (m_Hierarchy != nullptr)
    {
        SyncTransformHierarchyFence(*m_Hierarchy);
        DispatchSubtree(*m_Hierarchy, m_Index, kHierarchyEventDestroyed);
    }
    Transform* father = m_Father;
    if (father == nullptr)
        return;
    father->RemoveChild(this);
    if (m_Hierarchy != nullptr && father->m_Hierarchy == m_Hierarchy)
    {
        TransformHierarchy& h = *m_Hierarchy;
        const int32_t first = static_cast<int32_t>(m_Index);
        const int32_t last = GetLastDescendantIndex();
        const int32_t n = static_cast<int32_t>(h.deepChildCounts[m_Index]);
        UnlinkRun(h, first, last);
        FreeRun(h, first, last);
        AddToDeepChildCounts(h, static_cast<int32_t>(father->m_Index), -n);
    }
    SyncFenceOf(father);
    DispatchSelfAndAncestors(father, kHierarchyEventChildrenChanged);
    SendToGameObject(father, kOnTransformChildrenChanged);
}

// Messages and class set-up ------------------------------------------------------------

void Transform::OnDidAddComponent(Nuvex::Component* component)
{
    if (m_Hierarchy == nullptr || component == nullptr)
        return;
    SyncTransformHierarchyFence(*m_Hierarchy);
    if (TransformChangeDispatch* dispatch = Dispatch())
        dispatch->OnComponentAdded(*m_Hierarchy, m_Index, component->GetType());
}

void Transform::OnDidRemoveComponent(Nuvex::Component* component)
{
    if (m_Hierarchy == nullptr || component == nullptr)
        return;
    SyncTransformHierarchyFence(*m_Hierarchy);
    if (TransformChangeDispatch* dispatch = Dispatch())
        dispatch->OnComponentRemoved(*m_Hierarchy, m_Index, component->GetType());
}

// How game objects reach the tree (TransformHierarchyHooks.h).
struct TransformHooks
{
    static Transform& Of(Nuvex::Component& c) { return static_cast<Transform&>(c); }

    static Nuvex::Component* GetParent(Nuvex::Component& t) { return Of(t).m_Father; }
    static int32_t GetChildCount(Nuvex::Component& t) { return Of(t).GetChildrenCount(); }
    static Nuvex::Component* GetChild(Nuvex::Component& t, int32_t index) { return Of(t).GetChild(index); }

    // Merges transform `from` into `into` (two transforms met on one game
    // object while loading): `into` takes over root membership, the parent
    // place and the children; both trees are rebuilt.
    static void Merge(Nuvex::Component& fromComponent, Nuvex::Component& intoComponent, bool copyPose)
    {
        Transform& a = Of(fromComponent);
        Transform& b = Of(intoComponent);
        if (&a == &b)
            return;
        // Both trees are set up again below from the serialized values.
        Transform& rootA = a.GetRoot();
        Transform& rootB = b.GetRoot();
        rootA.ReleaseHierarchyStorage();
        if (&rootB != &rootA)
            rootB.ReleaseHierarchyStorage();

        if (a.m_SceneRootLink.IsInList() && a.m_OwningScene != b.m_OwningScene)
        {
            NuvexScene* scene = a.m_OwningScene;
            RemoveFromSceneRootList(a);
            RemoveFromSceneRootList(b);
            if (b.m_Father == nullptr)
                AddToSceneRootList(scene, b);
        }
        if (Transform* x = a.m_Father)
        {
            const int32_t position = x->FindChildEntry(&a);
            const bool takesPlace = b.m_Father == nullptr && x != &b && !x->IsChildOf(b);
            if (takesPlace && static_cast<size_t>(position) < x->m_Children.size())
            {
                x->m_Children[position] = &b;
                b.m_Father = x;
                RemoveFromSceneRootList(b);
            }
            else
            {
                x->RemoveChild(&a);
            }
            a.m_Father = nullptr;
        }
        for (Transform* child : Transform::TransformComList(a.m_Children))
        {
            if (child == nullptr || child == &b || b.IsChildOf(*child))
                continue;
            if (static_cast<size_t>(b.FindChildEntry(child)) == b.m_Children.size())
                b.m_Children.push_back(child);
            child->m_Father = &b;
        }
        a.m_Children.clear();

        b.EnsureHierarchy();
        rootA.EnsureHierarchy();
        rootB.EnsureHierarchy();
        a.EnsureHierarchy();
        if (copyPose)
        {
            b.SetLocalPosition(a.GetLocalPosition());
            b.SetLocalRotation(a.GetLocalRotation());
            b.SetLocalScale(a.GetLocalScale());
            if (b.Is<RectTransform>())
            {
                const Vector3f p = a.GetLocalPosition();
                static_cast<RectTransform&>(b).m_AnchoredPosition = Vector2f(p.x, p.y);
            }
        }
    }

    // `replacement` takes the place of `current` in the tree and in its
    // storage slot; `current` is left detached.
    static void Replace(Nuvex::Component& currentComponent, Nuvex::Component& replacementComponent)
    {
        Transform& o = Of(currentComponent);
        Transform& t = Of(replacementComponent);
        o.EnsureHierarchy();
        if (Transform* parent = o.m_Father)
        {
            const int32_t position = parent->FindChildEntry(&o);
            if (static_cast<size_t>(position) < parent->m_Children.size())
                parent->m_Children[position] = &t;
            t.m_Father = parent;
            o.m_Father = nullptr;
        }
        else if (o.m_SceneRootLink.IsInList())
        {
            NuvexScene* scene = o.m_OwningScene;
            RemoveFromSceneRootList(o);
            AddToSceneRootList(scene, t);
        }
        t.m_Children.swap(o.m_Children);
        for (Transform* child : t.m_Children)
            if (child != nullptr)
                child->m_Father = &t;
        // A replacement never set up has no block of its own to give back.
        if (t.m_Hierarchy != nullptr && t.m_Hierarchy != o.m_Hierarchy)
            t.ReleaseHierarchyStorage();
        t.m_Hierarchy = o.m_Hierarchy;
        t.m_Index = o.m_Index;
        if (t.m_Hierarchy != nullptr)
            t.m_Hierarchy->transforms[t.m_Index] = &t;
        o.m_Hierarchy = nullptr;
        o.m_Index = 0;
        t.FetchTRSFromHierarchy();
        if (t.Is<RectTransform>())
            static_cast<RectTransform&>(t).m_AnchoredPosition = Vector2f(t.m_LocalPosition.x, t.m_LocalPosition.y);
    }

    static void DidReplace(Nuvex::Component& replacementComponent)
    {
        Transform& t = Of(replacementComponent);
        t.UpdateSystemInterestsFromComponents();
        if (t.m_Hierarchy != nullptr)
            if (TransformHierarchyChangeDispatch* dispatch = HierarchyDispatch())
                dispatch->DispatchSelf(*t.m_Hierarchy, t.m_Index, kHierarchyEventTransformReplaced);
    }

    static int32_t GetCullSceneMask(Nuvex::Component* transform)
    {
        NuvexScene* scene = transform != nullptr ? Of(*transform).GetOwningScene() : nullptr;
        if (scene == nullptr)
            scene = GetActiveSceneForTransforms();
        if (scene == nullptr)
            return -1;
        const TransformSceneServices& services = GetTransformSceneServices();
        return services.getCullingMask != nullptr ? services.getCullingMask(scene) : -1;
    }
};

void Transform::InitializeClass()
{
    RegisterMessageCallback<Transform, Nuvex::Component*, &Transform::OnDidAddComponent>(kOnDidAddComponent,
                                                                                         TypeOf<Nuvex::Component>());
    RegisterMessageCallback<Transform, Nuvex::Component*, &Transform::OnDidRemoveComponent>(kOnDidRemoveComponent,
                                                                                            TypeOf<Nuvex::Component>());
    if (TransformChangeDispatch* dispatch = Dispatch())
    {
        s_HasChangedSystem = dispatch->RegisterSystemForType(
            "gHasChangedDeprecatedSystem", TypeOf<Transform>(),
            KindBit(kTransformChangeTranslation) | KindBit(kTransformChangeRotation) | KindBit(kTransformChangeScale));
        dispatch->SetHasChangedSystem(s_HasChangedSystem);
    }

    TransformHierarchyHooks hooks;
    hooks.getParent = &TransformHooks::GetParent;
    hooks.getChildCount = &TransformHooks::GetChildCount;
    hooks.getChild = &TransformHooks::GetChild;
    hooks.merge = &TransformHooks::Merge;
    hooks.replace = &TransformHooks::Replace;
    hooks.didReplace = &TransformHooks::DidReplace;
    hooks.getCullSceneMask = &TransformHooks::GetCullSceneMask;
    SetTransformHierarchyHooks(hooks);
}

void Transform::CleanupClass()
{
    if (TransformChangeDispatch* dispatch = Dispatch())
        dispatch->UnregisterSystem(s_HasChangedSystem);
    s_HasChangedSystem = -1;
    SetTransformHierarchyHooks(TransformHierarchyHooks());
}

NUVEX_DEFINE_TRANSFER_ENTRIES(Transform)
