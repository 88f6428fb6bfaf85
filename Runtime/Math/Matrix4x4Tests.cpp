#include "Runtime/Math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Runtime/Math/FloatConversion.h"
#include "Runtime/Math/MathTestHelpers.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Quaternion.h"

namespace
{
// Plain row-by-column product, the reference for the four-lane routines.
Matrix4x4f ReferenceProduct(const Matrix4x4f& a, const Matrix4x4f& b)
{
    Matrix4x4f out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.Get(r, c) = a.Get(r, 0) * b.Get(0, c) + a.Get(r, 1) * b.Get(1, c) + a.Get(r, 2) * b.Get(2, c) +
                            a.Get(r, 3) * b.Get(3, c);
    return out;
}

Matrix4x4f General()
{
    return Matrix4x4f(2, -1, 0.5f, 3,
                      0.25f, 4, -2, 1,
                      1, 0.5f, 3, -1,
                      0.1f, -0.2f, 0.3f, 1.5f);
}

Matrix4x4f Perspective()
{
    Matrix4x4f m;
    m.SetPerspective(60.0f, 16.0f / 9.0f, 0.3f, 1000.0f);
    return m;
}
} // namespace

TEST(Matrix4x4f, StorageIsColumnMajor)
{
    Matrix4x4f m(1, 2, 3, 4,
                 5, 6, 7, 8,
                 9, 10, 11, 12,
                 13, 14, 15, 16);
    // Element (r, c) at index c * 4 + r.
    EXPECT_EQ(5.0f, m.m_Data[1]);
    EXPECT_EQ(2.0f, m.m_Data[4]);
    EXPECT_EQ(4.0f, m.m_Data[12]);
    EXPECT_EQ(7.0f, m.Get(1, 2));

    const float data[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    Matrix4x4f copied(data);
    EXPECT_EQ(2.0f, copied.Get(1, 0)) << "copied in storage order";

    Matrix3x3f m3(1, 2, 3, 4, 5, 6, 7, 8, 9);
    Matrix4x4f from3(m3);
    EXPECT_TRUE(MatricesNear(Matrix4x4f(1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 0, 0, 0, 1), from3, 0.0f));
    EXPECT_EQ(6.0f, Matrix3x3f(from3).Get(1, 2));
    static_assert(sizeof(Matrix4x4f) == 64, "16 floats");
}

TEST(Matrix4x4f, PointsTakeTranslationAndDirectionsDoNot)
{
    Matrix4x4f m;
    m.SetTranslate(Vector3f(1, 2, 3));
    EXPECT_EQ(Vector3f(2, 2, 3), m.MultiplyPoint3(Vector3f(1, 0, 0)));
    EXPECT_EQ(Vector3f(1, 0, 0), m.MultiplyVector3(Vector3f(1, 0, 0)));
    m.SetScale(Vector3f(2, 3, 4));
    EXPECT_EQ(Vector3f(2, 3, 4), m.MultiplyPoint3(Vector3f(1, 1, 1)));
}

TEST(Matrix4x4f, ProductAppliesRightOperandFirst)
{
    Matrix4x4f t, s;
    t.SetTranslate(Vector3f(10, 0, 0));
    s.SetScale(Vector3f(2, 2, 2));
    Matrix4x4f ts = t * s;
    EXPECT_EQ(Vector3f(12, 0, 0), ts.MultiplyPoint3(Vector3f(1, 0, 0)));
    Matrix4x4f st = s * t;
    EXPECT_EQ(Vector3f(22, 0, 0), st.MultiplyPoint3(Vector3f(1, 0, 0)));
}

TEST(Matrix4x4f, MultiplyMatricesAllowsEitherOperandAsOutput)
{
    const Matrix4x4f a = General();
    const Matrix4x4f b = MakeTestTRS(0.5f);
    const Matrix4x4f expected = ReferenceProduct(a, b);

    Matrix4x4f out;
    MultiplyMatrices4x4(&a, &b, &out);
    EXPECT_TRUE(MatricesNear(expected, out, 1e-5f));

    Matrix4x4f lhs = a;
    MultiplyMatrices4x4(&lhs, &b, &lhs);
    EXPECT_TRUE(MatricesNear(expected, lhs, 1e-5f)) << "out == lhs";

    Matrix4x4f rhs = b;
    MultiplyMatrices4x4(&a, &rhs, &rhs);
    EXPECT_TRUE(MatricesNear(expected, rhs, 1e-5f)) << "out == rhs";

    Matrix4x4f compound = a;
    compound *= b;
    EXPECT_TRUE(MatricesNear(expected, compound, 1e-5f));
}

TEST(Matrix4x4f, MultiplyMatrixArraysMultiplyEachEntry)
{
    Matrix4x4f lhs[3] = {General(), MakeTestTRS(0.1f), MakeTestTRS(0.7f)};
    Matrix4x4f rhs[3] = {MakeTestTRS(0.3f), General(), Perspective()};
    Matrix4x4f out[3];
    MultiplyMatrixArray4x4(lhs, rhs, out, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(MatricesNear(ReferenceProduct(lhs[i], rhs[i]), out[i], 1e-4f)) << i;

    const Matrix4x4f base = MakeTestTRS(0.9f);
    Matrix4x4f a[3] = {lhs[0], lhs[1], lhs[2]};
    Matrix4x4f expected[3];
    for (int i = 0; i < 3; ++i)
        expected[i] = ReferenceProduct(ReferenceProduct(base, a[i]), rhs[i]);
    MultiplyMatrixArrayWithBase4x4(&base, a, rhs, a, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(MatricesNear(expected[i], a[i], 1e-3f)) << "out == a, entry " << i;
}

TEST(Matrix4x4f, MatrixArraysWithCountZeroWriteNothing)
{
    GuardedBuffer out(sizeof(Matrix4x4f));
    const Matrix4x4f a = General();
    MultiplyMatrixArrayWithBase4x4(&a, &a, &a, static_cast<Matrix4x4f*>(out.Data()), 0);
    MultiplyMatrixArray4x4(&a, &a, static_cast<Matrix4x4f*>(out.Data()), 0);
    EXPECT_TRUE(out.GuardsIntact());
    for (size_t i = 0; i < out.Size(); ++i)
        ASSERT_EQ(GuardedBuffer::kPattern, out.Bytes()[i]);
}

TEST(Matrix4x4f, MultiplyMatrices3x4UsesOnlyTheAffineRows)
{
    Matrix4x4f a = MakeTestTRS(0.2f);
    Matrix4x4f b = MakeTestTRS(0.6f);
    Matrix4x4f expected = ReferenceProduct(a, b);
    // Garbage in the last rows must not matter.
    a.Get(3, 0) = 5.0f;
    b.Get(3, 2) = -7.0f;
    b.Get(3, 3) = 9.0f;
    Matrix4x4f out;
    MultiplyMatrices3x4(a, b, out);
    EXPECT_TRUE(MatricesNear(expected, out, 1e-5f));
}

TEST(Matrix4x4f, TransposeSwapsRowsAndColumns)
{
    Matrix4x4f m = General();
    Matrix4x4f t;
    TransposeMatrix4x4(&m, &t);
    Matrix4x4f inPlace = m;
    inPlace.Transpose();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
        {
            EXPECT_EQ(m.Get(r, c), t.Get(c, r));
            EXPECT_EQ(m.Get(r, c), inPlace.Get(c, r));
        }
    Matrix4x4f copy;
    Matrix4x4f::Copy(&m, &copy);
    EXPECT_TRUE(MatricesNear(m, copy, 0.0f));
}

TEST(Matrix4x4f, InvertFullInvertsOrFailsOnAnExactZeroPivot)
{
    Matrix4x4f permuted(0, 1, 0, 0,
                        0, 0, 1, 0,
                        1, 0, 0, 0,
                        0, 0, 0, 1);
    Matrix4x4f nearlySingular = Matrix4x4f::identity;
    nearlySingular.Get(2, 2) = 1e-30f;
    Matrix4x4f zeroColumn = General();
    for (int r = 0; r < 4; ++r)
        zeroColumn.Get(r, 2) = 0.0f;
    Matrix4x4f equalRows(1, 2, 3, 4,
                         1, 2, 3, 4,
                         0, 1, 0, 2,
                         3, 0, 1, 0);
    Matrix4x4f zero;
    zero.SetZero();
    Matrix4x4f scaledToZero;
    scaledToZero.SetScale(Vector3f(1, 0, 1));

    struct Row { const char* what; Matrix4x4f m; bool invertible; float tolerance; };
    const Row rows[] = {
        {"identity", Matrix4x4f::identity, true, 0.0f},
        {"affine TRS", MakeTestTRS(0.4f), true, 1e-5f},
        {"general", General(), true, 1e-5f},
        {"perspective", Perspective(), true, 1e-3f},
        {"needs row swaps", permuted, true, 0.0f},
        {"nearly singular, no tolerance", nearlySingular, true, 1e-6f},
        {"zero column", zeroColumn, false, 0.0f},
        {"two equal rows", equalRows, false, 0.0f},
        {"zero scale axis", scaledToZero, false, 0.0f},
        {"zero matrix", zero, false, 0.0f},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        Matrix4x4f inverse;
        std::fill(std::begin(inverse.m_Data), std::end(inverse.m_Data), 42.0f);
        bool ok = r.m.InvertFull(inverse);
        EXPECT_EQ(r.invertible, ok);
        if (r.invertible)
        {
            // Checked as m * inverse = identity, which holds whatever the conditioning.
            EXPECT_TRUE(MatricesNear(Matrix4x4f::identity, ReferenceProduct(r.m, inverse), r.tolerance));
        }
        else
        {
            for (float f : inverse.m_Data)
                EXPECT_EQ(0.0f, f) << "failure writes zeros";
        }

        // In place gives the same as into a separate matrix.
        Matrix4x4f inPlace = r.m;
        EXPECT_EQ(ok, inPlace.InvertFull(inPlace));
        EXPECT_TRUE(MatricesNear(inverse, inPlace, 0.0f));
    }
    Matrix4x4f inverse;
    nearlySingular.InvertFull(inverse);
    EXPECT_FLOAT_EQ(1e30f, inverse.Get(2, 2));
}

TEST(Matrix4x4f, InvertGeneral3DFailsBelowTheDeterminantThreshold)
{
    struct Row { float scale; bool invertible; };
    // det^2 < 1e-25: 1e-7 gives det^2 = 1e-42 and 1e-6 gives 1e-36 (fail); 1e-4 gives 1e-24.
    const Row rows[] = {{1e-7f, false}, {1e-6f, false}, {1e-4f, true}, {1.0f, true}, {1e4f, true}};
    for (const Row& r : rows)
    {
        SCOPED_TRACE(testing::Message() << "uniform scale " << r.scale);
        Matrix4x4f m;
        m.SetScale(Vector3f(r.scale, r.scale, r.scale));
        m.Get(0, 3) = 2.0f;
        Matrix4x4f inverse;
        EXPECT_EQ(r.invertible, m.InvertGeneral3D(inverse));
        if (r.invertible)
        {
            EXPECT_FLOAT_EQ(1.0f / r.scale, inverse.Get(1, 1));
            EXPECT_FLOAT_EQ(-2.0f / r.scale, inverse.Get(0, 3));
        }
        else
        {
            for (float f : inverse.m_Data)
                EXPECT_EQ(0.0f, f);
        }
    }
}

TEST(Matrix4x4f, InvertGeneral3DMatchesInvertFullForAffineMatrices)
{
    for (float seed : {0.0f, 0.3f, 0.8f, 1.7f})
    {
        Matrix4x4f m = MakeTestTRS(seed);
        Matrix4x4f full, affine;
        ASSERT_TRUE(m.InvertFull(full));
        ASSERT_TRUE(m.InvertGeneral3D(affine));
        EXPECT_TRUE(MatricesNear(full, affine, 1e-5f)) << seed;
        // The last row of the source is ignored.
        Matrix4x4f withGarbage = m;
        withGarbage.Get(3, 0) = 3.0f;
        withGarbage.Get(3, 3) = 7.0f;
        Matrix4x4f again;
        ASSERT_TRUE(withGarbage.InvertGeneral3D(again));
        EXPECT_TRUE(MatricesNear(affine, again, 0.0f));
        // In place.
        ASSERT_TRUE(withGarbage.InvertGeneral3D(withGarbage));
        EXPECT_TRUE(MatricesNear(affine, withGarbage, 0.0f));
    }
}

TEST(Matrix4x4f, DeterminantIsTheFullExpansion)
{
    struct Row { const char* what; Matrix4x4f m; float det; float tolerance; };
    Matrix4x4f scale;
    scale.SetScale(Vector3f(2, 3, 4));
    const Row rows[] = {
        {"identity", Matrix4x4f::identity, 1.0f, 0.0f},
        {"scale", scale, 24.0f, 0.0f},
        {"rotation and translation", MakeTestTRS(0.0f) , 1.0f, 1e-5f},
        {"swap of two rows", Matrix4x4f(0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1), -1.0f, 0.0f},
        {"general", Matrix4x4f(1, 2, 3, 4, 5, 6, 7, 8, 2, 6, 4, 8, 3, 1, 1, 2), 72.0f, 0.0f},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(r.det, r.m.GetDeterminant(), r.tolerance) << r.what;
}

TEST(Matrix4x4f, PerspectiveMapsNearToMinusOneAndFarToPlusOne)
{
    Matrix4x4f m = Perspective();
    EXPECT_FLOAT_EQ(1.7320508f, m.Get(1, 1));
    EXPECT_FLOAT_EQ(1.7320508f / (16.0f / 9.0f), m.Get(0, 0));
    EXPECT_EQ(-1.0f, m.Get(3, 2));
    EXPECT_EQ(0.0f, m.Get(3, 3));
    EXPECT_EQ(0.0f, m.Get(0, 1));

    Vector3f clip;
    ASSERT_TRUE(m.PerspectiveMultiplyPoint3(Vector3f(0, 0, -0.3f), clip));
    EXPECT_NEAR(-1.0f, clip.z, 1e-5f);
    ASSERT_TRUE(m.PerspectiveMultiplyPoint3(Vector3f(0, 0, -1000.0f), clip));
    EXPECT_NEAR(1.0f, clip.z, 1e-5f);
    // A point on the top edge of the view at the near plane.
    float top = 0.3f * std::tan(Deg2Rad(30.0f));
    ASSERT_TRUE(m.PerspectiveMultiplyPoint3(Vector3f(0, top, -0.3f), clip));
    EXPECT_NEAR(1.0f, clip.y, 1e-5f);
    EXPECT_FALSE(m.PerspectiveMultiplyPoint3(Vector3f(1, 1, 0), clip)) << "w = 0 on the eye plane";

    Matrix4x4f cotan;
    cotan.SetPerspectiveCotan(2.0f, 1.0f, 10.0f);
    EXPECT_EQ(2.0f, cotan.Get(0, 0));
    EXPECT_EQ(2.0f, cotan.Get(1, 1));
}

TEST(Matrix4x4f, ProjectionsRoundTripThroughDecomposition)
{
    struct Row { bool ortho; float l, r, b, t, n, f; };
    const Row rows[] = {
        {false, -1, 1, -1, 1, 1, 100},
        {false, -0.4f, 0.6f, -0.2f, 0.3f, 0.3f, 1000},
        {false, 0.1f, 0.5f, 0.2f, 0.9f, 2, 5},
        {true, -1, 1, -1, 1, -1, 1},
        {true, 0, 1920, 0, 1080, 0.3f, 1000},
        {true, -5, 3, -2, 7, -10, 20},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << (row.ortho ? "ortho " : "frustum ") << row.l << " " << row.r << " "
                                        << row.b << " " << row.t << " " << row.n << " " << row.f);
        Matrix4x4f m;
        if (row.ortho)
            m.SetOrtho(row.l, row.r, row.b, row.t, row.n, row.f);
        else
            m.SetFrustum(row.l, row.r, row.b, row.t, row.n, row.f);
        FrustumPlanes p = DecomposeProjection(m);
        auto close = [](float expected, float actual, float relative = 1e-4f) {
            return std::fabs(expected - actual) <= relative * std::fmax(1.0f, std::fabs(expected));
        };
        EXPECT_TRUE(close(row.l, p.left)) << p.left;
        EXPECT_TRUE(close(row.r, p.right)) << p.right;
        EXPECT_TRUE(close(row.b, p.bottom)) << p.bottom;
        EXPECT_TRUE(close(row.t, p.top)) << p.top;
        EXPECT_TRUE(close(row.n, p.zNear)) << p.zNear;
        // Far from the near plane the depth row loses precision: m(2,2) + 1 cancels.
        EXPECT_TRUE(close(row.f, p.zFar, 5e-4f)) << p.zFar;

        // The corners of the near plane land on the clip-space corners.
        Vector3f clip;
        float z = -row.n;
        ASSERT_TRUE(m.PerspectiveMultiplyPoint3(Vector3f(row.r, row.t, z), clip));
        EXPECT_TRUE(VectorsNear(Vector3f(1, 1, -1), clip, 1e-4f));
        ASSERT_TRUE(m.PerspectiveMultiplyPoint3(Vector3f(row.l, row.b, z), clip));
        EXPECT_TRUE(VectorsNear(Vector3f(-1, -1, -1), clip, 1e-4f));
    }
}

TEST(Matrix4x4f, DecomposeProjectionTreatsAnyOtherLastRowAsPerspective)
{
    Matrix4x4f m;
    m.SetFrustum(-1, 1, -1, 1, 1, 100);
    m.Get(3, 2) = 0.0f;
    m.Get(3, 3) = 0.5f; // not exactly 1: still perspective
    FrustumPlanes p = DecomposeProjection(m);
    EXPECT_FLOAT_EQ(m.Get(2, 3) / (m.Get(2, 2) - 1.0f), p.zNear);
    EXPECT_FLOAT_EQ(m.Get(2, 3) / (m.Get(2, 2) + 1.0f), p.zFar);

    Matrix4x4f perspective = Perspective();
    p = DecomposeProjection(perspective);
    EXPECT_NEAR(0.3f, p.zNear, 1e-5f);
    EXPECT_NEAR(1000.0f, p.zFar, 0.5f);
    EXPECT_NEAR(0.3f * std::tan(Deg2Rad(30.0f)), p.top, 1e-5f);
}

TEST(Matrix4x4f, AdjustDepthRangeRewritesOnlyTheDepthRow)
{
    struct Row { bool ortho; };
    for (const Row& row : {Row{false}, Row{true}})
    {
        Matrix4x4f m, expected;
        if (row.ortho)
        {
            m.SetOrtho(-2, 2, -1, 1, 1, 10);
            expected.SetOrtho(-2, 2, -1, 1, 0.5f, 50);
        }
        else
        {
            m.SetPerspective(45, 1.5f, 1, 10);
            expected.SetPerspective(45, 1.5f, 0.5f, 50);
        }
        m.AdjustDepthRange(0.5f, 50);
        EXPECT_TRUE(MatricesNear(expected, m, 1e-6f)) << (row.ortho ? "ortho" : "perspective");
        FrustumPlanes p = DecomposeProjection(m);
        EXPECT_NEAR(0.5f, p.zNear, 1e-5f);
        EXPECT_NEAR(50.0f, p.zFar, 1e-3f);
    }
}

TEST(Matrix4x4f, TRSComposesTranslationRotationScale)
{
    struct Row { Vector3f t; Vector3f eulerRad; Vector3f s; };
    const Row rows[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{1, 2, 3}, {0.3f, -0.7f, 1.2f}, {1, 1, 1}},
        {{-4, 0.5f, 9}, {1.0f, 0.2f, -2.5f}, {2, 0.5f, 3}},
        {{0, 0, 0}, {0, kPI / 2, 0}, {1, 4, 1}},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(testing::Message() << "t " << r.t.x << "," << r.t.y << "," << r.t.z);
        Quaternionf q = EulerToQuaternion(r.eulerRad, kOrderZXY);
        Matrix4x4f trs;
        trs.SetTRS(r.t, q, r.s);

        Matrix4x4f t, rot, s;
        t.SetTranslate(r.t);
        QuaternionToMatrix(q, rot);
        s.SetScale(r.s);
        EXPECT_TRUE(MatricesNear(ReferenceProduct(ReferenceProduct(t, rot), s), trs, 1e-6f));

        Matrix4x4f tr;
        tr.SetTR(r.t, q);
        Matrix4x4f scaled = tr;
        scaled.Scale(r.s);
        EXPECT_TRUE(MatricesNear(trs, scaled, 1e-6f)) << "Scale right-multiplies";

        // Decomposition: translation column, axis lengths, normalised axes.
        EXPECT_EQ(r.t, trs.GetPosition());
        Vector3f lengths(Magnitude(trs.GetAxisX()), Magnitude(trs.GetAxisY()), Magnitude(trs.GetAxisZ()));
        EXPECT_TRUE(VectorsNear(r.s, lengths, 1e-5f));
        EXPECT_FLOAT_EQ(lengths.x, trs.GetAxisXLength());
        Matrix4x4f unscaled = trs;
        unscaled.Scale(Vector3f(1 / lengths.x, 1 / lengths.y, 1 / lengths.z));
        Quaternionf back;
        MatrixToQuaternion(unscaled, back);
        EXPECT_TRUE(RotationsNear(q, back, 1e-5f));

        // SetTRInverse is the inverse of SetTR.
        Matrix4x4f inverse, expectedInverse;
        inverse.SetTRInverse(r.t, q);
        ASSERT_TRUE(tr.InvertFull(expectedInverse));
        EXPECT_TRUE(MatricesNear(expectedInverse, inverse, 1e-5f));
    }
}

TEST(Matrix4x4f, TranslateRightMultipliesByATranslation)
{
    Matrix4x4f m = General();
    Matrix4x4f t;
    t.SetTranslate(Vector3f(1, -2, 3));
    Matrix4x4f expected = ReferenceProduct(m, t);
    m.Translate(Vector3f(1, -2, 3));
    EXPECT_TRUE(MatricesNear(expected, m, 1e-5f));
}

TEST(Matrix4x4f, BasisBuildersPlaceAxesInColumnsOrRows)
{
    Quaternionf q = EulerToQuaternion(Vector3f(0.4f, 1.1f, -0.3f), kOrderXYZ);
    Matrix4x4f r;
    QuaternionToMatrix(q, r);
    Vector3f x = r.GetAxisX(), y = r.GetAxisY(), z = r.GetAxisZ();

    Matrix4x4f basis, transposed, placed;
    basis.SetBasis(x, y, z);
    transposed.SetBasisTransposed(x, y, z);
    placed.SetPositionAndOrthoNormalBasis(Vector3f(5, 6, 7), x, y, z);
    EXPECT_TRUE(MatricesNear(r, basis, 0.0f));
    EXPECT_TRUE(MatricesNear(Matrix4x4f::identity, ReferenceProduct(transposed, basis), 1e-6f));
    EXPECT_EQ(Vector3f(5, 6, 7), placed.GetPosition());
    EXPECT_EQ(1.0f, placed.Get(3, 3));
    EXPECT_EQ(0.0f, placed.Get(3, 0));
}

TEST(Matrix4x4f, LookAtViewMatrixPutsTheTargetOnTheViewAxis)
{
    struct Row { Vector3f eye, target, up; };
    const Row rows[] = {
        {{0, 0, 0}, {0, 0, 5}, {0, 1, 0}},
        {{1, 2, 3}, {4, -2, 10}, {0, 1, 0}},
        {{0, 10, 0}, {0, 0, 0.1f}, {0, 0, 1}},
    };
    for (const Row& r : rows)
    {
        Quaternionf rotation;
        ASSERT_TRUE(LookRotationToQuaternion(r.target - r.eye, r.up, rotation));
        Matrix4x4f worldToLocal;
        worldToLocal.SetTRInverse(r.eye, rotation);
        // The target lies straight ahead on +z; up stays in the upper y-z half plane.
        float distance = Magnitude(r.target - r.eye);
        EXPECT_TRUE(VectorsNear(Vector3f(0, 0, distance), worldToLocal.MultiplyPoint3(r.target), 1e-4f));
        Vector3f up = worldToLocal.MultiplyVector3(r.up);
        EXPECT_NEAR(0.0f, up.x, 1e-5f);
        EXPECT_GT(up.y, 0.0f);
        Matrix4x4f localToWorld;
        localToWorld.SetTR(r.eye, rotation);
        EXPECT_TRUE(VectorsNear(r.target, localToWorld.MultiplyPoint3(Vector3f(0, 0, distance)), 1e-4f));
    }
}

TEST(Matrix4x4f, ClassifyMatrixScaleComparesAxisLengths)
{
    struct Row { Vector3f scale; MatrixScaleKind kind; };
    const Row rows[] = {
        {{1, 1, 1}, kMatrixScaleNone},
        {{1.000004f, 1, 0.999996f}, kMatrixScaleNone},
        {{2, 2, 2}, kMatrixScaleUniform},
        {{-2, 2, 2}, kMatrixScaleUniform},
        {{1, 2, 1}, kMatrixScaleNonUniform},
        {{1, 0, 1}, kMatrixScaleNonUniform},
        {{0, 0, 0}, kMatrixScaleNonUniform},
    };
    for (const Row& r : rows)
    {
        Matrix4x4f m;
        m.SetTRS(Vector3f(1, 2, 3), EulerToQuaternion(Vector3f(0.5f, 0, 0), kOrderXYZ), r.scale);
        EXPECT_EQ(r.kind, ClassifyMatrixScale(m, 1e-5f)) << r.scale.x << "," << r.scale.y << "," << r.scale.z;
    }
}

TEST(Matrix4x4f, CompareApproximatelyFailsOnNaN)
{
    Matrix4x4f a = General();
    Matrix4x4f b = a;
    b.m_Data[5] += 1e-4f;
    EXPECT_TRUE(CompareApproximately(a, b, 1e-3f));
    EXPECT_FALSE(CompareApproximately(a, b, 1e-6f));
    b = a;
    b.m_Data[7] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(CompareApproximately(a, b, 1e30f));
}

TEST(Matrix4x4f, ArrayTransformsRespectStridesAndWriteNothingElse)
{
    struct Row { bool points; int inStride, outStride, count; };
    const Row rows[] = {
        {true, 12, 12, 5}, {true, 16, 12, 4}, {true, 12, 20, 3}, {true, 28, 16, 1}, {true, 12, 12, 0}, {true, 12, 12, -3},
        {false, 12, 12, 5}, {false, 24, 12, 2}, {false, 12, 32, 3}, {false, 12, 12, 1}, {false, 12, 12, 0},
    };
    const Matrix4x4f m = MakeTestTRS(0.35f);
    for (const Row& r : rows)
    {
        SCOPED_TRACE(testing::Message() << (r.points ? "points" : "directions") << " in " << r.inStride << " out "
                                        << r.outStride << " count " << r.count);
        const int count = r.count > 0 ? r.count : 0;
        // The source ends exactly after the last triple.
        ExactBuffer in(count > 0 ? (count - 1) * r.inStride + 12 : 0);
        for (int i = 0; i < count; ++i)
            for (int k = 0; k < 3; ++k)
                in.PutFloat(i * r.inStride + k * 4, 0.5f * i - 1.25f * k + 0.75f);
        GuardedBuffer out(count > 0 ? (count - 1) * r.outStride + 12 : 0);
        if (r.points)
            TransformPointArrayStrided(m, in.Data(), r.inStride, out.Data(), r.outStride, r.count);
        else
            TransformDirectionArrayStrided(m, in.Data(), r.inStride, out.Data(), r.outStride, r.count);
        EXPECT_TRUE(out.GuardsIntact());
        for (int i = 0; i < count; ++i)
        {
            Vector3f v(0.5f * i - 0.0f + 0.75f, 0.5f * i - 1.25f + 0.75f, 0.5f * i - 2.5f + 0.75f);
            Vector3f expected = r.points ? m.MultiplyPoint3(v) : m.MultiplyVector3(v);
            Vector3f actual(out.FloatAt(i * r.outStride), out.FloatAt(i * r.outStride + 4), out.FloatAt(i * r.outStride + 8));
            EXPECT_TRUE(VectorsNear(expected, actual, 1e-5f)) << "element " << i;
            // Bytes between strided elements are the caller's and stay untouched.
            for (int gap = 12; i + 1 < count && gap < r.outStride; ++gap)
                EXPECT_EQ(GuardedBuffer::kPattern, out.Bytes()[i * r.outStride + gap]);
        }
    }
}

TEST(Matrix4x4f, TransformDirectionArrayWorksInPlace)
{
    const Matrix4x4f m = MakeTestTRS(0.8f);
    Vector3f v[4] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 2, 3}};
    Vector3f expected[4];
    for (int i = 0; i < 4; ++i)
        expected[i] = m.MultiplyVector3(v[i]);
    TransformDirectionArray(m, v, v, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(VectorsNear(expected[i], v[i], 1e-5f)) << i;
}
