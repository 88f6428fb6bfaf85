#include "Runtime/Geometry/Plane.h"

#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Geometry/AABB.h"
#include "Runtime/Geometry/Sphere.h"

namespace
{
    // The inside of the cube [-5, 5]^3: normals point inwards.
    const Plane kCube[6] = {
        Plane(1, 0, 0, 5), Plane(-1, 0, 0, 5), Plane(0, 1, 0, 5),
        Plane(0, -1, 0, 5), Plane(0, 0, 1, 5), Plane(0, 0, -1, 5),
    };

    AABB PlaneUnitBoxAt(float x, float y, float z) { return AABB(Vector3f(x, y, z), Vector3f(1, 1, 1)); }

    struct BoxCase
    {
        const char* name;
        AABB box;
        bool inside;
    };

    // Cases against kCube.
    const BoxCase kBoxCases[] = {
        {"centre", PlaneUnitBoxAt(0, 0, 0), true},
        {"straddling a face", PlaneUnitBoxAt(5, 0, 0), true},
        {"touching a face from inside", PlaneUnitBoxAt(4, 0, 0), true},
        {"touching a face from outside", PlaneUnitBoxAt(6, 0, 0), true},
        {"just beyond a face", PlaneUnitBoxAt(6.01f, 0, 0), false},
        {"beyond the -y face", PlaneUnitBoxAt(0, -7, 0), false},
        {"beyond the +z face", PlaneUnitBoxAt(0, 0, 9), false},
        {"beyond an edge, near both faces", PlaneUnitBoxAt(5.5f, 5.5f, 0), true},
        {"zero box inside", AABB::zero, true},
        {"zero box outside", AABB(Vector3f(0, 5.5f, 0), Vector3f::zero), false},
        {"huge box around everything", AABB(Vector3f(100, 0, 0), Vector3f(1000, 1000, 1000)), true},
    };
}

TEST(Plane, SignedDistanceIsPositiveOnTheInnerSide)
{
    const Plane p(0, 1, 0, -2); // y >= 2
    EXPECT_EQ(p.GetDistanceToPoint(Vector3f(0, 5, 0)), 3.0f);
    EXPECT_EQ(p.GetDistanceToPoint(Vector3f(4, 2, 4)), 0.0f);
    EXPECT_EQ(p.GetDistanceToPoint(Vector3f(0, -1, 0)), -3.0f);
}

TEST(Plane, BoxInsidePlanesRejectsOnlyBoxesWhollyOutsideOnePlane)
{
    for (const BoxCase& c : kBoxCases)
    {
        EXPECT_EQ(BoxInsidePlanes(c.box, kCube, 6), c.inside) << c.name;
        EXPECT_EQ(BoxInsidePlanes(c.box, kCube), c.inside) << c.name << " (six-plane form)";
    }
}

TEST(Plane, BoxInsidePlanesWithNoPlanesIsTrue)
{
    EXPECT_TRUE(BoxInsidePlanes(PlaneUnitBoxAt(100, 0, 0), kCube, 0));
    EXPECT_TRUE(BoxInsidePlanes(PlaneUnitBoxAt(100, 0, 0), kCube, -3));
    EXPECT_TRUE(BoxInsidePlanes(PlaneUnitBoxAt(100, 0, 0), nullptr, 0));
}

TEST(Plane, BoxInsidePlanesMaskedTestsOnlySelectedPlanes)
{
    const AABB beyondPlusX = PlaneUnitBoxAt(9, 0, 0); // outside plane 1 (x <= 5) only
    struct Case
    {
        const char* name;
        uint32_t mask;
        bool inside;
    };
    const Case cases[] = {
        {"no planes", 0u, true},
        {"all six", 0x3Fu, false},
        {"plane 1 alone", 0x02u, false},
        {"all but plane 1", 0x3Du, true},
        {"planes 0 and 5", 0x21u, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoxInsidePlanesMasked(beyondPlusX, kCube, c.mask), c.inside) << c.name;

    // Bits advance through the array: bit k is record k, up to bit 31.
    std::vector<Plane> many(32, Plane(0, 1, 0, 100));
    many[31] = Plane(-1, 0, 0, 0); // x <= 0
    EXPECT_FALSE(BoxInsidePlanesMasked(PlaneUnitBoxAt(5, 0, 0), many.data(), 1u << 31));
    EXPECT_TRUE(BoxInsidePlanesMasked(PlaneUnitBoxAt(5, 0, 0), many.data(), 0x7FFFFFFFu));
}

TEST(Plane, PackPlanesByFourRoundsUpAndRepeatsTheLastPlane)
{
    struct Case
    {
        int n;
        int expectedCount;
    };
    const Case cases[] = {{6, 8}, {4, 4}, {1, 4}, {5, 8}, {0, 0}, {-2, 0}};
    Plane planes[6];
    for (int i = 0; i < 6; ++i)
        planes[i] = Plane(static_cast<float>(i), 10.0f + i, 20.0f + i, 30.0f + i);
    for (const Case& c : cases)
    {
        PackedPlaneGroup groups[3];
        for (PackedPlaneGroup& g : groups)
            g.m_NormalX = Vector4f(-1, -1, -1, -1);
        EXPECT_EQ(PackPlanesByFour(planes, c.n, groups), c.expectedCount) << c.n << " planes";
        EXPECT_EQ(PackedPlaneGroupCount(c.n), c.expectedCount / 4) << c.n << " planes";
        for (int lane = 0; lane < c.expectedCount; ++lane)
        {
            const int source = lane < c.n ? lane : c.n - 1;
            const PackedPlaneGroup& g = groups[lane / 4];
            EXPECT_EQ(g.m_NormalX[lane % 4], planes[source].m_Normal.x) << c.n << " planes, lane " << lane;
            EXPECT_EQ(g.m_NormalY[lane % 4], planes[source].m_Normal.y) << c.n << " planes, lane " << lane;
            EXPECT_EQ(g.m_NormalZ[lane % 4], planes[source].m_Normal.z) << c.n << " planes, lane " << lane;
            EXPECT_EQ(g.m_Distance[lane % 4], planes[source].m_Distance) << c.n << " planes, lane " << lane;
        }
        EXPECT_EQ(groups[c.expectedCount / 4].m_NormalX, Vector4f(-1, -1, -1, -1)) << "nothing written past the groups";
    }
}

TEST(Plane, PackedBoxTestAgreesWithTheScalarTest)
{
    PackedPlaneGroup groups[2];
    const int count = PackPlanesByFour(kCube, 6, groups);
    for (const BoxCase& c : kBoxCases)
        EXPECT_EQ(BoxInsidePackedPlanes(c.box, groups, count), c.inside) << c.name;

    // A sweep of boxes across the corner region, where the planes disagree.
    const Plane tilted[5] = {kCube[0], kCube[2], Plane(Normalize(Vector3f(-1, -1, 0.5f)), 6), kCube[5],
                             Plane(Normalize(Vector3f(0.3f, -1, -1)), 7)};
    PackedPlaneGroup tiltedGroups[2];
    const int tiltedCount = PackPlanesByFour(tilted, 5, tiltedGroups);
    for (int i = -10; i <= 10; ++i)
        for (int j = -10; j <= 10; ++j)
        {
            const AABB box(Vector3f(i * 0.7f, j * 0.7f, (i + j) * 0.3f), Vector3f(0.5f, 1.0f, 0.25f));
            EXPECT_EQ(BoxInsidePackedPlanes(box, tiltedGroups, tiltedCount), BoxInsidePlanes(box, tilted, 5))
                << i << ", " << j;
        }
}

TEST(Plane, SphereInsidePackedPlanesRejectsSpheresWhollyOutside)
{
    PackedPlaneGroup groups[2];
    const int count = PackPlanesByFour(kCube, 6, groups);
    struct Case
    {
        const char* name;
        Sphere sphere;
        bool inside;
    };
    const Case cases[] = {
        {"centre", Sphere(Vector3f(0, 0, 0), 1), true},
        {"straddling", Sphere(Vector3f(0, 5.5f, 0), 1), true},
        {"touching from outside", Sphere(Vector3f(0, 0, -7), 2), true},
        {"just outside", Sphere(Vector3f(0, 0, -7.01f), 2), false},
        {"zero radius outside", Sphere(Vector3f(6, 0, 0), 0), false},
        {"zero radius on the face", Sphere(Vector3f(5, 0, 0), 0), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SphereInsidePackedPlanes(c.sphere, groups, count), c.inside) << c.name;
    EXPECT_TRUE(SphereInsidePackedPlanes(Sphere(Vector3f(99, 0, 0), 1), groups, 0)) << "no planes";
}

TEST(Plane, PointPlanesPenetrationIsTheShallowestDepthBehindAPlane)
{
    struct Case
    {
        const char* name;
        Vector3f point;
        float expected;
    };
    const Case cases[] = {
        {"inside all", Vector3f(0, 0, 0), 0},
        {"on a face", Vector3f(5, 0, 0), 0},
        {"behind one plane", Vector3f(7, 0, 0), 2},
        {"behind two planes, the shallower counts", Vector3f(8, -6, 0), 1},
        {"behind three planes", Vector3f(9, 9, 5.5f), 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PointPlanesPenetration(c.point, kCube, 6), c.expected) << c.name;
    EXPECT_EQ(PointPlanesPenetration(Vector3f(9, 9, 9), kCube, 0), 0.0f) << "no planes";
}
