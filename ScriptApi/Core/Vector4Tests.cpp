#include <gtest/gtest.h>
#include <cstddef>
#include <limits>
#include "Runtime/Math/Vector4.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Vector4.h"

using NuvexEngine::Vector2;
using NuvexEngine::Vector3;
using NuvexEngine::Vector4;
using ScriptApiTestSupport::RaisedBy;
using ScriptApiTestSupport::Utf8;

TEST(Vector4, HasTheLayoutOfTheNativeVector4f)
{
    static_assert(sizeof(Vector4) == 16 && sizeof(Vector4) == sizeof(Vector4f) && offsetof(Vector4, w) == 12);
    EXPECT_EQ(ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector4"), ScriptingClassOf<Vector4>());
}

TEST(Vector4, ArithmeticComparisonsAndConversions)
{
    const Vector4 a(1, 2, 3, 4), b(2, 0, 1, -1);
    EXPECT_EQ(Vector4::Dot(a, b), 1.0f);
    EXPECT_EQ(Vector4(1, 2, 2, 4).get_magnitude(), 5.0f);
    EXPECT_EQ(Vector4::SqrMagnitude(a), 30.0f);
    EXPECT_TRUE(a + b == Vector4(3, 2, 4, 3));
    EXPECT_TRUE(a - b == Vector4(-1, 2, 2, 5));
    EXPECT_TRUE(a * 2.0f == Vector4(2, 4, 6, 8));
    EXPECT_TRUE(a / 2.0f == Vector4(0.5f, 1, 1.5f, 2));
    EXPECT_TRUE(Vector4(0, 0, 0, 0) == Vector4(0, 0, 0, 9e-6f));
    EXPECT_FALSE(Vector4(0, 0, 0, 0) == Vector4(0, 0, 0, 1e-5f));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(Vector4(0, 0, 0, nan).Equals(Vector4(0, 0, 0, nan)));
    EXPECT_FALSE(Vector4(0, 0, 0, nan) == Vector4(0, 0, 0, nan));

    const Vector4 fromVector3 = Vector3(1, 2, 3);
    EXPECT_TRUE(fromVector3.Equals(Vector4(1, 2, 3, 0)));
    const Vector4 fromVector2 = Vector2(1, 2);
    EXPECT_TRUE(fromVector2.Equals(Vector4(1, 2, 0, 0)));
    EXPECT_TRUE(Vector4(7, 8).Equals(Vector4(7, 8, 0, 0)));
    const Vector3 toVector3 = a;
    EXPECT_TRUE(toVector3.Equals(Vector3(1, 2, 3)));
    const Vector2 toVector2 = a;
    EXPECT_TRUE(toVector2.Equals(Vector2(1, 2)));
}

TEST(Vector4, HashIndexerAndText)
{
    EXPECT_EQ(Vector4(0, 0, 0, 1).GetHashCode(), 0x3F800000 >> 1);
    EXPECT_EQ(Vector4(0, 0, 1, 0).GetHashCode(), 0x3F800000 >> 2);
    Vector4 v(1, 2, 3, 4);
    v[3] = 8;
    EXPECT_EQ(v[3], 8.0f);
    EXPECT_EQ(RaisedBy([&] { v[4] = 9; }).rfind("IndexOutOfRangeException: Vector4", 0), 0u);
    EXPECT_EQ(v.w, 8.0f);
    EXPECT_TRUE(Vector4::get_one().Equals(Vector4(1, 1, 1, 1)));
    EXPECT_TRUE(Vector4::get_zero().Equals(Vector4()));
    EXPECT_EQ(Utf8(Vector4(1, 2, 3, 4).ToString()), "(1.0, 2.0, 3.0, 4.0)");
    EXPECT_TRUE(v.Equals(ScriptBox(Vector4(1, 2, 3, 8))));
}
