#include "Runtime/Geometry/Frustum.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Matrix4x4.h"

namespace
{
    constexpr float kFrustumTolerance = 1e-4f;

    const Vector3f kUnitCube[8] = {
        Vector3f(-1, -1, -1), Vector3f(1, -1, -1), Vector3f(1, 1, -1), Vector3f(-1, 1, -1),
        Vector3f(-1, -1, 1), Vector3f(1, -1, 1), Vector3f(1, 1, 1), Vector3f(-1, 1, 1),
    };

    ::testing::AssertionResult FrustumNear(const Vector3f& actual, const Vector3f& expected, float tolerance = kFrustumTolerance)
    {
        if (CompareApproximately(actual, expected, tolerance))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                             << expected.x << ", " << expected.y << ", " << expected.z << ")";
    }

    // Corners of a frustum along +z whose near face at z = near spans
    // [-nearX, nearX] x [-nearY, nearY] and far face at z = far likewise.
    struct FrustumShape
    {
        float nearX, nearY, nearZ, farX, farY, farZ;
    };

    void MakeCorners(const FrustumShape& s, Vector3f out[8])
    {
        for (int i = 0; i < 8; ++i)
        {
            const bool far = i >= 4;
            out[i] = Vector3f(kUnitCube[i].x * (far ? s.farX : s.nearX), kUnitCube[i].y * (far ? s.farY : s.nearY),
                              far ? s.farZ : s.nearZ);
        }
    }

    Matrix4x4f InversePerspective(float fov, float aspect, float zNear, float zFar)
    {
        Matrix4x4f projection, inverse;
        projection.SetPerspective(fov, aspect, zNear, zFar);
        EXPECT_TRUE(projection.InvertFull(inverse));
        return inverse;
    }
}

TEST(Frustum, CornersOfTheIdentityAreTheUnitCubeInOrder)
{
    Vector3f corners[8];
    FrustumCornersFromMatrix(Matrix4x4f::identity, corners);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(corners[i], kUnitCube[i]) << "corner " << i;
}

TEST(Frustum, CornersOfAnInverseProjectionLieOnTheClipPlanes)
{
    // 90 degrees, square: the near face at z = -1 spans +-1, the far face at
    // z = -10 spans +-10 (the camera looks down -z).
    Vector3f corners[8];
    FrustumCornersFromMatrix(InversePerspective(90, 1, 1, 10), corners);
    for (int i = 0; i < 8; ++i)
    {
        const float scale = i < 4 ? 1.0f : 10.0f;
        const Vector3f expected(kUnitCube[i].x * scale, kUnitCube[i].y * scale, -scale);
        EXPECT_TRUE(FrustumNear(corners[i], expected, 1e-3f)) << "corner " << i;
    }
}

TEST(Frustum, CornersWithWNearZeroBecomeTheOrigin)
{
    struct Case
    {
        float w;
        bool divided;
    };
    const Case cases[] = {{1e-8f, false}, {-5e-8f, false}, {1e-7f, false}, {2e-7f, true}, {-2e-7f, true}};
    for (const Case& c : cases)
    {
        Matrix4x4f m = Matrix4x4f::identity;
        m.Get(3, 3) = c.w;
        Vector3f corners[8];
        FrustumCornersFromMatrix(m, corners);
        for (int i = 0; i < 8; ++i)
        {
            const Vector3f expected = c.divided ? kUnitCube[i] / c.w : Vector3f::zero;
            EXPECT_EQ(corners[i], expected) << "w " << c.w << ", corner " << i;
        }
    }
}

TEST(Frustum, SliceFrustumCornersInterpolatesBetweenTheFaces)
{
    struct Case
    {
        const char* name;
        float a, b;
        float nearZ, farZ, nearScale, farScale;
    };
    const FrustumShape shape = {1, 1, 0, 3, 3, 4};
    const Case cases[] = {
        {"whole frustum", 0, 1, 0, 4, 1, 3},
        {"middle half", 0.25f, 0.75f, 1, 3, 1.5f, 2.5f},
        {"a single face", 0.5f, 0.5f, 2, 2, 2, 2},
        {"beyond the far face", 1, 2, 4, 8, 3, 5},
    };
    for (const Case& c : cases)
    {
        Vector3f corners[8], sliced[8];
        MakeCorners(shape, corners);
        SliceFrustumCorners(corners, c.a, c.b, sliced);
        for (int i = 0; i < 8; ++i)
        {
            const float scale = i < 4 ? c.nearScale : c.farScale;
            const Vector3f expected(kUnitCube[i].x * scale, kUnitCube[i].y * scale, i < 4 ? c.nearZ : c.farZ);
            EXPECT_TRUE(FrustumNear(sliced[i], expected)) << c.name << ", corner " << i;
        }
        // In place gives the same.
        SliceFrustumCorners(corners, c.a, c.b, corners);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(corners[i], sliced[i]) << c.name << ", in place, corner " << i;
    }
}

TEST(Frustum, PyramidPointsAreTheApexThenTheBaseCorners)
{
    Matrix4x4f m;
    m.SetTranslate(Vector3f(1, 2, 3));
    Vector3f points[5];
    PyramidPoints(m, 4, 2, points);
    const Vector3f expected[5] = {Vector3f(1, 2, 3), Vector3f(-1, 0, 7), Vector3f(3, 0, 7), Vector3f(3, 4, 7),
                                  Vector3f(-1, 4, 7)};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(FrustumNear(points[i], expected[i])) << "point " << i;
}

TEST(Frustum, BoundingSphereHoldsEveryCorner)
{
    struct Case
    {
        const char* name;
        FrustumShape shape;
        Vector3f center;
        float radius;
    };
    const Case cases[] = {
        {"cube: the sphere through four corners", {1, 1, -1, 1, 1, 1}, Vector3f(0, 0, 0), std::sqrt(3.0f)},
        {"far face much larger: over the far diagonal", {0.1f, 0.1f, 0, 10, 10, 1}, Vector3f(0, 0, 1),
         std::sqrt(200.0f)},
        {"near face much larger: over the near diagonal", {10, 10, 0, 0.1f, 0.1f, 1}, Vector3f(0, 0, 0),
         std::sqrt(200.0f)},
        {"tall narrow near face: over the near diagonal", {0.1f, 10, 0, 0.1f, 1, 1}, Vector3f(0, 0, 0),
         std::sqrt(100.01f)},
    };
    for (const Case& c : cases)
    {
        Vector3f corners[8];
        MakeCorners(c.shape, corners);
        const Sphere s = FrustumBoundingSphere(corners);
        EXPECT_TRUE(FrustumNear(s.m_Center, c.center)) << c.name;
        EXPECT_NEAR(s.m_Radius, c.radius, kFrustumTolerance) << c.name;
        for (int i = 0; i < 8; ++i)
            EXPECT_LE(Magnitude(corners[i] - s.m_Center), s.m_Radius * (1 + 1e-5f)) << c.name << ", corner " << i;
    }
}

TEST(Frustum, BoundingSphereOfCameraFrustumsHoldsEveryCorner)
{
    struct Case
    {
        float fov, aspect, zNear, zFar;
    };
    const Case cases[] = {{60, 1.5f, 0.3f, 100}, {90, 1, 1, 10}, {20, 0.5f, 1, 1000}, {120, 2, 0.01f, 5}};
    for (const Case& c : cases)
    {
        Vector3f corners[8];
        FrustumCornersFromMatrix(InversePerspective(c.fov, c.aspect, c.zNear, c.zFar), corners);
        const Sphere s = FrustumBoundingSphere(corners);
        for (int i = 0; i < 8; ++i)
            EXPECT_LE(Magnitude(corners[i] - s.m_Center), s.m_Radius * (1 + 1e-4f))
                << "fov " << c.fov << ", corner " << i;
    }
}

TEST(Frustum, ClipFrustumToBoxAndExtrudeKeepsAFrustumInsideTheBox)
{
    Vector3f corners[8];
    MakeCorners({1, 1, -1, 2, 2, 1}, corners);
    const MinMaxAABB box(Vector3f(-5, -5, -5), Vector3f(5, 5, 5));
    std::vector<Vector3f> out = {Vector3f(99, 99, 99)};
    ClipFrustumToBoxAndExtrude(corners, Vector3f(0, -1, 0), box, out);

    // Kept before the new points; six faces of four vertices, each followed
    // by its extrusion to the top of the box (towards the light, against dir).
    ASSERT_EQ(out.size(), 1u + 6 * 4 * 2);
    EXPECT_EQ(out[0], Vector3f(99, 99, 99));
    for (size_t i = 1; i < out.size(); i += 2)
    {
        bool isCorner = false;
        for (const Vector3f& c : corners)
            isCorner = isCorner || out[i] == c;
        EXPECT_TRUE(isCorner) << "point " << i;
        EXPECT_TRUE(FrustumNear(out[i + 1], Vector3f(out[i].x, 5, out[i].z))) << "point " << i + 1;
    }
}

TEST(Frustum, ClipFrustumToBoxAndExtrudeCutsAFrustumToTheBox)
{
    // A frustum that holds the whole box: every point lies on the box, and
    // together they span it.
    Vector3f corners[8];
    MakeCorners({3, 3, -3, 4, 4, 3}, corners);
    const MinMaxAABB box(Vector3f(-1, -2, -1), Vector3f(1, 2, 1));
    const Vector3f dir = Normalize(Vector3f(1, -2, 0.5f));
    std::vector<Vector3f> out;
    ClipFrustumToBoxAndExtrude(corners, dir, box, out);
    ASSERT_FALSE(out.empty());
    MinMaxAABB bounds;
    for (const Vector3f& p : out)
    {
        bounds.Encapsulate(p);
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_GE(p[axis], box.m_Min[axis] - kFrustumTolerance);
            EXPECT_LE(p[axis], box.m_Max[axis] + kFrustumTolerance);
        }
    }
    EXPECT_TRUE(FrustumNear(bounds.m_Min, box.m_Min));
    EXPECT_TRUE(FrustumNear(bounds.m_Max, box.m_Max));
}

TEST(Frustum, ClipFrustumToBoxAndExtrudeCutsAPartlyOverlappingFrustum)
{
    // The frustum's far part pokes through the top face of the box (y <= 1).
    Vector3f corners[8];
    MakeCorners({0.5f, 0.5f, 0, 0.5f, 0.5f, 1}, corners);
    for (Vector3f& c : corners)
        c.y += 1.0f; // y in [0.5, 1.5]
    const MinMaxAABB box(Vector3f(-2, -2, -2), Vector3f(2, 1, 2));
    std::vector<Vector3f> out;
    ClipFrustumToBoxAndExtrude(corners, Vector3f(0, 0, 1), box, out);
    ASSERT_FALSE(out.empty());
    MinMaxAABB bounds;
    for (const Vector3f& p : out)
        bounds.Encapsulate(p);
    // Clipped at y = 1, extruded back along -z to the box's near side.
    EXPECT_TRUE(FrustumNear(bounds.m_Min, Vector3f(-0.5f, 0.5f, -2)));
    EXPECT_TRUE(FrustumNear(bounds.m_Max, Vector3f(0.5f, 1, 1)));
}

TEST(Frustum, ClipFrustumToBoxAndExtrudeOfADisjointFrustumAddsNothing)
{
    Vector3f corners[8];
    MakeCorners({1, 1, 10, 2, 2, 12}, corners);
    const MinMaxAABB box(Vector3f(-1, -1, -1), Vector3f(1, 1, 1));
    std::vector<Vector3f> out;
    ClipFrustumToBoxAndExtrude(corners, Vector3f(0, 0, 1), box, out);
    EXPECT_TRUE(out.empty());
}
