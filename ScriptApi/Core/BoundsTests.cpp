#include <gtest/gtest.h>
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "ScriptApi/Core/Bounds.h"
#include "ScriptApi/SharedInternals/ScriptApiTestSupport.h"

using NuvexEngine::Bounds;
using NuvexEngine::Vector3;

namespace
{
Bounds BoundsOf(const Vector3& center, const Vector3& size)
{
    Bounds box;
    box.Construct(center, size);
    return box;
}

void ExpectBoundsVector(const Vector3& actual, float x, float y, float z, const char* what)
{
    EXPECT_EQ(actual.x, x) << what;
    EXPECT_EQ(actual.y, y) << what;
    EXPECT_EQ(actual.z, z) << what;
}
}  // namespace

TEST(BoundsScript, ConstructorKeepsHalfTheSizeAndDerivesMinAndMax)
{
    Bounds box = BoundsOf(Vector3(1, 2, 3), Vector3(2, 4, 6));
    ExpectBoundsVector(box.get_extents(), 1, 2, 3, "extents");
    ExpectBoundsVector(box.get_min(), 0, 0, 0, "min");
    ExpectBoundsVector(box.get_max(), 2, 4, 6, "max");
    ExpectBoundsVector(box.get_size(), 2, 4, 6, "size");
    box.set_size(Vector3(4, 4, 4));
    ExpectBoundsVector(box.get_extents(), 2, 2, 2, "set size");
    box.set_center(Vector3(0, 0, 0));
    ExpectBoundsVector(box.get_min(), -2, -2, -2, "min after moving");
}

TEST(BoundsScript, EnclosingAPointGrowsOnlyWhenItIsOutside)
{
    Bounds box = BoundsOf(Vector3(1, 2, 3), Vector3(2, 4, 6));
    const Bounds before = box;
    box.Encapsulate(Vector3(1, 1, 1));
    EXPECT_TRUE(box.Equals(before)) << "a point inside changes nothing";
    box.Encapsulate(Vector3(5, 0, 0));
    ExpectBoundsVector(box.get_min(), 0, 0, 0, "min");
    ExpectBoundsVector(box.get_max(), 5, 4, 6, "max");
    ExpectBoundsVector(box.get_center(), 2.5f, 2, 3, "centre");
}

TEST(BoundsScript, NegativeSizesAreKept)
{
    const Bounds box = BoundsOf(Vector3(0, 0, 0), Vector3(-2, 2, 2));
    ExpectBoundsVector(box.get_extents(), -1, 1, 1, "extents");
    EXPECT_GT(box.get_min().x, box.get_max().x);
}

TEST(BoundsScript, ToleranceEqualityAndExactEqualityDiffer)
{
    const Bounds a = BoundsOf(Vector3(1, 2, 3), Vector3(2, 4, 6));
    const Bounds b = BoundsOf(Vector3(1.000001f, 2, 3), Vector3(2, 4, 6));
    EXPECT_TRUE(Bounds::op_Equality(a, b));
    EXPECT_FALSE(Bounds::op_Inequality(a, b));
    EXPECT_FALSE(a.Equals(b));
    EXPECT_TRUE(a.Equals(ScriptBox(a)));
    EXPECT_FALSE(a.Equals(ScriptBox(a.m_Center))) << "a boxed value of another type";
    EXPECT_FALSE(a.Equals(static_cast<ScriptingObjectPtr>(nullptr)));
    EXPECT_EQ(a.GetHashCode(), a.m_Center.GetHashCode() ^ (a.m_Extents.GetHashCode() << 2));
    const std::string text = ScriptApiTestSupport::Utf8(a.ToString());
    EXPECT_NE(text.find("(1.0, 2.0, 3.0)"), std::string::npos) << text;
}
