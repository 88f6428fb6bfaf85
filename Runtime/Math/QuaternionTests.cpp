#include "Runtime/Math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Runtime/Math/FloatConversion.h"
#include "Runtime/Math/MathTestHelpers.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Matrix4x4.h"

namespace
{
Quaternionf AxisAngle(const Vector3f& axis, float angle)
{
    Vector3f a = Normalize(axis) * std::sin(angle * 0.5f);
    return Quaternionf(a.x, a.y, a.z, std::cos(angle * 0.5f));
}

// Elementary rotations applied to a vector in sequence, the reference for the orders.
Vector3f RotateX(const Vector3f& v, float a) { return Vector3f(v.x, std::cos(a) * v.y - std::sin(a) * v.z, std::sin(a) * v.y + std::cos(a) * v.z); }
Vector3f RotateY(const Vector3f& v, float a) { return Vector3f(std::cos(a) * v.x + std::sin(a) * v.z, v.y, -std::sin(a) * v.x + std::cos(a) * v.z); }
Vector3f RotateZ(const Vector3f& v, float a) { return Vector3f(std::cos(a) * v.x - std::sin(a) * v.y, std::sin(a) * v.x + std::cos(a) * v.y, v.z); }

Vector3f RotateByAxis(const Vector3f& v, int axis, float angle)
{
    return axis == 0 ? RotateX(v, angle) : axis == 1 ? RotateY(v, angle) : RotateZ(v, angle);
}

// The axes of each order in the order they apply.
const int kApplied[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}};

float WrapAngle(float a)
{
    while (a > kPI)
        a -= 2 * kPI;
    while (a < -kPI)
        a += 2 * kPI;
    return a;
}

const Vector3f kProbe(0.3f, -0.8f, 0.5f);
} // namespace

TEST(Quaternionf, ProductIsHamiltonsWithTheRightOperandApplyingFirst)
{
    const Quaternionf i(1, 0, 0, 0), j(0, 1, 0, 0), k(0, 0, 1, 0), one = Quaternionf::identity;
    struct Row { Quaternionf a, b, product; const char* what; };
    const Row rows[] = {
        {i, j, k, "ij = k"}, {j, k, i, "jk = i"}, {k, i, j, "ki = j"},
        {j, i, -k, "ji = -k"}, {i, i, -one, "ii = -1"}, {one, k, k, "identity"},
        {Quaternionf(1, 2, 3, 4), Quaternionf(5, 6, 7, 8), Quaternionf(24, 48, 48, -6), "general"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.product, r.a * r.b) << r.what;

    // In a * b, b applies first.
    Quaternionf a = AxisAngle(Vector3f::zAxis, kPI / 2), b = AxisAngle(Vector3f::xAxis, kPI / 2);
    Vector3f expected = RotateZ(RotateX(kProbe, kPI / 2), kPI / 2);
    EXPECT_TRUE(VectorsNear(expected, RotateVectorByQuat(a * b, kProbe), 1e-6f));

    Quaternionf c = AxisAngle(Vector3f(1, 1, 0), 0.7f), out;
    MultiplyQuaternions3(a, b, c, out);
    EXPECT_EQ((a * b) * c, out);
    EXPECT_TRUE(RotationsNear(Quaternionf::identity, c * Conjugate(c), 1e-6f));
}

TEST(Quaternionf, EulerToQuaternionAppliesAxesInTheOrdersSequence)
{
    const Vector3f angles[] = {{0.1f, 0.2f, 0.3f}, {-1.2f, 0.7f, 2.9f}, {3.0f, -1.5f, -0.4f}};
    for (int order = 0; order < 6; ++order)
    {
        for (const Vector3f& e : angles)
        {
            SCOPED_TRACE(testing::Message() << "order " << order << " angles " << e.x << "," << e.y << "," << e.z);
            Vector3f expected = kProbe;
            for (int step = 0; step < 3; ++step)
                expected = RotateByAxis(expected, kApplied[order][step], e[kApplied[order][step]]);
            Quaternionf q = EulerToQuaternion(e, static_cast<RotationOrder>(order));
            EXPECT_NEAR(1.0f, Magnitude(q), 1e-6f);
            EXPECT_TRUE(VectorsNear(expected, RotateVectorByQuat(q, kProbe), 1e-5f));
        }
    }
}

TEST(Quaternionf, EulerToQuaternionSingleAxisIsTheSameInEveryOrder)
{
    for (int order = 0; order < 6; ++order)
    {
        Quaternionf q = EulerToQuaternion(Vector3f(kPI / 2, 0, 0), static_cast<RotationOrder>(order));
        EXPECT_FLOAT_EQ(0.70710677f, q.x) << order;
        EXPECT_EQ(0.0f, q.y);
        EXPECT_EQ(0.0f, q.z);
        EXPECT_FLOAT_EQ(0.70710677f, q.w) << order;
    }
    // Order 4 (the script API's) is qY * qX * qZ.
    Quaternionf qX = AxisAngle(Vector3f::xAxis, 0.1f), qY = AxisAngle(Vector3f::yAxis, 0.2f), qZ = AxisAngle(Vector3f::zAxis, 0.3f);
    EXPECT_TRUE(RotationsNear(qY * qX * qZ, EulerToQuaternion(Vector3f(0.1f, 0.2f, 0.3f), kOrderZXY), 1e-7f));
}

TEST(Quaternionf, QuaternionToEulerRoundTripsAwayFromGimbalLock)
{
    // Middle angles within +-89 degrees, outer angles anywhere in -pi..pi.
    const float middles[] = {0.0f, 0.5f, -1.2f, Deg2Rad(89.0f), Deg2Rad(-89.0f)};
    const float outers[][2] = {{0.0f, 0.0f}, {0.3f, -2.0f}, {-3.1f, 1.7f}, {2.5f, 3.1f}};
    const int middleAxis[6] = {1, 2, 2, 0, 0, 1};
    for (int order = 0; order < 6; ++order)
    {
        for (float middle : middles)
        {
            for (const auto& outer : outers)
            {
                Vector3f e;
                e[middleAxis[order]] = middle;
                e[(middleAxis[order] + 1) % 3] = outer[0];
                e[(middleAxis[order] + 2) % 3] = outer[1];
                SCOPED_TRACE(testing::Message() << "order " << order << " angles " << e.x << "," << e.y << "," << e.z);
                Quaternionf q = EulerToQuaternion(e, static_cast<RotationOrder>(order));
                Vector3f a = QuaternionToEuler(q, static_cast<RotationOrder>(order));
                Vector4f b = QuaternionToEulerSimd(q, static_cast<RotationOrder>(order));
                // Near +-89 degrees the middle angle is ill-conditioned in float.
                float tolerance = std::fabs(middle) > 1.5f ? 2e-3f : 2e-5f;
                for (int axis = 0; axis < 3; ++axis)
                {
                    EXPECT_NEAR(0.0f, WrapAngle(e[axis] - a[axis]), tolerance) << "scalar, axis " << axis;
                    EXPECT_NEAR(0.0f, WrapAngle(e[axis] - b[axis]), tolerance) << "four-lane, axis " << axis;
                }
                // The two conversions agree closely inside the normal region.
                EXPECT_TRUE(VectorsNear(a, b.xyz(), std::fabs(middle) > 1.5f ? 1e-4f : 2e-6f));
            }
        }
    }
}

TEST(Quaternionf, QuaternionToEulerOfIdentityIsZeroInEveryOrder)
{
    for (int order = 0; order < 6; ++order)
    {
        EXPECT_EQ(Vector3f::zero, QuaternionToEuler(Quaternionf::identity, static_cast<RotationOrder>(order))) << order;
        EXPECT_EQ(Vector3f::zero, QuaternionToEulerSimd(Quaternionf::identity, static_cast<RotationOrder>(order)).xyz()) << order;
    }
}

TEST(Quaternionf, GimbalLockIsSplitOppositeWaysByTheTwoConversions)
{
    // With the middle angle at +-90 degrees only the sum or difference of the
    // outer angles is defined. The scalar conversion zeroes the first-applied
    // axis, the four-lane one the last-applied axis; both rebuild the rotation.
    const int middleAxis[6] = {1, 2, 2, 0, 0, 1};
    for (int order = 0; order < 6; ++order)
    {
        const int first = kApplied[order][0];
        const int last = kApplied[order][2];
        for (float sign : {1.0f, -1.0f})
        {
            Vector3f e(0.3f, 0.3f, 0.3f);
            e[first] = 0.3f;
            e[last] = 0.5f;
            e[middleAxis[order]] = sign * kPI / 2;
            SCOPED_TRACE(testing::Message() << "order " << order << " middle " << e[middleAxis[order]]);
            const RotationOrder o = static_cast<RotationOrder>(order);
            Quaternionf q = EulerToQuaternion(e, o);

            Vector3f a = QuaternionToEuler(q, o);
            EXPECT_EQ(0.0f, a[first]) << "rule A zeroes the first-applied axis";
            EXPECT_NEAR(sign * kPI / 2, a[middleAxis[order]], 2e-3f);
            EXPECT_TRUE(RotationsNear(q, EulerToQuaternion(a, o), 2e-3f));

            Vector4f b = QuaternionToEulerSimd(q, o);
            EXPECT_EQ(0.0f, b[last]) << "rule B zeroes the last-applied axis";
            EXPECT_NEAR(sign * kPI / 2, b[middleAxis[order]], 2e-3f);
            EXPECT_TRUE(RotationsNear(q, EulerToQuaternion(b.xyz(), o), 2e-3f));
        }
    }

    // Order 0 at +90 degrees: X then Y(90) then Z; the turn left is z - x.
    Quaternionf q = EulerToQuaternion(Vector3f(0.3f, kPI / 2, 0.5f), kOrderXYZ);
    Vector3f a = QuaternionToEuler(q, kOrderXYZ);
    EXPECT_NEAR(0.2f, a.z, 1e-4f);
    Vector4f b = QuaternionToEulerSimd(q, kOrderXYZ);
    EXPECT_NEAR(-0.2f, b.x, 1e-4f);
}

TEST(Quaternionf, FourLaneConversionOfAnInvalidOrderIsZero)
{
    Vector4f r = QuaternionToEulerSimd(AxisAngle(Vector3f(1, 2, 3), 1.0f), static_cast<RotationOrder>(6));
    EXPECT_EQ(Vector4f(0, 0, 0, 0), r);
    EXPECT_EQ(Quaternionf::identity, EulerToQuaternion(Vector3f(1, 2, 3), static_cast<RotationOrder>(7)));
    EXPECT_EQ(Vector3f::zero, QuaternionToEuler(AxisAngle(Vector3f(1, 2, 3), 1.0f), static_cast<RotationOrder>(-1)));
}

TEST(Quaternionf, MatrixConversionsRoundTrip)
{
    const Quaternionf rotations[] = {
        Quaternionf::identity,
        AxisAngle(Vector3f(1, 2, 3), 0.8f),
        AxisAngle(Vector3f(-1, 0.5f, 0.2f), 3.0f),  // trace < 0
        AxisAngle(Vector3f(0, 0, 1), kPI),
        AxisAngle(Vector3f(1, 0, 0), kPI),
        AxisAngle(Vector3f(0.3f, -0.9f, 0.1f), -2.2f),
    };
    for (const Quaternionf& q : rotations)
    {
        SCOPED_TRACE(testing::Message() << q.x << "," << q.y << "," << q.z << "," << q.w);
        Matrix3x3f m3;
        QuaternionToMatrix(q, m3);
        EXPECT_TRUE(VectorsNear(RotateVectorByQuat(q, kProbe), m3.MultiplyVector3(kProbe), 1e-6f));
        Quaternionf back;
        MatrixToQuaternion(m3, back);
        EXPECT_TRUE(RotationsNear(q, back, 1e-6f));
        EXPECT_NEAR(1.0f, Magnitude(back), 1e-6f);

        Matrix4x4f m4;
        m4.SetTranslate(Vector3f(9, 9, 9));
        QuaternionToMatrix(q, m4);
        EXPECT_EQ(Vector3f::zero, m4.GetPosition());
        EXPECT_EQ(Vector4f(0, 0, 0, 1), m4.GetRow(3));
        MatrixToQuaternion(m4, back);
        EXPECT_TRUE(RotationsNear(q, back, 1e-6f));
    }

    // A half turn about y has trace -1: the second branch picks i = 1.
    Matrix3x3f halfTurnY(-1, 0, 0, 0, 1, 0, 0, 0, -1);
    Quaternionf q;
    MatrixToQuaternion(halfTurnY, q);
    EXPECT_EQ(0.0f, q.x);
    EXPECT_EQ(1.0f, std::fabs(q.y));
    EXPECT_EQ(0.0f, q.z);
    EXPECT_EQ(0.0f, q.w);
}

TEST(Quaternionf, SlerpFollowsTheShorterArc)
{
    const Quaternionf a = AxisAngle(Vector3f(0, 1, 0), 0.2f);
    const Quaternionf b = AxisAngle(Vector3f(0, 1, 0), 1.8f);
    struct Row { float t; float expectedAngle; };
    const Row rows[] = {{0.0f, 0.2f}, {0.25f, 0.6f}, {0.5f, 1.0f}, {1.0f, 1.8f}, {1.5f, 2.6f}};
    for (const Row& r : rows)
    {
        Quaternionf s = Slerp(a, b, r.t);
        EXPECT_TRUE(RotationsNear(AxisAngle(Vector3f(0, 1, 0), r.expectedAngle), s, 1e-5f)) << "t " << r.t;
        EXPECT_TRUE(RotationsNear(s, Slerp(a, -b, r.t), 1e-6f)) << "sign of b does not matter";
    }

    // a and -a are the same rotation: every t gives a.
    for (float t : {0.0f, 0.3f, 1.0f})
        EXPECT_TRUE(RotationsNear(a, Slerp(a, -a, t), 1e-6f));

    // From a dot product of 0.95 on, the normalised linear blend is used.
    const float w = 0.95f;
    const Quaternionf near(std::sqrt(1 - w * w), 0, 0, w);
    ASSERT_EQ(0.95f, Dot(Quaternionf::identity, near));
    Quaternionf expected = Normalize(Quaternionf::identity + (near - Quaternionf::identity) * 0.5f);
    EXPECT_EQ(expected, Slerp(Quaternionf::identity, near, 0.5f));
}

TEST(Quaternionf, FromToQuaternionSafeHandlesDegenerateDirections)
{
    struct Row { Vector3f from, to; };
    const Row rows[] = {
        {{2, 0, 0}, {0, 0, 5}},
        {{1, 2, 3}, {-3, 0.5f, 2}},
        {{1, 0, 0}, {-1, 0, 0}},
        {{0, 0, 3}, {0, 0, 7}},
    };
    for (const Row& r : rows)
    {
        Quaternionf q = FromToQuaternionSafe(r.from, r.to);
        EXPECT_TRUE(VectorsNear(Normalize(r.to), RotateVectorByQuat(q, Normalize(r.from)), 1e-5f));
    }
    EXPECT_EQ(Quaternionf::identity, FromToQuaternionSafe(Vector3f::zero, Vector3f(1, 0, 0)));
    EXPECT_EQ(Quaternionf::identity, FromToQuaternionSafe(Vector3f(1, 0, 0), Vector3f(0, 1e-6f, 0)));

    // Opposite directions: a half turn (w = 0) about an axis perpendicular to x.
    Quaternionf half = FromToQuaternionSafe(Vector3f(1, 0, 0), Vector3f(-1, 0, 0));
    EXPECT_NEAR(0.0f, half.w, 1e-6f);
    EXPECT_NEAR(0.0f, half.x, 1e-6f);
}

TEST(Quaternionf, LookRotationLeavesOutputUntouchedOnFailure)
{
    Quaternionf q(1, 2, 3, 4);
    EXPECT_FALSE(LookRotationToQuaternion(Vector3f(0, 1, 0), Vector3f(0, 1, 0), q));
    EXPECT_EQ(Quaternionf(1, 2, 3, 4), q);
    EXPECT_FALSE(LookRotationToQuaternion(Vector3f::zero, Vector3f(0, 1, 0), q));
    EXPECT_EQ(Quaternionf(1, 2, 3, 4), q);

    ASSERT_TRUE(LookRotationToQuaternion(Vector3f(1, 0, 0), Vector3f(0, 1, 0), q));
    EXPECT_TRUE(VectorsNear(Vector3f(1, 0, 0), RotateVectorByQuat(q, Vector3f::zAxis), 1e-6f));
    EXPECT_TRUE(VectorsNear(Vector3f(0, 1, 0), RotateVectorByQuat(q, Vector3f::yAxis), 1e-6f));
}

TEST(Quaternionf, AngleBetweenRotations)
{
    const Quaternionf a = AxisAngle(Vector3f(1, 1, 0), 0.4f);
    struct Row { Quaternionf b; float angle; };
    const Row rows[] = {
        {a, 0.0f},
        {-a, 0.0f},
        {a * AxisAngle(Vector3f(0, 0, 1), kPI / 2), kPI / 2},
        {AxisAngle(Vector3f(1, 1, 0), 1.4f), 1.0f},
        {Quaternionf(std::numeric_limits<float>::quiet_NaN(), 0, 0, 1), 0.0f},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(r.angle, QuaternionAngle(a, r.b), 1e-3f);
}
