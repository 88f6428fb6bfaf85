#include "Runtime/Geometry/AABB.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{
    const float kAABBInf = std::numeric_limits<float>::infinity();
    const float kAABBNaN = std::numeric_limits<float>::quiet_NaN();

    AABB UnitBoxAt(float x, float y, float z) { return AABB(Vector3f(x, y, z), Vector3f(1, 1, 1)); }
}

TEST(AABB, DefaultIsTheZeroBox)
{
    EXPECT_EQ(AABB(), AABB::zero);
    EXPECT_EQ(AABB::zero.m_Center, Vector3f::zero);
    EXPECT_EQ(AABB::zero.m_Extent, Vector3f::zero);
}

TEST(AABB, TransfersCenterAndExtentUnderTheirSerializedNames)
{
    struct NameRecorder
    {
        std::vector<std::string> names;
        void Transfer(Vector3f&, const char* name) { names.push_back(name); }
    } recorder;
    AABB box;
    box.Transfer(recorder);
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"m_Center", "m_Extent"}));
}

TEST(MinMaxAABB, DefaultIsEmptyAndGrowsToThePointsItEncapsulates)
{
    MinMaxAABB box;
    EXPECT_FALSE(box.IsValid());
    EXPECT_EQ(box.m_Min, Vector3f(kAABBInf, kAABBInf, kAABBInf));
    EXPECT_EQ(box.m_Max, Vector3f(-kAABBInf, -kAABBInf, -kAABBInf));

    box.Encapsulate(Vector3f(1, 2, 3));
    EXPECT_TRUE(box.IsValid());
    EXPECT_EQ(box.m_Min, Vector3f(1, 2, 3));
    EXPECT_EQ(box.m_Max, Vector3f(1, 2, 3));

    box.Encapsulate(Vector3f(-1, 5, 3));
    EXPECT_EQ(box.m_Min, Vector3f(-1, 2, 3));
    EXPECT_EQ(box.m_Max, Vector3f(1, 5, 3));
    EXPECT_EQ(box.ToAABB(), AABB(Vector3f(0, 3.5f, 3), Vector3f(1, 1.5f, 0)));
    EXPECT_EQ(MinMaxAABB(AABB(Vector3f(1, 1, 1), Vector3f(2, 3, 4))), MinMaxAABB(Vector3f(-1, -2, -3), Vector3f(3, 4, 5)));
}

TEST(AABB, SqrDistancePointBoxMeasuresToTheNearestSurfacePoint)
{
    struct Case
    {
        const char* name;
        Vector3f point;
        AABB box;
        float expected;
    };
    const Case cases[] = {
        {"centre", Vector3f(0, 0, 0), UnitBoxAt(0, 0, 0), 0},
        {"inside", Vector3f(0.5f, -0.5f, 0.9f), UnitBoxAt(0, 0, 0), 0},
        {"on a face", Vector3f(1, 0, 0), UnitBoxAt(0, 0, 0), 0},
        {"beyond a face", Vector3f(3, 0, 0), UnitBoxAt(0, 0, 0), 4},
        {"beyond the negative face", Vector3f(0, -4, 0), UnitBoxAt(0, 0, 0), 9},
        {"beyond a corner", Vector3f(2, 2, -2), UnitBoxAt(0, 0, 0), 3},
        {"off-centre box", Vector3f(10, 0, 0), UnitBoxAt(5, 0, 0), 16},
        {"zero-extent box", Vector3f(1, 2, 2), AABB::zero, 9},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SqrDistancePointBox(c.point, c.box), c.expected) << c.name;
}

TEST(AABB, BoxCornersFollowTheBitOrder)
{
    Vector3f corners[8];
    BoxCorners(AABB(Vector3f(10, 20, 30), Vector3f(1, 2, 3)), corners);
    const Vector3f expected[8] = {
        Vector3f(9, 18, 27), Vector3f(11, 18, 27), Vector3f(9, 22, 27), Vector3f(11, 22, 27),
        Vector3f(9, 18, 33), Vector3f(11, 18, 33), Vector3f(9, 22, 33), Vector3f(11, 22, 33),
    };
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(corners[k], expected[k]) << "corner " << k;
}

TEST(AABB, BoxContainsPointIsInclusive)
{
    struct Case
    {
        const char* name;
        AABB box;
        Vector3f point;
        bool expected;
    };
    const Case cases[] = {
        {"centre", UnitBoxAt(0, 0, 0), Vector3f(0, 0, 0), true},
        {"on a face", UnitBoxAt(0, 0, 0), Vector3f(1, 0, 0), true},
        {"on the far corner", UnitBoxAt(0, 0, 0), Vector3f(1, 1, 1), true},
        {"on the near corner", UnitBoxAt(0, 0, 0), Vector3f(-1, -1, -1), true},
        {"just outside one axis", UnitBoxAt(0, 0, 0), Vector3f(0, 0, 1.001f), false},
        {"outside below", UnitBoxAt(0, 0, 0), Vector3f(0, -2, 0), false},
        {"zero box holds its centre", AABB::zero, Vector3f(0, 0, 0), true},
        {"zero box holds nothing else", AABB::zero, Vector3f(0, 0, 0.0001f), false},
        {"NaN point", UnitBoxAt(0, 0, 0), Vector3f(kAABBNaN, 0, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoxContainsPoint(c.box, c.point), c.expected) << c.name;
}

TEST(AABB, BoxInsideBoxCountsTouchingAsInside)
{
    struct Case
    {
        const char* name;
        AABB a, b;
        bool expected;
    };
    const AABB big(Vector3f(0, 0, 0), Vector3f(4, 4, 4));
    const Case cases[] = {
        {"well inside", UnitBoxAt(0, 0, 0), big, true},
        {"touching the inner face", UnitBoxAt(3, 0, 0), big, true},
        {"equal boxes", big, big, true},
        {"poking out", UnitBoxAt(3.5f, 0, 0), big, false},
        {"outside", UnitBoxAt(10, 0, 0), big, false},
        {"larger box", big, UnitBoxAt(0, 0, 0), false},
        {"zero box at a corner", AABB(Vector3f(4, 4, 4), Vector3f::zero), big, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoxInsideBox(c.a, c.b), c.expected) << c.name;
}

TEST(AABB, OverlapIsStrictAndInclusiveOverlapCountsTouching)
{
    struct Case
    {
        const char* name;
        AABB a, b;
        bool strict, inclusive;
    };
    const Case cases[] = {
        {"same box", UnitBoxAt(0, 0, 0), UnitBoxAt(0, 0, 0), true, true},
        {"overlapping", UnitBoxAt(0, 0, 0), UnitBoxAt(1.5f, 1, -1), true, true},
        {"faces touching", UnitBoxAt(0, 0, 0), UnitBoxAt(2, 0, 0), false, true},
        {"corners touching", UnitBoxAt(0, 0, 0), UnitBoxAt(2, 2, 2), false, true},
        {"separated on one axis", UnitBoxAt(0, 0, 0), UnitBoxAt(0, 0, 2.5f), false, false},
        {"far apart", UnitBoxAt(0, 0, 0), UnitBoxAt(-9, 9, 9), false, false},
        {"nested", AABB(Vector3f(0, 0, 0), Vector3f(5, 5, 5)), UnitBoxAt(1, 1, 1), true, true},
        {"two zero boxes at one point", AABB::zero, AABB::zero, false, true},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(BoxesOverlap(c.a, c.b), c.strict) << c.name;
        EXPECT_EQ(BoxesOverlap(c.b, c.a), c.strict) << c.name << " (swapped)";
        EXPECT_EQ(BoxesOverlapInclusive(c.a, c.b), c.inclusive) << c.name;
        EXPECT_EQ(BoxesOverlapInclusive(c.b, c.a), c.inclusive) << c.name << " (swapped)";
    }
}

TEST(MinMaxAABB, OverlapCountsTouchingAndGivesTheSharedRegion)
{
    struct Case
    {
        const char* name;
        MinMaxAABB a, b;
        bool overlaps;
        MinMaxAABB region;
    };
    const MinMaxAABB unit(Vector3f(0, 0, 0), Vector3f(1, 1, 1));
    const Case cases[] = {
        {"overlapping", unit, MinMaxAABB(Vector3f(0.5f, -1, 0.25f), Vector3f(2, 0.5f, 0.75f)), true,
         MinMaxAABB(Vector3f(0.5f, 0, 0.25f), Vector3f(1, 0.5f, 0.75f))},
        {"faces touching", unit, MinMaxAABB(Vector3f(1, 0, 0), Vector3f(2, 1, 1)), true,
         MinMaxAABB(Vector3f(1, 0, 0), Vector3f(1, 1, 1))},
        {"nested", unit, MinMaxAABB(Vector3f(0.25f, 0.25f, 0.25f), Vector3f(0.5f, 0.5f, 0.5f)), true,
         MinMaxAABB(Vector3f(0.25f, 0.25f, 0.25f), Vector3f(0.5f, 0.5f, 0.5f))},
        {"separated", unit, MinMaxAABB(Vector3f(0, 0, 1.5f), Vector3f(1, 1, 2)), false, MinMaxAABB()},
        {"empty box", unit, MinMaxAABB(), false, MinMaxAABB()},
        {"two empty boxes", MinMaxAABB(), MinMaxAABB(), false, MinMaxAABB()},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(MinMaxBoxesOverlap(c.a, c.b), c.overlaps) << c.name;
        EXPECT_EQ(MinMaxBoxesOverlap(c.b, c.a), c.overlaps) << c.name << " (swapped)";
        const MinMaxAABB sentinel(Vector3f(7, 7, 7), Vector3f(8, 8, 8));
        MinMaxAABB region = sentinel;
        EXPECT_EQ(MinMaxBoxOverlapRegion(c.a, c.b, region), c.overlaps) << c.name;
        EXPECT_EQ(region, c.overlaps ? c.region : sentinel) << c.name << ": untouched unless overlapping";
    }
}
