#pragma once
// NuvexEngine.RectTransform, the script view of the engine's UI transform:
// the five stored quantities (anchors, anchored position, size delta,
// pivot) through the engine, everything else (offsets, corners, edge
// placement, sizing against the parent) computed here from fresh reads,
// and the static event through which the engine asks layout code to drive
// its properties again. Main thread, except adding and removing listeners,
// which is lock-free and safe from any thread.
#include <cstdint>
#include "Runtime/Scripting/ScriptDelegate.h"
#include "ScriptApi/Core/Rect.h"
#include "ScriptApi/Core/Transform.h"
#include "ScriptApi/Core/Vector2.h"

namespace NuvexEngine
{
class RectTransform : public Transform
{
public:
    enum class Edge : int32_t
    {
        Left = 0,
        Right = 1,
        Top = 2,
        Bottom = 3
    };
    enum class Axis : int32_t
    {
        Horizontal = 0,
        Vertical = 1
    };
    class ReapplyDrivenProperties : public ScriptingDelegate
    {
    public:
        void Invoke(RectTransform* driven) { InvokeEntries(driven); }
    };

    Rect get_rect();
    Vector2 get_anchorMin();
    void set_anchorMin(const Vector2& value);
    Vector2 get_anchorMax();
    void set_anchorMax(const Vector2& value);
    Vector2 get_anchoredPosition();
    void set_anchoredPosition(const Vector2& value);
    Vector2 get_sizeDelta();
    void set_sizeDelta(const Vector2& value);
    Vector2 get_pivot();
    void set_pivot(const Vector2& value);
    // The anchored position from x and y; only z of the local position.
    void set_anchoredPositionWithZ(const Vector3& value);

    Vector2 get_offsetMin();
    // The size delta is written first, then the anchored position.
    void set_offsetMin(const Vector2& value);
    Vector2 get_offsetMax();
    void set_offsetMax(const Vector2& value);

    // Bottom-left, top-left, top-right, bottom-right into elements 0-3; a
    // null or shorter array is logged as an error and left untouched.
    void GetLocalCorners(ScriptingArrayOf<Vector3>* corners);
    // The same through the local-to-world matrix (projective multiply).
    void GetWorldCorners(ScriptingArrayOf<Vector3>* corners);
    // An edge value outside 0-3 behaves as Left.
    void PlaceAtParentEdge(Edge edge, float inset, float size);
    // System.IndexOutOfRangeException for an axis other than 0 and 1.
    void SetSizeAlongAxis(Axis axis, float size);
    // The size of a live RectTransform parent, else (0, 0).
    Vector2 ParentRectSize();

    static void add_reapplyDrivenProperties(ReapplyDrivenProperties* value);
    static void remove_reapplyDrivenProperties(ReapplyDrivenProperties* value);
    // Called by the engine; a listener's exception reaches the engine.
    static void SendReapplyDrivenProperties(RectTransform* driven);

    // The event's listeners, null when there are none.
    static ReapplyDrivenProperties* s_ReapplyDrivenProperties;
};
}  // namespace NuvexEngine
