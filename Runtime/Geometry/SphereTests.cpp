#include "Runtime/Geometry/Sphere.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"

namespace
{
    const AABB kUnitBox(Vector3f(0, 0, 0), Vector3f(1, 1, 1));

    Quaternionf SphereAboutZ(float radians) { return Quaternionf(0, 0, std::sin(radians / 2), std::cos(radians / 2)); }
}

TEST(Sphere, SphereOverlapsBoxIsStrict)
{
    struct Case
    {
        const char* name;
        Sphere sphere;
        bool overlaps;
    };
    const Case cases[] = {
        {"centre inside", Sphere(Vector3f(0.5f, 0, 0), 0.1f), true},
        {"reaching a face", Sphere(Vector3f(2.5f, 0, 0), 2), true},
        {"touching a face", Sphere(Vector3f(3, 0, 0), 2), false},
        {"short of a face", Sphere(Vector3f(3.5f, 0, 0), 2), false},
        {"near a corner, within the slabs' box but not the corner", Sphere(Vector3f(1.8f, 1.8f, 1.8f), 1.2f), false},
        {"near a corner, reaching it", Sphere(Vector3f(1.5f, 1.5f, 1.5f), 1.0f), true},
        {"zero radius inside", Sphere(Vector3f(0, 0, 0), 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SphereOverlapsBox(kUnitBox, c.sphere), c.overlaps) << c.name;
}

TEST(Sphere, SphereOverlapsTransformedBoxWithoutNonUniformScale)
{
    struct Case
    {
        const char* name;
        Vector3f position;
        float angle;
        float scale;
        uint32_t flags;
        Sphere sphere;
        bool overlaps;
    };
    const Case cases[] = {
        {"identity, overlapping", Vector3f(0, 0, 0), 0, 1, 0, Sphere(Vector3f(1.5f, 0, 0), 1), true},
        {"identity, apart", Vector3f(0, 0, 0), 0, 1, 0, Sphere(Vector3f(2.5f, 0, 0), 1), false},
        {"moved box", Vector3f(10, 0, 0), 0, 1, 0, Sphere(Vector3f(8.5f, 0, 0), 1), true},
        {"rotated box: corner points along x", Vector3f(0, 0, 0), 0.785398163f, 1, 0,
         Sphere(Vector3f(2.0f, 0, 0), 0.7f), true},
        {"rotated box: the same sphere misses the unrotated box", Vector3f(0, 0, 0), 0, 1, 0,
         Sphere(Vector3f(2.0f, 0, 0), 0.7f), false},
        {"uniform scale 3 reaches further", Vector3f(0, 0, 0), 0, 3, kMatrixScaleUniform,
         Sphere(Vector3f(3.5f, 0, 0), 1), true},
        {"uniform scale 3, apart", Vector3f(0, 0, 0), 0, 3, kMatrixScaleUniform, Sphere(Vector3f(4.5f, 0, 0), 1),
         false},
    };
    for (const Case& c : cases)
    {
        Matrix4x4f m;
        m.SetTRS(c.position, SphereAboutZ(c.angle), Vector3f(c.scale, c.scale, c.scale));
        EXPECT_EQ(SphereOverlapsTransformedBox(kUnitBox, m, c.flags, c.sphere), c.overlaps) << c.name;
    }
}

TEST(Sphere, SphereOverlapsTransformedBoxWithNonUniformScale)
{
    struct Case
    {
        const char* name;
        Matrix4x4f matrix;
        Sphere sphere;
        bool overlaps;
    };
    Matrix4x4f stretched;
    stretched.SetTRS(Vector3f(0, 0, 0), Quaternionf::identity, Vector3f(4, 1, 1)); // x in [-4, 4]
    Matrix4x4f turned;
    turned.SetTRS(Vector3f(5, 0, 0), SphereAboutZ(1.57079632679f), Vector3f(4, 1, 1)); // x in [4, 6], y in [-4, 4]
    // Skewed: the y axis leans towards x; the box is the parallelogram
    // spanned by (1, 0) and (1, 1) in the xy plane.
    Matrix4x4f skewed = Matrix4x4f::identity;
    skewed.Get(0, 1) = 1.0f;
    const Case cases[] = {
        {"stretched, inside the long axis", stretched, Sphere(Vector3f(3.5f, 0, 0), 0.1f), true},
        {"stretched, beyond the long axis", stretched, Sphere(Vector3f(4.5f, 0, 0), 0.4f), false},
        {"stretched, beside the short axis", stretched, Sphere(Vector3f(0, 1.5f, 0), 0.4f), false},
        {"stretched, reaching the short face", stretched, Sphere(Vector3f(0, 1.5f, 0), 0.6f), true},
        {"stretched, sphere holds the centre", stretched, Sphere(Vector3f(0, 0, 0.5f), 1), true},
        {"turned and moved", turned, Sphere(Vector3f(5, 3.8f, 0), 0.1f), true},
        {"turned and moved, beyond the end", turned, Sphere(Vector3f(5, 4.5f, 0), 0.4f), false},
        {"skewed, inside the leaning part", skewed, Sphere(Vector3f(1.8f, 0.9f, 0), 0.05f), true},
        {"skewed, outside the leaning face", skewed, Sphere(Vector3f(-1.8f, 0.9f, 0), 0.1f), false},
        {"skewed, far above", skewed, Sphere(Vector3f(0, 3, 0), 0.5f), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SphereOverlapsTransformedBox(kUnitBox, c.matrix, kMatrixScaleNonUniform, c.sphere), c.overlaps)
            << c.name;
}

TEST(Sphere, SphereThroughFourPointsFindsTheCircumscribedSphere)
{
    struct Case
    {
        const char* name;
        Vector3f points[4];
        Sphere expected;
    };
    const Case cases[] = {
        {"unit sphere", {Vector3f(1, 0, 0), Vector3f(0, 1, 0), Vector3f(0, 0, 1), Vector3f(-1, 0, 0)},
         Sphere(Vector3f(0, 0, 0), 1)},
        {"moved and scaled",
         {Vector3f(13, -2, 4), Vector3f(10, 1, 4), Vector3f(10, -2, 7), Vector3f(10, -5, 4)},
         Sphere(Vector3f(10, -2, 4), 3)},
        {"cube corners", {Vector3f(-1, -1, -1), Vector3f(-1, 1, -1), Vector3f(1, -1, 1), Vector3f(-1, 1, 1)},
         Sphere(Vector3f(0, 0, 0), std::sqrt(3.0f))},
    };
    for (const Case& c : cases)
    {
        const Sphere s = SphereThroughFourPoints(c.points);
        EXPECT_TRUE(CompareApproximately(s.m_Center, c.expected.m_Center, 1e-4f)) << c.name;
        EXPECT_NEAR(s.m_Radius, c.expected.m_Radius, 1e-4f) << c.name;
    }
}

TEST(Sphere, SphereThroughCoplanarPointsIsNotFinite)
{
    const Vector3f flat[4] = {Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(0, 1, 0), Vector3f(1, 1, 0)};
    const Sphere s = SphereThroughFourPoints(flat);
    EXPECT_FALSE(IsFinite(s.m_Center) && std::isfinite(s.m_Radius));
}
