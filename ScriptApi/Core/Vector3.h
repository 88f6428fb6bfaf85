#pragma once
// Vector3: three single-precision floats x, y, z (12 bytes, no header, no
// gap), exactly the layout of the native Vector3f, which is how it crosses
// into the engine. +y is up, +x right, +z forward, and Cross(right, up) is
// forward. All arithmetic is single precision in the order written, no
// fused multiply-add; only ToString and Equals(object) allocate. Any thread.
#include <cmath>
#include "ScriptApi/Core/Vector2.h"

namespace NuvexEngine
{
struct Vector3
{
    float x, y, z;

    constexpr Vector3() : x(0.0f), y(0.0f), z(0.0f) {}
    constexpr Vector3(float inX, float inY, float inZ) : x(inX), y(inY), z(inZ) {}
    constexpr Vector3(float inX, float inY) : x(inX), y(inY), z(0.0f) {}
    // The conversions with Vector2: z is 0 one way and dropped the other.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
    constexpr operator Vector2() const { return Vector2(x, y); }

    void Set(float newX, float newY, float newZ)
    {
        x = newX;
        y = newY;
        z = newZ;
    }
    // 0 x, 1 y, 2 z; any other index raises IndexOutOfRangeException and
    // nothing is read or written.
    float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }
    float& operator[](int index)
    {
        switch (index)
        {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            default: ValueTypeSupport::RaiseIndexOutOfRange(kIndexMessage);
        }
    }

    static constexpr Vector3 get_zero() { return Vector3(0.0f, 0.0f, 0.0f); }
    static constexpr Vector3 get_one() { return Vector3(1.0f, 1.0f, 1.0f); }
    static constexpr Vector3 get_up() { return Vector3(0.0f, 1.0f, 0.0f); }
    static constexpr Vector3 get_down() { return Vector3(0.0f, -1.0f, 0.0f); }
    static constexpr Vector3 get_left() { return Vector3(-1.0f, 0.0f, 0.0f); }
    static constexpr Vector3 get_right() { return Vector3(1.0f, 0.0f, 0.0f); }
    static constexpr Vector3 get_forward() { return Vector3(0.0f, 0.0f, 1.0f); }
    static constexpr Vector3 get_back() { return Vector3(0.0f, 0.0f, -1.0f); }

    // a + (b - a) * Clamp01(t) per component.
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t)
    {
        // x and y as a pair of lanes: the same operations as per component.
        typedef float Float2 __attribute__((vector_size(8)));
        const float c = Mathf::Clamp01(t);
        const Float2 from = {a.x, a.y};
        const Float2 to = {b.x, b.y};
        const Float2 xy = from + (to - from) * c;
        return Vector3(xy[0], xy[1], a.z + (b.z - a.z) * c);
    }
    // Target when it is within maxDistanceDelta (or no distance away), else
    // current + diff / m * maxDistanceDelta (a negative delta moves away).
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta)
    {
        const Vector3 diff(target.x - current.x, target.y - current.y, target.z - current.z);
        const float m = diff.get_magnitude();
        if (m <= maxDistanceDelta || m < kSmallestPositive)
            return target;
        return Vector3(current.x + diff.x / m * maxDistanceDelta, current.y + diff.y / m * maxDistanceDelta,
                       current.z + diff.z / m * maxDistanceDelta);
    }
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return Vector3(a.x * b.x, a.y * b.y, a.z * b.z); }
    static Vector3 Cross(const Vector3& a, const Vector3& b)
    {
        return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
    }
    // k * inNormal + inDirection with k = -2 * Dot(inNormal, inDirection).
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal)
    {
        const float k = -2.0f * Dot(inNormal, inDirection);
        return Vector3(k * inNormal.x + inDirection.x, k * inNormal.y + inDirection.y, k * inNormal.z + inDirection.z);
    }
    // Divided by the magnitude (three divisions) when it is above
    // 9.99999975e-06, else zero (a NaN magnitude included).
    static Vector3 Normalize(const Vector3& value)
    {
        const float m = Magnitude(value);
        if (!(m > kNormalizeThreshold))
            return get_zero();
        // The three divisions as lanes of one: the same quotients as per component.
        const ValueTypeSupport::Float4 quotient = ValueTypeSupport::Float4{value.x, value.y, value.z, 1.0f} / m;
        return Vector3(quotient[0], quotient[1], quotient[2]);
    }
    void Normalize() { *this = Normalize(*this); }
    Vector3 get_normalized() const { return Normalize(*this); }
    static float Dot(const Vector3& a, const Vector3& b) { return (a.x * b.x + a.y * b.y) + a.z * b.z; }
    // Unsigned degrees, 0 to 180; 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to)
    {
        const float d = std::sqrt(from.get_sqrMagnitude() * to.get_sqrMagnitude());
        if (d < Vector2::kAngleDenominatorMin)
            return 0.0f;
        return std::acos(Mathf::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * Vector2::kDegreesPerRadian;
    }
    static float Distance(const Vector3& a, const Vector3& b)
    {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        const float dz = a.z - b.z;
        return std::sqrt((dx * dx + dy * dy) + dz * dz);
    }
    // The normalised vector times maxLength when longer than maxLength, else
    // the vector (also when a comparison operand is NaN).
    static Vector3 ClampMagnitude(const Vector3& vector, float maxLength)
    {
        if (vector.get_sqrMagnitude() > maxLength * maxLength)
            return vector.get_normalized() * maxLength;
        return vector;
    }
    static float Magnitude(const Vector3& v) { return std::sqrt((v.x * v.x + v.y * v.y) + v.z * v.z); }
    float get_magnitude() const { return Magnitude(*this); }
    static float SqrMagnitude(const Vector3& v) { return (v.x * v.x + v.y * v.y) + v.z * v.z; }
    float get_sqrMagnitude() const { return SqrMagnitude(*this); }
    static Vector3 Min(const Vector3& a, const Vector3& b)
    {
        return Vector3(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z));
    }
    static Vector3 Max(const Vector3& a, const Vector3& b)
    {
        return Vector3(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z));
    }

    friend Vector3 operator+(const Vector3& a, const Vector3& b) { return Vector3(a.x + b.x, a.y + b.y, a.z + b.z); }
    friend Vector3 operator-(const Vector3& a, const Vector3& b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z); }
    friend Vector3 operator-(const Vector3& a) { return Vector3(-a.x, -a.y, -a.z); }
    friend Vector3 operator*(const Vector3& a, float d) { return Vector3(a.x * d, a.y * d, a.z * d); }
    friend Vector3 operator*(float d, const Vector3& a) { return Vector3(a.x * d, a.y * d, a.z * d); }
    // A true division of each component.
    friend Vector3 operator/(const Vector3& a, float d) { return Vector3(a.x / d, a.y / d, a.z / d); }
    // Tolerant: the squared difference strictly below 9.99999944e-11 (NaN: false).
    friend bool operator==(const Vector3& a, const Vector3& b)
    {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        const float dz = a.z - b.z;
        return (dx * dx + dy * dy) + dz * dz < Vector2::kEqualityThreshold;
    }

    // Exact: the library's float equality per component, in order.
    bool Equals(const Vector3& other) const
    {
        return ScriptSingleEquals(x, other.x) && ScriptSingleEquals(y, other.y) && ScriptSingleEquals(z, other.z);
    }
    // False unless `other` is a boxed Vector3.
    bool Equals(ScriptingObjectPtr other) const;
    int32_t GetHashCode() const
    {
        return ValueTypeSupport::HashOf(x) ^ (ValueTypeSupport::HashOf(y) << 2) ^ (ValueTypeSupport::HashOf(z) >> 2);
    }
    ScriptingStringPtr ToString() const;

    static constexpr float kNormalizeThreshold = Vector2::kNormalizeThreshold;
    // 00000001, the smallest positive float.
    static constexpr float kSmallestPositive = NuvexEngineInternal::FloatLimits::minDenormal;
    static constexpr const char* kIndexMessage = "Vector3 index out of range: use 0 (x), 1 (y) or 2 (z).";
};
}  // namespace NuvexEngine
