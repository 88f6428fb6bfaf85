#include <gtest/gtest.h>
#include <limits>
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Rect.h"

using NuvexEngine::Rect;
using NuvexEngine::Vector2;
using NuvexEngine::Vector3;
using ScriptApiTestSupport::Utf8;

namespace
{
void ExpectSameRect(const Rect& actual, const Rect& expected, const char* what)
{
    EXPECT_TRUE(actual.Equals(expected)) << what << ": (" << actual.m_XMin << ", " << actual.m_YMin << ", " << actual.m_Width << ", "
                                         << actual.m_Height << ")";
}
}  // namespace

TEST(Rect, MinEdgesAreInsideAndMaxEdgesOutside)
{
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains(Vector2(0, 0)));
    EXPECT_FALSE(r.Contains(Vector2(10, 5)));
    EXPECT_FALSE(r.Contains(Vector2(5, 10)));
    EXPECT_TRUE(r.Contains(Vector3(9.5f, 9.5f, 100.0f))) << "z is ignored";
    EXPECT_FALSE(r.Contains(Vector2(std::numeric_limits<float>::quiet_NaN(), 1)));
}

TEST(Rect, TouchingRectanglesDoNotOverlap)
{
    EXPECT_FALSE(Rect(0, 0, 10, 10).Overlaps(Rect(10, 0, 5, 5)));
    EXPECT_TRUE(Rect(0, 0, 10, 10).Overlaps(Rect(9.5f, 0, 5, 5)));
    EXPECT_FALSE(Rect(0, 0, 10, 10).Overlaps(Rect(0, -5, 5, 5)));
    // A negative width at x = 10 covers 6..10 only once normalised.
    EXPECT_FALSE(Rect(10, 0, -4, 1).Overlaps(Rect(7, 0, 1, 1)));
    EXPECT_FALSE(Rect(10, 0, -4, 1).Overlaps(Rect(7, 0, 1, 1), false));
    EXPECT_TRUE(Rect(10, 0, -4, 1).Overlaps(Rect(7, 0, 1, 1), true));
    ExpectSameRect(Rect::NormalizeEdges(Rect(10, 5, -4, -2)), Rect(6, 3, 4, 2), "both edges turned");
    ExpectSameRect(Rect::NormalizeEdges(Rect(1, 2, 3, 4)), Rect(1, 2, 3, 4), "already positive");
}

TEST(Rect, EdgeSettersKeepTheOppositeEdge)
{
    Rect r(0, 0, 10, 10);
    r.set_xMin(3);
    ExpectSameRect(r, Rect(3, 0, 7, 10), "xMin 3");
    r = Rect(0, 0, 10, 10);
    r.set_xMax(3);
    ExpectSameRect(r, Rect(0, 0, 3, 10), "xMax 3");
    r = Rect(0, 0, 10, 10);
    r.set_yMin(4);
    ExpectSameRect(r, Rect(0, 4, 10, 6), "yMin 4");
    r.set_yMax(5);
    ExpectSameRect(r, Rect(0, 4, 10, 1), "yMax 5");
    EXPECT_EQ(r.get_xMax(), 10.0f);
    EXPECT_EQ(r.get_yMax(), 5.0f);
}

TEST(Rect, AccessorsAndConstructors)
{
    const Rect r(Vector2(1, 2), Vector2(4, 6));
    ExpectSameRect(r, Rect(1, 2, 4, 6), "position and size");
    EXPECT_TRUE(r.get_center() == Vector2(3, 5));
    EXPECT_TRUE(r.get_max() == Vector2(5, 8));
    EXPECT_TRUE(r.get_min() == Vector2(1, 2));
    EXPECT_TRUE(r.get_position() == Vector2(1, 2));
    EXPECT_TRUE(r.get_size() == Vector2(4, 6));
    ExpectSameRect(Rect::get_zero(), Rect(0, 0, 0, 0), "zero");
    Rect copy(r);
    copy.set_width(9);
    EXPECT_EQ(r.get_width(), 4.0f) << "a copy";
}

TEST(Rect, PlainEqualityAndExactEquals)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(Rect(1, 2, 3, 4) == Rect(1, 2, 3, 4));
    EXPECT_FALSE(Rect(nan, 2, 3, 4) == Rect(nan, 2, 3, 4));
    EXPECT_TRUE(Rect(nan, 2, 3, 4) != Rect(nan, 2, 3, 4));
    EXPECT_TRUE(Rect(nan, 2, 3, 4).Equals(Rect(nan, 2, 3, 4)));
    EXPECT_TRUE(Rect(1, 2, 3, 4).Equals(ScriptBox(Rect(1, 2, 3, 4))));
    EXPECT_FALSE(Rect(1, 2, 3, 4).Equals(static_cast<ScriptingObjectPtr>(nullptr)));
    // The width takes the left shift and y the right shift.
    EXPECT_EQ(Rect(0, 0, 1, 0).GetHashCode(), static_cast<int32_t>(0x3F800000u << 2));
    EXPECT_EQ(Rect(0, 1, 0, 0).GetHashCode(), 0x3F800000 >> 2);
    EXPECT_EQ(Rect(0, 0, 0, 1).GetHashCode(), 0x3F800000 >> 1);
    EXPECT_EQ(Utf8(Rect(1, 2, 3.5f, 4).ToString()), "(x:1.00, y:2.00, width:3.50, height:4.00)");
}
