#pragma once
// 4x4 float matrix, column-major: the element in row r and column c is
// m_Data[c * 4 + r]. Columns 0, 1, 2 are the images of the x, y and z axes,
// column 3 the translation; an affine matrix has last row (0, 0, 0, 1).
// Vectors are column vectors: a point p maps to M * (p, 1), a direction d to
// M * (d, 0); in A * B, B applies first. Angles are radians except the
// vertical field of view of SetPerspective, which is in degrees.
// The default constructor leaves the elements uninitialised.
#include <cstddef>
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"

struct Matrix3x3f;
struct Quaternionf;

struct Matrix4x4f
{
    float m_Data[16];

    Matrix4x4f() = default;
    // Elements given in reading order, row by row (stored column-major).
    constexpr Matrix4x4f(float m00, float m01, float m02, float m03,
                         float m10, float m11, float m12, float m13,
                         float m20, float m21, float m22, float m23,
                         float m30, float m31, float m32, float m33)
        : m_Data{m00, m10, m20, m30, m01, m11, m21, m31, m02, m12, m22, m32, m03, m13, m23, m33} {}
    // 16 floats copied in storage (column) order.
    explicit Matrix4x4f(const float data[16]);
    // `other` in the upper left, zero translation, last row (0, 0, 0, 1).
    explicit Matrix4x4f(const Matrix3x3f& other);

    float& Get(int row, int column) { return m_Data[column * 4 + row]; }
    const float& Get(int row, int column) const { return m_Data[column * 4 + row]; }
    float* GetPtr() { return m_Data; }
    const float* GetPtr() const { return m_Data; }
    Vector3f GetAxisX() const { return Vector3f(m_Data + 0); }
    Vector3f GetAxisY() const { return Vector3f(m_Data + 4); }
    Vector3f GetAxisZ() const { return Vector3f(m_Data + 8); }
    Vector3f GetPosition() const { return Vector3f(m_Data + 12); }
    Vector4f GetColumn(int column) const { return Vector4f(m_Data + column * 4); }
    Vector4f GetRow(int row) const { return Vector4f(m_Data[row], m_Data[4 + row], m_Data[8 + row], m_Data[12 + row]); }

    // Builders: each overwrites all 16 elements.
    Matrix4x4f& SetIdentity();
    Matrix4x4f& SetZero();
    Matrix4x4f& SetTranslate(const Vector3f& t);
    Matrix4x4f& SetScale(const Vector3f& s);
    // Columns 0, 1, 2 = the axes, zero translation.
    Matrix4x4f& SetBasis(const Vector3f& xAxis, const Vector3f& yAxis, const Vector3f& zAxis);
    // Rows 0, 1, 2 = the axes: the inverse of SetBasis for an orthonormal basis.
    Matrix4x4f& SetBasisTransposed(const Vector3f& xAxis, const Vector3f& yAxis, const Vector3f& zAxis);
    Matrix4x4f& SetPositionAndOrthoNormalBasis(const Vector3f& position, const Vector3f& xAxis,
                                               const Vector3f& yAxis, const Vector3f& zAxis);
    // Translation * rotation (rotation a unit quaternion).
    Matrix4x4f& SetTR(const Vector3f& position, const Quaternionf& rotation);
    // Translation * rotation * scale: the local-to-parent matrix of a transform.
    Matrix4x4f& SetTRS(const Vector3f& position, const Quaternionf& rotation, const Vector3f& scale);
    // The inverse of SetTR: the world-to-local matrix of a transform without scale.
    Matrix4x4f& SetTRInverse(const Vector3f& position, const Quaternionf& rotation);

    // Right-handed projections (the camera looks down -Z) mapping view depth
    // -near to clip depth -1 and -far to +1.
    Matrix4x4f& SetPerspective(float fovYDegrees, float aspect, float zNear, float zFar);
    Matrix4x4f& SetPerspectiveCotan(float cotangent, float zNear, float zFar);
    Matrix4x4f& SetOrtho(float left, float right, float bottom, float top, float zNear, float zFar);
    Matrix4x4f& SetFrustum(float left, float right, float bottom, float top, float zNear, float zFar);
    // Rewrites the depth row of a projection for new clip distances.
    // Orthographic when row 3 is exactly (0, 0, 0, 1), perspective otherwise.
    void AdjustDepthRange(float zNear, float zFar);

    // this = this * other.
    Matrix4x4f& operator*=(const Matrix4x4f& other);
    // this = this * Scale(s).
    Matrix4x4f& Scale(const Vector3f& s);
    // this = this * Translate(t).
    Matrix4x4f& Translate(const Vector3f& t);
    Matrix4x4f& Transpose();

    // Serialized as "Matrix4x4f": "e00", "e01", ... "e33", row by row (each
    // "e<row><column>" found by name when read through a stored tree).
    static const char* GetTypeString() { return "Matrix4x4f"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        static const char* const kNames[16] = {"e00", "e01", "e02", "e03", "e10", "e11", "e12", "e13",
                                               "e20", "e21", "e22", "e23", "e30", "e31", "e32", "e33"};
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                transfer.Transfer(m_Data[column * 4 + row], kNames[row * 4 + column]);
    }

    float GetAxisXLength() const;
    // Full cofactor expansion in double, returned as float.
    float GetDeterminant() const;

    // General inverse (Gauss-Jordan with partial pivoting) into `out`, which
    // may be this matrix. Fails only on an exactly zero pivot: then `out` is
    // all zeros and the result is false.
    bool InvertFull(Matrix4x4f& out) const;
    // Inverse of an affine matrix through its 3x3 part (the last row is
    // ignored). When det^2 < 1e-25 `out` is all zeros and the result is false.
    // `out` may be this matrix.
    bool InvertGeneral3D(Matrix4x4f& out) const;

    // Rows 0 to 2 of M * (p, 1): no perspective divide.
    Vector3f MultiplyPoint3(const Vector3f& p) const
    {
        return Vector3f(m_Data[0] * p.x + m_Data[4] * p.y + m_Data[8] * p.z + m_Data[12],
                        m_Data[1] * p.x + m_Data[5] * p.y + m_Data[9] * p.z + m_Data[13],
                        m_Data[2] * p.x + m_Data[6] * p.y + m_Data[10] * p.z + m_Data[14]);
    }
    // Upper 3x3 times d.
    Vector3f MultiplyVector3(const Vector3f& d) const
    {
        return Vector3f(m_Data[0] * d.x + m_Data[4] * d.y + m_Data[8] * d.z,
                        m_Data[1] * d.x + m_Data[5] * d.y + m_Data[9] * d.z,
                        m_Data[2] * d.x + m_Data[6] * d.y + m_Data[10] * d.z);
    }
    // M * (p, 1) divided by its w. When |w| is not above 1e-7 `out` is zero
    // and the result is false.
    bool PerspectiveMultiplyPoint3(const Vector3f& p, Vector3f& out) const;

    // Copies the 64 bytes of `source` to `destination`.
    static void Copy(const Matrix4x4f* source, Matrix4x4f* destination);

    static const Matrix4x4f identity;
};

inline constexpr Matrix4x4f Matrix4x4f::identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

enum MatrixScaleKind
{
    kMatrixScaleNone = 0,
    kMatrixScaleUniform = 1,
    kMatrixScaleNonUniform = 2
};

// The near-plane extents and clip distances of a projection.
struct FrustumPlanes
{
    float left, right, bottom, top, zNear, zFar;
};

// True when every element differs by at most `tolerance` (NaN gives false).
bool CompareApproximately(const Matrix4x4f& a, const Matrix4x4f& b, float tolerance);
// None when all three axis lengths are 1 within the tolerance, uniform when
// they agree within it, non-uniform otherwise (also for a zero axis).
MatrixScaleKind ClassifyMatrixScale(const Matrix4x4f& m, float tolerance);
// out = a * b over rows 0 to 2 of both (affine product); out's last row is (0, 0, 0, 1).
void MultiplyMatrices3x4(const Matrix4x4f& a, const Matrix4x4f& b, Matrix4x4f& out);
// The six values a projection was built from (SetOrtho or SetFrustum).
FrustumPlanes DecomposeProjection(const Matrix4x4f& m);

// Four-lane routines. `out` may be either operand: both are read before it is written.
void MultiplyMatrices4x4(const Matrix4x4f* lhs, const Matrix4x4f* rhs, Matrix4x4f* out);
void TransposeMatrix4x4(const Matrix4x4f* source, Matrix4x4f* destination);
// out[i] = lhs[i] * rhs[i].
void MultiplyMatrixArray4x4(const Matrix4x4f* lhs, const Matrix4x4f* rhs, Matrix4x4f* out, size_t count);
// out[i] = base * a[i] * b[i]; out may be the same array as a.
void MultiplyMatrixArrayWithBase4x4(const Matrix4x4f* base, const Matrix4x4f* a, const Matrix4x4f* b,
                                    Matrix4x4f* out, size_t count);

// Array transforms; nothing is done for count <= 0. Strides are in bytes.
void TransformDirectionArray(const Matrix4x4f& m, const Vector3f* in, Vector3f* out, int count);
void TransformDirectionArrayStrided(const Matrix4x4f& m, const void* in, int inStride, void* out,
                                    int outStride, int count);
// out[i] = rows 0 to 2 of m * (in[i], 1), no perspective divide.
void TransformPointArrayStrided(const Matrix4x4f& m, const void* in, int inStride, void* out,
                                int outStride, int count);

inline Matrix4x4f operator*(const Matrix4x4f& lhs, const Matrix4x4f& rhs)
{
    Matrix4x4f out;
    MultiplyMatrices4x4(&lhs, &rhs, &out);
    return out;
}
