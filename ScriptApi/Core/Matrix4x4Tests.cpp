#include <gtest/gtest.h>
#include <cmath>
#include <cstddef>
#include <limits>
#include "Runtime/Math/Matrix4x4.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Matrix4x4.h"

using NuvexEngine::Matrix4x4;
using NuvexEngine::Quaternion;
using NuvexEngine::Vector3;
using NuvexEngine::Vector4;
using ScriptApiTestSupport::RaisedBy;
using ScriptApiTestSupport::Utf8;

namespace
{
class Matrix4x4Test : public ::testing::Test
{
protected:
    void SetUp() override { CoreTestSupport::RegisterCoreNatives(); }
};

Matrix4x4 Matrix4x4Counting()
{
    Matrix4x4 m;
    for (int i = 0; i < 16; ++i)
        m[i] = static_cast<float>(i + 1);
    return m;
}
}  // namespace

TEST_F(Matrix4x4Test, StoresColumnByColumnLikeTheNativeMatrix)
{
    static_assert(sizeof(Matrix4x4) == sizeof(Matrix4x4f) && sizeof(Matrix4x4) == 64);
    static_assert(offsetof(Matrix4x4, m10) == 4 && offsetof(Matrix4x4, m01) == 16 && offsetof(Matrix4x4, m33) == 60);
    const Matrix4x4 m = Matrix4x4Counting();
    EXPECT_EQ(m.m10, 2.0f);
    EXPECT_EQ(m(1, 3), 14.0f) << "row 1, column 3 is index 13";
    EXPECT_EQ(m(4, 0), m.m01) << "only the combined index is tested";
    EXPECT_TRUE(m.GetColumn(2).Equals(Vector4(9, 10, 11, 12)));
    EXPECT_TRUE(Matrix4x4::get_identity().GetColumn(3).Equals(Vector4(0, 0, 0, 1)));
    EXPECT_TRUE(Matrix4x4::get_zero().Equals(Matrix4x4()));
}

TEST_F(Matrix4x4Test, IndicesOutsideTheMatrixRaiseAndWriteNothing)
{
    Matrix4x4 m = Matrix4x4Counting();
    for (int index : {16, -1})
    {
        EXPECT_EQ(RaisedBy([&] { m[index] = 0.0f; }), std::string("IndexOutOfRangeException: ") + Matrix4x4::kIndexMessage);
        EXPECT_EQ(RaisedBy([&] { (void)static_cast<const Matrix4x4&>(m)[index]; }),
                  std::string("IndexOutOfRangeException: ") + Matrix4x4::kIndexMessage)
            << "the same text for reading";
    }
    EXPECT_EQ(RaisedBy([&] { m.GetColumn(4); }), std::string("IndexOutOfRangeException: ") + Matrix4x4::kColumnMessage);
    EXPECT_TRUE(m.Equals(Matrix4x4Counting()));
    m.SetRow(2, Vector4(-1, -2, -3, -4));
    EXPECT_EQ(m.m20, -1.0f);
    EXPECT_EQ(m.m23, -4.0f);
}

TEST_F(Matrix4x4Test, ProductsAndPointTransformsMatchTheMathLibrary)
{
    const Matrix4x4 a = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3(1, 2, 0.5f));
    const Matrix4x4 b = Matrix4x4::TRS(Vector3(-4, 0, 2), Quaternion::Euler(-40, 5, 70), Vector3(3, 1, 1));
    Matrix4x4f nativeA, nativeB;
    for (int i = 0; i < 16; ++i)
    {
        nativeA.GetPtr()[i] = a[i];
        nativeB.GetPtr()[i] = b[i];
    }
    const Matrix4x4 product = a * b;
    const Matrix4x4f nativeProduct = nativeA * nativeB;
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(product[i], nativeProduct.GetPtr()[i], 1e-5f) << i;
    const Vector3 point = a.MultiplyPoint3x4(Vector3(0.5f, -1, 2));
    const Vector3f nativePoint = nativeA.MultiplyPoint3(Vector3f(0.5f, -1, 2));
    EXPECT_NEAR(point.x, nativePoint.x, 1e-5f);
    EXPECT_NEAR(point.z, nativePoint.z, 1e-5f);
    const Vector3 projected = a.MultiplyPoint(Vector3(0.5f, -1, 2));
    EXPECT_NEAR(projected.y, point.y, 1e-5f) << "an affine matrix divides by 1";
}

TEST_F(Matrix4x4Test, ProjectivePointWithAZeroWRowGivesInfinitiesNotErrors)
{
    Matrix4x4 m = Matrix4x4::get_identity();
    m.m33 = 0.0f;
    const Vector3 p = m.MultiplyPoint(Vector3(1, 0, 0));
    EXPECT_TRUE(std::isinf(p.x));
    EXPECT_TRUE(std::isnan(p.y)) << "0 * infinity";
}

TEST_F(Matrix4x4Test, NativeOperationsGoThroughTheirBindings)
{
    const Matrix4x4 trs = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::get_identity(), Vector3(2, 2, 2));
    EXPECT_EQ(trs.m03, 1.0f);
    EXPECT_EQ(trs.m11, 2.0f);
    const Matrix4x4 inverse = trs.get_inverse();
    const Vector3 back = inverse.MultiplyPoint3x4(trs.MultiplyPoint3x4(Vector3(5, 6, 7)));
    EXPECT_NEAR(back.z, 7.0f, 1e-5f);
    Matrix4x4 singular = Matrix4x4::get_identity();
    singular.SetRow(1, Vector4(0, 0, 0, 0));
    EXPECT_TRUE(Matrix4x4::Inverse(singular).Equals(Matrix4x4::get_zero()));

    const NuvexEngine::FrustumPlanes planes = Matrix4x4::Ortho(-2, 2, -1, 1, 0.5f, 20).get_decomposeProjection();
    EXPECT_NEAR(planes.left, -2.0f, 1e-5f);
    EXPECT_NEAR(planes.top, 1.0f, 1e-5f);
    EXPECT_NEAR(planes.zFar, 20.0f, 1e-4f);
    const NuvexEngine::FrustumPlanes given = {-1, 1, -0.5f, 0.5f, 1, 50};
    const Matrix4x4 frustum = Matrix4x4::Frustum(given);
    EXPECT_TRUE(frustum.Equals(Matrix4x4::Frustum(-1, 1, -0.5f, 0.5f, 1, 50)));
    EXPECT_EQ(frustum.m32, -1.0f);
    EXPECT_NEAR(frustum.get_decomposeProjection().zNear, 1.0f, 1e-4f);
}

TEST_F(Matrix4x4Test, EqualsHashAndText)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Matrix4x4 a = Matrix4x4Counting(), b = Matrix4x4Counting();
    a.m21 = nan;
    b.m21 = nan;
    EXPECT_TRUE(a.Equals(b)) << "NaN equals NaN";
    EXPECT_EQ(Matrix4x4Counting().GetHashCode(), Matrix4x4Counting().GetHashCode());
    EXPECT_EQ(Matrix4x4::get_identity().GetHashCode(), Vector4(1, 0, 0, 0).GetHashCode() ^ (Vector4(0, 1, 0, 0).GetHashCode() << 2) ^
                                                         (Vector4(0, 0, 1, 0).GetHashCode() >> 2) ^ (Vector4(0, 0, 0, 1).GetHashCode() >> 1));
    EXPECT_FALSE(Matrix4x4::get_identity().Equals(ScriptBox(Vector4(1, 0, 0, 0))));
    EXPECT_TRUE(Matrix4x4::get_identity().Equals(ScriptBox(Matrix4x4::get_identity())));
    EXPECT_EQ(Utf8(Matrix4x4::get_identity().ToString()),
              "1.00000\t0.00000\t0.00000\t0.00000\n0.00000\t1.00000\t0.00000\t0.00000\n"
              "0.00000\t0.00000\t1.00000\t0.00000\n0.00000\t0.00000\t0.00000\t1.00000\n");
}

TEST(Matrix4x4, ProductRoundsEveryElementInTheFixedSumOrder)
{
    // Values whose sums round differently in another order.
    Matrix4x4 a, b;
    for (int i = 0; i < 16; ++i)
    {
        a[i] = 1.0f + static_cast<float>(i) * 1.0e-7f * static_cast<float>(i * i + 3) - (i % 3 == 0 ? 3.0e7f : 0.0f);
        b[i] = 0.1f * static_cast<float>(i + 1) + (i % 5 == 0 ? 1.0e7f : 0.0f);
    }
    const Matrix4x4 product = a * b;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
        {
            volatile float p0 = a(row, 0) * b(0, column), p1 = a(row, 1) * b(1, column);
            volatile float p2 = a(row, 2) * b(2, column), p3 = a(row, 3) * b(3, column);
            volatile float s01 = p0 + p1;
            volatile float s012 = s01 + p2;
            const float expected = s012 + p3;
            EXPECT_EQ(CoreTestSupport::BitsOf(product(row, column)), CoreTestSupport::BitsOf(expected)) << row << "," << column;
        }
}
