#include "Runtime/Math/Matrix3x3.h"

#include <cmath>
#include <utility>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector4.h"

Matrix3x3f::Matrix3x3f(const Matrix4x4f& other)
{
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            Get(r, c) = other.Get(r, c);
}

Matrix3x3f& Matrix3x3f::SetIdentity()
{
    *this = identity;
    return *this;
}

Matrix3x3f& Matrix3x3f::SetZero()
{
    *this = zero;
    return *this;
}

Matrix3x3f& Matrix3x3f::Scale(const Vector3f& s)
{
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            Get(r, c) *= s[c];
    return *this;
}

Matrix3x3f& Matrix3x3f::Transpose()
{
    std::swap(Get(0, 1), Get(1, 0));
    std::swap(Get(0, 2), Get(2, 0));
    std::swap(Get(1, 2), Get(2, 1));
    return *this;
}

bool Matrix3x3f::Invert()
{
    // Through the general 4x4 inverse, so singular cases follow its rule:
    // an exactly zero pivot fails and leaves zeros.
    Matrix4x4f m(*this);
    bool ok = m.InvertFull(m);
    *this = Matrix3x3f(m);
    return ok;
}

bool Matrix3x3f::InvertTranspose()
{
    bool ok = Invert();
    Transpose();
    return ok;
}

Matrix3x3f& Matrix3x3f::operator*=(const Matrix3x3f& other)
{
    // Row r of the product needs only row r of this, so rows are replaced in place.
    for (int r = 0; r < 3; ++r)
    {
        float row[3];
        for (int c = 0; c < 3; ++c)
            row[c] = Get(r, 0) * other.Get(0, c) + Get(r, 1) * other.Get(1, c) + Get(r, 2) * other.Get(2, c);
        for (int c = 0; c < 3; ++c)
            Get(r, c) = row[c];
    }
    return *this;
}

void FromToRotationMatrix(const Vector3f& from, const Vector3f& to, Matrix3x3f& out)
{
    // Moeller and Hughes, "Efficiently building a matrix to rotate one vector
    // to another" (1999): three cases, no trigonometry.
    const double e = Dot(from, to);
    const double kEpsilon = 1e-6f; // the float constant, widened
    if (e > 1.0 - kEpsilon)
    {
        out.SetIdentity();
        return;
    }
    if (e < -(1.0 - kEpsilon))
    {
        // Nearly opposite: a half turn about any axis perpendicular to `from`.
        Vector3f left(0.0f, from.z, -from.y); // from x (1, 0, 0)
        if (SqrMagnitude(left) < 1e-6f)
            left = Vector3f(-from.z, 0.0f, from.x); // from x (0, 1, 0)
        left = Normalize(left);
        Vector3f up = Cross(left, from);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                out.Get(r, c) = up[r] * up[c] - from[r] * from[c] - left[r] * left[c];
        return;
    }

    const Vector3f v = Cross(from, to);
    const float h = static_cast<float>((1.0 - e) / Dot(v, v));
    const float ef = static_cast<float>(e);
    const float hvx = h * v.x;
    const float hvz = h * v.z;
    const float hvxy = hvx * v.y;
    const float hvxz = hvx * v.z;
    const float hvyz = hvz * v.y;
    out.Get(0, 0) = ef + hvx * v.x;
    out.Get(0, 1) = hvxy - v.z;
    out.Get(0, 2) = hvxz + v.y;
    out.Get(1, 0) = hvxy + v.z;
    out.Get(1, 1) = ef + h * v.y * v.y;
    out.Get(1, 2) = hvyz - v.x;
    out.Get(2, 0) = hvxz - v.y;
    out.Get(2, 1) = hvyz + v.x;
    out.Get(2, 2) = ef + hvz * v.z;
}

bool LookRotationToMatrix(const Vector3f& view, const Vector3f& up, Matrix3x3f& out)
{
    float viewLength = Magnitude(view);
    if (viewLength < 1e-5f)
    {
        out.SetIdentity();
        return false;
    }
    Vector3f z = view / viewLength;

    Vector3f x = Cross(up, z);
    float xLength = Magnitude(x);
    if (xLength < 1e-5f)
    {
        out.SetIdentity();
        return false;
    }
    x = x / xLength;

    Vector3f y = Cross(z, x);
    if (std::fabs(SqrMagnitude(y) - 1.0f) > 1e-6f)
        return false;

    out.SetColumn(0, x);
    out.SetColumn(1, y);
    out.SetColumn(2, z);
    return true;
}

// ---------------------------------------------------------------------------
// Pseudo-inverse through the 3x3 singular value decomposition of McAdams,
// Selle, Tamstorf, Teran and Sifakis, "Computing the Singular Value
// Decomposition of 3x3 matrices with minimal branching and elementary
// floating point operations" (2011): Jacobi eigenanalysis of M^T M with
// approximate Givens rotations gives V, the columns of B = M V sorted by
// length, and a Givens QR of B gives U and the singular values. Rotations are
// kept here as explicit matrices rather than quaternions.
namespace
{
struct Mat3
{
    float m[3][3]; // m[row][column]
};

const float kGamma = 5.8284273f;      // 3 + 2 * sqrt(2)
const float kCosPiOver8 = 0.9238795f;
const float kSinPiOver8 = 0.38268343f;
const float kQrEpsilon = 1e-15f;
const float kSingularEpsilon = 1e-6f;

// Rotation by the angle of the half-angle pair (ch, sh) in the plane (p, q):
// J(p,p) = J(q,q) = c, J(p,q) = -s, J(q,p) = s.
void HalfAngleToCosSin(float ch, float sh, float& c, float& s)
{
    c = ch * ch - sh * sh;
    s = 2.0f * ch * sh;
}

// S = J^T S J and V = V J for the Jacobi rotation that (nearly) zeroes S(p, q).
void JacobiConjugate(Mat3& S, Mat3& V, int p, int q)
{
    float ch = 2.0f * (S.m[p][p] - S.m[q][q]);
    float sh = S.m[p][q];
    if (kGamma * sh * sh < ch * ch)
    {
        float w = 1.0f / std::sqrt(ch * ch + sh * sh);
        ch *= w;
        sh *= w;
    }
    else
    {
        ch = kCosPiOver8;
        sh = kSinPiOver8;
    }
    float c, s;
    HalfAngleToCosSin(ch, sh, c, s);

    // S J: columns p and q.
    for (int r = 0; r < 3; ++r)
    {
        float a = S.m[r][p];
        float b = S.m[r][q];
        S.m[r][p] = c * a + s * b;
        S.m[r][q] = -s * a + c * b;
    }
    // J^T (S J): rows p and q.
    for (int col = 0; col < 3; ++col)
    {
        float a = S.m[p][col];
        float b = S.m[q][col];
        S.m[p][col] = c * a + s * b;
        S.m[q][col] = -s * a + c * b;
    }
    for (int r = 0; r < 3; ++r)
    {
        float a = V.m[r][p];
        float b = V.m[r][q];
        V.m[r][p] = c * a + s * b;
        V.m[r][q] = -s * a + c * b;
    }
}

float ColumnLengthSquared(const Mat3& B, int c)
{
    return B.m[0][c] * B.m[0][c] + B.m[1][c] * B.m[1][c] + B.m[2][c] * B.m[2][c];
}

// Swaps columns i and j when `condition` holds, negating one of them so that
// the determinant of V keeps its sign.
void ConditionalNegativeSwap(bool condition, Mat3& M, int i, int j)
{
    if (!condition)
        return;
    for (int r = 0; r < 3; ++r)
    {
        float t = M.m[r][i];
        M.m[r][i] = M.m[r][j];
        M.m[r][j] = -t;
    }
}

// Givens rotation G in rows (p, q) that zeroes B(q, column): B = G B, U = U G^T.
void QrGivens(Mat3& B, Mat3& U, int p, int q, int column)
{
    float a1 = B.m[p][column];
    float a2 = B.m[q][column];
    float rho = std::sqrt(a1 * a1 + a2 * a2);
    float sh = rho > kQrEpsilon ? a2 : 0.0f;
    float ch = std::fabs(a1) + std::fmax(rho, kQrEpsilon);
    if (a1 < 0.0f)
        std::swap(sh, ch);
    float w = 1.0f / std::sqrt(ch * ch + sh * sh);
    ch *= w;
    sh *= w;
    float c, s;
    HalfAngleToCosSin(ch, sh, c, s);

    for (int col = 0; col < 3; ++col)
    {
        float x = B.m[p][col];
        float y = B.m[q][col];
        B.m[p][col] = c * x + s * y;
        B.m[q][col] = -s * x + c * y;
    }
    for (int r = 0; r < 3; ++r)
    {
        float x = U.m[r][p];
        float y = U.m[r][q];
        U.m[r][p] = c * x + s * y;
        U.m[r][q] = -s * x + c * y;
    }
}
} // namespace

void PseudoInverse3x3(const Vector4f in[3], Vector4f out[3])
{
    Mat3 M;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            M.m[r][c] = in[c][r];

    // S = M^T M.
    Mat3 S;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            S.m[r][c] = M.m[0][r] * M.m[0][c] + M.m[1][r] * M.m[1][c] + M.m[2][r] * M.m[2][c];

    Mat3 V = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    for (int sweep = 0; sweep < 5; ++sweep)
    {
        JacobiConjugate(S, V, 0, 1);
        JacobiConjugate(S, V, 0, 2);
        JacobiConjugate(S, V, 1, 2);
    }

    // B = M V, columns sorted by decreasing length (V's columns follow).
    Mat3 B;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            B.m[r][c] = M.m[r][0] * V.m[0][c] + M.m[r][1] * V.m[1][c] + M.m[r][2] * V.m[2][c];
    float rho[3] = {ColumnLengthSquared(B, 0), ColumnLengthSquared(B, 1), ColumnLengthSquared(B, 2)};
    const int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto& pair : pairs)
    {
        bool swap = rho[pair[0]] < rho[pair[1]];
        ConditionalNegativeSwap(swap, B, pair[0], pair[1]);
        ConditionalNegativeSwap(swap, V, pair[0], pair[1]);
        if (swap)
            std::swap(rho[pair[0]], rho[pair[1]]);
    }

    // QR of B: R = G3 G2 G1 B is diagonal up to rounding, U = G1^T G2^T G3^T.
    Mat3 U = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    QrGivens(B, U, 0, 1, 0);
    QrGivens(B, U, 0, 2, 0);
    QrGivens(B, U, 1, 2, 1);

    float inverseSigma[3];
    for (int i = 0; i < 3; ++i)
    {
        float sigma = B.m[i][i];
        inverseSigma[i] = std::fabs(sigma) >= kSingularEpsilon ? 1.0f / sigma : 0.0f;
    }

    // M+ = V Sigma+ U^T.
    for (int c = 0; c < 3; ++c)
    {
        for (int r = 0; r < 3; ++r)
        {
            float sum = 0.0f;
            for (int k = 0; k < 3; ++k)
                sum += V.m[r][k] * inverseSigma[k] * U.m[c][k];
            out[c][r] = sum;
        }
        out[c][3] = 0.0f;
    }
}
