#include "Runtime/Geometry/Intersection.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Runtime/Geometry/Plane.h"
#include "Runtime/Geometry/Ray.h"
#include "Runtime/Math/Vector2.h"

namespace
{
    constexpr float kIntersectionTolerance = 1e-5f;
    constexpr float kUntouched = 12345.0f;

    // The triangle (0,0,0), (1,0,0), (0,1,0) in the z = 0 plane.
    const Vector3f kA(0, 0, 0), kB(1, 0, 0), kC(0, 1, 0);
}

TEST(Ray, GetPointWalksAlongTheUnnormalisedDirection)
{
    const Ray ray(Vector3f(1, 2, 3), Vector3f(0, 0, 2));
    EXPECT_EQ(ray.GetPoint(0), Vector3f(1, 2, 3));
    EXPECT_EQ(ray.GetPoint(1.5f), Vector3f(1, 2, 6));
}

TEST(Intersection, NearestPlaneHitTakesTheClosestFacingPlaneAhead)
{
    const Plane planes[] = {
        Plane(0, 0, -1, 10), // z = 10, facing -z: hit at t = 10
        Plane(0, 0, 1, -20), // z = 20, facing +z (away from the ray): ignored
        Plane(0, 0, -1, 4),  // z = 4, facing -z: hit at t = 4
        Plane(0, 0, -1, -3), // z = -3, behind the origin: t < 0, ignored
        Plane(1, 0, 0, 0),   // parallel to the ray: ignored
    };
    struct Case
    {
        const char* name;
        int count;
        Ray ray;
        float t;
        int index;
    };
    const Case cases[] = {
        {"nearest of two facing planes", 5, Ray(Vector3f(0, 0, 0), Vector3f(0, 0, 1)), 4, 2},
        {"only the first plane", 1, Ray(Vector3f(0, 0, 0), Vector3f(0, 0, 1)), 10, 0},
        {"plane facing away only", 1, Ray(Vector3f(0, 0, 25), Vector3f(0, 0, -1)), -1, -1},
        {"unnormalised direction scales t", 3, Ray(Vector3f(0, 0, 0), Vector3f(0, 0, 2)), 2, 2},
        {"ray pointing back", 5, Ray(Vector3f(0, 0, 0), Vector3f(0, 0, -1)), -1, -1},
        {"no planes", 0, Ray(Vector3f(0, 0, 0), Vector3f(0, 0, 1)), -1, -1},
    };
    for (const Case& c : cases)
    {
        int index = 99;
        EXPECT_FLOAT_EQ(NearestPlaneHit(c.ray, planes, c.count, index), c.t) << c.name;
        EXPECT_EQ(index, c.index) << c.name;
    }
}

TEST(Intersection, RayHitsPlaneIsTwoSided)
{
    struct Case
    {
        const char* name;
        Ray ray;
        Plane plane;
        bool hit;
        float t; // kUntouched when t must not be written
    };
    const Case cases[] = {
        {"from the front", Ray(Vector3f(0, 5, 0), Vector3f(0, -1, 0)), Plane(0, 1, 0, 0), true, 5},
        {"from behind", Ray(Vector3f(0, -5, 0), Vector3f(0, 2, 0)), Plane(0, 1, 0, 0), true, 2.5f},
        {"plane behind the origin", Ray(Vector3f(0, 5, 0), Vector3f(0, 1, 0)), Plane(0, 1, 0, 0), false, -5},
        {"origin on the plane", Ray(Vector3f(0, 0, 0), Vector3f(0, 1, 0)), Plane(0, 1, 0, 0), false, 0},
        {"parallel", Ray(Vector3f(0, 5, 0), Vector3f(1, 0, 0)), Plane(0, 1, 0, 0), false, kUntouched},
        {"almost parallel", Ray(Vector3f(0, 5, 0), Vector3f(1, 1e-7f, 0)), Plane(0, 1, 0, 0), false, kUntouched},
    };
    for (const Case& c : cases)
    {
        float t = kUntouched;
        EXPECT_EQ(RayHitsPlane(c.ray, c.plane, t), c.hit) << c.name;
        EXPECT_FLOAT_EQ(t, c.t) << c.name;
    }
}

TEST(Intersection, SegmentHitsPlaneOnlyBetweenItsEnds)
{
    struct Case
    {
        const char* name;
        Vector3f a, b;
        bool hit;
        Vector3f point;
    };
    const Plane plane(0, 0, 1, -1); // z = 1
    const Case cases[] = {
        {"crossing", Vector3f(0, 0, 0), Vector3f(2, 0, 4), true, Vector3f(0.5f, 0, 1)},
        {"crossing the other way", Vector3f(0, 0, 4), Vector3f(0, 0, 0), true, Vector3f(0, 0, 1)},
        {"ending on the plane", Vector3f(0, 0, 0), Vector3f(0, 0, 1), true, Vector3f(0, 0, 1)},
        {"starting on the plane", Vector3f(3, 0, 1), Vector3f(3, 0, 5), true, Vector3f(3, 0, 1)},
        {"short of the plane", Vector3f(0, 0, 0), Vector3f(0, 0, 0.5f), false, Vector3f()},
        {"beyond the plane", Vector3f(0, 0, 2), Vector3f(0, 0, 3), false, Vector3f()},
        {"in the plane", Vector3f(0, 0, 1), Vector3f(5, 0, 1), false, Vector3f()},
        {"zero length", Vector3f(0, 0, 1), Vector3f(0, 0, 1), false, Vector3f()},
    };
    for (const Case& c : cases)
    {
        const Vector3f sentinel(kUntouched, kUntouched, kUntouched);
        Vector3f point = sentinel;
        EXPECT_EQ(SegmentHitsPlane(c.a, c.b, plane, point), c.hit) << c.name;
        EXPECT_TRUE(CompareApproximately(point, c.hit ? c.point : sentinel, kIntersectionTolerance)) << c.name;
    }
}

TEST(Intersection, RayTriangleDistanceIsTwoSided)
{
    struct Case
    {
        const char* name;
        Ray ray;
        bool hit;
        float t;
    };
    const Case cases[] = {
        {"from the front", Ray(Vector3f(0.25f, 0.25f, 3), Vector3f(0, 0, -1)), true, 3},
        {"from behind", Ray(Vector3f(0.25f, 0.25f, -2), Vector3f(0, 0, 1)), true, 2},
        {"slanted", Ray(Vector3f(0, 0, 2), Vector3f(0.1f, 0.1f, -1)), true, 2},
        {"unnormalised direction", Ray(Vector3f(0.2f, 0.2f, 4), Vector3f(0, 0, -2)), true, 2},
        {"origin on the triangle", Ray(Vector3f(0.25f, 0.25f, 0), Vector3f(0, 0, 1)), true, 0},
        {"through a vertex", Ray(Vector3f(1, 0, 1), Vector3f(0, 0, -1)), true, 1},
        {"on the hypotenuse", Ray(Vector3f(0.5f, 0.5f, 1), Vector3f(0, 0, -1)), true, 1},
        {"outside along u", Ray(Vector3f(1.5f, 0.1f, 1), Vector3f(0, 0, -1)), false, kUntouched},
        {"outside along v", Ray(Vector3f(0.1f, -0.1f, 1), Vector3f(0, 0, -1)), false, kUntouched},
        {"beyond the hypotenuse", Ray(Vector3f(0.6f, 0.6f, 1), Vector3f(0, 0, -1)), false, kUntouched},
        {"pointing away", Ray(Vector3f(0.25f, 0.25f, 1), Vector3f(0, 0, 1)), false, kUntouched},
        {"parallel to the plane", Ray(Vector3f(0.25f, 0.25f, 0), Vector3f(1, 0, 0)), false, kUntouched},
    };
    for (const Case& c : cases)
    {
        float t = kUntouched;
        EXPECT_EQ(RayTriangleDistance(c.ray, kA, kB, kC, t), c.hit) << c.name;
        EXPECT_NEAR(t, c.t, kIntersectionTolerance) << c.name;
    }
}

TEST(Intersection, RayTriangleDistanceMissesFlatTriangles)
{
    float t = kUntouched;
    const Ray ray(Vector3f(0.5f, 0.5f, 1), Vector3f(0, 0, -1));
    EXPECT_FALSE(RayTriangleDistance(ray, kA, kB, Vector3f(2, 0, 0), t)) << "collinear corners";
    EXPECT_FALSE(RayTriangleDistance(ray, kA, kA, kA, t)) << "a point";
    EXPECT_EQ(t, kUntouched);
}

TEST(Intersection, TriangleAreaIsHalfTheCrossProduct)
{
    EXPECT_FLOAT_EQ(TriangleArea(kA, kB, kC), 0.5f);
    EXPECT_FLOAT_EQ(TriangleArea(kA, kC, kB), 0.5f) << "winding does not matter";
    EXPECT_FLOAT_EQ(TriangleArea(Vector3f(0, 0, 0), Vector3f(4, 0, 0), Vector3f(0, 0, 3)), 6.0f);
    EXPECT_EQ(TriangleArea(kA, kB, Vector3f(3, 0, 0)), 0.0f) << "collinear";
}

TEST(Intersection, SegmentHitsLine2DLimitsOnlyTheSegment)
{
    struct Case
    {
        const char* name;
        Vector2f a, b, c, d;
        bool hit;
        Vector2f point;
    };
    const Case cases[] = {
        {"crossing", Vector2f(0, 0), Vector2f(2, 0), Vector2f(1, -1), Vector2f(1, 1), true, Vector2f(1, 0)},
        {"line crossed beyond c-d", Vector2f(0, 0), Vector2f(2, 0), Vector2f(1, 5), Vector2f(1, 6), true,
         Vector2f(1, 0)},
        {"crossing at the end of a-b", Vector2f(0, 0), Vector2f(2, 0), Vector2f(2, -1), Vector2f(2, 1), true,
         Vector2f(2, 0)},
        {"within the tolerance past b", Vector2f(0, 0), Vector2f(1, 0), Vector2f(1.000005f, -1),
         Vector2f(1.000005f, 1), true, Vector2f(1.000005f, 0)},
        {"beyond b", Vector2f(0, 0), Vector2f(2, 0), Vector2f(2.1f, -1), Vector2f(2.1f, 1), false, Vector2f()},
        {"before a", Vector2f(0, 0), Vector2f(2, 0), Vector2f(-0.1f, -1), Vector2f(-0.1f, 1), false, Vector2f()},
        {"parallel", Vector2f(0, 0), Vector2f(2, 0), Vector2f(0, 1), Vector2f(2, 1), false, Vector2f()},
        {"collinear", Vector2f(0, 0), Vector2f(2, 0), Vector2f(3, 0), Vector2f(4, 0), false, Vector2f()},
        {"degenerate line", Vector2f(0, 0), Vector2f(2, 0), Vector2f(1, 1), Vector2f(1, 1), false, Vector2f()},
    };
    for (const Case& c : cases)
    {
        const Vector2f sentinel(kUntouched, kUntouched);
        Vector2f point = sentinel;
        EXPECT_EQ(SegmentHitsLine2D(c.a, c.b, c.c, c.d, point), c.hit) << c.name;
        EXPECT_TRUE(CompareApproximately(point, c.hit ? c.point : sentinel, kIntersectionTolerance)) << c.name;
    }
}

TEST(Intersection, ClosestPointOnSegment2DClampsToTheEnds)
{
    struct Case
    {
        const char* name;
        Vector2f p, a, b, expected;
    };
    const Case cases[] = {
        {"above the middle", Vector2f(1, 3), Vector2f(0, 0), Vector2f(4, 0), Vector2f(1, 0)},
        {"before a", Vector2f(-2, 1), Vector2f(0, 0), Vector2f(4, 0), Vector2f(0, 0)},
        {"past b", Vector2f(9, -1), Vector2f(0, 0), Vector2f(4, 0), Vector2f(4, 0)},
        {"diagonal segment", Vector2f(0, 2), Vector2f(0, 0), Vector2f(2, 2), Vector2f(1, 1)},
        {"on the segment", Vector2f(3, 0), Vector2f(0, 0), Vector2f(4, 0), Vector2f(3, 0)},
        {"zero-length segment", Vector2f(5, 5), Vector2f(1, 1), Vector2f(1, 1), Vector2f(1, 1)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(CompareApproximately(ClosestPointOnSegment2D(c.p, c.a, c.b), c.expected, kIntersectionTolerance)) << c.name;
}
