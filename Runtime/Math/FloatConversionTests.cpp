#include "Runtime/Math/FloatConversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace
{
const float kConversionNaN = std::numeric_limits<float>::quiet_NaN();
const float kConversionInf = std::numeric_limits<float>::infinity();
} // namespace

TEST(FloatConversion, SignedConversionsRoundAsNamedAndSaturate)
{
    struct Row { float in; int32_t truncate, floor, ceil, round; };
    const Row rows[] = {
        {0.0f, 0, 0, 0, 0},
        {-0.0f, 0, 0, 0, 0},
        {2.5f, 2, 2, 3, 3},
        {-2.5f, -2, -3, -2, -2},
        {0.49999997f, 0, 0, 1, 0},           // the half must not be added in float
        {-1e-8f, 0, -1, 0, 0},
        {1e-8f, 0, 0, 1, 0},
        {16777216.0f, 16777216, 16777216, 16777216, 16777216},
        {2147483520.0f, 2147483520, 2147483520, 2147483520, 2147483520}, // largest float below 2^31
        {2147483648.0f, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},     // 2^31
        {-2147483648.0f, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},    // -2^31 fits exactly
        {-2147483904.0f, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},    // next float below
        {1e20f, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
        {-1e20f, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
        {kConversionInf, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX},
        {-kConversionInf, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN},
        {kConversionNaN, 0, 0, 0, 0},
        {-kConversionNaN, 0, 0, 0, 0},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(testing::Message() << "input " << r.in);
        EXPECT_EQ(r.truncate, TruncateToInt(r.in));
        EXPECT_EQ(r.floor, FloorfToInt(r.in));
        EXPECT_EQ(r.ceil, CeilfToInt(r.in));
        EXPECT_EQ(r.round, RoundfToInt(r.in));
    }
}

TEST(FloatConversion, UnsignedConversionsClampNegativeAndNaNToZero)
{
    struct Row { float in; uint32_t truncate, floor, round; };
    const Row rows[] = {
        {0.0f, 0u, 0u, 0u},
        {1.5f, 1u, 1u, 2u},
        {-0.4f, 0u, 0u, 0u},
        {-1.0f, 0u, 0u, 0u},
        {65535.5f, 65535u, 65535u, 65536u},
        {4294967040.0f, 4294967040u, 4294967040u, 4294967040u}, // largest float below 2^32
        {4294967296.0f, UINT32_MAX, UINT32_MAX, UINT32_MAX},
        {kConversionInf, UINT32_MAX, UINT32_MAX, UINT32_MAX},
        {-kConversionInf, 0u, 0u, 0u},
        {kConversionNaN, 0u, 0u, 0u},
    };
    for (const Row& r : rows)
    {
        SCOPED_TRACE(testing::Message() << "input " << r.in);
        EXPECT_EQ(r.truncate, TruncateToUInt(r.in));
        EXPECT_EQ(r.floor, FloorfToUInt(r.in));
        EXPECT_EQ(r.round, RoundfToUInt(r.in));
    }
}

TEST(FloatConversion, CompareApproximatelyFailsOnNaN)
{
    EXPECT_TRUE(CompareApproximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(CompareApproximately(1.0f, 1.001f));
    EXPECT_TRUE(CompareApproximately(1.0f, 1.001f, 1e-2f));
    EXPECT_FALSE(CompareApproximately(kConversionNaN, kConversionNaN));
}
