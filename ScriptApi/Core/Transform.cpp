#include "ScriptApi/Core/Transform.h"
#include "ScriptApi/Core/Debug.h"

namespace NuvexEngine
{
namespace
{
// One wrapper per binding; the macro keeps the name and the signature on
// one line each.
#define TRANSFORM_NATIVE(signature, name) static constinit BindingWrapper<signature> s_Native{"NuvexEngine.Transform::" name}

Transform* TransformOf(ScriptingObjectPtr object)
{
    return static_cast<Transform*>(object);
}
}  // namespace



Vector3 Transform::get_localPosition()
{
    TRANSFORM_NATIVE(void(ScriptingObjectPtr, Vector3*), "get_localPosition_Injected(NuvexEngine.Vector3&)");
    Vector3 result;
    s_Native(this, &result);
    return result;
}

void Transform::set_localPosition(const Vector3& value)
{
    TRANSFORM_NATIVE(void(ScriptingObjectPtr, const Vector3*), "set_localPosition_Injected(NuvexEngine.Vector3&)");
    s_Native(this, &value);
}



Quaternion Transform::get_localRotation()
{
    TRANSFORM_NATIVE(void(ScriptingObjectPtr, Quaternion*), "get_localRotation_Injected(NuvexEngine.Quaternion&)");
    Quaternion result(0.0f, 0.0f, 0.0f, 0.0f);
    s_Native(this, &result);
    return result;
}

void Transform::set_localRotation(const Quaternion& value)
{
    TRANSFORM_NATIVE(void(ScriptingObjectPtr, const Quaternion*), "set_localRotation_Injected(NuvexEngine.Quaternion&)");
    s_Native(this, &value);
}



Vector3 Transform::get_lossyScale()
{
    TRANSFORM_NATIVE(void(ScriptingObjectPtr, Vector3*), "get_lossyScale_Injected(NuvexEngine.Vector3&)");
    Vector3 result;
    s_Native(this, &result);
    return result;
}

Matrix4x4 Transform::get_worldToLocalMatrix()
{
    TRANSFORM_NATIVE(void(ScriptingObjectPtr, Matrix4x4*), "get_worldToLocalMatrix_Injected(NuvexEngine.Matrix4x4&)");
    Matrix4x4 result{};
    s_Native(this, &result);
    return result;
}

Matrix4x4 Transform::get_localToWorldMatrix()
{
    TRANSFORM_NATIVE(void(ScriptingObjectPtr, Matrix4x4*), "get_localToWorldMatrix_Injected(NuvexEngine.Matrix4x4&)");
    Matrix4x4 result{};
    s_Native(this, &result);
    return result;
}

void Transform::set_parent(Transform* value)
{
    // An exact class comparison: RectTransform's own subclasses are not
    // warned about, and the test stays one pointer compare.
    static ScriptingClassPtr s_RectTransform = ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", "RectTransform");
    if (s_RectTransform != nullptr && ScriptingObjectGetClass(this) == s_RectTransform)
        Debug::LogWarning(reinterpret_cast<ScriptingObjectPtr>(ScriptingStringNew(
                              "Parent of RectTransform is being set with parent property. Consider using the SetParent method instead, with the worldPositionStays argument set to false. This will retain local orientation and scale rather than world orientation and scale, which can prevent common UI scaling issues.")),
                          this);
    SetParent(value, true);
}

Transform* Transform::get_parentInternal()
{
    TRANSFORM_NATIVE(ScriptingObjectPtr(ScriptingObjectPtr), "GetParent()");
    return TransformOf(s_Native(this));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    TRANSFORM_NATIVE(void(ScriptingObjectPtr, ScriptingObjectPtr, int32_t), "SetParent(NuvexEngine.Transform,System.Boolean)");
    s_Native(this, parent, worldPositionStays ? 1 : 0);
}

void Transform::Translate(const Vector3& translation, Space relativeTo)
{
    Vector3 position = get_position();
    if (relativeTo == Space::World)
        position = position + translation;
    else
        position = position + TransformDirection(translation);
    set_position(position);
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo)
{
    const Quaternion q = Quaternion::Euler(eulers.x, eulers.y, eulers.z);
    if (relativeTo == Space::Self)
    {
        set_localRotation(get_localRotation() * q);
        return;
    }
    // The world rotation, read afresh for each of its three uses, in the
    // order they appear: R * ((R^-1 * q) * R).
    const Quaternion first = get_rotation();
    const Quaternion inverse = Quaternion::Inverse(get_rotation());
    const Quaternion last = get_rotation();
    set_rotation(first * ((inverse * q) * last));
}

Vector3 Transform::TransformDirection(const Vector3& direction)
{
    TRANSFORM_NATIVE(void(ScriptingObjectPtr, const Vector3*, Vector3*), "TransformDirection_Injected(NuvexEngine.Vector3&,NuvexEngine.Vector3&)");
    Vector3 result;
    s_Native(this, &direction, &result);
    return result;
}

Vector3 Transform::TransformPoint(const Vector3& point)
{
    TRANSFORM_NATIVE(void(ScriptingObjectPtr, const Vector3*, Vector3*), "TransformPoint_Injected(NuvexEngine.Vector3&,NuvexEngine.Vector3&)");
    Vector3 result;
    s_Native(this, &point, &result);
    return result;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point)
{
    TRANSFORM_NATIVE(void(ScriptingObjectPtr, const Vector3*, Vector3*), "InverseTransformPoint_Injected(NuvexEngine.Vector3&,NuvexEngine.Vector3&)");
    Vector3 result;
    s_Native(this, &point, &result);
    return result;
}

void Transform::LookAt(Transform* target)
{
    if (op_Implicit(target))
        LookAt(target->get_position(), Vector3::get_up());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp)
{
    TRANSFORM_NATIVE(void(ScriptingObjectPtr, const Vector3*, const Vector3*), "Internal_LookAt_Injected(NuvexEngine.Vector3&,NuvexEngine.Vector3&)");
    s_Native(this, &worldPosition, &worldUp);
}

Transform* Transform::get_root()
{
    TRANSFORM_NATIVE(ScriptingObjectPtr(ScriptingObjectPtr), "GetRoot()");
    return TransformOf(s_Native(this));
}

int32_t Transform::get_childCount()
{
    TRANSFORM_NATIVE(int32_t(ScriptingObjectPtr), "get_childCount()");
    return s_Native(this);
}

Transform* Transform::GetChild(int32_t index)
{
    TRANSFORM_NATIVE(ScriptingObjectPtr(ScriptingObjectPtr, int32_t), "GetChild(System.Int32)");
    return TransformOf(s_Native(this, index));
}

void Transform::SetAsFirstSibling()
{
    TRANSFORM_NATIVE(void(ScriptingObjectPtr), "SetAsFirstSibling()");
    s_Native(this);
}

void Transform::SetAsLastSibling()
{
    TRANSFORM_NATIVE(void(ScriptingObjectPtr), "SetAsLastSibling()");
    s_Native(this);
}

void Transform::SetSiblingIndex(int32_t index)
{
    TRANSFORM_NATIVE(void(ScriptingObjectPtr, int32_t), "SetSiblingIndex(System.Int32)");
    s_Native(this, index);
}

int32_t Transform::GetSiblingIndex()
{
    TRANSFORM_NATIVE(int32_t(ScriptingObjectPtr), "GetSiblingIndex()");
    return s_Native(this);
}

bool Transform::IsChildOf(Transform* parent)
{
    TRANSFORM_NATIVE(bool(ScriptingObjectPtr, ScriptingObjectPtr), "IsChildOf(NuvexEngine.Transform)");
    return s_Native(this, parent);
}

Transform* Transform::Find(ScriptingStringPtr n)
{
    if (n == nullptr)
        ScriptingRaiseArgumentNullException("n");
    TRANSFORM_NATIVE(ScriptingObjectPtr(ScriptingObjectPtr, ScriptingStringPtr, int32_t),
                     "FindRelativeTransformWithPath(NuvexEngine.Transform,System.String,System.Boolean)");
    return TransformOf(s_Native(this, n, 0));
}

ScriptingObjectPtr Transform::GetEnumerator()
{
    TransformEnumerator* enumerator = ScriptNew<TransformEnumerator>();
    enumerator->m_Outer = this;
    return enumerator;
}

bool TransformEnumerator::MoveNext()
{
    const int32_t count = ScriptNotNull(m_Outer)->get_childCount();
    ++m_CurrentIndex;
    return m_CurrentIndex < count;
}

ScriptingObjectPtr TransformEnumerator::get_Current()
{
    return ScriptNotNull(m_Outer)->GetChild(m_CurrentIndex);
}
#undef TRANSFORM_NATIVE
}  // namespace NuvexEngine

NUVEX_SCRIPT_ENUM(NuvexEngine::Space, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Space");
NUVEX_SCRIPT_CLASS(NuvexEngine::Transform, NuvexEngine::Component, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Transform");
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, get_position);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, set_position);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, get_localPosition);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, set_localPosition);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, get_rotation);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, set_rotation);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, get_localRotation);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, set_localRotation);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, get_localScale);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, set_localScale);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, get_lossyScale);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, get_worldToLocalMatrix);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, get_localToWorldMatrix);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, get_eulerAngles);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, set_eulerAngles);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, get_localEulerAngles);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, set_localEulerAngles);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, get_right);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, get_up);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, get_forward);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, get_parent);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, set_parent);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, get_parentInternal);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, set_parentInternal);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Transform, "SetParent", static_cast<void (NuvexEngine::Transform::*)(NuvexEngine::Transform*)>(&NuvexEngine::Transform::SetParent));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Transform, "SetParent", static_cast<void (NuvexEngine::Transform::*)(NuvexEngine::Transform*, bool)>(&NuvexEngine::Transform::SetParent));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Transform, "Translate", static_cast<void (NuvexEngine::Transform::*)(const NuvexEngine::Vector3&, NuvexEngine::Space)>(&NuvexEngine::Transform::Translate));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Transform, "Translate", static_cast<void (NuvexEngine::Transform::*)(const NuvexEngine::Vector3&)>(&NuvexEngine::Transform::Translate));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Transform, "Rotate", static_cast<void (NuvexEngine::Transform::*)(const NuvexEngine::Vector3&, NuvexEngine::Space)>(&NuvexEngine::Transform::Rotate));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Transform, "Rotate", static_cast<void (NuvexEngine::Transform::*)(const NuvexEngine::Vector3&)>(&NuvexEngine::Transform::Rotate));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Transform, "Rotate", static_cast<void (NuvexEngine::Transform::*)(float, float, float)>(&NuvexEngine::Transform::Rotate));
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, TransformDirection);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, TransformPoint);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, InverseTransformPoint);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Transform, "LookAt", static_cast<void (NuvexEngine::Transform::*)(NuvexEngine::Transform*)>(&NuvexEngine::Transform::LookAt));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Transform, "LookAt", static_cast<void (NuvexEngine::Transform::*)(const NuvexEngine::Vector3&)>(&NuvexEngine::Transform::LookAt));
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Transform, "LookAt", static_cast<void (NuvexEngine::Transform::*)(const NuvexEngine::Vector3&, const NuvexEngine::Vector3&)>(&NuvexEngine::Transform::LookAt));
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, get_root);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, get_childCount);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, GetChild);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, SetAsFirstSibling);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, SetAsLastSibling);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, SetSiblingIndex);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, GetSiblingIndex);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, IsChildOf);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, Find);
NUVEX_SCRIPT_METHOD(NuvexEngine::Transform, GetEnumerator);
NUVEX_SCRIPT_NESTED_CLASS(NuvexEngine::TransformEnumerator, ScriptingObject, NuvexEngine::Transform, "Enumerator", kScriptingClassSealed);
NUVEX_SCRIPT_IMPLEMENTS(NuvexEngine::TransformEnumerator, ScriptingIEnumerator);
NUVEX_SCRIPT_FIELD(NuvexEngine::TransformEnumerator, m_Outer, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(NuvexEngine::TransformEnumerator, m_CurrentIndex, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(NuvexEngine::TransformEnumerator, MoveNext);
NUVEX_SCRIPT_METHOD(NuvexEngine::TransformEnumerator, get_Current);
NUVEX_SCRIPT_METHOD(NuvexEngine::TransformEnumerator, Reset);
// Object's clone under a parent names the Transform class.
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Object, "Instantiate",
                       static_cast<NuvexEngine::Object* (*)(NuvexEngine::Object*, NuvexEngine::Transform*, bool)>(&NuvexEngine::Object::Instantiate));
