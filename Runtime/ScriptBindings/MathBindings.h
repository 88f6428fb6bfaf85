#pragma once
// The native implementations behind the script value types Matrix4x4 and
// Quaternion and the static classes Mathf and PropertyNameUtils: pure
// functions of their arguments. Value types cross by address (the script
// Vector3, Quaternion and Matrix4x4 have the layouts of Vector3f,
// Quaternionf and Matrix4x4f); results are written through the last
// pointer. None raises; degenerate input gives a neutral result, and only
// LookRotation_Injected logs. Main thread or any other: no state.
#include <cstdint>

struct Vector3f;
struct Quaternionf;
struct Matrix4x4f;
struct FrustumPlanes;
class ScriptingString;

namespace Matrix4x4_Bindings
{
// Translation * rotation * scale.
void TRS_Injected(const Vector3f* position, const Quaternionf* rotation, const Vector3f* scale, Matrix4x4f* out);
// The inverse; a singular matrix gives the zero matrix.
void Inverse_Injected(const Matrix4x4f* m, Matrix4x4f* out);
// The projections of glOrtho and glFrustum.
void Ortho_Injected(float left, float right, float bottom, float top, float zNear, float zFar, Matrix4x4f* out);
void Frustum_Injected(float left, float right, float bottom, float top, float zNear, float zFar, Matrix4x4f* out);
// The six values an orthographic (last row 0, 0, 0, 1) or perspective
// projection was built from.
void DecomposeProjection_Injected(const Matrix4x4f* m, FrustumPlanes* out);
}  // namespace Matrix4x4_Bindings

namespace Quaternion_Bindings
{
// Identity when either vector is shorter than 1e-5, else the shortest arc
// between the normalised vectors.
void FromToRotation_Injected(const Vector3f* from, const Vector3f* to, Quaternionf* out);
// The conjugate (-x, -y, -z, w), not divided by the squared length.
void Inverse_Injected(const Quaternionf* q, Quaternionf* out);
// t clamped to [0, 1]; b negated when the dot product is negative; a sine
// blend below dot 0.95, else the normalised linear blend.
void Slerp_Injected(const Quaternionf* a, const Quaternionf* b, float t, Quaternionf* out);
// t clamped to [0, 1]; b negated when the dot product is negative; the
// normalised linear blend.
void Lerp_Injected(const Quaternionf* a, const Quaternionf* b, float t, Quaternionf* out);
// Radians; qY * qX * qZ (z applied first, then x, then y).
void Internal_FromEulerRad_Injected(const Vector3f* euler, Quaternionf* out);
// Radians of the same convention, after normalising (identity below length
// 1e-5).
void Internal_ToEulerRad_Injected(const Quaternionf* q, Vector3f* out);
// Degrees; identity for an axis not longer than 1e-6.
void AngleAxis_Injected(float angle, const Vector3f* axis, Quaternionf* out);
// The rotation whose z axis looks along `forward` with y towards `up`; for a
// degenerate frame the shortest arc from (0, 0, 1) to forward, or for a zero
// forward the identity and the log "Look rotation viewing vector is zero".
void LookRotation_Injected(const Vector3f* forward, const Vector3f* up, Quaternionf* out);
}  // namespace Quaternion_Bindings

namespace Mathf_Bindings
{
int32_t ClosestPowerOfTwo(int32_t value);
float GammaToLinearSpace(float value);
float LinearToGammaSpace(float value);
}  // namespace Mathf_Bindings

namespace PropertyNameUtils_Bindings
{
// The CRC-32 of the name (0 for null), written to `out` and returned.
int32_t PropertyNameFromString_Injected(ScriptingString* name, int32_t* out);
}  // namespace PropertyNameUtils_Bindings

// Registers the seventeen under "NuvexEngine.<class>::<member>".
void RegisterMathInternalCalls();
