#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Math/Quaternion.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Quaternion.h"

using CoreTestSupport::BitsOf;
using NuvexEngine::Quaternion;
using NuvexEngine::Vector3;
using ScriptApiTestSupport::Utf8;

namespace
{
class QuaternionTest : public ::testing::Test
{
protected:
    void SetUp() override { CoreTestSupport::RegisterCoreNatives(); }
};

Quaternionf NativeOf(const Quaternion& q)
{
    return Quaternionf(q.x, q.y, q.z, q.w);
}

void ExpectQuaternionNear(const Quaternion& actual, const Quaternion& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-6f) << what;
    EXPECT_NEAR(actual.w, expected.w, 1e-6f) << what;
}
}  // namespace

TEST_F(QuaternionTest, HasTheLayoutOfTheNativeQuaternionAndAnIdentity)
{
    static_assert(sizeof(Quaternion) == 16 && sizeof(Quaternion) == sizeof(Quaternionf));
    EXPECT_TRUE(Quaternion::get_identity().Equals(Quaternion(0, 0, 0, 1)));
    EXPECT_EQ(ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", "Quaternion"), ScriptingClassOf<Quaternion>());
    EXPECT_EQ(BitsOf(Quaternion::kEqualityDot), BitsOf(0.999999f));
}

TEST_F(QuaternionTest, ProductAndPointRotationFollowTheFixedOrder)
{
    const Quaternion a(0.1f, -0.7f, 0.3f, 0.64f), b(-0.5f, 0.2f, 0.8f, 0.25f);
    const Quaternion product = a * b;
    const Quaternionf native = NativeOf(a) * NativeOf(b);  // the math library's product, same grouping
    EXPECT_EQ(product.x, native.x);
    EXPECT_EQ(product.y, native.y);
    EXPECT_EQ(product.z, native.z);
    EXPECT_EQ(product.w, native.w);

    const Quaternion quarter = Quaternion::AngleAxis(90.0f, Vector3(0, 1, 0));
    const Vector3 turned = quarter * Vector3(1, 0, 0);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.z, -1.0f, 1e-6f) << "a quarter turn about +y takes +x to -z";
    const Vector3f reference = RotateVectorByQuat(NativeOf(a), Vector3f(2, 3, 4));
    const Vector3 rotated = a * Vector3(2, 3, 4);
    EXPECT_NEAR(rotated.x, reference.x, 1e-5f);
    EXPECT_NEAR(rotated.y, reference.y, 1e-5f);
    EXPECT_NEAR(rotated.z, reference.z, 1e-5f);
}

TEST_F(QuaternionTest, EqualityComparesTheDotProductAndEqualsTheComponents)
{
    EXPECT_FALSE(Quaternion(0, 0, 0, 1) == Quaternion(0, 0, 0, -1)) << "the same rotation, dot -1";
    EXPECT_TRUE(Quaternion(0, 0, 0, 1) != Quaternion(0, 0, 0, -1));
    EXPECT_TRUE(Quaternion(0, 0, 0, 1) == Quaternion(0, 0, 0.001f, 1)) << "dot above 0.999999";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Quaternion(nan, 0, 0, 1) == Quaternion(nan, 0, 0, 1));
    EXPECT_TRUE(Quaternion(nan, 0, 0, 1).Equals(Quaternion(nan, 0, 0, 1)));
    EXPECT_TRUE(Quaternion(0, -0.0f, 0, 1).Equals(Quaternion(0, 0, 0, 1)));
    EXPECT_FALSE(Quaternion(0, 0, 0.001f, 1).Equals(Quaternion(0, 0, 0, 1)));
    EXPECT_TRUE(Quaternion(1, 2, 3, 4).Equals(ScriptBox(Quaternion(1, 2, 3, 4))));
    EXPECT_FALSE(Quaternion(1, 2, 3, 4).Equals(ScriptBox(Vector3(1, 2, 3))));
    EXPECT_EQ(Quaternion(0, 0, 0, 1).GetHashCode(), 0x3F800000 >> 1);
    EXPECT_EQ(Quaternion(0, 1, 0, 0).GetHashCode(), static_cast<int32_t>(0x3F800000u << 2));
    EXPECT_EQ(Quaternion::Dot(Quaternion(1, 2, 3, 4), Quaternion(1, 1, 1, 1)), 10.0f);
}

TEST_F(QuaternionTest, EulerAnglesWrapOnceAroundTheirTolerance)
{
    EXPECT_NEAR(Quaternion::Euler(0.0f, -0.001f, 0.0f).get_eulerAngles().y, -0.001f, 1e-5f) << "inside the tolerance";
    EXPECT_NEAR(Quaternion::Euler(0.0f, -0.01f, 0.0f).get_eulerAngles().y, 359.99f, 1e-3f);
    const struct
    {
        float in, out;
    } cases[] = {{-0.005f, -0.005f}, {-0.006f, 359.994f}, {359.99f, 359.99f}, {359.995f, -0.005f}, {720.0f, 360.0f}, {-400.0f, -40.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(Quaternion::WrapEulerDegrees(c.in), c.out, 1e-3f) << c.in;
    EXPECT_TRUE(std::isnan(Quaternion::WrapEulerDegrees(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(BitsOf(Quaternion::kEulerLowerBound), BitsOf(-0.005729578f));
    EXPECT_EQ(BitsOf(Quaternion::kEulerUpperBound), BitsOf(359.99426f));
}

TEST_F(QuaternionTest, EulerConversionIsYXZ)
{
    const Quaternion q = Quaternion::Euler(30.0f, 40.0f, 50.0f);
    const Quaternion expected = Quaternion::AngleAxis(40.0f, Vector3(0, 1, 0)) * Quaternion::AngleAxis(30.0f, Vector3(1, 0, 0)) *
                                Quaternion::AngleAxis(50.0f, Vector3(0, 0, 1));
    ExpectQuaternionNear(q, expected, "z first, then x, then y");
    EXPECT_TRUE(Quaternion::Euler(Vector3(30, 40, 50)).Equals(q));
    const Vector3 angles = q.get_eulerAngles();
    EXPECT_NEAR(angles.x, 30.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 40.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 50.0f, 1e-3f);
    Quaternion set;
    set.set_eulerAngles(Vector3(30, 40, 50));
    EXPECT_TRUE(set.Equals(q));
}

TEST_F(QuaternionTest, NativeOperationsGoThroughTheirBindings)
{
    const Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 50, 0);
    ExpectQuaternionNear(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 30, 0), "slerp");
    ExpectQuaternionNear(Quaternion::Slerp(a, b, 7.0f), b, "slerp clamps t");
    ExpectQuaternionNear(Quaternion::Lerp(a, b, -1.0f), a, "lerp clamps t");
    EXPECT_TRUE(Quaternion::Inverse(Quaternion(0, 0, 0, 2)).Equals(Quaternion(-0.0f, -0.0f, -0.0f, 2)));
    const Quaternion fromTo = Quaternion::FromToRotation(Vector3(0, 0, 1), Vector3(1, 0, 0));
    EXPECT_NEAR((fromTo * Vector3(0, 0, 1)).x, 1.0f, 1e-6f);
    EXPECT_TRUE(Quaternion::FromToRotation(Vector3(0, 0, 1), Vector3(0, 0, 0)).Equals(Quaternion(0, 0, 0, 1)));
    const Quaternion look = Quaternion::LookRotation(Vector3(1, 0, 0));
    EXPECT_NEAR((look * Vector3(0, 0, 1)).x, 1.0f, 1e-6f);
    EXPECT_NEAR((look * Vector3(0, 1, 0)).y, 1.0f, 1e-6f) << "the default up is +y";
}

TEST_F(QuaternionTest, ZeroForwardLooksNowhereAndSaysSo)
{
    objecttests::LogCapture log;
    EXPECT_TRUE(Quaternion::LookRotation(Vector3(0, 0, 0)).Equals(Quaternion(0, 0, 0, 1)));
    EXPECT_EQ(log.Count("Look rotation viewing vector is zero"), 1);
}

TEST_F(QuaternionTest, TextShowsTheFourComponents)
{
    EXPECT_EQ(Utf8(Quaternion(0, 0, 0, 1).ToString()), "(0.0, 0.0, 0.0, 1.0)");
    EXPECT_EQ(Utf8(ScriptObjectToString(ScriptBox(Quaternion(0.5f, 0, 0, 0)))), "(0.5, 0.0, 0.0, 0.0)");
}

namespace
{
// The point rotation written out per component, every step rounded on its own.
Vector3 QuaternionTestScalarRotation(const Quaternion& q, const Vector3& p)
{
    volatile float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    volatile float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2, xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    volatile float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    const float rx = ((1.0f - (yy + zz)) * p.x + (xy - wz) * p.y) + (xz + wy) * p.z;
    const float ry = ((xy + wz) * p.x + (1.0f - (xx + zz)) * p.y) + (yz - wx) * p.z;
    const float rz = ((xz - wy) * p.x + (yz + wx) * p.y) + (1.0f - (xx + yy)) * p.z;
    return Vector3(rx, ry, rz);
}
}  // namespace

TEST_F(QuaternionTest, PointRotationMatchesTheScalarFormulaBitForBit)
{
    uint32_t state = 7u;
    auto next = [&state](float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
    };
    for (int i = 0; i < 10000; ++i)
    {
        const Quaternion q(next(-1, 1), next(-1, 1), next(-1, 1), next(-1, 1));
        const Vector3 p(next(-100, 100), next(-100, 100), next(-100, 100));
        const Vector3 fast = q * p;
        const Vector3 reference = QuaternionTestScalarRotation(q, p);
        ASSERT_EQ(BitsOf(fast.x), BitsOf(reference.x)) << i;
        ASSERT_EQ(BitsOf(fast.y), BitsOf(reference.y)) << i;
        ASSERT_EQ(BitsOf(fast.z), BitsOf(reference.z)) << i;
    }
}
