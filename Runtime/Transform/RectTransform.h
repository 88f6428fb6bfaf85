#pragma once
// A transform placed inside the rectangle of its parent by anchors, pivot,
// size delta and anchored position: the layout model of UI canvases. The
// transform's local position is kept consistent with those values both
// ways: changing them moves the transform; moving the transform by other
// means (scripts, animation, re-parenting) updates the anchored position
// through a change system, lazily, the next time a value is read or a
// setter runs, or in the player loop's pass. Every change of a rectangle's
// size reaches the child rect transforms and is announced with
// "OnRectTransformDimensionsChange" (children first).
//
// Main thread only. A rect transform whose parent is not one measures
// against an empty rectangle at the parent's origin.
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Transform/Transform.h"

// A rectangle: position of its lower-left corner and its size.
struct TransformRect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

inline bool operator==(const TransformRect& a, const TransformRect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

class RectTransform : public Transform
{
public:
    // What keeping the world pose records before a re-parenting.
    struct WorldPose
    {
        Vector3f position{};
        Vector2f size{};
    };
    // Results of UpdateRect.
    enum UpdateRectResult : uint32_t
    {
        kPositionChanged = 1,
        kRectChanged = 2
    };

    RectTransform(MemLabelId label, ObjectCreationMode mode);
    ~RectTransform() override;
    const NativeTypeRecord* GetType() const override;
    void PostLoadSetup(int32_t mode) override;
    void Reset() override;
    // Without a SpriteRenderer nothing; otherwise the size (and pivot) of its sprite.
    void ResetToDefaults() override;
    // Mode 1 tells the subtree "OnRectTransformRemoved".
    void Deactivate(int32_t operation) override;
    void ResetAfterReplacement() override;

    // Setters: a value within 10 units in the last place of the stored one
    // (per component) changes nothing.
    void SetAnchorMin(const Vector2f& value);
    void SetAnchorMax(const Vector2f& value);
    void SetAnchoredPosition(const Vector2f& value);
    void SetSizeDelta(const Vector2f& value);
    void SetPivot(const Vector2f& value);

    // Synchronised with pending transform changes first.
    Vector2f GetAnchoredPosition();
    TransformRect GetRect();
    // As stored.
    const Vector2f& GetAnchorMin() const { return m_AnchorMin; }
    const Vector2f& GetAnchorMax() const { return m_AnchorMax; }
    const Vector2f& GetSizeDelta() const { return m_SizeDelta; }
    const Vector2f& GetPivot() const { return m_Pivot; }
    bool IsRectDirty() const { return m_RectDirty; }

    // Takes pending transform changes of this rect transform (and of the
    // topmost consecutive ancestor with pending changes, and its subtree)
    // into the anchored positions. Nothing when nested inside another
    // operation of this class.
    void UpdateFromTransformChanges(bool notify);
    void UpdateAnchoredPositionFromLocal(bool notify);
    // Puts the transform at its pivot position and recomputes the rect.
    uint32_t UpdateRect();
    // UpdateRect, and when the rect changed the same for every child rect
    // transform, then (with notify) "OnRectTransformDimensionsChange".
    void UpdateRectAndChildren(bool notify);
    // Every rect transform with a pending change (the player loop's pass).
    static void UpdateAllFromTransformChanges();

    // Keeping the world pose across a re-parenting.
    WorldPose KeepWorldPoseBefore();
    void KeepWorldPoseAfter(const WorldPose& pose);

    // Lets script-side layout re-apply the properties it drives.
    void SendReapplyDrivenProperties();

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer);
    // The serialization backends' entries (bodies: Runtime/Serialize/TransferEntries.h).
    NUVEX_DECLARE_TRANSFER_ENTRIES

    static void InitializeClass();
    static void CleanupClass();
    static int32_t GetChangeSystem();
    static int32_t GetParentHierarchyChangeSystem();

private:
    friend struct TransformHooks;

    template<typename T>
    void SetValue(T& field, const T& value);
    void GetAnchorReferencePoints(Vector2f& anchorMin, Vector2f& anchorMax);
    Vector2f PivotPositionInParent(const Vector2f& anchorMin, const Vector2f& anchorMax) const;
    TransformRect RectInParent(const Vector2f& anchorMin, const Vector2f& anchorMax) const;
    uint64_t OwnSystemBit() const;
    void SetDefaults(bool keepAnchoredPosition);
    void OnBeforeTransformParentChanged();

    TransformRect m_Rect;
    Vector2f m_AnchorMin;
    Vector2f m_AnchorMax;
    Vector2f m_AnchoredPosition;
    Vector2f m_SizeDelta;
    Vector2f m_Pivot;
    bool m_AnchorsAuthoritative;
    bool m_RectDirty;
};

// What rect transforms need of neighbouring systems, installed by them:
// the managed static call that re-applies driven properties (made only while
// the scripting manager exists), and the sprite of a game object's
// SpriteRenderer, for the size of new rect transforms.
struct RectTransformSpriteInfo
{
    float rectWidth = 0.0f;   // the sprite's m_Rect size in pixels
    float rectHeight = 0.0f;
    float pixelsToUnits = 0.0f;
    Vector3f boundsCenter{};  // the sprite's bounds
    Vector3f boundsExtent{};
};
struct RectTransformServices
{
    void (*sendReapplyDrivenProperties)(RectTransform& rectTransform) = nullptr;
    // False when the renderer has no sprite.
    bool (*getSprite)(Nuvex::Component& spriteRenderer, RectTransformSpriteInfo& out) = nullptr;
};
const RectTransformServices& GetRectTransformServices();
void SetRectTransformServices(const RectTransformServices& services);

// The update of the player loop's rect-transform system: the function
// RectTransform::InitializeClass stores in the slot of
// "PostLateUpdate/UpdateRectTransform" for the loop to call once a frame
// (null outside start-up and shutdown).
using NativePlayerLoopFunction = void (*)();
NativePlayerLoopFunction GetRectTransformPlayerLoopFunction();

// True when the transform's class is exactly RectTransform (not a subclass).
bool IsExactRectTransform(const Transform* transform);

// True when a and b are within 10 units in the last place of each other
// (values of different sign only when they compare equal: +0 and -0).
bool CompareApproximatelyUlps(float a, float b, int32_t maxUlps = 10);
