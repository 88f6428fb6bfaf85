#include "Runtime/Math/Matrix3x3.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Math/MathTestHelpers.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector4.h"

namespace
{
Matrix3x3f Product(const Matrix3x3f& a, const Matrix3x3f& b)
{
    Matrix3x3f out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out.Get(r, c) = a.Get(r, 0) * b.Get(0, c) + a.Get(r, 1) * b.Get(1, c) + a.Get(r, 2) * b.Get(2, c);
    return out;
}

::testing::AssertionResult Near3(const Matrix3x3f& expected, const Matrix3x3f& actual, float tolerance)
{
    for (int i = 0; i < 9; ++i)
    {
        if (!(std::fabs(expected.m_Data[i] - actual.m_Data[i]) <= tolerance))
            return ::testing::AssertionFailure() << "element " << i << ": expected " << expected.m_Data[i]
                                                 << " actual " << actual.m_Data[i];
    }
    return ::testing::AssertionSuccess();
}

void ToColumns(const Matrix3x3f& m, Vector4f columns[3])
{
    for (int c = 0; c < 3; ++c)
        columns[c] = Vector4f(m.GetColumn(c), 123.0f); // the w lanes are ignored
}

Matrix3x3f FromColumns(const Vector4f columns[3])
{
    Matrix3x3f m;
    for (int c = 0; c < 3; ++c)
        m.SetColumn(c, columns[c].xyz());
    return m;
}

Matrix3x3f Rotation(float x, float y, float z)
{
    Matrix3x3f m;
    QuaternionToMatrix(EulerToQuaternion(Vector3f(x, y, z), kOrderXYZ), m);
    return m;
}
} // namespace

TEST(Matrix3x3f, InvertFailsWithZerosForSingularMatrices)
{
    struct Row { const char* what; Matrix3x3f m; bool invertible; };
    const Row rows[] = {
        {"identity", Matrix3x3f::identity, true},
        {"general", Matrix3x3f(2, 1, 0, -1, 3, 0.5f, 0.25f, 0, 4), true},
        {"rotation", Rotation(0.3f, -1.2f, 2.0f), true},
        {"zero row", Matrix3x3f(1, 2, 3, 0, 0, 0, 4, 5, 6), false},
        {"dependent columns", Matrix3x3f(1, 2, 0, 2, 4, 0, 3, 6, 1), false},
        {"zero", Matrix3x3f::zero, false},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        Matrix3x3f inverse = r.m;
        EXPECT_EQ(r.invertible, inverse.Invert());
        if (r.invertible)
            EXPECT_TRUE(Near3(Matrix3x3f::identity, Product(r.m, inverse), 1e-6f));
        else
            EXPECT_TRUE(Near3(Matrix3x3f::zero, inverse, 0.0f));

        Matrix3x3f normal = r.m;
        EXPECT_EQ(r.invertible, normal.InvertTranspose());
        inverse.Transpose();
        EXPECT_TRUE(Near3(inverse, normal, 0.0f));
    }
}

TEST(Matrix3x3f, MultiplyAndScaleActOnColumns)
{
    Matrix3x3f a(2, 1, 0, -1, 3, 0.5f, 0.25f, 0, 4);
    Matrix3x3f b = Rotation(0.5f, 0.1f, -0.7f);
    Matrix3x3f product = a;
    product *= b;
    EXPECT_TRUE(Near3(Product(a, b), product, 1e-6f));

    Matrix3x3f scaled = a;
    scaled.Scale(Vector3f(2, 3, 4));
    Matrix3x3f s(2, 0, 0, 0, 3, 0, 0, 0, 4);
    EXPECT_TRUE(Near3(Product(a, s), scaled, 0.0f));
    EXPECT_EQ(Vector3f(2, -1, 0.25f), a.GetColumn(0));
    EXPECT_TRUE(VectorsNear(Vector3f(3, 2.5f, 4.25f), a.MultiplyVector3(Vector3f(1, 1, 1)), 0.0f));
}

TEST(Matrix3x3f, FromToRotationMapsFromOntoTo)
{
    struct Row { Vector3f from, to; const char* what; };
    const Row rows[] = {
        {{1, 0, 0}, {0, 1, 0}, "quarter turn"},
        {{0, 0, 1}, Normalize(Vector3f(1, 1, 1)), "general"},
        {Normalize(Vector3f(1, -2, 0.5f)), Normalize(Vector3f(-0.3f, 0.2f, 1)), "general 2"},
        {{1, 0, 0}, {-1, 0, 0}, "opposite x: auxiliary axis falls back to y"},
        {{0, 1, 0}, {0, -1, 0}, "opposite y"},
        {Normalize(Vector3f(1, 2, 3)), -Normalize(Vector3f(1, 2, 3)), "opposite general"},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        Matrix3x3f m;
        FromToRotationMatrix(r.from, r.to, m);
        EXPECT_TRUE(VectorsNear(r.to, m.MultiplyVector3(r.from), 1e-5f));
        Matrix3x3f transposed = m;
        transposed.Transpose();
        EXPECT_TRUE(Near3(Matrix3x3f::identity, Product(m, transposed), 1e-5f)) << "orthonormal";
    }

    Matrix3x3f m;
    FromToRotationMatrix(Vector3f(1, 0, 0), Vector3f(-1, 0, 0), m);
    EXPECT_TRUE(Near3(Matrix3x3f(-1, 0, 0, 0, 1, 0, 0, 0, -1), m, 0.0f));
    FromToRotationMatrix(Normalize(Vector3f(1, 2, 3)), Normalize(Vector3f(1, 2, 3)), m);
    EXPECT_TRUE(Near3(Matrix3x3f::identity, m, 0.0f)) << "equal vectors give the identity";
}

TEST(Matrix3x3f, LookRotationBuildsAnOrthonormalBasisOrFails)
{
    struct Row { Vector3f view, up; bool ok; const char* what; };
    const Row rows[] = {
        {{0, 0, 1}, {0, 1, 0}, true, "forward"},
        {{1, 0, 0}, {0, 1, 0}, true, "right"},
        {{1, -2, 3}, {0, 1, 0}, true, "general"},
        {{0, 3, 0}, {0, 1, 0}, false, "view parallel to up"},
        {{0, 0, 0}, {0, 1, 0}, false, "zero view"},
        {{0, 0, 1e-6f}, {0, 1, 0}, false, "view shorter than 1e-5"},
        {{0, 0, 1}, {0, 0, 0}, false, "zero up"},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        Matrix3x3f m(9, 9, 9, 9, 9, 9, 9, 9, 9);
        EXPECT_EQ(r.ok, LookRotationToMatrix(r.view, r.up, m));
        if (!r.ok)
        {
            EXPECT_TRUE(Near3(Matrix3x3f::identity, m, 0.0f));
            continue;
        }
        EXPECT_TRUE(VectorsNear(Normalize(r.view), m.GetColumn(2), 1e-6f));
        EXPECT_NEAR(0.0f, Dot(m.GetColumn(0), r.up), 1e-6f) << "x is perpendicular to up";
        EXPECT_GT(Dot(m.GetColumn(1), r.up), 0.0f);
        Matrix3x3f transposed = m;
        transposed.Transpose();
        EXPECT_TRUE(Near3(Matrix3x3f::identity, Product(transposed, m), 1e-6f));
    }
}

TEST(Matrix3x3f, PseudoInverseHandlesRankDeficientMatrices)
{
    const Matrix3x3f r1 = Rotation(0.4f, -0.9f, 1.3f);
    const Matrix3x3f r2 = Rotation(-1.1f, 0.2f, 0.6f);
    struct Row { const char* what; Matrix3x3f m; Matrix3x3f expected; };
    const Row rows[] = {
        {"diag(1, 2, 0)", Matrix3x3f(1, 0, 0, 0, 2, 0, 0, 0, 0), Matrix3x3f(1, 0, 0, 0, 0.5f, 0, 0, 0, 0)},
        {"zero", Matrix3x3f::zero, Matrix3x3f::zero},
        {"identity", Matrix3x3f::identity, Matrix3x3f::identity},
        {"permuted diagonal", Matrix3x3f(0, 3, 0, 0, 0, 0, -2, 0, 0), Matrix3x3f(0, 0, -0.5f, 1.0f / 3.0f, 0, 0, 0, 0, 0)},
        {"singular value 9.9e-7 dropped", Matrix3x3f(1, 0, 0, 0, 1, 0, 0, 0, 9.9e-7f), Matrix3x3f(1, 0, 0, 0, 1, 0, 0, 0, 0)},
        {"singular value 1e-6 inverted", Matrix3x3f(1, 0, 0, 0, 1, 0, 0, 0, 1e-6f), Matrix3x3f(1, 0, 0, 0, 1, 0, 0, 0, 1e6f)},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        Vector4f in[3], out[3];
        ToColumns(r.m, in);
        PseudoInverse3x3(in, out);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(0.0f, out[c].w) << "w lane";
        Matrix3x3f result = FromColumns(out);
        for (int i = 0; i < 9; ++i)
        {
            float tolerance = 1e-5f * std::fmax(1.0f, std::fabs(r.expected.m_Data[i]));
            EXPECT_NEAR(r.expected.m_Data[i], result.m_Data[i], tolerance) << "element " << i;
        }
    }

    // A rotated rank-2 matrix: the Penrose conditions M P M = M and P M P = P.
    Matrix3x3f rank2 = Product(Product(r1, Matrix3x3f(3, 0, 0, 0, 0.5f, 0, 0, 0, 0)), r2);
    Vector4f in[3], out[3];
    ToColumns(rank2, in);
    PseudoInverse3x3(in, out);
    Matrix3x3f p = FromColumns(out);
    EXPECT_TRUE(Near3(rank2, Product(Product(rank2, p), rank2), 1e-5f));
    EXPECT_TRUE(Near3(p, Product(Product(p, rank2), p), 1e-5f));

    // A well-conditioned full-rank matrix: the ordinary inverse.
    Matrix3x3f general(2, 1, 0, -1, 3, 0.5f, 0.25f, 0, 4);
    ToColumns(general, in);
    PseudoInverse3x3(in, out);
    Matrix3x3f inverse = general;
    ASSERT_TRUE(inverse.Invert());
    EXPECT_TRUE(Near3(inverse, FromColumns(out), 1e-5f));
}
