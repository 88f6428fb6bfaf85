#pragma once
// NuvexEngine.Transform, the script face of the engine's transform: world
// and local position, rotation and scale, the hierarchy, sibling order,
// conversions, look-at, find by path and child enumeration. It keeps no
// state: every read asks the engine anew, every write goes straight
// through (a null or destroyed transform raises System.NullReferenceException
// from the first native it reaches). Main thread only.
#include <cstdint>
#include "ScriptApi/Core/Component.h"
#include "ScriptApi/Core/Matrix4x4.h"
#include "ScriptApi/Core/Object.h"
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Vector3.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"

namespace NuvexEngine
{
enum class Space : int32_t
{
    World = 0,
    Self = 1
};

class Transform : public Component
{
public:
    // The members game code calls most are inline: one call into the
    // engine's binding, nothing around it.
    Vector3 get_position()
    {
        static constinit BindingWrapper<void(ScriptingObjectPtr, Vector3*)> s_Native{"NuvexEngine.Transform::get_position_Injected(NuvexEngine.Vector3&)"};
        Vector3 result;
        s_Native(this, &result);
        return result;
    }
    void set_position(const Vector3& value)
    {
        static constinit BindingWrapper<void(ScriptingObjectPtr, const Vector3*)> s_Native{"NuvexEngine.Transform::set_position_Injected(NuvexEngine.Vector3&)"};
        s_Native(this, &value);
    }
    Vector3 get_localPosition();
    void set_localPosition(const Vector3& value);
    Quaternion get_rotation()
    {
        static constinit BindingWrapper<void(ScriptingObjectPtr, Quaternion*)> s_Native{"NuvexEngine.Transform::get_rotation_Injected(NuvexEngine.Quaternion&)"};
        Quaternion result(0.0f, 0.0f, 0.0f, 0.0f);
        s_Native(this, &result);
        return result;
    }
    void set_rotation(const Quaternion& value)
    {
        static constinit BindingWrapper<void(ScriptingObjectPtr, const Quaternion*)> s_Native{"NuvexEngine.Transform::set_rotation_Injected(NuvexEngine.Quaternion&)"};
        s_Native(this, &value);
    }
    Quaternion get_localRotation();
    void set_localRotation(const Quaternion& value);
    Vector3 get_localScale()
    {
        static constinit BindingWrapper<void(ScriptingObjectPtr, Vector3*)> s_Native{"NuvexEngine.Transform::get_localScale_Injected(NuvexEngine.Vector3&)"};
        Vector3 result;
        s_Native(this, &result);
        return result;
    }
    void set_localScale(const Vector3& value)
    {
        static constinit BindingWrapper<void(ScriptingObjectPtr, const Vector3*)> s_Native{"NuvexEngine.Transform::set_localScale_Injected(NuvexEngine.Vector3&)"};
        s_Native(this, &value);
    }
    Vector3 get_lossyScale();
    Matrix4x4 get_worldToLocalMatrix();
    Matrix4x4 get_localToWorldMatrix();

    Vector3 get_eulerAngles() { return get_rotation().get_eulerAngles(); }
    void set_eulerAngles(const Vector3& value) { set_rotation(Quaternion::Euler(value)); }
    Vector3 get_localEulerAngles() { return get_localRotation().get_eulerAngles(); }
    void set_localEulerAngles(const Vector3& value) { set_localRotation(Quaternion::Euler(value)); }
    Vector3 get_right() { return get_rotation() * Vector3::get_right(); }
    Vector3 get_up() { return get_rotation() * Vector3::get_up(); }
    Vector3 get_forward() { return get_rotation() * Vector3::get_forward(); }

    Transform* get_parent() { return get_parentInternal(); }
    // A RectTransform (exactly) warns first: its layout is better kept with
    // SetParent(parent, false). Keeps the world pose.
    void set_parent(Transform* value);
    Transform* get_parentInternal();
    void set_parentInternal(Transform* value) { SetParent(value, true); }
    void SetParent(Transform* parent) { SetParent(parent, true); }
    void SetParent(Transform* parent, bool worldPositionStays);

    // Space World (0) adds the translation as given; any other value turns
    // it by this transform's rotation first.
    void Translate(const Vector3& translation, Space relativeTo);
    void Translate(const Vector3& translation) { Translate(translation, Space::Self); }
    // Space Self (1) turns about the local axes; any other value about the
    // world axes.
    void Rotate(const Vector3& eulers, Space relativeTo);
    void Rotate(const Vector3& eulers) { Rotate(eulers, Space::Self); }
    void Rotate(float xAngle, float yAngle, float zAngle) { Rotate(Vector3(xAngle, yAngle, zAngle), Space::Self); }

    Vector3 TransformDirection(const Vector3& direction);
    Vector3 TransformPoint(const Vector3& point);
    Vector3 InverseTransformPoint(const Vector3& point);

    // Nothing happens for a null or destroyed target.
    void LookAt(Transform* target);
    void LookAt(const Vector3& worldPosition) { LookAt(worldPosition, Vector3::get_up()); }
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp);

    Transform* get_root();
    int32_t get_childCount();
    // NuvexException "Transform child out of bounds" outside 0 .. count-1.
    Transform* GetChild(int32_t index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    void SetSiblingIndex(int32_t index);
    int32_t GetSiblingIndex();
    // True for this transform itself too; System.ArgumentNullException
    // ("parent") for a null or destroyed parent.
    bool IsChildOf(Transform* parent);
    // A relative path ("a/b", "..", a leading "/" from the scene roots);
    // "" is this transform; null when nothing matches.
    // System.ArgumentNullException ("n") for a null name.
    Transform* Find(ScriptingStringPtr n);

    ScriptingObjectPtr GetEnumerator();
};

// The children of a transform, read afresh on every step.
class TransformEnumerator : public ScriptingObject, public ScriptingIEnumerator
{
public:
    Transform* m_Outer;
    int32_t m_CurrentIndex;

    void Construct() { m_CurrentIndex = -1; }
    bool MoveNext() override;
    ScriptingObjectPtr get_Current() override;
    void Reset() override { m_CurrentIndex = -1; }
};
}  // namespace NuvexEngine
