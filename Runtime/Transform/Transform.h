#pragma once
// The position, rotation and scale component every game object carries, in
// the first entry of its component list, and the node through which game
// objects form trees. The local values of every transform of a tree live in
// the tree's hierarchy block (TransformHierarchy.h), not here; world values
// are composed on demand by walking up the parents. Writes mark change bits
// for the systems of the change dispatch (TransformChangeDispatch.h);
// structural changes are announced through the hierarchy change dispatch
// (TransformHierarchyChangeDispatch.h) and the engine messages
// "OnBeforeTransformParentChanged", "OnTransformParentChanged" and
// "OnTransformChildrenChanged".
//
// Main thread only. Every operation first waits for the fence of the blocks
// it touches. Angles are radians except Euler angles, which are degrees.
#include <cstdint>
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Transform/TransformAccess.h"
#include "Runtime/Utilities/DynamicArray.h"

struct Matrix3x3f;
struct Matrix4x4f;
struct TransformHierarchy;
class NuvexScene;
class Transform;

// A link of a scene's list of root transforms (SceneRootList.h).
struct SceneRootListLink
{
    SceneRootListLink* next = nullptr;
    SceneRootListLink** previousNext = nullptr; // the previous link's next field; null while unlisted
    Transform* owner = nullptr;

    bool IsInList() const { return previousNext != nullptr; }
};

// SetParent options.
enum TransformParentOptions : uint32_t
{
    kWorldPositionStays = 1, // keep the world pose; without it the local values are kept
    kLocalPositionStays = 2
};

class Transform : public Nuvex::Component
{
public:
    using TransformComList = dynamic_array<Transform*>;

    Transform(MemLabelId label, ObjectCreationMode mode);
    ~Transform() override;
    const NativeTypeRecord* GetType() const override;
    // A root leaves its scene's root list; the root of a block destroys it.
    void ReleaseOnMainThread() override;
    // Builds the block when missing; mode 0 writes the serialized values
    // into it and marks them changed; a root joins the scene being loaded
    // (else the active scene).
    void PostLoadSetup(int32_t mode) override;
    // Repairs loaded values and child lists, reporting each repair.
    void CheckConsistency() override;
    // Serialized values: identity rotation, zero position, unit scale.
    void Reset() override;
    // Called on a transform that has just replaced another in its game object.
    virtual void ResetAfterReplacement() {}

    // Access to the block.
    TransformAccess GetTransformAccess();
    // Without waiting for the block's fence: for code that holds it itself.
    TransformAccess GetTransformAccessNoSync() const { return TransformAccess{m_Hierarchy, m_Index}; }
    bool HasHierarchy() const { return m_Hierarchy != nullptr; }
    // Queues the block's changes in the change dispatch.
    void QueueHierarchyChanges();

    // Local values (straight from the block).
    Vector3f GetLocalPosition() const;
    Quaternionf GetLocalRotation() const;
    Vector3f GetLocalScale() const;
    Vector3f GetLocalEulerAngles(RotationOrder order = kOrderZXY) const;
    // The world type flags (TransformType, TransformHierarchy.h).
    uint32_t GetTransformType() const;

    // World values.
    Vector3f GetPosition() const;
    Quaternionf GetRotation() const;
    void GetPositionAndRotation(Vector3f& position, Quaternionf& rotation) const;
    Vector3f GetWorldScaleLossy() const;
    Matrix3x3f GetWorldScaleMatrix() const;
    Matrix4x4f GetLocalToWorldMatrix() const;
    void CalculateLocalToWorldMatrix(Matrix4x4f& out) const;
    Matrix4x4f GetLocalToWorldMatrixNoScale() const;
    Matrix4x4f GetWorldToLocalMatrix() const;
    Matrix4x4f GetWorldToLocalMatrixNoScale() const;

    // Spatial queries.
    Vector3f TransformPoint(const Vector3f& point) const;
    Vector3f TransformVector(const Vector3f& vector) const;
    Vector3f TransformDirection(const Vector3f& direction) const;
    Vector3f InverseTransformPoint(const Vector3f& point) const;
    Vector3f InverseTransformDirection(const Vector3f& direction) const;

    // Setters. An equal value marks nothing; a NaN always counts as a change.
    // Rotations are normalised (a zero-length one becomes the identity).
    void SetLocalPosition(const Vector3f& position);
    void SetPosition(const Vector3f& position);
    void SetLocalRotation(const Quaternionf& rotation);
    void SetRotation(const Quaternionf& rotation);
    void SetLocalEulerAngles(const Vector3f& degrees, RotationOrder order = kOrderZXY);
    void SetLocalScale(const Vector3f& scale);
    void SetPositionAndRotation(const Vector3f& position, const Quaternionf& rotation);
    // Moves the transform so that its local point `localPoint` lands on `target`.
    void MoveLocalPointTo(const Vector3f& target, const Vector3f& localPoint);
    // Forms that leave queueing to the caller (who writes many transforms
    // and queues each block once).
    void SetPositionNoQueue(const Vector3f& position);
    void SetRotationNoQueue(const Quaternionf& rotation);
    void SetLocalPositionExcludingSystems(const Vector3f& position, uint64_t excludedSystems);
    void SetLocalPositionWithSystems(const Vector3f& position, uint64_t extraSystems);
    void SetLocalRotationWithSystems(const Quaternionf& rotation, uint64_t extraSystems);
    void SetLocalScaleWithSystems(const Vector3f& scale, uint64_t extraSystems);

    // The tree.
    Transform* GetParent() const { return m_Father; }
    int32_t GetChildrenCount() const { return static_cast<int32_t>(m_Children.size()); }
    // Null outside 0..count-1.
    Transform* GetChild(int32_t index) const;
    const TransformComList& GetChildren() const { return m_Children; }
    // Re-parents to `parent` (null: becomes a root); options kWorldPositionStays
    // keeps the world pose. True when done or nothing to do; false when
    // refused (being destroyed, an activation pass running - reported - or
    // the parent inside this subtree).
    bool SetParent(Transform* parent, uint32_t options = kWorldPositionStays);
    // Detaches a transform whose game object is being destroyed (mode 1).
    void RemoveFromParent(int32_t mode = 1);
    // Moves the transform among its siblings; an index beyond the end (or
    // negative) means last.
    void SetSiblingIndex(int32_t index, bool notify = true);
    void SetAsFirstSibling() { SetSiblingIndex(0, true); }
    void SetAsLastSibling() { SetSiblingIndex(2147483647, true); }
    // Position among the father's children; 0 for a root.
    int32_t GetSiblingIndex() const;
    Transform& GetRoot();
    // True when `other` is this transform or one of its ancestors.
    bool IsChildOf(const Transform& other) const;
    // The number of ancestors.
    int32_t GetDepth() const;
    // The scene of the transform's root, or null.
    NuvexScene* GetOwningScene() const;
    // Position of `child` in the children, or the end (GetChildrenCount()).
    int32_t FindChildEntry(const Transform* child) const;
    // The slot of the last transform of the subtree in depth-first order.
    int32_t GetLastDescendantIndex() const;

    // Sends the message to this game object, then to each child's subtree in
    // child order.
    void SendMessageToSubtree(const ScriptMessageId& message, MessageData& data);

    // The operations behind the script calls (TransformScriptCalls.cpp).
    // Turns the transform so that its forward axis (+z) points at the world
    // point `target`, its up axis as close to `up` as it can; with `up`
    // parallel to the direction +z is simply turned onto it, and a target at
    // the transform's own position (closer than 1e-5) changes nothing.
    void LookAt(const Vector3f& target, const Vector3f& up);
    // The child at `index`; outside 0..count-1 null, with *outError set to
    // the message the script call raises ("Transform child out of bounds").
    Transform* GetChildChecked(int32_t index, const char** outError) const;
    // SetParent keeping the world pose when `worldPositionStays`, else the
    // local values; its answer.
    bool SetParentKeepWorld(Transform* parent, bool worldPositionStays);
    // IsChildOf: true when `parent` is this transform or an ancestor.
    bool IsChildOfForward(const Transform& parent) const { return IsChildOf(parent); }

    // Path lookup (TransformPath.cpp): segments separated by "/", ".." for
    // the father, a leading "/" for a root; null on any miss.
    Transform* FindRelativeTransformWithPath(const char* path, bool activeOnly = false);

    // Bookkeeping.
    void EnsureHierarchy();
    void RebuildHierarchy();
    // Copies the values of every transform of the block into their serialized
    // fields, detaches them all from it and destroys it.
    void ReleaseHierarchyStorage();
    void FetchTRSFromHierarchy();
    void ApplySerializedTRSToHierarchy();
    void UpdateSystemInterestsFromComponents();
    // Room for `extra` more transforms in this tree's block.
    bool EnsureHierarchyCapacity(uint32_t extra);
    bool ReallocateHierarchy(uint32_t capacity);

    // The serialized values (authoritative only while there is no block).
    const Quaternionf& GetSerializedLocalRotation() const { return m_LocalRotation; }
    const Vector3f& GetSerializedLocalPosition() const { return m_LocalPosition; }
    const Vector3f& GetSerializedLocalScale() const { return m_LocalScale; }
    void SetSerializedLocalValues(const Vector3f& position, const Quaternionf& rotation, const Vector3f& scale);

    const SceneRootListLink& GetSceneRootListLink() const { return m_SceneRootLink; }

    // Serialized form (TransformTransfer.h).
    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    // The serialization backends' entries (bodies: Runtime/Serialize/TransferEntries.h).
    NUVEX_DECLARE_TRANSFER_ENTRIES

    static void InitializeClass();
    static void CleanupClass();
    // The has-changed system registered for every transform; -1 outside
    // start-up and shutdown.
    static int32_t GetHasChangedSystem();

private:
    friend class RectTransform;
    friend void UpdateTransformsFromHierarchy(TransformHierarchy& hierarchy, uint32_t index);
    friend void UpdateClonedTransformsFromHierarchy(TransformHierarchy& hierarchy, Transform* const* sourcePerSlot,
                                                    const int32_t* sourceSlotToCloneSlot, int32_t firstSlot);
    friend void AddToSceneRootList(NuvexScene* scene, Transform& transform);
    friend void RemoveFromSceneRootList(Transform& transform);
    friend struct TransformHooks;

    TransformHierarchy* SyncedHierarchy() const;
    void SetLocalPositionInternal(const Vector3f& position, uint64_t extraSystems, uint64_t excludedSystems, bool queue);
    void SetLocalRotationInternal(const Quaternionf& rotation, uint64_t extraSystems, bool queue);
    void SetLocalScaleInternal(const Vector3f& scale, uint64_t extraSystems, bool queue);
    void SetPositionInternal(const Vector3f& position, bool queue);
    void SetRotationInternal(const Quaternionf& rotation, bool queue);
    void RemoveChild(Transform* child);
    void OnDidAddComponent(Nuvex::Component* component);
    void OnDidRemoveComponent(Nuvex::Component* component);

    TransformHierarchy* m_Hierarchy;
    uint32_t m_Index;
    Quaternionf m_LocalRotation;
    Vector3f m_LocalPosition;
    Vector3f m_LocalScale;
    TransformComList m_Children;
    Transform* m_Father;
    SceneRootListLink m_SceneRootLink;
    NuvexScene* m_OwningScene;
};

// Writes the world pose (position, rotation, rotation-scale matrix as from
// GetWorldScaleMatrix) back into the slot in its parent's space; the scale
// takes what a scale vector can express. Marks like SetPositionAndRotation
// (and a scale change like SetLocalScale) without queueing.
void RestoreWorldPose(TransformHierarchy& hierarchy, uint32_t index, const Vector3f& position,
                      const Quaternionf& rotation, const Matrix3x3f& worldScale);
