#include "Runtime/Math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Math/MathTestHelpers.h"
#include "Runtime/Math/Vector2.h"

TEST(Vector3f, ConstantsHoldTheirValues)
{
    EXPECT_EQ(Vector3f(0, 0, 0), Vector3f::zero);
    EXPECT_EQ(Vector3f(1, 1, 1), Vector3f::one);
    EXPECT_EQ(Vector3f(1, 0, 0), Vector3f::xAxis);
    EXPECT_EQ(Vector3f(0, 1, 0), Vector3f::yAxis);
    EXPECT_EQ(Vector3f(0, 0, 1), Vector3f::zAxis);
    EXPECT_TRUE(std::isinf(Vector3f::infinityVec.x) && Vector3f::infinityVec.x > 0);
    EXPECT_TRUE(std::isinf(Vector3f::infinityVec.z) && Vector3f::infinityVec.z > 0);
    EXPECT_EQ(Vector2f(1, 0), Vector2f::xAxis);
    EXPECT_EQ(Vector2f(0, 1), Vector2f::yAxis);
    EXPECT_EQ(Vector2f(1, 1), Vector2f::one);
    EXPECT_TRUE(std::isinf(Vector2f::infinityVec.y));
    static_assert(sizeof(Vector2f) == 8 && sizeof(Vector3f) == 12, "plain float records");
}

TEST(Vector3f, CrossFollowsTheRightHandRule)
{
    EXPECT_EQ(Vector3f::zAxis, Cross(Vector3f::xAxis, Vector3f::yAxis));
    EXPECT_EQ(Vector3f::xAxis, Cross(Vector3f::yAxis, Vector3f::zAxis));
    EXPECT_EQ(-Vector3f::yAxis, Cross(Vector3f::xAxis, Vector3f::zAxis));
    EXPECT_FLOAT_EQ(5.0f, Magnitude(Vector3f(3, 0, 4)));
    EXPECT_EQ(Vector3f(7, 7, 7), NormalizeSafe(Vector3f(0, 1e-6f, 0), Vector3f(7, 7, 7)));
}

TEST(Vector3f, NormalizeRobustPicksLargestComponentAndDropsTinyOnes)
{
    struct Row { Vector3f in; float tolerance; Vector3f out; float invLength; float maxComponent; const char* what; };
    const float s = 0.70710677f;
    const Row rows[] = {
        {{0, 0, 0}, 1e-5f, {0, 1, 0}, 0.0f, 1.0f, "nothing left gives +y"},
        {{1e-6f, -1e-6f, 1e-7f}, 1e-5f, {0, 1, 0}, 0.0f, 1.0f, "all within tolerance"},
        {{3, 3, 0}, 1e-5f, {s, s, 0}, s, 3.0f, "tie keeps x"},
        {{0, -4, 4}, 1e-5f, {0, -s, s}, s, 4.0f, "tie keeps y over z"},
        {{0, 0, -2}, 1e-5f, {0, 0, -1}, 1.0f, 2.0f, "sign of the chosen component kept"},
        {{5, 1e-6f, 0}, 1e-5f, {1, 0, 0}, 1.0f, 5.0f, "tiny component dropped before normalising"},
        {{1e30f, 1e30f, 0}, 1e-5f, {s, s, 0}, s, 1e30f, "no overflow for huge components"},
        {{1e-20f, 0, 0}, 0.0f, {1, 0, 0}, 1.0f, 1e-20f, "no underflow for tiny components"},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        float invLength = -1.0f, maxComponent = -1.0f;
        Vector3f out = NormalizeRobust(r.in, invLength, maxComponent, r.tolerance);
        EXPECT_TRUE(VectorsNear(r.out, out, 1e-6f));
        EXPECT_FLOAT_EQ(r.invLength, invLength);
        EXPECT_FLOAT_EQ(r.maxComponent, maxComponent);
    }
}

TEST(Vector3f, NormalizeRobustWithLengthGivesInverseLength)
{
    float invLength = 0.0f;
    Vector3f out = NormalizeRobustWithLength(Vector3f(0, 3, 4), invLength, 1e-5f);
    EXPECT_TRUE(VectorsNear(Vector3f(0, 0.6f, 0.8f), out, 1e-6f));
    EXPECT_FLOAT_EQ(0.2f, invLength);
    NormalizeRobustWithLength(Vector3f::zero, invLength, 1e-5f);
    EXPECT_EQ(0.0f, invLength);
}

TEST(Vector3f, OrthoNormalizeMakesAPerpendicularUnitPair)
{
    struct Row { Vector3f a, b; Vector3f expectedA; const char* what; };
    const Row rows[] = {
        {{2, 0, 0}, {1, 1, 0}, {1, 0, 0}, "general"},
        {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, "zero a falls back to x"},
        {{0, 0, 3}, {0, 0, 1}, {0, 0, 1}, "parallel b uses OrthoNormalVector"},
        {{1, 2, 3}, {0, 0, 0}, Normalize(Vector3f(1, 2, 3)), "zero b"},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(r.what);
        Vector3f a = r.a, b = r.b;
        OrthoNormalize(a, b);
        EXPECT_TRUE(VectorsNear(r.expectedA, a, 1e-6f));
        EXPECT_NEAR(1.0f, Magnitude(b), 1e-6f);
        EXPECT_NEAR(0.0f, Dot(a, b), 1e-6f);
    }
    Vector3f a(2, 0, 0), b(1, 1, 0);
    OrthoNormalize(a, b);
    EXPECT_TRUE(VectorsNear(Vector3f(0, 1, 0), b, 1e-6f));
}

TEST(Vector3f, OrthoNormalVectorChoosesThePlaneByZ)
{
    // |z| above 1/sqrt(2): in the y-z plane, else in the x-y plane.
    EXPECT_TRUE(VectorsNear(Vector3f(0, -1, 0), OrthoNormalVector(Vector3f(0, 0, 1)), 1e-6f));
    EXPECT_TRUE(VectorsNear(Vector3f(0, 1, 0), OrthoNormalVector(Vector3f(1, 0, 0)), 1e-6f));
    const Vector3f inputs[] = {{1, 2, 3}, {0.7f, 0.1f, 0.70710677f}, {-3, 0, 0.1f}, {0, 0, -5}};
    for (const Vector3f& n : inputs)
    {
        Vector3f p = OrthoNormalVector(n);
        EXPECT_NEAR(1.0f, Magnitude(p), 1e-6f);
        EXPECT_NEAR(0.0f, Dot(p, n), 1e-5f);
    }
}
