#pragma once
// Vector4: four single-precision floats x, y, z, w (16 bytes, no header, no
// gap), the layout of the native Vector4f. Single precision in the order
// written, no fused multiply-add; only ToString and Equals(object)
// allocate. Any thread.
#include <cmath>
#include "ScriptApi/Core/Vector3.h"

namespace NuvexEngine
{
struct Vector4
{
    float x, y, z, w;

    constexpr Vector4() : x(0.0f), y(0.0f), z(0.0f), w(0.0f) {}
    constexpr Vector4(float inX, float inY, float inZ, float inW) : x(inX), y(inY), z(inZ), w(inW) {}
    constexpr Vector4(float inX, float inY) : x(inX), y(inY), z(0.0f), w(0.0f) {}
    // The conversions with Vector3 and Vector2: missing components are 0,
    // extra ones are dropped.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    constexpr operator Vector3() const { return Vector3(x, y, z); }
    constexpr operator Vector2() const { return Vector2(x, y); }

    // 0 x, 1 y, 2 z, 3 w; any other index raises IndexOutOfRangeException
    // and nothing is read or written.
    float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }
    float& operator[](int index)
    {
        switch (index)
        {
            case 0: return x;
            case 1: return y;
            case 2: return z;
            case 3: return w;
            default: ValueTypeSupport::RaiseIndexOutOfRange(kIndexMessage);
        }
    }

    static constexpr Vector4 get_zero() { return Vector4(0.0f, 0.0f, 0.0f, 0.0f); }
    static constexpr Vector4 get_one() { return Vector4(1.0f, 1.0f, 1.0f, 1.0f); }

    static float Dot(const Vector4& a, const Vector4& b) { return ((a.x * b.x + a.y * b.y) + a.z * b.z) + a.w * b.w; }
    static float SqrMagnitude(const Vector4& v) { return ((v.x * v.x + v.y * v.y) + v.z * v.z) + v.w * v.w; }
    float get_sqrMagnitude() const { return SqrMagnitude(*this); }
    float get_magnitude() const { return std::sqrt(SqrMagnitude(*this)); }

    friend Vector4 operator+(const Vector4& a, const Vector4& b) { return Vector4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w); }
    friend Vector4 operator-(const Vector4& a, const Vector4& b) { return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w); }
    friend Vector4 operator*(const Vector4& a, float d) { return Vector4(a.x * d, a.y * d, a.z * d, a.w * d); }
    friend Vector4 operator/(const Vector4& a, float d) { return Vector4(a.x / d, a.y / d, a.z / d, a.w / d); }
    // Tolerant: the squared difference strictly below 9.99999944e-11 (NaN: false).
    friend bool operator==(const Vector4& a, const Vector4& b)
    {
        return SqrMagnitude(a - b) < Vector2::kEqualityThreshold;
    }

    // Exact: the library's float equality per component, in order.
    bool Equals(const Vector4& other) const
    {
        return ScriptSingleEquals(x, other.x) && ScriptSingleEquals(y, other.y) && ScriptSingleEquals(z, other.z) &&
               ScriptSingleEquals(w, other.w);
    }
    // False unless `other` is a boxed Vector4.
    bool Equals(ScriptingObjectPtr other) const;
    int32_t GetHashCode() const
    {
        return ValueTypeSupport::HashOf(x) ^ (ValueTypeSupport::HashOf(y) << 2) ^ (ValueTypeSupport::HashOf(z) >> 2) ^
               (ValueTypeSupport::HashOf(w) >> 1);
    }
    ScriptingStringPtr ToString() const;

    static constexpr const char* kIndexMessage = "Vector4 index out of range: use 0 (x), 1 (y), 2 (z) or 3 (w).";
};
}  // namespace NuvexEngine
