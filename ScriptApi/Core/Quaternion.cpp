#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/SharedInternals/BindingWrapper.h"
#include "ScriptApi/SharedInternals/NuvexString.h"

// The statics of Quaternion are constants: they need no initialiser run
// before the members that read them.

namespace NuvexEngine
{
bool Quaternion::Equals(ScriptingObjectPtr other) const
{
    const Quaternion* value = ScriptUnboxExact<Quaternion>(other);
    return value != nullptr && Equals(*value);
}

ScriptingStringPtr Quaternion::ToString() const
{
    return FormatBoxed("({0:F1}, {1:F1}, {2:F1}, {3:F1})", x, y, z, w);
}

// Every static operation copies its inputs into locals of its own, zeroes
// the result local and passes the addresses in the binding's order.

Quaternion Quaternion::Internal_FromEulerRad(const Vector3& euler)
{
    static constinit BindingWrapper<void(Vector3*, Quaternion*)> s_Native{
        "NuvexEngine.Quaternion::Internal_FromEulerRad_Injected(NuvexEngine.Vector3&,NuvexEngine.Quaternion&)"};
    Vector3 input = euler;
    Quaternion result = {};
    s_Native(&input, &result);
    return result;
}

Vector3 Quaternion::Internal_ToEulerRad(const Quaternion& rotation)
{
    static constinit BindingWrapper<void(Quaternion*, Vector3*)> s_Native{
        "NuvexEngine.Quaternion::Internal_ToEulerRad_Injected(NuvexEngine.Quaternion&,NuvexEngine.Vector3&)"};
    Quaternion input = rotation;
    Vector3 result = {};
    s_Native(&input, &result);
    return result;
}

Quaternion Quaternion::Euler(float x, float y, float z)
{
    const Vector3 degrees(x, y, z);
    return Internal_FromEulerRad(degrees * kRadiansPerDegree);
}

Quaternion Quaternion::Euler(const Vector3& euler)
{
    return Internal_FromEulerRad(euler * kRadiansPerDegree);
}

Vector3 Quaternion::get_eulerAngles() const
{
    const Vector3 degrees = Internal_ToEulerRad(*this) * kDegreesPerRadian;
    return Vector3(WrapEulerDegrees(degrees.x), WrapEulerDegrees(degrees.y), WrapEulerDegrees(degrees.z));
}

void Quaternion::set_eulerAngles(const Vector3& value)
{
    *this = Internal_FromEulerRad(value * kRadiansPerDegree);
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis)
{
    static constinit BindingWrapper<void(float, Vector3*, Quaternion*)> s_Native{
        "NuvexEngine.Quaternion::AngleAxis_Injected(System.Single,NuvexEngine.Vector3&,NuvexEngine.Quaternion&)"};
    Vector3 input = axis;
    Quaternion result = {};
    s_Native(angle, &input, &result);
    return result;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards)
{
    static constinit BindingWrapper<void(Vector3*, Vector3*, Quaternion*)> s_Native{
        "NuvexEngine.Quaternion::LookRotation_Injected(NuvexEngine.Vector3&,NuvexEngine.Vector3&,NuvexEngine.Quaternion&)"};
    Vector3 forwardCopy = forward;
    Vector3 upCopy = upwards;
    Quaternion result = {};
    s_Native(&forwardCopy, &upCopy, &result);
    return result;
}

Quaternion Quaternion::LookRotation(const Vector3& forward)
{
    return LookRotation(forward, Vector3::get_up());
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection)
{
    static constinit BindingWrapper<void(Vector3*, Vector3*, Quaternion*)> s_Native{
        "NuvexEngine.Quaternion::FromToRotation_Injected(NuvexEngine.Vector3&,NuvexEngine.Vector3&,NuvexEngine.Quaternion&)"};
    Vector3 from = fromDirection;
    Vector3 to = toDirection;
    Quaternion result = {};
    s_Native(&from, &to, &result);
    return result;
}

Quaternion Quaternion::Inverse(const Quaternion& rotation)
{
    static constinit BindingWrapper<void(Quaternion*, Quaternion*)> s_Native{
        "NuvexEngine.Quaternion::Inverse_Injected(NuvexEngine.Quaternion&,NuvexEngine.Quaternion&)"};
    Quaternion input = rotation;
    Quaternion result = {};
    s_Native(&input, &result);
    return result;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    static constinit BindingWrapper<void(Quaternion*, Quaternion*, float, Quaternion*)> s_Native{
        "NuvexEngine.Quaternion::Slerp_Injected(NuvexEngine.Quaternion&,NuvexEngine.Quaternion&,System.Single,NuvexEngine.Quaternion&)"};
    Quaternion from = a;
    Quaternion to = b;
    Quaternion result = {};
    s_Native(&from, &to, t, &result);
    return result;
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    static constinit BindingWrapper<void(Quaternion*, Quaternion*, float, Quaternion*)> s_Native{
        "NuvexEngine.Quaternion::Lerp_Injected(NuvexEngine.Quaternion&,NuvexEngine.Quaternion&,System.Single,NuvexEngine.Quaternion&)"};
    Quaternion from = a;
    Quaternion to = b;
    Quaternion result = {};
    s_Native(&from, &to, t, &result);
    return result;
}
}  // namespace NuvexEngine

NUVEX_SCRIPT_STRUCT(NuvexEngine::Quaternion, "NuvexEngine.CoreModule.dll", "NuvexEngine", "Quaternion",
                    kScriptingClassPublic | kScriptingClassSerializable);
NUVEX_SCRIPT_FIELD(NuvexEngine::Quaternion, x);
NUVEX_SCRIPT_FIELD(NuvexEngine::Quaternion, y);
NUVEX_SCRIPT_FIELD(NuvexEngine::Quaternion, z);
NUVEX_SCRIPT_FIELD(NuvexEngine::Quaternion, w);
NUVEX_SCRIPT_STATIC_FIELD(NuvexEngine::Quaternion, identityQuaternion, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD_AS(NuvexEngine::Quaternion, "Equals",
                       static_cast<bool (NuvexEngine::Quaternion::*)(ScriptingObjectPtr) const>(&NuvexEngine::Quaternion::Equals));
NUVEX_SCRIPT_METHOD(NuvexEngine::Quaternion, GetHashCode);
NUVEX_SCRIPT_METHOD(NuvexEngine::Quaternion, ToString);
NUVEX_SCRIPT_METHOD(NuvexEngine::Quaternion, get_identity);
