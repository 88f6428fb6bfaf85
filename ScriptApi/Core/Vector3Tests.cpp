#include <gtest/gtest.h>
#include <cmath>
#include <cstddef>
#include <limits>
#include "Runtime/Math/Vector3.h"
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Vector3.h"

using CoreTestSupport::BitsOf;
using NuvexEngine::Vector2;
using NuvexEngine::Vector3;
using ScriptApiTestSupport::RaisedBy;
using ScriptApiTestSupport::Utf8;

namespace
{
const float kVector3NaN = std::numeric_limits<float>::quiet_NaN();

void ExpectSameVector3(const Vector3& actual, const Vector3& expected, const char* what)
{
    EXPECT_EQ(actual.x, expected.x) << what;
    EXPECT_EQ(actual.y, expected.y) << what;
    EXPECT_EQ(actual.z, expected.z) << what;
}
}  // namespace

TEST(Vector3, HasTheLayoutOfTheNativeVector3f)
{
    static_assert(sizeof(Vector3) == 12 && sizeof(Vector3) == sizeof(Vector3f));
    static_assert(offsetof(Vector3, x) == 0 && offsetof(Vector3, y) == 4 && offsetof(Vector3, z) == 8);
    static_assert(std::is_trivially_copyable_v<Vector3> && std::is_standard_layout_v<Vector3>);
    ScriptingClassPtr klass = ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngine", "Vector3");
    ASSERT_EQ(klass, ScriptingClassOf<Vector3>());
    EXPECT_TRUE(ScriptingClassIsValueType(klass));
    EXPECT_EQ(ScriptingClassGetValueSize(klass), 12);
    EXPECT_EQ(ScriptingFieldGetOffset(ScriptingClassGetField(klass, "z")) - kScriptingObjectHeaderSize, 8);
}

TEST(Vector3, ThresholdsHaveTheirExactBitPatterns)
{
    EXPECT_EQ(BitsOf(Vector3::kNormalizeThreshold), 0x3727C5ACu);
    EXPECT_EQ(BitsOf(Vector2::kEqualityThreshold), 0x2EDBE6FEu);
    EXPECT_EQ(Vector2::kEqualityThreshold, Vector3::kNormalizeThreshold * Vector3::kNormalizeThreshold);
    EXPECT_EQ(BitsOf(Vector2::kAngleDenominatorMin), 0x26901D7Du);
    EXPECT_EQ(BitsOf(Vector2::kDegreesPerRadian), 0x42652EE1u);
    EXPECT_EQ(BitsOf(Vector3::kSmallestPositive), 0x00000001u);
}

TEST(Vector3, NormalisingDividesAboveTheThresholdElseGivesZero)
{
    ExpectSameVector3(Vector3::Normalize(Vector3(0.0f, 0.0f, 1e-5f)), Vector3::get_zero(), "1e-5 is not above the threshold");
    ExpectSameVector3(Vector3::Normalize(Vector3(0.0f, 0.0f, 2e-5f)), Vector3(0.0f, 0.0f, 1.0f), "2e-5");
    ExpectSameVector3(Vector3::Normalize(Vector3(kVector3NaN, 0.0f, 0.0f)), Vector3::get_zero(), "a NaN length");
    // Division, not multiplication by the reciprocal: 3 / |(3, 14, 0)| and
    // 3 * (1 / |(3, 14, 0)|) round apart.
    const Vector3 n = Vector3(3.0f, 14.0f, 0.0f).get_normalized();
    EXPECT_EQ(n.x, 0.209529087f);
    Vector3 inPlace(3.0f, 14.0f, 0.0f);
    inPlace.Normalize();
    ExpectSameVector3(inPlace, n, "in place");
}

TEST(Vector3, EqualityIsStrictlyBelowTheSquaredThreshold)
{
    EXPECT_TRUE(Vector3(0, 0, 0) == Vector3(0, 0, 9e-6f)) << "8.1e-11";
    EXPECT_FALSE(Vector3(0, 0, 0) == Vector3(0, 0, 1e-5f)) << "exactly the threshold";
    EXPECT_TRUE(Vector3(0, 0, 0) != Vector3(0, 0, 1e-5f));
    EXPECT_TRUE(Vector3(100, 0, 0) == Vector3(100, 0, 9e-6f)) << "no relative tolerance";
    EXPECT_FALSE(Vector3(kVector3NaN, 0, 0) == Vector3(kVector3NaN, 0, 0));
    EXPECT_TRUE(Vector3(kVector3NaN, 0, 0) != Vector3(kVector3NaN, 0, 0));
}

TEST(Vector3, EqualsIsExactWithTheLibrarysFloatEquality)
{
    EXPECT_TRUE(Vector3(kVector3NaN, 0, 0).Equals(Vector3(kVector3NaN, 0, 0)));
    EXPECT_TRUE(Vector3(0.0f, -0.0f, 0.0f).Equals(Vector3(0.0f, 0.0f, -0.0f)));
    EXPECT_FALSE(Vector3(0, 0, 0).Equals(Vector3(0, 0, 9e-6f)));
    const Vector3 v(1, 2, 3);
    EXPECT_TRUE(v.Equals(ScriptBox(Vector3(1, 2, 3))));
    EXPECT_FALSE(v.Equals(static_cast<ScriptingObjectPtr>(nullptr)));
    EXPECT_FALSE(v.Equals(ScriptBox(Vector2(1, 2)))) << "another value type";
    EXPECT_TRUE(ScriptObjectEquals(ScriptBox(v), ScriptBox(Vector3(1, 2, 3)))) << "through the registered Equals";
}

TEST(Vector3, HashCombinesTheBitPatterns)
{
    EXPECT_EQ(Vector3(0, 0, 0).GetHashCode(), 0);
    EXPECT_EQ(Vector3(1, 0, 0).GetHashCode(), 0x3F800000);
    EXPECT_EQ(Vector3(0, 1, 0).GetHashCode(), static_cast<int32_t>(0x3F800000u << 2));
    EXPECT_EQ(Vector3(0, 0, -0.0f).GetHashCode(), static_cast<int32_t>(0xE0000000u)) << "arithmetic shift of -0's pattern";
    EXPECT_NE(Vector3(0, 0, -0.0f).GetHashCode(), Vector3(0, 0, 0).GetHashCode()) << "equal by Equals, hashed apart";
}

TEST(Vector3, AngleGuardsZeroLengthsAndClampsTheCosine)
{
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 0, 0), Vector3(-1, 0, 0)), 180.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3(1, 0, 0), Vector3(0, 5, 0)), 90.0f, 1e-4f);
    EXPECT_EQ(Vector3::Angle(Vector3(0, 0, 0), Vector3(1, 0, 0)), 0.0f);
    EXPECT_EQ(Vector3::Angle(Vector3(2, 2, 2), Vector3(2, 2, 2)), 0.0f);
    // The guard is on the product of the lengths: 1e-16 is below 1e-15, 1e-14 is not.
    EXPECT_EQ(Vector3::Angle(Vector3(1e-8f, 0, 0), Vector3(0, 1e-8f, 0)), 0.0f);
    EXPECT_NEAR(Vector3::Angle(Vector3(1e-7f, 0, 0), Vector3(0, 1e-7f, 0)), 90.0f, 1e-4f);
    EXPECT_TRUE(std::isnan(Vector3::Angle(Vector3(kVector3NaN, 0, 0), Vector3(1, 0, 0))));
}

TEST(Vector3, MoveTowardsStopsOnTheTarget)
{
    ExpectSameVector3(Vector3::MoveTowards(Vector3(0, 0, 0), Vector3(0, 0, 5), 10.0f), Vector3(0, 0, 5), "within reach");
    ExpectSameVector3(Vector3::MoveTowards(Vector3(0, 0, 0), Vector3(0, 0, 5), 2.0f), Vector3(0, 0, 2), "one step");
    ExpectSameVector3(Vector3::MoveTowards(Vector3(1, 2, 3), Vector3(1, 2, 3), -4.0f), Vector3(1, 2, 3), "already there");
    ExpectSameVector3(Vector3::MoveTowards(Vector3(0, 0, 0), Vector3(0, 0, 5), -1.0f), Vector3(0, 0, -1), "a negative delta moves away");
}

TEST(Vector3, ClampMagnitudeScalesOnlyLongerVectors)
{
    ExpectSameVector3(Vector3::ClampMagnitude(Vector3(3, 4, 0), 10.0f), Vector3(3, 4, 0), "shorter");
    const Vector3 clamped = Vector3::ClampMagnitude(Vector3(3, 4, 0), 2.5f);
    EXPECT_FLOAT_EQ(clamped.x, 1.5f);
    EXPECT_FLOAT_EQ(clamped.y, 2.0f);
    ExpectSameVector3(Vector3::ClampMagnitude(Vector3(3, 4, 0), kVector3NaN), Vector3(3, 4, 0), "NaN compares false");
}

TEST(Vector3, ProductsAndSumsRoundOneAtATime)
{
    // (1 + 2^-12)^2 rounds to 1 + 2^-11; a fused multiply-add would keep 2^-24.
    const float a = 1.0f + std::ldexp(1.0f, -12);
    const float b = 1.0f + std::ldexp(1.0f, -11);
    EXPECT_EQ(Vector3::Dot(Vector3(a, 1, 0), Vector3(a, -b, 0)), 0.0f);
    EXPECT_EQ(Vector3::Cross(Vector3::get_right(), Vector3::get_up()).z, 1.0f) << "right x up is forward";
    ExpectSameVector3(Vector3::Reflect(Vector3(1, -1, 0), Vector3(0, 1, 0)), Vector3(1, 1, 0), "reflect");
    ExpectSameVector3(Vector3::Lerp(Vector3(0, 0, 0), Vector3(2, 4, 6), 1.5f), Vector3(2, 4, 6), "t clamped above");
    ExpectSameVector3(Vector3::Lerp(Vector3(1, 1, 1), Vector3(2, 4, 6), -1.0f), Vector3(1, 1, 1), "t clamped below");
    ExpectSameVector3(Vector3::Min(Vector3(1, 5, -2), Vector3(3, 4, -1)), Vector3(1, 4, -2), "min");
    ExpectSameVector3(Vector3::Max(Vector3(1, 5, -2), Vector3(3, 4, -1)), Vector3(3, 5, -1), "max");
    ExpectSameVector3(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12), "scale");
    EXPECT_EQ(Vector3::Distance(Vector3(1, 2, 3), Vector3(1, 2, 8)), 5.0f);
    EXPECT_EQ(Vector3(2, 3, 6).get_magnitude(), 7.0f);
    EXPECT_EQ(Vector3::SqrMagnitude(Vector3(2, 3, 6)), 49.0f);
    ExpectSameVector3(Vector3(1, 2, 3) / 2.0f, Vector3(0.5f, 1.0f, 1.5f), "division");
    ExpectSameVector3(2.0f * -Vector3(1, 2, 3), Vector3(-2, -4, -6), "scalar times negation");
}

TEST(Vector3, IndexerRaisesOutsideItsComponentsAndWritesNothing)
{
    Vector3 v(1, 2, 3);
    v[1] = 7.0f;
    EXPECT_EQ(v[1], 7.0f);
    for (int index : {3, -1})
    {
        EXPECT_EQ(RaisedBy([&] { v[index] = 9.0f; }).rfind("IndexOutOfRangeException: ", 0), 0u) << index;
        EXPECT_EQ(RaisedBy([&] { (void)static_cast<const Vector3&>(v)[index]; }).rfind("IndexOutOfRangeException: Vector3", 0), 0u);
    }
    ExpectSameVector3(v, Vector3(1, 7, 3), "nothing written");
}

TEST(Vector3, ConstantsConversionsAndText)
{
    ExpectSameVector3(Vector3::get_forward(), Vector3(0, 0, 1), "forward");
    ExpectSameVector3(Vector3::get_back(), Vector3(0, 0, -1), "back");
    ExpectSameVector3(Vector3::get_down(), Vector3(0, -1, 0), "down");
    ExpectSameVector3(Vector3::get_left(), Vector3(-1, 0, 0), "left");
    ExpectSameVector3(Vector3::get_one(), Vector3(1, 1, 1), "one");
    ExpectSameVector3(Vector3(4, 5), Vector3(4, 5, 0), "two components");
    const Vector3 fromVector2 = Vector2(1, 2);
    ExpectSameVector3(fromVector2, Vector3(1, 2, 0), "from Vector2");
    const Vector2 toVector2 = Vector3(1, 2, 3);
    EXPECT_EQ(toVector2.y, 2.0f);
    Vector3 set;
    set.Set(7, 8, 9);
    ExpectSameVector3(set, Vector3(7, 8, 9), "Set");
    EXPECT_EQ(Utf8(Vector3(1, 2.25f, -3).ToString()), "(1.0, 2.3, -3.0)");
    EXPECT_EQ(Utf8(ScriptObjectToString(ScriptBox(Vector3(0.5f, 0, 0)))), "(0.5, 0.0, 0.0)") << "boxed, through the registered ToString";
}

TEST(Vector3, LaneWiseFormsMatchTheScalarFormulasBitForBit)
{
    uint32_t state = 11u;
    auto next = [&state](float lo, float hi) {
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) * (1.0f / 16777216.0f);
    };
    for (int i = 0; i < 10000; ++i)
    {
        const Vector3 a(next(-50, 50), next(-50, 50), next(-50, 50)), b(next(-50, 50), next(-50, 50), next(-50, 50));
        const float t = next(-0.5f, 1.5f);
        volatile float c = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        const Vector3 lerp = Vector3::Lerp(a, b, t);
        ASSERT_EQ(BitsOf(lerp.x), BitsOf(a.x + (b.x - a.x) * c)) << i;
        ASSERT_EQ(BitsOf(lerp.y), BitsOf(a.y + (b.y - a.y) * c)) << i;
        ASSERT_EQ(BitsOf(lerp.z), BitsOf(a.z + (b.z - a.z) * c)) << i;
        volatile float m = std::sqrt((a.x * a.x + a.y * a.y) + a.z * a.z);
        const Vector3 n = Vector3::Normalize(a);
        ASSERT_EQ(BitsOf(n.x), BitsOf(a.x / m)) << i;
        ASSERT_EQ(BitsOf(n.y), BitsOf(a.y / m)) << i;
        ASSERT_EQ(BitsOf(n.z), BitsOf(a.z / m)) << i;
    }
}
