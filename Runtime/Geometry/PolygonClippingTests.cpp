#include "Runtime/Geometry/PolygonClipping.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Geometry/Plane.h"
#include "Runtime/Math/Matrix4x4.h"

namespace
{
    constexpr float kClippingTolerance = 1e-5f;
    constexpr float kClippingPi = 3.14159265358979f;

    ::testing::AssertionResult ClippingNear(const Vector3f& actual, const Vector3f& expected, float tolerance = kClippingTolerance)
    {
        if (CompareApproximately(actual, expected, tolerance))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                             << expected.x << ", " << expected.y << ", " << expected.z << ")";
    }

    ::testing::AssertionResult ClippingNear(const MinMaxAABB& actual, const MinMaxAABB& expected, float tolerance = kClippingTolerance)
    {
        if (!actual.IsValid() || !expected.IsValid())
        {
            if (actual == expected)
                return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "empty and non-empty boxes differ";
        }
        ::testing::AssertionResult lo = ClippingNear(actual.m_Min, expected.m_Min, tolerance);
        if (!lo)
            return lo << " (min)";
        ::testing::AssertionResult hi = ClippingNear(actual.m_Max, expected.m_Max, tolerance);
        if (!hi)
            return hi << " (max)";
        return ::testing::AssertionSuccess();
    }

    // 90 degrees, square, near 1, far 10: view point (x, y, z) with z < 0
    // maps to x/-z, y/-z; depth -1 on the near plane.
    Matrix4x4f Projection()
    {
        Matrix4x4f m;
        m.SetPerspective(90, 1, 1, 10);
        return m;
    }

    // Normalised depth of view depth z for Projection().
    float NdcDepth(float z) { return (-11.0f / 9.0f * z - 20.0f / 9.0f) / -z; }

    // A regular n-gon of radius r around (0, 0, z), in the plane z.
    std::vector<Vector3f> Circle(int n, float r, float z)
    {
        std::vector<Vector3f> points;
        for (int i = 0; i < n; ++i)
        {
            const float a = 2 * kClippingPi * static_cast<float>(i) / static_cast<float>(n);
            points.push_back(Vector3f(r * std::cos(a), r * std::sin(a), z));
        }
        return points;
    }

    // A comb: n teeth whose tips lie at x = 2 and roots at x = 0, back along
    // x = -1. Cut by x <= 1, every tooth crosses the plane twice.
    std::vector<Vector3f> Comb(int teeth)
    {
        std::vector<Vector3f> points;
        for (int i = 0; i < teeth; ++i)
        {
            points.push_back(Vector3f(0, static_cast<float>(2 * i), 0));
            points.push_back(Vector3f(2, static_cast<float>(2 * i) + 0.5f, 0));
        }
        points.push_back(Vector3f(0, static_cast<float>(2 * teeth), 0));
        points.push_back(Vector3f(-1, static_cast<float>(2 * teeth), 0));
        points.push_back(Vector3f(-1, 0, 0));
        return points;
    }
}

TEST(PolygonClipping, ClipPolygonByPlaneKeepsTheInnerPart)
{
    // The square (0,0), (2,0), (2,2), (0,2) in the plane z = 0.
    const std::vector<Vector3f> square = {Vector3f(0, 0, 0), Vector3f(2, 0, 0), Vector3f(2, 2, 0), Vector3f(0, 2, 0)};
    struct Case
    {
        const char* name;
        Plane plane;
        std::vector<Vector3f> expected;
        std::vector<Vector3f> expectedNew;
    };
    const Case cases[] = {
        {"wholly inside: same vertices from the second on", Plane(1, 0, 0, 5),
         {square[1], square[2], square[3], square[0]}, {}},
        {"wholly outside", Plane(1, 0, 0, -5), {}, {}},
        {"cut through the middle (x <= 1)", Plane(-1, 0, 0, 1),
         {Vector3f(1, 0, 0), Vector3f(1, 2, 0), square[3], square[0]}, {Vector3f(1, 0, 0), Vector3f(1, 2, 0)}},
        {"cut off a corner (x + y <= 1)", Plane(-1, -1, 0, 1),
         {Vector3f(1, 0, 0), Vector3f(0, 1, 0), square[0]}, {Vector3f(1, 0, 0), Vector3f(0, 1, 0)}},
        // The two vertices on the plane are inside; the edges leaving and
        // entering there still report their crossing, at those vertices.
        {"edge on the plane counts as inside (x <= 0)", Plane(-1, 0, 0, 0),
         {square[0], square[3], square[3], square[0]}, {square[0], square[3]}},
        {"in the plane of the polygon", Plane(0, 0, 1, 0), {square[1], square[2], square[3], square[0]}, {}},
    };
    for (const Case& c : cases)
    {
        std::vector<Vector3f> out = {Vector3f(9, 9, 9)};
        std::vector<Vector3f> newPoints = {Vector3f(7, 7, 7)};
        EXPECT_EQ(ClipPolygonByPlane(square.data(), square.size(), c.plane, out, newPoints), !c.expected.empty())
            << c.name;
        ASSERT_EQ(out.size(), c.expected.size()) << c.name << ": output replaced";
        for (size_t i = 0; i < out.size(); ++i)
            EXPECT_TRUE(ClippingNear(out[i], c.expected[i])) << c.name << ", vertex " << i;
        ASSERT_EQ(newPoints.size(), 1 + c.expectedNew.size()) << c.name << ": new points appended";
        EXPECT_EQ(newPoints[0], Vector3f(7, 7, 7)) << c.name;
        for (size_t i = 0; i < c.expectedNew.size(); ++i)
            EXPECT_TRUE(ClippingNear(newPoints[i + 1], c.expectedNew[i])) << c.name << ", new point " << i;
    }
}

TEST(PolygonClipping, ClipPolygonByPlaneOfTwoOrFewerVerticesIsEmpty)
{
    const Vector3f points[2] = {Vector3f(0, 0, 0), Vector3f(1, 0, 0)};
    for (size_t count = 0; count <= 2; ++count)
    {
        std::vector<Vector3f> out = {Vector3f(9, 9, 9)};
        std::vector<Vector3f> newPoints;
        EXPECT_FALSE(ClipPolygonByPlane(points, count, Plane(1, 0, 0, 5), out, newPoints)) << count;
        EXPECT_TRUE(out.empty()) << count;
        EXPECT_TRUE(newPoints.empty()) << count;
    }
}

TEST(PolygonClipping, ClipPolygonByPlaneTakesPolygonsOfAnySize)
{
    // 600 teeth: 1203 vertices and 1200 crossings, far beyond a byte-sized
    // vertex count; the result (1803 vertices) is larger than the input.
    const std::vector<Vector3f> comb = Comb(600);
    std::vector<Vector3f> out, newPoints;
    ASSERT_TRUE(ClipPolygonByPlane(comb.data(), comb.size(), Plane(-1, 0, 0, 1), out, newPoints));
    EXPECT_EQ(newPoints.size(), 1200u);
    EXPECT_EQ(out.size(), 603u + 1200u);
    for (const Vector3f& p : out)
        EXPECT_LE(p.x, 1.0f + kClippingTolerance);
    for (const Vector3f& p : newPoints)
        EXPECT_NEAR(p.x, 1.0f, kClippingTolerance);
}

TEST(PolygonClipping, ClipPolygonsToNdcRectBoundsWhatIsInView)
{
    struct Case
    {
        const char* name;
        std::vector<std::vector<Vector3f>> polygons;
        MinMaxAABB expected;
    };
    const Case cases[] = {
        {"in front", {{Vector3f(-1, -1, -2), Vector3f(1, -1, -2), Vector3f(1, 0.5f, -2)}},
         MinMaxAABB(Vector3f(-0.5f, -0.5f, NdcDepth(-2)), Vector3f(0.5f, 0.25f, NdcDepth(-2)))},
        {"entirely behind the camera", {{Vector3f(-1, -1, 2), Vector3f(1, -1, 2), Vector3f(0, 1, 3)}}, MinMaxAABB()},
        {"covering the view", {{Vector3f(-100, -100, -5), Vector3f(100, -100, -5), Vector3f(100, 100, -5),
                                 Vector3f(-100, 100, -5)}},
         MinMaxAABB(Vector3f(-1, -1, NdcDepth(-5)), Vector3f(1, 1, NdcDepth(-5)))},
        {"crossing the camera plane: cut at the near plane",
         {{Vector3f(0, 0, -2), Vector3f(1, 0, -2), Vector3f(1, 0, 2), Vector3f(0, 0, 2)}},
         MinMaxAABB(Vector3f(0, 0, -1), Vector3f(1, 0, NdcDepth(-2)))},
        {"wholly right of the view", {{Vector3f(5, -1, -2), Vector3f(6, -1, -2), Vector3f(6, 1, -2)}}, MinMaxAABB()},
        {"wholly beyond the far plane", {{Vector3f(-1, -1, -50), Vector3f(1, -1, -50), Vector3f(0, 1, -50)}},
         MinMaxAABB()},
        {"two polygons: the union", {{Vector3f(-1, -1, -2), Vector3f(0, -1, -2), Vector3f(0, 0, -2)},
                                     {Vector3f(0, 0, -4), Vector3f(2, 0, -4), Vector3f(2, 2, -4)}},
         MinMaxAABB(Vector3f(-0.5f, -0.5f, NdcDepth(-2)), Vector3f(0.5f, 0.5f, NdcDepth(-4)))},
        {"no polygons", {}, MinMaxAABB()},
    };
    for (const Case& c : cases)
    {
        std::vector<Vector3f> points;
        std::vector<uint8_t> counts;
        for (const std::vector<Vector3f>& polygon : c.polygons)
        {
            points.insert(points.end(), polygon.begin(), polygon.end());
            counts.push_back(static_cast<uint8_t>(polygon.size()));
        }
        const MinMaxAABB box =
            ClipPolygonsToNdcRect(points.data(), counts.data(), static_cast<int>(counts.size()), Projection());
        EXPECT_TRUE(ClippingNear(box, c.expected, 1e-4f)) << c.name;
    }
}

TEST(PolygonClipping, ClipPolygonsToNdcRectTakesMorePolygonsAndVerticesThanALightVolume)
{
    // 40 polygons of up to 255 vertices (a light volume has at most 8 and 64
    // in total), half of them crossing behind the camera, where clipping adds
    // vertices: the result is the union of the polygons clipped one by one.
    std::vector<Vector3f> points;
    std::vector<uint8_t> counts;
    MinMaxAABB unionOfSingles;
    for (int i = 0; i < 40; ++i)
    {
        std::vector<Vector3f> polygon = Circle(200 + i, 0.05f * static_cast<float>(i + 1), -3.0f);
        if (i % 2 == 1)
        {
            // Tilt every other one so that it reaches behind the camera.
            for (Vector3f& p : polygon)
                p.z += p.x * 4.0f;
        }
        const uint8_t count = static_cast<uint8_t>(polygon.size());
        const MinMaxAABB one = ClipPolygonsToNdcRect(polygon.data(), &count, 1, Projection());
        if (one.IsValid())
        {
            unionOfSingles.Encapsulate(one.m_Min);
            unionOfSingles.Encapsulate(one.m_Max);
        }
        points.insert(points.end(), polygon.begin(), polygon.end());
        counts.push_back(count);
    }
    ASSERT_GT(points.size(), 64u * 100);
    const MinMaxAABB all = ClipPolygonsToNdcRect(points.data(), counts.data(), static_cast<int>(counts.size()),
                                                 Projection());
    EXPECT_EQ(all, unionOfSingles);
    // The large tilted ones are cut at the near plane, reach beyond the far
    // plane and past the top and bottom of the view.
    EXPECT_NEAR(all.m_Min.z, -1.0f, 1e-4f);
    EXPECT_EQ(all.m_Max.z, 1.0f);
    EXPECT_EQ(all.m_Min.y, -1.0f);
    EXPECT_EQ(all.m_Max.y, 1.0f);
}

TEST(PolygonClipping, ClipPolygonsToNdcRectOfAComplexPolygonCrossingTheNearPlane)
{
    // A comb of 120 teeth (243 vertices) standing up through the near plane:
    // every tooth is cut twice, more than doubling the vertex count.
    std::vector<Vector3f> comb = Comb(120);
    for (Vector3f& p : comb)
        p = Vector3f(p.y / 240.0f - 0.5f, 0.0f, -p.x - 0.5f); // teeth reach from z = -0.5 to -2.5
    const uint8_t count = static_cast<uint8_t>(comb.size());
    const MinMaxAABB box = ClipPolygonsToNdcRect(comb.data(), &count, 1, Projection());
    ASSERT_TRUE(box.IsValid());
    EXPECT_NEAR(box.m_Min.z, -1.0f, 1e-4f) << "cut at the near plane";
    EXPECT_NEAR(box.m_Max.z, NdcDepth(-2.5f), 1e-4f);
    // The first and last teeth meet the near plane just inside x = -0.5 and 0.5.
    EXPECT_NEAR(box.m_Min.x, -0.5f, 2e-3f);
    EXPECT_NEAR(box.m_Max.x, 0.5f, 2e-3f);
}
