#pragma once
// Quaternion: a rotation as four single-precision floats x, y, z, w (16
// bytes, the layout of the native Quaternionf). The product, the point
// rotation, Dot and the comparisons are computed here with fixed formulas;
// Euler conversion, angle-axis, look and from-to rotations, the inverse and
// the interpolations are the engine's (binding wrappers). Euler angles are
// degrees, applied z first, then x, then y. Any thread; only ToString and
// Equals(object) allocate.
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
struct Quaternion
{
    float x, y, z, w;

    constexpr Quaternion() : x(0.0f), y(0.0f), z(0.0f), w(0.0f) {}
    constexpr Quaternion(float inX, float inY, float inZ, float inW) : x(inX), y(inY), z(inZ), w(inW) {}

    // (0, 0, 0, 1).
    static constexpr Quaternion get_identity();

    // Hamilton product: in a * b, b rotates first.
    friend Quaternion operator*(const Quaternion& a, const Quaternion& b)
    {
        return Quaternion(((a.w * b.x + a.x * b.w) + a.y * b.z) - a.z * b.y, ((a.w * b.y + a.y * b.w) + a.z * b.x) - a.x * b.z,
                          ((a.w * b.z + a.z * b.w) + a.x * b.y) - a.y * b.x, ((a.w * b.w - a.x * b.x) - a.y * b.y) - a.z * b.z);
    }
    // The point rotated by the rotation: with x2 = 2x, y2 = 2y, z2 = 2z,
    //   x' = (1 - (y*y2 + z*z2)) px + (x*y2 - w*z2) py + (x*z2 + w*y2) pz
    //   y' = (x*y2 + w*z2) px + (1 - (x*x2 + z*z2)) py + (y*z2 - w*x2) pz
    //   z' = (x*z2 - w*y2) px + (y*z2 + w*x2) py + (1 - (x*x2 + y*y2)) pz
    // computed three lanes at a time (lane 3 is unused): the same products
    // and sums in the same order as the scalar formula.
    friend Vector3 operator*(const Quaternion& q, const Vector3& p)
    {
        using ValueTypeSupport::Float4;
        const Float4 v = {q.x, q.y, q.z, q.w};
        const Float4 two = v * 2.0f;                                                                  // x2 y2 z2
        const Float4 squares = v * two;                                                               // xx yy zz
        const Float4 cross = __builtin_shufflevector(v, v, 0, 0, 1, 3) * __builtin_shufflevector(two, two, 1, 2, 2, 3);  // xy xz yz
        const Float4 wTerms = Float4{q.w, q.w, q.w, q.w} * __builtin_shufflevector(two, two, 2, 1, 0, 3);              // wz wy wx
        const Float4 plus = cross + wTerms;                                                           // xy+wz xz+wy yz+wx
        const Float4 minus = cross - wTerms;                                                          // xy-wz xz-wy yz-wx
        const Float4 diagonal = 1.0f - (__builtin_shufflevector(squares, squares, 1, 0, 0, 3) +
                                        __builtin_shufflevector(squares, squares, 2, 2, 1, 3));      // 1-(yy+zz) 1-(xx+zz) 1-(xx+yy)
        // The columns (d0 p0 m1), (m0 d1 p2), (p1 m2 d2), two shuffles each.
        const Float4 column0 = __builtin_shufflevector(__builtin_shufflevector(diagonal, plus, 0, 4, 0, 4), minus, 0, 1, 5, 3);
        const Float4 column1 = __builtin_shufflevector(__builtin_shufflevector(minus, diagonal, 0, 5, 0, 5), plus, 0, 1, 6, 3);
        const Float4 column2 = __builtin_shufflevector(__builtin_shufflevector(plus, minus, 1, 6, 1, 6), diagonal, 0, 1, 6, 3);
        const Float4 result = (column0 * p.x + column1 * p.y) + column2 * p.z;
        return Vector3(result[0], result[1], result[2]);
    }
    static float Dot(const Quaternion& a, const Quaternion& b) { return ((a.x * b.x + a.y * b.y) + a.z * b.z) + a.w * b.w; }
    // Dot(a, b) > 0.999999: q and -q are not equal; NaN gives false.
    friend bool operator==(const Quaternion& a, const Quaternion& b) { return Dot(a, b) > kEqualityDot; }

    // Exact: the library's float equality of x, y, z, w in order.
    bool Equals(const Quaternion& other) const
    {
        return ScriptSingleEquals(x, other.x) && ScriptSingleEquals(y, other.y) && ScriptSingleEquals(z, other.z) &&
               ScriptSingleEquals(w, other.w);
    }
    // False unless `other` is a boxed Quaternion.
    bool Equals(ScriptingObjectPtr other) const;
    int32_t GetHashCode() const
    {
        return ValueTypeSupport::HashOf(x) ^ (ValueTypeSupport::HashOf(y) << 2) ^ (ValueTypeSupport::HashOf(z) >> 2) ^
               (ValueTypeSupport::HashOf(w) >> 1);
    }
    ScriptingStringPtr ToString() const;

    // Degrees.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler);
    // Degrees, each wrapped once into (-0.005729578, 359.99426].
    Vector3 get_eulerAngles() const;
    void set_eulerAngles(const Vector3& value);
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards);
    static Quaternion LookRotation(const Vector3& forward);
    static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
    static Quaternion Inverse(const Quaternion& rotation);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);

    // The wrap of one Euler component: below -0.005729578 add 360, else
    // above 359.99426 subtract 360 (once; NaN unchanged).
    static float WrapEulerDegrees(float degrees)
    {
        if (degrees < kEulerLowerBound)
            return degrees + 360.0f;
        if (degrees > kEulerUpperBound)
            return degrees - 360.0f;
        return degrees;
    }

    static constexpr float kEqualityDot = 0.999999f;
    static constexpr float kDegreesPerRadian = 57.29578f;
    static constexpr float kRadiansPerDegree = 0.017453292f;
    static constexpr float kEulerLowerBound = -0.005729578f;
    static constexpr float kEulerUpperBound = 359.99426f;
    static const Quaternion identityQuaternion;

private:
    static Quaternion Internal_FromEulerRad(const Vector3& euler);
    static Vector3 Internal_ToEulerRad(const Quaternion& rotation);
};

inline constexpr Quaternion Quaternion::identityQuaternion{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Quaternion Quaternion::get_identity()
{
    return identityQuaternion;
}
}  // namespace NuvexEngine
