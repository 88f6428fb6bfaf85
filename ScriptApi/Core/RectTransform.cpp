#include "ScriptApi/Core/RectTransform.h"
#include "ScriptApi/Core/Debug.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
RectTransform::ReapplyDrivenProperties* RectTransform::s_ReapplyDrivenProperties = nullptr;

namespace
{
#define RECT_TRANSFORM_NATIVE(signature, name) static constinit BindingWrapper<signature> s_Native{"NuvexEngine.RectTransform::" name}

// The vector indexer's check: a component index other than 0 and 1 raises
// before anything is written.
float& RectTransformComponent(Vector2& vector, int32_t index)
{
    if (index != 0 && index != 1)
        ScriptingRaiseCorlibException("System", "IndexOutOfRangeException", "Invalid Vector2 index!");
    return vector[index];
}

void RectTransformPublish(RectTransform::ReapplyDrivenProperties* value, bool add)
{
    using Listener = RectTransform::ReapplyDrivenProperties;
    Listener* read = RectTransform::s_ReapplyDrivenProperties;
    for (;;)
    {
        ScriptingDelegate* changed = add ? ScriptingDelegateCombine(read, value) : ScriptingDelegateRemove(read, value);
        Listener* next = ScriptCast<Listener>(changed);
        Listener* found = ScriptInterlockedCompareExchange(&RectTransform::s_ReapplyDrivenProperties, next, read);
        if (found == read)
            return;
        read = found;
    }
}
}  // namespace

Rect RectTransform::get_rect()
{
    RECT_TRANSFORM_NATIVE(void(ScriptingObjectPtr, Rect*), "get_rect_Injected(NuvexEngine.Rect&)");
    Rect result;
    s_Native(this, &result);
    return result;
}

Vector2 RectTransform::get_anchorMin()
{
    RECT_TRANSFORM_NATIVE(void(ScriptingObjectPtr, Vector2*), "get_anchorMin_Injected(NuvexEngine.Vector2&)");
    Vector2 result;
    s_Native(this, &result);
    return result;
}

void RectTransform::set_anchorMin(const Vector2& value)
{
    RECT_TRANSFORM_NATIVE(void(ScriptingObjectPtr, const Vector2*), "set_anchorMin_Injected(NuvexEngine.Vector2&)");
    s_Native(this, &value);
}

Vector2 RectTransform::get_anchorMax()
{
    RECT_TRANSFORM_NATIVE(void(ScriptingObjectPtr, Vector2*), "get_anchorMax_Injected(NuvexEngine.Vector2&)");
    Vector2 result;
    s_Native(this, &result);
    return result;
}

void RectTransform::set_anchorMax(const Vector2& value)
{
    RECT_TRANSFORM_NATIVE(void(ScriptingObjectPtr, const Vector2*), "set_anchorMax_Injected(NuvexEngine.Vector2&)");
    s_Native(this, &value);
}

Vector2 RectTransform::get_anchoredPosition()
{
    RECT_TRANSFORM_NATIVE(void(ScriptingObjectPtr, Vector2*), "get_anchoredPosition_Injected(NuvexEngine.Vector2&)");
    Vector2 result;
    s_Native(this, &result);
    return result;
}

void RectTransform::set_anchoredPosition(const Vector2& value)
{
    RECT_TRANSFORM_NATIVE(void(ScriptingObjectPtr, const Vector2*), "set_anchoredPosition_Injected(NuvexEngine.Vector2&)");
    s_Native(this, &value);
}

Vector2 RectTransform::get_sizeDelta()
{
    RECT_TRANSFORM_NATIVE(void(ScriptingObjectPtr, Vector2*), "get_sizeDelta_Injected(NuvexEngine.Vector2&)");
    Vector2 result;
    s_Native(this, &result);
    return result;
}

void RectTransform::set_sizeDelta(const Vector2& value)
{
    RECT_TRANSFORM_NATIVE(void(ScriptingObjectPtr, const Vector2*), "set_sizeDelta_Injected(NuvexEngine.Vector2&)");
    s_Native(this, &value);
}

Vector2 RectTransform::get_pivot()
{
    RECT_TRANSFORM_NATIVE(void(ScriptingObjectPtr, Vector2*), "get_pivot_Injected(NuvexEngine.Vector2&)");
    Vector2 result;
    s_Native(this, &result);
    return result;
}

void RectTransform::set_pivot(const Vector2& value)
{
    RECT_TRANSFORM_NATIVE(void(ScriptingObjectPtr, const Vector2*), "set_pivot_Injected(NuvexEngine.Vector2&)");
    s_Native(this, &value);
}
#undef RECT_TRANSFORM_NATIVE

void RectTransform::set_anchoredPositionWithZ(const Vector3& value)
{
    set_anchoredPosition(Vector2(value.x, value.y));
    Vector3 local = get_localPosition();
    local.z = value.z;
    set_localPosition(local);
}

Vector2 RectTransform::get_offsetMin()
{
    return get_anchoredPosition() - Vector2::Scale(get_sizeDelta(), get_pivot());
}

void RectTransform::set_offsetMin(const Vector2& value)
{
    const Vector2 change = value - (get_anchoredPosition() - Vector2::Scale(get_sizeDelta(), get_pivot()));
    set_sizeDelta(get_sizeDelta() - change);
    set_anchoredPosition(get_anchoredPosition() + Vector2::Scale(change, Vector2::get_one() - get_pivot()));
}

Vector2 RectTransform::get_offsetMax()
{
    return get_anchoredPosition() + Vector2::Scale(get_sizeDelta(), Vector2::get_one() - get_pivot());
}

void RectTransform::set_offsetMax(const Vector2& value)
{
    const Vector2 change = value - (get_anchoredPosition() + Vector2::Scale(get_sizeDelta(), Vector2::get_one() - get_pivot()));
    set_sizeDelta(get_sizeDelta() + change);
    set_anchoredPosition(get_anchoredPosition() + Vector2::Scale(change, get_pivot()));
}

void RectTransform::GetLocalCorners(ScriptingArrayOf<Vector3>* corners)
{
    if (corners == nullptr || corners->Length() < 4)
    {
        Debug::LogError(reinterpret_cast<ScriptingObjectPtr>(ScriptingStringNew("Calling GetLocalCorners with an array that is null or has less than 4 elements.")));
        return;
    }
    const Rect r = get_rect();
    const float x0 = r.get_x();
    const float y0 = r.get_y();
    const float x1 = r.get_x() + r.get_width();
    const float y1 = r.get_y() + r.get_height();
    (*corners)[0] = Vector3(x0, y0, 0.0f);
    (*corners)[1] = Vector3(x0, y1, 0.0f);
    (*corners)[2] = Vector3(x1, y1, 0.0f);
    (*corners)[3] = Vector3(x1, y0, 0.0f);
}

void RectTransform::GetWorldCorners(ScriptingArrayOf<Vector3>* corners)
{
    if (corners == nullptr || corners->Length() < 4)
    {
        Debug::LogError(reinterpret_cast<ScriptingObjectPtr>(ScriptingStringNew("Calling GetWorldCorners with an array that is null or has less than 4 elements.")));
        return;
    }
    GetLocalCorners(corners);
    const Matrix4x4 toWorld = get_localToWorldMatrix();
    for (int i = 0; i < 4; ++i)
        (*corners)[i] = toWorld.MultiplyPoint((*corners)[i]);
}

void RectTransform::PlaceAtParentEdge(Edge edge, float inset, float size)
{
    const int32_t axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool far = edge == Edge::Right || edge == Edge::Top;
    const float anchorValue = far ? 1.0f : 0.0f;

    Vector2 anchor = get_anchorMin();
    anchor[axis] = anchorValue;
    set_anchorMin(anchor);
    anchor = get_anchorMax();
    anchor[axis] = anchorValue;
    set_anchorMax(anchor);

    Vector2 sizeDelta = get_sizeDelta();
    sizeDelta[axis] = size;
    set_sizeDelta(sizeDelta);

    Vector2 position = get_anchoredPosition();
    const float pivot = get_pivot()[axis];
    position[axis] = far ? -inset - (1.0f - pivot) * size : inset + size * pivot;
    set_anchoredPosition(position);
}

void RectTransform::SetSizeAlongAxis(Axis axis, float size)
{
    const int32_t index = static_cast<int32_t>(axis);
    Vector2 parentSize = ParentRectSize();
    Vector2 sizeDelta = get_sizeDelta();
    Vector2 anchorMax = get_anchorMax();
    Vector2 anchorMin = get_anchorMin();
    const float value = size - RectTransformComponent(parentSize, index) * (RectTransformComponent(anchorMax, index) - RectTransformComponent(anchorMin, index));
    RectTransformComponent(sizeDelta, index) = value;
    set_sizeDelta(sizeDelta);
}

Vector2 RectTransform::ParentRectSize()
{
    RectTransform* parent = ScriptAs<RectTransform>(get_parent());
    if (!op_Implicit(parent))
        return Vector2(0.0f, 0.0f);
    const Rect r = parent->get_rect();
    return Vector2(r.get_width(), r.get_height());
}

void RectTransform::add_reapplyDrivenProperties(ReapplyDrivenProperties* value)
{
    RectTransformPublish(value, true);
}

void RectTransform::remove_reapplyDrivenProperties(ReapplyDrivenProperties* value)
{
    RectTransformPublish(value, false);
}

void RectTransform::SendReapplyDrivenProperties(RectTransform* driven)
{
    if (ReapplyDrivenProperties* listeners = s_ReapplyDrivenProperties)
        listeners->Invoke(driven);
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_CLASS(NuvexEngine::RectTransform, NuvexEngine::Transform, "NuvexEngine.CoreModule.dll", "NuvexEngine", "RectTransform");
NUVEX_SCRIPT_NESTED_CLASS(NuvexEngine::RectTransform::ReapplyDrivenProperties, ScriptingDelegate, NuvexEngine::RectTransform, "ReapplyDrivenProperties",
                          kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform::ReapplyDrivenProperties, Invoke);
NUVEX_SCRIPT_STATIC_FIELD(NuvexEngine::RectTransform, s_ReapplyDrivenProperties, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, get_rect);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, get_anchorMin);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, set_anchorMin);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, get_anchorMax);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, set_anchorMax);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, get_anchoredPosition);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, set_anchoredPosition);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, get_sizeDelta);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, set_sizeDelta);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, get_pivot);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, set_pivot);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, set_anchoredPositionWithZ);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, get_offsetMin);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, set_offsetMin);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, get_offsetMax);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, set_offsetMax);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, GetLocalCorners);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, GetWorldCorners);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, PlaceAtParentEdge);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, SetSizeAlongAxis);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, ParentRectSize);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, add_reapplyDrivenProperties);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, remove_reapplyDrivenProperties);
NUVEX_SCRIPT_METHOD(NuvexEngine::RectTransform, SendReapplyDrivenProperties);
NUVEX_SCRIPT_ENUM(NuvexEngine::RectTransform::Edge, "NuvexEngine.CoreModule.dll", "NuvexEngine", "RectTransform/Edge");
NUVEX_SCRIPT_ENUM(NuvexEngine::RectTransform::Axis, "NuvexEngine.CoreModule.dll", "NuvexEngine", "RectTransform/Axis");
