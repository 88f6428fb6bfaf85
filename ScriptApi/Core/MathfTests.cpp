#include <gtest/gtest.h>
#include <climits>
#include <cmath>
#include <limits>
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/Mathf.h"

using CoreTestSupport::BitsOf;
using NuvexEngine::Mathf;
using ScriptApiTestSupport::RaisedBy;

TEST(FloatLimits, HoldTheSmallestNormalAndDenormalFloatsAndFlushToZero)
{
    EXPECT_EQ(BitsOf(NuvexEngineInternal::FloatLimits::minNormal), 0x00800000u);
    EXPECT_EQ(NuvexEngineInternal::FloatLimits::minNormal, 1.17549435e-38f);
    EXPECT_EQ(BitsOf(NuvexEngineInternal::FloatLimits::minDenormal), 0x00000001u);
    EXPECT_TRUE(NuvexEngineInternal::FloatLimits::flushToZero);
    ScriptingClassPtr klass = ScriptingClassFromName("NuvexEngine.CoreModule.dll", "NuvexEngineInternal", "FloatLimits");
    ASSERT_NE(klass, nullptr);
    ScriptingFieldPtr field = ScriptingClassGetField(klass, "minNormal");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(*static_cast<const float*>(ScriptingFieldGetStaticAddress(field)), 1.17549435e-38f);
}

TEST(Mathf, TheSmallestStepIsTheSmallestNormalFloat)
{
    EXPECT_EQ(BitsOf(Mathf::Epsilon), 0x00800000u) << "1.17549435e-38, not 1.4e-45";
}

TEST(Mathf, RoundingGoesHalfToEvenInDouble)
{
    const struct
    {
        float value;
        int32_t expected;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {2.6f, 3}, {-2.6f, -3}, {0.49999997f, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
    }
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT_MAX) << "saturates";
}

TEST(Mathf, IntegerConversionsSaturateAndMapNaNToZero)
{
    EXPECT_EQ(Mathf::CeilToInt(1e10f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e10f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(1.2f), 2);
    EXPECT_EQ(Mathf::FloorToInt(-1.2f), -2);
    EXPECT_EQ(Mathf::FloorToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::Abs(INT_MIN), INT_MIN) << "the most negative int stays itself";
    EXPECT_EQ(Mathf::Abs(-3), 3);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(std::numeric_limits<float>::quiet_NaN()), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
}

TEST(Mathf, ApproximatelyHasARelativeToleranceAndAnAbsoluteFloor)
{
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000009f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.000002f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-37f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 9e-38f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, std::numeric_limits<float>::quiet_NaN()));
}

TEST(Mathf, ClampingAndInterpolationTestInTheirFixedOrder)
{
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 5.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::Clamp(0.0f, 3.0f, 1.0f), 3.0f) << "the lower bound is tested first";
    EXPECT_EQ(Mathf::Clamp(5.0f, 3.0f, 1.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(0, 3, 1), 3);
    EXPECT_TRUE(std::isnan(Mathf::Clamp01(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(Mathf::Min(std::numeric_limits<float>::quiet_NaN(), 1.0f), 1.0f) << "a NaN first operand gives the second";
    EXPECT_EQ(Mathf::Max(2, 7), 7);
    EXPECT_EQ(Mathf::StepTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::StepTowards(0.0f, 10.0f, 20.0f), 10.0f);
    EXPECT_EQ(Mathf::StepTowards(0.0f, 10.0f, -2.0f), -2.0f) << "a negative step moves away";
    EXPECT_EQ(Mathf::Wrap(-1.0f, 3.0f), 2.0f);
    EXPECT_EQ(Mathf::Wrap(3.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Wrap(7.5f, 3.0f), 1.5f);
}

TEST(Mathf, LogarithmOfABaseGivesPositiveZeroForAZeroQuotient)
{
    EXPECT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
    const float zero = Mathf::Log(1.0f, 0.5f);
    EXPECT_EQ(zero, 0.0f);
    EXPECT_FALSE(std::signbit(zero)) << "log(1) / log(0.5) is -0 in double, returned as +0";
    EXPECT_EQ(Mathf::Sin(0.5f), static_cast<float>(std::sin(0.5)));
    EXPECT_EQ(Mathf::Atan2(1.0f, -1.0f), static_cast<float>(std::atan2(1.0, -1.0)));
}

TEST(Mathf, MinOfAnArrayTakesOnlyStrictlySmallerElements)
{
    auto* values = ScriptNewArray<float>(3);
    (*values)[0] = 3.0f;
    (*values)[1] = 1.0f;
    (*values)[2] = 2.0f;
    EXPECT_EQ(Mathf::Min(values), 1.0f);
    EXPECT_EQ(Mathf::Min(ScriptNewArray<float>(0)), 0.0f);
    (*values)[0] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(std::isnan(Mathf::Min(values))) << "nothing is smaller than a NaN start";
    EXPECT_EQ(RaisedBy([] { Mathf::Min(static_cast<ScriptingArrayOf<float>*>(nullptr)); }), "NullReferenceException: ");
}

TEST(Mathf, DampTowardsFollowsTheSpringAndStopsOnTheTarget)
{
    float velocity = 0.0f;
    const float output = Mathf::DampTowards(0.0f, 10.0f, velocity, 1.0f, std::numeric_limits<float>::infinity(), 0.1f);
    EXPECT_NEAR(output, 0.172635f, 1e-5f);
    EXPECT_NEAR(velocity, 3.275790f, 1e-5f);

    float zeroTime = 1.0f, floorTime = 1.0f;
    const float a = Mathf::DampTowards(0.0f, 1.0f, zeroTime, 0.0f, 100.0f, 0.00005f);
    const float b = Mathf::DampTowards(0.0f, 1.0f, floorTime, 0.0001f, 100.0f, 0.00005f);
    EXPECT_EQ(a, b) << "smoothTime 0 behaves as 0.0001";
    EXPECT_EQ(zeroTime, floorTime);

    velocity = 100.0f;
    EXPECT_EQ(Mathf::DampTowards(9.99f, 10.0f, velocity, 0.1f, 1000.0f, 0.1f), 10.0f) << "an overshoot stops on the target";
    EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, NativeFunctionsGoThroughTheirBindings)
{
    CoreTestSupport::RegisterCoreNatives();
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(3), 4);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(5), 4);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(0), 0);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(-7), 0);
    EXPECT_EQ(Mathf::LinearToGammaSpace(-1.0f), 0.0f);
    EXPECT_EQ(Mathf::GammaToLinearSpace(2.0f), std::pow(2.0f, 2.2f));
}
