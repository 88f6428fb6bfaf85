#pragma once
// Rotations as unit quaternions (x, y, z, w), w the scalar part; q and -q are
// the same rotation. The product is Hamilton's: in a * b, b applies first, and
// a vector v is rotated as q * v * conjugate(q). All angles are radians.
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"

struct Matrix3x3f;
struct Matrix4x4f;

struct Quaternionf
{
    float x, y, z, w;

    Quaternionf() = default;
    constexpr Quaternionf(float inX, float inY, float inZ, float inW) : x(inX), y(inY), z(inZ), w(inW) {}

    float* GetPtr() { return &x; }
    const float* GetPtr() const { return &x; }
    float& operator[](int i) { return (&x)[i]; }
    const float& operator[](int i) const { return (&x)[i]; }

    static const Quaternionf identity;
};

inline constexpr Quaternionf Quaternionf::identity{0.0f, 0.0f, 0.0f, 1.0f};

// The order in which the three axis rotations of an Euler triple (x, y, z)
// apply to a vector. The middle axis (the second applied) has its angle in
// -pi/2..pi/2, the other two in -pi..pi.
enum RotationOrder : int
{
    kOrderXYZ = 0, // X, then Y, then Z: qZ * qY * qX
    kOrderXZY = 1, // qY * qZ * qX
    kOrderYZX = 2, // qX * qZ * qY
    kOrderYXZ = 3, // qZ * qX * qY
    kOrderZXY = 4, // qY * qX * qZ: the order of the script API and the constraints
    kOrderZYX = 5, // qX * qY * qZ
    kRotationOrderCount = 6
};

inline Quaternionf operator*(const Quaternionf& a, const Quaternionf& b)
{
    return Quaternionf(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                       a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                       a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                       a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);
}
inline Quaternionf operator+(const Quaternionf& a, const Quaternionf& b) { return Quaternionf(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w); }
inline Quaternionf operator-(const Quaternionf& a, const Quaternionf& b) { return Quaternionf(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w); }
inline Quaternionf operator-(const Quaternionf& q) { return Quaternionf(-q.x, -q.y, -q.z, -q.w); }
inline Quaternionf operator*(const Quaternionf& q, float s) { return Quaternionf(q.x * s, q.y * s, q.z * s, q.w * s); }
inline Quaternionf operator/(const Quaternionf& q, float s) { return Quaternionf(q.x / s, q.y / s, q.z / s, q.w / s); }
inline bool operator==(const Quaternionf& a, const Quaternionf& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
inline bool operator!=(const Quaternionf& a, const Quaternionf& b) { return !(a == b); }

inline float Dot(const Quaternionf& a, const Quaternionf& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
inline float SqrMagnitude(const Quaternionf& q) { return Dot(q, q); }
inline float Magnitude(const Quaternionf& q) { return std::sqrt(SqrMagnitude(q)); }
inline Quaternionf Normalize(const Quaternionf& q) { return q / Magnitude(q); }
// The inverse of a unit quaternion.
inline Quaternionf Conjugate(const Quaternionf& q) { return Quaternionf(-q.x, -q.y, -q.z, q.w); }
// Rotates v by the unit quaternion q (q * v * conjugate(q)).
Vector3f RotateVectorByQuat(const Quaternionf& q, const Vector3f& v);
// True when a and b are the same rotation within `tolerance` (q and -q match).
bool CompareApproximately(const Quaternionf& a, const Quaternionf& b, float tolerance = 1e-5f);

// out = a * b * c, evaluated as (a * b) * c.
void MultiplyQuaternions3(const Quaternionf& a, const Quaternionf& b, const Quaternionf& c, Quaternionf& out);
// The rotation of the Euler angles (radians) applied in `order`. An order
// outside 0..5 gives the identity.
Quaternionf EulerToQuaternion(const Vector3f& euler, RotationOrder order);
// Euler angles (radians) of unit quaternion q for `order`. Near gimbal lock
// the first-applied axis gets 0 and the last-applied one carries the turn.
// An order outside 0..5 gives (0, 0, 0).
Vector3f QuaternionToEuler(const Quaternionf& q, RotationOrder order);
// Four-lane form of QuaternionToEuler: (x, y, z, unspecified). Near gimbal
// lock it splits the other way: the last-applied axis gets 0 and the first-
// applied one carries the turn. An order outside 0..5 gives all zeros.
Vector4f QuaternionToEulerSimd(const Quaternionf& q, RotationOrder order);

// Rotation matrix of unit quaternion q (not normalised first).
void QuaternionToMatrix(const Quaternionf& q, Matrix3x3f& out);
void QuaternionToMatrix(const Quaternionf& q, Matrix4x4f& out);
// Unit quaternion of a rotation matrix (the upper 3x3 of the 4x4 form).
void MatrixToQuaternion(const Matrix3x3f& m, Quaternionf& out);
void MatrixToQuaternion(const Matrix4x4f& m, Quaternionf& out);

// Rotation taking unit vector `from` to unit vector `to`.
Quaternionf FromToQuaternion(const Vector3f& from, const Vector3f& to);
// The same for vectors of any length; the identity when either is shorter than 1e-5.
Quaternionf FromToQuaternionSafe(const Vector3f& from, const Vector3f& to);
// Rotation looking along `view` with `up` as the up hint; false (and `out`
// untouched) when no rotation can be formed.
bool LookRotationToQuaternion(const Vector3f& view, const Vector3f& up, Quaternionf& out);
// Spherical interpolation along the shorter arc; t is not clamped.
Quaternionf Slerp(const Quaternionf& a, const Quaternionf& b, float t);
// Angle (radians) between two rotations; 0 for a NaN dot product.
float QuaternionAngle(const Quaternionf& a, const Quaternionf& b);
