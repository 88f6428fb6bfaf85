#include "Runtime/Math/Matrix4x4.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "Runtime/Math/FloatConversion.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Simd4.h"

Matrix4x4f::Matrix4x4f(const float data[16])
{
    std::memcpy(m_Data, data, sizeof(m_Data));
}

Matrix4x4f::Matrix4x4f(const Matrix3x3f& other)
{
    for (int c = 0; c < 3; ++c)
    {
        for (int r = 0; r < 3; ++r)
            Get(r, c) = other.Get(r, c);
        Get(3, c) = 0.0f;
    }
    m_Data[12] = 0.0f;
    m_Data[13] = 0.0f;
    m_Data[14] = 0.0f;
    m_Data[15] = 1.0f;
}

Matrix4x4f& Matrix4x4f::SetIdentity()
{
    *this = identity;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetZero()
{
    std::memset(m_Data, 0, sizeof(m_Data));
    return *this;
}

Matrix4x4f& Matrix4x4f::SetTranslate(const Vector3f& t)
{
    *this = identity;
    m_Data[12] = t.x;
    m_Data[13] = t.y;
    m_Data[14] = t.z;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetScale(const Vector3f& s)
{
    *this = identity;
    m_Data[0] = s.x;
    m_Data[5] = s.y;
    m_Data[10] = s.z;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetBasis(const Vector3f& xAxis, const Vector3f& yAxis, const Vector3f& zAxis)
{
    return SetPositionAndOrthoNormalBasis(Vector3f::zero, xAxis, yAxis, zAxis);
}

Matrix4x4f& Matrix4x4f::SetBasisTransposed(const Vector3f& xAxis, const Vector3f& yAxis, const Vector3f& zAxis)
{
    const Vector3f* axes[3] = {&xAxis, &yAxis, &zAxis};
    for (int r = 0; r < 3; ++r)
    {
        Get(r, 0) = axes[r]->x;
        Get(r, 1) = axes[r]->y;
        Get(r, 2) = axes[r]->z;
        Get(r, 3) = 0.0f;
    }
    Get(3, 0) = 0.0f;
    Get(3, 1) = 0.0f;
    Get(3, 2) = 0.0f;
    Get(3, 3) = 1.0f;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetPositionAndOrthoNormalBasis(const Vector3f& position, const Vector3f& xAxis,
                                                       const Vector3f& yAxis, const Vector3f& zAxis)
{
    const Vector3f* columns[4] = {&xAxis, &yAxis, &zAxis, &position};
    for (int c = 0; c < 4; ++c)
    {
        Get(0, c) = columns[c]->x;
        Get(1, c) = columns[c]->y;
        Get(2, c) = columns[c]->z;
        Get(3, c) = c == 3 ? 1.0f : 0.0f;
    }
    return *this;
}

Matrix4x4f& Matrix4x4f::SetTR(const Vector3f& position, const Quaternionf& rotation)
{
    QuaternionToMatrix(rotation, *this);
    m_Data[12] = position.x;
    m_Data[13] = position.y;
    m_Data[14] = position.z;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetTRS(const Vector3f& position, const Quaternionf& rotation, const Vector3f& scale)
{
    QuaternionToMatrix(rotation, *this);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            Get(r, c) *= scale[c];
    m_Data[12] = position.x;
    m_Data[13] = position.y;
    m_Data[14] = position.z;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetTRInverse(const Vector3f& position, const Quaternionf& rotation)
{
    QuaternionToMatrix(Conjugate(rotation), *this);
    Translate(-position);
    return *this;
}

Matrix4x4f& Matrix4x4f::SetPerspective(float fovYDegrees, float aspect, float zNear, float zFar)
{
    // Degrees to the half angle in radians, in this order of operations.
    float angle = ((fovYDegrees * 0.5f) / 360.0f) * 2.0f * kPI;
    float cotangent = std::cos(angle) / std::sin(angle);
    SetPerspectiveCotan(cotangent, zNear, zFar);
    Get(0, 0) = cotangent / aspect;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetPerspectiveCotan(float cotangent, float zNear, float zFar)
{
    SetZero();
    float deltaZ = zNear - zFar;
    Get(0, 0) = cotangent;
    Get(1, 1) = cotangent;
    Get(2, 2) = (zNear + zFar) / deltaZ;
    Get(2, 3) = (2.0f * zNear) * zFar / deltaZ;
    Get(3, 2) = -1.0f;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetOrtho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    SetZero();
    float width = right - left;
    float height = top - bottom;
    float depth = zFar - zNear;
    Get(0, 0) = 2.0f / width;
    Get(0, 3) = -(left + right) / width;
    Get(1, 1) = 2.0f / height;
    Get(1, 3) = -(bottom + top) / height;
    Get(2, 2) = -2.0f / depth;
    Get(2, 3) = -(zNear + zFar) / depth;
    Get(3, 3) = 1.0f;
    return *this;
}

Matrix4x4f& Matrix4x4f::SetFrustum(float left, float right, float bottom, float top, float zNear, float zFar)
{
    SetZero();
    float width = right - left;
    float height = top - bottom;
    float depth = zFar - zNear;
    Get(0, 0) = 2.0f * zNear / width;
    Get(1, 1) = 2.0f * zNear / height;
    Get(0, 2) = (left + right) / width;
    Get(1, 2) = (bottom + top) / height;
    Get(2, 2) = -(zNear + zFar) / depth;
    Get(2, 3) = -(2.0f * zFar * zNear) / depth;
    Get(3, 2) = -1.0f;
    return *this;
}

static bool IsOrthographic(const Matrix4x4f& m)
{
    return m.Get(3, 0) == 0.0f && m.Get(3, 1) == 0.0f && m.Get(3, 2) == 0.0f && m.Get(3, 3) == 1.0f;
}

void Matrix4x4f::AdjustDepthRange(float zNear, float zFar)
{
    float depth = zFar - zNear;
    if (IsOrthographic(*this))
    {
        Get(2, 2) = -2.0f / depth;
        Get(2, 3) = -(zNear + zFar) / depth;
    }
    else
    {
        Get(2, 2) = -(zNear + zFar) / depth;
        Get(2, 3) = (zFar * -2.0f * zNear) / depth;
    }
}

FrustumPlanes DecomposeProjection(const Matrix4x4f& m)
{
    FrustumPlanes planes;
    if (IsOrthographic(m))
    {
        planes.zNear = (m.Get(2, 3) + 1.0f) / m.Get(2, 2);
        planes.zFar = (m.Get(2, 3) - 1.0f) / m.Get(2, 2);
        planes.left = (-1.0f - m.Get(0, 3)) / m.Get(0, 0);
        planes.right = (1.0f - m.Get(0, 3)) / m.Get(0, 0);
        planes.bottom = (-1.0f - m.Get(1, 3)) / m.Get(1, 1);
        planes.top = (1.0f - m.Get(1, 3)) / m.Get(1, 1);
    }
    else
    {
        planes.zNear = m.Get(2, 3) / (m.Get(2, 2) - 1.0f);
        planes.zFar = m.Get(2, 3) / (m.Get(2, 2) + 1.0f);
        planes.left = (m.Get(0, 2) - 1.0f) * planes.zNear / m.Get(0, 0);
        planes.right = (m.Get(0, 2) + 1.0f) * planes.zNear / m.Get(0, 0);
        planes.bottom = (m.Get(1, 2) - 1.0f) * planes.zNear / m.Get(1, 1);
        planes.top = (m.Get(1, 2) + 1.0f) * planes.zNear / m.Get(1, 1);
    }
    return planes;
}

Matrix4x4f& Matrix4x4f::operator*=(const Matrix4x4f& other)
{
    Matrix4x4f temp;
    MultiplyMatrices4x4(this, &other, &temp);
    Copy(&temp, this);
    return *this;
}

Matrix4x4f& Matrix4x4f::Scale(const Vector3f& s)
{
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 4; ++r)
            Get(r, c) *= s[c];
    return *this;
}

Matrix4x4f& Matrix4x4f::Translate(const Vector3f& t)
{
    for (int r = 0; r < 4; ++r)
        Get(r, 3) += t.x * Get(r, 0) + t.y * Get(r, 1) + t.z * Get(r, 2);
    return *this;
}

Matrix4x4f& Matrix4x4f::Transpose()
{
    for (int r = 0; r < 4; ++r)
        for (int c = r + 1; c < 4; ++c)
            std::swap(Get(r, c), Get(c, r));
    return *this;
}

float Matrix4x4f::GetAxisXLength() const
{
    return std::sqrt(m_Data[0] * m_Data[0] + m_Data[1] * m_Data[1] + m_Data[2] * m_Data[2]);
}

float Matrix4x4f::GetDeterminant() const
{
    double m[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = Get(r, c);

    // Laplace expansion along row 0 with the 2x2 minors of rows 2 and 3 shared.
    double s0 = m[2][0] * m[3][1] - m[2][1] * m[3][0];
    double s1 = m[2][0] * m[3][2] - m[2][2] * m[3][0];
    double s2 = m[2][0] * m[3][3] - m[2][3] * m[3][0];
    double s3 = m[2][1] * m[3][2] - m[2][2] * m[3][1];
    double s4 = m[2][1] * m[3][3] - m[2][3] * m[3][1];
    double s5 = m[2][2] * m[3][3] - m[2][3] * m[3][2];

    double c0 = m[1][1] * s5 - m[1][2] * s4 + m[1][3] * s3;
    double c1 = m[1][0] * s5 - m[1][2] * s2 + m[1][3] * s1;
    double c2 = m[1][0] * s4 - m[1][1] * s2 + m[1][3] * s0;
    double c3 = m[1][0] * s3 - m[1][1] * s1 + m[1][2] * s0;
    return static_cast<float>(m[0][0] * c0 - m[0][1] * c1 + m[0][2] * c2 - m[0][3] * c3);
}

bool Matrix4x4f::InvertFull(Matrix4x4f& out) const
{
    // Gauss-Jordan elimination with partial pivoting on rows [m | I]. The rows
    // are copied out first, so `out` may be this matrix. Only an exactly zero
    // pivot fails: nearly singular matrices are still inverted.
    float wtmp[4][8];
    for (int r = 0; r < 4; ++r)
    {
        for (int c = 0; c < 4; ++c)
        {
            wtmp[r][c] = Get(r, c);
            wtmp[r][4 + c] = r == c ? 1.0f : 0.0f;
        }
    }
    float* r0 = wtmp[0];
    float* r1 = wtmp[1];
    float* r2 = wtmp[2];
    float* r3 = wtmp[3];

    auto fail = [&out]() {
        out.SetZero();
        return false;
    };

    // Column 0: pivot compared pairwise from the bottom; the lower row wins only when strictly larger.
    if (std::fabs(r3[0]) > std::fabs(r2[0])) std::swap(r3, r2);
    if (std::fabs(r2[0]) > std::fabs(r1[0])) std::swap(r2, r1);
    if (std::fabs(r1[0]) > std::fabs(r0[0])) std::swap(r1, r0);
    if (r0[0] == 0.0f)
        return fail();

    float m1 = r1[0] / r0[0];
    float m2 = r2[0] / r0[0];
    float m3 = r3[0] / r0[0];
    for (int i = 1; i < 8; ++i)
    {
        float s = r0[i];
        // The identity half of the pivot row is mostly zeros; skip those.
        if (i >= 4 && s == 0.0f)
            continue;
        r1[i] -= m1 * s;
        r2[i] -= m2 * s;
        r3[i] -= m3 * s;
    }

    // Column 1.
    if (std::fabs(r3[1]) > std::fabs(r2[1])) std::swap(r3, r2);
    if (std::fabs(r2[1]) > std::fabs(r1[1])) std::swap(r2, r1);
    if (r1[1] == 0.0f)
        return fail();

    m2 = r2[1] / r1[1];
    m3 = r3[1] / r1[1];
    for (int i = 2; i < 8; ++i)
    {
        float s = r1[i];
        if (i >= 4 && s == 0.0f)
            continue;
        r2[i] -= m2 * s;
        r3[i] -= m3 * s;
    }

    // Column 2.
    if (std::fabs(r3[2]) > std::fabs(r2[2])) std::swap(r3, r2);
    if (r2[2] == 0.0f)
        return fail();

    m3 = r3[2] / r2[2];
    for (int i = 3; i < 8; ++i)
        r3[i] -= m3 * r2[i];

    if (r3[3] == 0.0f)
        return fail();

    // Back substitution.
    float s = 1.0f / r3[3];
    for (int i = 4; i < 8; ++i)
        r3[i] *= s;

    m2 = r2[3];
    s = 1.0f / r2[2];
    for (int i = 4; i < 8; ++i)
        r2[i] = s * (r2[i] - r3[i] * m2);
    m1 = r1[3];
    for (int i = 4; i < 8; ++i)
        r1[i] -= r3[i] * m1;
    float m0 = r0[3];
    for (int i = 4; i < 8; ++i)
        r0[i] -= r3[i] * m0;

    m1 = r1[2];
    s = 1.0f / r1[1];
    for (int i = 4; i < 8; ++i)
        r1[i] = s * (r1[i] - r2[i] * m1);
    m0 = r0[2];
    for (int i = 4; i < 8; ++i)
        r0[i] -= r2[i] * m0;

    m0 = r0[1];
    s = 1.0f / r0[0];
    for (int i = 4; i < 8; ++i)
        r0[i] = s * (r0[i] - r1[i] * m0);

    const float* rows[4] = {r0, r1, r2, r3};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.Get(r, c) = rows[r][4 + c];
    return true;
}

bool Matrix4x4f::InvertGeneral3D(Matrix4x4f& out) const
{
    const Matrix4x4f in = *this; // `out` may be this matrix

    // The determinant's six products, positive and negative ones summed apart
    // so that cancellation happens once, at the end.
    float pos = 0.0f;
    float neg = 0.0f;
    auto accumulate = [&pos, &neg](float t) {
        if (t >= 0.0f)
            pos += t;
        else
            neg += t;
    };
    accumulate(in.Get(0, 0) * in.Get(1, 1) * in.Get(2, 2));
    accumulate(in.Get(1, 0) * in.Get(2, 1) * in.Get(0, 2));
    accumulate(in.Get(2, 0) * in.Get(0, 1) * in.Get(1, 2));
    accumulate(-in.Get(2, 0) * in.Get(1, 1) * in.Get(0, 2));
    accumulate(-in.Get(1, 0) * in.Get(0, 1) * in.Get(2, 2));
    accumulate(-in.Get(0, 0) * in.Get(2, 1) * in.Get(1, 2));
    float det = pos + neg;

    if (static_cast<double>(det * det) < 1e-25)
    {
        out.SetZero();
        return false;
    }

    det = 1.0f / det;
    out.Get(0, 0) = (in.Get(1, 1) * in.Get(2, 2) - in.Get(2, 1) * in.Get(1, 2)) * det;
    out.Get(0, 1) = -(in.Get(0, 1) * in.Get(2, 2) - in.Get(2, 1) * in.Get(0, 2)) * det;
    out.Get(0, 2) = (in.Get(0, 1) * in.Get(1, 2) - in.Get(1, 1) * in.Get(0, 2)) * det;
    out.Get(1, 0) = -(in.Get(1, 0) * in.Get(2, 2) - in.Get(2, 0) * in.Get(1, 2)) * det;
    out.Get(1, 1) = (in.Get(0, 0) * in.Get(2, 2) - in.Get(2, 0) * in.Get(0, 2)) * det;
    out.Get(1, 2) = -(in.Get(0, 0) * in.Get(1, 2) - in.Get(1, 0) * in.Get(0, 2)) * det;
    out.Get(2, 0) = (in.Get(1, 0) * in.Get(2, 1) - in.Get(2, 0) * in.Get(1, 1)) * det;
    out.Get(2, 1) = -(in.Get(0, 0) * in.Get(2, 1) - in.Get(2, 0) * in.Get(0, 1)) * det;
    out.Get(2, 2) = (in.Get(0, 0) * in.Get(1, 1) - in.Get(1, 0) * in.Get(0, 1)) * det;

    for (int r = 0; r < 3; ++r)
        out.Get(r, 3) = -(in.Get(0, 3) * out.Get(r, 0) + in.Get(1, 3) * out.Get(r, 1) + in.Get(2, 3) * out.Get(r, 2));

    out.Get(3, 0) = 0.0f;
    out.Get(3, 1) = 0.0f;
    out.Get(3, 2) = 0.0f;
    out.Get(3, 3) = 1.0f;
    return true;
}

bool Matrix4x4f::PerspectiveMultiplyPoint3(const Vector3f& p, Vector3f& out) const
{
    float w = m_Data[3] * p.x + m_Data[7] * p.y + m_Data[11] * p.z + m_Data[15];
    if (std::fabs(w) > 1e-7f)
    {
        out = MultiplyPoint3(p) / w;
        return true;
    }
    out = Vector3f::zero;
    return false;
}

void Matrix4x4f::Copy(const Matrix4x4f* source, Matrix4x4f* destination)
{
    std::memmove(destination->m_Data, source->m_Data, sizeof(source->m_Data));
}

bool CompareApproximately(const Matrix4x4f& a, const Matrix4x4f& b, float tolerance)
{
    for (int i = 0; i < 16; ++i)
    {
        // Written so that a NaN difference fails.
        if (!(std::fabs(a.m_Data[i] - b.m_Data[i]) <= tolerance))
            return false;
    }
    return true;
}

MatrixScaleKind ClassifyMatrixScale(const Matrix4x4f& m, float tolerance)
{
    float a = SqrMagnitude(m.GetAxisX());
    float b = SqrMagnitude(m.GetAxisY());
    float c = SqrMagnitude(m.GetAxisZ());
    float lo = std::fmin(a, std::fmin(b, c));
    float hi = std::fmax(a, std::fmax(b, c));
    // Squared lengths against 1 +- t first, then the ratio of the lengths.
    if (lo >= 1.0f - tolerance && hi <= 1.0f + tolerance)
        return kMatrixScaleNone;
    if (lo != 0.0f && std::sqrt(hi) / std::sqrt(lo) < 1.0f + tolerance)
        return kMatrixScaleUniform;
    return kMatrixScaleNonUniform;
}

void MultiplyMatrices3x4(const Matrix4x4f& a, const Matrix4x4f& b, Matrix4x4f& out)
{
    Matrix4x4f result;
    for (int r = 0; r < 3; ++r)
    {
        for (int c = 0; c < 4; ++c)
        {
            float sum = a.Get(r, 0) * b.Get(0, c) + a.Get(r, 1) * b.Get(1, c) + a.Get(r, 2) * b.Get(2, c);
            result.Get(r, c) = c == 3 ? sum + a.Get(r, 3) : sum;
        }
    }
    result.Get(3, 0) = 0.0f;
    result.Get(3, 1) = 0.0f;
    result.Get(3, 2) = 0.0f;
    result.Get(3, 3) = 1.0f;
    out = result;
}

void MultiplyMatrices4x4(const Matrix4x4f* lhs, const Matrix4x4f* rhs, Matrix4x4f* out)
{
    Simd4x4 l = LoadMatrix(lhs->m_Data);
    Simd4x4 r = LoadMatrix(rhs->m_Data);
    StoreMatrix(out->m_Data, Multiply(l, r));
}

void TransposeMatrix4x4(const Matrix4x4f* source, Matrix4x4f* destination)
{
    Simd4x4 m = LoadMatrix(source->m_Data);
    Simd4x4 t{Simd4f{m.c0[0], m.c1[0], m.c2[0], m.c3[0]}, Simd4f{m.c0[1], m.c1[1], m.c2[1], m.c3[1]},
              Simd4f{m.c0[2], m.c1[2], m.c2[2], m.c3[2]}, Simd4f{m.c0[3], m.c1[3], m.c2[3], m.c3[3]}};
    StoreMatrix(destination->m_Data, t);
}

void MultiplyMatrixArray4x4(const Matrix4x4f* lhs, const Matrix4x4f* rhs, Matrix4x4f* out, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        MultiplyMatrices4x4(lhs + i, rhs + i, out + i);
}

void MultiplyMatrixArrayWithBase4x4(const Matrix4x4f* base, const Matrix4x4f* a, const Matrix4x4f* b,
                                    Matrix4x4f* out, size_t count)
{
    Simd4x4 baseColumns = LoadMatrix(base->m_Data);
    for (size_t i = 0; i < count; ++i)
    {
        // a[i] and b[i] are both read before out[i] is written, so out may be a.
        Simd4x4 ai = LoadMatrix(a[i].m_Data);
        Simd4x4 bi = LoadMatrix(b[i].m_Data);
        StoreMatrix(out[i].m_Data, Multiply(Multiply(baseColumns, ai), bi));
    }
}

void TransformDirectionArray(const Matrix4x4f& m, const Vector3f* in, Vector3f* out, int count)
{
    TransformDirectionArrayStrided(m, in, sizeof(Vector3f), out, sizeof(Vector3f), count);
}

namespace
{
// Transforms `count` float triples. A 16-byte load of element i reads at most
// into element i + 1, so it is used for every element but the last. A 16-byte
// store is only used when the output is tightly packed (the extra lane lands
// on the next element, written right after) and never for the last. Each
// element is loaded before the previous result is stored, so the arrays may
// be the same memory.
template <bool kPoint>
void TransformArray(const Matrix4x4f& matrix, const void* in, int inStride, void* out, int outStride, int count)
{
    if (count <= 0)
        return;
    Simd4x4 m = LoadMatrix(matrix.m_Data);
    const char* src = static_cast<const char*>(in);
    char* dst = static_cast<char*>(out);
    const bool wideStore = outStride == 12;
    Simd4f p = count > 1 ? Load4(src) : Load3(src);
    for (int i = 1; i < count; ++i)
    {
        Simd4f r = kPoint ? TransformPoint(m, p[0], p[1], p[2]) : TransformDirection(m, p[0], p[1], p[2]);
        src += inStride;
        p = i < count - 1 ? Load4(src) : Load3(src);
        if (wideStore)
            Store4(dst, r);
        else
            Store3(dst, r);
        dst += outStride;
    }
    Store3(dst, kPoint ? TransformPoint(m, p[0], p[1], p[2]) : TransformDirection(m, p[0], p[1], p[2]));
}
} // namespace

void TransformDirectionArrayStrided(const Matrix4x4f& m, const void* in, int inStride, void* out, int outStride,
                                    int count)
{
    TransformArray<false>(m, in, inStride, out, outStride, count);
}

void TransformPointArrayStrided(const Matrix4x4f& m, const void* in, int inStride, void* out, int outStride,
                                int count)
{
    TransformArray<true>(m, in, inStride, out, outStride, count);
}
