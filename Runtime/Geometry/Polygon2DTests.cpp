#include "Runtime/Geometry/Polygon2D.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Math/SequentialTestWriter.h"

namespace
{
    constexpr float kPolygonInf = std::numeric_limits<float>::infinity();
    constexpr float kPolygonNaN = std::numeric_limits<float>::quiet_NaN();

    Polygon2D::Path MakePath(std::initializer_list<Vector2f> points, MemLabelId label = kMemTest)
    {
        Polygon2D::Path path(label);
        for (const Vector2f& p : points)
            path.push_back(p);
        return path;
    }

    std::vector<Vector2f> PointsOf(const Polygon2D::Path& path)
    {
        return std::vector<Vector2f>(path.begin(), path.end());
    }

    std::vector<std::vector<Vector2f>> Snapshot(const Polygon2D& polygon)
    {
        std::vector<std::vector<Vector2f>> paths;
        for (const Polygon2D::Path& path : polygon.GetPaths())
            paths.push_back(PointsOf(path));
        return paths;
    }

    // A polygon with the given paths, each under the polygon's label.
    Polygon2D MakePolygon(std::initializer_list<std::initializer_list<Vector2f>> paths, MemLabelId label = kMemPhysics2D)
    {
        Polygon2D polygon(label);
        int32_t index = 0;
        for (const auto& points : paths)
        {
            polygon.ResizePathList(static_cast<size_t>(index) + 1);
            const std::vector<Vector2f> copy(points);
            polygon.ReplacePathPoints(index++, copy.data(), copy.size());
        }
        return polygon;
    }

    struct LoggedEntry
    {
        std::string message, file;
        int32_t line, mode, instanceID;
    };
    std::vector<LoggedEntry>* s_Logged = nullptr;
    void RecordEntry(const DebugLogEntry& entry)
    {
        if (s_Logged != nullptr)
            s_Logged->push_back({entry.message, entry.file, entry.line, entry.mode, entry.instanceID});
    }

    class LogCapture
    {
    public:
        LogCapture()
        {
            s_Logged = &entries;
            SetLogEntryObserver(&RecordEntry);
        }
        ~LogCapture()
        {
            SetLogEntryObserver(nullptr);
            s_Logged = nullptr;
        }
        std::vector<LoggedEntry> entries;
    };

    // Stands in for the sprite: its physics shapes and its outline generator.
    struct FakeSprite
    {
        Polygon2D::PathList shapes{kMemTest};
        Polygon2D::PathList outline{kMemTest};
        mutable int generated = 0;
        mutable int lastA = 0, lastB = 0, lastFlag = -1;
        mutable float lastX = 0.0f;

        const Polygon2D::PathList& GetPhysicsShapes() const { return shapes; }
    };

    void GenerateSpriteOutline(const FakeSprite& sprite, int a, int b, Polygon2D::PathList& out, int flag, float x)
    {
        ++sprite.generated;
        sprite.lastA = a;
        sprite.lastB = b;
        sprite.lastFlag = flag;
        sprite.lastX = x;
        for (const Polygon2D::Path& path : sprite.outline)
            out.push_back(CopyPath(path, out.get_memory_label()));
    }
} // namespace

// ---------------------------------------------------------------------------
// Editing paths

TEST(Polygon2D, ReplacePathPointsOnAnEmptyPolygonCreatesTheFirstPath)
{
    Polygon2D polygon(kMemPhysics2D);
    const Vector2f points[] = {{0, 0}, {1, 0}, {0, 1}};
    polygon.ReplacePathPoints(0, points, 3);
    ASSERT_EQ(1u, polygon.GetPathCount());
    EXPECT_EQ(std::vector<Vector2f>(points, points + 3), PointsOf(polygon.GetPath(0)));
    EXPECT_EQ(kMemPhysics2D, polygon.GetPath(0).get_memory_label());
    EXPECT_EQ(1u, polygon.GetPaths().capacity());
}

TEST(Polygon2D, ReplacePathPointsOutOfBoundsLogsAndChangesNothing)
{
    const struct
    {
        int paths;
        int32_t index;
    } cases[] = {{1, 1}, {1, -1}, {0, 1}, {0, -1}, {2, 2}, {2, -2147483647 - 1}};
    for (const auto& c : cases)
    {
        Polygon2D polygon(kMemPhysics2D);
        for (int i = 0; i < c.paths; ++i)
        {
            const Vector2f p(float(i), 1.0f);
            polygon.ReplacePathPoints(i, &p, 1);
            if (i + 1 < c.paths)
                polygon.ResizePathList(static_cast<size_t>(i) + 2);
        }
        const auto before = Snapshot(polygon);
        const Vector2f replacement[] = {{9, 9}};
        LogCapture log;
        polygon.ReplacePathPoints(c.index, replacement, 1);
        ASSERT_EQ(1u, log.entries.size()) << c.paths << " paths, index " << c.index;
        EXPECT_EQ("Failed setting path. Index is out of bounds.", log.entries[0].message);
        EXPECT_EQ(kLogModeError, log.entries[0].mode);
        EXPECT_EQ(27, log.entries[0].line);
        EXPECT_EQ("", log.entries[0].file);
        EXPECT_EQ(0, log.entries[0].instanceID);
        EXPECT_EQ(before, Snapshot(polygon)) << c.paths << " paths, index " << c.index;
    }
}

TEST(Polygon2D, ReplacePathPointsCopiesUnderThePolygonsLabel)
{
    Polygon2D polygon = MakePolygon({{{0, 0}}, {{1, 1}}});
    // A path that came from elsewhere, under another label.
    Polygon2D::Path foreign = MakePath({{5, 5}, {6, 6}}, kMemTest);
    polygon.GetPath(1).swap(foreign);
    const Vector2f points[] = {{2, 2}, {3, 3}};
    polygon.ReplacePathPoints(1, points, 2);
    EXPECT_EQ(kMemPhysics2D, polygon.GetPath(1).get_memory_label());
    EXPECT_EQ(std::vector<Vector2f>(points, points + 2), PointsOf(polygon.GetPath(1)));
    EXPECT_EQ(std::vector<Vector2f>{Vector2f(0, 0)}, PointsOf(polygon.GetPath(0)));
}

TEST(Polygon2D, ReplacePathPointsWithItsOwnPoints)
{
    Polygon2D polygon = MakePolygon({{{0, 0}, {1, 0}, {1, 1}}});
    const Polygon2D::Path& path = polygon.GetPath(0);
    polygon.ReplacePathPoints(0, path.data() + 1, 2);
    EXPECT_EQ((std::vector<Vector2f>{{1, 0}, {1, 1}}), PointsOf(polygon.GetPath(0)));
    polygon.ReplacePathPoints(0, nullptr, 0);
    EXPECT_EQ(0u, polygon.GetPath(0).size());
}

TEST(Polygon2D, ResizePathListAddsEmptyPathsAndFreesRemovedOnes)
{
    Polygon2D polygon = MakePolygon({{{0, 0}}, {{1, 1}}, {{2, 2}}});
    polygon.ResizePathList(5);
    ASSERT_EQ(5u, polygon.GetPathCount());
    EXPECT_EQ(5u, polygon.GetPaths().capacity()) << "exact growth";
    EXPECT_EQ(0u, polygon.GetPath(4).size());
    EXPECT_EQ(kMemPhysics2D, polygon.GetPath(4).get_memory_label());
    EXPECT_EQ(std::vector<Vector2f>{Vector2f(2, 2)}, PointsOf(polygon.GetPath(2)));

    polygon.ResizePathList(1);
    ASSERT_EQ(1u, polygon.GetPathCount());
    EXPECT_EQ(std::vector<Vector2f>{Vector2f(0, 0)}, PointsOf(polygon.GetPath(0)));
    polygon.ResizePathList(0);
    EXPECT_EQ(0u, polygon.GetPathCount());
}

TEST(Polygon2D, ResizePathListFilledGrowsByTheCapacityRule)
{
    const struct
    {
        size_t count;
        bool exact;
        size_t capacity;
    } cases[] = {{4, true, 4}, {4, false, 6}, {7, false, 7}, {6, false, 6}, {2, false, 3}, {3, true, 3}};
    const Polygon2D::Path fill = MakePath({{7, 8}, {9, 10}});
    for (const auto& c : cases)
    {
        Polygon2D polygon = MakePolygon({{{0, 0}}, {{1, 1}}, {{2, 2}}});
        ASSERT_EQ(3u, polygon.GetPaths().capacity());
        polygon.ResizePathListFilled(c.count, fill, c.exact);
        ASSERT_EQ(c.count, polygon.GetPathCount());
        EXPECT_EQ(c.capacity, polygon.GetPaths().capacity()) << c.count << (c.exact ? " exact" : "");
        for (size_t i = 0; i < c.count; ++i)
        {
            const std::vector<Vector2f> expected =
                i < 3 ? std::vector<Vector2f>{Vector2f(float(i), float(i))} : PointsOf(fill);
            EXPECT_EQ(expected, PointsOf(polygon.GetPath(i))) << i;
            EXPECT_EQ(kMemPhysics2D, polygon.GetPath(i).get_memory_label()) << i;
        }
    }
}

TEST(Polygon2D, ResizePathListFilledFromOneOfItsOwnPaths)
{
    Polygon2D polygon = MakePolygon({{{1, 2}, {3, 4}}});
    polygon.ResizePathListFilled(4, polygon.GetPath(0), true);
    ASSERT_EQ(4u, polygon.GetPathCount());
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ((std::vector<Vector2f>{{1, 2}, {3, 4}}), PointsOf(polygon.GetPath(i))) << i;
}

TEST(Polygon2D, AListInOutsideStorageMovesIntoItsOwnBlock)
{
    Polygon2D::Path outside[2] = {MakePath({{1, 1}}), MakePath({{2, 2}, {3, 3}})};
    Polygon2D polygon(kMemPhysics2D);
    polygon.GetPaths().assign_external(outside, 2, 2);
    ASSERT_FALSE(polygon.GetPaths().owns_data());

    polygon.ResizePathListFilled(3, MakePath({{9, 9}}), false);
    EXPECT_TRUE(polygon.GetPaths().owns_data());
    EXPECT_EQ(4u, polygon.GetPaths().capacity()) << "twice the outside capacity";
    EXPECT_EQ((std::vector<Vector2f>{{2, 2}, {3, 3}}), PointsOf(polygon.GetPath(1)));
    EXPECT_EQ(std::vector<Vector2f>{Vector2f(9, 9)}, PointsOf(polygon.GetPath(2)));
    EXPECT_EQ(2u, outside[1].size()) << "the outside paths stay the owner's";
    EXPECT_NE(outside[1].data(), polygon.GetPath(1).data());
}

TEST(Polygon2D, ZeroNonFinitePointsZeroesOnlyBadPoints)
{
    Polygon2D polygon = MakePolygon({{{kPolygonNaN, 2}, {1, 2}, {kPolygonInf, 1}}, {{1, -kPolygonInf}, {-3, 4}}});
    polygon.ZeroNonFinitePoints();
    EXPECT_EQ((std::vector<std::vector<Vector2f>>{{{0, 0}, {1, 2}, {0, 0}}, {{0, 0}, {-3, 4}}}), Snapshot(polygon));
}

TEST(Polygon2D, MakeUnitSquarePathGivesOnePathOfTheCorners)
{
    const std::vector<Vector2f> corners = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    Polygon2D empty(kMemPhysics2D);
    empty.MakeUnitSquarePath();
    ASSERT_EQ(1u, empty.GetPathCount());
    EXPECT_EQ(corners, PointsOf(empty.GetPath(0)));
    EXPECT_EQ(4u, empty.GetPath(0).capacity());

    Polygon2D several = MakePolygon({{}, {{1, 1}}, {{2, 2}}});
    several.MakeUnitSquarePath();
    ASSERT_EQ(1u, several.GetPathCount());
    EXPECT_EQ(corners, PointsOf(several.GetPath(0)));
}

// ---------------------------------------------------------------------------
// Generators

TEST(Polygon2D, MakeRegularPolygonStartsAboveTheCenterCounterClockwise)
{
    Polygon2D polygon = MakePolygon({{{5, 5}}, {{6, 6}}});
    polygon.MakeRegularPolygon(4, Vector2f(1, 1), Vector2f(0, 0));
    ASSERT_EQ(1u, polygon.GetPathCount());
    const std::vector<Vector2f> expected = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    const Polygon2D::Path& path = polygon.GetPath(0);
    ASSERT_EQ(4u, path.size());
    EXPECT_EQ(4u, path.capacity());
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(CompareApproximately(expected[i], path[i], 1e-6f)) << i << ": (" << path[i].x << ", " << path[i].y << ")";
}

TEST(Polygon2D, MakeRegularPolygonScalesByTheRadiiAroundTheCenter)
{
    Polygon2D polygon(kMemPhysics2D);
    polygon.MakeRegularPolygon(5, Vector2f(2, 1), Vector2f(3, 4));
    const Polygon2D::Path& path = polygon.GetPath(0);
    ASSERT_EQ(5u, path.size());
    EXPECT_EQ(Vector2f(3, 5), path[0]);
    double area = 0.0;
    for (size_t i = 0; i < 5; ++i)
    {
        const Vector2f a = path[i] - Vector2f(3, 4);
        const Vector2f b = path[(i + 1) % 5] - Vector2f(3, 4);
        EXPECT_NEAR(1.0f, a.x * a.x / 4.0f + a.y * a.y, 1e-5f) << "on the ellipse, point " << i;
        area += 0.5 * (double(a.x) * b.y - double(b.x) * a.y);
    }
    EXPECT_GT(area, 0.0) << "counter-clockwise";
}

TEST(Polygon2D, MakeRegularPolygonWithNoSidesLeavesOneEmptyPath)
{
    for (int sides : {0, -3})
    {
        Polygon2D polygon = MakePolygon({{{1, 1}}});
        polygon.MakeRegularPolygon(sides, Vector2f(1, 1), Vector2f(0, 0));
        ASSERT_EQ(1u, polygon.GetPathCount()) << sides;
        EXPECT_EQ(0u, polygon.GetPath(0).size()) << sides;
    }
}

TEST(Polygon2D, PathsFromSpriteCopiesThePhysicsShapes)
{
    FakeSprite sprite;
    sprite.shapes.push_back(MakePath({{0, 0}, {1, 0}, {1, 1}}));
    sprite.shapes.push_back(MakePath({{2, 2}}));
    Polygon2D polygon = MakePolygon({{{9, 9}}, {{8, 8}}, {{7, 7}}});
    polygon.PathsFromSprite(sprite, Vector2f(10, 20), 200, 1, 0.25f);
    EXPECT_EQ(0, sprite.generated) << "no outline needed";
    EXPECT_EQ((std::vector<std::vector<Vector2f>>{{{10, 20}, {11, 20}, {11, 21}}, {{12, 22}}}), Snapshot(polygon));
    for (const Polygon2D::Path& path : polygon.GetPaths())
        EXPECT_EQ(kMemPhysics2D, path.get_memory_label());
    EXPECT_EQ((std::vector<Vector2f>{{0, 0}, {1, 0}, {1, 1}}), PointsOf(sprite.shapes[0])) << "the sprite is not moved";
}

TEST(Polygon2D, PathsFromSpriteWithoutShapesTracesItsOutline)
{
    FakeSprite sprite;
    sprite.outline.push_back(MakePath({{-1, -1}, {1, -1}, {0, 1}}));
    Polygon2D polygon = MakePolygon({{{9, 9}}});
    polygon.PathsFromSprite(sprite, Vector2f::zero, 200, 1, 0.25f);
    EXPECT_EQ(1, sprite.generated);
    EXPECT_EQ(200, sprite.lastA);
    EXPECT_EQ(1, sprite.lastB);
    EXPECT_EQ(0, sprite.lastFlag);
    EXPECT_EQ(0.25f, sprite.lastX);
    EXPECT_EQ((std::vector<std::vector<Vector2f>>{{{-1, -1}, {1, -1}, {0, 1}}}), Snapshot(polygon));
    EXPECT_EQ(kMemPhysics2D, polygon.GetPath(0).get_memory_label());

    FakeSprite blank;
    polygon.PathsFromSprite(blank, Vector2f(1, 1), 200, 1, 0.25f);
    EXPECT_EQ(0u, polygon.GetPathCount()) << "nothing found, nothing kept";
}

// ---------------------------------------------------------------------------
// Path helpers and clearing

TEST(Polygon2D, ClearPolygon2DFreesEverything)
{
    Polygon2D polygon = MakePolygon({{{1, 1}}, {{2, 2}}});
    ClearPolygon2D(polygon);
    EXPECT_EQ(0u, polygon.GetPathCount());
    EXPECT_EQ(0u, polygon.GetPaths().capacity());
    EXPECT_EQ(kMemPhysics2D, polygon.GetMemoryLabel());
}

TEST(Polygon2D, PathHelpersCopyAndFreePoints)
{
    Polygon2D::Path path = MakePath({{1, 1}});
    ClearPathPoints(path);
    EXPECT_EQ(0u, path.size());
    EXPECT_EQ(0u, path.capacity());

    const Polygon2D::Path source = MakePath({{1, 2}, {3, 4}, {5, 6}});
    Polygon2D::Path target = MakePath({{0, 0}});
    AssignPathPoints(target, source);
    EXPECT_EQ(PointsOf(source), PointsOf(target));
    EXPECT_EQ(3u, target.capacity()) << "grown to exactly the count";
    AssignPathPoints(target, target);
    EXPECT_EQ(PointsOf(source), PointsOf(target));

    const Polygon2D::Path copy = CopyPath(source, kMemGeometry);
    EXPECT_EQ(kMemGeometry, copy.get_memory_label());
    EXPECT_EQ(PointsOf(source), PointsOf(copy));
    const Polygon2D::Path none = CopyPath(Polygon2D::Path(kMemTest), kMemGeometry);
    EXPECT_EQ(nullptr, none.data()) << "an empty source allocates nothing";
    EXPECT_EQ(kMemGeometry, none.get_memory_label());
}

// ---------------------------------------------------------------------------
// Serialized form

TEST(Polygon2D, TransferWritesThePathsAsVectorsOfPoints)
{
    Polygon2D polygon = MakePolygon({{{1, 2}, {3, 4}}, {}});
    SequentialTestWriter writer;
    polygon.Transfer(writer);
    EXPECT_EQ((std::vector<std::string>{"m_Paths", "data", "data", "x", "y", "data", "x", "y", "data"}), writer.names);
    ASSERT_EQ(28u, writer.bytes.size());
    EXPECT_EQ(2, writer.Read<int32_t>(0));
    EXPECT_EQ(2, writer.Read<int32_t>(4));
    EXPECT_EQ(1.0f, writer.Read<float>(8));
    EXPECT_EQ(4.0f, writer.Read<float>(20));
    EXPECT_EQ(0, writer.Read<int32_t>(24));
    EXPECT_STREQ("Polygon2D", Polygon2D::GetTypeString());
}
