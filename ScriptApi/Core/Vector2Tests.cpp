#include <gtest/gtest.h>
#include <cmath>
#include <cstddef>
#include <limits>
#include "Runtime/Math/Vector2.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Vector2.h"

using NuvexEngine::Vector2;
using ScriptApiTestSupport::RaisedBy;
using ScriptApiTestSupport::Utf8;

namespace
{
void ExpectSameVector2(const Vector2& actual, const Vector2& expected, const char* what)
{
    EXPECT_EQ(actual.x, expected.x) << what;
    EXPECT_EQ(actual.y, expected.y) << what;
}
}  // namespace

TEST(Vector2, HasTheLayoutOfTheNativeVector2f)
{
    static_assert(sizeof(Vector2) == 8 && sizeof(Vector2) == sizeof(Vector2f) && offsetof(Vector2, y) == 4);
    EXPECT_EQ(ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector2"), ScriptingClassOf<Vector2>());
}

TEST(Vector2, AngleOfAZeroVectorIsZero)
{
    EXPECT_EQ(Vector2::Angle(Vector2(0, 0), Vector2(1, 0)), 0.0f);
    EXPECT_EQ(Vector2::Angle(Vector2(3, 4), Vector2(0, 0)), 0.0f);
    EXPECT_NEAR(Vector2::Angle(Vector2(1, 0), Vector2(-2, 0)), 180.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle(Vector2(1, 0), Vector2(1, 1)), 45.0f, 1e-4f);
    EXPECT_EQ(Vector2::Angle(Vector2(1e-8f, 0), Vector2(0, 1e-8f)), 0.0f) << "lengths' product 1e-16, below 1e-15";
    EXPECT_NEAR(Vector2::Angle(Vector2(1e-7f, 0), Vector2(0, 1e-7f)), 90.0f, 1e-4f) << "1e-14";
}

TEST(Vector2, LerpClampsTAndScaleAndNormaliseFollowTheFormulas)
{
    const Vector2 a(1, 2), b(5, -2);
    ExpectSameVector2(Vector2::Lerp(a, b, 1.5f), Vector2::Lerp(a, b, 1.0f), "t above 1 is 1");
    ExpectSameVector2(Vector2::Lerp(a, b, -1.0f), a, "t below 0 is 0");
    ExpectSameVector2(Vector2::Lerp(a, b, 0.5f), Vector2(3, 0), "halfway");
    ExpectSameVector2(Vector2::Scale(a, b), Vector2(5, -4), "static scale");
    Vector2 scaled = a;
    scaled.Scale(b);
    ExpectSameVector2(scaled, Vector2(5, -4), "scale in place");
    ExpectSameVector2(Vector2(3, 4).get_normalized(), Vector2(0.6f, 0.8f), "normalized");
    ExpectSameVector2(Vector2(0, 1e-5f).get_normalized(), Vector2::get_zero(), "at the threshold");
    Vector2 inPlace(0, 2e-5f);
    inPlace.Normalize();
    ExpectSameVector2(inPlace, Vector2(0, 1), "normalised in place");
    EXPECT_EQ(Vector2::Dot(a, b), 1.0f);
    EXPECT_EQ(Vector2(3, 4).get_magnitude(), 5.0f);
    EXPECT_EQ(Vector2(3, 4).get_sqrMagnitude(), 25.0f);
    EXPECT_EQ(Vector2(3, 4).SqrMagnitude(), 25.0f);
    EXPECT_EQ(Vector2::Distance(Vector2(1, 1), Vector2(4, 5)), 5.0f);
    ExpectSameVector2(-(a + b) * 2.0f, Vector2(-12, 0), "operators");
    ExpectSameVector2(0.5f * (a - b) / 2.0f, Vector2(-1, 1), "operators");
}

TEST(Vector2, EqualityIsTolerantAndEqualsIsExact)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(Vector2(0, 0) == Vector2(9e-6f, 0));
    EXPECT_FALSE(Vector2(0, 0) == Vector2(1e-5f, 0));
    EXPECT_TRUE(Vector2(nan, 0).Equals(Vector2(nan, 0))) << "Equals of (NaN, 0) with (NaN, 0)";
    EXPECT_FALSE(Vector2(nan, 0) == Vector2(nan, 0)) << "while == is false";
    EXPECT_TRUE(Vector2(nan, 0) != Vector2(nan, 0));
    EXPECT_TRUE(Vector2(1, 2).Equals(ScriptBox(Vector2(1, 2))));
    EXPECT_FALSE(Vector2(1, 2).Equals(ScriptBox(1.0f)));
    EXPECT_EQ(Vector2(1, 0).GetHashCode(), 0x3F800000);
    EXPECT_EQ(Vector2(1, 1).GetHashCode(), 0x3F800000 ^ static_cast<int32_t>(0x3F800000u << 2));
}

TEST(Vector2, IndexerConstantsAndText)
{
    Vector2 v(1, 2);
    v[0] = 5;
    EXPECT_EQ(v[0], 5.0f);
    EXPECT_EQ(RaisedBy([&] { v[2] = 9; }).rfind("IndexOutOfRangeException: Vector2", 0), 0u);
    ExpectSameVector2(v, Vector2(5, 2), "nothing written");
    v.Set(-1, -2);
    ExpectSameVector2(v, Vector2(-1, -2), "Set");
    ExpectSameVector2(Vector2::get_one(), Vector2(1, 1), "one");
    ExpectSameVector2(Vector2::get_up(), Vector2(0, 1), "up");
    ExpectSameVector2(Vector2::get_right(), Vector2(1, 0), "right");
    EXPECT_EQ(Utf8(Vector2(1, -0.05f).ToString()), "(1.0, -0.1)");
}
