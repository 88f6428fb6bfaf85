#include "Runtime/ScriptBindings/MathBindings.h"
#include <cmath>
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Scripting/ScriptStringCRC32.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace
{
// Below this length a look or from-to vector has no direction.
const float kMathBindingsDirectionEpsilon = 0.00001f;

float MathBindingsClamp01(float t)
{
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

// a + (b - a) * t divided by its length, the length summed from x up.
Quaternionf MathBindingsNormalizedBlend(const Quaternionf& a, const Quaternionf& b, float t)
{
    const Quaternionf blend(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t);
    const float length = std::sqrt(blend.w * blend.w + (blend.z * blend.z + (blend.y * blend.y + blend.x * blend.x)));
    return Quaternionf(blend.x / length, blend.y / length, blend.z / length, blend.w / length);
}
}  // namespace

namespace Matrix4x4_Bindings
{
void TRS_Injected(const Vector3f* position, const Quaternionf* rotation, const Vector3f* scale, Matrix4x4f* out)
{
    out->SetTRS(*position, *rotation, *scale);
}

void Inverse_Injected(const Matrix4x4f* m, Matrix4x4f* out)
{
    // InvertFull leaves the zero matrix for a singular one.
    m->InvertFull(*out);
}

void Ortho_Injected(float left, float right, float bottom, float top, float zNear, float zFar, Matrix4x4f* out)
{
    out->SetOrtho(left, right, bottom, top, zNear, zFar);
}

void Frustum_Injected(float left, float right, float bottom, float top, float zNear, float zFar, Matrix4x4f* out)
{
    out->SetFrustum(left, right, bottom, top, zNear, zFar);
}

void DecomposeProjection_Injected(const Matrix4x4f* m, FrustumPlanes* out)
{
    *out = DecomposeProjection(*m);
}
}  // namespace Matrix4x4_Bindings

namespace Quaternion_Bindings
{
void FromToRotation_Injected(const Vector3f* from, const Vector3f* to, Quaternionf* out)
{
    *out = FromToQuaternionSafe(*from, *to);
}

void Inverse_Injected(const Quaternionf* q, Quaternionf* out)
{
    *out = Quaternionf(-q->x, -q->y, -q->z, q->w);
}

void Slerp_Injected(const Quaternionf* a, const Quaternionf* b, float t, Quaternionf* out)
{
    *out = Slerp(*a, *b, MathBindingsClamp01(t));
}

void Lerp_Injected(const Quaternionf* a, const Quaternionf* b, float t, Quaternionf* out)
{
    const float clamped = MathBindingsClamp01(t);
    const Quaternionf target = Dot(*a, *b) < 0.0f ? -*b : *b;
    *out = MathBindingsNormalizedBlend(*a, target, clamped);
}

void Internal_FromEulerRad_Injected(const Vector3f* euler, Quaternionf* out)
{
    *out = EulerToQuaternion(*euler, kOrderZXY);
}

void Internal_ToEulerRad_Injected(const Quaternionf* q, Vector3f* out)
{
    const float length = Magnitude(*q);
    const Quaternionf unit = length < kMathBindingsDirectionEpsilon ? Quaternionf::identity : *q / length;
    const Vector3f euler = QuaternionToEuler(unit, kOrderZXY);
    out->x = euler.x;
    out->y = euler.y;
    out->z = euler.z;
}

void AngleAxis_Injected(float angle, const Vector3f* axis, Quaternionf* out)
{
    const float length = Magnitude(*axis);
    if (!(length > 0.000001f))
    {
        *out = Quaternionf::identity;
        return;
    }
    const float half = angle / 360.0f * 6.2831855f * 0.5f;
    const float s = std::sin(half);
    *out = Quaternionf(axis->x / length * s, axis->y / length * s, axis->z / length * s, std::cos(half));
}

void LookRotation_Injected(const Vector3f* forward, const Vector3f* up, Quaternionf* out)
{
    Quaternionf q;
    if (LookRotationToQuaternion(*forward, *up, q))
    {
        *out = q;
        return;
    }
    const float length = Magnitude(*forward);
    if (length > kMathBindingsDirectionEpsilon)
    {
        Matrix3x3f m;
        FromToRotationMatrix(Vector3f(0.0f, 0.0f, 1.0f), *forward / length, m);
        MatrixToQuaternion(m, *out);
        return;
    }
    DebugStringToFile("Look rotation viewing vector is zero", kLogModeLog);
    *out = Quaternionf::identity;
}
}  // namespace Quaternion_Bindings

namespace Mathf_Bindings
{
int32_t ClosestPowerOfTwo(int32_t value)
{
    // Unsigned throughout: 0 and negative values come out as 0, values from
    // 3 * 2^29 up as 2^31 (the most negative int).
    const uint32_t v = static_cast<uint32_t>(value);
    uint32_t next = v - 1u;
    next |= next >> 1;
    next |= next >> 2;
    next |= next >> 4;
    next |= next >> 8;
    next |= next >> 16;
    next += 1u;
    const uint32_t previous = next >> 1;
    return static_cast<int32_t>(v - previous < next - v ? previous : next);
}

float GammaToLinearSpace(float value)
{
    if (value <= 0.04045f)
        return value / 12.92f;
    if (value < 1.0f)
        return std::pow((value + 0.055f) / 1.055f, 2.4f);
    if (value == 1.0f)
        return 1.0f;
    return std::pow(value, 2.2f);
}

float LinearToGammaSpace(float value)
{
    if (value <= 0.0f)
        return 0.0f;
    if (value <= 0.0031308f)
        return value * 12.92f;
    if (value < 1.0f)
        return 1.055f * std::pow(value, 0.41666669f) - 0.055f;
    if (value == 1.0f)
        return 1.0f;
    return std::pow(value, 0.45454547f);
}
}  // namespace Mathf_Bindings

namespace PropertyNameUtils_Bindings
{
int32_t PropertyNameFromString_Injected(ScriptingString* name, int32_t* out)
{
    const int32_t id = static_cast<int32_t>(CRC32OfScriptString(name));
    *out = id;
    return id;
}
}  // namespace PropertyNameUtils_Bindings

void RegisterMathInternalCalls()
{
    const struct
    {
        const char* name;
        const void* function;
    } calls[] = {
        {"NuvexEngine.Matrix4x4::TRS_Injected", reinterpret_cast<const void*>(&Matrix4x4_Bindings::TRS_Injected)},
        {"NuvexEngine.Matrix4x4::Inverse_Injected", reinterpret_cast<const void*>(&Matrix4x4_Bindings::Inverse_Injected)},
        {"NuvexEngine.Matrix4x4::Ortho_Injected", reinterpret_cast<const void*>(&Matrix4x4_Bindings::Ortho_Injected)},
        {"NuvexEngine.Matrix4x4::Frustum_Injected", reinterpret_cast<const void*>(&Matrix4x4_Bindings::Frustum_Injected)},
        {"NuvexEngine.Matrix4x4::DecomposeProjection_Injected", reinterpret_cast<const void*>(&Matrix4x4_Bindings::DecomposeProjection_Injected)},
        {"NuvexEngine.Quaternion::FromToRotation_Injected", reinterpret_cast<const void*>(&Quaternion_Bindings::FromToRotation_Injected)},
        {"NuvexEngine.Quaternion::Inverse_Injected", reinterpret_cast<const void*>(&Quaternion_Bindings::Inverse_Injected)},
        {"NuvexEngine.Quaternion::Slerp_Injected", reinterpret_cast<const void*>(&Quaternion_Bindings::Slerp_Injected)},
        {"NuvexEngine.Quaternion::Lerp_Injected", reinterpret_cast<const void*>(&Quaternion_Bindings::Lerp_Injected)},
        {"NuvexEngine.Quaternion::Internal_FromEulerRad_Injected", reinterpret_cast<const void*>(&Quaternion_Bindings::Internal_FromEulerRad_Injected)},
        {"NuvexEngine.Quaternion::Internal_ToEulerRad_Injected", reinterpret_cast<const void*>(&Quaternion_Bindings::Internal_ToEulerRad_Injected)},
        {"NuvexEngine.Quaternion::AngleAxis_Injected", reinterpret_cast<const void*>(&Quaternion_Bindings::AngleAxis_Injected)},
        {"NuvexEngine.Quaternion::LookRotation_Injected", reinterpret_cast<const void*>(&Quaternion_Bindings::LookRotation_Injected)},
        {"NuvexEngine.Mathf::ClosestPowerOfTwo", reinterpret_cast<const void*>(&Mathf_Bindings::ClosestPowerOfTwo)},
        {"NuvexEngine.Mathf::GammaToLinearSpace", reinterpret_cast<const void*>(&Mathf_Bindings::GammaToLinearSpace)},
        {"NuvexEngine.Mathf::LinearToGammaSpace", reinterpret_cast<const void*>(&Mathf_Bindings::LinearToGammaSpace)},
        {"NuvexEngine.PropertyNameUtils::PropertyNameFromString_Injected",
         reinterpret_cast<const void*>(&PropertyNameUtils_Bindings::PropertyNameFromString_Injected)},
    };
    for (const auto& call : calls)
        AddInternalCall(call.name, call.function);
}
