#pragma once
// Matrix4x4: sixteen single-precision floats stored column by column (m00,
// m10, m20, m30, m01, ...), so element index = row + column * 4: the layout
// of the native Matrix4x4f. Products and point transforms are computed here
// in a fixed order; TRS, the inverse and the projections are the engine's
// (binding wrappers). Any thread; only ToString and Equals(object) allocate.
#include "ScriptApi/Core/Quaternion.h"
#include "ScriptApi/Core/Vector4.h"

namespace NuvexEngine
{
// The six values a projection is built from, in this order.
struct FrustumPlanes
{
    float left, right, bottom, top, zNear, zFar;
};

struct Matrix4x4
{
    float m00, m10, m20, m30;
    float m01, m11, m21, m31;
    float m02, m12, m22, m32;
    float m03, m13, m23, m33;

    constexpr Matrix4x4()
        : m00(0), m10(0), m20(0), m30(0), m01(0), m11(0), m21(0), m31(0), m02(0), m12(0), m22(0), m32(0), m03(0), m13(0), m23(0), m33(0)
    {
    }
    // Column c's x, y, z, w become m0c, m1c, m2c, m3c.
    constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3)
        : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w), m01(column1.x), m11(column1.y), m21(column1.z), m31(column1.w),
          m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w), m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w)
    {
    }

    static constexpr Matrix4x4 get_zero() { return Matrix4x4(); }
    static constexpr Matrix4x4 get_identity()
    {
        return Matrix4x4(Vector4(1, 0, 0, 0), Vector4(0, 1, 0, 0), Vector4(0, 0, 1, 0), Vector4(0, 0, 0, 1));
    }

    // Element by storage index 0..15; any other index raises
    // IndexOutOfRangeException (the same text for reading and writing) and
    // nothing is written.
    float operator[](int index) const { return const_cast<Matrix4x4&>(*this)[index]; }
    float& operator[](int index)
    {
        if (static_cast<unsigned>(index) >= 16u)
            ValueTypeSupport::RaiseIndexOutOfRange(kIndexMessage);
        return reinterpret_cast<float*>(this)[index];
    }
    // By row and column: only the combined index row + column * 4 is tested
    // (row 4, column 0 reaches m01).
    float operator()(int row, int column) const { return (*this)[row + column * 4]; }
    float& operator()(int row, int column) { return (*this)[row + column * 4]; }
    // Column 0..3 as (m0i, m1i, m2i, m3i); another index raises
    // IndexOutOfRangeException.
    Vector4 GetColumn(int index) const;
    // Row `index` (columns 0 to 3) set through the element indexer.
    void SetRow(int index, const Vector4& row);

    friend Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
    // Full projective transform: rows 0 to 2 with translation, each divided
    // (as a multiplication by 1 / w) by the w row's result.
    Vector3 MultiplyPoint(const Vector3& point) const
    {
        const float x = ((m00 * point.x + m01 * point.y) + m02 * point.z) + m03;
        const float y = ((m10 * point.x + m11 * point.y) + m12 * point.z) + m13;
        const float z = ((m20 * point.x + m21 * point.y) + m22 * point.z) + m23;
        const float w = 1.0f / (((m30 * point.x + m31 * point.y) + m32 * point.z) + m33);
        return Vector3(x * w, y * w, z * w);
    }
    // Rows 0 to 2 with translation; no division.
    Vector3 MultiplyPoint3x4(const Vector3& point) const
    {
        return Vector3(((m00 * point.x + m01 * point.y) + m02 * point.z) + m03, ((m10 * point.x + m11 * point.y) + m12 * point.z) + m13,
                       ((m20 * point.x + m21 * point.y) + m22 * point.z) + m23);
    }

    // Translation * rotation * scale.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // The inverse; a singular matrix gives the zero matrix.
    static Matrix4x4 Inverse(const Matrix4x4& m);
    Matrix4x4 get_inverse() const { return Inverse(*this); }
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Frustum(const FrustumPlanes& planes);
    FrustumPlanes get_decomposeProjection() const;

    // Column by column, each by the library's float equality.
    bool Equals(const Matrix4x4& other) const;
    // False unless `other` is a boxed Matrix4x4.
    bool Equals(ScriptingObjectPtr other) const;
    int32_t GetHashCode() const;
    // Row by row, five decimals.
    ScriptingStringPtr ToString() const;

    static constexpr const char* kIndexMessage = "Matrix4x4 index out of range: use 0 to 15.";
    static constexpr const char* kColumnMessage = "Matrix4x4 column out of range: use 0 to 3.";
};
}  // namespace NuvexEngine
