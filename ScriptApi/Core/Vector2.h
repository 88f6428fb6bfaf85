#pragma once
// Vector2: two single-precision floats x, y (8 bytes, no header, no gap),
// a plain value copied on assignment; it crosses into the engine by address
// with the layout of the native Vector2f. All arithmetic is single
// precision in the order written, no fused multiply-add; only ToString and
// Equals(object) allocate. Any thread.
#include <cmath>
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "ScriptApi/Core/Mathf.h"
#include "ScriptApi/Core/ValueTypeSupport.h"

namespace NuvexEngine
{
struct Vector2
{
    float x, y;

    constexpr Vector2() : x(0.0f), y(0.0f) {}
    constexpr Vector2(float inX, float inY) : x(inX), y(inY) {}

    void Set(float newX, float newY)
    {
        x = newX;
        y = newY;
    }
    // 0 is x, 1 is y; any other index raises IndexOutOfRangeException and
    // nothing is read or written.
    float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }
    float& operator[](int index)
    {
        if (index == 0)
            return x;
        if (index == 1)
            return y;
        ValueTypeSupport::RaiseIndexOutOfRange(kIndexMessage);
    }

    static constexpr Vector2 get_zero() { return Vector2(0.0f, 0.0f); }
    static constexpr Vector2 get_one() { return Vector2(1.0f, 1.0f); }
    static constexpr Vector2 get_up() { return Vector2(0.0f, 1.0f); }
    static constexpr Vector2 get_right() { return Vector2(1.0f, 0.0f); }

    // a + (b - a) * Clamp01(t) per component.
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t)
    {
        t = Mathf::Clamp01(t);
        return Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    }
    static Vector2 Scale(const Vector2& a, const Vector2& b) { return Vector2(a.x * b.x, a.y * b.y); }
    void Scale(const Vector2& scale)
    {
        x *= scale.x;
        y *= scale.y;
    }
    // Divided by the magnitude when it is above 9.99999975e-06, else zero
    // (a NaN magnitude included).
    void Normalize() { *this = get_normalized(); }
    Vector2 get_normalized() const
    {
        const float m = get_magnitude();
        return m > kNormalizeThreshold ? Vector2(x / m, y / m) : get_zero();
    }
    static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    float get_magnitude() const { return std::sqrt(x * x + y * y); }
    float get_sqrMagnitude() const { return x * x + y * y; }
    float SqrMagnitude() const { return x * x + y * y; }
    // Unsigned degrees, 0 to 180; 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to)
    {
        const float d = std::sqrt(from.get_sqrMagnitude() * to.get_sqrMagnitude());
        if (d < kAngleDenominatorMin)
            return 0.0f;
        return std::acos(Mathf::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * kDegreesPerRadian;
    }
    static float Distance(const Vector2& a, const Vector2& b) { return Vector2(a.x - b.x, a.y - b.y).get_magnitude(); }

    friend Vector2 operator+(const Vector2& a, const Vector2& b) { return Vector2(a.x + b.x, a.y + b.y); }
    friend Vector2 operator-(const Vector2& a, const Vector2& b) { return Vector2(a.x - b.x, a.y - b.y); }
    friend Vector2 operator-(const Vector2& a) { return Vector2(-a.x, -a.y); }
    friend Vector2 operator*(const Vector2& a, float d) { return Vector2(a.x * d, a.y * d); }
    friend Vector2 operator*(float d, const Vector2& a) { return Vector2(a.x * d, a.y * d); }
    // A true division of each component.
    friend Vector2 operator/(const Vector2& a, float d) { return Vector2(a.x / d, a.y / d); }
    // Tolerant: the squared difference strictly below 9.99999944e-11 (NaN: false).
    friend bool operator==(const Vector2& a, const Vector2& b)
    {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        return dx * dx + dy * dy < kEqualityThreshold;
    }

    // Exact: the library's float equality per component (NaN equals NaN, 0 equals -0).
    bool Equals(const Vector2& other) const { return ScriptSingleEquals(x, other.x) && ScriptSingleEquals(y, other.y); }
    // False unless `other` is a boxed Vector2.
    bool Equals(ScriptingObjectPtr other) const;
    int32_t GetHashCode() const { return ValueTypeSupport::HashOf(x) ^ (ValueTypeSupport::HashOf(y) << 2); }
    ScriptingStringPtr ToString() const;

    // 3727C5AC, the float nearest 1e-5.
    static constexpr float kNormalizeThreshold = 9.99999975e-06f;
    // 2EDBE6FE, the single-precision square of kNormalizeThreshold.
    static constexpr float kEqualityThreshold = 9.99999944e-11f;
    // 26901D7D and 42652EE1.
    static constexpr float kAngleDenominatorMin = 1e-15f;
    static constexpr float kDegreesPerRadian = 57.29578f;
    static constexpr const char* kIndexMessage = "Vector2 index out of range: use 0 (x) or 1 (y).";
};
}  // namespace NuvexEngine
