#pragma once
// 3x3 float matrix, column-major: the element in row r and column c is
// m_Data[c * 3 + r]. Vectors are column vectors (M * v); in A * B, B applies
// first. The default constructor leaves the elements uninitialised.
#include "Runtime/Math/Vector3.h"

struct Matrix4x4f;
struct Vector4f;

struct Matrix3x3f
{
    float m_Data[9];

    Matrix3x3f() = default;
    // Elements given in reading order, row by row (stored column-major).
    constexpr Matrix3x3f(float m00, float m01, float m02,
                         float m10, float m11, float m12,
                         float m20, float m21, float m22)
        : m_Data{m00, m10, m20, m01, m11, m21, m02, m12, m22} {}
    // The upper-left 3x3 of `other`.
    explicit Matrix3x3f(const Matrix4x4f& other);

    float& Get(int row, int column) { return m_Data[column * 3 + row]; }
    const float& Get(int row, int column) const { return m_Data[column * 3 + row]; }
    float* GetPtr() { return m_Data; }
    const float* GetPtr() const { return m_Data; }
    Vector3f GetColumn(int column) const { return Vector3f(m_Data + column * 3); }
    void SetColumn(int column, const Vector3f& v)
    {
        m_Data[column * 3] = v.x; m_Data[column * 3 + 1] = v.y; m_Data[column * 3 + 2] = v.z;
    }

    Matrix3x3f& SetIdentity();
    Matrix3x3f& SetZero();
    // Column j times s[j]: this = this * Scale(s).
    Matrix3x3f& Scale(const Vector3f& s);
    Matrix3x3f& Transpose();
    // Inverts in place through the general 4x4 inverse. A singular matrix
    // becomes all zeros and the result is false.
    bool Invert();
    // Invert, then transpose (the normal matrix); returns Invert's result.
    bool InvertTranspose();
    // this = this * other.
    Matrix3x3f& operator*=(const Matrix3x3f& other);

    Vector3f MultiplyVector3(const Vector3f& v) const
    {
        return Vector3f(m_Data[0] * v.x + m_Data[3] * v.y + m_Data[6] * v.z,
                        m_Data[1] * v.x + m_Data[4] * v.y + m_Data[7] * v.z,
                        m_Data[2] * v.x + m_Data[5] * v.y + m_Data[8] * v.z);
    }

    static const Matrix3x3f identity;
    static const Matrix3x3f zero;
};

inline constexpr Matrix3x3f Matrix3x3f::identity{1, 0, 0, 0, 1, 0, 0, 0, 1};
inline constexpr Matrix3x3f Matrix3x3f::zero{0, 0, 0, 0, 0, 0, 0, 0, 0};

// The rotation taking unit vector `from` to unit vector `to` (Moeller-Hughes,
// no trigonometry). Nearly equal vectors give the identity; nearly opposite
// ones a half turn about an axis perpendicular to `from`.
void FromToRotationMatrix(const Vector3f& from, const Vector3f& to, Matrix3x3f& out);
// The rotation whose z axis looks along `view` with y as close to `up` as
// possible. A view or view-up cross product shorter than 1e-5 gives false and
// the identity; a basis that fails the unit-length check gives false and
// leaves `out` untouched.
bool LookRotationToMatrix(const Vector3f& view, const Vector3f& up, Matrix3x3f& out);
// Moore-Penrose pseudo-inverse of the 3x3 matrix with columns in[0..2] (the
// w lanes are ignored) into out[0..2] (w lanes 0), through a singular value
// decomposition; singular values below 1e-6 are treated as zero. Use it in
// place of the plain inverse when |det| <= 1e-6.
void PseudoInverse3x3(const Vector4f in[3], Vector4f out[3]);
