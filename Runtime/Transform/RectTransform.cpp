#include "Runtime/Transform/RectTransform.h"
#include <cmath>
#include <cstring>
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Transform/TransformChangeDispatch.h"
#include "Runtime/Transform/TransformHierarchy.h"
#include "Runtime/Transform/TransformHierarchyChangeDispatch.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Transform/RectTransformTransfer.h"
#include "Runtime/Serialize/SerializedFieldRenames.h"
#include "Runtime/Serialize/TransferEntries.h"

class SpriteRenderer;

namespace
{
int32_t s_ChangeSystem = -1;
int32_t s_ParentHierarchyChangeSystem = -1;
// Raised around every setter, synchronised getter and callback: above 1, an
// operation runs inside another (a message handler reading a value) and
// must not take pending transform changes again.
int32_t s_Nesting = 0;
RectTransformServices s_RectServices;

struct NestingScope
{
    NestingScope() { ++s_Nesting; }
    ~NestingScope() { --s_Nesting; }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;
};

bool IsRectTransform(const Transform* t)
{
    return t != nullptr && t->Is<RectTransform>();
}

bool ValuesEqual(const Vector2f& a, const Vector2f& b)
{
    return CompareApproximatelyUlps(a.x, b.x) && CompareApproximatelyUlps(a.y, b.y);
}

// The parent-changed hierarchy system: every re-parented rect transform
// measures against its new parent.
void OnParentHierarchyChanged(const TransformAccess* entries, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
    {
        Transform* t = entries[i].hierarchy->transforms[entries[i].index];
        if (!IsRectTransform(t))
            continue;
        NestingScope nesting;
        static_cast<RectTransform*>(t)->UpdateRectAndChildren(true);
    }
}
} // namespace

bool CompareApproximatelyUlps(float a, float b, int32_t maxUlps)
{
    if (std::signbit(a) != std::signbit(b))
        return a == b;
    int32_t ia, ib;
    std::memcpy(&ia, &a, sizeof(ia));
    std::memcpy(&ib, &b, sizeof(ib));
    const int64_t difference = static_cast<int64_t>(ia) - static_cast<int64_t>(ib);
    return (difference < 0 ? -difference : difference) <= maxUlps;
}

bool IsExactRectTransform(const Transform* transform)
{
    return transform != nullptr && transform->GetType() == TypeOf<RectTransform>();
}

const RectTransformServices& GetRectTransformServices()
{
    return s_RectServices;
}

void SetRectTransformServices(const RectTransformServices& services)
{
    s_RectServices = services;
}

NativePlayerLoopFunction GetRectTransformPlayerLoopFunction()
{
    return GetPlayerLoopCallbackTable().systemCallbacks[kPlayerLoopPostLateUpdateUpdateRectTransform];
}

RectTransform::RectTransform(MemLabelId label, ObjectCreationMode mode)
    : Transform(label, mode),
      m_AnchorMin(0.5f, 0.5f),
      m_AnchorMax(0.5f, 0.5f),
      m_AnchoredPosition(0.0f, 0.0f),
      m_SizeDelta(100.0f, 100.0f),
      m_Pivot(0.5f, 0.5f),
      m_AnchorsAuthoritative(false),
      m_RectDirty(true)
{
}

RectTransform::~RectTransform() = default;

const NativeTypeRecord* RectTransform::GetType() const
{
    return TypeOf<RectTransform>();
}

int32_t RectTransform::GetChangeSystem()
{
    return s_ChangeSystem;
}

int32_t RectTransform::GetParentHierarchyChangeSystem()
{
    return s_ParentHierarchyChangeSystem;
}

uint64_t RectTransform::OwnSystemBit() const
{
    const TransformChangeDispatch* dispatch = GetTransformChangeDispatch();
    return dispatch != nullptr ? dispatch->GetSystemBit(s_ChangeSystem) : 0;
}

// Geometry ----------------------------------------------------------------------

void RectTransform::GetAnchorReferencePoints(Vector2f& anchorMin, Vector2f& anchorMax)
{
    TransformRect parentRect;
    if (IsRectTransform(m_Father))
    {
        RectTransform* parent = static_cast<RectTransform*>(m_Father);
        if (parent->m_RectDirty)
            parent->UpdateRectAndChildren(false);
        parentRect = parent->m_Rect;
    }
    anchorMin = Vector2f(parentRect.x + parentRect.width * m_AnchorMin.x, parentRect.y + parentRect.height * m_AnchorMin.y);
    anchorMax = Vector2f(parentRect.x + parentRect.width * m_AnchorMax.x, parentRect.y + parentRect.height * m_AnchorMax.y);
}

Vector2f RectTransform::PivotPositionInParent(const Vector2f& anchorMin, const Vector2f& anchorMax) const
{
    return Vector2f(anchorMin.x + m_AnchoredPosition.x + (anchorMax.x - anchorMin.x) * m_Pivot.x,
                    anchorMin.y + m_AnchoredPosition.y + (anchorMax.y - anchorMin.y) * m_Pivot.y);
}

TransformRect RectTransform::RectInParent(const Vector2f& anchorMin, const Vector2f& anchorMax) const
{
    TransformRect r;
    r.x = anchorMin.x + m_AnchoredPosition.x - m_SizeDelta.x * m_Pivot.x;
    r.y = anchorMin.y + m_AnchoredPosition.y - m_SizeDelta.y * m_Pivot.y;
    r.width = m_SizeDelta.x + anchorMax.x - anchorMin.x;
    r.height = m_SizeDelta.y + anchorMax.y - anchorMin.y;
    return r;
}

uint32_t RectTransform::UpdateRect()
{
    uint32_t result = 0;
    Vector2f anchorMin, anchorMax;
    GetAnchorReferencePoints(anchorMin, anchorMax);

    const Vector3f local = GetLocalPosition();
    const Vector2f pivot = PivotPositionInParent(anchorMin, anchorMax);
    const Vector3f wanted(pivot.x, pivot.y, local.z);
    if (local.x != wanted.x || local.y != wanted.y || local.z != wanted.z)
    {
        // Not seen by this class's own change system: the write comes from here.
        SetLocalPositionExcludingSystems(wanted, OwnSystemBit());
        if (m_Hierarchy != nullptr)
            QueueHierarchyForChangeDispatch(*m_Hierarchy);
        result |= kPositionChanged;
    }

    const TransformRect r = RectInParent(anchorMin, anchorMax);
    TransformRect rect;
    rect.x = -r.width * m_Pivot.x;
    rect.y = -r.height * m_Pivot.y;
    rect.width = r.width;
    rect.height = r.height;
    if (rect.x != m_Rect.x || rect.y != m_Rect.y || rect.width != m_Rect.width || rect.height != m_Rect.height)
    {
        m_Rect = rect;
        result |= kRectChanged;
    }
    m_RectDirty = false;
    return result;
}

void RectTransform::UpdateRectAndChildren(bool notify)
{
    if ((UpdateRect() & kRectChanged) == 0)
        return;
    for (size_t i = 0; i < m_Children.size(); ++i)
        if (IsRectTransform(m_Children[i]))
            static_cast<RectTransform*>(m_Children[i])->UpdateRectAndChildren(notify);
    if (notify && GetGameObjectPtr() != nullptr)
    {
        MessageData data;
        SendMessage(GetGameObject(), kOnRectTransformDimensionsChange, data);
    }
}

void RectTransform::UpdateAnchoredPositionFromLocal(bool notify)
{
    Vector3f local = GetLocalPosition();
    Vector2f anchorMin, anchorMax;
    GetAnchorReferencePoints(anchorMin, anchorMax);
    if (m_AnchorsAuthoritative)
    {
        const Vector2f pivot = PivotPositionInParent(anchorMin, anchorMax);
        local = Vector3f(pivot.x, pivot.y, local.z);
        SetLocalPositionExcludingSystems(local, OwnSystemBit());
        m_AnchorsAuthoritative = false;
    }
    const Vector2f anchored(local.x - (anchorMin.x + (anchorMax.x - anchorMin.x) * m_Pivot.x),
                            local.y - (anchorMin.y + (anchorMax.y - anchorMin.y) * m_Pivot.y));
    if (notify)
        SetAnchoredPosition(anchored);
    else
        m_AnchoredPosition = anchored;
}

void RectTransform::UpdateFromTransformChanges(bool notify)
{
    if (s_Nesting > 1)
        return;
    const uint64_t own = OwnSystemBit();
    const TransformAccess access = GetTransformAccess();
    TransformHierarchy* h = access.hierarchy;
    if (h == nullptr)
        return;
    if (own != 0)
    {
        // The topmost consecutive ancestor with a pending change: its
        // anchored position must be taken first, as the children's anchors
        // depend on its rect.
        int32_t top = static_cast<int32_t>(access.index);
        for (int32_t parent = h->parentIndices[top]; parent != -1 && (h->changedSystems[parent] & own) != 0;
             parent = h->parentIndices[parent])
            top = parent;
        const uint32_t count = h->deepChildCounts[top];
        int32_t slot = top;
        for (uint32_t k = 0; k < count && slot != -1; ++k)
        {
            const int32_t next = h->nextIndices[slot];
            const bool had = (h->changedSystems[slot] & own) != 0;
            h->changedSystems[slot] &= ~own;
            Transform* t = h->transforms[slot];
            if (had && IsExactRectTransform(t))
                static_cast<RectTransform*>(t)->UpdateAnchoredPositionFromLocal(notify);
            slot = next;
        }
    }
    if (m_Hierarchy != nullptr)
        QueueHierarchyForChangeDispatch(*m_Hierarchy);
}

void RectTransform::UpdateAllFromTransformChanges()
{
    TransformChangeDispatch* dispatch = GetTransformChangeDispatch();
    if (dispatch == nullptr || !dispatch->IsSystemRegistered(s_ChangeSystem))
        return;
    dynamic_array<TransformAccess> changed(kMemTempAlloc);
    dispatch->GetChangedTransforms(s_ChangeSystem, changed);
    for (const TransformAccess& access : changed)
    {
        Transform* t = access.hierarchy->transforms[access.index];
        if (!IsRectTransform(t))
            continue;
        static_cast<RectTransform*>(t)->UpdateAnchoredPositionFromLocal(true);
        if (t->HasHierarchy())
            QueueHierarchyForChangeDispatch(*t->GetTransformAccess().hierarchy);
    }
}

void RectTransform::OnBeforeTransformParentChanged()
{
    UpdateAllFromTransformChanges();
}

// Values ------------------------------------------------------------------------

template<typename T>
void RectTransform::SetValue(T& field, const T& value)
{
    NestingScope nesting;
    UpdateFromTransformChanges(true);
    if (ValuesEqual(field, value))
        return;
    field = value;
    UpdateRectAndChildren(true);
}

void RectTransform::SetAnchorMin(const Vector2f& value)
{
    SetValue(m_AnchorMin, value);
}

void RectTransform::SetAnchorMax(const Vector2f& value)
{
    SetValue(m_AnchorMax, value);
}

void RectTransform::SetAnchoredPosition(const Vector2f& value)
{
    SetValue(m_AnchoredPosition, value);
}

void RectTransform::SetSizeDelta(const Vector2f& value)
{
    SetValue(m_SizeDelta, value);
}

void RectTransform::SetPivot(const Vector2f& value)
{
    SetValue(m_Pivot, value);
}

Vector2f RectTransform::GetAnchoredPosition()
{
    NestingScope nesting;
    UpdateFromTransformChanges(true);
    return m_AnchoredPosition;
}

TransformRect RectTransform::GetRect()
{
    NestingScope nesting;
    UpdateFromTransformChanges(true);
    if (m_RectDirty)
        UpdateRectAndChildren(false);
    return m_Rect;
}

// Keeping the world pose ------------------------------------------------------------

RectTransform::WorldPose RectTransform::KeepWorldPoseBefore()
{
    UpdateFromTransformChanges(true);
    WorldPose pose;
    pose.position = GetPosition();
    const TransformRect rect = GetRect();
    pose.size = Vector2f(rect.width, rect.height);
    return pose;
}

void RectTransform::KeepWorldPoseAfter(const WorldPose& pose)
{
    UpdateFromTransformChanges(true);
    Vector2f anchorMin, anchorMax;
    GetAnchorReferencePoints(anchorMin, anchorMax);
    const TransformRect r = RectInParent(anchorMin, anchorMax);
    m_SizeDelta += pose.size - Vector2f(r.width, r.height);
    UpdateRect();
    const Vector3f d = pose.position - GetPosition();
    const Matrix4x4f toLocal = m_Father != nullptr ? m_Father->GetWorldToLocalMatrix() : GetWorldToLocalMatrix();
    m_AnchoredPosition.x += toLocal.Get(0, 0) * d.x + toLocal.Get(0, 1) * d.y + toLocal.Get(0, 2) * d.z;
    m_AnchoredPosition.y += toLocal.Get(1, 0) * d.x + toLocal.Get(1, 1) * d.y + toLocal.Get(1, 2) * d.z;
    UpdateRectAndChildren(true);
}

// Life cycle --------------------------------------------------------------------------

void RectTransform::PostLoadSetup(int32_t mode)
{
    Transform::PostLoadSetup(mode);
    {
        NestingScope nesting;
        if ((mode & 8) != 0)
            UpdateFromTransformChanges(true);
        m_AnchorsAuthoritative = true;
        UpdateRectAndChildren((mode & 0xD) == 0);
        m_AnchorsAuthoritative = false;
    }
    if (mode == 8 || (mode & 0xD) == 0)
        SendReapplyDrivenProperties();
}

void RectTransform::Deactivate(int32_t operation)
{
    Transform::Deactivate(operation);
    if (operation == 1)
    {
        MessageData data;
        SendMessageToSubtree(kOnRectTransformRemoved, data);
    }
    SendReapplyDrivenProperties();
}

void RectTransform::SetDefaults(bool keepAnchoredPosition)
{
    m_AnchorMin = Vector2f(0.5f, 0.5f);
    m_AnchorMax = Vector2f(0.5f, 0.5f);
    m_SizeDelta = Vector2f(100.0f, 100.0f);
    m_Pivot = Vector2f(0.5f, 0.5f);
    if (!keepAnchoredPosition)
        m_AnchoredPosition = Vector2f(0.0f, 0.0f);
    m_RectDirty = true;
}

void RectTransform::Reset()
{
    Transform::Reset();
    SetDefaults(false);
}

void RectTransform::ResetAfterReplacement()
{
    SetDefaults(true);
    ResetToDefaults();
}

void RectTransform::ResetToDefaults()
{
    GameObject* go = GetGameObjectPtr();
    if (go == nullptr)
        return;
    Nuvex::Component* renderer = go->FindComponentOfType(TypeOf<SpriteRenderer>());
    if (renderer == nullptr)
        return;
    RectTransformSpriteInfo sprite;
    if (s_RectServices.getSprite == nullptr || !s_RectServices.getSprite(*renderer, sprite))
    {
        SetSizeDelta(Vector2f(1.0f, 1.0f));
        return;
    }
    const Vector2f size(sprite.rectWidth / sprite.pixelsToUnits, sprite.rectHeight / sprite.pixelsToUnits);
    SetSizeDelta(size);
    if (size.x != 0.0f && size.y != 0.0f)
    {
        const Vector3f lower = sprite.boundsCenter - sprite.boundsExtent;
        SetPivot(Vector2f(-lower.x / size.x, -lower.y / size.y));
    }
}

void RectTransform::SendReapplyDrivenProperties()
{
    if (GetManagerBySlot(kScriptingManagerSlot) == nullptr || s_RectServices.sendReapplyDrivenProperties == nullptr)
        return;
    s_RectServices.sendReapplyDrivenProperties(*this);
}

void RectTransform::InitializeClass()
{
    if (TransformChangeDispatch* dispatch = GetTransformChangeDispatch())
        s_ChangeSystem = dispatch->RegisterSystemForType("gRectTransformGlobalTChangeSystem", TypeOf<RectTransform>(),
                                                         KindBit(kTransformChangeTranslation));
    if (TransformHierarchyChangeDispatch* dispatch = GetTransformHierarchyChangeDispatch())
        s_ParentHierarchyChangeSystem = dispatch->RegisterSystem(
            "gRectTransformParentHierarchyChangeSystem", kHierarchyEventParentChanged, &OnParentHierarchyChanged);
    GetPlayerLoopCallbackTable().systemCallbacks[kPlayerLoopPostLateUpdateUpdateRectTransform] =
        &RectTransform::UpdateAllFromTransformChanges;
    RegisterMessageCallback<RectTransform, &RectTransform::OnBeforeTransformParentChanged>(
        kOnBeforeTransformParentChanged);
    // Older data stores the anchored position under its former name.
    RegisterSerializedFieldRename("RectTransform", kRectTransformOldAnchoredPositionName, "m_AnchoredPosition");
}

void RectTransform::CleanupClass()
{
    if (TransformChangeDispatch* dispatch = GetTransformChangeDispatch())
        dispatch->UnregisterSystem(s_ChangeSystem);
    if (TransformHierarchyChangeDispatch* dispatch = GetTransformHierarchyChangeDispatch())
        dispatch->UnregisterSystem(s_ParentHierarchyChangeSystem);
    s_ChangeSystem = -1;
    s_ParentHierarchyChangeSystem = -1;
    PlayerLoopCallback& slot = GetPlayerLoopCallbackTable().systemCallbacks[kPlayerLoopPostLateUpdateUpdateRectTransform];
    if (slot == &RectTransform::UpdateAllFromTransformChanges)
        slot = nullptr;
}

NUVEX_DEFINE_TRANSFER_ENTRIES(RectTransform)
